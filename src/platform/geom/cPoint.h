#pragma once

// The platform's point: a pair of x and y, used by the coordinate conversions of
// vector clips and display objects.
struct cPoint {
    double x = 0.0;
    double y = 0.0;

    constexpr cPoint() = default;
    constexpr cPoint(double px, double py) : x(px), y(py) {}
    constexpr bool operator==(const cPoint&) const = default;
};
