#include "cLevel06.h"

#include "cLevelSharedParts.h"
#include "cLevelTable.h"

// The tree of the seventh level played. Every number stands as the level holds it: positions
// are multiples of 0.05 (a negative one 0.001 nearer zero, -15 as -14.999) and the matrix
// values a, b, c, d multiples of 1/65536, written out in full.
//
// Root children in draw order, back to front: back terrain strips 0-5, the finish 6, back walls,
// houses, shades, signboards, plants and ground pieces behind the terrain 7-75, the main terrain
// run 76-135, save points 136-138, the building frame with its props 139-192, ground decoration,
// machines, houses and props under the vehicle 193-333, the vehicle's layer 334, the sign post
// 335, the collectables 336, and the front of the building frame, a beam and plants 337-359.

namespace {

using namespace level_parts;

// Compositions: what every clip of a name holds, given once (the play objects and the compositions
// several levels share are in cLevelSharedParts.h).

// Coins and breakables: each one picture; the door holds only an empty clip.

constexpr cLevelPlacement BONUS_BREAKEBLE_B_DOOR_PARTS[] = {
    {"_FLD_BONUS_breakeble_tmp_tmp_expl_box", MC, 40.3, 74.95, 1, 0, 0, 1},
};

// The building frame: wall panels, columns, end pieces and slabs.

constexpr cLevelPlacement WALLS_SYMBOL_853A_DOOR_PARTS[] = {
    {"_worlds__convertetBitmaps_concDet03", BM, 0, 30, 1, 0, 0, 1},
};

constexpr cLevelPlacement WALLS_SYMBOL_853A_WIN_PARTS[] = {
    {"_worlds__convertetBitmaps_concDet04", BM, 0, 30, 1, 0, 0, 1},
};

constexpr cLevelPlacement WALLS_SYMBOL_853C_PARTS[] = {
    {"_worlds__convertetBitmaps_concStolb2", BM, 240, 30, 1, 0, 0, 1},
};

constexpr cLevelPlacement WALLS_SYMBOL_853G_PARTS[] = {
    {"_worlds__convertetBitmaps_concDet07", BM, 171.5, 24, 1, 0, 0, 1},
};

// Construction props.

constexpr cLevelPlacement CONSTRUCT_CEMENT_SYMBOL_801_PARTS[] = {
    {"_worlds_bitmaps_cembag06_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement CONSTRUCT_CEMENT_SYMBOL_802_PARTS[] = {
    {"_worlds_bitmaps_cembag01_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement CONSTRUCT_CEMENT_SYMBOL_804_PARTS[] = {
    {"_worlds_bitmaps_cembag03_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement CONSTRUCT_CEMENT_SYMBOL_806_PARTS[] = {
    {"_worlds_bitmaps_cembag05_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement CONSTRUCT_SYMBOL_833_PARTS[] = {
    {"_worlds_bitmaps_ladder1_png", BM, 0, 0, 1, 0, 0, 1},
};

// Machines, the shades and the foreground concrete detail.

constexpr cLevelPlacement MACHINE_EXCAVATOR_SYMBOL_816_A_PARTS[] = {
    {"_worlds__convertetBitmaps_excavator_cut", BM, 0, 2, 1, 0, 0, 1},
};

constexpr cLevelPlacement MACHINE_EXCAVATOR_SYMBOL_821_PARTS[] = {
    {"_worlds_bitmaps_excavator_hand05_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement SYMBOL_12_PARTS[] = {
    {"_worlds__convertetBitmaps_concDeto9", BM, 0, -7.999, 1, 0, 0, 1},
};

// The 48 children of the bonus container, in bonus order; the door's empty clip makes the 49th entry.

constexpr cLevelPlacement BONUS_CONTAINER_PARTS[] = {
    {"_FLD_BONUS__new_bonuses_bonus2", MC, -2733.499, 361.85, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, -2375.649, 500.35, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, -3099.499, 261.8, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, -2857.949, 383.4, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, -2989.999, 414.3, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, -2341.899, 652.4, 1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_Door", MC, -1778.649, 70.6, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, -2039.849, 522.35, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, -1869.849, 394.35, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, -2455.349, 305.8, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, -2355.299, 281.8, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, -2277.299, 253.8, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, -2215.249, 255.8, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, -2155.249, 223.8, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, -743.249, -39.749, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 1289.25, -97.699, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, -925.299, -121.749, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 809.15, -47.699, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 919.15, -99.699, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 1037.2, -115.699, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 1407.3, -135.699, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 1521.3, -155.699, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 2789.6, 28.35, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 2871.65, -53.699, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 2917.65, -128.449, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 3543.8, -219.749, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 3447.75, -199.749, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 3641.8, -199.749, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 3713.8, -249.749, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 3373.8, -206.999, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 2163.45, 14.35, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 2245.5, 38.35, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 2331.45, 50.35, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 5120, -11.749, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 4610.05, -269.749, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 4534.05, -247.749, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 4708.1, -257.749, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 4808.1, -223.749, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 4902.15, -173.699, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, -1079.349, -59.749, 1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_punk01", MC, 267.65, 237.9, 1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_box04b", MC, 3738.65, -276.199, 1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_box05b", MC, 3779.4, -275.949, 1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_box04b", MC, 2951.75, -189.449, 1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_box05b", MC, 2996.75, -188.699, 1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_box04c", MC, 3099.45, -227.299, -1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_box04b", MC, 3064.9, -185.049, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus4", MC, -319.999, 158.25, 1, 0, 0, 1},
};

// The root's 360 children in draw order.
constexpr cLevelPlacement LEVEL06_PARTS[] = {
    // Back terrain strips: a row behind the end of the high ground, three behind the rise after the
    // building site.
    {"_worlds_ground2", MC, 1571.65, -422.049, 3.4031982421875, 0, 0, 1.4407958984375},
    {"_worlds_ground2", MC, 1887.1, -422.049, 3.4031982421875, 0, 0, 1.4407958984375},
    {"_worlds_ground2", MC, 2196.55, -422.049, 3.4031982421875, 0, 0, 1.4407958984375},
    {"_worlds_ground2", MC, -2026.499, -185.699, 3.4031982421875, 0, 0, 2.7059173583984375},
    {"_worlds_ground2", MC, -1713.049, -185.699, 4.8240203857421875, 0, 0, 1.74444580078125},
    {"_worlds_ground2", MC, -2033.499, 67.7, 1.3603515625, 0, 0, 2.46575927734375},
    // The finish, behind everything but the back strips.
    {"_FLD_LEVEL_Finish", MC, 4894.9, -583.099, 1, 0, 0, 1},
    // Back wall of the building frame, storey 3.
    {"_worlds__Walls_Symbol_853a", GR, -3530.799, -467.499, 1, 0, 0, 1},
    {"_worlds__Walls_Symbol_853a", GR, -3288.799, -467.499, 1, 0, 0, 1},
    {"_worlds__Walls_Symbol_853a_door", GR, -3032.799, -467.949, 1, 0, 0, 1},
    {"_worlds__Walls_Symbol_853a", GR, -2776.849, -467.499, 1, 0, 0, 1},
    // The long house at the building site.
    {"_worlds__HOME_DOM_2", MC, -2393.449, -710.049, 1, 0, 0, 1},
    // The two left dirt patches of the row along the storey-2 slabs and the back strips of the rise.
    // The x of this row's inner pieces are authored: gaps of 107 to 127.15 (both used), eleven pieces
    // before save point 1 and two after it, the last at -938.699.
    {"_worlds__Ground__grnd_dirt_4", GR, -2277.249, -201.699, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_dirt_4", GR, -2166.249, -201.699, 1, 0, 0, 1},
    // Back wall, storey 3 continued, then storeys 1 and 2 column by column.
    {"_worlds__Walls_Symbol_853a_win", GR, -2520.899, -468.499, 1, 0, 0, 1},
    {"_worlds__Walls_Symbol_853a_door", GR, -2277.849, -468.499, 1, 0, 0, 1},
    {"_worlds__Walls_Symbol_853a", GR, -3546.549, 19.7, 1, 0, 0, 1},
    {"_worlds__Walls_Symbol_853a", GR, -3546.549, -220.299, 1, 0, 0, 1},
    {"_worlds__Walls_Symbol_853a", GR, -3291.149, 19.7, 1, 0, 0, 1},
    {"_worlds__Walls_Symbol_853a", GR, -3291.149, -220.299, 1, 0, 0, 1},
    {"_worlds__Walls_Symbol_853a", GR, -3035.699, 19.7, 1, 0, 0, 1},
    {"_worlds__Walls_Symbol_853a", GR, -3035.699, -220.299, 1, 0, 0, 1},
    {"_worlds__Walls_Symbol_853a", GR, -2782.699, 19.7, 1, 0, 0, 1},
    {"_worlds__Walls_Symbol_853a", GR, -2782.699, -220.299, 1, 0, 0, 1},
    {"_worlds__Walls_Symbol_853a", GR, -2530.199, 19.7, 1, 0, 0, 1},
    {"_worlds__Walls_Symbol_853a", GR, -2530.199, -220.299, 1, 0, 0, 1},
    {"_worlds__Walls_Symbol_853a", GR, -2276.149, 19.7, 1, 0, 0, 1},
    {"_worlds__Walls_Symbol_853a", GR, -2276.149, -220.299, 1, 0, 0, 1},
    // Shades over the back walls.
    {"_worlds__tmp_black_half", MC, -2640.499, 12.45, 1.8922119140625, 0, 0, 1},
    {"_worlds__tmp_black_half", MC, -2912.849, 12.45, 1.96270751953125, 0, 0, 1.4304656982421875},
    {"_worlds__tmp_black_half", MC, -3013.299, -181.149, 2.01751708984375, 0, 0, 1.073486328125},
    {"_worlds__tmp_black_half", MC, -3324.199, -181.149, 2.07611083984375, 0, 0, 1.5867156982421875},
    {"_worlds__tmp_black_half", MC, -3319.199, 159.1, 2.07611083984375, 0, 0, 1.266021728515625},
    {"_worlds__tmp_black_half", MC, -3031.949, 152.75, 2.07611083984375, 0, 0, 1.250396728515625},
    {"_worlds__tmp_black_half", MC, -2219.549, -188.549, 1.96258544921875, 0, 0, 1.62615966796875},
    // Signboards near the start and a bush, behind the terrain.
    {"_worlds__plant_Symbol_20", MC, -2645.699, 112.4, 1, 0, 0, 1},
    {"_worlds__plant_Symbol_21", MC, -3303.549, -77.649, 1, 0, 0, 1},
    {"_worlds__plant_Symbol_22", MC, -2256.399, -306.049, 1, 0, 0, 1},
    {"_worlds__plant_2", GR, 360.05, -509.749, 1, 0, 0, 1},
    // The house and the garage before the high ground, a tree between them.
    {"_worlds__HOME__DOM_1", MC, 437.8, -937.499, 1, 0, 0, 1},
    {"_worlds__plant_derevo_Symbol_2094", GR, 1504.3, -825.599, 1, 0, 0, 1},
    {"_worlds__HOME__GARAG_1", MC, 917.85, -686.999, 1, 0, 0, 1},
    // The right eleven grass tufts of the row along the high ground, over the back strips there. The
    // x not given are authored: gaps of 98.7 to 111.35 (both used), 18 pieces before save point 3.
    {"_worlds__Ground__grnd_plant_4", GR, 1477.6, -428.199, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_plant_4", GR, 1578.85, -428.199, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_plant_4", GR, 1684.25, -428.199, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_plant_4", GR, 1789.05, -428.199, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_plant_4", GR, 1895.65, -428.199, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_plant_4", GR, 1998.85, -428.199, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_plant_4", GR, 2104.75, -428.199, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_plant_4", GR, 2208.85, -428.199, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_plant_4", GR, 2315.15, -428.199, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_plant_4", GR, 2420.65, -428.199, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_plant_4", GR, 2526.45, -428.199, 1, 0, 0, 1},
    // The mirrored truck behind the terrain.
    {"_worlds__machine_Truck_Symbol_2228", GR, 1872.15, -630.049, -1, 0, 0, 1},
    // Trees and bushes behind the terrain.
    {"_worlds__plant_derevo_Symbol_2094", GR, -980.299, -559.549, 1, 0, 0, 1},
    {"_worlds__plant_3", GR, 38.85, -262.599, 1, 0, 0, 1},
    {"_worlds__plant_derevo_Symbol_2094", GR, 217.3, -772.949, 1, 0, 0, 1},
    {"_worlds__plant_3", GR, -829.349, -336.649, 1, 0, 0, 1},
    {"_worlds__plant_3", GR, -476.899, -229.349, 1, 0, 0, 1},
    {"_worlds__plant_2", GR, -291.099, -171.049, 1, 0, 0, 1},
    {"_worlds__plant_derevo_Symbol_2094", GR, 1860.45, -678.999, 1, 0, 0, 1},
    {"_worlds__plant_3", GR, 1481.6, -571.099, 1, 0, 0, 1},
    {"_worlds__plant_2", GR, 1960.45, -375.699, 1, 0, 0, 1},
    {"_worlds__plant_derevo_Symbol_2094", GR, 2292.45, -831.549, 1, 0, 0, 1},
    {"_worlds__plant_3", GR, 2591.2, -485.299, -1, 0, 0, 1},
    {"_worlds__plant_3", GR, 4531.95, -523.749, 1, 0, 0, 1},
    {"_worlds__plant_derevo_Symbol_2094", GR, 4296.7, -761.549, 1, 0, 0, 1},
    {"_worlds__plant_3", GR, 5056.1, -503.749, 1, 0, 0, 1},
    {"_worlds__plant_3", GR, 5494.2, -289.699, 1, 0, 0, 1},
    {"_worlds__plant_3", GR, 5682.25, -289.699, 1, 0, 0, 1},
    // The wall-panel building behind the garages, and the house across save point 1.
    {"_worlds__HOME_wall03", MC, 2667.35, -796.549, 1, 0, 0, 1},
    {"_worlds__HOME_wall03", MC, 3177.4, -796.699, 1, 0, 0, 1},
    {"_worlds__HOME_wall03", MC, 3651.95, -574.149, 1, 0, 0, 1},
    {"_worlds__HOME_wall03", MC, 3651.7, -796.699, 1, 0, 0, 1},
    {"_worlds__HOME_build_shadow01", MC, 4131.7, -796.549, 1.39898681640625, 0, 0, 2.17364501953125},
    {"_worlds__HOME__DOM_1", MC, -1404.749, -718.949, 1, 0, 0, 1},
    // The main terrain run. The lower ground row begins it, then the high ground.
    {"_worlds_ground1", MC, 1861.1, -274.049, 3.26348876953125, 0, 0, 3.16265869140625},
    {"_worlds_ground1", MC, 402.4, -420.049, 3.54412841796875, 0, 0, 2.6824951171875},
    {"_worlds_ground1", MC, 732.9, -420.049, 3.26348876953125, 0, 0, 3.845367431640625},
    {"_worlds_ground1", MC, 1039.05, -417.999, 3.26348876953125, 0, 0, 3.8032073974609375},
    {"_worlds_ground1", MC, 1347.55, -417.999, 2.0005340576171875, 0, 0, 2.21832275390625},
    // Authored: the fill under the slope at the end of the high ground, its top just under that
    // slope's foot and reaching the lower ground row.
    {"_worlds_ground1", MC, 1532.6, -275.049, 3.2998046875, 0, 0, 2.7998046875},
    {"_worlds_ground1", MC, 1347.55, -223.749, 2.0005340576171875, 0, 0, 2.21832275390625},
    // Lower ground and finish ground rows.
    {"_worlds_ground1", MC, 2478.05, -274.049, 3.26348876953125, 0, 0, 3.16265869140625},
    {"_worlds_ground1", MC, 2171.55, -274.049, 3.26348876953125, 0, 0, 3.16265869140625},
    {"_worlds_ground1", MC, 3110.95, -274.049, 3.26348876953125, 0, 0, 3.16265869140625},
    {"_worlds_ground1", MC, 2788.45, -274.049, 3.26348876953125, 0, 0, 3.16265869140625},
    {"_worlds_ground1", MC, 4014.25, -353.649, 3.26348876953125, 0, 0, 3.16265869140625},
    {"_worlds_ground1", MC, 3423.3, -273.699, 3.26348876953125, 0, 0, 3.16265869140625},
    {"_worlds_ground1", MC, 3729.75, -273.699, 3.26348876953125, 0, 0, 3.16265869140625},
    {"_worlds_ground1", MC, 4324.7, -353.649, 3.26348876953125, 0, 0, 3.16265869140625},
    {"_worlds_ground1", MC, 4635.15, -353.649, 3.26348876953125, 0, 0, 3.16265869140625},
    {"_worlds_ground1", MC, 4939.6, -353.649, 2.181640625, 0, 0, 3.16265869140625},
    // Beyond the finish. Authored: a block one step below the finish ground and, under it, its
    // filling; two fills under the fall to the last row (94 stops short of where the fall passes
    // below its top, 95 lies under the lower end of the fall).
    {"_worlds_ground1", MC, 5144.1, -336.649, 1.400390625, 0, 0, 1},
    {"_worlds_ground1", MC, 5250.05, -250.049, 0.9501953125, 0, 0, 1.2998046875},
    {"_worlds_ground1", MC, 5276.3, -190.049, 0.849609375, 0, 0, 0.7001953125},
    {"_worlds_ground1", MC, 5144.1, -240.049, 1.33984375, 0, 0, 1.150390625},
    // The last row.
    {"_worlds_ground1", MC, 5144.1, -129.799, 2.9334564208984375, 0, 0, 2.9117431640625},
    {"_worlds_ground1", MC, 5428.5, -129.799, 2.9334564208984375, 0, 0, 2.92236328125},
    {"_worlds_ground1", MC, 5704.9, -129.799, 2.9334564208984375, 0, 0, 2.911041259765625},
    {"_worlds_ground1", MC, 5987.3, -129.799, 2.9334564208984375, 0, 0, 2.911041259765625},
    {"_worlds_ground1", MC, 6258.7, -129.799, 2.9334564208984375, 0, 0, 2.911041259765625},
    // The climb: a column of three small strips near x 364 (103 authored between the other two),
    // fills under the slopes (105, 106, 108 authored, their tops under the slopes and strips above
    // them; 108 level with the top of the high ground's first strip, reaching deep under it), and
    // the low ground's last strip (107, a and d authored).
    {"_worlds_ground1", MC, 375.45, -393.149, 0.330413818359375, 0, 0, 0.3596649169921875},
    {"_worlds_ground1", MC, 355.05, -360.049, 0.5498046875, 0, 0, 0.599609375},
    {"_worlds_ground1", MC, 352.85, -303.649, 0.6315765380859375, 0, 0, 1.671295166015625},
    {"_worlds_ground1", MC, 262.05, -172.049, 0.91015625, 0, 0, 2.400390625},
    {"_worlds_ground1", MC, 352.05, -136.499, 0.650390625, 0, 0, 1.599609375},
    {"_worlds_ground1", MC, -71.449, -73.049, 3.3603515625, 0, 0, 2.5},
    {"_worlds_ground1", MC, 396.4, -419.999, 3.400390625, 0, 0, 4.1796875},
    // The low ground, right to left. Authored: the a and d of 109, 111 and 112 (each reaching the
    // next strip), and 110, a fill under the fall of 113 with its top under that slope.
    {"_worlds_ground1", MC, -404.949, -67.049, 3.400390625, 0, 0, 2.5},
    {"_worlds_ground1", MC, -800.149, -79.049, 4.650390625, 0, 0, 2.5},
    {"_worlds_ground1", MC, -952.749, -187.899, 3.099609375, 0, 0, 3.2001953125},
    {"_worlds_ground1", MC, -1251.199, -187.899, 3, 0, 0, 3.2001953125},
    {"_worlds_ground1a", MC, -644.549, -177.849, 3.8148040771484375, 0, 0, 1.2079925537109375},
    // The climb's slopes (115's a and d authored to carry the dirt patch there), the end of the
    // high ground and the start of the lower ground; beyond the finish the fall to the last row
    // (118's a and d and 119 authored).
    {"_worlds_ground1b", MC, 41.95, -157.849, 2.22650146484375, 0, 0, 1},
    {"_worlds_ground1b", MC, 249.8, -294.099, 1.0400390625, 0, 0, 1.4404296875},
    {"_worlds_ground1a", MC, 1536.65, -421.199, 2.7725067138671875, 0, 0, 1.501007080078125},
    {"_worlds_ground1a", MC, 1778.8, -301.899, 1.59002685546875, 0, 0, 0.4000091552734375},
    {"_worlds_ground1a", MC, 5278.1, -336.049, 0.8603515625, 0, 0, 1.5},
    {"_worlds_ground1a", MC, 5328.15, -230.049, 0.7194976806640625, 0, 0, 1},
    // The rise after the building site. Authored: 120 under the gentle slope 133, 122 the step the
    // dirt patch at -7 lies on, 124 the block under the small strip 121 and the last slope 135;
    // the slopes 132 (a and d), 133 and 134 (x, a and d) along the climbing dirt patches.
    {"_worlds_ground1", MC, -1964.999, 82.05, 1.2998046875, 0, 0, 2.400390625},
    {"_worlds_ground1", MC, -1545.899, -93.249, 0.8846893310546875, 0, 0, 0.3813629150390625},
    {"_worlds_ground1", MC, -1839.999, -6.999, 2.599609375, 0, 0, 3.2197265625},
    {"_worlds_ground1", MC, -2058.499, 312.8, 4.780792236328125, 0, 0, 3.485015869140625},
    {"_worlds_ground1", MC, -1580.199, -66.049, 3.2998046875, 0, 0, 3.7998046875},
    // The floor of the building site, right to left, and the column at its left edge.
    {"_worlds_ground1", MC, -2455.099, 312.8, 4.180633544921875, 0, 0, 3.485015869140625},
    {"_worlds_ground1", MC, -2907.749, 312.8, 4.941925048828125, 0, 0, 3.485015869140625},
    {"_worlds_ground1", MC, -3367.349, 312.8, 4.8704071044921875, 0, 0, 3.485015869140625},
    {"_worlds_ground1", MC, -3908.149, 312.8, 5.7023773193359375, 0, 0, 3.485015869140625},
    {"_worlds_ground1", MC, -3906.799, -38.599, 3.710296630859375, 0, 0, 3.7864837646484375},
    {"_worlds_ground1", MC, -3906.949, -434.149, 3.710296630859375, 0, 0, 4.1878509521484375},
    // Low under the finish.
    {"_worlds_ground1", MC, 4868.9, -62.349, 2.9334564208984375, 0, 0, 2.269683837890625},
    // The slopes of the rise, left to right.
    {"_worlds_ground1b", MC, -2038.949, 134.55, 1.0334930419921875, 0, 0, 1.881500244140625},
    {"_worlds_ground1b", MC, -1964.999, -5.799, 2.2001953125, 0, 0, 0.8899688720703125},
    {"_worlds_ground1b", MC, -1758.199, -70.399, 1.7802734375, 0, 0, 0.8899688720703125},
    {"_worlds_ground1b", MC, -1366.299, -163.449, 1.2337493896484375, 0, 0, 0.9902496337890625},
    // Save points, in tree order (the one met first on the course is the second).
    {"_FLD_BONUS__savePoint", MC, -1059.299, -407.549, 1, 0, 0, 1},
    {"_FLD_BONUS__savePoint", MC, -3068.399, -60.249, 1, 0, 0, 1},
    {"_FLD_BONUS__savePoint", MC, 2211.4, -349.649, 1, 0, 0, 1},
    // The building frame's slabs and left end pieces, with the props inside it between them.
    {"_worlds__Walls_Symbol_853d", GR, -3808.899, 35.5, 1, 0, 0, 1},
    {"_worlds__Walls_Symbol_853e", GR, -3553.149, 283.7, 1, 0, 0, 1},
    {"_worlds__Walls_Symbol_853e", GR, -3297.699, 283.7, 1, 0, 0, 1},
    {"_worlds__Walls_Symbol_853e", GR, -3044.699, 283.7, 1, 0, 0, 1},
    {"_worlds__Walls_Symbol_853e", GR, -2792.199, 283.7, 1, 0, 0, 1},
    {"_worlds__Walls_Symbol_853e", GR, -2538.149, 283.7, 1, 0, 0, 1},
    {"_worlds__Construct__Palki_lestnica_Symbol_830", GR, -2754.999, 205.85, 1, 0, 0, 1},
    {"_worlds__Construct_Symbol_847", GR, -2657.499, 208.5, 1, 0, 0, 1},
    {"_worlds__Construct__Cement_Symbol_806", GR, -2657.949, 185, 1, 0, 0, 1},
    {"_worlds__Construct__Palki_lestnica_Symbol_838", GR, -2595.849, 176, 1, 0, 0, 1},
    {"_worlds__Construct__Palki_lestnica_Symbol_830", GR, -2488.699, 111.75, 0.9609222412109375, 0.272125244140625, -0.272125244140625, 0.9609222412109375},
    {"_worlds__Construct_Symbol_847", GR, -2510.499, 208.5, 1, 0, 0, 1},
    {"_worlds__Construct__Palki_lestnica_Symbol_830", GR, -2457.049, 111.1, 1, 0, 0, 1},
    {"_worlds__Construct__Palki_lestnica_Symbol_830", GR, -2364.549, 18.6, 1, 0, 0, 1},
    {"_worlds__Walls_Symbol_853e", GR, -2301.149, 283.7, 1, 0, 0, 1},
    {"_worlds__Construct_Symbol_847", GR, -2361.499, 113.5, 1, 0, 0, 1},
    {"_worlds__Construct_Symbol_847", GR, -2362.499, 208.5, 1, 0, 0, 1},
    {"_worlds__Construct_Symbol_847", GR, -2211.499, 16.25, 1, 0, 0, 1},
    {"_worlds__Construct_Symbol_847", GR, -2211.499, 111.5, 1, 0, 0, 1},
    {"_worlds__Construct_Symbol_847", GR, -2212.499, 206.5, 1, 0, 0, 1},
    {"_worlds__Construct_Symbol_833", GR, -2290.849, 22.6, 1, 0, 0, 1},
    {"_worlds__Construct__Palki_lestnica_Symbol_837", GR, -2263.499, 11.5, 1, 0, 0, 1},
    {"_worlds__Walls_Symbol_853e", GR, -3555.449, 128.65, 1, 0, 0, 1},
    {"_worlds__Walls_Symbol_853e", GR, -3302.899, 128.65, 1, 0, 0, 1},
    {"_worlds__Walls_Symbol_853d", GR, -3808.899, -214.549, 1, 0, 0, 1},
    {"_worlds__Construct__boxes_Symbol_2017", GR, -3488.749, 112.1, -1, 0, 0, 1},
    {"_worlds__Construct__boxes_Symbol_2017", GR, -3488.749, 70.1, -1, 0, 0, 1},
    {"_worlds__Construct__boxes_Symbol_2017", GR, -3488.749, 28.1, -1, 0, 0, 1},
    {"_worlds__Construct__Palki_lestnica_Symbol_828", GR, -3539.499, 9.35, 1.175689697265625, 0.03594970703125, -0.0305633544921875, 0.999420166015625},
    {"_worlds__Construct__Cement_Symbol_801", GR, -3383.249, 17.6, 1, 0, 0, 1},
    {"_worlds__Construct_Symbol_847", GR, -3427.249, 53.2, 1, 0, 0, 1},
    {"_worlds__Construct__Palki_lestnica_Symbol_841", GR, -3392.149, 20.05, 0.97039794921875, -0.238250732421875, 0.238250732421875, 0.97039794921875},
    {"_worlds__Construct__Palki_lestnica_Symbol_829", GR, -3540.849, -116.699, 1.0983734130859375, 0.27020263671875, -0.288421630859375, 1.17242431640625},
    {"_worlds__Construct__Palki_lestnica_Symbol_829", GR, -3278.999, 52.25, 1, 0, 0, 1},
    {"_worlds__Walls_Symbol_853e", GR, -3166.049, -12.599, 1, 0, 0, 1},
    {"_worlds__Walls_Symbol_853e", GR, -2910.699, -12.499, 1, 0, 0, 1},
    {"_worlds__Walls_Symbol_853e", GR, -2673.549, -12.599, 1, 0, 0, 1},
    {"_worlds__Walls_Symbol_853e", GR, -3049.699, 128.75, 1, 0, 0, 1},
    {"_worlds__Construct__Palki_lestnica_Symbol_840", GR, -2474.599, -212.749, 0.981597900390625, 0.189697265625, -0.189697265625, 0.981597900390625},
    {"_worlds__Walls_Symbol_853e", GR, -2429.249, -213.499, 1, 0, 0, 1},
    {"_worlds__Walls_Symbol_853e", GR, -2299.249, -213.499, 1, 0, 0, 1},
    {"_worlds__Construct__Palki_lestnica_Symbol_827", GR, -2982.949, -23.249, 0.9722442626953125, -0.230621337890625, 0.230621337890625, 0.9722442626953125},
    {"_worlds__Construct__Cement_Symbol_806", GR, -2854.949, -78.449, 1, 0, 0, 1},
    {"_worlds__Construct_Symbol_849", GR, -2868.299, -53.149, 1, 0, 0, 1},
    {"_worlds__Construct__Cement_Symbol_802", GR, -2780.299, -89.649, 1, 0, 0, 1},
    {"_worlds__Construct_Symbol_847", GR, -2760.299, -87.749, 1, 0, 0, 1},
    {"_worlds__Walls_Symbol_853d", GR, -3808.899, -458.949, 1, 0, 0, 1},
    {"_worlds__Walls_Symbol_853e", GR, -3555.449, -213.799, 1, 0, 0, 1},
    {"_worlds__Walls_Symbol_853e", GR, -3302.899, -213.799, 1, 0, 0, 1},
    {"_worlds__Walls_Symbol_853e", GR, -3049.699, -213.699, 1, 0, 0, 1},
    {"_worlds__Construct_Symbol_849", GR, -2570.799, -149.649, 1, 0, 0, 1},
    {"_worlds__Construct_Symbol_847", GR, -2608.299, -87.749, 1, 0, 0, 1},
    {"_worlds__Construct__Cement_Symbol_806", GR, -2744.949, -113.449, 1, 0, 0, 1},
    {"_worlds__Construct__Cement_Symbol_801", GR, -2645.499, -123.649, 1, 0, 0, 1},
    // The right eleven dirt patches of the row along the back strips of the rise and the low ground.
    {"_worlds__Ground__grnd_dirt_4", GR, -2039.099, -201.699, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_dirt_4", GR, -1928.699, -201.699, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_dirt_4", GR, -1821.699, -201.699, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_dirt_4", GR, -1709.099, -201.699, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_dirt_4", GR, -1599.299, -201.699, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_dirt_4", GR, -1488.099, -201.699, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_dirt_4", GR, -1379.499, -201.699, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_dirt_4", GR, -1267.499, -201.699, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_dirt_4", GR, -1158.099, -201.699, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_dirt_4", GR, -1047.299, -201.699, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_dirt_4", GR, -938.699, -201.699, 1, 0, 0, 1},
    // Excavator A (tracks, body, arm), a dirt patch and the truck beside it.
    {"_worlds__machine_Excavator_Symbol_824", GR, -1726.449, -260.949, 1, 0, 0, 1},
    {"_worlds__machine_Excavator_Symbol_815_a", GR, -1724.699, -483.899, 1, 0, 0, 1},
    {"_worlds__machine_Excavator_Symbol_822", GR, -1360.499, -478.399, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_dirt_4b", GR, -814.349, -209.899, 0.996917724609375, 0.0751190185546875, -0.0751190185546875, 0.996917724609375},
    {"_worlds__machine_Truck_Symbol_2232", GR, -1246.449, -402.699, 1, 0, 0, 1},
    // Dirt patches up the rise after the building site.
    {"_worlds__Ground__grnd_dirt_Symbol_1855", GR, -1414.649, -144.899, 0.9659271240234375, -0.258819580078125, 0.258819580078125, 0.9659271240234375},
    {"_worlds__Ground__grnd_dirt_Symbol_1842", GR, -1484.599, -106.699, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},
    {"_worlds__Ground__grnd_dirt_Symbol_1840", GR, -1534.399, -108.699, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_dirt_4b", GR, -1710.949, -20.449, 0.893402099609375, -0.446319580078125, 0.446319580078125, 0.893402099609375},
    {"_worlds__Ground__grnd_dirt_Symbol_1853", GR, -1831.199, -20.949, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_dirt_Symbol_1852", GR, -1968.049, 69.45, 0.9659271240234375, -0.258819580078125, 0.258819580078125, 0.9659271240234375},
    {"_worlds__Ground__grnd_dirt_4", GR, -2004.799, 254.7, 0.3976287841796875, -0.9171295166015625, 0.917144775390625, 0.3976287841796875},
    // The right end piece and column of storey 1, under the vehicle.
    {"_worlds__Walls_Symbol_853d", GR, -2299.999, 30, 1, 0, 0, 1},
    {"_worlds__Walls_Symbol_853c", GR, -2306.849, 39.25, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_dirt_Symbol_1943", GR, -2084.199, 284.9, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_dirt_Symbol_1841", GR, -2038.949, 307.6, 0.5, -0.86602783203125, 0.86602783203125, 0.5},
    // The lone board, mirrored.
    {"_worlds__Construct__Palki_lestnica_Symbol_829", GR, -1589.399, -295.649, -1, 0, 0, 1},
    // Along the low ground and the climb: dirt patches, the short dirt row, the pieces up the climb
    // and the left ten grass tufts of the row along the high ground, with a rock among them.
    {"_worlds__Ground__grnd_dirt_4b", GR, -631.199, -200.149, 0.943511962890625, 0.3305816650390625, -0.3305816650390625, 0.943511962890625},
    {"_worlds__Ground__grnd_dirt_4a", GR, -455.799, -132.799, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},
    {"_worlds__Ground__grnd_dirt_4", GR, -167.049, -82.649, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_dirt_4", GR, -285.799, -82.649, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_dirt_4", GR, -49.549, -82.649, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_dirt_4a", GR, 69.75, -79.749, 0.91119384765625, -0.40802001953125, 0.40802001953125, 0.91119384765625},
    {"_worlds__Ground__grnd_dirt_4a", GR, 237.4, -147.499, 0.585113525390625, -0.8089599609375, 0.8089599609375, 0.585113525390625},
    {"_worlds__Ground__grnd_dirt_Symbol_1841", GR, 345.8, -289.449, 0.214080810546875, -0.9760589599609375, 0.9760589599609375, 0.214080810546875},
    {"_worlds__Ground__grnd_plant_Symbol_1948", GR, 359.35, -373.649, 0.6127166748046875, -0.7882843017578125, 0.7882843017578125, 0.6127166748046875},
    {"_worlds__Ground__grnd_plant_Symbol_1948", GR, 391.05, -421.249, 0.99066162109375, -0.1241455078125, 0.1241455078125, 0.99066162109375},
    {"_worlds__Ground__grnd_plant_4", GR, 422.45, -428.199, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_plant_4", GR, 527.05, -428.199, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_plant_4", GR, 633.25, -428.199, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_plant_4", GR, 731.95, -428.199, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_rock_Symbol_40", GR, 1513.55, -444.899, 0.90081787109375, 0.4312286376953125, -0.4312286376953125, 0.90081787109375},
    {"_worlds__Ground__grnd_plant_4", GR, 839.35, -428.199, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_plant_4", GR, 944.35, -428.199, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_plant_4", GR, 1048.15, -428.199, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_plant_4", GR, 1159.5, -428.199, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_plant_4", GR, 1263.7, -428.199, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_plant_4", GR, 1368.85, -428.199, 1, 0, 0, 1},
    // Two cars in front of the houses, the left one mirrored, and the cement heap.
    {"_worlds__machine_Car_Symbol_2110", GR, 676.45, -503.499, -1, 0, 0, 1},
    {"_worlds__machine_Car_Symbol_2127", GR, 1022.45, -527.999, 1, 0, 0, 1},
    {"_worlds__Construct__Cement_Symbol_806", GR, 891.3, -491.149, 1, 0, 0, 1},
    {"_worlds__Construct__Cabel_Symbol_808", GR, 950.05, -501.299, 1, 0, 0, 1},
    {"_worlds__Construct__Cement_Symbol_801", GR, 844.95, -463.399, 1, 0, 0, 1},
    {"_worlds__Construct__Cement_Symbol_802", GR, 919, -454.849, 0.5, -0.86602783203125, 0.86602783203125, 0.5},
    {"_worlds__Construct__Cement_Symbol_804", GR, 941.7, -454.399, 1, 0, 0, 1},
    // Down from the high ground: two dirt patches, then the dirt row along the lower ground, the
    // mirrored stone within it. The row's x not given are authored: gaps of 93.75 to 117.55 (both
    // used) but the 55 the level gives, three pieces before save point 3, the stone between the
    // third and the fourth.
    {"_worlds__Ground__grnd_dirt_4a", GR, 1624.25, -386.299, 0.9085235595703125, 0.41485595703125, -0.41485595703125, 0.9085235595703125},
    {"_worlds__Ground__grnd_dirt_4", GR, 1778.95, -310.149, 0.9921722412109375, 0.1211395263671875, -0.1211395263671875, 0.9921722412109375},
    {"_worlds__Ground__grnd_dirt_4", GR, 1898.3, -293.549, 0.998992919921875, -0.0000152587890625, 0.0000152587890625, 0.998992919921875},
    {"_worlds__Ground__grnd_dirt_4", GR, 2003.9, -293.549, 0.998992919921875, -0.0000152587890625, 0.0000152587890625, 0.998992919921875},
    {"_worlds__Ground__grnd_dirt_4", GR, 2110.2, -293.549, 0.998992919921875, -0.0000152587890625, 0.0000152587890625, 0.998992919921875},
    {"_worlds__Ground__grnd_dirt_4", GR, 2216.3, -293.549, 0.998992919921875, -0.0000152587890625, 0.0000152587890625, 0.998992919921875},
    {"_worlds__Ground__grnd_dirt_4", GR, 2333.85, -293.549, 0.998992919921875, -0.0000152587890625, 0.0000152587890625, 0.998992919921875},
    {"_worlds__Ground__grnd_dirt_4", GR, 2442.05, -293.549, 0.998992919921875, -0.0000152587890625, 0.0000152587890625, 0.998992919921875},
    {"_worlds__Ground__grnd_dirt_4", GR, 2554.45, -293.549, 0.998992919921875, -0.0000152587890625, 0.0000152587890625, 0.998992919921875},
    {"_worlds__Ground__stones_Stone_1", GR, 2159.6, -309.949, -1, 0, 0, 1},
    // The crate stack after save point 3: a plate, a plate higher up and the grid of crates.
    {"_worlds__Construct__boxes_Symbol_2016", GR, 2463.15, -328.199, 1, 0, 0, 1},
    {"_worlds__Construct__boxes_Symbol_2016", GR, 2463.15, -371.449, 1, 0, 0, 1},
    {"_worlds__Construct__Palki_lestnica_Symbol_827", GR, 2255.6, -326.449, 0.9999847412109375, 0, 0, 0.9999847412109375},
    {"_worlds__Construct__Palki_lestnica_Symbol_830", GR, 2362.05, -389.849, 1, 0, 0, 1},
    {"_worlds__Construct__boxes_Symbol_2016", GR, 2463.15, -414.999, 1, 0, 0, 1},
    {"_worlds__Construct__boxes_Symbol_2016", GR, 2504.65, -328.199, 1, 0, 0, 1},
    {"_worlds__Construct__boxes_Symbol_2016", GR, 2546.9, -328.199, 1, 0, 0, 1},
    {"_worlds__Construct__boxes_Symbol_2016", GR, 2589.3, -328.199, 1, 0, 0, 1},
    {"_worlds__Construct__boxes_Symbol_2016", GR, 2504.65, -371.449, 1, 0, 0, 1},
    {"_worlds__Construct__boxes_Symbol_2016", GR, 2504.65, -414.999, 1, 0, 0, 1},
    {"_worlds__Construct__boxes_Symbol_2016", GR, 2546.9, -371.449, 1, 0, 0, 1},
    {"_worlds__Construct__boxes_Symbol_2016", GR, 2589.3, -371.449, 1, 0, 0, 1},
    // The dirt row along the lower ground, continued (the piece at 3159.8 before the one at 3104.8).
    {"_worlds__Ground__grnd_dirt_4", GR, 2663.8, -293.549, 0.998992919921875, -0.0000152587890625, 0.0000152587890625, 0.998992919921875},
    {"_worlds__Ground__grnd_dirt_4", GR, 2777.9, -293.549, 0.998992919921875, -0.0000152587890625, 0.0000152587890625, 0.998992919921875},
    {"_worlds__Ground__grnd_dirt_4", GR, 3159.8, -293.549, 0.998992919921875, -0.0000152587890625, 0.0000152587890625, 0.998992919921875},
    {"_worlds__Ground__grnd_dirt_4", GR, 2884.8, -293.549, 0.998992919921875, -0.0000152587890625, 0.0000152587890625, 0.998992919921875},
    {"_worlds__Ground__grnd_dirt_4", GR, 3104.8, -293.549, 0.998992919921875, -0.0000152587890625, 0.0000152587890625, 0.998992919921875},
    {"_worlds__Ground__grnd_dirt_4", GR, 2995.6, -293.549, 0.998992919921875, -0.0000152587890625, 0.0000152587890625, 0.998992919921875},
    {"_worlds__Ground__grnd_dirt_4", GR, 3253.55, -293.549, 0.998992919921875, -0.0000152587890625, 0.0000152587890625, 0.998992919921875},
    // The crate stack, continued: its two right columns rise three rows further, a pallet beside them.
    {"_worlds__Construct__boxes_Symbol_2016", GR, 2546.9, -414.999, 1, 0, 0, 1},
    {"_worlds__Construct__boxes_Symbol_2016", GR, 2545.8, -457.449, 1, 0, 0, 1},
    {"_worlds__Construct__Palki_lestnica_Symbol_840", GR, 2480.35, -479.599, 1, 0, 0, 1},
    {"_worlds__Construct__boxes_Symbol_2016", GR, 2545.8, -500.999, 1, 0, 0, 1},
    {"_worlds__Construct__boxes_Symbol_2016", GR, 2589.3, -414.999, 1, 0, 0, 1},
    {"_worlds__Construct__boxes_Symbol_2016", GR, 2589.3, -457.449, 1, 0, 0, 1},
    {"_worlds__Construct__boxes_Symbol_2016", GR, 2589.3, -500.999, 1, 0, 0, 1},
    {"_worlds__Construct__boxes_Symbol_2016", GR, 2545.8, -543.499, 1, 0, 0, 1},
    {"_worlds__Construct__boxes_Symbol_2016", GR, 2589.3, -543.499, 1, 0, 0, 1},
    // The garages in front of the wall-panel building, and the grass row along the finish ground
    // (its inner x authored: gaps of 101.25 to 109.75, both used).
    {"_worlds__HOME__GARAG_1", MC, 2631.85, -544.499, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_plant_4", GR, 4051.4, -371.099, 1, 0, 0, 1},
    {"_worlds__HOME__GARAG_1", MC, 3365.65, -544.499, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_plant_4", GR, 4155.7, -371.099, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_plant_4", GR, 4256.95, -371.099, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_plant_4", GR, 4363.75, -371.099, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_plant_4", GR, 4467.65, -371.099, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_plant_4", GR, 4577.4, -371.099, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_plant_4", GR, 4680, -371.099, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_plant_4", GR, 4783.45, -371.099, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_plant_4", GR, 4886.45, -371.099, 1, 0, 0, 1},
    // Excavator B: tracks, body, arm.
    {"_worlds__machine_Excavator_Symbol_824", GR, 4384.5, -430.049, 1, 0, 0, 1},
    {"_worlds__machine_Excavator_Symbol_816_a", GR, 4192.75, -653.999, 1, 0, 0, 1},
    {"_worlds__machine_Excavator_Symbol_821", GR, 4067.85, -650.999, 1, 0, 0, 1},
    // Beyond the finish: rocks and grass down to the last row, and the grass row along it (its
    // inner x authored: gaps of 101.25 to 109.75, both used).
    {"_worlds__Ground__grnd_rock_Symbol_31", GR, 5303.2, -274.599, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_rock_Symbol_42", GR, 5213.75, -385.599, 0.86602783203125, 0.5, -0.5, 0.86602783203125},
    {"_worlds__Ground__grnd_plant_4b", GR, 5008.4, -376.999, 0.9920654296875, 0.1224517822265625, -0.1224517822265625, 0.9920654296875},
    {"_worlds__Ground__grnd_plant_4", GR, 5399.35, -143.099, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_plant_4", GR, 5505.55, -143.099, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_plant_4", GR, 5606.8, -143.099, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_plant_4", GR, 5711.7, -143.099, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_plant_Symbol_1950", GR, 5335.4, -194.249, 0.86602783203125, 0.5, -0.5, 0.86602783203125},
    {"_worlds__Ground__grnd_plant_4", GR, 5821.45, -143.099, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_plant_4", GR, 5924.85, -143.099, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_plant_4", GR, 6030.45, -143.099, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_plant_4", GR, 6133.25, -143.099, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_plant_4", GR, 6240.55, -143.099, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_plant_4", GR, 6344.45, -143.099, 1, 0, 0, 1},
    {"_worlds__Ground__grnd_plant_4", GR, 6448.35, -143.099, 1, 0, 0, 1},
    // The windows of the wall-panel building, over the garages: first, third and second triple.
    {"_worlds__HOME_window04", MC, 2717.05, -741.499, 1, 0, 0, 1},
    {"_worlds__HOME_window04", MC, 2824.55, -741.499, 1, 0, 0, 1},
    {"_worlds__HOME_window04", MC, 2940.85, -741.499, 1, 0, 0, 1},
    {"_worlds__HOME_window04", MC, 3760.95, -741.499, 1, 0, 0, 1},
    {"_worlds__HOME_window04", MC, 3868.45, -741.499, 1, 0, 0, 1},
    {"_worlds__HOME_window04", MC, 3984.75, -741.499, 1, 0, 0, 1},
    {"_worlds__HOME_window04", MC, 3232.15, -741.499, 1, 0, 0, 1},
    {"_worlds__HOME_window04", MC, 3339.65, -741.499, 1, 0, 0, 1},
    {"_worlds__HOME_window04", MC, 3455.95, -741.499, 1, 0, 0, 1},
    // The end heap on the garage roofs.
    {"_worlds__Construct__barrels_Symbol_2006", GR, 2984, -569.499, 1, 0, 0, 1},
    {"_worlds__Construct__Palki_lestnica_Symbol_841", GR, 2918.55, -580.149, 1, 0, 0, 1},
    {"_worlds__Construct__Palki_lestnica_Symbol_841", GR, 3205.3, -580.149, 1, 0, 0, 1},
    {"_worlds__Construct__boxes_Symbol_2013", GR, 3328.65, -587.149, 1, 0, 0, 1},
    {"_worlds__Construct__boxes_Symbol_2013", GR, 3373.05, -587.149, 1, 0, 0, 1},
    {"_worlds__Construct__Palki_lestnica_Symbol_840", GR, 3267.3, -609.349, 1, 0, 0, 1},
    {"_worlds__Construct__boxes_Symbol_2016", GR, 3330.4, -629.849, 1, 0, 0, 1},
    {"_worlds__Construct__boxes_Symbol_2016", GR, 3375.4, -629.849, 1, 0, 0, 1},
    {"_worlds__Construct__Palki_lestnica_Symbol_829", GR, 3410.15, -626.299, 0.9863433837890625, -0.1646881103515625, 0.1646881103515625, 0.9863433837890625},
    // The vehicle is drawn here; the sign post beside the finish and the collectables over it.
    {"car_container", MC, -3384.599, 215.6, 1, 0, 0, 1},
    {"_worlds__machine_sign_tube", MC, 5016, -536.649, 1, 0, 0, 1},
    {"BONUS_CONTAINER", MC, -406.849, -396.699, 1, 0, 0, 1},
    // The building frame's columns and right end pieces in front of the vehicle.
    {"_worlds__Walls_Symbol_853c", GR, -3409.949, 41.75, 1, 0, 0, 1},
    {"_worlds__Walls_Symbol_853c", GR, -3409.999, -213.099, 1, 0, 0, 1},
    {"_worlds__Walls_Symbol_853c", GR, -2679.949, 41.75, 1, 0, 0, 1},
    {"_worlds__Walls_Symbol_853c", GR, -2679.999, -210.599, 1, 0, 0, 1},
    {"_worlds__Walls_Symbol_853c", GR, -3057.949, 41.75, 1, 0, 0, 1},
    {"_worlds__Walls_Symbol_853c", GR, -3057.999, -210.599, 1, 0, 0, 1},
    {"_worlds__Walls_Symbol_853d", GR, -2299.999, -212.549, 1, 0, 0, 1},
    {"_worlds__Walls_Symbol_853g", GR, -2304.849, -213.649, 1, 0, 0, 1},
    {"_worlds__Walls_Symbol_853d", GR, -2299.499, -463.999, 1, 0, 0, 1},
    {"_worlds__Walls_Symbol_853c", GR, -2306.899, -210.599, 1, 0, 0, 1},
    {"_worlds__Walls_Symbol_853c", GR, -2306.399, -462.049, 1, 0, 0, 1},
    // The concrete beam in front, then the foreground trees and bushes.
    {"_worlds_Symbol_12", MC, -2110.299, -318.499, 1, 0, 0, 1},
    {"_worlds__plant_derevo_Symbol_2094", GR, -670.249, -487.599, 1, 0, 0, 1},
    {"_worlds__plant_derevo_Symbol_2094", GR, -224.199, -465.749, 1, 0, 0, 1},
    {"_worlds__plant_3", GR, -111.199, -216.599, 1, 0, 0, 1},
    {"_worlds__plant_2", GR, -527.149, -183.049, 1, 0, 0, 1},
    {"_worlds__plant_2", GR, -84.049, -103.649, 1, 0, 0, 1},
    {"_worlds__plant_2", GR, -1583.399, -193.049, 1, 0, 0, 1},
    {"_worlds__plant_3", GR, -1354.999, -362.249, 1, 0, 0, 1},
    {"_worlds__plant_3", GR, 5294.15, -325.699, 1, 0, 0, 1},
    {"_worlds__plant_2", GR, 5458.15, -226.999, 1, 0, 0, 1},
    {"_worlds__plant_2", GR, 4986.05, -457.049, 1, 0, 0, 1},
    {"_worlds__plant_2", GR, -2132.199, 224.8, 1, 0, 0, 1},
};

constexpr cLevelComposition COMPOSITIONS[] = {
    {"_FLD_BONUS_breakeble_b_Door", BONUS_BREAKEBLE_B_DOOR_PARTS},
    {"_worlds__Walls_Symbol_853a_door", WALLS_SYMBOL_853A_DOOR_PARTS},
    {"_worlds__Walls_Symbol_853a_win", WALLS_SYMBOL_853A_WIN_PARTS},
    {"_worlds__Walls_Symbol_853c", WALLS_SYMBOL_853C_PARTS},
    {"_worlds__Walls_Symbol_853g", WALLS_SYMBOL_853G_PARTS},
    {"_worlds__Construct__Cement_Symbol_801", CONSTRUCT_CEMENT_SYMBOL_801_PARTS},
    {"_worlds__Construct__Cement_Symbol_802", CONSTRUCT_CEMENT_SYMBOL_802_PARTS},
    {"_worlds__Construct__Cement_Symbol_804", CONSTRUCT_CEMENT_SYMBOL_804_PARTS},
    {"_worlds__Construct__Cement_Symbol_806", CONSTRUCT_CEMENT_SYMBOL_806_PARTS},
    {"_worlds__Construct_Symbol_833", CONSTRUCT_SYMBOL_833_PARTS},
    {"_worlds__machine_Excavator_Symbol_816_a", MACHINE_EXCAVATOR_SYMBOL_816_A_PARTS},
    {"_worlds__machine_Excavator_Symbol_821", MACHINE_EXCAVATOR_SYMBOL_821_PARTS},
    {"_worlds_Symbol_12", SYMBOL_12_PARTS},
    {"BONUS_CONTAINER", BONUS_CONTAINER_PARTS},
    {"level06", LEVEL06_PARTS},
};

// The root: a "movie clip" at (0, 0) whose all-zero matrix the builder reads as the identity.
constexpr cLevelPlacement ROOT = {"level06", MC, 0, 0, 0, 0, 0, 0};

}  // namespace

cLevelNode cLevel06::getLevelDescription() { return cLevelTable(COMPOSITIONS, SHARED_COMPOSITIONS).expand(ROOT); }
