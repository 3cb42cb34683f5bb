#pragma once

#include <array>
#include <memory>

#include "platform/geom/cMatrix.h"
#include "tovrin/math/CVector2D.h"
#include "tovrin/particle/CParticle.h"

class cVectorClip;

// A wheel: a particle with a radius, a drive and a spinning rim, touching the ground
// through 16 probe points on its rim. Probe i lies at (sin(i*2pi/16)*r, -cos(i*2pi/16)*r)
// in the wheel clip's space: 0 is the top, 4 the right, 8 the bottom, 12 the left. The
// probes never turn; only the rim clip does.
class CWheel : public CParticle {
public:
    static constexpr double m_maxSpeed = 180.0;     // rim spin bound per second
    static constexpr int m_hitCount = 16;           // rim probes
    static constexpr double m_koeffFriction = 0.03; // tangential share taken per drive step

    // Distance that one step of a single-probe push-out moves the wheel.
    static constexpr double PUSH_STEP = 0.03;

    CWheel();

    CWheel& initWheel(double x, double y, double mass, double radius, double maxAccSpeed,
                      std::shared_ptr<cVectorClip> clip = nullptr,
                      std::shared_ptr<cVectorClip> rim = nullptr);

    using CParticle::setAccelerate;
    // The drive acceleration, held until set again.
    void setAccelerate(double a) { m_acceleration = a; }
    void setRotationMovie(std::shared_ptr<cVectorClip> rim);
    const std::shared_ptr<cVectorClip>& getRotationMovie() const { return m_rim; }
    bool hasIntersection() const { return intersectionFlag; }

    void verlet(double dt, double damping) override;
    void checkCollision(const cVectorClip* hitMovie) override;

    double radius() const { return m_radius; }
    double speed() const { return m_speed; }
    double accSpeed() const { return m_accSpeed; }
    void setAccSpeed(double v) { m_accSpeed = v; }
    double acceleration() const { return m_acceleration; }
    const CVector2D& getLastN() const { return lastN; }
    const CVector2D& getRot() const { return rot; }

    // Most steps one single-probe push-out may take (see checkCollision).
    int maxPushSteps() const { return m_maxPushSteps; }

    // One run of neighbouring probes inside the ground.
    struct Run {
        int first = 0;
        int last = 0;
        CVector2D normal;
    };
    // Fills hitArray and the run stack from a probe pattern without touching the clips,
    // exactly as a check does; returns the number of runs. For inspection in tests.
    int findRuns(const std::array<bool, m_hitCount>& inside);
    const Run& runAt(int index) const { return intersArray[static_cast<std::size_t>(index)]; }
    // Push-out height of a run of several probes from first to last.
    double runHeight(int first, int last) const;
    // The drive step with contact normal n and the reference position of the substep.
    void validateRotation(const CVector2D& n, const CVector2D& reference);

protected:
    void moveMovieToCurentPosition() override;

private:
    void doNotTurn() {}
    void turnRim();
    void walkRuns();
    void makeContactNormal();
    void pushOut(const Run& run, const cVectorClip* hitMovie);

    double m_radius = 0.0;
    double m_speed = 0.0;
    double m_accSpeed = 0.0;
    double m_maxAccSpeed = 0.0;
    double m_acceleration = 0.0;
    double m_koeffSpring = 0.1;
    double m_koeffSlip = 0.1;
    std::shared_ptr<cVectorClip> m_rim;
    // The rim turning step, or doNotTurn while there is no rim; chosen in setRotationMovie.
    void (CWheel::*rotateMovie)() = &CWheel::doNotTurn;
    CVector2D rot;
    std::array<CVector2D, m_hitCount> hitPointArray;
    std::array<CVector2D, m_hitCount> normalArray;
    std::array<bool, m_hitCount> hitArray{};
    // The runs of the current check, a stack. With at least one probe outside there can
    // be no more than one run per two probes, so the stack never grows.
    std::array<Run, m_hitCount / 2> intersArray;
    int m_runCount = 0;
    bool intersectionFlag = false;
    CVector2D lastN;
    int m_maxPushSteps = 0;
    // Below this length a sum of probe normals counts as cancelled out: opposite probes
    // leave about 1e-15 of rounding, while any other set of the 16 normals sums to 0.08
    // or more.
    static constexpr double CANCELLED = 1e-9;

    // Conversions of the current check: wheel clip to stage, stage to hit clip.
    cMatrix t_clipToStage;
    cMatrix t_stageToHit;

    CVector2D _p;
    CVector2D _n;
    CVector2D n_part;
    CVector2D oldPos;
    CVector2D p3;
};
