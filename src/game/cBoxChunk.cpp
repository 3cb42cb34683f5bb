/*
 * Draws a random heading, speed and spin once at construction; update() then adds that same step
 * on each call.
 */
#include "cBoxChunk.h"

#include "cGameServices.h"
#include "platform/display/cImage.h"

cBoxChunk::cBoxChunk() {
    auto picture = std::make_shared<cImage>(cGameServices::getTexture("BoxChunk1"));
    // Moving back by half the size puts the picture's middle on the origin, so rotation spins the
    // chunk in place.
    picture->setPosition(-picture->imageWidth() / 2.0, -picture->imageHeight() / 2.0);
    addChild(picture);
    m_dirX = randDir(0.2, 1.0, 0.5);
    m_dirY = randDir(0.2, 1.0, 0.5);
    m_speed = cGameServices::randRange(2.0, 4.0);
    m_speedRot = randDir(0.2, 0.5, 0.5);
}

double cBoxChunk::randDir(double low, double high, double share) {
    double value = cGameServices::randRange(low, high);
    // With a share of 0.5, a second draw of 0.7 flips the sign and one of 0.5 keeps it.
    if (cGameServices::randRange(0.0, 1.0) > share) {
        value = -value;
    }
    return value;
}

void cBoxChunk::update() {
    setX(x() + m_dirX * m_speed);
    setY(y() + m_dirY * m_speed);
    setRotation(rotation() + m_speedRot);
}
