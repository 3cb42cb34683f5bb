/*
 * Turns one font face into a single row of glyphs on a page, plus the XML that describes it. A
 * first pass measures each character on a small scratch context and gives it a cell, a second
 * draws the cells on a page sized from those measurements, and a third writes the same cells as
 * XML. The glyph list links the passes, so cells must stay as measured. The PNG is written before
 * the XML, and a failed write of either returns false.
 */
#include "CFontBuilder.h"

#include <cairo.h>
#include <pugixml.hpp>

#include <cmath>
#include <string>
#include <vector>

#include "SArtItem.h"

namespace artgen {

namespace {

struct SGlyph {
    char character = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int xoffset = 0;
    int yoffset = 0;
    int xadvance = 0;
    double originX = 0.0;  // pen position inside the cell
    double originY = 0.0;
};

}  // namespace

bool CFontBuilder::build(const CFontFace& face, const std::string& pngPath, const std::string& xmlPath,
                         const std::string& pageFile, std::string& error) {
    cairo_surface_t* probe = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
    cairo_t* measure = cairo_create(probe);
    face.select(measure, SIZE);
    cairo_font_extents_t font;
    cairo_font_extents(measure, &font);
    const int base = static_cast<int>(std::ceil(font.ascent));
    const int lineHeight = static_cast<int>(std::ceil(font.ascent + font.descent));
    // With an outline of 3 this is 4: three pixels for the stroke outside the glyph and one spare
    // for rounding and soft edges.
    const int pad = static_cast<int>(std::ceil(OUTLINE)) + 1;

    std::vector<SGlyph> glyphs;
    int penX = 2;
    int rowHeight = 0;
    for (const char* c = CHARACTERS; *c != '\0'; ++c) {
        const char text[2] = {*c, '\0'};
        cairo_text_extents_t ext;
        cairo_text_extents(measure, text, &ext);
        SGlyph g;
        g.character = *c;
        // The outline widens every glyph; the advance grows with it so neighbours never overlap.
        g.xadvance = static_cast<int>(std::lround(ext.x_advance + OUTLINE));
        // The blank has no ink, so its cell stays empty and only its advance counts; the drawing
        // loop recognises it by width 0.
        if (*c == ' ') {
            glyphs.push_back(g);
            continue;
        }
        // Rounding outward keeps partly covered pixels inside the cell. With x_bearing 2.3 and
        // width 20.1, left is 2 - 4 = -2, right is 23 + 4 = 27, the cell is 29 wide and the pen
        // stands at 2 inside it.
        const int left = static_cast<int>(std::floor(ext.x_bearing)) - pad;
        const int top = static_cast<int>(std::floor(ext.y_bearing)) - pad;
        const int right = static_cast<int>(std::ceil(ext.x_bearing + ext.width)) + pad;
        const int bottom = static_cast<int>(std::ceil(ext.y_bearing + ext.height)) + pad;
        g.width = right - left;
        g.height = bottom - top;
        g.x = penX;
        g.y = 2;
        g.xoffset = left;
        // y_bearing is negative above the baseline, so with base 38 and top -34 the cell starts 4
        // pixels below the top of the line.
        g.yoffset = base + top;
        g.originX = -left;
        g.originY = -top;
        penX += g.width + 2;
        rowHeight = std::max(rowHeight, g.height);
        glyphs.push_back(g);
    }
    cairo_destroy(measure);
    cairo_surface_destroy(probe);

    // Doubling keeps the sides powers of two; a penX of 330 gives 512. penX already includes the
    // gap after the last glyph.
    int pageWidth = 64;
    while (pageWidth < penX) {
        pageWidth *= 2;
    }
    int pageHeight = 16;
    // The 4 covers the two-pixel margins above and below the row.
    while (pageHeight < rowHeight + 4) {
        pageHeight *= 2;
    }
    cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pageWidth, pageHeight);
    cairo_t* cr = cairo_create(page);
    face.select(cr, SIZE);
    for (const SGlyph& g : glyphs) {
        if (g.width == 0) {
            continue;
        }
        const char text[2] = {g.character, '\0'};
        cairo_new_path(cr);
        cairo_move_to(cr, g.x + g.originX, g.y + g.originY);
        cairo_text_path(cr, text);
        cairo_set_source_rgba(cr, 0.08, 0.08, 0.12, 0.95);
        // A stroke is centred on its path, so twice OUTLINE puts the full outline outside the
        // glyph. The white fill then covers the inner half, which is why the stroke comes first
        // and preserves the path.
        cairo_set_line_width(cr, OUTLINE * 2.0);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(page);
    const bool written = writePng(page, pngPath, error);
    // Released before the result is tested, so that both outcomes free the page.
    cairo_surface_destroy(page);
    if (!written) {
        return false;
    }

    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("font");
    pugi::xml_node info = root.append_child("info");
    info.append_attribute("face") = "DejaVu Sans Bold";
    info.append_attribute("size") = static_cast<int>(SIZE);
    info.append_attribute("bold") = 1;
    info.append_attribute("italic") = 0;
    info.append_attribute("charset") = "";
    info.append_attribute("unicode") = 1;
    info.append_attribute("stretchH") = 100;
    info.append_attribute("smooth") = 1;
    info.append_attribute("aa") = 1;
    info.append_attribute("padding") = "0,0,0,0";
    info.append_attribute("spacing") = "2,2";
    info.append_attribute("outline") = static_cast<int>(OUTLINE);
    pugi::xml_node common = root.append_child("common");
    common.append_attribute("lineHeight") = lineHeight;
    common.append_attribute("base") = base;
    common.append_attribute("scaleW") = pageWidth;
    common.append_attribute("scaleH") = pageHeight;
    common.append_attribute("pages") = 1;
    common.append_attribute("packed") = 0;
    pugi::xml_node pages = root.append_child("pages");
    pugi::xml_node pageNode = pages.append_child("page");
    pageNode.append_attribute("id") = 0;
    pageNode.append_attribute("file") = pageFile.c_str();
    pugi::xml_node chars = root.append_child("chars");
    chars.append_attribute("count") = static_cast<int>(glyphs.size());
    for (const SGlyph& g : glyphs) {
        pugi::xml_node ch = chars.append_child("char");
        ch.append_attribute("id") = static_cast<int>(static_cast<unsigned char>(g.character));
        ch.append_attribute("x") = g.x;
        ch.append_attribute("y") = g.y;
        ch.append_attribute("width") = g.width;
        ch.append_attribute("height") = g.height;
        ch.append_attribute("xoffset") = g.xoffset;
        ch.append_attribute("yoffset") = g.yoffset;
        ch.append_attribute("xadvance") = g.xadvance;
        ch.append_attribute("page") = 0;
        ch.append_attribute("chnl") = 15;
    }
    // If this fails, the PNG written earlier stays on disk.
    if (!doc.save_file(xmlPath.c_str(), "  ")) {
        error = "cannot write " + xmlPath;
        return false;
    }
    return true;
}

}  // namespace artgen
