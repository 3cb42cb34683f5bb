#pragma once

#include "CDrawKit.h"

namespace artgen {

// The coins: 25, 50, 100 and 250, their static pictures and their 24-frame spins.
class CCoinArt {
public:
    static constexpr int SPIN_FRAMES = 24;

    explicit CCoinArt(const CDrawKit& kit);

    // Side of the square picture of a coin of that value (30, 30, 34, 40).
    static int size(int value);
    // Draws the coin into a context whose origin is the frame's top-left corner. Frame 0 is
    // the static picture; frames 1 to 24 turn the coin once about its upright axis,
    // frame 1 facing the player like the static one.
    void draw(int value, int frame) const;

private:
    void ellipse(double cx, double cy, double rx, double ry) const;

    const CDrawKit& m_kit;
};

}  // namespace artgen
