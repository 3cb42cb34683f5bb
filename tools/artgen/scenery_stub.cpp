// Stand-in for the scenery drawing until its own sources are in: every frame that is not
// the game's own gets a marked placeholder, so the atlas holds every name.
#include <string>

#include "scenery/Scenery.h"

namespace scenery {

bool isSceneryFrame(const std::string& frameName) {
    return frameName.rfind("basic/", 0) != 0 && frameName.rfind("_FLD_BONUS__new_bonuses_bitmaps_", 0) != 0;
}

FrameSize frameSize(const std::string& frameName) {
    return isSceneryFrame(frameName) ? FrameSize{64, 64} : FrameSize{0, 0};
}

void drawFrame(cairo_t* cr, const std::string& frameName) {
    if (!isSceneryFrame(frameName)) {
        return;
    }
    cairo_rectangle(cr, 1.0, 1.0, 62.0, 62.0);
    cairo_set_source_rgba(cr, 1.0, 0.0, 1.0, 0.6);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.2, 0.0, 0.2);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
}

}  // namespace scenery
