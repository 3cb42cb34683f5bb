#pragma once

#include <memory>

#include "tovrin/constraint/IConstraint.h"
#include "tovrin/math/CVector2D.h"

class CParticle;

// Keeps p0 on its side of the line from p1 to p2 by pushing p1 alone, perpendicular to
// the line, whenever p0 comes within 2 units of it on its own side or crosses it.
class CPenetrationConstraint : public IConstraint {
public:
    static constexpr double PI2 = 1.57079632679489661923;  // a quarter turn

    CPenetrationConstraint(std::shared_ptr<CParticle> pp0, std::shared_ptr<CParticle> pp1,
                           std::shared_ptr<CParticle> pp2);

    // Takes the side of p0 from the present positions: -1 below zero distance, +1
    // otherwise (also on the line, and when p1 and p2 coincide).
    void fixDistance();
    void resolve() override;

    double getSign() const { return sign; }

private:
    // The margin within which p0 already counts as touching the line.
    static constexpr double MARGIN = 2.0;

    std::shared_ptr<CParticle> p0;
    std::shared_ptr<CParticle> p1;
    std::shared_ptr<CParticle> p2;
    double sign = 1.0;
    CVector2D n;
};
