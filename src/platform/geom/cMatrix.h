#pragma once

#include <cmath>

#include "cPoint.h"

// A 2D affine matrix. A point (u, v) maps to (a*u + c*v + tx, b*u + d*v + ty):
// (a, b) is the image of the x axis, (c, d) of the y axis.
struct cMatrix {
    double a = 1.0, b = 0.0, c = 0.0, d = 1.0, tx = 0.0, ty = 0.0;

    constexpr cMatrix() = default;
    constexpr cMatrix(double ma, double mb, double mc, double md, double mtx, double mty)
        : a(ma), b(mb), c(mc), d(md), tx(mtx), ty(mty) {}
    constexpr bool operator==(const cMatrix&) const = default;

    // Composes a transform from its parts: the x axis becomes scaleX*(cos skewY, sin skewY),
    // the y axis scaleY*(-sin skewX, cos skewX); both are then turned by rotation and the
    // position (x, y) is added. Angles in radians.
    static cMatrix compose(double x, double y, double scaleX, double scaleY, double skewX,
                           double skewY, double rotation) {
        double xa = scaleX * std::cos(skewY);
        double xb = scaleX * std::sin(skewY);
        double yc = -scaleY * std::sin(skewX);
        double yd = scaleY * std::cos(skewX);
        if (rotation != 0.0) {
            double cr = std::cos(rotation), sr = std::sin(rotation);
            double ra = xa * cr - xb * sr, rb = xa * sr + xb * cr;
            double rc = yc * cr - yd * sr, rd = yc * sr + yd * cr;
            xa = ra; xb = rb; yc = rc; yd = rd;
        }
        return cMatrix(xa, xb, yc, yd, x, y);
    }

    constexpr cPoint apply(const cPoint& p) const {
        return cPoint(a * p.x + c * p.y + tx, b * p.x + d * p.y + ty);
    }
    constexpr cPoint applyLinear(const cPoint& p) const { return cPoint(a * p.x + c * p.y, b * p.x + d * p.y); }

    // this * m: first m, then this (a child's matrix m inside a parent whose matrix is this).
    constexpr cMatrix times(const cMatrix& m) const {
        return cMatrix(a * m.a + c * m.b, b * m.a + d * m.b,
                       a * m.c + c * m.d, b * m.c + d * m.d,
                       a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty);
    }

    constexpr double determinant() const { return a * d - b * c; }

    // The inverse; a singular matrix gives the all-zero linear part, which maps every
    // point onto one place instead of producing not-a-number.
    cMatrix inverted() const {
        double det = determinant();
        if (det == 0.0 || !std::isfinite(det)) {
            return cMatrix(0, 0, 0, 0, -tx, -ty);
        }
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return cMatrix(ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty));
    }
};
