/*
 * Wires four shared particles into a box of six springs and two penetration constraints, and hands
 * them all to a particle engine. init must come before any other use, because the pointers are
 * used unchecked.
 */
#include "tovrin/constraint/CBoxConstrainSkeleton.h"

#include <utility>

#include "tovrin/CParticleEngine.h"

// Every particle and spring must be non-null: the springs are used at once, and the penetration
// constraints read the particles' positions as they are built.
CBoxConstrainSkeleton& CBoxConstrainSkeleton::init(ParticlePtr a, ParticlePtr b, ParticlePtr c,
                                                   ParticlePtr d, SpringPtr ab, SpringPtr ac,
                                                   SpringPtr ad, SpringPtr bc, SpringPtr bd,
                                                   SpringPtr cd) {
    m_A = std::move(a);
    m_B = std::move(b);
    m_C = std::move(c);
    m_D = std::move(d);
    m_AB = std::move(ab);
    m_AB->setP1(m_A);
    m_AB->setP2(m_B);
    m_AC = std::move(ac);
    m_AC->setP1(m_A);
    m_AC->setP2(m_C);
    m_AD = std::move(ad);
    m_AD->setP1(m_A);
    m_AD->setP2(m_D);
    m_BC = std::move(bc);
    m_BC->setP1(m_B);
    m_BC->setP2(m_C);
    m_BD = std::move(bd);
    m_BD->setP1(m_B);
    m_BD->setP2(m_D);
    m_CD = std::move(cd);
    m_CD->setP1(m_C);
    m_CD->setP2(m_D);
    m_ABC = std::make_shared<CPenetrationConstraint>(m_D, m_C, m_B);
    m_DCB = std::make_shared<CPenetrationConstraint>(m_A, m_B, m_C);
    return *this;
}

// The points must already be in place, since each constraint measures them as they stand now.
void CBoxConstrainSkeleton::fixAll() {
    m_AB->fixDistance();
    m_AC->fixDistance();
    m_AD->fixDistance();
    m_BC->fixDistance();
    m_BD->fixDistance();
    m_CD->fixDistance();
    m_ABC->fixDistance();
    m_DCB->fixDistance();
}

// The engine shares ownership and does not look for duplicates, so a second call on the same
// engine would step everything twice per substep.
void CBoxConstrainSkeleton::addToEngine(CParticleEngine& engine) const {
    engine.addParticle(m_A);
    engine.addParticle(m_B);
    engine.addParticle(m_C);
    engine.addParticle(m_D);
    engine.addConstraint(m_AB);
    engine.addConstraint(m_AC);
    engine.addConstraint(m_AD);
    engine.addConstraint(m_BC);
    engine.addConstraint(m_BD);
    engine.addConstraint(m_CD);
    // Added last, so they test the positions that the springs have already corrected.
    engine.addConstraint(m_ABC);
    engine.addConstraint(m_DCB);
}
