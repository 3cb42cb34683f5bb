/*
 * Draws a coin as two overlapping ellipses, a dark rim and a lit face, whose width and offset
 * follow the turning angle. draw derives all measures from size, so the picture scales with the
 * coin's value.
 */
#include "CCoinArt.h"

#include <cmath>
#include <string>

namespace artgen {

namespace {

SColour coinColour(int value) {
    switch (value) {
        case 25: return SColour::rgb(214, 136, 70);   // bronze
        case 50: return SColour::rgb(200, 208, 220);  // silver
        case 100: return SColour::rgb(255, 200, 40);  // gold
        default: return SColour::rgb(255, 150, 30);   // red gold
    }
}

}  // namespace

CCoinArt::CCoinArt(const CDrawKit& kit) : m_kit(kit) {}

// The unit circle is scaled only while the path is built. Restoring before the stroke keeps the
// path but gives the outline an even width.
void CCoinArt::ellipse(double cx, double cy, double rx, double ry) const {
    cairo_t* cr = m_kit.cr();
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0.0, 0.0, 1.0, 0.0, 2.0 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

int CCoinArt::size(int value) {
    switch (value) {
        case 25:
        case 50: return 30;
        case 100: return 34;
        default: return 40;
    }
}

void CCoinArt::draw(int value, int frame) const {
    cairo_t* cr = m_kit.cr();
    const double side = size(value);
    const double centre = side / 2.0;
    // The margin leaves room for the outline, half of which lies outside the path: a side of 30
    // gives radius 13.4.
    const double radius = centre - 1.6;
    const double angle = frame <= 0 ? 0.0 : 2.0 * M_PI * (frame - 1) / SPIN_FRAMES;
    const double squash = std::cos(angle);
    // Frame 7 is at a quarter turn, where the cosine is 0; the lower limit keeps the coin a thin
    // sliver and the scale below invertible. The absolute value keeps the digits unmirrored on the
    // back half, as at frame 13.
    const double width = std::max(0.06, std::fabs(squash));
    // The sine changes sign after half a turn, which moves the rim to the other side of the face.
    const double thickness = radius * 0.22 * std::sin(angle);
    const SColour base = coinColour(value);
    const SColour edge = base.shade(-0.35);

    cairo_save(cr);
    // The rim, seen edge-on while the coin turns, behind the face.
    if (std::fabs(thickness) > 0.05) {
        ellipse(centre + thickness * 0.5, centre, radius * width, radius);
        m_kit.fillOutlined(edge, 1.4);
        // This band bridges the space between the rim and face ellipses, whose centres lie one
        // thickness apart.
        cairo_new_path(cr);
        cairo_rectangle(cr, centre - std::fabs(thickness) * 0.5, centre - radius + 0.7, std::fabs(thickness),
                        2.0 * radius - 1.4);
        m_kit.fillFlat(edge);
    }
    // The face.
    ellipse(centre - thickness * 0.5, centre, radius * width, radius);
    m_kit.fillOutlined(base, 1.6);
    ellipse(centre - thickness * 0.5, centre, radius * 0.76 * width, radius * 0.76);
    m_kit.stroke(base.shade(-0.3), 1.3);
    cairo_translate(cr, centre - thickness * 0.5, centre);
    // From here on the shine and digits are drawn around the face's centre and narrow with it.
    cairo_scale(cr, width, 1.0);
    // Shine on the upper left.
    cairo_new_path(cr);
    cairo_arc(cr, 0.0, 0.0, radius * 0.62, M_PI * 1.05, M_PI * 1.45);
    m_kit.stroke(SColour{1.0, 1.0, 1.0, 0.75}, radius * 0.12);
    const std::string text = std::to_string(value);
    const double textSize = radius * (text.size() >= 3 ? 0.78 : 1.0);
    m_kit.label(text, 0.0, 0.0, textSize, EAlign::CENTRE, base.shade(-0.5), base.shade(0.6), 0.9, radius * 1.45);
    cairo_restore(cr);
}

}  // namespace artgen
