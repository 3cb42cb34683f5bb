/*
 * Answers questions about a frame by its name and routes drawing to the painter for its kind.
 * Size, membership and drawing go through the catalogue entry, whose family picks the painter. The
 * terrain queries bypass the catalogue and rely on the name pattern that CTerrainPainter parses.
 */
#include "Scenery.h"

#include "CBuildingPainter.h"
#include "CFrameCatalogue.h"
#include "CGroundPainter.h"
#include "CMachinePainter.h"
#include "CPlantPainter.h"
#include "CPropPainter.h"
#include "CTerrainPainter.h"

namespace scenery {

bool isSceneryFrame(const std::string& frameName) { return CFrameCatalogue::find(frameName) != nullptr; }

FrameSize frameSize(const std::string& frameName) {
    const SFrameEntry* entry = CFrameCatalogue::find(frameName);
    if (entry == nullptr) return {};
    return FrameSize{entry->width, entry->height};
}

void drawFrame(cairo_t* cr, const std::string& frameName) {
    const SFrameEntry* entry = CFrameCatalogue::find(frameName);
    if (entry == nullptr || cr == nullptr) return;
    // Paired with the restore after the switch, so clips, transforms and sources set by a painter
    // do not leak into the caller's context.
    cairo_save(cr);
    switch (entry->family) {
        case EFamily::TERRAIN_FILL: CTerrainPainter::draw(cr, frameName); break;
        case EFamily::GROUND_STRIP:
        case EFamily::ROCK:
        case EFamily::STONE: CGroundPainter::draw(cr, *entry); break;
        case EFamily::GRASS_TUFT:
        case EFamily::BUSH:
        case EFamily::TREE:
        case EFamily::PALM:
        case EFamily::LIANA: CPlantPainter::draw(cr, *entry); break;
        case EFamily::WALL_FILL:
        case EFamily::WALL_TOP:
        case EFamily::WALL_SIDE:
        case EFamily::CONCRETE_PANEL:
        case EFamily::CONCRETE_COLUMN:
        case EFamily::CONCRETE_BEAM:
        case EFamily::BRICK_PIECE:
        case EFamily::CEMENT_BLOCK:
        case EFamily::WINDOW:
        case EFamily::DOOR:
        case EFamily::GATE:
        case EFamily::VENT:
        case EFamily::WATER_TOWER: CBuildingPainter::draw(cr, *entry); break;
        case EFamily::TRUCK:
        case EFamily::CAR:
        case EFamily::EXCAVATOR:
        case EFamily::EXCAVATOR_CUT:
        case EFamily::EXCAVATOR_ARM:
        case EFamily::EXCAVATOR_TRACKS: CMachinePainter::draw(cr, *entry); break;
        // Every family without a case lands here, so a new one goes to CPropPainter until it is
        // listed above.
        default: CPropPainter::draw(cr, *entry); break;
    }
    cairo_restore(cr);
}

bool isTerrainFill(const std::string& frameName) { return CTerrainPainter::isFill(frameName); }

// With detail 4, a 100 by 100 terrain fill takes 400 by 400 atlas pixels.
int frameDetail(const std::string& frameName) { return isTerrainFill(frameName) ? 4 : 1; }

std::vector<std::vector<Point>> silhouette(const std::string& frameName) {
    return CTerrainPainter::silhouette(frameName);
}

}  // namespace scenery
