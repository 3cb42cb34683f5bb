#include "cLevel01.h"

#include "cLevelSharedParts.h"
#include "cLevelTable.h"

// The tree of the second level played. Every number stands as the level holds it: positions
// are multiples of 0.05 (a negative one 0.001 nearer zero, -15 as -14.999) and the matrix
// values a, b, c, d multiples of 1/65536, written out in full.
//
// Root children in draw order, back to front: background houses, walls, props and plants 0-92
// with the finish at 2, save points 93-97, the main terrain run 98-165, ground decoration
// interleaved with props, parked cars and wall tops 166-393, the vehicle's layer 394, the
// collectables 395, and the foreground plants, fences, post, truck, water tower and pillars
// 396-453.
//
// Where only rows, counts and extents were fixed, the places are authored; each run says by what
// rule. The ground line is the top of the terrain strips (gr1 full, gr1a falling to the right,
// gr1b rising); a decoration piece has its own ground line 14 below its top edge.

namespace {

using namespace level_parts;

// Ground decoration: dirt, sand, rock, grass and stone pictures.

constexpr cLevelPlacement GROUND_GRND_DESERT_4_PARTS[] = {
    {"_worlds_bitmaps_grnd_sand04_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement GROUND_GRND_DESERT_SYMBOL_1964_PARTS[] = {
    {"_worlds_bitmaps_grnd_sand00_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement GROUND_GRND_DESERT_SYMBOL_1972_PARTS[] = {
    {"_worlds_bitmaps_grnd_sand03a_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement GROUND_GRND_DESERT_SYMBOL_1977_PARTS[] = {
    {"_worlds_bitmaps_grnd_sand05_png", BM, 0, 0, 1, 0, 0, 1},
};

// House pieces, then the buildings put together from them.

constexpr cLevelPlacement HOME_WALL02_PARTS[] = {
    {"_worlds_bitmaps_wall_fill01_jpg", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement HOME_WALL02A_PARTS[] = {
    {"_worlds_bitmaps_wall_fill01a_jpg", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement HOME_WINDOW02_PARTS[] = {
    {"_worlds_bitmaps_wl_win02_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement HOME_WINDOW05_PARTS[] = {
    {"_worlds_bitmaps_wl_win05a_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement HOME_WINDOW06_PARTS[] = {
    {"_worlds_bitmaps_wl_win06a_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement HOME_WINDOW06A_PARTS[] = {
    {"_worlds_bitmaps_wl_win06b_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement HOME_DOOR01_PARTS[] = {
    {"_worlds_bitmaps_wl_door01_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement TMP_WALL_PARTS[] = {
    {"_worlds__HOME_wall01", MC, 256, 1.85, -1, 0, 0, 1},
    {"_worlds__HOME_build_shadow01", MC, 224.8, 0, 1.3887786865234375, 0, 0, 0.59283447265625},
};

// Construction props: fences, pipes, boxes, barrels, pallets and planks.

constexpr cLevelPlacement CONSTRUCT_SYMBOL_850_PARTS[] = {
    {"_worlds_bitmaps_tube01_png", BM, 0, 0, 1, 0, 0, 1},
};

// Machines.

constexpr cLevelPlacement MACHINE_TRUCK_SYMBOL_2233_PARTS[] = {
    {"_worlds__machine_Truck__worlds_bitmaps_truck06_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement MACHINE_WATERTOWER01_PARTS[] = {
    {"_worlds_bitmaps_watertower1_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement MACHINE_WATERTOWER02_PARTS[] = {
    {"_worlds_bitmaps_watertower2_png", BM, 0, 0, 1, 0, 0, 1},
};

// The 69 entries of the bonus container in bonus order; the punk02 box turned by 30 degrees.

constexpr cLevelPlacement BONUS_CONTAINER_PARTS[] = {
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 2762.05, -68.299, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 147.55, 255.05, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, -95.899, 288.05, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 1511.85, 273, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 871.4, 430.1, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 931.4, 430.1, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 996.2, 430.1, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 2927.95, -66.199, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 2980.5, -66.199, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 3034.25, -66.199, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 2919.2, 86.3, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 2998.05, 119.8, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 3076.75, 176.1, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 3538.25, -258.349, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 3688.4, -234.249, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 3638.4, -194.249, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 3734.45, -194.249, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 3797.45, -146.249, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 3866.45, -146.249, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 3872.9, 317.65, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 3968.25, 293.8, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 4139, 273.6, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 4606.4, -30.299, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 4504.35, -60.299, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 4686.4, 13.7, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 4844.95, 88.6, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 4894.95, 88.6, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 4790.95, 88.6, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 4728.95, 265.6, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 4854.95, 222.6, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 4544.95, 307.6, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 6022.75, 203.75, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 6104.75, 227.75, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 6186.75, 270.75, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 7481.1, 349.8, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 7676.55, 430.65, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 7760.55, 382.65, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 7817.55, 337.65, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 7877.55, 270.65, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 7973.55, 238.65, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 9168.55, 247.75, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 8868.5, 216.75, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 8962.7, 185.75, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 9061.75, 206.75, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 9398.05, 406.1, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 7451.1, 399.8, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 7518.1, 307.8, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 9237.55, 302.75, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 9468.05, 406.1, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 9546.05, 406.1, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 9631.05, 406.1, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 9715, 406.1, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 8988.1, 406.1, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 9068.1, 406.1, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 9146.1, 406.1, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 9231.1, 406.1, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 9315.05, 406.1, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 1056.7, 430.1, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 1124.65, 430.1, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 2843.2, 80.3, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 2751.2, 41.3, 1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_box04b", MC, 5435.7, 196.35, 1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_box05a", MC, 5687, 200.85, 1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_box05c", MC, 5638.65, 161.35, 1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_box05a", MC, 5602.5, 200.85, 1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_box05a", MC, 5757, 200.85, 1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_punk01", MC, 10641.5, 492.7, 1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_punk02", MC, 7080.85, 546.25, 0.86602783203125, 0.5, -0.5, 0.86602783203125},
    {"_FLD_BONUS__new_bonuses_bonus4", MC, 6004.75, 327.8, 1, 0, 0, 1},
};

// The root's 454 children in draw order.
constexpr cLevelPlacement LEVEL01_PARTS[] = {
    // Background, behind the terrain: a bush and a tree behind the finish, then the finish.
    {"_worlds__plant_3", GR, 11238.45, 371.7, 1, 0, 0, 1},  // 0
    {"_worlds__plant_derevo_Symbol_2094", GR, 11208, 155.4, 1, 0, 0, 1},  // 1
    {"_FLD_LEVEL_Finish", MC, 11259.65, 313.95, 1, 0, 0, 1},  // 2
    // The start: a bush, a palm, the garage and the house, fences and pipes over the first pit.
    {"_worlds__plant_3", GR, -763.899, 164.35, -1, 0, 0, 1},  // 3
    {"_worlds__plant_derevo_Symbol_2093", GR, 584.2, 73.45, 1, 0, 0, 1},  // 4
    {"_worlds__Construct__Zabor_Symbol_934", GR, 673.1, 351.35, 1, 0, 0, 1},  // 5
    {"_worlds__HOME__GARAG_1", MC, -151.649, 49.45, 1, 0, 0, 1},  // 6
    {"_worlds__HOME__DOM_1", MC, -650.999, -194.149, 1, 0, 0, 1},  // 7
    {"_worlds__Construct__Zabor_Symbol_934", GR, 895.65, 351.35, 1, 0, 0, 1},  // 8
    {"_worlds__Construct_Symbol_850", GR, 678.95, 400.85, 1, 0, 0, 1},  // 9
    {"_worlds__Construct_Symbol_850", GR, 1016.95, 400.85, 1, 0, 0, 1},  // 10
    {"_worlds__Construct__Zabor_Symbol_934", GR, 1725.5, 186.25, 1, 0, 0, 1},  // 11
    {"_worlds__Construct__Zabor_Symbol_934", GR, 1502.5, 231.05, 1, 0, 0, 1},  // 12
    {"_worlds__Construct_Symbol_850", GR, 1556.8, 359.4, 0.8865203857421875, -0.4594573974609375, 0.4594573974609375, 0.8865203857421875},  // 13
    // Two palms behind the second garage.
    {"_worlds__plant_derevo_Symbol_2093", GR, 2012.55, -207.549, 1, 0, 0, 1},  // 14
    {"_worlds__plant_derevo_Symbol_2093", GR, 2768.05, -246.499, 1, 0, 0, 1},  // 15
    // The two-storey building, column by column. The windows are authored: an upper row (y -47.149
    // to -40.149) and a lower row (157.35 to 163.8), each window inside one column of fills and
    // clear of its neighbours; fills and tops stand at the columns given.
    {"_worlds__HOME_wall02", MC, 2870.05, -89.099, 1, 0, 0, 1},  // 16
    {"_worlds__HOME_wall02a", MC, 2866.2, 166.9, 1, 0, 0, 1},  // 17
    {"_worlds__HOME_wall02", MC, 3122.2, -89.099, 1, 0, 0, 1},  // 18
    {"_worlds__HOME_wall02a", MC, 3122.2, 167.4, 1, 0, 0, 1},  // 19
    {"_worlds__HOME_wall02", MC, 3378.2, -89.099, 1, 0, 0, 1},  // 20
    {"_worlds__HOME_wall02a", MC, 3378.2, 167.4, 1, 0, 0, 1},  // 21
    {"_worlds__HOME_wall02", MC, 3634.2, -89.099, 1, 0, 0, 1},  // 22
    {"_worlds__HOME_wall02a", MC, 3634.2, 167.4, 1, 0, 0, 1},  // 23
    {"_worlds__HOME_window06a", MC, 3182.8, -40.899, 1, 0, 0, 1},  // 24
    {"_worlds__HOME_window06", MC, 3274.3, -40.149, 1, 0, 0, 1},  // 25
    {"_worlds__HOME_window02", MC, 3516.35, -41.149, 0.9503326416015625, 0, 0, 1.208160400390625},  // 26
    {"_worlds__HOME_window06a", MC, 3426.75, 163.8, 1, 0, 0, 1},  // 27
    {"_worlds__HOME_door01", MC, 3646.15, 188.3, 1, 0, 0, 1},  // 28
    {"_worlds__HOME_window05a", MC, 3742.15, 157.35, 1, 0, 0, 1},  // 29
    {"_worlds__HOME_window05", MC, 2934.75, -47.149, 1.1181488037109375, 0, 0, 1.16943359375},  // 30
    {"_worlds__HOME_wall02", MC, 3888.05, -89.099, 1, 0, 0, 1},  // 31
    {"_worlds__HOME_wall02a", MC, 3890.2, 167.4, 1, 0, 0, 1},  // 32
    {"_worlds__HOME_window02", MC, 3530.35, 162.3, 0.9503326416015625, 0, 0, 1.208160400390625},  // 33
    {"_worlds__HOME_window06a", MC, 3680.7, -40.899, 1, 0, 0, 1},  // 34
    {"_worlds__HOME_window05", MC, 3772.75, -44.149, 1.1181488037109375, 0, 0, 1.16943359375},  // 35
    {"_worlds__HOME_window06a", MC, 3898.7, 163.8, 1, 0, 0, 1},  // 36
    {"_worlds__HOME_window06", MC, 3990.2, 163.05, 1, 0, 0, 1},  // 37
    {"_worlds__HOME_window02", MC, 3988.9, -41.149, 0.9503326416015625, 0, 0, 1.208160400390625},  // 38
    {"_worlds__HOME_window02", MC, 3910.35, -41.149, 0.9503326416015625, 0, 0, 1.208160400390625},  // 39
    {"_worlds__machine_watertower02", MC, 3169.05, -368.999, 1, 0, 0, 1},  // 40
    {"_worlds__Walls_Symbol_853e", GR, 2869.2, -121.099, 1, 0, 0, 1},  // 41
    {"_worlds__Walls_Symbol_853e", GR, 3122.2, -121.099, 1, 0, 0, 1},  // 42
    {"_worlds__Walls_Symbol_853e", GR, 3373.7, -121.099, 1, 0, 0, 1},  // 43
    {"_worlds__Walls_Symbol_853e", GR, 3602.2, -121.099, 1, 0, 0, 1},  // 44
    {"_worlds__Walls_Symbol_853e", GR, 3858.2, -121.099, 1, 0, 0, 1},  // 45
    {"_worlds__HOME_wall02", MC, 4144.05, -81.099, 1, 0, 0, 1},  // 46
    {"_worlds__HOME_wall02a", MC, 4144.05, 167.4, 1, 0, 0, 1},  // 47
    {"_worlds__HOME_build_shadow01", MC, 4366.7, -89.899, 1.4219818115234375, 0, 0, 1.8779754638671875},  // 48
    {"_worlds__HOME_door01", MC, 4165.15, 192.3, 1, 0, 0, 1},  // 49
    {"_worlds__HOME_window05a", MC, 4251.15, 163.35, 1, 0, 0, 1},  // 50
    {"_worlds__HOME_window05", MC, 4162.7, -40.899, 1.1181488037109375, 0, 0, 1.16943359375},  // 51
    {"_worlds__Walls_Symbol_853e", GR, 4110.95, -121.099, 1, 0, 0, 1},  // 52
    // The second garage with a wall fill and its shade; low walls in front of and after the
    // building.
    {"_worlds__HOME__GARAG_1", MC, 1974.95, 54.5, 1, 0, 0, 1},  // 53
    {"_worlds__HOME_wall01", MC, 2705.55, 57.9, 1, 0, 0, 1},  // 54
    {"_worlds__HOME_build_shadow01", MC, 2929.9, 55.6, 1.4208831787109375, 0, 0, 0.6293182373046875},  // 55
    {"_worlds__HOME_wall01", MC, 3217.05, 179.4, -1, 0, 0, 1},  // 56
    {"_worlds__HOME_build_shadow01", MC, 3185.75, 182.6, 1.3887786865234375, 0, 0, 0.6155548095703125},  // 57
    {"_worlds__HOME_wall01", MC, 4713, 64.45, -1, 0, 0, 1},  // 58
    {"_worlds__HOME_wall01", MC, 4967, 64.45, -1, 0, 0, 1},  // 59
    {"_worlds__Walls_Symbol_853e", GR, 4456.4, 31.45, 1, 0, 0, 1},  // 60
    {"_worlds__HOME_build_shadow01", MC, 4936.45, 61.65, 1.3887786865234375, 0, 0, 0.6306304931640625},  // 61
    {"_worlds__Walls_Symbol_853e", GR, 4679.65, 31.45, 1, 0, 0, 1},  // 62
    {"_worlds__HOME_wall01", MC, 5193.15, 191.5, -1, 0, 0, 1},  // 63
    {"_worlds__plant_derevo_Symbol_2091", GR, 5646.95, -44.649, 0.9988861083984375, -0.0439453125, 0.0439453125, 0.9988861083984375},  // 64
    // Authored: a palm of the middle of the course, behind the strip at 6008.5, its foot about 10
    // below the ground line (328.5).
    {"_worlds__plant_derevo_Symbol_2093", GR, 6150.05, -199.999, 1, 0, 0, 1},  // 65
    {"_worlds__HOME_wall01", MC, 5447.15, 191.5, -1, 0, 0, 1},  // 66
    {"_worlds__HOME_wall01", MC, 5671.1, 191.5, -1, 0, 0, 1},  // 67
    {"_worlds__plant_derevo_Symbol_2093", GR, 9492.4, 117.1, 0.9332122802734375, 0.3583526611328125, -0.3583526611328125, 0.9332122802734375},  // 68
    {"_worlds__plant_derevo_Symbol_2092", GR, 9330.85, 113.4, 0.9941558837890625, 0.1046142578125, -0.1046142578125, 0.9941558837890625},  // 69
    {"_worlds__Construct__Zabor_Symbol_932_\xd1\x81", GR, 9125.65, 291.1, 1, 0, 0, 1},  // 70
    {"_worlds__Construct__Zabor_Symbol_932_\xd1\x81", GR, 9296.15, 291.1, 1, 0, 0, 1},  // 71
    {"_worlds__Construct__Zabor_Symbol_932_\xd1\x81", GR, 9467.2, 291.1, 1, 0, 0, 1},  // 72
    {"_worlds__Walls_Symbol_853c_1", GR, 8883.9, 255.65, 1, 0, 0, 1},  // 73
    {"_worlds__plant_S_2", GR, 9428.4, 331.45, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 74
    {"_worlds__Walls_Symbol_853c_1", GR, 9380.15, 255, 1, 0, 0, 1},  // 75
    {"_worlds__Construct_Symbol_850", GR, 8833, 413.85, 1, 0, 0, 1},  // 76
    {"_worlds__Walls_Symbol_853_fundament", GR, 7535.7, 421.5, 1, 0, 0, 1},  // 77
    {"_worlds__plant_derevo_Symbol_2091", GR, 6870.65, 252.5, 0.984832763671875, 0.1702880859375, -0.1702880859375, 0.984832763671875},  // 78
    {"_worlds__plant_S_2", GR, 6933.3, 443.25, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 79
    {"_worlds__plant_3", GR, 8410.15, 116.4, 1, 0, 0, 1},  // 80
    {"_worlds__plant_2", GR, 8376.5, 202, 1, 0, 0, 1},  // 81
    {"_worlds__Construct_Symbol_850", GR, 9171, 413.85, 1, 0, 0, 1},  // 82
    {"_worlds__Construct_Symbol_850", GR, 9507.15, 413.85, 1, 0, 0, 1},  // 83
    {"_worlds__Construct_Symbol_850", GR, 9845.15, 413.85, 1, 0, 0, 1},  // 84
    // The end: trees and bushes around the finish. The bushes not given in full are authored with
    // their feet (164 below their y) at or up to 11 below the ground line: the first on the descent
    // to the last flat, the others on it.
    {"_worlds__plant_derevo_Symbol_2094", GR, 10213.7, 161.3, 1, 0, 0, 1},  // 85
    {"_worlds__plant_3", GR, 10380.35, 342.95, 1, 0, 0, 1},  // 86
    {"_worlds__plant_3", GR, 10760.15, 368.45, 1, 0, 0, 1},  // 87
    {"_worlds__plant_3", GR, 11580.35, 371.95, 1, 0, 0, 1},  // 88
    {"_worlds__plant_3", GR, 11854.65, 369.45, 1, 0, 0, 1},  // 89
    {"_worlds__plant_derevo_Symbol_2094", GR, 12064.4, 142.9, 1, 0, 0, 1},  // 90
    {"_worlds__plant_S_3", GR, 6267.95, 206.85, 1, 0, 0, 1},  // 91
    {"_worlds_tmp_wall", MC, 5669.1, 189.65, 1, 0, 0, 1},  // 92
    // Save points, numbered 1 to 5 in this order.
    {"_FLD_BONUS__savePoint", MC, 2465.45, -20.349, 1, 0, 0, 1},  // 93
    {"_FLD_BONUS__savePoint", MC, 3609.2, 269.55, 1, 0, 0, 1},  // 94
    {"_FLD_BONUS__savePoint", MC, 5303.45, 120.55, 1, 0, 0, 1},  // 95
    {"_FLD_BONUS__savePoint", MC, 8198.9, 215.5, 1, 0, 0, 1},  // 96
    {"_FLD_BONUS__savePoint", MC, 3831.55, -235.099, 1, 0, 0, 1},  // 97
    // The main terrain run.
    {"_worlds_ground1", MC, 6008.5, 328.5, 4.000244140625, 0, 0, 3.814971923828125},  // 98
    {"_worlds_ground1", MC, 1549.35, 374.05, 2.1641693115234375, 0, 0, 1.3443603515625},  // 99
    {"_worlds_ground1", MC, 6384.65, 636.45, 3.11737060546875, 0, 0, 2.9778900146484375},  // 100
    {"_worlds_ground1", MC, 7862.4, 294.85, 2.9144134521484375, 0, 0, 2.7512054443359375},  // 101
    {"_worlds_ground1", MC, 8634.15, 469.6, 4.808197021484375, 0, 0, 4.642425537109375},  // 102
    {"_worlds_ground1", MC, 8640.15, 278.9, 2.083282470703125, 0, 0, 2.08758544921875},  // 103
    {"_worlds_ground1", MC, 10007.55, 538, 4.046234130859375, 0, 0, 3.971923828125},  // 104
    {"_worlds_ground1a", MC, 10166.85, 390.3, 2.33837890625, 0, 0, 0.6699981689453125},  // 105
    {"_worlds_ground1a", MC, 10371.9, 451.6, 2.689117431640625, 0, 0, 1.00469970703125},  // 106
    {"_worlds_ground1b", MC, 9998.4, 382.35, 1.79461669921875, 0, 0, 0.80999755859375},  // 107
    {"_worlds_ground1", MC, 10030.5, 447.3, 3.55877685546875, 0, 0, 1.143798828125},  // 108
    {"_worlds_ground1a", MC, 8843.95, 283.6, 0.7151947021484375, 0, 0, 0.4898681640625},  // 109
    {"_worlds_ground1a", MC, 8897.5, 321.35, 0.70489501953125, 0, 0, 0.9705047607421875},  // 110
    {"_worlds_ground1a", MC, 8954, 414.9, 0.9600830078125, 0, 0, 0.6357879638671875},  // 111
    {"_worlds_ground1", MC, 8834.7, 321.3, 0.7890777587890625, 0, 0, 1.5941162109375},  // 112
    {"_worlds_ground1", MC, 8898.5, 406.9, 0.66900634765625, 0, 0, 0.73431396484375},  // 113
    {"_worlds_ground1b", MC, 7552.85, 319.5, 3.321685791015625, 0, 0, 1.77069091796875},  // 114
    {"_worlds_ground1a", MC, 6838.3, 484.6, 3.611083984375, 0, 0, 1.69000244140625},  // 115
    {"_worlds_ground1a", MC, 6386.65, 329.35, 3.44122314453125, 0, 0, 0.8800811767578125},  // 116
    {"_worlds_ground1a", MC, 6673.55, 400.5, 2.25225830078125, 0, 0, 0.9900970458984375},  // 117
    {"_worlds_ground1", MC, 6384.65, 400, 3.09375, 0, 0, 2.541900634765625},  // 118
    {"_worlds_ground1", MC, 6665.55, 474.2, 1.9139862060546875, 0, 0, 1.8790740966796875},  // 119
    {"_worlds_ground1a", MC, 670.95, 445.5, 0.6649932861328125, 0, 0, 0.5894927978515625},  // 120
    {"_worlds_ground1b", MC, 1297.1, 461.5, 0.570220947265625, 0, 0, 0.449554443359375},  // 121
    {"_worlds_ground1b", MC, 1347.6, 328.5, 0.67987060546875, 0, 0, 0.534820556640625},  // 122
    {"_worlds_ground1b", MC, 1689.7, 330.85, 0.67987060546875, 0, 0, 0.499847412109375},  // 123
    {"_worlds_ground1a", MC, 1502.5, 319, 1.274993896484375, 0, 0, 0.6230926513671875},  // 124
    {"_worlds_ground1", MC, 1407.5, 327.9, 1.0059814453125, 0, 0, 0.5417633056640625},  // 125
    {"_worlds_ground1", MC, 1347.35, 368.15, 2.194366455078125, 0, 0, 1.423309326171875},  // 126
    {"_worlds_ground1", MC, 648.2, 496.5, 4.15087890625, 0, 0, 3.27032470703125},  // 127
    {"_worlds_ground1", MC, 1349.65, 489.6, 4.160980224609375, 0, 0, 3.3491668701171875},  // 128
    {"_worlds_ground1", MC, 1030.7, 497.3, 3.60882568359375, 0, 0, 3.27032470703125},  // 129
    {"_worlds_ground1", MC, 10386.4, 537.4, 4.046234130859375, 0, 0, 3.971923828125},  // 130
    {"_worlds_ground1", MC, 10755.1, 534, 4.046234130859375, 0, 0, 3.971923828125},  // 131
    {"_worlds_ground1", MC, 11133.95, 533.4, 4.046234130859375, 0, 0, 3.971923828125},  // 132
    {"_worlds_ground1", MC, 11510.8, 532.5, 4.046234130859375, 0, 0, 3.971923828125},  // 133
    {"_worlds_ground1", MC, 11881.65, 531.9, 4.046234130859375, 0, 0, 3.971923828125},  // 134
    {"_worlds_ground1", MC, 12261.5, 534, 4.046234130859375, 0, 0, 3.971923828125},  // 135
    {"_worlds_ground1", MC, 9085.9, 469.5, 4.808197021484375, 0, 0, 4.642425537109375},  // 136
    {"_worlds_ground1", MC, 9539.85, 468.5, 5.0582275390625, 0, 0, 4.642425537109375},  // 137
    {"_worlds_ground1b", MC, 7238.4, 525.85, 2.441436767578125, 0, 0, 1.240997314453125},  // 138
    {"_worlds_ground1", MC, 8122.35, 296.1, 2.84454345703125, 0, 0, 2.7512054443359375},  // 139
    {"_worlds_ground1", MC, 8376.5, 296.6, 2.8836669921875, 0, 0, 2.7512054443359375},  // 140
    {"_worlds_ground1", MC, 7458.55, 479, 2.10418701171875, 0, 0, 1.7021484375},  // 141
    {"_worlds_ground1", MC, 7652, 478.2, 2.3240966796875, 0, 0, 1.7021484375},  // 142
    {"_worlds_ground1", MC, 7862.1, 545.1, 2.9144134521484375, 0, 0, 2.7512054443359375},  // 143
    {"_worlds_ground1", MC, 8122.35, 547.05, 2.8444671630859375, 0, 0, 2.7512054443359375},  // 144
    {"_worlds_ground1", MC, 8376.5, 545.1, 2.884307861328125, 0, 0, 2.7512054443359375},  // 145
    {"_worlds_ground1", MC, 6661.6, 637.4, 3.11737060546875, 0, 0, 2.9778900146484375},  // 146
    {"_worlds_ground1", MC, 6943.6, 637.4, 3.11737060546875, 0, 0, 2.9778900146484375},  // 147
    {"_worlds_ground1", MC, 7214.6, 637.4, 3.4976654052734375, 0, 0, 2.9778900146484375},  // 148
    {"_worlds_ground1", MC, 7536.7, 636.45, 3.507049560546875, 0, 0, 2.9778900146484375},  // 149
    {"_worlds_ground1", MC, 5671.1, 329.35, 3.8587493896484375, 0, 0, 3.7974853515625},  // 150
    {"_worlds_ground1", MC, 5313, 328.5, 4.000244140625, 0, 0, 3.7974853515625},  // 151
    {"_worlds_ground1", MC, 4982.15, 329.35, 3.8587493896484375, 0, 0, 3.7974853515625},  // 152
    {"_worlds_ground1", MC, 4624.15, 328.5, 4.1397705078125, 0, 0, 3.7974853515625},  // 153
    {"_worlds_ground1", MC, 4307.2, 329.35, 3.8587493896484375, 0, 0, 3.7974853515625},  // 154
    {"_worlds_ground1", MC, 3955.05, 330.85, 4.040924072265625, 0, 0, 3.7974853515625},  // 155
    {"_worlds_ground1", MC, 3628.25, 331.7, 3.8587493896484375, 0, 0, 3.7974853515625},  // 156
    {"_worlds_ground1", MC, 3303.4, 329.35, 3.8587493896484375, 0, 0, 3.7974853515625},  // 157
    {"_worlds_ground1", MC, 2879.45, 328.5, 4.8016357421875, 0, 0, 3.7974853515625},  // 158
    {"_worlds_ground1", MC, 2480.45, 329.35, 4.5818939208984375, 0, 0, 3.7974853515625},  // 159
    {"_worlds_ground1", MC, 2132.45, 330.85, 4.07965087890625, 0, 0, 3.7974853515625},  // 160
    {"_worlds_ground1", MC, 1739.45, 327.7, 4.4421234130859375, 0, 0, 3.7974853515625},  // 161
    {"_worlds_ground1", MC, 200.8, 322.5, 4.8016357421875, 0, 0, 3.7974853515625},  // 162
    {"_worlds_ground1", MC, -198.199, 323.35, 4.5818939208984375, 0, 0, 3.7974853515625},  // 163
    {"_worlds_ground1", MC, -546.199, 324.85, 4.07965087890625, 0, 0, 3.7974853515625},  // 164
    {"_worlds_ground1", MC, -939.199, 321.7, 4.4421234130859375, 0, 0, 3.7974853515625},  // 165
    // Start: dirt along the strips' tops (321.7 to 324.85), 9.8 to 13 above them, at steps of 106.55
    // to 110.6 (the right half evened out to end at 532), in neighbour pairs out of x order.
    {"_worlds__Ground__grnd_dirt_4", GR, -875.699, 311.9, 1, 0, 0, 1},  // 166
    {"_worlds__Ground__grnd_dirt_4", GR, -769.149, 311.9, 1, 0, 0, 1},  // 167
    {"_worlds__Ground__grnd_dirt_4", GR, -438.149, 311.9, 1, 0, 0, 1},  // 168
    {"_worlds__Ground__grnd_dirt_4", GR, -331.599, 311.9, 1, 0, 0, 1},  // 169
    {"_worlds__Ground__grnd_dirt_4", GR, -655.299, 311.9, 1, 0, 0, 1},  // 170
    {"_worlds__Ground__grnd_dirt_4", GR, -548.749, 311.9, 1, 0, 0, 1},  // 171
    {"_worlds__Ground__grnd_dirt_4", GR, -1092.849, 311.9, 1, 0, 0, 1},  // 172
    {"_worlds__Ground__grnd_dirt_4", GR, -986.299, 311.9, 1, 0, 0, 1},  // 173
    {"_worlds__Ground__grnd_dirt_4", GR, 208.15, 311.9, 1, 0, 0, 1},  // 174
    {"_worlds__Ground__grnd_dirt_4", GR, 316.1, 311.9, 1, 0, 0, 1},  // 175
    {"_worlds__Ground__grnd_dirt_4", GR, -223.649, 311.9, 1, 0, 0, 1},  // 176
    {"_worlds__Ground__grnd_dirt_4", GR, -115.699, 311.9, 1, 0, 0, 1},  // 177
    {"_worlds__Ground__grnd_dirt_4", GR, 424.05, 311.9, 1, 0, 0, 1},  // 178
    {"_worlds__Ground__grnd_dirt_4", GR, 532, 311.9, 1, 0, 0, 1},  // 179
    {"_worlds__Ground__grnd_dirt_4", GR, -7.749, 311.9, 1, 0, 0, 1},  // 180
    {"_worlds__Ground__grnd_dirt_4", GR, 100.2, 311.9, 1, 0, 0, 1},  // 181
    // Props right of the start: a pallet with its barrel, a barrel, a parked car.
    {"_worlds__Construct__barrels_Symbol_2006", GR, -211.499, 292.35, 1, 0, 0, 1},  // 182
    {"_worlds__Construct__Palki_lestnica_Symbol_841", GR, -277.999, 282.35, 1, 0, 0, 1},  // 183
    {"_worlds__Construct__barrels_Symbol_2006", GR, -26.249, 292.35, 1, 0, 0, 1},  // 184
    {"_worlds__machine_Car_Symbol_2117", GR, 288, 235.25, -1, 0, 0, 1},  // 185
    // First pit: a rock on the left rim, sand down its walls and along its floor (485.35, 11 above
    // the floor strips), a rock up its right wall.
    {"_worlds__Ground__grnd_rock_Symbol_32", GR, 653.3, 314.85, 1, 0, 0, 1},  // 186
    {"_worlds__Ground__grnd_desert_Symbol_1964", GR, 706.55, 425.4, 0.5, 0.86602783203125, -0.86602783203125, 0.5},  // 187
    {"_worlds__Ground__grnd_desert_4", GR, 717.3, 485.35, 1, 0, 0, 1},  // 188
    {"_worlds__Ground__grnd_desert_4", GR, 830.3, 485.35, 1, 0, 0, 1},  // 189
    {"_worlds__Ground__grnd_desert_4", GR, 952.3, 485.35, 1, 0, 0, 1},  // 190
    {"_worlds__Ground__grnd_desert_4", GR, 1063.3, 485.35, 1, 0, 0, 1},  // 191
    {"_worlds__Ground__grnd_desert_4", GR, 1176.3, 485.35, 1, 0, 0, 1},  // 192
    {"_worlds__Construct_Symbol_850", GR, 1856.5, 204.15, 0.8865203857421875, -0.4594573974609375, 0.4594573974609375, 0.8865203857421875},  // 193
    {"_worlds__Ground__grnd_rock_Symbol_31", GR, 1372.45, 378.3, -1, 0, 0, 1},  // 194
    // Authored: sand rising over the rock onto the strip at 1347.6, its right end on the ground line
    // there.
    {"_worlds__Ground__grnd_desert_Symbol_1977", GR, 1305.35, 364.25, 0.9163665771484375, -0.4003448486328125, 0.4003448486328125, 0.9163665771484375},  // 195
    {"_worlds__Ground__grnd_desert_Symbol_1964", GR, 1322.15, 432.05, -0.5, 0.86602783203125, 0.86602783203125, 0.5},  // 196
    // Long flat: dirt 15.8 to 19.8 above the strips' tops (327.7 to 331.7), steps of 105.6 and
    // 106.55 with a longer one (about 117.6) every seventh piece, from 1755.7 to 6173.4, in
    // neighbour pairs out of x order.
    {"_worlds__Ground__grnd_dirt_4", GR, 1967.85, 311.9, 1, 0, 0, 1},  // 197
    {"_worlds__Ground__grnd_dirt_4", GR, 2073.45, 311.9, 1, 0, 0, 1},  // 198
    {"_worlds__Ground__grnd_dirt_4", GR, 1755.7, 311.9, 1, 0, 0, 1},  // 199
    {"_worlds__Ground__grnd_dirt_4", GR, 1861.3, 311.9, 1, 0, 0, 1},  // 200
    {"_worlds__Ground__grnd_dirt_4", GR, 2392.15, 311.9, 1, 0, 0, 1},  // 201
    {"_worlds__Ground__grnd_dirt_4", GR, 2509.6, 311.9, 1, 0, 0, 1},  // 202
    {"_worlds__Ground__grnd_dirt_4", GR, 2180, 311.9, 1, 0, 0, 1},  // 203
    {"_worlds__Ground__grnd_dirt_4", GR, 2285.6, 311.9, 1, 0, 0, 1},  // 204
    {"_worlds__Ground__grnd_dirt_4", GR, 2828.3, 311.9, 1, 0, 0, 1},  // 205
    {"_worlds__Ground__grnd_dirt_4", GR, 2933.9, 311.9, 1, 0, 0, 1},  // 206
    {"_worlds__Ground__grnd_dirt_4", GR, 2616.15, 311.9, 1, 0, 0, 1},  // 207
    {"_worlds__Ground__grnd_dirt_4", GR, 2721.75, 311.9, 1, 0, 0, 1},  // 208
    {"_worlds__Ground__grnd_dirt_4", GR, 3263.5, 311.9, 1, 0, 0, 1},  // 209
    {"_worlds__Ground__grnd_dirt_4", GR, 3040.45, 311.9, 1, 0, 0, 1},  // 210
    {"_worlds__Ground__grnd_dirt_4", GR, 3146.05, 311.9, 1, 0, 0, 1},  // 211
    // By the first save point: a pallet with its barrel and a higher pallet, a row of four boxes
    // with a fifth on the second (columns 39 to 40.5 apart), a wall top.
    {"_worlds__Construct__barrels_Symbol_2006", GR, 2579.3, 30.35, 1, 0, 0, 1},  // 212
    {"_worlds__Construct__Palki_lestnica_Symbol_841", GR, 2511.5, 21.35, 1, 0, 0, 1},  // 213
    {"_worlds__Ground__grnd_dirt_4", GR, 3581.25, 311.9, 1, 0, 0, 1},  // 214
    {"_worlds__Ground__grnd_dirt_4", GR, 3687.8, 311.9, 1, 0, 0, 1},  // 215
    {"_worlds__Ground__grnd_dirt_4", GR, 3369.1, 311.9, 1, 0, 0, 1},  // 216
    {"_worlds__Ground__grnd_dirt_4", GR, 3475.65, 311.9, 1, 0, 0, 1},  // 217
    {"_worlds__Ground__grnd_dirt_4", GR, 3793.4, 311.9, 1, 0, 0, 1},  // 218
    {"_worlds__Construct__Palki_lestnica_Symbol_840", GR, 2589.35, -35.649, 1, 0, 0, 1},  // 219
    {"_worlds__Construct__boxes_Symbol_2014", GR, 2667.7, 15.35, -1, 0, 0, 1},  // 220
    {"_worlds__Walls_Symbol_853e", GR, 2673.7, 28.9, 1, 0, 0, 1},  // 221
    {"_worlds__Construct__boxes_Symbol_2014", GR, 2706.7, 15.35, -1, 0, 0, 1},  // 222
    {"_worlds__Construct__boxes_Symbol_2014", GR, 2747.2, 15.35, -1, 0, 0, 1},  // 223
    {"_worlds__Ground__grnd_dirt_4", GR, 4123.95, 311.9, 1, 0, 0, 1},  // 224
    {"_worlds__Ground__grnd_dirt_4", GR, 4229.55, 311.9, 1, 0, 0, 1},  // 225
    {"_worlds__Ground__grnd_dirt_4", GR, 3899.95, 311.9, 1, 0, 0, 1},  // 226
    {"_worlds__Ground__grnd_dirt_4", GR, 4017.4, 311.9, 1, 0, 0, 1},  // 227
    {"_worlds__Ground__grnd_dirt_4", GR, 4548.25, 311.9, 1, 0, 0, 1},  // 228
    {"_worlds__Ground__grnd_dirt_4", GR, 4653.85, 311.9, 1, 0, 0, 1},  // 229
    {"_worlds__Ground__grnd_dirt_4", GR, 4336.1, 311.9, 1, 0, 0, 1},  // 230
    {"_worlds__Ground__grnd_dirt_4", GR, 4441.7, 311.9, 1, 0, 0, 1},  // 231
    {"_worlds__Ground__grnd_dirt_4", GR, 4771.3, 311.9, 1, 0, 0, 1},  // 232
    // A wall top with boxes and barrels on it and the tilted plank.
    {"_worlds__Walls_Symbol_853e", GR, 2929.45, 153.9, 1, 0, 0, 1},  // 233
    {"_worlds__Construct__boxes_Symbol_2014", GR, 2997.15, 137.85, -1, 0, 0, 1},  // 234
    {"_worlds__Construct__boxes_Symbol_2014", GR, 3036.6, 137.85, -1, 0, 0, 1},  // 235
    {"_worlds__Construct__boxes_Symbol_2014", GR, 2997.15, 95.35, -1, 0, 0, 1},  // 236
    {"_worlds__Construct__boxes_Symbol_2014", GR, 2787.65, 15.35, -1, 0, 0, 1},  // 237
    {"_worlds__Construct__boxes_Symbol_2014", GR, 2706.7, -27.149, -1, 0, 0, 1},  // 238
    {"_worlds__Construct__barrels_Symbol_2009", GR, 3026.65, 109.35, -1, 0, 0, 1},  // 239
    {"_worlds__Construct__Palki_lestnica_Symbol_828", GR, 3014.6, 129.45, 0.9970703125, 0.0699920654296875, -0.0699920654296875, 0.9970703125},  // 240
    {"_worlds__Construct__barrels_Symbol_2009", GR, 2984.15, 67.85, -1, 0, 0, 1},  // 241
    // The pile on the roof: the three pieces by the first save point again, then boxes in rows at
    // steps of 38.5 to 40.6: the bottom row of 11 left to right, the top box, the third row of 4,
    // the second row of 10 right to left.
    {"_worlds__Construct__barrels_Symbol_2006", GR, 3468.2, -124.699, 1, 0, 0, 1},  // 242
    {"_worlds__Construct__Palki_lestnica_Symbol_841", GR, 3400.4, -133.699, 1, 0, 0, 1},  // 243
    {"_worlds__Construct__Palki_lestnica_Symbol_840", GR, 3478.25, -190.699, 1, 0, 0, 1},  // 244
    {"_worlds__Construct__boxes_Symbol_2014", GR, 3555.1, -138.249, -1, 0, 0, 1},  // 245
    {"_worlds__Construct__boxes_Symbol_2017", GR, 3595.6, -139.699, -1, 0, 0, 1},  // 246
    {"_worlds__Construct__boxes_Symbol_2017", GR, 3634.4, -139.699, -1, 0, 0, 1},  // 247
    {"_worlds__Construct__boxes_Symbol_2014", GR, 3674.05, -138.249, -1, 0, 0, 1},  // 248
    {"_worlds__Construct__boxes_Symbol_2014", GR, 3713.7, -138.249, -1, 0, 0, 1},  // 249
    {"_worlds__Construct__boxes_Symbol_2014", GR, 3753.35, -138.249, -1, 0, 0, 1},  // 250
    {"_worlds__Construct__boxes_Symbol_2017", GR, 3793, -139.699, -1, 0, 0, 1},  // 251
    {"_worlds__Construct__boxes_Symbol_2014", GR, 3832.6, -138.249, -1, 0, 0, 1},  // 252
    {"_worlds__Construct__boxes_Symbol_2017", GR, 3872.25, -139.699, -1, 0, 0, 1},  // 253
    {"_worlds__Construct__boxes_Symbol_2014", GR, 3911.9, -138.249, -1, 0, 0, 1},  // 254
    {"_worlds__Construct__boxes_Symbol_2018", GR, 3723.65, -256.099, -1, 0, 0, 1},  // 255
    {"_worlds__Construct__boxes_Symbol_2014", GR, 3951.5, -138.249, -1, 0, 0, 1},  // 256
    {"_worlds__Construct__boxes_Symbol_2017", GR, 3595.6, -224.149, -1, 0, 0, 1},  // 257
    {"_worlds__Construct__boxes_Symbol_2017", GR, 3636.55, -224.149, -1, 0, 0, 1},  // 258
    {"_worlds__Construct__boxes_Symbol_2017", GR, 3676.5, -224.149, -1, 0, 0, 1},  // 259
    {"_worlds__Construct__boxes_Symbol_2014", GR, 3764.25, -223.799, -1, 0, 0, 1},  // 260
    {"_worlds__Construct__boxes_Symbol_2014", GR, 3951.5, -180.199, -1, 0, 0, 1},  // 261
    {"_worlds__Construct__boxes_Symbol_2017", GR, 3913, -180.699, -1, 0, 0, 1},  // 262
    {"_worlds__Construct__boxes_Symbol_2014", GR, 3874.5, -180.199, -1, 0, 0, 1},  // 263
    {"_worlds__Construct__boxes_Symbol_2014", GR, 3835, -180.199, -1, 0, 0, 1},  // 264
    {"_worlds__Construct__boxes_Symbol_2014", GR, 3794.4, -180.199, -1, 0, 0, 1},  // 265
    {"_worlds__Construct__boxes_Symbol_2017", GR, 3753.8, -180.699, -1, 0, 0, 1},  // 266
    {"_worlds__Construct__boxes_Symbol_2017", GR, 3714.25, -180.699, -1, 0, 0, 1},  // 267
    {"_worlds__Construct__boxes_Symbol_2017", GR, 3674.7, -180.699, -1, 0, 0, 1},  // 268
    {"_worlds__Construct__boxes_Symbol_2014", GR, 3635.15, -180.199, -1, 0, 0, 1},  // 269
    {"_worlds__Construct__boxes_Symbol_2014", GR, 3595.6, -180.199, -1, 0, 0, 1},  // 270
    {"_worlds__Ground__stones_Stone_2", GR, 3931.4, 290.45, -1, 0, 0, 1},  // 271
    // On the low building's roof: three boxes and a fourth, a concrete plank.
    {"_worlds__Construct__boxes_Symbol_2013", GR, 4460.15, 14.35, 1, 0, 0, 1},  // 272
    {"_worlds__Construct__Palki_lestnica_Symbol_829", GR, 4377.1, -87.399, 1, 0, 0, 1},  // 273
    {"_worlds__Construct__boxes_Symbol_2013", GR, 4504.15, 14.35, 1, 0, 0, 1},  // 274
    {"_worlds__Construct__boxes_Symbol_2013", GR, 4548.15, 14.35, 1, 0, 0, 1},  // 275
    {"_worlds__Construct__boxes_Symbol_2016", GR, 4590.55, 14.6, 1, 0, 0, 1},  // 276
    {"_worlds__Ground__grnd_dirt_4", GR, 5089.05, 311.9, 1, 0, 0, 1},  // 277
    {"_worlds__Ground__grnd_dirt_4", GR, 4876.9, 311.9, 1, 0, 0, 1},  // 278
    {"_worlds__Ground__grnd_dirt_4", GR, 4983.45, 311.9, 1, 0, 0, 1},  // 279
    // The pile rising to the right on the long flat: the bottom row of nine at steps of 41.15 with a
    // gap after the third, the second row's middle box and the third row as given.
    {"_worlds__Construct__barrels_Symbol_2006", GR, 4536.65, 288.9, 1, 0, 0, 1},  // 280
    {"_worlds__Construct__Palki_lestnica_Symbol_841", GR, 4477.45, 280.7, 0.9969482421875, -0.07476806640625, 0.07476806640625, 0.9969482421875},  // 281
    {"_worlds__Construct__boxes_Symbol_2014", GR, 4622.05, 273.9, -1, 0, 0, 1},  // 282
    {"_worlds__Construct__boxes_Symbol_2014", GR, 4663.2, 273.9, -1, 0, 0, 1},  // 283
    {"_worlds__Construct__boxes_Symbol_2014", GR, 4704.35, 273.9, -1, 0, 0, 1},  // 284
    {"_worlds__Construct__boxes_Symbol_2018", GR, 4750.1, 238.35, -1, 0, 0, 1},  // 285
    {"_worlds__Construct__boxes_Symbol_2014", GR, 4786.7, 273.9, -1, 0, 0, 1},  // 286
    {"_worlds__Construct__boxes_Symbol_2014", GR, 4827.85, 273.9, -1, 0, 0, 1},  // 287
    {"_worlds__Construct__boxes_Symbol_2014", GR, 4869, 273.9, -1, 0, 0, 1},  // 288
    {"_worlds__Construct__boxes_Symbol_2014", GR, 4910.15, 273.9, -1, 0, 0, 1},  // 289
    {"_worlds__Ground__grnd_dirt_4", GR, 5407.75, 311.9, 1, 0, 0, 1},  // 290
    {"_worlds__Ground__grnd_dirt_4", GR, 5525.15, 311.9, 1, 0, 0, 1},  // 291
    {"_worlds__Ground__grnd_dirt_4", GR, 5195.6, 311.9, 1, 0, 0, 1},  // 292
    {"_worlds__Ground__grnd_dirt_4", GR, 5301.2, 311.9, 1, 0, 0, 1},  // 293
    {"_worlds__machine_Car_Symbol_2110", GR, 4240.6, 239.85, -1, 0, 0, 1},  // 294
    {"_worlds__Construct__barrels_Symbol_2009", GR, 3983.35, -122.649, -1, 0, 0, 1},  // 295
    {"_worlds__Construct__Palki_lestnica_Symbol_838", GR, 3947.25, -133.499, 1, 0, 0, 1},  // 296
    {"_worlds__Ground__grnd_dirt_4", GR, 5843.85, 311.9, 1, 0, 0, 1},  // 297
    {"_worlds__Ground__grnd_dirt_4", GR, 5949.45, 311.9, 1, 0, 0, 1},  // 298
    {"_worlds__Ground__grnd_dirt_4", GR, 5631.7, 311.9, 1, 0, 0, 1},  // 299
    {"_worlds__Ground__grnd_dirt_4", GR, 5737.3, 311.9, 1, 0, 0, 1},  // 300
    {"_worlds__Ground__grnd_dirt_4", GR, 6056, 311.9, 1, 0, 0, 1},  // 301
    {"_worlds__Ground__grnd_dirt_4", GR, 6173.4, 311.9, 1, 0, 0, 1},  // 302
    {"_worlds__Construct__boxes_Symbol_2014", GR, 4951.35, 273.9, -1, 0, 0, 1},  // 303
    {"_worlds__Construct__boxes_Symbol_2017", GR, 4796.95, 230.1, -1, 0, 0, 1},  // 304
    {"_worlds__Construct__boxes_Symbol_2017", GR, 4836.95, 230.1, -1, 0, 0, 1},  // 305
    {"_worlds__Construct__boxes_Symbol_2015", GR, 4876.8, 188.1, -1, 0, 0, 1},  // 306
    {"_worlds__Construct__boxes_Symbol_2014", GR, 4992.55, 273.9, -1, 0, 0, 1},  // 307
    {"_worlds__Construct__boxes_Symbol_2014", GR, 4911.55, 231.4, -1, 0, 0, 1},  // 308
    {"_worlds__Construct__boxes_Symbol_2014", GR, 4952.05, 231.4, -1, 0, 0, 1},  // 309
    {"_worlds__Construct__boxes_Symbol_2014", GR, 4992.55, 231.4, -1, 0, 0, 1},  // 310
    {"_worlds__Construct__boxes_Symbol_2014", GR, 4926.55, 188.15, -1, 0, 0, 1},  // 311
    // Four wall tops at one height; the third save point stands between the second and the third.
    {"_worlds__Walls_Symbol_853e", GR, 4936.35, 160.45, 1, 0, 0, 1},  // 312
    {"_worlds__Construct__boxes_Symbol_2014", GR, 4967.55, 188.15, -1, 0, 0, 1},  // 313
    // A pile in front of the building's lower storey: two rows of three boxes, a barrel on the upper
    // row and one beside the pile, a pallet.
    {"_worlds__Construct__boxes_Symbol_2014", GR, 3255.15, 276.35, -1, 0, 0, 1},  // 314
    {"_worlds__Construct__boxes_Symbol_2014", GR, 3293.6, 275.8, -1, 0, 0, 1},  // 315
    {"_worlds__Construct__barrels_Symbol_2009", GR, 3363.4, 291.1, -1, 0, 0, 1},  // 316
    {"_worlds__Construct__boxes_Symbol_2014", GR, 3332.55, 276.35, -1, 0, 0, 1},  // 317
    {"_worlds__Construct__boxes_Symbol_2014", GR, 3255.15, 233.3, -1, 0, 0, 1},  // 318
    {"_worlds__Construct__boxes_Symbol_2014", GR, 3292.15, 233.3, -1, 0, 0, 1},  // 319
    {"_worlds__Construct__barrels_Symbol_2009", GR, 3244.9, 206.6, -1, 0, 0, 1},  // 320
    {"_worlds__Construct__Palki_lestnica_Symbol_838", GR, 3318.8, 278, 1, 0, 0, 1},  // 321
    {"_worlds__Construct__boxes_Symbol_2014", GR, 3331.1, 233.3, -1, 0, 0, 1},  // 322
    {"_worlds__Walls_Symbol_853e", GR, 5159.05, 160.45, 1, 0, 0, 1},  // 323
    {"_worlds__Walls_Symbol_853e", GR, 5414.3, 160.45, 1, 0, 0, 1},  // 324
    {"_worlds__Walls_Symbol_853e", GR, 5637, 160.45, 1, 0, 0, 1},  // 325
    // Descent and valley: pieces turned with the slope, their left ends 10 to 25 above the ground
    // line (the given ones as they stand; the authored ones 14 above).
    {"_worlds__Ground__grnd_dirt_4b", GR, 6292.35, 304.9, 0.988494873046875, 0.1512603759765625, -0.1512603759765625, 0.988494873046875},  // 326
    {"_worlds__Ground__grnd_dirt_4", GR, 6420.35, 324.05, 0.971954345703125, 0.235137939453125, -0.235137939453125, 0.971954345703125},  // 327
    {"_worlds__Ground__grnd_dirt_4b", GR, 6592.15, 356.55, 0.937286376953125, 0.34857177734375, -0.34857177734375, 0.937286376953125},  // 328
    {"_worlds__Ground__grnd_dirt_4", GR, 6865.7, 470.75, 0.8796234130859375, 0.4712371826171875, -0.4712371826171875, 0.8796234130859375},  // 329
    {"_worlds__Ground__grnd_dirt_4", GR, 6765.75, 423.8, 0.8796234130859375, 0.4712371826171875, -0.4712371826171875, 0.8796234130859375},  // 330
    {"_worlds__Ground__grnd_dirt_4", GR, 6965.7, 530.35, 0.8796234130859375, 0.4712371826171875, -0.4712371826171875, 0.8796234130859375},  // 331
    {"_worlds__Ground__grnd_dirt_4a", GR, 7071, 591.2, 0.9868621826171875, 0.1616058349609375, -0.1616058349609375, 0.9868621826171875},  // 332
    {"_worlds__Ground__grnd_dirt_4a", GR, 7250.45, 627.2, 0.90777587890625, -0.41455078125, 0.41455078125, 0.90777587890625},  // 333
    {"_worlds__Ground__grnd_dirt_Symbol_1841", GR, 7428.4, 543.35, 1, 0, 0, 1},  // 334
    // Upper flat: grass 12.5 to 14.25 above the strips' tops (294.85 to 296.6), seven pieces evened
    // out from 7892.85 to 8536.85 (steps 103.3 to 119.3).
    {"_worlds__Ground__grnd_plant_4", GR, 7892.85, 282.35, 1, 0, 0, 1},  // 335
    {"_worlds__Ground__grnd_plant_4", GR, 8000.2, 282.35, 1, 0, 0, 1},  // 336
    // The climb: stones up the slope and over the start of the upper flat.
    {"_worlds__Ground__stones_Symbol_2032", GR, 8029.85, 231.5, 1, 0, 0, 1},  // 337
    {"_worlds__Ground__stones_Symbol_2037", GR, 7886.35, 208.85, 1, 0, 0, 1},  // 338
    {"_worlds__Ground__stones_Symbol_2033", GR, 7833.55, 247.5, 1, 0, 0, 1},  // 339
    {"_worlds__Ground__stones_Symbol_2034", GR, 7877.4, 306.85, -1, 0, 0, 1},  // 340
    {"_worlds__Ground__stones_Symbol_2036", GR, 7677.9, 355, 1, 0, 0, 1},  // 341
    {"_worlds__Ground__stones_Symbol_2037", GR, 7573.35, 402.85, 1, 0, 0, 1},  // 342
    {"_worlds__Ground__stones_Symbol_2004", GR, 7482.55, 422.85, 1, 0, 0, 1},  // 343
    {"_worlds__Ground__stones_Symbol_2033", GR, 7514.55, 468.5, -1, 0, 0, 1},  // 344
    {"_worlds__Ground__stones_Symbol_2034", GR, 8819.3, 223.35, -1, 0, 0, 1},  // 345
    // Second pit: sand along the floor at 453.35 (16 above the floor strips), the first five at the
    // steps of the first pit's floor.
    {"_worlds__Ground__grnd_rock_Symbol_42", GR, 8971.4, 350.9, -0.8056182861328125, -0.583587646484375, -0.583587646484375, 0.8056182861328125},  // 346
    {"_worlds__Ground__grnd_desert_4", GR, 9012.15, 453.35, 1, 0, 0, 1},  // 347
    {"_worlds__Ground__grnd_desert_4", GR, 9125.15, 453.35, 1, 0, 0, 1},  // 348
    {"_worlds__Ground__grnd_desert_4", GR, 9247.15, 453.35, 1, 0, 0, 1},  // 349
    {"_worlds__Ground__grnd_desert_4", GR, 9358.15, 453.35, 1, 0, 0, 1},  // 350
    {"_worlds__Ground__grnd_desert_4", GR, 9471.15, 453.35, 1, 0, 0, 1},  // 351
    {"_worlds__Ground__grnd_desert_4", GR, 9582.15, 453.35, 1, 0, 0, 1},  // 352
    // Authored: the rock up the second pit's right wall, on the strip rising from 463.35 at 9998.4.
    {"_worlds__Ground__grnd_rock_Symbol_42", GR, 10014.3, 432.7, 0.911407470703125, -0.4115142822265625, 0.4115142822265625, 0.911407470703125},  // 353
    // The floor's last three, laid right to left.
    {"_worlds__Ground__grnd_desert_4", GR, 9916.1, 453.35, 1, 0, 0, 1},  // 354
    {"_worlds__Ground__grnd_desert_4", GR, 9805.15, 453.35, 1, 0, 0, 1},  // 355
    {"_worlds__Ground__grnd_desert_4", GR, 9693.65, 453.35, 1, 0, 0, 1},  // 356
    {"_worlds__Ground__grnd_plant_4", GR, 8107.55, 282.35, 1, 0, 0, 1},  // 357
    {"_worlds__Ground__grnd_plant_4", GR, 8226.85, 282.35, 1, 0, 0, 1},  // 358
    {"_worlds__Ground__grnd_plant_4", GR, 8330.15, 282.35, 1, 0, 0, 1},  // 359
    {"_worlds__Ground__grnd_plant_4", GR, 8433.5, 282.35, 1, 0, 0, 1},  // 360
    {"_worlds__Ground__grnd_plant_4", GR, 8536.85, 282.35, 1, 0, 0, 1},  // 361
    // On the rim of the second pit: the mirrored stone with grass, its stone half sunk into the
    // strip at 278.9.
    {"_worlds__Ground__stones_Stone_2", GR, 8747.45, 257.4, -1, 0, 0, 1},  // 362
    // Last flat: grass 12 to 14.5 above the strips' tops (531.9 to 537.4), evened out at about 108
    // from 10621.35 to the piece under the finish, then at about 105.8 to 12327.7.
    {"_worlds__Ground__grnd_plant_4", GR, 10621.35, 522.95, 1, 0, 0, 1},  // 363
    {"_worlds__Ground__grnd_plant_4", GR, 10729.4, 522.95, 1, 0, 0, 1},  // 364
    {"_worlds__Ground__grnd_plant_4", GR, 10837.4, 522.95, 1, 0, 0, 1},  // 365
    {"_worlds__Ground__grnd_plant_4", GR, 10945.45, 522.95, 1, 0, 0, 1},  // 366
    {"_worlds__Ground__grnd_plant_4", GR, 11053.5, 521.95, 1, 0, 0, 1},  // 367
    {"_worlds__Ground__grnd_plant_4", GR, 11161.5, 521.95, 1, 0, 0, 1},  // 368
    {"_worlds__Ground__grnd_plant_4", GR, 11269.55, 521.45, 1, 0, 0, 1},  // 369
    // The deck of two wall tops over the second pit.
    {"_worlds__Walls_Symbol_853e", GR, 9095.2, 263.5, 1, 0, 0, 1},  // 370
    {"_worlds__Walls_Symbol_853e", GR, 9348.2, 263.5, 1, 0, 0, 1},  // 371
    {"_worlds__Ground__grnd_desert_Symbol_1972", GR, 8939, 371.45, 0.7765655517578125, 0.629241943359375, -0.6292266845703125, 0.7765655517578125},  // 372
    // Descent to the last flat.
    {"_worlds__Ground__grnd_plant_4b", GR, 10171.5, 370.1, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 373
    {"_worlds__Ground__grnd_plant_4", GR, 10312.35, 419.95, 0.9010772705078125, 0.43365478515625, -0.43365478515625, 0.9010772705078125},  // 374
    {"_worlds__Ground__grnd_plant_4a", GR, 10454.8, 471.75, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 375
    {"_worlds__Ground__grnd_plant_4", GR, 11375.35, 521.45, 1, 0, 0, 1},  // 376
    {"_worlds__Ground__grnd_plant_4", GR, 11481.2, 521.45, 1, 0, 0, 1},  // 377
    {"_worlds__Ground__grnd_plant_4", GR, 11587, 521.45, 1, 0, 0, 1},  // 378
    {"_worlds__Ground__grnd_plant_4", GR, 11692.8, 521.45, 1, 0, 0, 1},  // 379
    {"_worlds__Ground__grnd_plant_4", GR, 11798.6, 520.45, 1, 0, 0, 1},  // 380
    {"_worlds__Ground__grnd_plant_4", GR, 11904.45, 520.45, 1, 0, 0, 1},  // 381
    {"_worlds__Ground__grnd_plant_4", GR, 12010.25, 520.45, 1, 0, 0, 1},  // 382
    {"_worlds__Ground__grnd_plant_4", GR, 12116.05, 520.45, 1, 0, 0, 1},  // 383
    {"_worlds__Ground__grnd_plant_4", GR, 12221.9, 520.45, 1, 0, 0, 1},  // 384
    {"_worlds__Ground__grnd_plant_4", GR, 12327.7, 520.45, 1, 0, 0, 1},  // 385
    {"_worlds__Ground__stones_Symbol_2035", GR, 8088, 256.35, 1, 0, 0, 1},  // 386
    {"_worlds__Ground__stones_Stone_2", GR, 7457.8, 510.45, -0.8568115234375, 0.5145263671875, 0.5145263671875, 0.8568267822265625},  // 387
    {"_worlds__Construct__Palki_lestnica_Symbol_828", GR, 1371.3, 349.75, -0.9965972900390625, 0.07916259765625, 0.07916259765625, 0.9965972900390625},  // 388
    {"_worlds__Ground__grnd_plant_Symbol_1951", GR, 8697.1, 275.4, 0.9925537109375, -0.1218719482421875, 0.1218719482421875, 0.9925537109375},  // 389
    // Authored: past the first pit, sand falling with the strip at 1502.5 and into the dip behind
    // it.
    {"_worlds__Ground__grnd_desert_Symbol_1977", GR, 1430.35, 305.05, 0.9672698974609375, 0.253753662109375, -0.253753662109375, 0.9672698974609375},  // 390
    {"_worlds__Ground__grnd_rock_Symbol_41", GR, 1558.4, 337.3, 1, 0, 0, 1},  // 391
    {"_worlds__Ground__grnd_desert_Symbol_1977", GR, 1491.9, 281.3, 0.836761474609375, 0.5475616455078125, -0.5475616455078125, 0.836761474609375},  // 392
    {"_worlds__Ground__grnd_dirt_Symbol_1840", GR, 1710.55, 337.75, 0.8972930908203125, -0.44140625, 0.44140625, 0.8972930908203125},  // 393
    // The vehicle is drawn here; the coins and boxes over it.
    {"car_container", MC, -551.749, 243.55, 1, 0, 0, 1},  // 394
    {"BONUS_CONTAINER", MC, -7.799, -54.099, 1, 0, 0, 1},  // 395
    // Foreground, over the vehicle and the coins: the finish post first.
    {"_worlds__machine_sign_tube", MC, 11378.8, 361.4, 1, 0, 0, 1},  // 396
    // At the start: a tree, bushes and two fence pieces; the bush left of the fences is authored
    // with its foot 50 below the ground line.
    {"_worlds__plant_3", GR, -894.949, 129.35, 1, 0, 0, 1},  // 397
    {"_worlds__plant_derevo_Symbol_2094", GR, -952.899, -74.949, 1, 0, 0, 1},  // 398
    {"_worlds__Construct__Zabor_Symbol_932_\xd1\x81", GR, -677.699, 191.9, 1, 0, 0, 1},  // 399
    {"_worlds__plant_1", GR, -698.599, 286.3, 1, 0, 0, 1},  // 400
    {"_worlds__Construct__Zabor_Symbol_932_\xd1\x81", GR, -501.199, 191.9, 1, 0, 0, 1},  // 401
    {"_worlds__plant_S_2", GR, -879.849, 240.05, 1, 0, 0, 1},  // 402
    {"_worlds__plant_S_1", GR, -371.249, 272.45, 1, 0, 0, 1},  // 403
    // The truck with a bush and a palm.
    {"_worlds__plant_derevo_Symbol_2092", GR, 2267.5, 6.55, 1, 0, 0, 1},  // 404
    {"_worlds__machine_Truck_Symbol_2233", GR, 1898.25, 115.85, 1, 0, 0, 1},  // 405
    {"_worlds__plant_S_2", GR, 1854.8, 235.9, 1, 0, 0, 1},  // 406
    {"_worlds__plant_Symbol_2022", GR, 3894.25, 248.35, 1, 0, 0, 1},  // 407
    {"_worlds__machine_watertower01", MC, 4975.7, -98.799, 1, 0, 0, 1},  // 408
    // Authored: a palm and a bush on the long flat, their feet 70 below the ground line (329).
    {"_worlds__plant_derevo_Symbol_2092", GR, 5586.3, 19.6, 1, 0, 0, 1},  // 409
    {"_worlds__plant_Symbol_2022", GR, 5626.7, 283.35, 1, 0, 0, 1},  // 410
    // Grass tufts on the upper flat, the two of the same kind 131.5 apart.
    {"_worlds__plant_Symbol_2026", GR, 7894.35, 253, 1, 0, 0, 1},  // 411
    {"_worlds__plant_Symbol_2026", GR, 8025.85, 253, 1, 0, 0, 1},  // 412
    {"_worlds__plant_Symbol_2029", GR, 7975.85, 237.35, 1, 0, 0, 1},  // 413
    {"_worlds__plant_trava_Symbol_1987", GR, 8104.35, 273.85, 1, 0, 0, 1},  // 414
    {"_worlds__plant_trava_Symbol_1989", GR, 7990.35, 289.85, 1, 0, 0, 1},  // 415
    // The finish: a bush under the fence row, eight fence pieces, a tree and bushes over them.
    {"_worlds__plant_3", GR, 11420.8, 334.4, 1, 0, 0, 1},  // 416
    {"_worlds__Construct__Zabor_Symbol_932_\xd1\x81", GR, 11836, 403.5, 1, 0, 0, 1},  // 417
    {"_worlds__Construct__Zabor_Symbol_932_\xd1\x81", GR, 12012.5, 403.5, 1, 0, 0, 1},  // 418
    {"_worlds__Construct__Zabor_Symbol_932_\xd1\x81", GR, 11661.7, 403.5, 1, 0, 0, 1},  // 419
    {"_worlds__Construct__Zabor_Symbol_932_\xd1\x81", GR, 11135.65, 403.5, 1, 0, 0, 1},  // 420
    {"_worlds__Construct__Zabor_Symbol_932_\xd1\x81", GR, 11312.15, 403.5, 1, 0, 0, 1},  // 421
    {"_worlds__Construct__Zabor_Symbol_932_\xd1\x81", GR, 11485.2, 403.5, 1, 0, 0, 1},  // 422
    {"_worlds__Construct__Zabor_Symbol_932_\xd1\x81", GR, 12186.2, 403.5, 1, 0, 0, 1},  // 423
    {"_worlds__Construct__Zabor_Symbol_932_\xd1\x81", GR, 12362.7, 403.5, 1, 0, 0, 1},  // 424
    {"_worlds__plant_derevo_Symbol_2094", GR, 11798.1, 170.45, 1, 0, 0, 1},  // 425
    {"_worlds__plant_2", GR, 11945.25, 484.6, 1, 0, 0, 1},  // 426
    {"_worlds__plant_3", GR, 12219.35, 352.95, 1, 0, 0, 1},  // 427
    {"_worlds__plant_2", GR, 12241.2, 455.95, 1, 0, 0, 1},  // 428
    // Under the deck.
    {"_worlds__plant_S_2", GR, 9325.95, 384.1, 0.9949798583984375, 0.09686279296875, -0.09686279296875, 0.9949798583984375},  // 429
    {"_worlds__plant_2", GR, 9200.15, 389.1, 1, 0, 0, 1},  // 430
    // The descent: two tilted palms and a bush, the bush authored with its foot 120 below the slope.
    {"_worlds__plant_derevo_Symbol_2093", GR, 6545.85, 82.95, 0.9332122802734375, 0.3583526611328125, -0.3583526611328125, 0.9332122802734375},  // 431
    {"_worlds__plant_derevo_Symbol_2092", GR, 6384.3, 79.25, 0.9941558837890625, 0.1046142578125, -0.1046142578125, 0.9941558837890625},  // 432
    {"_worlds__plant_S_2", GR, 6460.05, 333.85, 1, 0, 0, 1},  // 433
    // The valley and the climb, the densest stretch: grass tufts low down on the valley floor, then
    // palms and bushes up the climb.
    {"_worlds__plant_trava_Symbol_1992", GR, 7177.8, 605.8, 0.9941558837890625, 0.1047515869140625, -0.1047515869140625, 0.9941558837890625},  // 434
    {"_worlds__plant_Symbol_2030", GR, 7228.9, 591.3, 1, 0, 0, 1},  // 435
    {"_worlds__plant_Symbol_2031", GR, 7330.9, 541.35, 1, 0, 0, 1},  // 436
    {"_worlds__plant_trava_Symbol_1987", GR, 7287.85, 608.5, 0.9369964599609375, -0.3462371826171875, 0.3462371826171875, 0.9369964599609375},  // 437
    {"_worlds__plant_trava_Symbol_1993", GR, 7093.4, 585.85, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 438
    {"_worlds__plant_Symbol_2027", GR, 7038.95, 552.1, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 439
    {"_worlds__plant_Symbol_2029", GR, 7053.9, 558.35, 1, 0, 0, 1},  // 440
    {"_worlds__plant_derevo_Symbol_2092", GR, 7583.6, 170.5, 0.9981842041015625, 0.03948974609375, -0.03948974609375, 0.9981842041015625},  // 441
    {"_worlds__plant_derevo_Symbol_2091", GR, 7458.55, 231.7, 0.970489501953125, -0.237823486328125, 0.237823486328125, 0.970489501953125},  // 442
    {"_worlds__plant_S_1", GR, 7849.1, 269.6, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 443
    {"_worlds__plant_S_2", GR, 7776.9, 320.5, 0.9931488037109375, -0.11358642578125, 0.11358642578125, 0.9931488037109375},  // 444
    {"_worlds__plant_S_3", GR, 7702.85, 342.85, 1, 0, 0, 1},  // 445
    {"_worlds__plant_Symbol_2022", GR, 7660, 439.35, 1, 0, 0, 1},  // 446
    {"_worlds__plant_S_2", GR, 7430.95, 477.5, 0.9931488037109375, -0.11358642578125, 0.11358642578125, 0.9931488037109375},  // 447
    {"_worlds__plant_S_1", GR, 7605.15, 451.6, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 448
    // Right of the second pit: two palms and a bush on its floor.
    {"_worlds__plant_derevo_Symbol_2092", GR, 9886, 156, 0.9991912841796875, -0.0126190185546875, 0.0126190185546875, 0.9991912841796875},  // 449
    {"_worlds__plant_derevo_Symbol_2091", GR, 9773.6, 221.6, 0.9551239013671875, -0.292938232421875, 0.292938232421875, 0.9551239013671875},  // 450
    {"_worlds__plant_S_3", GR, 9969.7, 370.8, 1, 0, 0, 1},  // 451
    // The two pillars under the deck, over everything else.
    {"_worlds__Walls_Symbol_853c_1", GR, 8845.9, 264.65, 1, 0, 0, 1},  // 452
    {"_worlds__Walls_Symbol_853c_1", GR, 9340.9, 264.75, 1, 0, 0, 1},  // 453
};

constexpr cLevelComposition COMPOSITIONS[] = {
    {"_worlds__Ground__grnd_desert_4", GROUND_GRND_DESERT_4_PARTS},
    {"_worlds__Ground__grnd_desert_Symbol_1964", GROUND_GRND_DESERT_SYMBOL_1964_PARTS},
    {"_worlds__Ground__grnd_desert_Symbol_1972", GROUND_GRND_DESERT_SYMBOL_1972_PARTS},
    {"_worlds__Ground__grnd_desert_Symbol_1977", GROUND_GRND_DESERT_SYMBOL_1977_PARTS},
    {"_worlds__HOME_wall02", HOME_WALL02_PARTS},
    {"_worlds__HOME_wall02a", HOME_WALL02A_PARTS},
    {"_worlds__HOME_window02", HOME_WINDOW02_PARTS},
    {"_worlds__HOME_window05", HOME_WINDOW05_PARTS},
    {"_worlds__HOME_window06", HOME_WINDOW06_PARTS},
    {"_worlds__HOME_window06a", HOME_WINDOW06A_PARTS},
    {"_worlds__HOME_door01", HOME_DOOR01_PARTS},
    {"_worlds_tmp_wall", TMP_WALL_PARTS},
    {"_worlds__Construct_Symbol_850", CONSTRUCT_SYMBOL_850_PARTS},
    {"_worlds__machine_Truck_Symbol_2233", MACHINE_TRUCK_SYMBOL_2233_PARTS},
    {"_worlds__machine_watertower01", MACHINE_WATERTOWER01_PARTS},
    {"_worlds__machine_watertower02", MACHINE_WATERTOWER02_PARTS},
    {"BONUS_CONTAINER", BONUS_CONTAINER_PARTS},
    {"level01", LEVEL01_PARTS},
};

// The root: a "movie clip" at (0, 0) whose all-zero matrix the builder reads as the identity.
constexpr cLevelPlacement ROOT = {"level01", MC, 0, 0, 0, 0, 0, 0};

}  // namespace

cLevelNode cLevel01::getLevelDescription() { return cLevelTable(COMPOSITIONS, SHARED_COMPOSITIONS).expand(ROOT); }
