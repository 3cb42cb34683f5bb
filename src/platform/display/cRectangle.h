/*
 * Stores a box as position and size and derives its right and bottom edges on demand, so moving x
 * or y moves the whole box.
 */
#pragma once

#include <algorithm>

// An axis-aligned rectangle: left edge x, top edge y, width and height.
struct cRectangle {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;

    constexpr cRectangle() = default;
    constexpr cRectangle(double rx, double ry, double rw, double rh) : x(rx), y(ry), width(rw), height(rh) {}
    constexpr bool operator==(const cRectangle&) const = default;

    constexpr double left() const { return x; }
    constexpr double top() const { return y; }
    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }

    // Edges included.
    constexpr bool contains(double px, double py) const {
        return px >= x && px <= x + width && py >= y && py <= y + height;
    }
    // The smallest rectangle holding both.
    cRectangle united(const cRectangle& o) const {
        // A zero-size box still counts: (0, 0, 0, 0) united with (10, 10, 5, 5) gives (0, 0, 15,
        // 15), so a running union must start from a real box.
        double l = std::min(x, o.x), t = std::min(y, o.y);
        double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
        return cRectangle(l, t, r - l, b - t);
    }
};
