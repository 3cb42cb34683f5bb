#pragma once

#include <memory>
#include <utility>

#include "tovrin/constraint/IConstraint.h"

class CParticle;

// Pulls or pushes two particles toward a relaxed distance, with one stiffness while the
// spring is compressed (or exactly relaxed) and another while it is stretched. Each end
// takes the share of the correction that its own mass has of both masses.
class CSpringConstraint : public IConstraint {
public:
    // Stores the values and takes the relaxed length from the ends' present distance.
    CSpringConstraint& init(double koeffStiffPress, double koeffStiffStretch,
                            std::shared_ptr<CParticle> p1 = nullptr,
                            std::shared_ptr<CParticle> p2 = nullptr);
    // Relaxed length = present distance of the two ends, 0 while either is missing.
    void fixDistance();
    void resolve() override;

    // Setting an end keeps the relaxed length; fixDistance takes it anew.
    const std::shared_ptr<CParticle>& p1() const { return m_p1; }
    void setP1(std::shared_ptr<CParticle> p) { m_p1 = std::move(p); }
    const std::shared_ptr<CParticle>& p2() const { return m_p2; }
    void setP2(std::shared_ptr<CParticle> p) { m_p2 = std::move(p); }

    double relaxLen() const { return m_relaxLen; }

private:
    std::shared_ptr<CParticle> m_p1;
    std::shared_ptr<CParticle> m_p2;
    double m_relaxLen = 0.0;
    double m_koeffStiffPress = 0.0;
    double m_koeffStiffStretch = 0.0;
};
