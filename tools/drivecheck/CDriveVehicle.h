#pragma once

#include <memory>

#include "tovrin/CVehicle.h"

class CParticleEngine;
class cVectorClip;

// The game's vehicle with the physics alone: the same clips, masses, springs, drive, brake
// and lean values as the game's own, driven by a key mask, without sounds or turns.
class CDriveVehicle : public CVehicle {
public:
    // Makes the three clips in the place (which the caller has emptied and set to 0, 0) and
    // adds the skeleton to the engine, with the body origin at (x, y).
    void init(const std::shared_ptr<cVectorClip>& place, CParticleEngine& engine,
              std::shared_ptr<cVectorClip> body, std::shared_ptr<cVectorClip> backWheel,
              std::shared_ptr<cVectorClip> frontWheel, double x, double y);

    void setKeyState(int mask) { m_keyState = mask; }
    void process() override;

    // True if a death point of the body lies inside the hit clip.
    bool checkDeathPoints(const cVectorClip& hit) const;
    const std::shared_ptr<cVectorClip>& body() const { return m_body; }

    static constexpr double WHEEL_MASS = 6.0;
    static constexpr double WHEEL_RADIUS = 13.0;
    static constexpr double WHEEL_MAX_ACC_SPEED = 180.0;
    static constexpr double BODY_MASS = 4.0;
    static constexpr double GRAVITY = 6.0;

private:
    std::shared_ptr<cVectorClip> m_body;
    std::shared_ptr<cVectorClip> m_deathPoints;
    int m_keyState = 0;
};
