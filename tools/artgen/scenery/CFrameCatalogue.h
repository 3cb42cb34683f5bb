#pragma once

#include <string>

#include "Scenery.h"

namespace scenery {

// What kind of thing a scenery frame shows; each family has one drawing routine that
// reads the rest of the frame name for its variant.
enum class EFamily {
    TERRAIN_FILL,
    GROUND_STRIP,
    ROCK,
    STONE,
    GRASS_TUFT,
    BUSH,
    TREE,
    PALM,
    LIANA,
    WALL_FILL,
    WALL_TOP,
    WALL_SIDE,
    CONCRETE_PANEL,
    CONCRETE_COLUMN,
    CONCRETE_BEAM,
    BRICK_PIECE,
    CEMENT_BLOCK,
    WINDOW,
    DOOR,
    GATE,
    VENT,
    WATER_TOWER,
    FENCE,
    MESH_FENCE,
    STAIRS,
    LADDER,
    SUPPORT,
    CRATE,
    PUMPKIN,
    BARREL,
    PALLET,
    CEMENT_BAG,
    PLANK,
    CONCRETE_PLATE,
    PIPE,
    PIPE_END,
    CABLE_REEL,
    TRUCK,
    CAR,
    EXCAVATOR,
    EXCAVATOR_CUT,
    EXCAVATOR_ARM,
    EXCAVATOR_TRACKS,
    SHADE,
    FINISH,
    POST,
    SAVE_SIGN,
    FINISH_SIGN,
};

struct SFrameEntry {
    const char* name;
    EFamily family;
    int width;
    int height;
};

// The table of every scenery frame with its family and size.
class CFrameCatalogue {
public:
    // nullptr for names that are not scenery frames.
    static const SFrameEntry* find(const std::string& frameName);
    static const SFrameEntry* begin();
    static const SFrameEntry* end();
};

}  // namespace scenery
