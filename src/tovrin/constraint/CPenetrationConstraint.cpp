/*
 * Remembers on which side of a line a particle lies, as a sign, and restores that side by shifting
 * one end of the line. Multiplying the signed distance by the sign makes the remembered side
 * positive, so one test covers both sides.
 */
#include "tovrin/constraint/CPenetrationConstraint.h"

#include <cmath>
#include <utility>

#include "tovrin/particle/CParticle.h"

CPenetrationConstraint::CPenetrationConstraint(std::shared_ptr<CParticle> pp0,
                                               std::shared_ptr<CParticle> pp1,
                                               std::shared_ptr<CParticle> pp2)
    : p0(std::move(pp0)), p1(std::move(pp1)), p2(std::move(pp2)) {
    fixDistance();
}

void CPenetrationConstraint::fixDistance() {
    double d = p0->pos().getDistanceTo(p1->pos(), p2->pos());
    sign = d < 0.0 ? -1.0 : 1.0;
    n.init(0.0, 0.0);
}

void CPenetrationConstraint::resolve() {
    double s = p0->pos().getDistanceTo(p1->pos(), p2->pos());
    // A line whose two points coincide gives not-a-number here, and the test fails.
    if (sign * s <= MARGIN) {
        n.copyFrom(p2->pos());
        n.minus(p1->pos());
        n.normalize();
        // For p1 (0, 0), p2 (10, 0), p0 (5, 1) and sign 1, the distance is 1 and n becomes (0, 1),
        // then (0, 2). p1 moves to (0, -2), away from p0.
        n.rotate(sign * PI2);
        n.mult(std::fabs(s) + 1.0);
        p1->pos().minus(n);
    }
}
