#pragma once

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

// Helpers of the asset tests: where the built assets are, and reading their PNG files.
namespace assettest {

std::string assetPath(const std::string& relative);

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// Null when the file is missing or no PNG.
Surface loadPng(const std::string& path);
// Alpha (0..255) of a pixel of an ARGB32 surface; 0 outside it.
int alphaAt(cairo_surface_t* surface, int x, int y);
// Red, green and blue (0..255 each) of a pixel as stored (premultiplied where not opaque);
// 0 outside the surface.
void rgbAt(cairo_surface_t* surface, int x, int y, int rgb[3]);

std::vector<std::string> readLines(const std::string& path);

}  // namespace assettest
