#pragma once

#include <cstdint>

#include "platform/geom/cPoint.h"

class cTextureData;

// What the stage draws with. The stage walks its tree, leaves out what is invisible or wholly
// off the screen, and sends one call per picture; a renderer batches consecutive quads of the
// same texture. Corners are in stage pixels, in the order top-left, top-right, bottom-right,
// bottom-left of the source region (u0, v0)-(u1, v1) given in texture pixels.
class IRenderer {
public:
    virtual ~IRenderer() = default;

    // Starts a frame of the stage's size, cleared to the colour 0xRRGGBB.
    virtual void beginFrame(int width, int height, std::uint32_t clearColor) = 0;
    // A textured quad; tint 0xRRGGBB multiplies the texture (0xFFFFFF: unchanged); alpha 0..1.
    virtual void drawTexturedQuad(const cTextureData& texture, const cPoint corners[4], double u0, double v0,
                                  double u1, double v1, std::uint32_t tint, double alpha) = 0;
    // A solid quad of colour 0xRRGGBB with opacity alpha.
    virtual void drawColorQuad(const cPoint corners[4], std::uint32_t color, double alpha) = 0;
    // Ends the frame (flushes what is batched). Presenting is the backend's.
    virtual void endFrame() = 0;
};
