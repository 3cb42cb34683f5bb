#pragma once

#include <cairo.h>

#include "CFrameCatalogue.h"

namespace scenery {

// Building pieces: wall tiles that repeat side by side, wall tops, side shades, concrete
// panels and columns, windows, doors, gates, vents and the water towers.
class CBuildingPainter {
public:
    static void draw(cairo_t* cr, const SFrameEntry& frame);

private:
    static void drawWallFill(cairo_t* cr, const SFrameEntry& frame);
    static void drawWallTop(cairo_t* cr, const SFrameEntry& frame);
    static void drawWallSide(cairo_t* cr, const SFrameEntry& frame);
    static void drawConcretePanel(cairo_t* cr, const SFrameEntry& frame);
    static void drawConcreteBar(cairo_t* cr, const SFrameEntry& frame);
    static void drawBrickPiece(cairo_t* cr, const SFrameEntry& frame);
    static void drawWindow(cairo_t* cr, const SFrameEntry& frame);
    static void drawDoor(cairo_t* cr, const SFrameEntry& frame);
    static void drawGate(cairo_t* cr, const SFrameEntry& frame);
    static void drawVent(cairo_t* cr, const SFrameEntry& frame);
    static void drawWaterTower(cairo_t* cr, const SFrameEntry& frame);
};

}  // namespace scenery
