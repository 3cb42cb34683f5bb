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

// How strongly a lit fill brightens toward the light and where its base tone sits, and
// the outline that goes with it. The scenery is lit softly; the interface pictures, which
// must stand out over the level, a little more.
struct LitStyle {
    double lightGain = 0.28;    // toward white at the top left
    double darkGain = -0.22;    // toward black at the bottom right
    double baseStop = 0.45;     // where the gradient passes the base tone
    double outline = 2.0;       // default outline width
    double outlineAlpha = 0.85; // outlines are at least this opaque
};

// The house style of the game's pictures on top of a cairo context: outlined shapes whose
// fill is a soft gradient lit from the top left, outlines a darker tone of the fill.
class CPainter {
public:
    static constexpr double OUTLINE = 2.0;

    explicit CPainter(cairo_t* cr, const LitStyle& style = LitStyle{});

    cairo_t* cr() const { return m_cr; }

    void setColour(const Colour& colour) const;

    // Paths (they replace the current path).
    void rect(double x, double y, double w, double h) const;
    void roundedRect(double x, double y, double w, double h, double radius) const;
    void ellipse(double cx, double cy, double rx, double ry) const;
    void polygon(const std::vector<Point>& points) const;

    // Fills the current path with the lit gradient of `base` and strokes its outline
    // (the style's width when none is given). The path is kept when `keepPath` is true.
    void fillOutlined(const Colour& base, double outline = -1.0, bool keepPath = false) const;
    // Only the lit gradient, no outline.
    void fillLit(const Colour& base, bool keepPath = false) const;
    // Flat fill of the current path.
    void fillFlat(const Colour& colour, bool keepPath = false) const;
    // Strokes the current path with round joins and caps.
    void stroke(const Colour& colour, double width, bool keepPath = false) const;
    // A bright stroke on the top-left side of the current path's box, for gloss.
    void line(double x0, double y0, double x1, double y1, const Colour& colour, double width) const;

    // Outline colour that goes with a fill colour, at least `minAlpha` opaque.
    static Colour outlineOf(const Colour& base, double minAlpha = 0.85);

    void save() const;
    void restore() const;

protected:
    cairo_t* m_cr;

private:
    LitStyle m_style;
};

}  // namespace scenery
