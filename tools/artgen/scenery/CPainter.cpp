/*
 * Wraps a cairo context with shape builders, fills and strokes, plus the colour arithmetic they
 * use. A shape method replaces the current path, and a fill or stroke then consumes it unless
 * keepPath is set, so one outline can serve several steps or a clip. The path, source colour and
 * line settings live in the context, not in the object, so painters on the same context affect one
 * another.
 */
#include "CPainter.h"

#include <algorithm>
#include <cmath>

namespace scenery {

namespace {
// As an amount for shade, this keeps 38 percent of each colour channel.
constexpr double OUTLINE_DARKNESS = -0.62;
}  // namespace

// Positive amounts move the channels towards white and negative ones towards black: 0.4 shaded by
// 0.25 becomes 0.55, and 0.5 shaded by -0.2 becomes 0.4. Amounts from -1 to 1 keep channels within
// 0 to 1. Alpha is left as it was.
Colour Colour::shade(double amount) const {
    Colour out = *this;
    if (amount >= 0.0) {
        out.r = r + (1.0 - r) * amount;
        out.g = g + (1.0 - g) * amount;
        out.b = b + (1.0 - b) * amount;
    } else {
        const double keep = 1.0 + amount;
        out.r = r * keep;
        out.g = g * keep;
        out.b = b * keep;
    }
    return out;
}

Colour Colour::withAlpha(double alpha) const {
    Colour out = *this;
    // Replaces the old alpha; the two are not multiplied.
    out.a = alpha;
    return out;
}

Colour Colour::rgb(int red, int green, int blue, double alpha) {
    return Colour{red / 255.0, green / 255.0, blue / 255.0, alpha};
}

// The constructor takes no reference on the context, which must stay alive while the painter is
// used. The round joins and caps stay set on it afterwards.
CPainter::CPainter(cairo_t* cr, const LitStyle& style) : m_cr(cr), m_style(style) {
    cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_ROUND);
}

void CPainter::setColour(const Colour& colour) const {
    cairo_set_source_rgba(m_cr, colour.r, colour.g, colour.b, colour.a);
}

void CPainter::rect(double x, double y, double w, double h) const {
    cairo_new_path(m_cr);
    cairo_rectangle(m_cr, x, y, w, h);
}

void CPainter::roundedRect(double x, double y, double w, double h, double radius) const {
    // Limits the radius to half the shorter side so that the corners cannot overlap: 8 on a box of
    // 40 by 10 becomes 5. A negative radius becomes 0 and gives a plain rectangle.
    const double r = std::max(0.0, std::min(radius, std::min(w, h) / 2.0));
    cairo_new_path(m_cr);
    if (r <= 0.0) {
        cairo_rectangle(m_cr, x, y, w, h);
        return;
    }
    cairo_new_sub_path(m_cr);
    // Cairo links each arc to the previous one with a straight line, so the sides need no calls of
    // their own.
    cairo_arc(m_cr, x + w - r, y + r, r, -M_PI / 2.0, 0.0);
    cairo_arc(m_cr, x + w - r, y + h - r, r, 0.0, M_PI / 2.0);
    cairo_arc(m_cr, x + r, y + h - r, r, M_PI / 2.0, M_PI);
    cairo_arc(m_cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(m_cr);
}

void CPainter::ellipse(double cx, double cy, double rx, double ry) const {
    cairo_new_path(m_cr);
    // A scale of zero would put the cairo context into an error state, so a flat ellipse leaves an
    // empty path instead.
    if (rx <= 0.0 || ry <= 0.0) return;
    cairo_save(m_cr);
    cairo_translate(m_cr, cx, cy);
    cairo_scale(m_cr, rx, ry);
    cairo_arc(m_cr, 0.0, 0.0, 1.0, 0.0, 2.0 * M_PI);
    // The scale is undone before anyone strokes; the path keeps its shape, and the line width is
    // not stretched with it.
    cairo_restore(m_cr);
    cairo_close_path(m_cr);
}

void CPainter::polygon(const std::vector<Point>& points) const {
    cairo_new_path(m_cr);
    if (points.empty()) return;
    cairo_move_to(m_cr, points.front().x, points.front().y);
    for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(m_cr, points[i].x, points[i].y);
    cairo_close_path(m_cr);
}

void CPainter::fillLit(const Colour& base, bool keepPath) const {
    double x0 = 0.0;
    double y0 = 0.0;
    double x1 = 0.0;
    double y1 = 0.0;
    // The gradient is fitted to the bounds of the current path, so the path must be complete by
    // now. A box of 100 by 60 at the origin gets a gradient from 0, 0 to 35, 60.
    cairo_path_extents(m_cr, &x0, &y0, &x1, &y1);
    const Colour light = base.shade(m_style.lightGain);
    const Colour dark = base.shade(m_style.darkGain);
    // The light falls from the top left: the gradient runs mostly downward with a
    // little slant to the right.
    const double dx = (x1 - x0) * 0.35;
    cairo_pattern_t* gradient = cairo_pattern_create_linear(x0, y0, x0 + dx, y1);
    cairo_pattern_add_color_stop_rgba(gradient, 0.0, light.r, light.g, light.b, light.a);
    cairo_pattern_add_color_stop_rgba(gradient, m_style.baseStop, base.r, base.g, base.b, base.a);
    cairo_pattern_add_color_stop_rgba(gradient, 1.0, dark.r, dark.g, dark.b, dark.a);
    cairo_set_source(m_cr, gradient);
    if (keepPath) {
        cairo_fill_preserve(m_cr);
    } else {
        cairo_fill(m_cr);
    }
    // The context holds its own reference to the source, so this one can be released.
    cairo_pattern_destroy(gradient);
}

void CPainter::fillOutlined(const Colour& base, double outline, bool keepPath) const {
    fillLit(base, true);
    // A negative width means the style's own width, and zero means no outline. The stroke is
    // centred on the edge, so a width of 2 reaches 1 outside the shape.
    if (outline < 0.0) outline = m_style.outline;
    if (outline > 0.0) {
        setColour(outlineOf(base, m_style.outlineAlpha));
        cairo_set_line_width(m_cr, outline);
        if (keepPath) {
            cairo_stroke_preserve(m_cr);
        } else {
            cairo_stroke(m_cr);
        }
    } else if (!keepPath) {
        // The fill kept the path for a stroke that does not happen here, so it has to be dropped
        // by hand.
        cairo_new_path(m_cr);
    }
}

void CPainter::fillFlat(const Colour& colour, bool keepPath) const {
    setColour(colour);
    if (keepPath) {
        cairo_fill_preserve(m_cr);
    } else {
        cairo_fill(m_cr);
    }
}

void CPainter::stroke(const Colour& colour, double width, bool keepPath) const {
    setColour(colour);
    cairo_set_line_width(m_cr, width);
    cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_ROUND);
    if (keepPath) {
        cairo_stroke_preserve(m_cr);
    } else {
        cairo_stroke(m_cr);
    }
}

void CPainter::line(double x0, double y0, double x1, double y1, const Colour& colour, double width) const {
    cairo_new_path(m_cr);
    cairo_move_to(m_cr, x0, y0);
    cairo_line_to(m_cr, x1, y1);
    stroke(colour, width);
}

Colour CPainter::outlineOf(const Colour& base, double minAlpha) {
    Colour out = base.shade(OUTLINE_DARKNESS);
    // Keeps the edge of a faint fill visible: a base alpha of 0.3 with a minimum of 0.8 gives 0.8.
    out.a = std::max(base.a, minAlpha);
    return out;
}

// Covers the clip, transform, source and line settings, but not the current path.
void CPainter::save() const { cairo_save(m_cr); }

void CPainter::restore() const { cairo_restore(m_cr); }

}  // namespace scenery
