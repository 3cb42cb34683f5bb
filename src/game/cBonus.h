#pragma once

#include <memory>
#include <string>

#include "platform/display/cSprite.h"

// A collectable of the level: a spinning coin (25 animation frames, worth one) or a
// breakable box (no frames, worth nothing). The level builder fills it with its pictures;
// a coin animates the image that is its first child. It steps itself on its own frame event.
class cBonus : public cSprite {
public:
    using Ptr = std::shared_ptr<cBonus>;

    cBonus(const std::string& prefix, int numFrames, int score);
    ~cBonus() override;

    // The bonus has been taken: a box vanishes at once, a coin shrinks away.
    void die();
    int getNumFrames() const { return m_numFrames; }
    int score() const { return m_score; }
    bool isDead() const { return m_isDead; }
    int curFrame() const { return m_curFrame; }
    const std::string& prefix() const { return m_prefix; }

    // One animation step (what the frame event runs).
    void step();
    // Whether the frame listener is still registered.
    bool isListening() const { return m_frameListener != 0; }

    // "<prefix><frame>" with the frame written in at least four digits.
    static std::string frameName(const std::string& prefix, int frame);

private:
    void stopListening();

    int m_numFrames;
    int m_curFrame = 1;
    std::string m_prefix;
    bool m_isDead = false;
    int m_score;
    cListenerId m_frameListener = 0;
};
