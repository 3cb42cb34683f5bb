#include "tovrin/constraint/CSpringConstraint.h"

#include <cmath>
#include <utility>

#include "tovrin/particle/CParticle.h"

CSpringConstraint& CSpringConstraint::init(double koeffStiffPress, double koeffStiffStretch,
                                           std::shared_ptr<CParticle> p1,
                                           std::shared_ptr<CParticle> p2) {
    m_koeffStiffPress = koeffStiffPress;
    m_koeffStiffStretch = koeffStiffStretch;
    m_p1 = std::move(p1);
    m_p2 = std::move(p2);
    fixDistance();
    return *this;
}

void CSpringConstraint::fixDistance() {
    if (!m_p1 || !m_p2) {
        m_relaxLen = 0.0;
        return;
    }
    m_relaxLen = CVector2D::getDistanceBetween(m_p1->pos(), m_p2->pos());
}

void CSpringConstraint::resolve() {
    if (!m_p1 || !m_p2) {
        return;
    }
    CVector2D& a = m_p1->pos();
    CVector2D& b = m_p2->pos();
    double dx = a.x - b.x;
    double dy = a.y - b.y;
    double len = std::sqrt(dx * dx + dy * dy);
    // Two ends on the very same spot give the spring no direction to push along. It is
    // skipped for this substep rather than pushed along an invented axis: the ends keep
    // moving with their own velocities and the next substep that parts them resolves
    // normally. (Dividing by the zero length would turn both ends into not-a-number.)
    if (len == 0.0) {
        return;
    }
    double r = (len - m_relaxLen) / len;
    double k = len > m_relaxLen ? m_koeffStiffStretch : m_koeffStiffPress;
    double m1 = m_p1->mass();
    double m2 = m_p2->mass();
    double f = r * k / (m1 + m2);
    a.x -= dx * m1 * f;
    a.y -= dy * m1 * f;
    b.x += dx * m2 * f;
    b.y += dy * m2 * f;
}
