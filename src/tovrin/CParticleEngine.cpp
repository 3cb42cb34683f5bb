/*
 * Holds shared references to particles and constraints and steps them with Verlet integration.
 * Forces for a frame, such as wheel pushes, must be added to the particles' acceleration before
 * process, which adds gravity, uses the sum up over the substeps and clears it. Constraints
 * correct positions directly, between integration and collision.
 */
#include "tovrin/CParticleEngine.h"

#include <cstddef>
#include <utility>

#include "platform/vector/cVectorClip.h"

CParticleEngine::CParticleEngine(std::shared_ptr<cVectorClip> hitMovie, double gravity, double koeffDamp) {
    setGravity(gravity);
    m_koeffDamp = koeffDamp;
    setHitMovie(std::move(hitMovie));
}

void CParticleEngine::setHitMovie(std::shared_ptr<cVectorClip> clip) { m_hitMovie = std::move(clip); }

void CParticleEngine::addParticle(std::shared_ptr<CParticle> particle) {
    m_particles.push_back(std::move(particle));
}

void CParticleEngine::addConstraint(std::shared_ptr<IConstraint> constraint) {
    m_constraints.push_back(std::move(constraint));
}

void CParticleEngine::process() {
    // The counts are taken once, so nothing called during the frame may shrink either list.
    const std::size_t particleCount = m_particles.size();
    const std::size_t constraintCount = m_constraints.size();
    const double share = 1.0 / static_cast<double>(REPEAT_COUNT);
    // Whatever the acceleration gathered since the last frame, gravity included, is
    // spread over the substeps.
    for (std::size_t i = 0; i < particleCount; ++i) {
        CParticle& p = *m_particles[i];
        // Gravity is weighted by mass: gravity 9 and mass 2 add 18, and the share of one third
        // leaves 6 for each substep, plus a third of any push already gathered.
        p.accelerate().plusXY(0.0, m_gravity * p.mass());
        p.accelerate().mult(share);
    }
    const cVectorClip* hit = m_hitMovie.get();
    for (int step = 0; step < REPEAT_COUNT; ++step) {
        for (std::size_t i = 0; i < particleCount; ++i) {
            m_particles[i]->verlet(D_TIME, m_koeffDamp);
        }
        for (std::size_t i = 0; i < constraintCount; ++i) {
            m_constraints[i]->resolve();
        }
        for (std::size_t i = 0; i < particleCount; ++i) {
            m_particles[i]->checkCollision(hit);
        }
    }
    // Without this reset the pushes of this frame would be added to those of the next.
    for (std::size_t i = 0; i < particleCount; ++i) {
        m_particles[i]->accelerate().init(0.0, 0.0);
    }
}

void CParticleEngine::clear() {
    m_particles.clear();
    clearConstraints();
}

void CParticleEngine::clearConstraints() { m_constraints.clear(); }
