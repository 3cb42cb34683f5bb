/*
 * Packs a list of drawn frames into one page, writes the page as a PNG and writes a TextureAtlas
 * XML giving each frame's place on it. Names and sizes are checked first, so bad input fails
 * before anything is drawn or written. Rectangles and frames are matched by index from packing
 * through to the XML.
 */
#include "CAtlasBuilder.h"

#include <pugixml.hpp>

#include <set>

#include "CAtlasPacker.h"

namespace artgen {

bool CAtlasBuilder::build(const std::vector<SArtItem>& frames, const std::string& pngPath,
                          const std::string& xmlPath, const std::string& imagePath, SResult& result,
                          std::string& error) {
    std::set<std::string> names;
    std::vector<SPackRect> rects;
    result.frameArea = 0;
    for (const SArtItem& frame : frames) {
        if (!names.insert(frame.name).second) {
            error = "atlas frame named twice: " + frame.name;
            return false;
        }
        if (frame.width <= 0 || frame.height <= 0) {
            error = "atlas frame without a size: " + frame.name;
            return false;
        }
        if (frame.scale < 1) {
            error = "atlas frame with a scale below 1: " + frame.name;
            return false;
        }
        // The packer sees scaled pixels: a 40x30 frame at scale 2 takes 80x60 and adds 4800 to
        // frameArea.
        rects.push_back({frame.width * frame.scale, frame.height * frame.scale, 0, 0});
        result.frameArea += static_cast<long long>(frame.width) * frame.scale * frame.height * frame.scale;
    }
    // A false result does not stop the build; it only reaches the caller through fitsMaxSide. The
    // packer must keep the order of rects, since rects[i] is later used for frames[i].
    result.fitsMaxSide = CAtlasPacker::packSmallest(rects, MAX_SIDE, result.width, result.height);
    for (const SPackRect& rect : rects) {
        if (rect.x + rect.width > result.width || rect.y + rect.height > result.height) {
            error = "the atlas packer could not place every frame";
            return false;
        }
    }

    cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, result.width, result.height);
    cairo_t* cr = cairo_create(page);
    pugi::xml_document doc;
    pugi::xml_node atlas = doc.append_child("TextureAtlas");
    atlas.append_attribute("imagePath") = imagePath.c_str();
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const SArtItem& frame = frames[i];
        const SPackRect& rect = rects[i];
        // Each frame is drawn on its own surface first, so no drawing can reach a neighbour.
        cairo_surface_t* picture = renderItem(frame);
        cairo_set_source_surface(cr, picture, rect.x, rect.y);
        cairo_rectangle(cr, rect.x, rect.y, rect.width, rect.height);
        cairo_fill(cr);
        // The context holds its own reference to the source surface, so ours can go now.
        cairo_surface_destroy(picture);
        pugi::xml_node sub = atlas.append_child("SubTexture");
        sub.append_attribute("name") = frame.name.c_str();
        sub.append_attribute("x") = rect.x;
        sub.append_attribute("y") = rect.y;
        sub.append_attribute("width") = rect.width;
        sub.append_attribute("height") = rect.height;
        // Width and height above are already scaled; a missing scale attribute means 1.
        if (frame.scale > 1) {
            sub.append_attribute("scale") = frame.scale;
        }
    }
    cairo_destroy(cr);
    cairo_surface_flush(page);
    const bool written = writePng(page, pngPath, error);
    // Freed before the result is tested, so a failed write releases the page too.
    cairo_surface_destroy(page);
    if (!written) {
        return false;
    }
    if (!doc.save_file(xmlPath.c_str(), "  ")) {
        error = "cannot write " + xmlPath;
        return false;
    }
    return true;
}

}  // namespace artgen
