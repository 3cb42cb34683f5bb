/*
 * Gives the asset tests paths below ART_ASSET_DIR, loaded PNG surfaces, single pixel values and
 * the entries of a text list. A path from assetPath goes to loadPng, and the surface it returns is
 * then sampled by alphaAt and rgbAt, which only borrow it.
 */
#include "AssetFiles.h"

#include <cstdint>
#include <fstream>

namespace assettest {

std::string assetPath(const std::string& relative) { return std::string(ART_ASSET_DIR) + "/" + relative; }

Surface loadPng(const std::string& path) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    // Cairo reports failure through an error surface rather than a null pointer, so the status
    // decides; the error surface is still released.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    return Surface(s);
}

int alphaAt(cairo_surface_t* surface, int x, int y) {
    if (x < 0 || y < 0 || x >= cairo_image_surface_get_width(surface) ||
        y >= cairo_image_surface_get_height(surface)) {
        return 0;
    }
    // A surface of any other format counts as opaque throughout.
    if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) {
        return 255;
    }
    const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    // Pixels are native-endian 32-bit words, so the shifts work on either byte order: 0x80402010
    // has alpha 128.
    const std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(row)[x];
    return static_cast<int>(pixel >> 24);
}

void rgbAt(cairo_surface_t* surface, int x, int y, int rgb[3]) {
    rgb[0] = rgb[1] = rgb[2] = 0;
    if (x < 0 || y < 0 || x >= cairo_image_surface_get_width(surface) ||
        y >= cairo_image_surface_get_height(surface)) {
        return;
    }
    const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    const std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(row)[x];
    rgb[0] = static_cast<int>((pixel >> 16) & 0xFF);
    rgb[1] = static_cast<int>((pixel >> 8) & 0xFF);
    rgb[2] = static_cast<int>(pixel & 0xFF);
}

std::vector<std::string> readLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        // Strips the carriage return of Windows line ends too; a file that cannot be opened yields
        // an empty list.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) {
            line.pop_back();
        }
        if (!line.empty() && line[0] != '#') {
            lines.push_back(line);
        }
    }
    return lines;
}

}  // namespace assettest
