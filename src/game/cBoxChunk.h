#pragma once

#include <memory>

#include "platform/display/cSprite.h"

// One flying piece of a smashed box: a "BoxChunk1" picture centred on the chunk's origin,
// moved and spun a little every frame by its explosion.
class cBoxChunk : public cSprite {
public:
    using Ptr = std::shared_ptr<cBoxChunk>;

    cBoxChunk();

    void update();

    double dirX() const { return m_dirX; }
    double dirY() const { return m_dirY; }
    double speed() const { return m_speed; }
    double speedRot() const { return m_speedRot; }

    // A value from randRange(low, high) of the root, negated when a second draw from
    // randRange(0, 1) is above the share.
    static double randDir(double low, double high, double share);

private:
    double m_dirX = 0.0;
    double m_dirY = 0.0;
    double m_speed = 0.0;
    double m_speedRot = 0.0;
};
