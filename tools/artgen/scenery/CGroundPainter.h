#pragma once

#include <cairo.h>

#include "CFrameCatalogue.h"

namespace scenery {

// Ground decoration laid along the top of the terrain: dirt, grass, sand and concrete
// edge pieces, rock outcrops and loose stones.
class CGroundPainter {
public:
    // Height of the ground line inside a ground strip frame: the rows of the levels stand
    // about this far above the terrain strips' tops.
    static constexpr double SURFACE = 14.0;

    static void draw(cairo_t* cr, const SFrameEntry& frame);

private:
    static void drawStrip(cairo_t* cr, const SFrameEntry& frame);
    static void drawRock(cairo_t* cr, const SFrameEntry& frame);
    static void drawStone(cairo_t* cr, const SFrameEntry& frame);
};

}  // namespace scenery
