#include "CGroundPainter.h"

#include "CPainter.h"
#include "CRandom.h"
#include "Palette.h"

namespace scenery {

void CGroundPainter::draw(cairo_t* cr, const SFrameEntry& frame) {
    CPainter p(cr);
    p.roundedRect(1, 1, frame.width - 2, frame.height - 2, 4);
    p.fillOutlined(palette::RED);
}

}  // namespace scenery
