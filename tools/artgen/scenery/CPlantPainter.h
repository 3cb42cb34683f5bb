#pragma once

#include <cairo.h>

#include "CFrameCatalogue.h"

namespace scenery {

// Grass tufts, bushes, the leafy tree, palms and hanging lianas.
class CPlantPainter {
public:
    static void draw(cairo_t* cr, const SFrameEntry& frame);

private:
    static void drawTuft(cairo_t* cr, const SFrameEntry& frame);
    static void drawBush(cairo_t* cr, const SFrameEntry& frame);
    static void drawTree(cairo_t* cr, const SFrameEntry& frame);
    static void drawPalm(cairo_t* cr, const SFrameEntry& frame);
    static void drawLiana(cairo_t* cr, const SFrameEntry& frame);
};

}  // namespace scenery
