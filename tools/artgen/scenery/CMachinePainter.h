#pragma once

#include <cairo.h>

#include "CFrameCatalogue.h"

namespace scenery {

// Parked trucks and cars and the excavator with its parts, all seen from the side.
class CMachinePainter {
public:
    static void draw(cairo_t* cr, const SFrameEntry& frame);

private:
    static void drawTruck(cairo_t* cr, const SFrameEntry& frame);
    static void drawCar(cairo_t* cr, const SFrameEntry& frame);
    static void drawExcavator(cairo_t* cr, const SFrameEntry& frame);
    static void drawExcavatorCut(cairo_t* cr, const SFrameEntry& frame);
    static void drawArm(cairo_t* cr, const SFrameEntry& frame);
    static void drawTracks(cairo_t* cr, double x, double y, double w, double h);
};

}  // namespace scenery
