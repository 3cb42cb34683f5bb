/*
 * Moves a point whose speed is stored nowhere: it is the gap between the current and the previous
 * position. moveTo closes that gap, while verlet carries it forward. Both finish through the slot
 * that setMovie selects, so a tied clip follows.
 */
#include "tovrin/particle/CParticle.h"

#include <utility>

#include "platform/vector/cVectorClip.h"

CParticle::CParticle() = default;

CParticle::~CParticle() = default;

CParticle& CParticle::initParticle(double x, double y, double mass, std::shared_ptr<cVectorClip> clip) {
    moveTo(x, y);
    m_mass = mass;
    m_accelerate.init(0.0, 0.0);
    setMovie(std::move(clip));
    return *this;
}

void CParticle::moveTo(double x, double y) {
    m_curPosition.init(x, y);
    m_prevPosition.init(x, y);
    (this->*synchronizeMovie)();
}

void CParticle::verlet(double dt, double damping) {
    m_buckup.copyFrom(m_curPosition);
    // With current x 10, previous 8, damping 0.5, acceleration 4 and dt 0.5, x becomes 10 + 1 + 2
    // = 13, and the saved 10 becomes the previous x.
    m_curPosition.x += (m_curPosition.x - m_prevPosition.x) * damping + m_accelerate.x * dt;
    m_curPosition.y += (m_curPosition.y - m_prevPosition.y) * damping + m_accelerate.y * dt;
    m_prevPosition.copyFrom(m_buckup);
    (this->*synchronizeMovie)();
}

void CParticle::runSynchronizeMovie() { (this->*synchronizeMovie)(); }

void CParticle::checkCollision(const cVectorClip*) {}

void CParticle::setMovie(std::shared_ptr<cVectorClip> clip) {
    m_mc = std::move(clip);
    synchronizeMovie = m_mc ? &CParticle::moveMovieToCurentPosition : &CParticle::doNothing;
}

void CParticle::moveMovieToCurentPosition() {
    m_mc->setX(m_curPosition.x);
    m_mc->setY(m_curPosition.y);
}
