#pragma once

#include <cairo.h>

#include <string>

#include "CFontFace.h"

namespace artgen {

struct SColour {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    double a = 1.0;

    static SColour rgb(int red, int green, int blue, double alpha = 1.0);
    // Towards white (amount > 0) or black (amount < 0), amount in [-1, 1].
    SColour shade(double amount) const;
    SColour withAlpha(double alpha) const;
};

enum class EAlign { LEFT, CENTRE, RIGHT };

// The house style of the game's own pictures on a cairo context: outlined shapes filled
// with a soft gradient lit from the top left, glossy buttons, outlined texts.
class CDrawKit {
public:
    static constexpr double OUTLINE = 2.5;

    CDrawKit(cairo_t* cr, const CFontFace& bold, const CFontFace& regular);

    cairo_t* cr() const { return m_cr; }

    void setColour(const SColour& colour) const;

    // Paths (each replaces the current path).
    void roundedRect(double x, double y, double w, double h, double radius) const;
    void circle(double cx, double cy, double radius) const;
    void star(double cx, double cy, double outer, double inner, double rotation = 0.0) const;

    // Fills the current path with the lit gradient of `base` over the path's extents and
    // strokes it with the darker outline tone. Keeps the path when asked.
    void fillOutlined(const SColour& base, double outline = OUTLINE, bool keepPath = false) const;
    void fillLit(const SColour& base, bool keepPath = false) const;
    void fillFlat(const SColour& colour, bool keepPath = false) const;
    void stroke(const SColour& colour, double width, bool keepPath = false) const;
    // A soft white shine over the upper part of a rounded box.
    void gloss(double x, double y, double w, double h, double radius, double strength = 0.35) const;

    // A glossy button body filling (x, y, w, h).
    void buttonBody(double x, double y, double w, double h, const SColour& base) const;
    // A framed window body filling (x, y, w, h).
    void windowBody(double x, double y, double w, double h) const;

    // Text in the bold face with a dark outline; `y` is the vertical centre of the capital
    // letters. The size shrinks until the text fits `maxWidth` (0: no limit). Returns the
    // width drawn.
    double label(const std::string& text, double x, double y, double size, EAlign align,
                 const SColour& fill, const SColour& outline, double outlineWidth,
                 double maxWidth = 0.0) const;
    // Plain text in the regular face, no outline, left aligned, `y` is the baseline.
    void plainText(const std::string& text, double x, double y, double size,
                   const SColour& fill, bool bold = false) const;
    double textWidth(const std::string& text, double size, bool bold = true) const;

    static SColour outlineOf(const SColour& base);

private:
    cairo_t* m_cr;
    const CFontFace& m_bold;
    const CFontFace& m_regular;
};

}  // namespace artgen
