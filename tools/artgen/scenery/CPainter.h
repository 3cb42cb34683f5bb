#pragma once

#include <cairo.h>

#include <vector>

#include "Scenery.h"

namespace scenery {

struct Colour {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    double a = 1.0;

    // Mixes towards white (amount > 0) or black (amount < 0); amount in [-1, 1].
    Colour shade(double amount) const;
    Colour withAlpha(double alpha) const;
    static Colour rgb(int red, int green, int blue, double alpha = 1.0);
};

// The house style of the scenery on top of a cairo context: outlined shapes whose fill
// is a soft gradient lit from the top left, outlines a darker tone of the fill.
class CPainter {
public:
    static constexpr double OUTLINE = 2.0;

    explicit CPainter(cairo_t* cr);

    cairo_t* cr() const { return m_cr; }

    void setColour(const Colour& colour);

    // Paths (they replace the current path).
    void rect(double x, double y, double w, double h);
    void roundedRect(double x, double y, double w, double h, double radius);
    void ellipse(double cx, double cy, double rx, double ry);
    void polygon(const std::vector<Point>& points);

    // Fills the current path with the lit gradient of `base` and strokes its outline.
    // The path is kept when `keepPath` is true.
    void fillOutlined(const Colour& base, double outline = OUTLINE, bool keepPath = false);
    // Only the lit gradient, no outline.
    void fillLit(const Colour& base, bool keepPath = false);
    // Flat fill of the current path.
    void fillFlat(const Colour& colour, bool keepPath = false);
    // Strokes the current path.
    void stroke(const Colour& colour, double width, bool keepPath = false);
    // A bright stroke on the top-left side of the current path's box, for gloss.
    void line(double x0, double y0, double x1, double y1, const Colour& colour, double width);

    // Outline colour that goes with a fill colour.
    static Colour outlineOf(const Colour& base);

    void save();
    void restore();

private:
    cairo_t* m_cr;
};

}  // namespace scenery
