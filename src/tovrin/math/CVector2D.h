#pragma once

#include "platform/geom/cPoint.h"

// The engine's 2D vector. A mutable value: the operations that return nothing change the
// vector itself (copyTo changes its argument), those ending in New return a fresh vector
// and leave this one as it was. Angles are in radians; with y growing downward a positive
// angle turns clockwise on the screen.
class CVector2D {
public:
    double x = 0.0;
    double y = 0.0;

    // Explicit, so that a lone number never turns into a vector by accident.
    explicit CVector2D(double px = 0.0, double py = 0.0) { init(px, py); }

    void init(double px, double py) {
        x = px;
        y = py;
    }
    void copyFrom(const CVector2D& v) {
        x = v.x;
        y = v.y;
    }
    void copyTo(CVector2D& v) const {
        v.x = x;
        v.y = y;
    }
    void plusXY(double dx, double dy) {
        x += dx;
        y += dy;
    }
    void plus(const CVector2D& v) {
        x += v.x;
        y += v.y;
    }
    void minus(const CVector2D& v) {
        x -= v.x;
        y -= v.y;
    }
    void mult(double s) {
        x *= s;
        y *= s;
    }
    // Divides by the length; the zero vector becomes not-a-number (0/0), as callers expect.
    void normalize();
    void rotate(double a);

    CVector2D duplicate() const { return CVector2D(x, y); }
    CVector2D reverseNew() const { return CVector2D(-x, -y); }
    CVector2D plusNew(const CVector2D& v) const { return CVector2D(x + v.x, y + v.y); }
    CVector2D minusNew(const CVector2D& v) const { return CVector2D(x - v.x, y - v.y); }
    CVector2D multNew(double s) const { return CVector2D(x * s, y * s); }
    CVector2D rotateNew(double a) const;

    double scalar(const CVector2D& v) const { return x * v.x + y * v.y; }
    double modul() const;
    // Signed distance of this point to the line through p1 and p2: positive on the side
    // into which p2 - p1 points once turned by +90 degrees (to the right on the screen).
    double getDistanceTo(const CVector2D& p1, const CVector2D& p2) const;
    static double getDistanceBetween(const CVector2D& a, const CVector2D& b);

    cPoint toPoint() const { return cPoint(x, y); }
    void fromPoint(const cPoint& p) {
        x = p.x;
        y = p.y;
    }
};
