#pragma once

#include <memory>

#include "tovrin/constraint/CPenetrationConstraint.h"
#include "tovrin/constraint/CSpringConstraint.h"
#include "tovrin/particle/CParticle.h"

class CParticleEngine;

// Four particles joined by a spring between every pair, and two penetration constraints
// that keep the wheel points A and D from folding through the line between the body
// points B and C.
class CBoxConstrainSkeleton {
public:
    using ParticlePtr = std::shared_ptr<CParticle>;
    using SpringPtr = std::shared_ptr<CSpringConstraint>;

    // Stores the points, gives each spring its two ends (relaxed lengths stay as they
    // were) and makes both penetration constraints from the present positions.
    CBoxConstrainSkeleton& init(ParticlePtr a, ParticlePtr b, ParticlePtr c, ParticlePtr d,
                                SpringPtr ab, SpringPtr ac, SpringPtr ad, SpringPtr bc,
                                SpringPtr bd, SpringPtr cd);

    // Puts the four points, at rest, at anything with x and y, then relaxes every spring
    // at the new distances and takes both penetration sides from the new shape.
    template <class PA, class PB, class PC, class PD>
    void changeGeometry(const PA& a, const PB& b, const PC& c, const PD& d) {
        m_A->moveTo(a.x, a.y);
        m_B->moveTo(b.x, b.y);
        m_C->moveTo(c.x, c.y);
        m_D->moveTo(d.x, d.y);
        fixAll();
    }

    // Adds A, B, C, D, then AB, AC, AD, BC, BD, CD and the two penetration constraints:
    // the order in which the world steps and resolves them.
    void addToEngine(CParticleEngine& engine) const;

    const ParticlePtr& A() const { return m_A; }
    const ParticlePtr& B() const { return m_B; }
    const ParticlePtr& C() const { return m_C; }
    const ParticlePtr& D() const { return m_D; }
    const SpringPtr& AB() const { return m_AB; }
    const SpringPtr& AC() const { return m_AC; }
    const SpringPtr& AD() const { return m_AD; }
    const SpringPtr& BC() const { return m_BC; }
    const SpringPtr& BD() const { return m_BD; }
    const SpringPtr& CD() const { return m_CD; }

private:
    void fixAll();

    ParticlePtr m_A;
    ParticlePtr m_B;
    ParticlePtr m_C;
    ParticlePtr m_D;
    SpringPtr m_AB;
    SpringPtr m_AC;
    SpringPtr m_AD;
    SpringPtr m_BC;
    SpringPtr m_BD;
    SpringPtr m_CD;
    // Keeps D on its side of the line from C to B by moving C.
    std::shared_ptr<CPenetrationConstraint> m_ABC;
    // Keeps A on its side of the line from B to C by moving B.
    std::shared_ptr<CPenetrationConstraint> m_DCB;
};
