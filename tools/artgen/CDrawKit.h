#pragma once

#include <cairo.h>

#include <string>

#include "CFontFace.h"
#include "scenery/CPainter.h"

namespace artgen {

// The colours of the interface pictures are those of the scenery.
using SColour = scenery::Colour;

enum class EAlign { LEFT, CENTRE, RIGHT };

// The house style of the game's own interface pictures: the scenery's outlined, lit shapes
// with a stronger light, plus glossy buttons, framed windows and outlined texts.
class CDrawKit : public scenery::CPainter {
public:
    static constexpr double OUTLINE = 2.5;

    CDrawKit(cairo_t* cr, const CFontFace& bold, const CFontFace& regular);

    // Paths (each replaces the current path).
    void circle(double cx, double cy, double radius) const;
    void star(double cx, double cy, double outer, double inner, double rotation = 0.0) const;
    // A soft white shine over the upper part of a rounded box.
    void gloss(double x, double y, double w, double h, double radius, double strength = 0.35) const;

    // A glossy button body filling (x, y, w, h).
    void buttonBody(double x, double y, double w, double h, const SColour& base) const;
    // A framed window body filling (x, y, w, h).
    void windowBody(double x, double y, double w, double h) const;

    // The lit fill of the house style laid over the box (x0, y0) to (x1, y1) instead of the
    // current path's own extents: shapes of one scene cut into several pictures are lit alike
    // in each. With an outline width above 0 the path is outlined as fillOutlined does.
    void fillLitOver(const SColour& base, double x0, double y0, double x1, double y1, double outline = 0.0,
                     bool keepPath = false) const;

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

    static SColour outlineOf(const SColour& base) { return CPainter::outlineOf(base, 0.0); }

private:
    const CFontFace& m_bold;
    const CFontFace& m_regular;
};

}  // namespace artgen
