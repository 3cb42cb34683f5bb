#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/geom/cPoint.h"
#include "tovrin/CVehicle.h"

class CParticleEngine;
class cVectorClip;

// The game's buggy: a CVehicle with the game's masses, springs, drive, brake and lean
// values, built inside the level's vehicle place from the drawn body and wheel clips. It
// applies the key mask the game hands it, plays the landing sound and turns round.
class cCar : public CVehicle {
public:
    static constexpr int TURN_COOL_DOWN_MS = 500;
    static constexpr int LANDING_AIR_FRAMES = 10;

    cCar();
    ~cCar() override;

    // Builds the vehicle in the place clip and adds its skeleton to the engine. With a
    // position, the body starts there (in the place's space); without, at the place's
    // drawn start.
    void init(const std::shared_ptr<cVectorClip>& place, CParticleEngine& engine,
              std::optional<cPoint> position = std::nullopt);

    void setKeyState(int mask) { m_keyState = mask; }
    double keyState() const { return m_keyState; }
    void process() override;
    void turn();
    bool isTurned() const;

    double getScale() const;
    double getCarPosX() const;
    double getCarPosY() const;
    double getCarRot() const;
    double getBWheelPosX() const;
    double getBWheelPosY() const;
    double getFWheelPosX() const;
    double getFWheelPosY() const;
    bool checkDeathPoints(const cVectorClip& hitClip) const;

    int inAirCounter() const { return m_inAirCounter; }
    std::int64_t turnCoolDown() const { return m_turnCoolDown; }
    double accelerateForwardWheel() const { return m_accelerateForwardWheel; }
    double accelerateBackWheel() const { return m_accelerateBackWheel; }
    double brakeForwardWheel() const { return m_brakeForwardWheel; }
    double brakeBackWheel() const { return m_brakeBackWheel; }
    const std::shared_ptr<cVectorClip>& bodyClip() const { return mvCar; }

    // The runtime's millisecond clock as the vehicle reads it.
    static std::int64_t clockNow();

private:
    std::shared_ptr<cVectorClip> mvWBack;
    std::shared_ptr<cVectorClip> mvWForward;
    std::shared_ptr<cVectorClip> mvCar;
    double m_keyState = 0.0;
    std::int64_t m_turnCoolDown = 0;
    int m_inAirCounter = 0;
    std::shared_ptr<cVectorClip> m_deathPoints;
};
