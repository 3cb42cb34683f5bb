/*
 * Drives the chunks and the fade from one frame listener: each step moves the chunks and lowers
 * the alpha, and at zero the burst ends. The host is a plain pointer, so it must outlive the burst
 * or be null.
 */
#include "cBoxExplosion.h"

#include "cBoxChunk.h"

cBoxExplosion::cBoxExplosion(double px, double py, cSprite* host) : m_host(host) {
    setPosition(px, py);
    for (int i = 0; i < NUM_CHUNKS; ++i) {
        auto chunk = std::make_shared<cBoxChunk>();
        chunk->setPosition(chunk->x() - chunk->width() / 2.0, chunk->y() - chunk->height() / 2.0);
        addChild(chunk);
    }
    setAlpha(1.0);
    m_frameListener = onEnterFrame([this](const cEvent&) { step(); });
}

cBoxExplosion::~cBoxExplosion() = default;

void cBoxExplosion::step() {
    for (const auto& child : children()) {
        if (auto* chunk = dynamic_cast<cBoxChunk*>(child.get())) {
            chunk->update();
        }
    }
    double next = alpha() - FADE_STEP;
    setAlpha(next);
    if (next <= 0.0) {
        removeEventListener(m_frameListener);
        m_frameListener = 0;
        if (m_host != nullptr) {
            // Comes last because the host may hold the final reference to this burst.
            m_host->removeChild(this);
        }
    }
}
