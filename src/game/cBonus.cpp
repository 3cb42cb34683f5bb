/*
 * Runs a bonus from its frame event: a live coin walks through its atlas frames, and a taken one
 * shrinks until it hides. die() picks the ending by m_numFrames, and both endings drop the
 * listener through stopListening().
 */
#include "cBonus.h"

#include <cstdio>

#include "cGameServices.h"
#include "platform/display/cImage.h"

namespace {
constexpr double SHRINK_STEP = 0.15;
}

cBonus::cBonus(const std::string& prefix, int numFrames, int score)
    : m_numFrames(numFrames), m_prefix("basic/" + prefix), m_score(score) {
    m_frameListener = onEnterFrame([this](const cEvent&) { step(); });
}

cBonus::~cBonus() = default;

std::string cBonus::frameName(const std::string& prefix, int frame) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04d", frame);
    return prefix + digits;
}

void cBonus::stopListening() {
    // Clearing the id makes a second call do nothing and lets isListening() report the change.
    if (m_frameListener != 0) {
        removeEventListener(m_frameListener);
        m_frameListener = 0;
    }
}

void cBonus::step() {
    if (m_isDead) {
        if (visible()) {
            // From a scale of 1, six steps leave about 0.10 and the seventh goes below zero, which
            // hides the coin.
            setScaleX(scaleX() - SHRINK_STEP);
            setScaleY(scaleX());
            if (scaleX() <= 0.0) {
                setVisible(false);
                stopListening();
            }
        }
        return;
    }
    if (m_numFrames == 0) {
        return;
    }
    m_curFrame += 1;
    // With 25 frames the count runs from 1 to 24, then returns to 1.
    if (m_curFrame >= m_numFrames) {
        m_curFrame = 1;
    }
    // A coin without a picture, or a frame the atlas lacks, keeps what it shows.
    auto picture = std::dynamic_pointer_cast<cImage>(getChildAt(0));
    if (!picture) {
        return;
    }
    cTexture::Ptr frame = cGameServices::getAtlasFrame(frameName(m_prefix, m_curFrame));
    if (frame) {
        picture->setTexture(frame);
    }
}

void cBonus::die() {
    if (m_numFrames == 0) {
        setVisible(false);
        stopListening();
        return;
    }
    m_isDead = true;
}
