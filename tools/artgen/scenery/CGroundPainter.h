#pragma once

#include <cairo.h>

#include "CFrameCatalogue.h"

namespace scenery {

class CGroundPainter {
public:
    static void draw(cairo_t* cr, const SFrameEntry& frame);
};

}  // namespace scenery
