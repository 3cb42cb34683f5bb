/*
 * Holds one level as constant data and hands it out as a node tree on request. Each placement
 * gives a name, a kind, a position and a 2x2 matrix; a composition pairs a clip's name with the
 * list of placements that the clip holds. The name in a placement is what leads to the next list
 * down: the root names the level's own list, one child of that list names the bonus container, and
 * the container's entries name the single coins and breakables. The arrays are never written after
 * compile time, so an edit to a list is an edit to every clip of that name.
 */
#include "cLevel08.h"

#include "cLevelSharedParts.h"
#include "cLevelTable.h"

// The tree of the eighth level played. Every number stands as the level holds it: positions
// are multiples of 0.05 (a negative one 0.001 nearer zero, -774 as -773.999) and the matrix
// values a, b, c, d multiples of 1/65536, written out in full.
//
// Root children in draw order, back to front: the back terrain 0-36, the finish 37, the
// background scenery 38-128, the main terrain 129-192, the save points 193-196, the ground
// props 197-385, the vehicle's layer 386, the sign post 387, the collectables 388 and the
// foreground 389-440.

namespace {

using namespace level_parts;

// Compositions: what every clip of a name holds, given once (the play objects and the compositions
// several levels share are in cLevelSharedParts.h).

// Ground decoration: dirt, grass, rocks and stones.

constexpr cLevelPlacement GROUND_GRND_PLANT_SYMBOL_1952_PARTS[] = {
    {"_worlds_bitmaps_grnd_grass03_png", BM, 0, 0, 1, 0, 0, 1},
};

// Building-site props and fences.

constexpr cLevelPlacement CONSTRUCT_SYMBOL_832_PARTS[] = {
    {"_worlds_bitmaps_conc_plane06_png", BM, 0, 0, 1, 0, 0, 1},
};

// The bitmap lies at (0, 0) with the identity matrix, so the placement of the clip alone decides
// where the piece shows. This level places it once, as child 309 at (6230.5, 40.85), unturned and
// unscaled. Child 317 stands 15.65 further right and 2.35 higher in the numbers (6246.15, 38.5),
// and since it comes later in the root's list it is drawn over this piece wherever the two
// overlap. An offset entered here would shift the piece against that neighbour, although neither
// of the root's two lines had changed.
constexpr cLevelPlacement CONSTRUCT_SYMBOL_848_PARTS[] = {
    {"_worlds_bitmaps_support03_png", BM, 0, 0, 1, 0, 0, 1},
};

// Placed once in this level, as child 321, and turned there rather than here. That child's matrix
// is a plain rotation: a equals d, b is the negative of c, and a * a + b * b is about 0.885 +
// 0.115 = 1, so the size stays the same; b / a is about 0.36, a turn of about 19.8 degrees.
// Because the bitmap has no offset inside the clip, the turn pivots on the clip's own origin at
// (6537.9, 38.05). With an offset here the turn would swing the bitmap round that point instead,
// so the picture would move as well as tilt.
constexpr cLevelPlacement CONSTRUCT_PALKI_LESTNICA_SYMBOL_839_PARTS[] = {
    {"_worlds_bitmaps_pallet02_png", BM, 0, 0, 1, 0, 0, 1},
};

// One fence section, shared by 34 children of the root: 29 in the row at y 102 and 5 in the row at
// y -33.449. All of them use the identity matrix, so a change here carries over to each one
// unscaled: an x of 10 instead of 0 would show the section of child 41 at 1438.05 instead of
// 1428.05, and both rows would slide by the same 10 while the gaps between sections stayed as they
// are. To move a single section, edit its line in the root's list. A bitmap of another width would
// need new steps between the sections too.
constexpr cLevelPlacement CONSTRUCT_ZABOR_SYMBOL_933_PARTS[] = {
    {"_worlds_bitmaps_fence02_png", BM, 0, 0, 1, 0, 0, 1},
};

// Cars, excavator, truck, and the post and sign of the signs on posts.

constexpr cLevelPlacement MACHINE_TRUCK_SYMBOL_2229_PARTS[] = {
    {"_worlds__machine_Truck__worlds_bitmaps_truck02_png", BM, 0, 0, 1, 0, 0, 1},
};

// The 56 collectables in bonus order: 46 coins, then 10 breakables.

constexpr cLevelPlacement BONUS_CONTAINER_PARTS[] = {
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 927.8, 237.65, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 402.95, 189.95, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 220.45, 214.95, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 1015.35, 157.65, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 1094.1, 37.65, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 1266.65, -12.399, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 1379.2, -44.899, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 1454.2, -32.399, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 1516.7, 5.1, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 2018.3, 17.4, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 1917, 46.15, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 2122.05, 41.15, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 3000, -33.649, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 3026.4, 16.35, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 2881.9, -1.149, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 3450.75, 182.6, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 2908.8, -48.649, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 2960.65, -81.149, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 3525.75, 143.25, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 3603.25, 136.35, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 3687.05, 152.6, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 3767.05, 176.35, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 4867.25, 172.65, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 4829.75, 228.9, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 4914.75, 126.4, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 4969.8, 178.9, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 4997.3, 240.15, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 6098.2, 38.85, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 5994.4, 88.9, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 6213.2, 17.6, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 6549.5, 6.35, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 6410.7, 11.35, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus4", MC, 6438.2, -137.399, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 7625.1, -131.249, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 7876.4, -66.249, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 7987.65, -189.999, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 8093.95, -272.499, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 7586.35, -242.499, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 7581.35, -410.049, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 7161.3, -317.499, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 7103.8, -445.049, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 6991.25, -522.549, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 7930.15, -666.349, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 8280.2, -675.099, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 8384, -681.349, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 8492.75, -640.049, 1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_punk01", MC, 750.25, 194.15, 1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_punk02", MC, 4544.25, 183.65, 1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_box05b", MC, 7059.45, 105.6, 1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_box05c", MC, 7164.45, 75.85, -1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_box05b", MC, 7148.85, 108.85, 1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_punk02", MC, 7447.3, -351.449, 1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_punk01", MC, 8023.95, -662.249, 1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_box05b", MC, 3177.65, 201.95, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},
    {"_FLD_BONUS_breakeble_b_box05c", MC, 3279.3, 202.3, -1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_box05b", MC, 3269.8, 225.65, 1, 0, 0, 1},
};

// The root's 441 children in draw order.

constexpr cLevelPlacement LEVEL08_PARTS[] = {
    // Back terrain: the hill behind the course, from the climb out of the pit to the long climb.
    // Authored strips follow the hill's profile by stretch (foot, rising slope, steep rise, summit,
    // descent, saddle, second rise): lettered pieces make the slopes, plain ones (drawn over them
    // from child 21 on) fill the body; every stretch, count and stretch range as the hill is laid.
    // The descent is one slope under its three coins, steepest between the second and the third;
    // its foot dips to the saddle, where a rising piece and the ridge over it face the upper
    // shelf's left end, and a long slope leads down from the saddle to the lower band.
    {"_worlds_ground2d", MC, 7697.65, -271.999, 1.440826416015625, 0, 0, 0.5294952392578125},  // 0
    {"_worlds_ground2d", MC, 7841.7, -299.999, 0.83984375, 0, 0, 0.909942626953125},  // 1
    {"_worlds_ground2a", MC, 8099.2, -344.099, 1, 0, 0, 1},  // 2
    {"_worlds_ground2", MC, 7959.05, -410.899, 1.399993896484375, 0, 0, 3},  // 3
    {"_worlds_ground2", MC, 7830, -364.999, 1.600006103515625, 0, 0, 2.8000030517578125},  // 4
    {"_worlds_ground2", MC, 7695.5, -227.599, 1.350006103515625, 0, 0, 2},  // 5
    {"_worlds_ground2a", MC, 7439.15, -263.049, 1.1999969482421875, 0, 0, 0.769500732421875},  // 6
    {"_worlds_ground2a", MC, 7589, -157.149, 2.5625, 0, 0, 1.25},  // 7
    {"_worlds_ground2b", MC, 7319.15, -263.049, 1.1999969482421875, 0, 0, 0.9900054931640625},  // 8
    {"_worlds_ground2a", MC, 7136.85, -288.449, 1.600006103515625, 0, 0, 0.9900054931640625},  // 9
    {"_worlds_ground2a", MC, 7103, -401.999, 0.6897430419921875, 0, 0, 1.25},  // 10
    {"_worlds_ground2a", MC, 6975.9, -484.849, 1.27099609375, 0, 0, 0.8284912109375},  // 11
    {"_worlds_ground2a", MC, 6912.45, -599.999, 0.69000244140625, 0, 0, 1.250091552734375},  // 12
    {"_worlds_ground2c", MC, 6911.6, -705.649, 0.629425048828125, 0, 0, 1.9116058349609375},  // 13
    {"_worlds_ground2a", MC, 6778.55, -797.799, 1.8914794921875, 0, 0, 1},  // 14
    {"_worlds_ground2b", MC, 6553.5, -790.099, 1.1999969482421875, 0, 0, 0.9499969482421875},  // 15
    {"_worlds_ground2a", MC, 6408.35, -339.999, 0.9499969482421875, 0, 0, 0.8000030517578125},  // 16
    {"_worlds_ground2b", MC, 6246, -363.999, 1.61151123046875, 0, 0, 1.660186767578125},  // 17
    {"_worlds_ground2b", MC, 5940, -214.999, 1.3000030517578125, 0, 0, 0.619598388671875},  // 18
    {"_worlds_ground2b", MC, 5752.45, -125.899, 1.1999969482421875, 0, 0, 0.8000030517578125},  // 19
    {"_worlds_ground2b", MC, 5650.3, -49.999, 1.1304931640625, 0, 0, 0.9499969482421875},  // 20
    {"_worlds_ground2", MC, 5871, -164.999, 1.1999969482421875, 0, 0, 0.5906829833984375},  // 21
    {"_worlds_ground2", MC, 5858.7, -161.149, 1.5, 0, 0, 3.1199951171875},  // 22
    {"_worlds_ground2", MC, 5700, 20, 1.600006103515625, 0, 0, 2.399993896484375},  // 23
    {"_worlds_ground2", MC, 5533.35, 67.1, 2.3332977294921875, 0, 0, 3.3675537109375},  // 24
    {"_worlds_ground2", MC, 5997.15, -199.999, 5.3000030517578125, 0, 0, 3.3699951171875},  // 25
    {"_worlds_ground2", MC, 6407.3, -365.099, 2.100006103515625, 0, 0, 3.3000030517578125},  // 26
    {"_worlds_ground2", MC, 6671.75, -790.099, 1, 0, 0, 3.3000030517578125},  // 27
    {"_worlds_ground2", MC, 6671.75, -459.999, 2.399993896484375, 0, 0, 3.3699951171875},  // 28
    {"_worlds_ground2", MC, 6610, -363.949, 1.1999969482421875, 0, 0, 3.3000030517578125},  // 29
    {"_worlds_ground2", MC, 6722.9, -123.099, 1.899993896484375, 0, 0, 2.75},  // 30
    {"_worlds_ground2", MC, 6772, -689.999, 2.100006103515625, 0, 0, 3.3000030517578125},  // 31
    {"_worlds_ground2", MC, 6553.5, -694.999, 1.1999969482421875, 0, 0, 3.3000030517578125},  // 32
    {"_worlds_ground2", MC, 6904.55, -359.999, 2.1999969482421875, 0, 0, 3.3699951171875},  // 33
    {"_worlds_ground2", MC, 6904.55, -186.949, 5.3696136474609375, 0, 0, 3.3763885498046875},  // 34
    {"_worlds_ground2", MC, 7000, -379.999, 1, 0, 0, 0.899993896484375},  // 35
    {"_worlds_ground2", MC, 7426.9, -197.099, 1.67333984375, 0, 0, 2.4744873046875},  // 36
    // The finish, behind the scenery.
    {"_FLD_LEVEL_Finish", MC, 8635.45, -773.999, 1, 0, 0, 1},  // 37
    // Background scenery. Stretch 1, the flat start: the fence row (y 102, 180.8 above the strips) in
    // its five pieces, steps of 88.0 alternating with 87.3 and 87.7; houses and garages; trees 377.5 to
    // 434.85 above the ground line and bushes 155.95 and more above it, their feet behind the terrain.
    {"_worlds__plant_derevo_Symbol_2094", GR, 3133.1, -94.699, 1, 0, 0, 1},  // 38
    {"_worlds__plant_3", GR, 1934.25, 82.8, 1, 0, 0, 1},  // 39
    {"_worlds__HOME__GARAG_1", MC, 693.3, 22.1, 1, 0, 0, 1},  // 40
    {"_worlds__Construct__Zabor_Symbol_933", GR, 1428.05, 102, 1, 0, 0, 1},  // 41
    {"_worlds__Construct__Zabor_Symbol_933", GR, 1516.05, 102, 1, 0, 0, 1},  // 42
    {"_worlds__Construct__Zabor_Symbol_933", GR, 1603.35, 102, 1, 0, 0, 1},  // 43
    {"_worlds__Construct__Zabor_Symbol_933", GR, 1691.35, 102, 1, 0, 0, 1},  // 44
    {"_worlds__Construct__Zabor_Symbol_933", GR, 1779.05, 102, 1, 0, 0, 1},  // 45
    {"_worlds__Construct__Zabor_Symbol_933", GR, 1867.05, 102, 1, 0, 0, 1},  // 46
    {"_worlds__Construct__Zabor_Symbol_933", GR, -140.149, 102, 1, 0, 0, 1},  // 47
    {"_worlds__Construct__Zabor_Symbol_933", GR, -51.649, 102, 1, 0, 0, 1},  // 48
    {"_worlds__plant_derevo_Symbol_2094", GR, 94.35, -142.449, 1, 0, 0, 1},  // 49
    {"_worlds__Construct__Zabor_Symbol_933", GR, 36.55, 102, 1, 0, 0, 1},  // 50
    {"_worlds__Construct__Zabor_Symbol_933", GR, 124.55, 102, 1, 0, 0, 1},  // 51
    {"_worlds__Construct__Zabor_Symbol_933", GR, 211.85, 102, 1, 0, 0, 1},  // 52
    {"_worlds__Construct__Zabor_Symbol_933", GR, 299.85, 102, 1, 0, 0, 1},  // 53
    {"_worlds__Construct__Zabor_Symbol_933", GR, 387.55, 102, 1, 0, 0, 1},  // 54
    {"_worlds__Construct__Zabor_Symbol_933", GR, 1954.75, 102, 1, 0, 0, 1},  // 55
    {"_worlds__plant_derevo_Symbol_2094", GR, 2115.7, -152.049, 1, 0, 0, 1},  // 56
    {"_worlds__Construct__Zabor_Symbol_933", GR, 2042.75, 102, 1, 0, 0, 1},  // 57
    {"_worlds__Construct__Zabor_Symbol_933", GR, 2130.75, 102, 1, 0, 0, 1},  // 58
    {"_worlds__Construct__Zabor_Symbol_933", GR, 2218.05, 102, 1, 0, 0, 1},  // 59
    {"_worlds__Construct__Zabor_Symbol_933", GR, 2306.05, 102, 1, 0, 0, 1},  // 60
    {"_worlds__Construct__Zabor_Symbol_933", GR, 2393.75, 102, 1, 0, 0, 1},  // 61
    {"_worlds__Construct__Zabor_Symbol_933", GR, 2481.75, 102, 1, 0, 0, 1},  // 62
    {"_worlds__Construct__Zabor_Symbol_933", GR, 2569.05, 102, 1, 0, 0, 1},  // 63
    {"_worlds__Construct__Zabor_Symbol_933", GR, 2657.05, 102, 1, 0, 0, 1},  // 64
    {"_worlds__Construct__Zabor_Symbol_933", GR, 2744.75, 102, 1, 0, 0, 1},  // 65
    {"_worlds__Construct__Zabor_Symbol_933", GR, 2832.75, 102, 1, 0, 0, 1},  // 66
    {"_worlds__Construct__Zabor_Symbol_933", GR, 2921.15, 102, 1, 0, 0, 1},  // 67
    {"_worlds__Construct__Zabor_Symbol_933", GR, 3267.2, 102, 1, 0, 0, 1},  // 68
    {"_worlds__HOME__DOM_1", MC, 3347.05, -234.149, 1, 0, 0, 1},  // 69
    {"_worlds__HOME__GARAG_1", MC, 3828, 24.05, 1, 0, 0, 1},  // 70
    // Stretch 4, the middle stretch: its fence row at y -33.449 with the first five steps of the
    // flat start's row, and a bush standing 240.3 above the strip under it.
    {"_worlds__plant_derevo_Symbol_2094", GR, 6718.85, -246.499, 1, 0, 0, 1},  // 71
    {"_worlds__Construct__Zabor_Symbol_933", GR, 6739.35, -33.449, 1, 0, 0, 1},  // 72
    {"_worlds__Construct__Zabor_Symbol_933", GR, 6827.85, -33.449, 1, 0, 0, 1},  // 73
    {"_worlds__Construct__Zabor_Symbol_933", GR, 6916.05, -33.449, 1, 0, 0, 1},  // 74
    {"_worlds__Construct__Zabor_Symbol_933", GR, 7004.05, -33.449, 1, 0, 0, 1},  // 75
    {"_worlds__plant_3", GR, 7082.5, -95.699, 1, 0, 0, 1},  // 76
    {"_worlds__Construct__Zabor_Symbol_933", GR, 7091.35, -33.449, 1, 0, 0, 1},  // 77
    // Stretches 2 and 3, the pit and the foot of the hill: the grass, dirt and rock pieces lie on the
    // back strips' top line (their ground line on it, turned by the listed angles), the bushes stand
    // 12 into it; the pit's fence row stands 151.2 above the pit floor, steps of 223.
    {"_worlds__Ground__grnd_rock_Symbol_32", GR, 5817.7, 1.4, -0.86602783203125, -0.499969482421875, 0.499969482421875, -0.86602783203125},  // 78
    {"_worlds__Ground__grnd_rock_Symbol_32", GR, 5885.6, -111.649, -0.986846923828125, -0.1616058349609375, 0.1616058349609375, -0.986846923828125},  // 79
    {"_worlds__Ground__grnd_plant_4", GR, 5509.1, 62.3, 0.9999847412109375, 0, 0.0000152587890625, 0.9999847412109375},  // 80
    {"_worlds__Ground__grnd_plant_Symbol_1944", GR, 5590, 93.45, 0.7071075439453125, -0.7071075439453125, 0.7071075439453125, 0.7071075439453125},  // 81
    {"_worlds__HOME__DOM_1", MC, 5027.55, 21.05, 1, 0, 0, 1},  // 82
    {"_worlds__Construct__Zabor_Symbol_934", GR, 5004.7, 381.95, 1, 0, 0, 1},  // 83
    {"_worlds__Construct__Zabor_Symbol_934", GR, 5227.7, 381.95, 1, 0, 0, 1},  // 84
    {"_worlds__plant_3", GR, 5546.85, -105.149, 0.946533203125, -0.322601318359375, 0.322601318359375, 0.946533203125},  // 85
    {"_worlds__plant_S_2", GR, 5680.95, -174.099, 0.9659271240234375, -0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 86
    {"_worlds__HOME__GARAG_1", MC, 5973.4, -119.699, 1, 0, 0, 1},  // 87
    {"_worlds__Ground__grnd_plant_4", GR, 6535, -353.999, 1, 0, 0, 1},  // 88
    {"_worlds__Ground__grnd_plant_4a", GR, 6268.45, -265.149, 0.86602783203125, -0.5, 0.5, 0.86602783203125},  // 89
    {"_worlds__Ground__grnd_plant_Symbol_1960", GR, 6152.65, -183.249, 0.8865203857421875, -0.462677001953125, 0.462677001953125, 0.8865203857421875},  // 90
    {"_worlds__Ground__grnd_dirt_Symbol_1843", GR, 6053.5, -188.749, 0.929840087890625, -0.3679656982421875, 0.3679656982421875, 0.929840087890625},  // 91
    {"_worlds__Ground__grnd_plant_Symbol_1944", GR, 5965.9, -192.399, 0.9438629150390625, -0.330352783203125, 0.330352783203125, 0.9438629150390625},  // 92
    {"_worlds__Ground__grnd_plant_Symbol_1953", GR, 5899.95, -235.149, 0.8272705078125, -0.561798095703125, 0.561798095703125, 0.8272705078125},  // 93
    // Stretch 5, the long climb: bushes and rocks on the top line of the hill's saddle and second rise
    // (rocks sunk to 4/5 of their height), turned by the listed angles.
    {"_worlds__plant_S_3", GR, 7651.75, -271.499, 0.7749176025390625, 0.6295166015625, -0.6295166015625, 0.7749176025390625},  // 94
    {"_worlds__plant_3", GR, 7538.35, -128.199, 0.9574127197265625, 0.2886962890625, -0.2886962890625, 0.9574127197265625},  // 95
    {"_worlds__plant_S_3", GR, 7560.35, -366.899, 0.9347686767578125, 0.3552703857421875, -0.3552703857421875, 0.9347686767578125},  // 96
    {"_worlds__plant_S_2", GR, 7640, -299.999, 0.8720703125, 0.4893798828125, -0.4893798828125, 0.8720703125},  // 97
    {"_worlds__Ground__grnd_rock_Symbol_33", GR, 7886.8, -283.649, -0.7071075439453125, 0.7071075439453125, 0.7071075439453125, 0.707122802734375},  // 98
    {"_worlds__Ground__grnd_rock_Symbol_31", GR, 7912.95, -417.249, 0.7071075439453125, -0.7071075439453125, 0.7071075439453125, 0.7071075439453125},  // 99
    {"_worlds__Ground__grnd_rock_Symbol_29", GR, 7715.3, -314.199, -0.86602783203125, 0.5, 0.5, 0.86602783203125},  // 100
    {"_worlds__Ground__grnd_rock_Symbol_31", GR, 7996.45, -454.949, 0.9659271240234375, -0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 101
    {"_worlds__Ground__grnd_rock_Symbol_29", GR, 7596, -254.999, 0.9919891357421875, -0.126373291015625, 0.126373291015625, 0.9919891357421875},  // 102
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, 8220, -565.399, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 103
    {"_worlds__plant_S_3", GR, 7730, -329.999, 0.86602783203125, 0.5, -0.5, 0.86602783203125},  // 104
    // Trees and bushes of several stretches, then sections of the pit's and the flat start's rows.
    {"_worlds__plant_derevo_Symbol_2094", GR, 7199.05, -591.699, 1, 0, 0, 1},  // 105
    {"_worlds__plant_S_3", GR, 6079.5, -299.199, 0.99041748046875, -0.1381378173828125, 0.1381378173828125, 0.99041748046875},  // 106
    {"_worlds__plant_3", GR, 4830, 182.3, -0.9322967529296875, -0.358642578125, -0.358642578125, 0.9322967529296875},  // 107
    {"_worlds__plant_S_2", GR, 5180.5, 435.7, 1, 0, 0, 1},  // 108
    {"_worlds__plant_S_3", GR, 7830.15, -476.999, 1, 0, 0, 1},  // 109
    {"_worlds__plant_derevo_Symbol_2094", GR, 7610.4, -879.249, 1, 0, 0, 1},  // 110
    {"_worlds__Construct__Zabor_Symbol_934", GR, 4781.7, 381.95, 1, 0, 0, 1},  // 111
    {"_worlds__Construct__Zabor_Symbol_934", GR, 5450.7, 381.35, 1, 0, 0, 1},  // 112
    {"_worlds__plant_derevo_Symbol_2094", GR, 5402.5, 56.85, 1, 0, 0, 1},  // 113
    {"_worlds__Construct__Zabor_Symbol_933", GR, 3004.65, 102, 1, 0, 0, 1},  // 114
    {"_worlds__Construct__Zabor_Symbol_933", GR, 3093.05, 102, 1, 0, 0, 1},  // 115
    {"_worlds__Construct__Zabor_Symbol_933", GR, 3181.05, 102, 1, 0, 0, 1},  // 116
    // Stretch 6, the finish plateau: the mesh row 120.4 above it, steps of about 172, with a bush,
    // the tree and a bush each just before the section that holds its x.
    {"_worlds__plant_S_2", GR, 8360.45, -679.999, 1, 0, 0, 1},  // 117
    {"_worlds__Construct__Zabor_Symbol_932_\xd1\x81", GR, 8549.45, -674.399, 1, 0, 0, 1},  // 118
    {"_worlds__Construct__Zabor_Symbol_932_\xd1\x81", GR, 8721.7, -674.399, 1, 0, 0, 1},  // 119
    {"_worlds__plant_3", GR, 9011.3, -713.999, 1, 0, 0, 1},  // 120
    {"_worlds__Construct__Zabor_Symbol_932_\xd1\x81", GR, 8893, -674.399, 1, 0, 0, 1},  // 121
    {"_worlds__Construct__Zabor_Symbol_932_\xd1\x81", GR, 9065.25, -674.399, 1, 0, 0, 1},  // 122
    {"_worlds__plant_derevo_Symbol_2094", GR, 9285.85, -950.449, 1, 0, 0, 1},  // 123
    {"_worlds__Construct__Zabor_Symbol_932_\xd1\x81", GR, 9237.5, -674.399, 1, 0, 0, 1},  // 124
    {"_worlds__Construct__Zabor_Symbol_932_\xd1\x81", GR, 9409.75, -674.399, 1, 0, 0, 1},  // 125
    {"_worlds__plant_3", GR, 9654.25, -727.799, 1, 0, 0, 1},  // 126
    {"_worlds__Construct__Zabor_Symbol_932_\xd1\x81", GR, 9580, -674.399, 1, 0, 0, 1},  // 127
    // The bush at x 404, drawn over the section at 387.55.
    {"_worlds__plant_3", GR, 404, 126.85, 1, 0, 0, 1},  // 128
    // Main terrain: the course's ground. The start run, the drop into the pit and the pit floor, the
    // middle stretch, the climb out of the pit, the long climb with its lower band, the finish plateau
    // and the upper shelf. Authored strips close the profile: each slope piece starts where the one
    // before it ends, plain strips fill below the slopes.
    {"_worlds_ground1", MC, -650.549, 282.8, 5.08599853515625, 0, 0, 4.725494384765625},  // 129
    {"_worlds_ground1", MC, -173.849, 282.8, 5.08599853515625, 0, 0, 4.725494384765625},  // 130
    {"_worlds_ground1", MC, 302.85, 282.8, 5.08599853515625, 0, 0, 4.725494384765625},  // 131
    {"_worlds_ground1", MC, 779.55, 282.8, 5.08599853515625, 0, 0, 4.725494384765625},  // 132
    {"_worlds_ground1", MC, 1252.25, 282.8, 5.08599853515625, 0, 0, 4.725494384765625},  // 133
    {"_worlds_ground1", MC, 1728.95, 282.8, 5.08599853515625, 0, 0, 4.725494384765625},  // 134
    {"_worlds_ground1", MC, 2209.65, 282.8, 5.08599853515625, 0, 0, 4.725494384765625},  // 135
    {"_worlds_ground1", MC, 2686.35, 282.8, 5.08599853515625, 0, 0, 4.725494384765625},  // 136
    {"_worlds_ground1", MC, 3155, 282.8, 5.08599853515625, 0, 0, 4.725494384765625},  // 137
    {"_worlds_ground1", MC, 3631.7, 282.8, 5.08599853515625, 0, 0, 4.725494384765625},  // 138
    {"_worlds_ground1", MC, 4116.45, 282.8, 5.84637451171875, 0, 0, 4.725494384765625},  // 139
    {"_worlds_ground1", MC, 4689.3, 314.85, 0.944183349609375, 0, 0, 2.3619232177734375},  // 140
    {"_worlds_ground1", MC, 4687.3, 533.15, 3.1990814208984375, 0, 0, 2.9722900390625},  // 141
    {"_worlds_ground1", MC, 4987.75, 533.15, 3.1990814208984375, 0, 0, 2.9722900390625},  // 142
    {"_worlds_ground1", MC, 5287.2, 533.15, 3.1990814208984375, 0, 0, 2.9722900390625},  // 143
    {"_worlds_ground1", MC, 5587.65, 533.15, 3.1990814208984375, 0, 0, 2.9722900390625},  // 144
    {"_worlds_ground1", MC, 5805.15, 150.6, 4.120391845703125, 0, 0, 3.9719696044921875},  // 145
    {"_worlds_ground1a", MC, 4696.25, 290.8, 1, 0, 0, 0.389007568359375},  // 146
    {"_worlds_ground1a", MC, 4774.35, 448.7, 1, 0, 0, 0.9095001220703125},  // 147
    {"_worlds_ground1b", MC, 5311.15, 456.1, 1.3585052490234375, 0, 0, 0.7700042724609375},  // 148
    {"_worlds_ground1b", MC, 5380, 372.95, 1.399993896484375, 0, 0, 1.600006103515625},  // 149
    {"_worlds_ground1b", MC, 5491.6, 227.95, 1.1999969482421875, 0, 0, 1.899993896484375},  // 150
    {"_worlds_ground1", MC, 5510, 391.6, 1.1999969482421875, 0, 0, 1.5},  // 151
    {"_worlds_ground1b", MC, 5590, 151.95, 2.149993896484375, 0, 0, 1.0500030517578125},  // 152
    {"_worlds_ground1", MC, 6199.75, 150.6, 4.120391845703125, 0, 0, 3.9719696044921875},  // 153
    {"_worlds_ground1", MC, 6588.35, 150.6, 4.120391845703125, 0, 0, 3.9719696044921875},  // 154
    {"_worlds_ground1", MC, 6975.9, 144.6, 4.120391845703125, 0, 0, 3.9719696044921875},  // 155
    {"_worlds_ground1", MC, 7559.75, -55.699, 2.850006103515625, 0, 0, 4.6999969482421875},  // 156
    {"_worlds_ground1", MC, 7371.5, 150.6, 3.368438720703125, 0, 0, 3.9719696044921875},  // 157
    {"_worlds_ground1b", MC, 7296.8, 59.85, 1.160003662109375, 0, 0, 0.907501220703125},  // 158
    {"_worlds_ground1b", MC, 7399.9, -66.499, 1.600006103515625, 0, 0, 1.3300018310546875},  // 159
    {"_worlds_ground1", MC, 7412.55, 66.3, 1.5, 0, 0, 1.0500030517578125},  // 160
    {"_worlds_ground1", MC, 7600, -49.999, 3.100006103515625, 0, 0, 4.5},  // 161
    {"_worlds_ground1a", MC, 7683.5, -24.799, 1, 0, 0, 0.5},  // 162
    {"_worlds_ground1b", MC, 7847, -149.999, 1.100006103515625, 0, 0, 0.899993896484375},  // 163
    {"_worlds_ground1", MC, 7905, -108.699, 2.399993896484375, 0, 0, 4.6999969482421875},  // 164
    {"_worlds_ground1b", MC, 7956.3, -220.749, 1.0294189453125, 0, 0, 0.720001220703125},  // 165
    {"_worlds_ground1", MC, 8139.45, -261.999, 2.100006103515625, 0, 0, 2.600006103515625},  // 166
    {"_worlds_ground1b", MC, 8036.9, -267.099, 1.0500030517578125, 0, 0, 0.6199951171875},  // 167
    {"_worlds_ground1", MC, 8139.5, -263.699, 1, 0, 0, 0.8000030517578125},  // 168
    {"_worlds_ground1", MC, 8509.75, -553.999, 3.2682952880859375, 0, 0, 3.35162353515625},  // 169
    {"_worlds_ground1", MC, 8818.2, -553.999, 3.358154296875, 0, 0, 3.35162353515625},  // 170
    {"_worlds_ground1", MC, 9139.7, -553.999, 3.2682952880859375, 0, 0, 3.35162353515625},  // 171
    {"_worlds_ground1", MC, 9448.15, -553.999, 3.2682952880859375, 0, 0, 3.35162353515625},  // 172
    {"_worlds_ground1", MC, 9746.6, -553.999, 3.2682952880859375, 0, 0, 3.35162353515625},  // 173
    {"_worlds_ground1b", MC, 7806, -588.599, 1.5, 0, 0, 0.6699981689453125},  // 174
    {"_worlds_ground1b", MC, 8343.3, -556.799, 1.782958984375, 0, 0, 0.5789947509765625},  // 175
    {"_worlds_ground1", MC, 8352.8, -238.649, 5.3517303466796875, 0, 0, 2.529754638671875},  // 176
    {"_worlds_ground1", MC, 8137.5, -6.699, 4.941436767578125, 0, 0, 2.7906951904296875},  // 177
    {"_worlds_ground1", MC, 8308.75, -498.499, 0.3245086669921875, 0, 0, 0.7166595458984375},  // 178
    {"_worlds_ground1b", MC, 7554.65, -521.949, 2.84375, 0, 0, 1.90411376953125},  // 179
    {"_worlds_ground1c", MC, 7827.15, -351.049, 1.310546875, 0, 0, 1.2104949951171875},  // 180
    {"_worlds_ground1b", MC, 8114.15, -622.599, 1.083465576171875, 0, 0, 0.596405029296875},  // 181
    {"_worlds_ground1", MC, 8217.75, -614.199, 0.2146148681640625, 0, 0, 0.7166595458984375},  // 182
    {"_worlds_ground1c", MC, 7958.65, -403.899, 1.4499969482421875, 0, 0, 0.4084625244140625},  // 183
    {"_worlds_ground1", MC, 7950, -578.799, 1.350006103515625, 0, 0, 1.7599945068359375},  // 184
    {"_worlds_ground1", MC, 7880, -539.999, 1.1999969482421875, 0, 0, 1.899993896484375},  // 185
    {"_worlds_ground1c", MC, 8087.25, -517.399, 1.5808563232421875, 0, 0, 0.8000030517578125},  // 186
    {"_worlds_ground1", MC, 8079.05, -599.999, 1.4499969482421875, 0, 0, 1.1999969482421875},  // 187
    {"_worlds_ground1", MC, 8330, -504.999, 1.850006103515625, 0, 0, 2.75},  // 188
    {"_worlds_ground1", MC, 7564.25, -337.999, 2.62957763671875, 0, 0, 0.29803466796875},  // 189
    {"_worlds_ground1b", MC, 8228.15, -315.549, 1.0500030517578125, 0, 0, 0.600006103515625},  // 190
    {"_worlds_ground1", MC, 5597.85, 240.35, 2.100006103515625, 0, 0, 3},  // 191
    {"_worlds_ground1", MC, 5503.65, 482.1, 1.108978271484375, 0, 0, 0.65234375},  // 192
    // Save points.
    {"_FLD_BONUS__savePoint", MC, 1564.85, 117.9, 1, 0, 0, 1},  // 193
    {"_FLD_BONUS__savePoint", MC, 6288.9, -20.599, 1, 0, 0, 1},  // 194
    {"_FLD_BONUS__savePoint", MC, 4119.45, 123.9, 1, 0, 0, 1},  // 195
    {"_FLD_BONUS__savePoint", MC, 8212.45, -333.249, 1, 0, 0, 1},  // 196
    // Ground props. Grass rows along the top of the strips beneath (row 1 at 275.35, 7.45 above the
    // flat start, steps 85 to 118; row 2 on the pit floor; row 3 on the middle stretch, steps 100 to
    // 110.1; row 4 on the finish plateau, steps 106.3 to 119.85); the building sites, machines and
    // signs as laid; the scattered pieces with their ground line on the strips' top line (the back
    // strips' on the hill), turned by the listed angles for their stretch.
    {"_worlds__HOME__DOM_1", MC, -650.699, -237.649, 1, 0, 0, 1},  // 197
    {"_worlds__Ground__grnd_plant_4", GR, -238.649, 275.35, 1, 0, 0, 1},  // 198
    {"_worlds__Ground__grnd_plant_4", GR, -134.149, 275.35, 1, 0, 0, 1},  // 199
    {"_worlds__Ground__grnd_plant_4", GR, -36.149, 275.35, 1, 0, 0, 1},  // 200
    {"_worlds__Ground__grnd_plant_4", GR, 74.35, 275.35, 1, 0, 0, 1},  // 201
    {"_worlds__Ground__grnd_plant_4", GR, 166.35, 275.35, 1, 0, 0, 1},  // 202
    {"_worlds__Ground__grnd_plant_4", GR, 272.35, 275.35, 1, 0, 0, 1},  // 203
    {"_worlds__Ground__grnd_plant_4", GR, 373.85, 275.35, 1, 0, 0, 1},  // 204
    {"_worlds__Ground__grnd_plant_4", GR, 458.85, 275.35, 1, 0, 0, 1},  // 205
    {"_worlds__Ground__grnd_plant_4", GR, -563.649, 275.35, 1, 0, 0, 1},  // 206
    {"_worlds__Ground__grnd_plant_4", GR, -458.649, 275.35, 1, 0, 0, 1},  // 207
    {"_worlds__Ground__grnd_plant_4", GR, -346.649, 275.35, 1, 0, 0, 1},  // 208
    {"_worlds__Ground__grnd_plant_4", GR, 571.85, 275.35, 1, 0, 0, 1},  // 209
    {"_worlds__machine_Car_Symbol_2110", GR, 483.6, 202.5, -1, 0, 0, 1},  // 210
    {"_worlds__Ground__grnd_plant_4", GR, 668.35, 275.35, 1, 0, 0, 1},  // 211
    {"_worlds__Ground__grnd_plant_4", GR, 776.35, 275.35, 1, 0, 0, 1},  // 212
    {"_worlds__Ground__grnd_plant_4", GR, 894.35, 275.35, 1, 0, 0, 1},  // 213
    {"_worlds__Ground__grnd_plant_4", GR, 998.35, 275.35, 1, 0, 0, 1},  // 214
    {"_worlds__Ground__grnd_plant_4", GR, 1097.85, 275.35, 1, 0, 0, 1},  // 215
    {"_worlds__Ground__grnd_plant_4", GR, 1205.35, 275.35, 1, 0, 0, 1},  // 216
    {"_worlds__Ground__grnd_plant_4", GR, 1309.85, 275.35, 1, 0, 0, 1},  // 217
    {"_worlds__Ground__grnd_plant_4", GR, 1407.85, 275.35, 1, 0, 0, 1},  // 218
    {"_worlds__Ground__grnd_plant_4", GR, 1518.35, 275.35, 1, 0, 0, 1},  // 219
    {"_worlds__Ground__grnd_plant_4", GR, 1610.35, 275.35, 1, 0, 0, 1},  // 220
    {"_worlds__Ground__grnd_plant_4", GR, 1716.35, 275.35, 1, 0, 0, 1},  // 221
    {"_worlds__Construct__barrels_Symbol_2006", GR, 130.5, 255.85, 1, 0, 0, 1},  // 222
    {"_worlds__Construct__Palki_lestnica_Symbol_841", GR, 66.5, 245.35, 1, 0, 0, 1},  // 223
    {"_worlds__machine_Excavator_Symbol_824", GR, 896.25, 219.35, 1, 0, 0, 1},  // 224
    {"_worlds__machine_Excavator_Symbol_815_a", GR, 898, -5.599, 1, 0, 0, 1},  // 225
    {"_worlds__machine_Excavator_Symbol_822", GR, 1278.8, -10.549, 0.9114837646484375, 0.4113311767578125, -0.4113311767578125, 0.9114837646484375},  // 226
    {"_worlds__Ground__grnd_plant_4", GR, 1817.85, 275.35, 1, 0, 0, 1},  // 227
    {"_worlds__Ground__grnd_plant_4", GR, 1902.85, 275.35, 1, 0, 0, 1},  // 228
    {"_worlds__Ground__grnd_plant_4", GR, 2015.85, 275.35, 1, 0, 0, 1},  // 229
    {"_worlds__Ground__grnd_plant_4", GR, 2112.35, 275.35, 1, 0, 0, 1},  // 230
    {"_worlds__Ground__grnd_plant_4", GR, 2220.35, 275.35, 1, 0, 0, 1},  // 231
    {"_worlds__Ground__grnd_plant_4", GR, 2338.35, 275.35, 1, 0, 0, 1},  // 232
    {"_worlds__Construct_Symbol_832", GR, 1324.3, 189.55, 1, 0, 0, 1},  // 233
    {"_worlds__Construct_Symbol_832", GR, 1546.8, 189.55, 1, 0, 0, 1},  // 234
    {"_worlds__Construct_Symbol_832", GR, 1766.3, 190.55, 1, 0, 0, 1},  // 235
    {"_worlds__Construct_Symbol_832", GR, 1990.35, 190.55, 1, 0, 0, 1},  // 236
    {"_worlds__Construct_Symbol_832", GR, 2213.8, 189.55, 1, 0, 0, 1},  // 237
    {"_worlds__Ground__grnd_plant_4", GR, 2442.35, 275.35, 1, 0, 0, 1},  // 238
    {"_worlds__Ground__grnd_plant_4", GR, 2541.85, 275.35, 1, 0, 0, 1},  // 239
    {"_worlds__Construct_Symbol_832", GR, 2436.8, 189.55, 1, 0, 0, 1},  // 240
    {"_worlds__Ground__grnd_plant_4", GR, 2649.35, 275.35, 1, 0, 0, 1},  // 241
    {"_worlds__Ground__grnd_plant_4", GR, 2753.85, 275.35, 1, 0, 0, 1},  // 242
    {"_worlds__Ground__grnd_plant_4", GR, 3054.35, 275.35, 1, 0, 0, 1},  // 243
    {"_worlds__Ground__grnd_plant_4", GR, 2962.35, 275.35, 1, 0, 0, 1},  // 244
    {"_worlds__Ground__grnd_plant_4", GR, 2851.85, 275.35, 1, 0, 0, 1},  // 245
    {"_worlds__Construct__Palki_lestnica_Symbol_827", GR, 1673.4, 147.5, 1, 0, 0, 1},  // 246
    {"_worlds__Construct__Palki_lestnica_Symbol_830", GR, 1774.25, 86.35, 1, 0, 0, 1},  // 247
    {"_worlds__Construct_Symbol_832", GR, 1868.8, 95.55, 1, 0, 0, 1},  // 248
    {"_worlds__Construct_Symbol_832", GR, 2092.85, 95.55, 1, 0, 0, 1},  // 249
    {"_worlds__Construct_Symbol_832", GR, 2658.8, 189.55, 1, 0, 0, 1},  // 250
    {"_worlds__Construct__Palki_lestnica_Symbol_829", GR, 1030.6, 185.4, -1, 0, 0, 1},  // 251
    {"_worlds__Construct__barrels_Symbol_2006", GR, 2802.1, 162.05, 1, 0, 0, 1},  // 252
    {"_worlds__Construct__Palki_lestnica_Symbol_841", GR, 2734.3, 153.05, 1, 0, 0, 1},  // 253
    {"_worlds__Construct__Palki_lestnica_Symbol_840", GR, 2812.15, 96.05, 1, 0, 0, 1},  // 254
    {"_worlds__Construct_Symbol_832", GR, 2877.8, 189.55, 1, 0, 0, 1},  // 255
    {"_worlds__Construct__boxes_Symbol_2014", GR, 2889, 147.05, -1, 0, 0, 1},  // 256
    {"_worlds__Construct__boxes_Symbol_2017", GR, 2929.5, 147.05, -1, 0, 0, 1},  // 257
    {"_worlds__Construct__boxes_Symbol_2017", GR, 2929.5, 106.05, -1, 0, 0, 1},  // 258
    {"_worlds__Construct__boxes_Symbol_2014", GR, 2970.45, 148, -1, 0, 0, 1},  // 259
    {"_worlds__Construct__boxes_Symbol_2014", GR, 2970.45, 106.05, -1, 0, 0, 1},  // 260
    {"_worlds__Construct__boxes_Symbol_2014", GR, 2929.5, 62.95, -1, 0, 0, 1},  // 261
    {"_worlds__Construct__boxes_Symbol_2017", GR, 2970.45, 62.95, -1, 0, 0, 1},  // 262
    {"_worlds__Construct__boxes_Symbol_2014", GR, 3010.4, 148, -1, 0, 0, 1},  // 263
    {"_worlds__Construct__boxes_Symbol_2017", GR, 3010.4, 106.05, -1, 0, 0, 1},  // 264
    {"_worlds__Construct__boxes_Symbol_2014", GR, 3010.4, 62.95, -1, 0, 0, 1},  // 265
    {"_worlds__Construct__Palki_lestnica_Symbol_829", GR, 2990.7, 84.85, 1, 0, 0, 1},  // 266
    {"_worlds__Construct__Palki_lestnica_Symbol_829", GR, 3088.7, 183.35, 1, 0, 0, 1},  // 267
    {"_worlds__Ground__grnd_plant_4", GR, 3160.35, 275.35, 1, 0, 0, 1},  // 268
    {"_worlds__Ground__grnd_plant_4", GR, 3261.85, 275.35, 1, 0, 0, 1},  // 269
    {"_worlds__Construct__Palki_lestnica_Symbol_828", GR, 3158.3, 242.5, 1, 0, 0, 1},  // 270
    {"_worlds__Ground__grnd_plant_4", GR, 3346.85, 275.35, 1, 0, 0, 1},  // 271
    {"_worlds__Ground__grnd_plant_4", GR, 3459.85, 275.35, 1, 0, 0, 1},  // 272
    {"_worlds__Ground__grnd_plant_4", GR, 3556.35, 275.35, 1, 0, 0, 1},  // 273
    {"_worlds__Ground__grnd_plant_4", GR, 3664.35, 275.35, 1, 0, 0, 1},  // 274
    {"_worlds__Construct__barrels_Symbol_2006", GR, 3354.3, 255.75, 1, 0, 0, 1},  // 275
    {"_worlds__Construct__Palki_lestnica_Symbol_841", GR, 3294.8, 247.7, 0.999481201171875, -0.0218353271484375, 0.0218353271484375, 0.999481201171875},  // 276
    {"_worlds__Construct__boxes_Symbol_2015", GR, 3447.1, 222.35, -1, 0, 0, 1},  // 277
    {"_worlds__Construct__boxes_Symbol_2014", GR, 3494.65, 240.35, -1, 0, 0, 1},  // 278
    {"_worlds__Ground__grnd_plant_4", GR, 3782.35, 275.35, 1, 0, 0, 1},  // 279
    {"_worlds__Ground__grnd_plant_4", GR, 3886.35, 275.35, 1, 0, 0, 1},  // 280
    {"_worlds__machine_Car_Symbol_2117", GR, 3958.4, 198.05, -1, 0, 0, 1},  // 281
    {"_worlds__Ground__grnd_plant_4", GR, 3985.85, 275.35, 1, 0, 0, 1},  // 282
    {"_worlds__Ground__grnd_plant_4", GR, 4093.35, 275.35, 1, 0, 0, 1},  // 283
    {"_worlds__Ground__grnd_plant_4", GR, 4197.85, 275.35, 1, 0, 0, 1},  // 284
    {"_worlds__Ground__grnd_plant_4", GR, 4306.25, 275.35, 1, 0, 0, 1},  // 285
    {"_worlds__Ground__grnd_plant_4", GR, 4424.25, 275.35, 1, 0, 0, 1},  // 286
    {"_worlds__Ground__grnd_plant_4", GR, 4542.25, 275.35, 1, 0, 0, 1},  // 287
    {"_worlds__machine_Car_Symbol_2127", GR, 4239.75, 181.85, -1, 0, 0, 1},  // 288
    {"_worlds__Ground__grnd_plant_Symbol_1952", GR, 4676.25, 265.5, 0.93670654296875, 0.3466796875, -0.3466796875, 0.93670654296875},  // 289
    {"_worlds__Ground__grnd_plant_Symbol_1962", GR, 4684.2, 288.15, 0.9913177490234375, 0.1220703125, -0.1220703125, 0.9913177490234375},  // 290
    {"_worlds__Ground__grnd_rock_Symbol_32", GR, 4832.75, 398.35, 0.3900909423828125, 0.919464111328125, -0.919464111328125, 0.3900909423828125},  // 291
    {"_worlds__Ground__grnd_plant_4", GR, 4851.2, 519.35, 1, 0, 0, 1},  // 292
    {"_worlds__Ground__grnd_plant_4", GR, 4960.7, 519.35, 1, 0, 0, 1},  // 293
    {"_worlds__Ground__grnd_plant_4", GR, 5072.2, 519.35, 1, 0, 0, 1},  // 294
    {"_worlds__Ground__grnd_plant_4", GR, 5182.2, 519.35, 1, 0, 0, 1},  // 295
    {"_worlds__Ground__grnd_plant_4a", GR, 5292.45, 519.95, 0.9659271240234375, -0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 296
    {"_worlds__Ground__grnd_plant_Symbol_1954", GR, 5382.4, 489.15, 0.7726898193359375, -0.6328887939453125, 0.6328887939453125, 0.7726898193359375},  // 297
    {"_worlds__Ground__grnd_plant_4", GR, 5597.85, 375.6, 0.5, -0.86602783203125, 0.86602783203125, 0.5},  // 298
    {"_worlds__Ground__grnd_plant_Symbol_1953", GR, 5637.65, 191.25, 0.9647674560546875, -0.258514404296875, 0.258514404296875, 0.9647674560546875},  // 299
    {"_worlds__Ground__grnd_plant_4", GR, 5819.15, 139.9, 1, 0, 0, 1},  // 300
    {"_worlds__Ground__grnd_plant_4", GR, 5929.25, 139.9, 1, 0, 0, 1},  // 301
    {"_worlds__Ground__grnd_plant_4", GR, 6038.25, 139.9, 1, 0, 0, 1},  // 302
    {"_worlds__Ground__grnd_plant_4", GR, 6146.25, 139.9, 1, 0, 0, 1},  // 303
    {"_worlds__Ground__grnd_plant_4", GR, 6253.25, 139.9, 1, 0, 0, 1},  // 304
    {"_worlds__Ground__grnd_plant_4", GR, 6363.25, 139.9, 1, 0, 0, 1},  // 305
    {"_worlds__Ground__grnd_plant_4", GR, 6472.25, 139.9, 1, 0, 0, 1},  // 306
    {"_worlds__Ground__grnd_plant_4", GR, 6580.25, 139.9, 1, 0, 0, 1},  // 307
    {"_worlds__Construct_Symbol_847", GR, 6383.05, 40.6, 1, 0, 0, 1},  // 308
    {"_worlds__Construct_Symbol_848", GR, 6230.5, 40.85, 1, 0, 0, 1},  // 309
    {"_worlds__Construct__boxes_Symbol_2014", GR, 6073.8, 101.75, 1, 0, 0, 1},  // 310
    {"_worlds__Construct__boxes_Symbol_2018", GR, 6018, 88.25, 0.9954071044921875, -0.0842742919921875, 0.0842742919921875, 0.9954071044921875},  // 311
    {"_worlds__Construct__barrels_Symbol_2006", GR, 6036.85, 117.4, -1, 0, 0, 1},  // 312
    {"_worlds__Ground__grnd_plant_4", GR, 6680.25, 139.9, 1, 0, 0, 1},  // 313
    {"_worlds__Ground__grnd_plant_4", GR, 6789.55, 139.9, 1, 0, 0, 1},  // 314
    {"_worlds__Ground__grnd_plant_4", GR, 6899.55, 139.9, 1, 0, 0, 1},  // 315
    {"_worlds__Ground__grnd_plant_4", GR, 7009.55, 139.9, 1, 0, 0, 1},  // 316
    {"_worlds__Construct__Palki_lestnica_Symbol_828", GR, 6246.15, 38.5, -0.9840850830078125, 0.174468994140625, 0.174468994140625, 0.9840850830078125},  // 317
    {"_worlds__Construct__Palki_lestnica_Symbol_838", GR, 6028.1, 107, -1, 0, 0, 1},  // 318
    {"_worlds__Construct__barrels_Symbol_2006", GR, 6564.55, 118.6, 1, 0, 0, 1},  // 319
    {"_worlds__Construct__Palki_lestnica_Symbol_838", GR, 6579.8, 107.7, 0.996978759765625, 0.0743255615234375, -0.0743255615234375, 0.996978759765625},  // 320
    {"_worlds__Construct__Palki_lestnica_Symbol_839", GR, 6537.9, 38.05, 0.9406280517578125, 0.338592529296875, -0.338592529296875, 0.9406280517578125},  // 321
    {"_worlds__Ground__grnd_plant_4", GR, 7118.15, 139.9, 1, 0, 0, 1},  // 322
    {"_worlds__Ground__grnd_plant_Symbol_1949", GR, 7224.55, 130.6, 1, 0, 0, 1},  // 323
    {"_worlds__Ground__grnd_plant_Symbol_1961", GR, 7271.75, 152.4, 0.864990234375, -0.4994049072265625, 0.4994049072265625, 0.864990234375},  // 324
    {"_worlds__Ground__grnd_plant_4", GR, 7383.8, 83.7, 0.7071075439453125, -0.7071075439453125, 0.7071075439453125, 0.7071075439453125},  // 325
    {"_worlds__Ground__grnd_plant_Symbol_1952", GR, 7408.45, 27.6, 0.864990234375, -0.4994049072265625, 0.4994049072265625, 0.864990234375},  // 326
    {"_worlds__Ground__stones_Symbol_2034", GR, 7628, -85.699, -1, 0, 0, 1},  // 327
    {"_worlds__Ground__grnd_plant_4b", GR, 7596.6, -67.749, 0.998321533203125, -0.030853271484375, 0.030853271484375, 0.998321533203125},  // 328
    {"_worlds__plant_S_2", GR, 7700, -179.699, 1, 0, 0, 1},  // 329
    {"_worlds__plant_Symbol_20", MC, 7727.55, -156.399, 1, 0, 0, 1},  // 330
    {"_worlds__Ground__stones_Stone_2", GR, 7655, -94.699, 1, 0, 0, 1},  // 331
    {"_worlds__Ground__grnd_plant_Symbol_1944", GR, 7850.65, -61.799, 0.6060943603515625, -0.79388427734375, 0.79388427734375, 0.6060943603515625},  // 332
    {"_worlds__Ground__grnd_dirt_4", GR, 7744, -69.699, 1, 0, 0, 1},  // 333
    {"_worlds__Ground__grnd_plant_Symbol_1961", GR, 7940.8, -153.599, 0.80804443359375, -0.5870819091796875, 0.5870819091796875, 0.80804443359375},  // 334
    {"_worlds__Ground__grnd_dirt_Symbol_1852", GR, 8143.25, -320.249, 0.7071075439453125, 0.7071075439453125, -0.7071075439453125, 0.7071075439453125},  // 335
    {"_worlds__Ground__grnd_dirt_Symbol_1845", GR, 8303, -275.849, 0.109405517578125, -0.9936370849609375, 0.9936370849609375, 0.109405517578125},  // 336
    {"_worlds__Ground__grnd_plant_Symbol_1952", GR, 8222, -308.649, 0.9647674560546875, -0.258514404296875, 0.258514404296875, 0.9647674560546875},  // 337
    {"_worlds__Ground__grnd_dirt_Symbol_1838", GR, 8318.5, -398.349, -0.3952484130859375, -0.917266845703125, 0.917266845703125, -0.3952484130859375},  // 338
    {"_worlds__Ground__grnd_plant_Symbol_1947", GR, 8294.85, -436.649, -0.258819580078125, -0.9659271240234375, 0.9659271240234375, -0.258819580078125},  // 339
    {"_worlds__Ground__grnd_plant_4a", GR, 8282.35, -469.999, 0.81787109375, -0.5733184814453125, 0.5733184814453125, 0.81787109375},  // 340
    {"_worlds__Ground__grnd_plant_Symbol_1954", GR, 8300, -513.749, 0.9647674560546875, -0.258514404296875, 0.258514404296875, 0.9647674560546875},  // 341
    {"_worlds__Ground__grnd_plant_Symbol_1961", GR, 6798.55, -798.999, 0.9080047607421875, 0.4160919189453125, -0.4160919189453125, 0.9080047607421875},  // 342
    {"_worlds__Ground__grnd_plant_Symbol_1961", GR, 6842.75, -763.399, 0.9647674560546875, 0.258514404296875, -0.258514404296875, 0.9647674560546875},  // 343
    {"_worlds__Ground__grnd_plant_Symbol_1959", GR, 6942.2, -774.299, 0.258514404296875, 0.9647674560546875, -0.9647674560546875, 0.258514404296875},  // 344
    {"_worlds__Ground__grnd_plant_Symbol_1959", GR, 6994.55, -548.649, 0.51470947265625, 0.85595703125, -0.85595703125, 0.51470947265625},  // 345
    {"_worlds__Ground__grnd_plant_4", GR, 7095.1, -406.799, 0.462677001953125, 0.8865203857421875, -0.8865203857421875, 0.462677001953125},  // 346
    {"_worlds__Ground__grnd_plant_Symbol_1948", GR, 7140, -409.799, 0.5711669921875, 0.819366455078125, -0.819366455078125, 0.5711669921875},  // 347
    {"_worlds__Ground__grnd_plant_Symbol_1944", GR, 7165.8, -260.599, 0.9930267333984375, -0.117889404296875, 0.117889404296875, 0.9930267333984375},  // 348
    {"_worlds__Ground__grnd_rock_Symbol_34", GR, 7348, -239.949, 1, 0, 0, 1},  // 349
    {"_worlds__Ground__grnd_plant_Symbol_1960", GR, 7486, -243.149, 0.86602783203125, 0.5, -0.5, 0.86602783203125},  // 350
    {"_worlds__Ground__grnd_plant_Symbol_1947", GR, 6979.4, -715.099, 0.112945556640625, 0.9931182861328125, -0.9931182861328125, 0.112945556640625},  // 351
    {"_worlds__Ground__grnd_plant_4", GR, 6653.45, -809.649, 0.995025634765625, 0.0962982177734375, -0.0962982177734375, 0.995025634765625},  // 352
    {"_worlds__Ground__grnd_rock_Symbol_29", GR, 7573.8, -363.949, -0.7071075439453125, 0.7071075439453125, 0.7071075439453125, 0.7071075439453125},  // 353
    {"_worlds__Ground__grnd_plant_4b", GR, 7546.95, -349.699, 0.830657958984375, -0.55218505859375, 0.5522003173828125, 0.830657958984375},  // 354
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, 7620, -395.399, 1, 0, 0, 1},  // 355
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, 7700, -379.999, 0.9856109619140625, -0.16900634765625, 0.16900634765625, 0.9856109619140625},  // 356
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, 7780, -364.999, 0.9659271240234375, -0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 357
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, 7900, -344.999, 0.9351348876953125, -0.3542938232421875, 0.3542938232421875, 0.9351348876953125},  // 358
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, 8036.9, -322.899, 0.7771453857421875, -0.6293182373046875, 0.6293182373046875, 0.7771453857421875},  // 359
    {"_worlds__Ground__grnd_plant_Symbol_1948", GR, 7704.9, -431.249, 0.7071075439453125, -0.7071075439453125, 0.7071075439453125, 0.7071075439453125},  // 360
    {"_worlds__Ground__grnd_plant_4b", GR, 7697.55, -452.799, 0.8903656005859375, -0.455230712890625, 0.455230712890625, 0.8903656005859375},  // 361
    {"_worlds__Ground__grnd_plant_4", GR, 7880.2, -582.749, 1, 0, 0, 1},  // 362
    {"_worlds__Ground__stones_Symbol_2034", GR, 7962, -608.799, 1, 0, 0, 1},  // 363
    {"_worlds__Ground__grnd_plant_Symbol_1944", GR, 8088.9, -620.849, 0.9939422607421875, 0.1099090576171875, -0.1099090576171875, 0.9939422607421875},  // 364
    {"_worlds__Ground__stones_Symbol_2035", GR, 8023, -599.799, 1, 0, 0, 1},  // 365
    {"_worlds__Ground__grnd_rock_Symbol_32", GR, 8214.15, -452.049, 0.9048309326171875, 0.42578125, -0.42578125, 0.9048309326171875},  // 366
    {"_worlds__Ground__grnd_plant_Symbol_1951", GR, 8110, -619.999, 1, 0, 0, 1},  // 367
    {"_worlds__Ground__grnd_plant_4", GR, 8500.25, -562.949, 1, 0, 0, 1},  // 368
    {"_worlds__Ground__grnd_plant_4", GR, 8606.55, -562.949, 1, 0, 0, 1},  // 369
    {"_worlds__Ground__grnd_plant_4", GR, 8718.55, -562.949, 1, 0, 0, 1},  // 370
    {"_worlds__Ground__grnd_plant_4", GR, 8838.4, -562.949, 1, 0, 0, 1},  // 371
    {"_worlds__Ground__grnd_plant_4", GR, 8946.9, -562.949, 1, 0, 0, 1},  // 372
    {"_worlds__Ground__grnd_plant_4", GR, 9056.9, -562.949, 1, 0, 0, 1},  // 373
    {"_worlds__Ground__grnd_plant_4", GR, 9170.1, -562.949, 1, 0, 0, 1},  // 374
    {"_worlds__Ground__grnd_plant_4", GR, 9277.5, -562.949, 1, 0, 0, 1},  // 375
    {"_worlds__Ground__grnd_plant_4", GR, 9389.1, -562.949, 1, 0, 0, 1},  // 376
    {"_worlds__Ground__grnd_plant_4", GR, 9499, -562.949, 1, 0, 0, 1},  // 377
    {"_worlds__Ground__grnd_plant_4", GR, 9614, -562.949, 1, 0, 0, 1},  // 378
    {"_worlds__Ground__grnd_plant_4", GR, 9721.9, -562.949, 1, 0, 0, 1},  // 379
    {"_worlds__plant_Symbol_21", MC, 7364, -320.199, 1, 0, 0, 1},  // 380
    {"_worlds__plant_Symbol_22", MC, 8094.1, -704.999, 1, 0, 0, 1},  // 381
    {"_worlds__Ground__grnd_rock_Symbol_32", GR, 6666.8, -415.949, -0.9659271240234375, -0.2588043212890625, 0.2588043212890625, -0.9659271240234375},  // 382
    {"_worlds__Ground__grnd_rock_Symbol_32", GR, 6700.6, -527.799, -1, 0, 0, -1},  // 383
    {"_worlds__Ground__grnd_rock_Symbol_32", GR, 6707.6, -655.499, -0.99505615234375, 0.09930419921875, -0.09930419921875, -0.99505615234375},  // 384
    {"_worlds__Ground__grnd_plant_4", GR, -673.649, 275.35, 1, 0, 0, 1},  // 385
    // The vehicle is drawn here; the sign post and the collectables over it.
    {"car_container", MC, -82.549, 213.3, 1, 0, 0, 1},  // 386
    {"_worlds__machine_sign_tube", MC, 8755.2, -725.849, 1, 0, 0, 1},  // 387
    {"BONUS_CONTAINER", MC, 0, 0, 1, 0, 0, 1},  // 388
    // Foreground, over the vehicle and the collectables: the mesh fence row over the flat start (126.9
    // above it, steps 174.8 to 177), plants on the hill and the long climb with their foot on the top
    // line under them, turned by the listed angles; the grass row on the finish plateau (41.1 above it,
    // steps 81.25 to 90.4) and the truck at the finish.
    {"_worlds__Construct__Zabor_Symbol_932_\xd1\x81", GR, -552.699, 155.9, 1, 0, 0, 1},  // 389
    {"_worlds__Construct__Zabor_Symbol_932_\xd1\x81", GR, -375.699, 155.9, 1, 0, 0, 1},  // 390
    {"_worlds__Construct__Zabor_Symbol_932_\xd1\x81", GR, -199.199, 155.9, 1, 0, 0, 1},  // 391
    {"_worlds__Construct__Zabor_Symbol_932_\xd1\x81", GR, -24.399, 155.9, 1, 0, 0, 1},  // 392
    {"_worlds__Construct__Zabor_Symbol_932_\xd1\x81", GR, 152.2, 155.9, 1, 0, 0, 1},  // 393
    {"_worlds__Construct__Zabor_Symbol_932_\xd1\x81", GR, 328.4, 155.9, 1, 0, 0, 1},  // 394
    {"_worlds__Construct__Zabor_Symbol_932_\xd1\x81", GR, 504.9, 155.9, 1, 0, 0, 1},  // 395
    {"_worlds__Construct__Zabor_Symbol_932_\xd1\x81", GR, 680.8, 155.9, 1, 0, 0, 1},  // 396
    {"_worlds__Construct__Zabor_Symbol_932_\xd1\x81", GR, 857.25, 155.9, 1, 0, 0, 1},  // 397
    {"_worlds__Construct__Zabor_Symbol_932_\xd1\x81", GR, 1033.15, 155.9, 1, 0, 0, 1},  // 398
    {"_worlds__Construct__Zabor_Symbol_932_\xd1\x81", GR, 1208.95, 155.9, 1, 0, 0, 1},  // 399
    {"_worlds__plant_S_1", GR, 6851.15, -811.999, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 400
    {"_worlds__plant_derevo_Symbol_2094", GR, 6837.7, -826.749, 1, 0, 0, 1},  // 401
    {"_worlds__plant_S_3", GR, 6955.3, -471.149, 1, 0, 0, 1},  // 402
    {"_worlds__plant_S_2", GR, 6673.2, 61.9, 1, 0, 0, 1},  // 403
    {"_worlds__plant_trava_Symbol_1987", GR, 7252.1, -320.749, 0.86602783203125, 0.5, -0.5, 0.86602783203125},  // 404
    {"_worlds__plant_trava_Symbol_1993", GR, 7320.75, -226.949, 0.86602783203125, 0.5, -0.5, 0.86602783203125},  // 405
    {"_worlds__plant_Symbol_2026", GR, 8508.3, -595.099, 1, 0, 0, 1},  // 406
    {"_worlds__plant_Symbol_2026", GR, 8924.85, -595.099, 1, 0, 0, 1},  // 407
    {"_worlds__plant_Symbol_2026", GR, 9009.25, -595.099, 1, 0, 0, 1},  // 408
    {"_worlds__machine_Truck_Symbol_2229", GR, 8720.35, -759.499, 1, 0, 0, 1},  // 409
    {"_worlds__plant_Symbol_2026", GR, 8757.05, -595.099, 1, 0, 0, 1},  // 410
    {"_worlds__plant_Symbol_2026", GR, 9264.35, -595.099, 1, 0, 0, 1},  // 411
    {"_worlds__plant_Symbol_2026", GR, 8589.55, -595.099, 1, 0, 0, 1},  // 412
    {"_worlds__plant_Symbol_2026", GR, 9513.85, -595.099, 1, 0, 0, 1},  // 413
    {"_worlds__plant_Symbol_2026", GR, 9099.65, -595.099, 1, 0, 0, 1},  // 414
    {"_worlds__plant_Symbol_2026", GR, 8839.55, -595.099, 1, 0, 0, 1},  // 415
    {"_worlds__plant_Symbol_2026", GR, 9679.65, -595.099, 1, 0, 0, 1},  // 416
    {"_worlds__plant_Symbol_2026", GR, 8672.95, -595.099, 1, 0, 0, 1},  // 417
    {"_worlds__plant_Symbol_2026", GR, 9347.25, -595.099, 1, 0, 0, 1},  // 418
    {"_worlds__plant_Symbol_2026", GR, 9181.15, -595.099, 1, 0, 0, 1},  // 419
    {"_worlds__plant_Symbol_2026", GR, 9596.95, -595.099, 1, 0, 0, 1},  // 420
    {"_worlds__plant_Symbol_2026", GR, 9431.25, -595.099, 1, 0, 0, 1},  // 421
    {"_worlds__plant_Symbol_2026", GR, 9763.1, -595.099, 1, 0, 0, 1},  // 422
    {"_worlds__plant_Symbol_2027", GR, 8147.5, -619.999, 0.86602783203125, 0.5, -0.5, 0.86602783203125},  // 423
    {"_worlds__plant_Symbol_2027", GR, 8092.85, -608.449, 0.97125244140625, -0.2347869873046875, 0.2347869873046875, 0.97125244140625},  // 424
    {"_worlds__plant_trava_Symbol_1987", GR, 7388.1, -229.999, 0.86602783203125, -0.5, 0.5, 0.86602783203125},  // 425
    {"_worlds__plant_Symbol_2027", GR, 7458.4, -259.449, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 426
    {"_worlds__plant_trava_Symbol_1993", GR, 7542.7, -355.799, 0.8285064697265625, -0.5595550537109375, 0.5595550537109375, 0.8285064697265625},  // 427
    {"_worlds__plant_trava_Symbol_1992", GR, 7539.25, -90.849, 0.9659271240234375, -0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 428
    {"_worlds__plant_S_1", GR, 7857.95, -622.449, 1, 0, 0, 1},  // 429
    {"_worlds__plant_trava_Symbol_1993", GR, 7129.15, -354.349, 0.5595550537109375, 0.8285064697265625, -0.8285064697265625, 0.5595550537109375},  // 430
    {"_worlds__plant_Symbol_2027", GR, 7164.3, -303.649, 0.86602783203125, -0.5, 0.5, 0.86602783203125},  // 431
    {"_worlds__plant_trava_Symbol_1992", GR, 7170.85, -272.349, 0.799072265625, 0.5986175537109375, -0.5986175537109375, 0.799072265625},  // 432
    {"_worlds__plant_Symbol_2028", GR, 7620, -79.999, 0.86602783203125, -0.5, 0.5, 0.86602783203125},  // 433
    {"_worlds__plant_Symbol_2028", GR, 7700, -84.999, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 434
    {"_worlds__plant_Symbol_2027", GR, 7295.95, -219.349, 0.9659423828125, -0.258819580078125, 0.2588348388671875, 0.9659423828125},  // 435
    {"_worlds__plant_trava_Symbol_1987", GR, 7362.1, -211.399, 0.7071075439453125, -0.7071075439453125, 0.7071075439453125, 0.7071075439453125},  // 436
    {"_worlds__plant_trava_Symbol_1992", GR, 7600, -409.999, 1, 0, 0, 1},  // 437
    {"_worlds__plant_trava_Symbol_1993", GR, 7990, -609.999, 1, 0, 0, 1},  // 438
    {"_worlds__plant_trava_Symbol_1993", GR, 7660.45, -436.649, 1, 0, 0, 1},  // 439
    {"_worlds__plant_trava_Symbol_1987", GR, 7788.55, -32.249, 1, 0, 0, 1},  // 440
};

// The index from clip name to contents. The string is the link, not the array's identifier, so it
// has to match the name in the placements letter for letter; "level08" ties ROOT to the 441
// children, and "BONUS_CONTAINER" ties child 388 to the 56 collectables. That child sits at (0, 0)
// with the identity matrix, so the collectables' positions read directly as level positions: the
// first coin is at (927.8, 237.65). The order of these rows has no bearing on drawing, which
// follows the order inside each parts list. The first row has an empty list: the name is known,
// but the clip holds no parts.
constexpr cLevelComposition COMPOSITIONS[] = {
    {"_FLD_BONUS_breakeble_tmp_tmp_expl_box", {}},
    {"_worlds__Ground__grnd_plant_Symbol_1952", GROUND_GRND_PLANT_SYMBOL_1952_PARTS},
    {"_worlds__Construct_Symbol_832", CONSTRUCT_SYMBOL_832_PARTS},
    {"_worlds__Construct_Symbol_848", CONSTRUCT_SYMBOL_848_PARTS},
    {"_worlds__Construct__Palki_lestnica_Symbol_839", CONSTRUCT_PALKI_LESTNICA_SYMBOL_839_PARTS},
    {"_worlds__Construct__Zabor_Symbol_933", CONSTRUCT_ZABOR_SYMBOL_933_PARTS},
    {"_worlds__machine_Truck_Symbol_2229", MACHINE_TRUCK_SYMBOL_2229_PARTS},
    {"BONUS_CONTAINER", BONUS_CONTAINER_PARTS},
    {"level08", LEVEL08_PARTS},
};

// The root: a "movie clip" at (0, 0) whose all-zero matrix the builder reads as the identity.
constexpr cLevelPlacement ROOT = {"level08", MC, 0, 0, 0, 0, 0, 0};

}  // namespace

// Builds a lookup from this level's compositions and the shared ones, then expands the single root
// placement into the tree and returns it by value. The table is a temporary that is gone once the
// return statement ends, whereas the arrays and name strings it was built from have static storage
// and last as long as the program. Nothing is cached in this function, so each call does the whole
// expansion again; a caller that needs the tree more than once does better to keep the result. The
// level's own table is passed first and the shared one second; keep that order when editing.
cLevelNode cLevel08::getLevelDescription() { return cLevelTable(COMPOSITIONS, SHARED_COMPOSITIONS).expand(ROOT); }
