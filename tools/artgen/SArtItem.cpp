/*
 * Renders an item's draw routine into an offscreen ARGB32 surface and saves surfaces as PNG,
 * reporting a failed write through a message.
 */
#include "SArtItem.h"

namespace artgen {

cairo_surface_t* renderItem(const SArtItem& item) {
    const int scale = item.scale > 1 ? item.scale : 1;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, item.width * scale, item.height * scale);
    cairo_t* cr = cairo_create(surface);
    // Scaling the context lets the routine keep its own units: a 30 x 30 item at scale 4 fills 120
    // x 120 pixels.
    if (scale > 1) {
        cairo_scale(cr, scale, scale);
    }
    if (item.draw) {
        item.draw(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return surface;
}

bool writePng(cairo_surface_t* surface, const std::string& path, std::string& error) {
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        error = "cannot write " + path + ": " + cairo_status_to_string(status);
        return false;
    }
    return true;
}

}  // namespace artgen
