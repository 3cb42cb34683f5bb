#pragma once

#include <memory>

#include "tovrin/math/CVector2D.h"

class cVectorClip;

// A point mass moved by position Verlet integration. Positions are plain numbers in the
// space of the tied clip's parent; a tied clip is put at the current position after
// every move, without conversion.
class CParticle {
public:
    CParticle();
    virtual ~CParticle();
    CParticle(const CParticle&) = delete;
    CParticle& operator=(const CParticle&) = delete;

    // Places the particle at rest, sets its mass, clears its acceleration and then ties
    // the clip (which is therefore not moved here). Returns the particle itself.
    CParticle& initParticle(double x = 0.0, double y = 0.0, double mass = 1.0,
                            std::shared_ptr<cVectorClip> clip = nullptr);

    // Current and previous position both become (x, y): the particle stops.
    void moveTo(double x, double y);

    virtual void verlet(double dt, double damping);
    // Collision with the world's hit clip; a plain particle does not collide.
    virtual void checkCollision(const cVectorClip* hitMovie);

    void setMovie(std::shared_ptr<cVectorClip> clip);
    const std::shared_ptr<cVectorClip>& getMovie() const { return m_mc; }

    // The particle's own vectors, not copies: constraints and the vehicle change them in place.
    CVector2D& pos() { return m_curPosition; }
    const CVector2D& pos() const { return m_curPosition; }
    void setPos(const CVector2D& v) { m_curPosition.copyFrom(v); }
    CVector2D& prevPos() { return m_prevPosition; }
    const CVector2D& prevPos() const { return m_prevPosition; }
    void setPrevPos(const CVector2D& v) { m_prevPosition.copyFrom(v); }
    double mass() const { return m_mass; }
    void setMass(double m) { m_mass = m; }
    CVector2D& accelerate() { return m_accelerate; }
    const CVector2D& accelerate() const { return m_accelerate; }
    void setAccelerate(const CVector2D& v) { m_accelerate.copyFrom(v); }

protected:
    virtual void moveMovieToCurentPosition();
    void doNothing() {}
    // Runs the slot; what derived particles call after their own moves.
    void runSynchronizeMovie();

    CVector2D m_curPosition;
    CVector2D m_prevPosition;
    // Only initParticle gives the real mass; until then 1, a neutral weight that keeps the
    // spring shares finite.
    double m_mass = 1.0;
    CVector2D m_accelerate;
    CVector2D m_buckup;
    std::shared_ptr<cVectorClip> m_mc;
    // Run after every move: doNothing without a clip, moveMovieToCurentPosition with one.
    // Chosen once in setMovie; a pointer to a virtual member, so an override is what runs.
    void (CParticle::*synchronizeMovie)() = &CParticle::doNothing;
};
