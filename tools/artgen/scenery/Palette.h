/*
 * Gives the painters one set of named colours, so that a change here recolours every picture built
 * on them. The values are inline constants, so all source files that include the header share one
 * object per colour. Painters derive lighter, darker or translucent variants from them at the
 * point of use.
 */
#pragma once

#include "CPainter.h"

// The colours every scenery family shares, so that the world reads as one place.
namespace scenery::palette {

inline const Colour GRASS = Colour::rgb(104, 178, 58);
inline const Colour GRASS_DARK = Colour::rgb(62, 128, 40);
inline const Colour GRASS_LIGHT = Colour::rgb(160, 214, 88);
inline const Colour LEAF = Colour::rgb(78, 156, 52);
inline const Colour LEAF_DARK = Colour::rgb(46, 110, 40);
// For the main ground, DIRT starts the soil gradient, DIRT_DARK ends it and DIRT_LIGHT tints the
// light pebbles. The distant ground mixes 40 percent haze into the same colours, so an edit shifts
// both, while the back plateau has its own values.
inline const Colour DIRT = Colour::rgb(150, 102, 62);
inline const Colour DIRT_DARK = Colour::rgb(112, 74, 44);
inline const Colour DIRT_LIGHT = Colour::rgb(184, 136, 86);
inline const Colour SAND = Colour::rgb(226, 196, 128);
inline const Colour SAND_DARK = Colour::rgb(190, 156, 94);
inline const Colour ROCK = Colour::rgb(146, 142, 134);
inline const Colour ROCK_DARK = Colour::rgb(104, 100, 96);
inline const Colour CONCRETE = Colour::rgb(178, 176, 168);
inline const Colour CONCRETE_DARK = Colour::rgb(136, 134, 128);
inline const Colour BRICK = Colour::rgb(178, 84, 58);
inline const Colour PLASTER = Colour::rgb(232, 214, 178);
inline const Colour PLASTER_WARM = Colour::rgb(226, 186, 140);
inline const Colour WOOD = Colour::rgb(196, 142, 78);
inline const Colour WOOD_DARK = Colour::rgb(150, 100, 52);
inline const Colour BARK = Colour::rgb(120, 82, 50);
inline const Colour STEEL = Colour::rgb(120, 132, 144);
inline const Colour STEEL_DARK = Colour::rgb(76, 86, 96);
inline const Colour GLASS = Colour::rgb(132, 190, 222);
inline const Colour FRAME_WHITE = Colour::rgb(240, 240, 232);
inline const Colour RUBBER = Colour::rgb(46, 46, 50);
inline const Colour RED = Colour::rgb(214, 58, 48);
inline const Colour YELLOW = Colour::rgb(242, 190, 40);
inline const Colour BLUE = Colour::rgb(58, 112, 198);
inline const Colour ORANGE = Colour::rgb(236, 128, 36);
inline const Colour WHITE = Colour::rgb(250, 250, 248);
inline const Colour BLACK = Colour::rgb(24, 24, 28);

}  // namespace scenery::palette
