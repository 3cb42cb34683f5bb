/*
 * Checks the plain vector arithmetic that the particle and constraint tests build on. Methods
 * ending in New return a fresh vector and leave their own alone, while the others change the
 * vector in place. Degenerate input is not rejected but yields not-a-number, which callers have to
 * allow for.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tovrin/math/CVector2D.h"

namespace {

struct DistanceCase {
    double px, py;
    double x1, y1, x2, y2;
    double expected;
};

// The sign depends on the order of the line points: looking from the first to the second with y
// pointing down, the right-hand side is positive. In the slanted row the origin lies 5 / sqrt(2) =
// sqrt(12.5) to the left.
TEST(CVector2D, SignedDistanceToLineFollowsTheRightHandSide) {
    const DistanceCase cases[] = {
        {5, 3, 0, 0, 10, 0, 3},
        {5, -3, 0, 0, 10, 0, -3},
        {5, 3, 10, 0, 0, 0, -3},   // line points exchanged: sign flips
        {5, -3, 10, 0, 0, 0, 3},
        {0, 0, 0, 5, 5, 0, -std::sqrt(12.5)},  // slanted line, point on the other side
        {7, 1, 0, 0, 10, 0, 1},
    };
    for (const DistanceCase& c : cases) {
        CVector2D p(c.px, c.py);
        EXPECT_NEAR(p.getDistanceTo(CVector2D(c.x1, c.y1), CVector2D(c.x2, c.y2)), c.expected, 1e-12)
            << "point (" << c.px << ", " << c.py << ")";
    }
}

TEST(CVector2D, RotateTurnsClockwiseOnScreenFromTheOldComponents) {
    CVector2D v(1, 0);
    v.rotate(std::numbers::pi / 2);
    EXPECT_NEAR(v.x, 0.0, 1e-16);
    // The new y must come from the old x. Had x been overwritten first, y would be about 0 instead
    // of 1.
    EXPECT_EQ(v.y, 1.0);

    CVector2D w(3, 4);
    CVector2D r = w.rotateNew(std::numbers::pi);
    EXPECT_NEAR(r.x, -3, 1e-15);
    EXPECT_NEAR(r.y, -4, 1e-15);
    EXPECT_EQ(w.x, 3);  // rotateNew leaves its own vector alone
    EXPECT_EQ(w.y, 4);
}

TEST(CVector2D, DegenerateInputsGiveNotANumber) {
    CVector2D zero;
    zero.normalize();
    EXPECT_TRUE(std::isnan(zero.x));
    EXPECT_TRUE(std::isnan(zero.y));

    CVector2D p(5, 3);
    double d = p.getDistanceTo(CVector2D(2, 2), CVector2D(2, 2));
    EXPECT_TRUE(std::isnan(d));
    // The penetration constraint depends on this: for coinciding line points it keeps the sign +1
    // and pushes nothing.
    EXPECT_FALSE(d <= 2.0);  // every comparison fails
    EXPECT_FALSE(d < 0.0);
}

TEST(CVector2D, InPlaceAndNewOperations) {
    CVector2D a(3, 4);
    CVector2D b;
    a.copyTo(b);
    b.plusXY(1, 1);
    EXPECT_EQ(a.x, 3);
    EXPECT_EQ(b.x, 4);
    EXPECT_EQ(b.y, 5);

    CVector2D m = a.minusNew(CVector2D(1, 1));
    CVector2D s = a.multNew(2);
    CVector2D p = a.plusNew(CVector2D(1, 2));
    CVector2D r = a.reverseNew();
    CVector2D d = a.duplicate();
    EXPECT_EQ(a.x, 3);
    EXPECT_EQ(a.y, 4);
    EXPECT_EQ(m.x, 2);
    EXPECT_EQ(m.y, 3);
    EXPECT_EQ(s.x, 6);
    EXPECT_EQ(s.y, 8);
    EXPECT_EQ(p.x, 4);
    EXPECT_EQ(p.y, 6);
    EXPECT_EQ(r.x, -3);
    EXPECT_EQ(r.y, -4);
    d.x = 100;
    EXPECT_EQ(a.x, 3);  // a duplicate is a separate vector
    EXPECT_EQ(d.y, 4);

    EXPECT_EQ(a.modul(), 5);
    EXPECT_EQ(a.scalar(CVector2D(2, -1)), 2);
    EXPECT_EQ(CVector2D::getDistanceBetween(CVector2D(1, 1), CVector2D(4, 5)), 5);

    // The three calls build on each other: (3, 4) becomes (4, 5), then (4, 3), then (2, 1.5).
    // These values are exact in a double, so plain equality works.
    a.plus(CVector2D(1, 1));
    a.minus(CVector2D(0, 2));
    a.mult(0.5);
    EXPECT_EQ(a.x, 2);
    EXPECT_EQ(a.y, 1.5);

    CVector2D n(0, -7);
    n.normalize();
    EXPECT_EQ(n.y, -1);

    cPoint pt = a.toPoint();
    EXPECT_EQ(pt, cPoint(2, 1.5));
    CVector2D f;
    f.fromPoint(cPoint(-1, 9));
    EXPECT_EQ(f.x, -1);
    EXPECT_EQ(f.y, 9);
}

}  // namespace
