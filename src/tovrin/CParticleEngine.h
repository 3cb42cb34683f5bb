#pragma once

#include <memory>
#include <vector>

#include "tovrin/constraint/IConstraint.h"
#include "tovrin/particle/CParticle.h"

class cVectorClip;

// The particle world. Each process is one frame of 1/24 s in three substeps: every
// particle integrates, every constraint resolves, every particle collides with the hit
// clip, each in the order of addition. It counts no real time.
class CParticleEngine {
public:
    static constexpr double SEC_PER_FRAME = 1.0 / 24.0;
    static constexpr int REPEAT_COUNT = 3;
    static constexpr double D_TIME = SEC_PER_FRAME / REPEAT_COUNT;

    CParticleEngine(std::shared_ptr<cVectorClip> hitMovie, double gravity, double koeffDamp = 0.995);

    void setHitMovie(std::shared_ptr<cVectorClip> clip);
    const std::shared_ptr<cVectorClip>& getHitMovie() const { return m_hitMovie; }

    // Counts from the next process on.
    double gravity() const { return m_gravity; }
    void setGravity(double g) { m_gravity = g; }

    void addParticle(std::shared_ptr<CParticle> particle);
    void addConstraint(std::shared_ptr<IConstraint> constraint);

    void process();

    // Removes every particle, then every constraint.
    void clear();
    void clearConstraints();

    // What the world steps, in stepping order.
    const std::vector<std::shared_ptr<CParticle>>& getParticles() const { return m_particles; }
    const std::vector<std::shared_ptr<IConstraint>>& getConstraints() const { return m_constraints; }

private:
    double m_gravity = 0.0;
    double m_koeffDamp = 0.995;
    std::shared_ptr<cVectorClip> m_hitMovie;
    std::vector<std::shared_ptr<CParticle>> m_particles;
    std::vector<std::shared_ptr<IConstraint>> m_constraints;
};
