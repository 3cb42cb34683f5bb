#pragma once

#include <memory>

#include "platform/display/cSprite.h"

// The burst where a box was smashed: six chunks flying apart while the whole fades out in
// 20 frames; then it leaves its host.
class cBoxExplosion : public cSprite {
public:
    using Ptr = std::shared_ptr<cBoxExplosion>;

    static constexpr int NUM_CHUNKS = 6;
    static constexpr double FADE_STEP = 0.05;

    // A burst at (x, y) of the host's space; the caller adds it to the host.
    cBoxExplosion(double x, double y, cSprite* host);
    ~cBoxExplosion() override;

    void step();
    bool isListening() const { return m_frameListener != 0; }

private:
    cSprite* m_host;
    cListenerId m_frameListener = 0;
};
