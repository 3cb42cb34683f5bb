/*
 * Turns constant placement tables into the node tree of one level. A placement gives a name, a
 * kind (BM, GR or MC), a position and the matrix values a, b, c, d, and a composition ties a clip
 * name to the placements inside it. The single method starts from the root placement and has a
 * table, made of the local and the shared compositions, expand it by name, so a name must be
 * spelled the same in a placement and in its composition. Array order matters as well, because
 * children are drawn back to front in the order they stand. The tables are constants and the
 * method changes no state.
 */
#include "cLevel02.h"

#include "cLevelSharedParts.h"
#include "cLevelTable.h"

// The tree of the third level played. Every number stands as the level holds it: positions
// are multiples of 0.05 (a negative one 0.001 nearer zero, -15 as -14.999) and the matrix
// values a, b, c, d multiples of 1/65536, written out in full.
//
// Root children in draw order, back to front: the background scenery 0-55 (the finish 39 among
// it), the main terrain 56-111, the save points 112-114, the middle layer 115-283 (ground
// decoration among house pieces, walls, constructions and cars), the vehicle's layer 284, the
// collectables 285 and the foreground 286-354.

namespace {

using namespace level_parts;

// Compositions: what every clip of a name holds, given once (the play objects and the compositions
// several levels share are in cLevelSharedParts.h).

// Ground decoration.

constexpr cLevelPlacement GROUND_BETON_4B_PARTS[] = {
    {"_worlds_bitmaps_grnd_conc04b_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement GROUND_BETON_4A_PARTS[] = {
    {"_worlds_bitmaps_grnd_conc04a_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement GROUND_BETON_SYMBOL_799_PARTS[] = {
    {"_worlds_bitmaps_grnd_conc07a_png", BM, 0, 0, 1, 0, 0, 1},
};

// Its one placement, at (10202.95, -139.799), stands almost on end: a is about 0.166 and b about
// -0.986, a turn of some 80 degrees. Local x thus runs mostly up the screen, and the point (100,
// 0) lands at about (10219.58, -238.35). An x offset entered here would for that reason move the
// image up or down far more than sideways.
constexpr cLevelPlacement GROUND_GRND_DIRT_SYMBOL_1844_PARTS[] = {
    {"_worlds_bitmaps_grnd_dirt03_png", BM, 0, 0, 1, 0, 0, 1},
};

// Walls: cement blocks, wall tops, concrete posts and brick details.

constexpr cLevelPlacement WALLS_SYMBOL_852_A_FUND_PARTS[] = {
    {"_worlds__convertetBitmaps_brickdet01", BM, 0, 29.25, 1, 0, 0, 1},
};

// The offset (240, 24) belongs to the clip, so the image lies well to the right of the position
// its placement names. In the level the clip stands at (2113.85, 263.45), which puts the image
// origin at (2353.85, 287.45). The preceding child, the other brick detail, stands at (2098.35,
// 264.25) with its image at (2098.35, 293.5). The two clips are only 15.5 apart in x, while their
// images are 255.5 apart. Dropping the offset would bring both details to nearly the same spot.
constexpr cLevelPlacement WALLS_SYMBOL_852_D_PARTS[] = {
    {"_worlds__convertetBitmaps_brickDet02", BM, 240, 24, 1, 0, 0, 1},
};

// Constructions: tubes, stairs, pallets, boxes, barrels and the fence panel.

constexpr cLevelPlacement CONSTRUCT_PALKI_LESTNICA_SYMBOL_845_PARTS[] = {
    {"_worlds_bitmaps_stairs02_png", BM, 0, 0, 1, 0, 0, 1},
};

// Used five times at y 124, at x 3606.3, 3522.85, 3484.35, 3444.85 and 3400.85, so a new offset
// here moves the whole row. These boxes are placed straight into the middle layer with kind GR,
// ahead of the vehicle in the child list, and are therefore drawn behind it. The boxes inside the
// bonus container are separate clips with other names and kind MC, and editing this array leaves
// them as they are.
constexpr cLevelPlacement CONSTRUCT_BOXES_SYMBOL_2011_PARTS[] = {
    {"_worlds_bitmaps_obj_box1b_png", BM, 0, 0, 1, 0, 0, 1},
};

// The one placement, at (3566.75, 90.6), is 33.4 higher on the screen than the row of boxes at y
// 124 and falls between the boxes at x 3522.85 and 3606.3. In the child list it comes after the
// box at 3606.3 and before the one at 3522.85. Where the images overlap, it covers the first and
// is covered by the second, so sorting the list by x or by name would change the look of the pile.
constexpr cLevelPlacement CONSTRUCT_BOXES_SYMBOL_2012_PARTS[] = {
    {"_worlds_bitmaps_obj_box1c_png", BM, 0, 0, 1, 0, 0, 1},
};

// Parked cars and the sign post beside the finish.

constexpr cLevelPlacement MACHINE_CAR_SYMBOL_2124_PARTS[] = {
    {"_worlds_bitmaps_car03e_png", BM, 0, 0, 1, 0, 0, 1},
};

// Both placements of this car are mirrored with a = -1, so the image runs to the left of the
// position given: for the one at x 68.9, the local point (100, 0) lands at x -31.1, and for the
// one at x 5728.5 at x 5628.5. They also sit on different sides of the vehicle. The first is child
// 22, drawn behind the terrain, and the second is child 298, drawn over the vehicle at 284. An
// edit here changes both, and a positive x offset moves both images to the left.
constexpr cLevelPlacement MACHINE_CAR_SYMBOL_2125_PARTS[] = {
    {"_worlds_bitmaps_car04a_png", BM, 0, 0, 1, 0, 0, 1},
};

// The 55 collectables in tree order (coins and boxes inside the bonus container).
constexpr cLevelPlacement BONUS_CONTAINER_PARTS[] = {
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 4879.85, -412.249, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, -1205.599, 438.75, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, -1135.549, 413.75, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, -1071.799, 376.25, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, -698.899, 289, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, -550.049, 237.75, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, -623.849, 240.25, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, -474.999, 291.5, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, -421.199, 351.55, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, -76.649, 430, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 2059.25, 160.95, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 2200.5, 105.95, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 2313, 98.45, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 2724.35, 119.7, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 2479.3, 133.45, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 2590.6, 107.2, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 3034.1, 126.55, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 3164.6, 107.55, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 3524.1, 328.85, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 3440.35, 351.35, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 3366.6, 331.35, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 3202.8, 336.35, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 3284.1, 350.1, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 3129.05, 351.35, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 3069, 331.35, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, -189.149, 430, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 68.4, 391.25, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 5089.9, -427.899, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 6776.4, -255.349, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 6673.9, -216.599, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 6901.45, -225.349, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 3600.35, 306.8, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 3640.6, 236.5, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 3730.55, 240.85, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 3798.9, 181.6, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 3893.9, 199.25, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 8171.7, 101.3, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 8212.3, 18.15, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 8274.85, -13.099, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 8354.85, 16.9, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 8423.6, 81.9, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 3100.1, 114.55, 1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_box05b", MC, 3366.3, 196.85, 1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_box05c", MC, 3478.3, 176.35, -1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_box04b", MC, 3469.3, 195.85, 1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_box05a", MC, 1210.1, 300.65, 1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_box05c", MC, 1155.7, 269.65, 1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_box05a", MC, 1115.75, 300.65, 1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_punk01", MC, 4259.35, -101.599, 0.9659271240234375, -0.258819580078125, 0.258819580078125, 0.9659271240234375},
    {"_FLD_BONUS_breakeble_b_punk02", MC, 5128.3, -484.249, 0.99505615234375, 0.095977783203125, -0.095977783203125, 0.99505615234375},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 4985.85, -440.249, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 854.85, 299.35, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 934.85, 276.8, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 1020.85, 280.8, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus4", MC, 7342.05, 54.45, 1, 0, 0, 1},
};

// The root's 355 children in draw order.
constexpr cLevelPlacement LEVEL02_PARTS[] = {
    // Background: plants, walls, tubes, the parked car, the houses and the finish, behind the terrain.
    // Authored (trees [1], [12], [13], [15], [17], bushes [14], [16], [19]-[21], [35], [37], palm [41]): within their
    // symbols' extents and areas, each with its foot 10 to 85 below the ground line under it, so that the terrain hides it.
    {"_worlds__plant_derevo_Symbol_2094", GR, 8679.15, -245.799, 1, 0, 0, 1},  // 0
    {"_worlds__plant_derevo_Symbol_2094", GR, 9386.6, -59.999, 1, 0, 0, 1},  // 1
    {"_worlds__Walls_Symbol_853_fundament", GR, 9072.5, 203.6, 1, 0, 0, 1},  // 2
    {"_worlds__Walls_Symbol_853_fundament", GR, 9326.55, 203.6, 1, 0, 0, 1},  // 3
    {"_worlds__Walls_Symbol_853_fundament", GR, 9077.6, 156.4, 1, 0, 0, 1},  // 4
    {"_worlds__Walls_Symbol_853_fundament", GR, 9331.6, 156.4, 1, 0, 0, 1},  // 5
    {"_worlds__Walls_Symbol_853_fundament", GR, 7143.7, -97.149, 1, 0, 0, 1},  // 6
    {"_worlds__Walls_Symbol_853_fundament", GR, 7392.15, -97.149, 1, 0, 0, 1},  // 7
    {"_worlds__Construct_Symbol_851_a", GR, 9259.8, 207.5, 1, 0, 0, 1},  // 8
    {"_worlds__Construct_Symbol_851_a", GR, 9321.8, 207.5, 1, 0, 0, 1},  // 9
    {"_worlds__Construct_Symbol_851_a", GR, 9381.8, 207.5, 1, 0, 0, 1},  // 10
    {"_worlds__Construct_Symbol_851_a", GR, 9446.8, 207.5, 1, 0, 0, 1},  // 11
    {"_worlds__plant_derevo_Symbol_2094", GR, 6698.95, -733.799, 1, 0, 0, 1},  // 12
    {"_worlds__plant_derevo_Symbol_2094", GR, 7866.3, -519.999, 1, 0, 0, 1},  // 13
    {"_worlds__plant_3", GR, -78.649, 270.65, 1, 0, 0, 1},  // 14
    {"_worlds__plant_derevo_Symbol_2094", GR, -109.099, 61.65, 1, 0, 0, 1},  // 15
    {"_worlds__plant_3", GR, 420.05, 280.65, 1, 0, 0, 1},  // 16
    {"_worlds__plant_derevo_Symbol_2094", GR, 950, 75.4, 1, 0, 0, 1},  // 17
    {"_worlds__plant_2", GR, 1143.6, 345.4, -1, 0, 0, 1},  // 18
    {"_worlds__plant_3", GR, 560, 240.65, 1, 0, 0, 1},  // 19
    {"_worlds__plant_3", GR, 800, 275.4, 1, 0, 0, 1},  // 20
    {"_worlds__plant_2", GR, 655.35, 343.45, 1, 0, 0, 1},  // 21
    {"_worlds__machine_Car_Symbol_2125", GR, 68.9, 319.85, -1, 0, 0, 1},  // 22
    {"_worlds__plant_derevo_Symbol_2092", GR, 2411.7, -14.899, 0.9981842041015625, 0.03948974609375, -0.03948974609375, 0.9981842041015625},  // 23
    {"_worlds__plant_derevo_Symbol_2091", GR, 2286.65, 46.3, 0.970489501953125, -0.237823486328125, 0.237823486328125, 0.970489501953125},  // 24
    {"_worlds__HOME__DOM_1", MC, 2579.85, -212.599, 1, 0, 0, 1},  // 25
    {"_worlds__HOME_wall03", MC, 1680.95, 280.35, 1, 0, 0, 1},  // 26
    {"_worlds__Walls_Symbol_853e", GR, 1678.8, 254.85, 1, 0, 0, 1},  // 27
    {"_worlds__Walls_Symbol_853e", GR, 1932.8, 254.85, 1, 0, 0, 1},  // 28
    {"_worlds__Walls_Symbol_853c_1", GR, 4779.5, 120.7, 1, 0, 0, 1},  // 29
    {"_worlds__Walls_Symbol_853c_1", GR, 4253.85, 120.7, 1, 0, 0, 1},  // 30
    {"_worlds__plant_derevo_Symbol_2093", GR, 4374.05, -145.849, 1, 0, 0, 1},  // 31
    {"_worlds__plant_S_3", GR, 4335.25, 42.7, 1, 0, 0, 1},  // 32
    {"_worlds__HOME_DOM_2", MC, 3357.4, -347.199, 1, 0, 0, 1},  // 33
    {"_worlds__plant_derevo_Symbol_2091", GR, 3133.05, -138.349, 0.9965972900390625, -0.0792083740234375, 0.0792083740234375, 0.9965972900390625},  // 34
    {"_worlds__plant_S_2", GR, 3224.55, 76.7, 1, 0, 0, 1},  // 35
    {"_worlds__HOME__DOM_1", MC, 5257.25, -338.699, 1, 0, 0, 1},  // 36
    {"_worlds__plant_3", GR, 1193.5, 262.65, 1, 0, 0, 1},  // 37
    {"_worlds__HOME_DOM_2", MC, 10393.2, -826.949, 1, 0, 0, 1},  // 38
    {"_FLD_LEVEL_Finish", MC, 10498.7, -532.549, 1, 0, 0, 1},  // 39
    {"_worlds__plant_S_2", GR, 4286.6, 70.6, 1, 0, 0, 1},  // 40
    {"_worlds__plant_derevo_Symbol_2091", GR, 5947.85, -577.249, 1, 0, 0, 1},  // 41
    // Bare fence panels, straight into the level container: three rows.
    {"_worlds__convertetBitmaps_setka", BM, 4510.6, 193.9, 1, 0, 0, 1},  // 42
    {"_worlds__convertetBitmaps_setka", BM, 4683.6, 193.9, 1, 0, 0, 1},  // 43
    {"_worlds__convertetBitmaps_setka", BM, 4856.6, 193.9, 1, 0, 0, 1},  // 44
    {"_worlds__convertetBitmaps_setka", BM, 5029.6, 193.9, 1, 0, 0, 1},  // 45
    {"_worlds__convertetBitmaps_setka", BM, 7315.25, -205.399, 1, 0, 0, 1},  // 46
    {"_worlds__convertetBitmaps_setka", BM, 7488.25, -205.399, 1, 0, 0, 1},  // 47
    {"_worlds__convertetBitmaps_setka", BM, 7661.25, -205.399, 1, 0, 0, 1},  // 48
    {"_worlds__convertetBitmaps_setka", BM, 7144.25, -205.399, 1, 0, 0, 1},  // 49
    {"_worlds__convertetBitmaps_setka", BM, 9153.25, 48.5, 1, 0, 0, 1},  // 50
    {"_worlds__convertetBitmaps_setka", BM, 9326.25, 48.5, 1, 0, 0, 1},  // 51
    {"_worlds__convertetBitmaps_setka", BM, 9499.25, 48.5, 1, 0, 0, 1},  // 52
    {"_worlds__convertetBitmaps_setka", BM, 8982.25, 48.5, 1, 0, 0, 1},  // 53
    {"_worlds__convertetBitmaps_setka", BM, 9671.35, 48.5, 1, 0, 0, 1},  // 54
    {"_worlds__convertetBitmaps_setka", BM, 9844.35, 48.5, 1, 0, 0, 1},  // 55
    {"_worlds_ground1", MC, -465.799, 428.45, 12.08880615234375, 0, 0, 4.221435546875},  // 56
    {"_worlds_ground1", MC, 3149.1, 339.05, 6.898193359375, 0, 0, 5.1417236328125},  // 57
    {"_worlds_ground1", MC, 5640.6, -1.999, 9.076995849609375, 0, 0, 8.52142333984375},  // 58
    {"_worlds_ground1", MC, 7671.75, -67.799, 5.784332275390625, 0, 0, 4.379638671875},  // 59
    {"_worlds_ground1", MC, 8742, 300.05, 9.32977294921875, 0, 0, 5.5019378662109375},  // 60
    {"_worlds_ground1", MC, 9612.2, 150.75, 5.9100189208984375, 0, 0, 6.97845458984375},  // 61
    {"_worlds_ground1", MC, 10322.35, -316.499, 5.80755615234375, 0, 0, 6.2206268310546875},  // 62
    {"_worlds_ground1", MC, 10184.25, -99.949, 1.8397674560546875, 0, 0, 3.6798095703125},  // 63
    {"_worlds_ground1", MC, 8718, 143.2, 3.320068359375, 0, 0, 1.7185516357421875},  // 64
    {"_worlds_ground1a", MC, 9036.5, 150.75, 2.4797210693359375, 0, 0, 1.6100311279296875},  // 65
    {"_worlds_ground1a", MC, 8796.45, 42.7, 2.6700439453125, 0, 0, 1.1399383544921875},  // 66
    {"_worlds_ground1", MC, 8742, 45.6, 0.6798095703125, 0, 0, 1.0790252685546875},  // 67
    {"_worlds_ground1a", MC, 8742, -1.999, 0.6903533935546875, 0, 0, 0.599945068359375},  // 68
    {"_worlds_ground1b", MC, 9479.95, 164.65, 1.4464111328125, 0, 0, 1.4832611083984375},  // 69
    {"_worlds_ground1b", MC, 9908.75, 30.5, 1.89019775390625, 0, 0, 1.289794921875},  // 70
    {"_worlds_ground1b", MC, 10065.6, -73.749, 1.289581298828125, 0, 0, 1.460174560546875},  // 71
    {"_worlds_ground1", MC, 10089.35, 53.7, 1.049346923828125, 0, 0, 1.138885498046875},  // 72
    {"_worlds_ground1b", MC, 10229.95, -311.299, 0.9996185302734375, 0, 0, 0.6101531982421875},  // 73
    {"_worlds_ground1b", MC, 10186, -266.849, 0.6989898681640625, 0, 0, 1.810333251953125},  // 74
    {"_worlds_ground1", MC, 10232.4, -266.749, 1.36932373046875, 0, 0, 1.77117919921875},  // 75
    {"_worlds_ground1", MC, 7769.2, -153.799, 8.707763671875, 0, 0, 1.078857421875},  // 76
    {"_worlds_ground1", MC, 7948.25, -219.599, 5.10595703125, 0, 0, 0.8189849853515625},  // 77
    {"_worlds_ground1a", MC, 8624.4, -147.799, 1.4191741943359375, 0, 0, 0.8892822265625},  // 78
    {"_worlds_ground1a", MC, 8442.35, -216.949, 1.79046630859375, 0, 0, 0.73944091796875},  // 79
    {"_worlds_ground1b", MC, 7774.3, -208.799, 1.8196258544921875, 0, 0, 0.6797027587890625},  // 80
    {"_worlds_ground1b", MC, 7657.2, -150.299, 1.30010986328125, 0, 0, 0.889739990234375},  // 81
    {"_worlds_ground1b", MC, 7496.15, -76.749, 1.840301513671875, 0, 0, 0.84967041015625},  // 82
    {"_worlds_ground1a", MC, 7250.95, -95.949, 1.79046630859375, 0, 0, 0.9694061279296875},  // 83
    {"_worlds_ground1a", MC, 6987.9, -230.099, 2.9306640625, 0, 0, 1.429351806640625},  // 84
    {"_worlds_ground1a", MC, 6930.9, -342.149, 0.793060302734375, 0, 0, 1.31927490234375},  // 85
    {"_worlds_ground1", MC, 6987.9, -100.499, 2.697021484375, 0, 0, 1.14813232421875},  // 86
    {"_worlds_ground1", MC, 6930.6, -223.849, 0.7457427978515625, 0, 0, 2.3365936279296875},  // 87
    {"_worlds_ground1a", MC, 6700.8, -437.199, 2.35333251953125, 0, 0, 1.098602294921875},  // 88
    {"_worlds_ground1b", MC, 6181.75, -442.599, 2.62158203125, 0, 0, 1.199188232421875},  // 89
    {"_worlds_ground1", MC, 6428.4, -437.499, 2.82659912109375, 0, 0, 1.14794921875},  // 90
    {"_worlds_ground1", MC, 6190.75, -340.449, 7.571746826171875, 0, 0, 3.4840545654296875},  // 91
    {"_worlds_ground1", MC, 5803.65, -102.349, 3.9918060302734375, 0, 0, 1.1279754638671875},  // 92
    {"_worlds_ground1", MC, 6005.75, -162.249, 1.93988037109375, 0, 0, 0.714111328125},  // 93
    {"_worlds_ground1b", MC, 5997.45, -329.099, 2.032958984375, 0, 0, 1.8093719482421875},  // 94
    {"_worlds_ground1b", MC, 5804.5, -160.499, 2.1017913818359375, 0, 0, 0.689605712890625},  // 95
    {"_worlds_ground1b", MC, 5639.4, -94.549, 1.74237060546875, 0, 0, 1.029571533203125},  // 96
    {"_worlds_ground1b", MC, 5441.75, 5.05, 2.12188720703125, 0, 0, 1.67034912109375},  // 97
    {"_worlds_ground1b", MC, 4969.5, 191.4, 2.82330322265625, 0, 0, 1.608978271484375},  // 98
    {"_worlds_ground1b", MC, 2919.05, 171, 1.992645263671875, 0, 0, 1.22943115234375},  // 99
    {"_worlds_ground1", MC, 3106.1, 169.35, 1.25, 0, 0, 1.24029541015625},  // 100
    {"_worlds_ground1", MC, 6516.8, -5.999, 12.276580810546875, 0, 0, 8.52142333984375},  // 101
    {"_worlds_ground1", MC, 8181.85, -75.799, 5.703094482421875, 0, 0, 4.379638671875},  // 102
    {"_worlds_ground1", MC, 7671.75, 342.25, 5.784332275390625, 0, 0, 5.44024658203125},  // 103
    {"_worlds_ground1", MC, 8181.85, 332.3, 5.9226531982421875, 0, 0, 5.44024658203125},  // 104
    {"_worlds_ground1", MC, 10864.5, -316.499, 5.80755615234375, 0, 0, 6.2206268310546875},  // 105
    {"_worlds_ground1", MC, 3813.3, 339.05, 6.898193359375, 0, 0, 5.1417236328125},  // 106
    {"_worlds_ground1", MC, 4479.45, 339.05, 6.898193359375, 0, 0, 5.1417236328125},  // 107
    {"_worlds_ground1", MC, 5141.6, 339.05, 5.3598480224609375, 0, 0, 5.1417236328125},  // 108
    {"_worlds_ground1", MC, 690.45, 428.45, 11.99212646484375, 0, 0, 4.221435546875},  // 109
    {"_worlds_ground1", MC, 1834.75, 428.45, 13.790863037109375, 0, 0, 4.221435546875},  // 110
    {"_worlds_ground1", MC, 10186, 254.75, 4.4200286865234375, 0, 0, 4.96038818359375},  // 111
    {"_FLD_BONUS__savePoint", MC, 2186.8, 219.4, 1, 0, 0, 1},  // 112
    {"_FLD_BONUS__savePoint", MC, 4312.45, 80.3, 1, 0, 0, 1},  // 113
    {"_FLD_BONUS__savePoint", MC, 7466.8, -78.999, 1, 0, 0, 1},  // 114
    // The middle layer: ground decoration among the house pieces, walls, constructions and cars.
    // Start row (authored): 27 grass strips along the top (428.45) of the three long low strips, from
    // x -473.149 to 2254.4 in x order (the westmost last in the tree), 97 to 111 apart (70.4 once,
    // from 1650.15 to 1720.55); 424.05 for the western 13, then 423.6, 422.55, 422.3 and 420.05 eastward.
    {"_worlds__Ground__grnd_plant_4", GR, -363.149, 424.05, 1, 0, 0, 1},  // 115
    {"_worlds__Ground__grnd_plant_4", GR, -256.249, 424.05, 1, 0, 0, 1},  // 116
    {"_worlds__Ground__grnd_plant_4", GR, -152.699, 424.05, 1, 0, 0, 1},  // 117
    {"_worlds__Ground__grnd_plant_4", GR, -43.699, 424.05, 1, 0, 0, 1},  // 118
    {"_worlds__Ground__grnd_plant_4", GR, 60.8, 424.05, 1, 0, 0, 1},  // 119
    {"_worlds__Ground__grnd_plant_4", GR, 160.55, 424.05, 1, 0, 0, 1},  // 120
    {"_worlds__Ground__grnd_plant_4", GR, 268.85, 424.05, 1, 0, 0, 1},  // 121
    {"_worlds__Ground__grnd_plant_4", GR, 374.55, 424.05, 1, 0, 0, 1},  // 122
    {"_worlds__Ground__grnd_plant_4", GR, 485.55, 424.05, 1, 0, 0, 1},  // 123
    {"_worlds__Ground__grnd_plant_4", GR, 588.75, 424.05, 1, 0, 0, 1},  // 124
    {"_worlds__Ground__grnd_plant_4", GR, 693.85, 424.05, 1, 0, 0, 1},  // 125
    {"_worlds__Ground__grnd_plant_4", GR, 803.15, 424.05, 1, 0, 0, 1},  // 126
    {"_worlds__Ground__grnd_plant_4", GR, 900.5, 423.6, 1, 0, 0, 1},  // 127
    {"_worlds__Ground__grnd_plant_4", GR, 1007.1, 423.6, 1, 0, 0, 1},  // 128
    // House front (given): wall slabs, wall tops, brick details, cement-block columns, lower piece first.
    {"_worlds__HOME_wall03", MC, 2373.6, 278.35, 1, 0, 0, 1},  // 129
    {"_worlds__Walls_Symbol_853e", GR, 2185.75, 254.85, 1, 0, 0, 1},  // 130
    // Climb beside the houses.
    {"_worlds__Ground__grnd_plant_Symbol_1953", GR, 2913.6, 283.8, 0.8355255126953125, -0.549102783203125, 0.549102783203125, 0.8355255126953125},  // 131
    {"_worlds__Walls_Symbol_853_fundament", GR, 3207.5, 230.75, 1, 0, 0, 1},  // 132
    // Dirt strip (authored): 13 dirt pieces along the raised stretch at 160.35, from x 3107.15 to
    // 4364.4, 98 to 110 apart; three runs, each followed by cement blocks.
    {"_worlds__Ground__grnd_dirt_4", GR, 3205.15, 160.35, 1, 0, 0, 1},  // 133
    {"_worlds__Ground__grnd_dirt_4", GR, 3107.15, 160.35, 1, 0, 0, 1},  // 134
    {"_worlds__Ground__grnd_dirt_4", GR, 3310.45, 160.35, 1, 0, 0, 1},  // 135
    {"_worlds__Ground__grnd_dirt_4", GR, 3420.45, 160.35, 1, 0, 0, 1},  // 136
    {"_worlds__Walls_Symbol_853_fundament", GR, 3207.5, 149.5, 1, 0, 0, 1},  // 137
    {"_worlds__HOME_wall03", MC, 2885.6, 278.35, 1, 0, 0, 1},  // 138
    {"_worlds__Ground__grnd_plant_Symbol_1951", GR, 3018.85, 205.15, 0.88861083984375, -0.458648681640625, 0.4586639404296875, 0.88861083984375},  // 139
    // Stairs toward the house; brick details and wall tops of the house front.
    {"_worlds__Construct__Palki_lestnica_Symbol_845", GR, 1866.45, 353.45, 1, 0, 0, 1},  // 140
    {"_worlds__Construct__Palki_lestnica_Symbol_845", GR, 1993.35, 289.7, 1, 0, 0, 1},  // 141
    {"_worlds__Walls_Symbol_852_a_fund", GR, 2097.85, 344, 1, 0, 0, 1},  // 142
    {"_worlds__Walls_Symbol_853e", GR, 2097.85, 264.35, 1, 0, 0, 1},  // 143
    {"_worlds__Walls_Symbol_852_a_fund", GR, 2098.35, 264.25, 1, 0, 0, 1},  // 144
    {"_worlds__Walls_Symbol_852_d", GR, 2113.85, 263.45, 1, 0, 0, 1},  // 145
    {"_worlds__Walls_Symbol_853e", GR, 2439.75, 254.85, 1, 0, 0, 1},  // 146
    {"_worlds__Walls_Symbol_853e", GR, 2692.05, 254.85, 1, 0, 0, 1},  // 147
    {"_worlds__Walls_Symbol_853e", GR, 2946.05, 254.85, 1, 0, 0, 1},  // 148
    {"_worlds__Ground__grnd_plant_4", GR, 1116.9, 423.6, 1, 0, 0, 1},  // 149
    {"_worlds__Ground__grnd_plant_4", GR, 1220.85, 423.6, 1, 0, 0, 1},  // 150
    {"_worlds__Ground__grnd_plant_4", GR, 1327.05, 423.6, 1, 0, 0, 1},  // 151
    {"_worlds__Ground__grnd_plant_4", GR, 1437.65, 422.55, 1, 0, 0, 1},  // 152
    {"_worlds__Ground__grnd_plant_4", GR, 1542.45, 422.55, 1, 0, 0, 1},  // 153
    {"_worlds__Ground__grnd_plant_4", GR, 1650.15, 422.55, 1, 0, 0, 1},  // 154
    {"_worlds__HOME_build_shadow01", MC, 3364.8, 277.95, 1.4269256591796875, 0, 0, 1.1990966796875},  // 155
    {"_worlds__Ground__grnd_plant_4", GR, 1720.55, 422.55, 1, 0, 0, 1},  // 156
    {"_worlds__Ground__grnd_dirt_4", GR, 3524.65, 160.35, 1, 0, 0, 1},  // 157
    {"_worlds__Ground__grnd_dirt_4", GR, 3628.15, 160.35, 1, 0, 0, 1},  // 158
    {"_worlds__Ground__grnd_dirt_4", GR, 3734.25, 160.35, 1, 0, 0, 1},  // 159
    {"_worlds__Ground__grnd_dirt_4", GR, 3836.65, 160.35, 1, 0, 0, 1},  // 160
    {"_worlds__Ground__grnd_dirt_4", GR, 4364.4, 158.5, 0.9965667724609375, 0.0825958251953125, -0.0825958251953125, 0.9965667724609375},  // 161
    {"_worlds__Ground__grnd_dirt_4", GR, 3943.95, 160.35, 1, 0, 0, 1},  // 162
    {"_worlds__Walls_Symbol_853_fundament", GR, 3461.55, 230.75, 1, 0, 0, 1},  // 163
    {"_worlds__Ground__grnd_dirt_4", GR, 4048.55, 160.35, 1, 0, 0, 1},  // 164
    {"_worlds__Ground__grnd_dirt_4", GR, 4151.65, 160.35, 1, 0, 0, 1},  // 165
    {"_worlds__Ground__grnd_dirt_4", GR, 4261, 160.35, 1, 0, 0, 1},  // 166
    {"_worlds__Walls_Symbol_853_fundament", GR, 3461.55, 149.5, 1, 0, 0, 1},  // 167
    {"_worlds__Walls_Symbol_853_fundament", GR, 3715.6, 231.85, 1, 0, 0, 1},  // 168
    {"_worlds__Walls_Symbol_853_fundament", GR, 3715.6, 150.6, 1, 0, 0, 1},  // 169
    {"_worlds__Walls_Symbol_853_fundament", GR, 3969.65, 231.85, 1, 0, 0, 1},  // 170
    {"_worlds__Walls_Symbol_853_fundament", GR, 3969.65, 150.6, 1, 0, 0, 1},  // 171
    {"_worlds__Walls_Symbol_853_fundament", GR, 4222.6, 231.85, 1, 0, 0, 1},  // 172
    {"_worlds__Walls_Symbol_853_fundament", GR, 4222.6, 150.6, 1, 0, 0, 1},  // 173
    {"_worlds__Walls_Symbol_853e", GR, 4475.45, 150.6, 1, 0, 0, 1},  // 174
    {"_worlds__Walls_Symbol_853e", GR, 4501.45, 150.6, 1, 0, 0, 1},  // 175
    // The span beyond the first wall: wall tops in two rows and the mirrored car above them.
    {"_worlds__machine_Car_Symbol_2124", GR, 4699.05, 78.5, -1, 0, 0, 1},  // 176
    {"_worlds__Walls_Symbol_853e", GR, 4747.45, 150.6, 1, 0, 0, 1},  // 177
    {"_worlds__Walls_Symbol_853e", GR, 4477.45, 306.6, 1, 0, 0, 1},  // 178
    {"_worlds__Walls_Symbol_853e", GR, 4732.45, 306.6, 1, 0, 0, 1},  // 179
    // Slopes (authored where not given): the grass, rock, dirt and concrete pieces laid end to end over
    // the hills in x order, each turned by the slope of the strips under it (positive where the ground
    // falls), its local point (0, 17) on the ground line; mostly the direction to the next piece is its
    // own turn. Stones on the first hilltop and on the flat second top.
    {"_worlds__Ground__grnd_plant_4a", GR, 5263.35, 171.95, 0.9895172119140625, -0.14434814453125, 0.14434814453125, 0.9895172119140625},  // 180
    {"_worlds__Ground__grnd_plant_4a", GR, 5470, 129, 0.8231353759765625, -0.567840576171875, 0.567840576171875, 0.8231353759765625},  // 181
    {"_worlds__Walls_Symbol_853e", GR, 4988.5, 306.6, 1, 0, 0, 1},  // 182
    // The second stairs and the second cement-block wall.
    {"_worlds__Construct__Palki_lestnica_Symbol_845", GR, 4988.55, 259.4, 1, 0, 0, 1.1999969482421875},  // 183
    {"_worlds__Construct__Palki_lestnica_Symbol_845", GR, 5115.8, 183.5, 1, 0, 0, 1.1999969482421875},  // 184
    {"_worlds__Walls_Symbol_853_fundament", GR, 5240, 224.25, 1, 0, 0, 1.06591796875},  // 185
    {"_worlds__Walls_Symbol_853_fundament", GR, 5240, 144.85, 1, 0, 0, 1},  // 186
    {"_worlds__Walls_Symbol_853_fundament", GR, 5492, 224.25, 1, 0, 0, 1.06591796875},  // 187
    {"_worlds__Walls_Symbol_853_fundament", GR, 5492, 144.85, 1, 0, 0, 1},  // 188
    {"_worlds__Ground__grnd_plant_4b", GR, 5576.45, 45.35, 0.7848663330078125, -0.6189117431640625, 0.6189117431640625, 0.7848663330078125},  // 189
    {"_worlds__Ground__grnd_plant_4b", GR, 5680, -35.349, 0.8609161376953125, -0.5087127685546875, 0.5087127685546875, 0.8609161376953125},  // 190
    {"_worlds__Ground__grnd_plant_Symbol_1944", GR, 5896.6, -113.899, 0.993560791015625, -0.113189697265625, 0.113189697265625, 0.993560791015625},  // 191
    {"_worlds__Ground__grnd_plant_4b", GR, 5790, -100.049, 0.956298828125, -0.2923736572265625, 0.2923736572265625, 0.956298828125},  // 192
    {"_worlds__Ground__grnd_plant_4b", GR, 6000, -175.849, 0.7986297607421875, -0.601806640625, 0.601806640625, 0.7986297607421875},  // 193
    {"_worlds__Ground__grnd_plant_4b", GR, 6110, -271.099, 0.7581329345703125, -0.6520843505859375, 0.6520843505859375, 0.7581329345703125},  // 194
    {"_worlds__Ground__grnd_plant_4b", GR, 6225, -360.949, 0.9631805419921875, -0.2688140869140625, 0.2688140869140625, 0.9631805419921875},  // 195
    {"_worlds__Ground__stones_Stone_1", GR, 6511.95, -468.849, 1, 0, 0, 1},  // 196
    {"_worlds__Ground__grnd_plant_4b", GR, 7060, -213.799, 0.9218597412109375, 0.38751220703125, -0.38751220703125, 0.9218597412109375},  // 197
    {"_worlds__Ground__grnd_rock_Symbol_32", GR, 6910.4, -331.249, 0.9084930419921875, -0.4178619384765625, 0.4178619384765625, 0.9084930419921875},  // 198
    {"_worlds__Ground__grnd_plant_4b", GR, 7170, -160.149, 0.9218597412109375, 0.38751220703125, -0.38751220703125, 0.9218597412109375},  // 199
    {"_worlds__Ground__grnd_plant_Symbol_1947", GR, 6925.25, -364.899, 0.7071075439453125, 0.7071075439453125, -0.7071075439453125, 0.7071075439453125},  // 200
    {"_worlds__Ground__grnd_plant_Symbol_1949", GR, 8318.1, -237.549, 0.9933624267578125, 0.11492919921875, -0.11492919921875, 0.9933624267578125},  // 201
    {"_worlds__Ground__grnd_plant_4b", GR, 6600, -461.449, 0.9781341552734375, 0.2079010009765625, -0.2079010009765625, 0.9781341552734375},  // 202
    {"_worlds__Ground__grnd_plant_4b", GR, 6780.4, -412.449, 0.8677520751953125, 0.4969635009765625, -0.4969635009765625, 0.8677520751953125},  // 203
    {"_worlds__Ground__grnd_rock_Symbol_31", GR, 8708.25, -41.749, 0.920501708984375, -0.390716552734375, 0.390716552734375, 0.920501708984375},  // 204
    {"_worlds__Ground__grnd_plant_Symbol_1947", GR, 8745.65, -95.949, 0.6156463623046875, 0.7880096435546875, -0.7880096435546875, 0.6156463623046875},  // 205
    // Start row, continued.
    {"_worlds__Ground__grnd_plant_4", GR, 1826.75, 422.55, 1, 0, 0, 1},  // 206
    {"_worlds__Ground__grnd_plant_4", GR, 1935.85, 422.55, 1, 0, 0, 1},  // 207
    // Props at the start: planks and stones over the start row.
    {"_worlds__Ground__stones_Symbol_2004", GR, 485.35, 345.3, -0.9954681396484375, -0.091796875, -0.091796875, 0.9954681396484375},  // 208
    {"_worlds__Ground__stones_Symbol_2004", GR, 684.85, 330.9, 0.998992919921875, 0, 0, 0.998992919921875},  // 209
    {"_worlds__Ground__stones_Symbol_2035", GR, 826.35, 397.1, 1, 0, 0, 1},  // 210
    {"_worlds__Ground__wood_Symbol_2046", GR, 432.75, 290.85, 1, 0, 0, 1},  // 211
    {"_worlds__Ground__wood_Symbol_2039", GR, 219.45, 375.45, 0.999847412109375, 0.0174407958984375, -0.0174407958984375, 0.999847412109375},  // 212
    // The two parked cars on the first wall.
    {"_worlds__machine_Car_Symbol_2117", GR, 3931.75, 81, 1, 0, 0, 1},  // 213
    {"_worlds__machine_Car_Symbol_2127", GR, 3651.85, 63.4, 1, 0, 0, 1},  // 214
    {"_worlds__Ground__grnd_plant_4", GR, 2039.35, 422.55, 1, 0, 0, 1},  // 215
    {"_worlds__Ground__grnd_plant_4", GR, 2147.75, 422.3, 1, 0, 0, 1},  // 216
    {"_worlds__Ground__grnd_plant_4", GR, 2254.4, 420.05, 1, 0, 0, 1},  // 217
    {"_worlds__Ground__stones_Symbol_2034", GR, 1564.25, 365.85, -1, 0, 0, 1},  // 218
    {"_worlds__Ground__wood_Symbol_2040", GR, 1242.9, 387.5, 1, 0, 0, 1},  // 219
    // Boxes, a barrel and a pallet on the first wall; the barrel and pallet at the roof line of the house.
    {"_worlds__Construct__boxes_Symbol_2011", GR, 3606.3, 124, 1, 0, 0, 1},  // 220
    {"_worlds__Construct__boxes_Symbol_2012", GR, 3566.75, 90.6, 1, 0, 0, 1},  // 221
    {"_worlds__Construct__boxes_Symbol_2011", GR, 3522.85, 124, 1, 0, 0, 1},  // 222
    {"_worlds__Construct__boxes_Symbol_2011", GR, 3484.35, 124, 1, 0, 0, 1},  // 223
    {"_worlds__Construct__boxes_Symbol_2011", GR, 3444.85, 124, 1, 0, 0, 1},  // 224
    {"_worlds__Construct__boxes_Symbol_2011", GR, 3400.85, 124, 1, 0, 0, 1},  // 225
    {"_worlds__Construct__barrels_Symbol_2009", GR, 3358.15, 140.35, 1, 0, 0, 1},  // 226
    {"_worlds__Construct__Palki_lestnica_Symbol_838", GR, 3401.8, 127.5, -1, 0, 0, 1},  // 227
    // The mirrored stone with its tufts; then the slopes, continued.
    {"_worlds__Ground__stones_Stone_2", GR, 1284.8, 405.7, -1, 0, 0, 1},  // 228
    {"_worlds__Ground__grnd_plant_4", GR, -473.149, 424.05, 1, 0, 0, 1},  // 229
    {"_worlds__Ground__grnd_plant_Symbol_1944", GR, 7396.5, -213.849, 0.8677520751953125, 0.4969635009765625, -0.4969635009765625, 0.8677520751953125},  // 230
    {"_worlds__Ground__grnd_plant_4", GR, 7270, -111.399, 0.86602783203125, 0.5, -0.5, 0.86602783203125},  // 231
    {"_worlds__Ground__grnd_plant_4", GR, 7355, -58.949, 0.86602783203125, 0.5, -0.5, 0.86602783203125},  // 232
    {"_worlds__Ground__grnd_plant_Symbol_1953", GR, 7531.85, -25.149, 0.9019317626953125, -0.42938232421875, 0.4293975830078125, 0.9019317626953125},  // 233
    {"_worlds__Ground__grnd_plant_4b", GR, 7645, -79.249, 0.8910064697265625, -0.4539794921875, 0.4539794921875, 0.8910064697265625},  // 234
    {"_worlds__Ground__grnd_plant_4b", GR, 7790, -161.999, 0.9062957763671875, -0.422607421875, 0.422607421875, 0.9062957763671875},  // 235
    {"_worlds__Ground__grnd_plant_4", GR, 7950, -236.599, 1, 0, 0, 1},  // 236
    {"_worlds__Ground__grnd_plant_4", GR, 8075, -236.599, 1, 0, 0, 1},  // 237
    {"_worlds__Construct__barrels_Symbol_2009", GR, 2389.55, 259.35, 1, 0, 0, 1},  // 238
    {"_worlds__Construct__Palki_lestnica_Symbol_838", GR, 2433.2, 246.5, -1, 0, 0, 1},  // 239
    {"_worlds__Ground__Beton_4b", GR, 8792.55, 26.4, 0.94378662109375, 0.33050537109375, -0.33050537109375, 0.94378662109375},  // 240
    {"_worlds__Ground__Beton_4b", GR, 8972.6, 87.15, 0.8260955810546875, 0.5635223388671875, -0.5635223388671875, 0.8260955810546875},  // 241
    {"_worlds__Ground__Beton_4a", GR, 9120.1, 184.8, 0.8625030517578125, 0.5060272216796875, -0.5060272216796875, 0.8625030517578125},  // 242
    {"_worlds__Ground__Beton_4a", GR, 9275, 288.95, 0.998382568359375, 0.0066070556640625, -0.006591796875, 0.998382568359375},  // 243
    // Finish row (authored): 11 grass strips at -323.549 from x 10358.5 to 11337.15, alternately 92.5 and 99.75 to 105 apart.
    {"_worlds__Ground__grnd_plant_4", GR, 10358.5, -323.549, 1, 0, 0, 1},  // 244
    {"_worlds__Ground__grnd_plant_4", GR, 10451, -323.549, 1, 0, 0, 1},  // 245
    {"_worlds__Ground__grnd_plant_4", GR, 10554.8, -323.549, 1, 0, 0, 1},  // 246
    {"_worlds__Ground__grnd_plant_4", GR, 10647.3, -323.549, 1, 0, 0, 1},  // 247
    {"_worlds__Ground__grnd_plant_4", GR, 10747.05, -323.549, 1, 0, 0, 1},  // 248
    {"_worlds__Ground__grnd_plant_4", GR, 10839.55, -323.549, 1, 0, 0, 1},  // 249
    {"_worlds__Ground__grnd_plant_4", GR, 10944.55, -323.549, 1, 0, 0, 1},  // 250
    {"_worlds__Ground__grnd_plant_4", GR, 11037.05, -323.549, 1, 0, 0, 1},  // 251
    {"_worlds__Ground__grnd_plant_4", GR, 11140.85, -323.549, 1, 0, 0, 1},  // 252
    {"_worlds__Ground__grnd_plant_4", GR, 11233.35, -323.549, 1, 0, 0, 1},  // 253
    {"_worlds__Ground__grnd_plant_4", GR, 11337.15, -323.549, 1, 0, 0, 1},  // 254
    // The third column of the second wall, then the slopes of the valley and the final climb.
    {"_worlds__Walls_Symbol_853_fundament", GR, 5745.8, 224.25, 1, 0, 0, 1.06591796875},  // 255
    {"_worlds__Walls_Symbol_853_fundament", GR, 5745.8, 144.85, 1, 0, 0, 1},  // 256
    // Stones on the hilltops, the concrete of the valley and the final climb.
    {"_worlds__Ground__stones_Stone_2", GR, 6408, -456.149, -0.9659271240234375, 0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 257
    {"_worlds__Ground__stones_Symbol_2034", GR, 8240, -290.949, 1, 0, 0, 1},  // 258
    {"_worlds__Ground__stones_Symbol_2032", GR, 8256.25, -278.799, -1, 0, 0, 1},  // 259
    {"_worlds__Ground__stones_Symbol_2035", GR, 8331.45, -253.599, 1, 0, 0, 1},  // 260
    {"_worlds__Ground__stones_Stone_2", GR, 8200.05, -265.249, -1, 0, 0, 1},  // 261
    {"_worlds__Ground__Beton_Symbol_799", GR, 9432.95, 227.65, 0.9360504150390625, -0.351837158203125, 0.351837158203125, 0.9360504150390625},  // 262
    {"_worlds__Ground__Beton_Symbol_783", GR, 9591.3, 163.05, 0.86602783203125, -0.5, 0.5, 0.86602783203125},  // 263
    {"_worlds__Ground__Beton_4", GR, 9620.3, 144.65, 1, 0, 0, 1},  // 264
    {"_worlds__Ground__Beton_4", GR, 9730.35, 144.65, 1, 0, 0, 1},  // 265
    {"_worlds__Ground__grnd_dirt_Symbol_1844", GR, 10202.95, -139.799, 0.1663360595703125, -0.985504150390625, 0.985504150390625, 0.1663360595703125},  // 266
    {"_worlds__Ground__grnd_plant_4a", GR, 10108.85, 2.9, 0.509033203125, -0.8607330322265625, 0.8607330322265625, 0.509033203125},  // 267
    {"_worlds__Ground__grnd_plant_4", GR, 10025.6, 76.35, 0.7071075439453125, -0.7071075439453125, 0.7071075439453125, 0.7071075439453125},  // 268
    {"_worlds__Ground__grnd_plant_Symbol_1960", GR, 10224.4, -323.399, 1, 0, 0, 1},  // 269
    {"_worlds__Ground__Beton_4a", GR, 9852.05, 145.85, 0.9284820556640625, -0.3713531494140625, 0.3713531494140625, 0.9284820556640625},  // 270
    {"_worlds__Ground__stones_Stone_1", GR, 3138.05, 147.95, -0.982513427734375, 0.182952880859375, 0.182952880859375, 0.982513427734375},  // 271
    {"_worlds__Ground__grnd_plant_4b", GR, 8576.25, -180.049, 0.9220123291015625, 0.3713531494140625, -0.3713531494140625, 0.9220123291015625},  // 272
    // The wall top that ends the house front row.
    {"_worlds__Walls_Symbol_853e", GR, 3109.6, 254.35, 1, 0, 0, 1},  // 273
    // Lower row (authored): 10 grass strips at 531.55 from x 2352.5 to 3299.45 at the foot of the
    // house front, 88.1 to 116.4 apart; the one at 3211.35 last in the tree.
    {"_worlds__Ground__grnd_plant_4", GR, 2352.5, 531.55, 1, 0, 0, 1},  // 274
    {"_worlds__Ground__grnd_plant_4", GR, 2468.9, 531.55, 1, 0, 0, 1},  // 275
    {"_worlds__Ground__grnd_plant_4", GR, 2572.3, 531.55, 1, 0, 0, 1},  // 276
    {"_worlds__Ground__grnd_plant_4", GR, 2681.75, 531.55, 1, 0, 0, 1},  // 277
    {"_worlds__Ground__grnd_plant_4", GR, 2789.6, 531.55, 1, 0, 0, 1},  // 278
    {"_worlds__Ground__grnd_plant_4", GR, 2891.2, 531.55, 1, 0, 0, 1},  // 279
    {"_worlds__Ground__grnd_plant_4", GR, 2998.7, 531.55, 1, 0, 0, 1},  // 280
    {"_worlds__Ground__grnd_plant_4", GR, 3104.05, 531.55, 1, 0, 0, 1},  // 281
    {"_worlds__Ground__grnd_plant_4", GR, 3299.45, 531.55, 1, 0, 0, 1},  // 282
    {"_worlds__Ground__grnd_plant_4", GR, 3211.35, 531.55, 1, 0, 0, 1},  // 283
    // The vehicle is drawn here; the coins and boxes over it.
    {"car_container", MC, 137.45, 351.1, 1, 0, 0, 1},  // 284
    {"BONUS_CONTAINER", MC, 1460.4, -60.999, 1, 0, 0, 1},  // 285
    // Foreground, over the vehicle and the coins: the fence of the start, trees and bushes.
    {"_worlds__Construct__Zabor_Symbol_932_\xd1\x81", GR, -231.449, 303.5, 1, 0, 0, 1},  // 286
    {"_worlds__Construct__Zabor_Symbol_932_\xd1\x81", GR, -54.949, 303.5, 1, 0, 0, 1},  // 287
    {"_worlds__Construct__Zabor_Symbol_932_\xd1\x81", GR, -405.749, 303.5, 1, 0, 0, 1},  // 288
    {"_worlds__Construct__Zabor_Symbol_932_\xd1\x81", GR, 468.9, 303.5, 1, 0, 0, 1},  // 289
    {"_worlds__Construct__Zabor_Symbol_932_\xd1\x81", GR, 645.4, 303.5, 1, 0, 0, 1},  // 290
    {"_worlds__Construct__Zabor_Symbol_932_\xd1\x81", GR, 118.1, 303.5, 1, 0, 0, 1},  // 291
    {"_worlds__plant_derevo_Symbol_2094", GR, -25.299, 36.7, 1, 0, 0, 1},  // 292
    {"_worlds__Construct__Zabor_Symbol_932_\xd1\x81", GR, 294.6, 303.5, 1, 0, 0, 1},  // 293
    {"_worlds__Construct__Zabor_Symbol_932_\xd1\x81", GR, 819.1, 303.5, 1, 0, 0, 1},  // 294
    {"_worlds__plant_derevo_Symbol_2094", GR, -604.199, 55.45, 1, 0, 0, 1},  // 295
    {"_worlds__plant_3", GR, -438.699, 242.95, 1, 0, 0, 1},  // 296
    {"_worlds__plant_2", GR, -483.249, 368.35, 1, 0, 0, 1},  // 297
    {"_worlds__machine_Car_Symbol_2125", GR, 5728.5, 66.4, -1, 0, 0, 1},  // 298
    {"_worlds__plant_1", GR, 112.3, 406.85, 1, 0, 0, 1},  // 299
    {"_worlds__plant_1", GR, 534.25, 423.85, 1, 0, 0, 1},  // 300
    {"_worlds__plant_derevo_Symbol_2094", GR, 1411.95, 45.95, 1, 0, 0, 1},  // 301
    {"_worlds__plant_1", GR, 1581.45, 417.6, 1, 0, 0, 1},  // 302
    {"_worlds__plant_1", GR, 1900.4, 416.6, 1, 0, 0, 1},  // 303
    {"_worlds__plant_3", GR, 1960.3, 280.15, 1, 0, 0, 1},  // 304
    {"_worlds__plant_S_3", GR, 2149.75, 344.7, 1, 0, 0, 1},  // 305
    {"_worlds__plant_2", GR, 2107.65, 382.1, 1, 0, 0, 1},  // 306
    {"_worlds__plant_2", GR, 2308.95, 362.1, 1, 0, 0, 1},  // 307
    {"_worlds__plant_S_3", GR, 2215, 422.3, 1, 0, 0, 1},  // 308
    {"_worlds__plant_derevo_Symbol_2092", GR, 3068.3, 214.7, 0.9981842041015625, 0.03948974609375, -0.03948974609375, 0.9981842041015625},  // 309
    {"_worlds__plant_S_3", GR, 3280.35, 412.45, 1, 0, 0, 1},  // 310
    // The sign post beside the finish; palms before the hills.
    {"_worlds__machine_sign_tube", MC, 10618.15, -484.799, 1, 0, 0, 1},  // 311
    {"_worlds__plant_derevo_Symbol_2093", GR, 5769.45, -393.699, 1, 0, 0, 1},  // 312
    {"_worlds__plant_derevo_Symbol_2092", GR, 5651.9, -379.749, 0.9949493408203125, -0.0949249267578125, 0.0949249267578125, 0.9949493408203125},  // 313
    // The hills (authored where not given): tufts at the line the decoration grass traces (17 above the
    // strips' top), the grass1 tufts 20 to 50 above it, the others within 50; each leans with the slope
    // under it, within a few degrees of upright on the tops.
    {"_worlds__plant_Symbol_2026", GR, 5850.45, -158.499, 0.9666900634765625, -0.245513916015625, 0.245513916015625, 0.9666900634765625},  // 314
    {"_worlds__plant_2", GR, 5770.7, -167.599, 1, 0, 0, 1},  // 315
    {"_worlds__plant_2", GR, 6035.45, -331.099, 1, 0, 0, 1},  // 316
    {"_worlds__plant_1", GR, 6049, -247.599, 1, 0, 0, 1},  // 317
    {"_worlds__plant_Symbol_2026", GR, 6180, -361.649, 0.8290252685546875, -0.5591888427734375, 0.5591888427734375, 0.8290252685546875},  // 318
    {"_worlds__plant_Symbol_2030", GR, 6364.45, -467.599, 1, 0, 0, 1},  // 319
    {"_worlds__plant_Symbol_2026", GR, 6575.5, -490.249, 0.9956512451171875, 0.0868988037109375, -0.0868988037109375, 0.9956512451171875},  // 320
    {"_worlds__plant_Symbol_2026", GR, 6680, -484.499, 0.9933624267578125, 0.1150054931640625, -0.1150054931640625, 0.9933624267578125},  // 321
    {"_worlds__plant_Symbol_2026", GR, 6790, -450.549, 0.9061126708984375, 0.423004150390625, -0.423004150390625, 0.9061126708984375},  // 322
    {"_worlds__plant_Symbol_2026", GR, 6890, -392.899, 0.9471282958984375, 0.320831298828125, -0.320831298828125, 0.9471282958984375},  // 323
    {"_worlds__plant_Symbol_2026", GR, 6995, -294.499, 0.8746185302734375, 0.48480224609375, -0.48480224609375, 0.8746185302734375},  // 324
    {"_worlds__plant_Symbol_2026", GR, 7070, -240.049, 0.8987884521484375, 0.4383544921875, -0.4383544921875, 0.8987884521484375},  // 325
    {"_worlds__plant_Symbol_2027", GR, 5931, -172.049, 0.9501495361328125, -0.311737060546875, 0.311737060546875, 0.9501495361328125},  // 326
    {"_worlds__plant_Symbol_2027", GR, 5969.35, -185.999, 0.8081817626953125, -0.588348388671875, 0.588348388671875, 0.8081817626953125},  // 327
    {"_worlds__plant_Symbol_2026", GR, 7135, -204.349, 0.8987884521484375, 0.4383544921875, -0.4383544921875, 0.8987884521484375},  // 328
    {"_worlds__plant_Symbol_2026", GR, 7185, -194.949, 0.89483642578125, 0.436431884765625, -0.436431884765625, 0.89483642578125},  // 329
    {"_worlds__plant_Symbol_2026", GR, 7225, -156.449, 0.8987884521484375, 0.4383544921875, -0.4383544921875, 0.8987884521484375},  // 330
    {"_worlds__plant_Symbol_2026", GR, 7262, -149.399, 0.8746185302734375, 0.48480224609375, -0.48480224609375, 0.8746185302734375},  // 331
    {"_worlds__plant_Symbol_2026", GR, 7300, -113.199, 0.8746185302734375, 0.48480224609375, -0.48480224609375, 0.8746185302734375},  // 332
    {"_worlds__plant_Symbol_2028", GR, 7387.5, -65.899, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 333
    {"_worlds__plant_Symbol_2027", GR, 7423, -48.999, 0.974395751953125, 0.2247772216796875, -0.2247772216796875, 0.974395751953125},  // 334
    {"_worlds__plant_Symbol_2027", GR, 7455, -53.999, 0.9990386962890625, 0.043609619140625, -0.043609619140625, 0.9990386962890625},  // 335
    {"_worlds__plant_Symbol_2027", GR, 7492.2, -43.349, 0.9281768798828125, -0.36724853515625, 0.36724853515625, 0.9281768798828125},  // 336
    {"_worlds__plant_Symbol_2026", GR, 7700, -130.599, 0.8453369140625, -0.5342254638671875, 0.5342254638671875, 0.8453369140625},  // 337
    {"_worlds__plant_Symbol_2026", GR, 7790, -210.799, 0.908477783203125, -0.41790771484375, 0.41790771484375, 0.908477783203125},  // 338
    {"_worlds__plant_Symbol_2026", GR, 7880, -228.299, 0.936767578125, -0.34991455078125, 0.34991455078125, 0.936767578125},  // 339
    {"_worlds__plant_Symbol_2026", GR, 7990, -264.599, 0.9993896484375, -0.0348968505859375, 0.0348968505859375, 0.9993896484375},  // 340
    {"_worlds__plant_Symbol_2026", GR, 8085, -281.599, 0.9990386962890625, 0.043609619140625, -0.043609619140625, 0.9990386962890625},  // 341
    {"_worlds__plant_Symbol_2026", GR, 8160, -260.599, 0.9993896484375, -0.0348968505859375, 0.0348968505859375, 0.9993896484375},  // 342
    {"_worlds__plant_Symbol_2029", GR, 8336.8, -279.649, 1, 0, 0, 1},  // 343
    {"_worlds__plant_Symbol_2026", GR, 8240, -273.599, 0.9993896484375, -0.0348968505859375, 0.0348968505859375, 0.9993896484375},  // 344
    {"_worlds__plant_trava_Symbol_1989", GR, 8361.3, -230.649, 1, 0, 0, 1},  // 345
    {"_worlds__plant_Symbol_2026", GR, 8470, -252.549, 0.9340362548828125, 0.3571319580078125, -0.3571319580078125, 0.9340362548828125},  // 346
    {"_worlds__plant_Symbol_2026", GR, 8565, -224.299, 0.9400634765625, 0.3409576416015625, -0.3409576416015625, 0.9400634765625},  // 347
    {"_worlds__plant_Symbol_2026", GR, 8663.35, -179.599, 0.856536865234375, 0.5074615478515625, -0.5074615478515625, 0.856536865234375},  // 348
    {"_worlds__plant_trava_Symbol_1987", GR, 8715.2, -114.349, 0.86602783203125, 0.5, -0.5, 0.86602783203125},  // 349
    // Before the finish, then the two concrete posts of the span.
    {"_worlds__plant_derevo_Symbol_2094", GR, 9857.35, -300.999, 0.99627685546875, -0.0828857421875, 0.0828857421875, 0.99627685546875},  // 350
    {"_worlds__plant_2", GR, 10048.45, -1.999, 1, 0, 0, 1},  // 351
    {"_worlds__plant_1", GR, 10213.75, -283.649, 1, 0, 0, 1},  // 352
    {"_worlds__Walls_Symbol_853c_1", GR, 4739.25, 128.45, 1, 0, 0, 1},  // 353
    {"_worlds__Walls_Symbol_853c_1", GR, 4214.6, 128.45, 1, 0, 0, 1},  // 354
};

// Ties each clip name to its array. The string is what placements refer to, while the array's own
// identifier plays no part in the match, so renaming a clip means changing its row and all its
// placements together. Upper and lower case and doubled underscores belong to the name. Two rows
// hold more than one image: "level02", which the root placement asks for, and "BONUS_CONTAINER",
// which is child 285 of that level. Other clips used in the level, such as "_worlds_ground1", have
// no row here. BM placements name a bitmap directly, and this table has no rows for bitmaps.
constexpr cLevelComposition COMPOSITIONS[] = {
    {"_worlds__Ground__Beton_4b", GROUND_BETON_4B_PARTS},
    {"_worlds__Ground__Beton_4a", GROUND_BETON_4A_PARTS},
    {"_worlds__Ground__Beton_Symbol_799", GROUND_BETON_SYMBOL_799_PARTS},
    {"_worlds__Ground__grnd_dirt_Symbol_1844", GROUND_GRND_DIRT_SYMBOL_1844_PARTS},
    {"_worlds__Walls_Symbol_852_a_fund", WALLS_SYMBOL_852_A_FUND_PARTS},
    {"_worlds__Walls_Symbol_852_d", WALLS_SYMBOL_852_D_PARTS},
    {"_worlds__Construct__Palki_lestnica_Symbol_845", CONSTRUCT_PALKI_LESTNICA_SYMBOL_845_PARTS},
    {"_worlds__Construct__boxes_Symbol_2011", CONSTRUCT_BOXES_SYMBOL_2011_PARTS},
    {"_worlds__Construct__boxes_Symbol_2012", CONSTRUCT_BOXES_SYMBOL_2012_PARTS},
    {"_worlds__machine_Car_Symbol_2124", MACHINE_CAR_SYMBOL_2124_PARTS},
    {"_worlds__machine_Car_Symbol_2125", MACHINE_CAR_SYMBOL_2125_PARTS},
    {"BONUS_CONTAINER", BONUS_CONTAINER_PARTS},
    {"level02", LEVEL02_PARTS},
};

// The root: a "movie clip" at (0, 0) whose all-zero matrix the builder reads as the identity.
constexpr cLevelPlacement ROOT = {"level02", MC, 0, 0, 0, 0, 0, 0};

}  // namespace

// Builds a temporary table from the local compositions followed by the shared ones, expands the
// root placement and returns the resulting node by value. This method keeps no copy, so a further
// call does the whole expansion again. Positions in the tables are relative to the parent clip.
// The bonus container, for instance, stands at (1460.4, -60.999) without scale or turn, so its
// first coin, listed at (4879.85, -412.249), appears in the level at (6340.25, -473.248). Moving
// the container shifts all 55 collectables, and a new one needs its level position minus the
// container's.
cLevelNode cLevel02::getLevelDescription() { return cLevelTable(COMPOSITIONS, SHARED_COMPOSITIONS).expand(ROOT); }
