/*
 * Plain 2D vector arithmetic, partly in place and partly returning new values.
 */
#include "tovrin/math/CVector2D.h"

#include <cmath>

// The length must not be zero, or both parts become not-a-number.
void CVector2D::normalize() {
    double len = std::sqrt(x * x + y * y);
    x /= len;
    y /= len;
}

void CVector2D::rotate(double a) {
    double c = std::cos(a);
    double s = std::sin(a);
    // Both results need the old x and y, so neither is overwritten early.
    double nx = x * c - y * s;
    double ny = x * s + y * c;
    x = nx;
    y = ny;
}

CVector2D CVector2D::rotateNew(double a) const {
    CVector2D v(x, y);
    v.rotate(a);
    return v;
}

double CVector2D::modul() const { return std::sqrt(x * x + y * y); }

// The distance is signed by the line's direction: (1, 3) lies at 3 from the line (0, 0) to (4, 0),
// and at -3 with the ends swapped. Coinciding ends give not-a-number.
double CVector2D::getDistanceTo(const CVector2D& p1, const CVector2D& p2) const {
    double a = p1.y - p2.y;
    double b = p2.x - p1.x;
    double c = p1.x * (p2.y - p1.y) - p1.y * (p2.x - p1.x);
    double len = std::sqrt(a * a + b * b);
    a /= len;
    b /= len;
    c /= len;
    return a * x + b * y + c;
}

double CVector2D::getDistanceBetween(const CVector2D& a, const CVector2D& b) {
    double dx = a.x - b.x;
    double dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}
