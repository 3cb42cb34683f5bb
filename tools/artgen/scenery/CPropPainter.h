#pragma once

#include <cairo.h>

#include "CFrameCatalogue.h"

namespace scenery {

// Props of the building sites and the course furniture: fences, stairs, ladders,
// supports, crates, pumpkins, barrels, pallets, cement bags, planks, concrete plates,
// pipes, the cable reel, shades, the finish banner and the sign posts.
class CPropPainter {
public:
    static void draw(cairo_t* cr, const SFrameEntry& frame);

private:
    static void drawFence(cairo_t* cr, const SFrameEntry& frame);
    static void drawMesh(cairo_t* cr, const SFrameEntry& frame);
    static void drawStairs(cairo_t* cr, const SFrameEntry& frame);
    static void drawLadder(cairo_t* cr, const SFrameEntry& frame);
    static void drawSupport(cairo_t* cr, const SFrameEntry& frame);
    static void drawCrate(cairo_t* cr, const SFrameEntry& frame);
    static void drawPumpkin(cairo_t* cr, const SFrameEntry& frame);
    static void drawBarrel(cairo_t* cr, const SFrameEntry& frame);
    static void drawPallet(cairo_t* cr, const SFrameEntry& frame);
    static void drawCementBag(cairo_t* cr, const SFrameEntry& frame);
    static void drawPlank(cairo_t* cr, const SFrameEntry& frame);
    static void drawConcretePlate(cairo_t* cr, const SFrameEntry& frame);
    static void drawPipe(cairo_t* cr, const SFrameEntry& frame);
    static void drawPipeEnd(cairo_t* cr, const SFrameEntry& frame);
    static void drawCableReel(cairo_t* cr, const SFrameEntry& frame);
    static void drawShade(cairo_t* cr, const SFrameEntry& frame);
    static void drawFinish(cairo_t* cr, const SFrameEntry& frame);
    static void drawPost(cairo_t* cr, const SFrameEntry& frame);
    static void drawSign(cairo_t* cr, const SFrameEntry& frame, bool save);
};

}  // namespace scenery
