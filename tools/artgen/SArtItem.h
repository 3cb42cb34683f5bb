#pragma once

#include <cairo.h>

#include <functional>
#include <string>

namespace artgen {

// One picture the tool makes: a named image or atlas frame with its size in pixels and
// the routine that draws it into a transparent context whose origin is its top-left corner.
// An atlas frame with a scale above 1 is drawn that many times finer: its surface is
// scale * width by scale * height pixels, the routine draws on it in the picture's own units.
struct SArtItem {
    std::string name;
    int width = 0;
    int height = 0;
    std::function<void(cairo_t*)> draw;
    int scale = 1;
};

// Renders one item on its own transparent surface, scale * width by scale * height pixels
// (caller destroys it).
cairo_surface_t* renderItem(const SArtItem& item);
// Writes a surface as PNG; false with a message on failure.
bool writePng(cairo_surface_t* surface, const std::string& path, std::string& error);

}  // namespace artgen
