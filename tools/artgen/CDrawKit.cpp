/*
 * Builds the interface look from layered cairo paths: shadows first, then lit bodies, then gloss,
 * with text as filled outlines. The methods share one cairo context, and its current path, source
 * and selected font carry over between calls, so the order of calls matters. Shapes are set as a
 * path and then filled or stroked, while labels are measured with textWidth before they are
 * placed.
 */
#include "CDrawKit.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {
// Interface pictures carry a brighter light and a wider, fully opaque outline.
constexpr scenery::LitStyle INTERFACE_LIGHT{0.38, -0.22, 0.55, CDrawKit::OUTLINE, 0.0};
}  // namespace

// Both fonts are held by reference and must outlive the kit.
CDrawKit::CDrawKit(cairo_t* cr, const CFontFace& bold, const CFontFace& regular)
    : CPainter(cr, INTERFACE_LIGHT), m_bold(bold), m_regular(regular) {}

void CDrawKit::circle(double cx, double cy, double radius) const {
    cairo_new_path(m_cr);
    cairo_arc(m_cr, cx, cy, radius, 0.0, 2.0 * M_PI);
    cairo_close_path(m_cr);
}

void CDrawKit::star(double cx, double cy, double outer, double inner, double rotation) const {
    cairo_new_path(m_cr);
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart, alternate between the outer and inner radius. As y grows
        // downward, the quarter turn back puts the first tip at the top when rotation is 0.
        const double angle = rotation - M_PI / 2.0 + i * M_PI / 5.0;
        const double r = (i % 2 == 0) ? outer : inner;
        const double px = cx + r * std::cos(angle);
        const double py = cy + r * std::sin(angle);
        if (i == 0) {
            cairo_move_to(m_cr, px, py);
        } else {
            cairo_line_to(m_cr, px, py);
        }
    }
    cairo_close_path(m_cr);
}

void CDrawKit::gloss(double x, double y, double w, double h, double radius, double strength) const {
    cairo_save(m_cr);
    // The shine is inset and ends just above or near the middle, so the outline and lower part of
    // the box stay clear of it. The corner radius is held at 0 or more for boxes with small
    // corners.
    roundedRect(x + 3.0, y + 2.5, w - 6.0, h * 0.46, std::max(0.0, radius - 2.0));
    cairo_pattern_t* shine = cairo_pattern_create_linear(0.0, y, 0.0, y + h * 0.5);
    cairo_pattern_add_color_stop_rgba(shine, 0.0, 1.0, 1.0, 1.0, strength);
    cairo_pattern_add_color_stop_rgba(shine, 1.0, 1.0, 1.0, 1.0, strength * 0.15);
    cairo_set_source(m_cr, shine);
    cairo_fill(m_cr);
    // The context keeps its own reference to the pattern, so this drops only the local one.
    cairo_pattern_destroy(shine);
    cairo_restore(m_cr);
}

void CDrawKit::buttonBody(double x, double y, double w, double h, const SColour& base) const {
    const double radius = std::min(w, h) * 0.24;
    // Soft drop shadow to the bottom right, away from the light.
    roundedRect(x + 3.0, y + 4.0, w - 4.0, h - 4.0, radius);
    fillFlat({0.0, 0.0, 0.0, 0.28});
    // The body ends 3.5 short of the right edge and 4 short of the bottom, which lets the shadow
    // show there and leaves room for the outline.
    roundedRect(x + 1.5, y + 1.5, w - 5.0, h - 5.5, radius);
    fillOutlined(base, 3.0, false);
    gloss(x + 1.5, y + 1.5, w - 5.0, h - 5.5, radius);
}

void CDrawKit::windowBody(double x, double y, double w, double h) const {
    const SColour frame = SColour::rgb(196, 120, 52);
    const SColour paper = SColour::rgb(255, 240, 204);
    roundedRect(x + 4.0, y + 5.0, w - 6.0, h - 6.0, 22.0);
    fillFlat({0.0, 0.0, 0.0, 0.30});
    roundedRect(x + 2.0, y + 2.0, w - 7.0, h - 7.0, 22.0);
    fillOutlined(frame, 3.5);
    // The paper sits 11 inside the frame on all four sides, which forms the visible border.
    roundedRect(x + 13.0, y + 13.0, w - 29.0, h - 29.0, 13.0);
    fillLit(paper, true);
    stroke(frame.shade(-0.45), 2.0);
    gloss(x + 2.0, y + 2.0, w - 7.0, 22.0, 20.0, 0.30);
}

void CDrawKit::fillLitOver(const SColour& base, double x0, double y0, double x1, double y1, double outline,
                           bool keepPath) const {
    const SColour light = base.shade(INTERFACE_LIGHT.lightGain);
    const SColour dark = base.shade(INTERFACE_LIGHT.darkGain);
    // As the path-lit fill: mostly downward with a little slant to the right.
    cairo_pattern_t* gradient = cairo_pattern_create_linear(x0, y0, x0 + (x1 - x0) * 0.35, y1);
    cairo_pattern_add_color_stop_rgba(gradient, 0.0, light.r, light.g, light.b, light.a);
    cairo_pattern_add_color_stop_rgba(gradient, INTERFACE_LIGHT.baseStop, base.r, base.g, base.b, base.a);
    cairo_pattern_add_color_stop_rgba(gradient, 1.0, dark.r, dark.g, dark.b, dark.a);
    cairo_set_source(m_cr, gradient);
    const bool stroked = outline > 0.0;
    // Filling must keep the path, because the outline and a caller using keepPath still need it.
    cairo_fill_preserve(m_cr);
    cairo_pattern_destroy(gradient);
    if (stroked) {
        setColour(outlineOf(base));
        cairo_set_line_width(m_cr, outline);
        cairo_stroke_preserve(m_cr);
    }
    if (!keepPath) {
        cairo_new_path(m_cr);
    }
}

double CDrawKit::textWidth(const std::string& text, double size, bool bold) const {
    (bold ? m_bold : m_regular).select(m_cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(m_cr, text.c_str(), &extents);
    // The advance includes side bearings and trailing spaces, unlike the inked width. The chosen
    // face and size stay selected on the context.
    return extents.x_advance;
}

double CDrawKit::label(const std::string& text, double x, double y, double size, EAlign align,
                       const SColour& fill, const SColour& outline, double outlineWidth,
                       double maxWidth) const {
    double fitted = size;
    double width = textWidth(text, fitted);
    // The fitting ignores the outline, so a text drawn again without one lands on the same glyphs.
    if (maxWidth > 0.0 && width > maxWidth) {
        // Width grows about in proportion to size: 20 with a width of 80 and a limit of 60 becomes
        // 15. It is measured again because hinting can make the real width differ slightly.
        fitted = size * maxWidth / width;
        width = textWidth(text, fitted);
    }
    m_bold.select(m_cr, fitted);
    cairo_text_extents_t capital;
    // Measuring a fixed capital instead of the text puts all labels of one size on the same
    // baseline, with or without descenders.
    cairo_text_extents(m_cr, "H", &capital);
    double left = x;
    if (align == EAlign::CENTRE) {
        left = x - width / 2.0;
    } else if (align == EAlign::RIGHT) {
        left = x - width;
    }
    // The bearing is negative for ink above the baseline: a capital 10 high gives -10, so the
    // baseline lands 5 below y.
    const double baseline = y - (capital.y_bearing / 2.0);
    cairo_new_path(m_cr);
    cairo_move_to(m_cr, left, baseline);
    cairo_text_path(m_cr, text.c_str());
    if (outlineWidth > 0.0) {
        // The stroke is centred on the glyph edge, so it is drawn twice as wide and the fill then
        // covers its inner half. Filling first would thin the letters.
        stroke(outline, outlineWidth * 2.0, true);
    }
    fillFlat(fill);
    return width;
}

void CDrawKit::plainText(const std::string& text, double x, double y, double size,
                         const SColour& fill, bool bold) const {
    (bold ? m_bold : m_regular).select(m_cr, size);
    cairo_new_path(m_cr);
    cairo_move_to(m_cr, x, y);
    setColour(fill);
    cairo_show_text(m_cr, text.c_str());
    // Showing text leaves a current point behind the last glyph; clearing it keeps a following arc
    // from being joined to the text by a line.
    cairo_new_path(m_cr);
}

}  // namespace artgen
