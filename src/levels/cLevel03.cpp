/*
 * Describes the fourth level as constant data and builds its tree of nodes on request. Each
 * placement array holds the content of one named composition, a placement carries a name, a kind,
 * a position and a matrix, and a name can lead to a further composition, which is how the tree
 * nests. Positions count from the parent's origin and y grows downward, so the finish at y
 * -1008.699 is far above the start ground at y -230.749. Array order is draw order and the
 * comments refer to children by index, so inserting a placement shifts every later number. The
 * only function reads these constants and changes nothing.
 */
#include "cLevel03.h"

#include "cLevelSharedParts.h"
#include "cLevelTable.h"

// The tree of the fourth level played. Every number stands as the level holds it: positions
// are multiples of 0.05 (a negative one 0.001 nearer zero, -15 as -14.999) and the matrix
// values a, b, c, d multiples of 1/65536, written out in full.
//
// Root children in draw order, back to front: back terrain 0-26 (with two bare mesh pictures
// at 11-12), background houses, shades, plants and fences 27-48, the main terrain 49-111,
// save points 112-114, ground decoration, props, houses and signs 115-301, the vehicle's
// layer 302, the sign post at the finish 303, the collectables 304, the foreground cars and
// plants 305-317 and the finish 318.
//
// Ground decoration whose place or turn the level does not fix is authored by one rule: the
// piece keeps the turn its stretch gives it, and a point of its ground line (13.4 below its
// top edge for grass, 10.4 for dirt, as the pictures draw the ground) lies on the top edge of
// the terrain strip under it.

namespace {

using namespace level_parts;

// Compositions: what every clip of a name holds, given once (the play objects and the compositions
// several levels share are in cLevelSharedParts.h). Terrain strips: one fill picture each,
// stretched by the strip's own matrix.

constexpr cLevelPlacement GROUND3_PARTS[] = {
    {"_worlds__convertetBitmaps_gr3", BM, 0, 0, 1, 0, 0, 1},
};

// Back terrain strips 2, 3 and 6 share this one picture. It sits at the origin with an identity
// matrix, so the placement of each strip alone decides where it starts and how far it stretches:
// strip 2 begins at (3251.65, -14.749) and is drawn 2.92 times as wide and 1.31 times as high as
// the picture. An offset given here would be scaled along with the strip: 10 units in x would move
// strip 2 by about 29.2, strip 3 by 13.8 and strip 6 by 5.6, so a single strip is moved in
// LEVEL03_PARTS instead.
constexpr cLevelPlacement GROUND3B_PARTS[] = {
    {"_worlds__convertetBitmaps_gr3b", BM, 0, 0, 1, 0, 0, 1},
};

// Sign boards, sign posts, the parked car and the shade.

constexpr cLevelPlacement MACHINE_CAR_SYMBOL_2128_PARTS[] = {
    {"_worlds_bitmaps_car04d_png", BM, 0, 0, 1, 0, 0, 1},
};

// Ground decoration: grass tufts, dirt clods and rocks, each one picture.

constexpr cLevelPlacement GROUND_GRND_PLANT_SYMBOL_1958_PARTS[] = {
    {"_worlds_bitmaps_grnd_grass05_png", BM, 0, 0, 1, 0, 0, 1},
};

// Construction props.

constexpr cLevelPlacement CONSTRUCT_BOXES_SYMBOL_2010_PARTS[] = {
    {"_worlds_bitmaps_obj_box1a_png", BM, 0, 0, 1, 0, 0, 1},
};

// The 59 collectables in bonus order: 54 coins, then the five breakables.
constexpr cLevelPlacement BONUS_CONTAINER_PARTS[] = {
    {"_FLD_BONUS__new_bonuses_bonus1", MC, -1333.149, 210.6, 1, 0, 0, 1},  // 1
    {"_FLD_BONUS__new_bonuses_bonus1", MC, -995.449, 210.6, 1, 0, 0, 1},  // 2
    {"_FLD_BONUS__new_bonuses_bonus1", MC, -602.699, 180.55, 1, 0, 0, 1},  // 3
    {"_FLD_BONUS__new_bonuses_bonus1", MC, -174.999, 198.05, 1, 0, 0, 1},  // 4
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 840.6, 449.5, 1, 0, 0, 1},  // 5
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 702.95, 314.4, 1, 0, 0, 1},  // 6
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 768.05, 380.7, 1, 0, 0, 1},  // 7
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 627.95, 273.2, 1, 0, 0, 1},  // 8
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 544.1, 239.35, 1, 0, 0, 1},  // 9
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 2008.6, 862.2, 1, 0, 0, 1},  // 10
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 2034.95, 955.95, 1, 0, 0, 1},  // 11
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 1968.7, 1005.95, 1, 0, 0, 1},  // 12
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 1888.7, 1007.2, 1, 0, 0, 1},  // 13
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 1816.2, 958.45, 1, 0, 0, 1},  // 14
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 1864.85, 823.45, 1, 0, 0, 1},  // 15
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 1946.1, 815.95, 1, 0, 0, 1},  // 16
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 1812.35, 880.95, 1, 0, 0, 1},  // 17
    {"_FLD_BONUS__new_bonuses_bonus4", MC, 1922.35, 915.95, 1, 0, 0, 1},  // 18
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 3390.65, 1079.8, 1, 0, 0, 1},  // 19
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 3390.7, 1148.55, 1, 0, 0, 1},  // 20
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 3324.45, 1198.55, 1, 0, 0, 1},  // 21
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 3244.45, 1199.8, 1, 0, 0, 1},  // 22
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 3171.95, 1151.05, 1, 0, 0, 1},  // 23
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 3263.1, 1009.8, 1, 0, 0, 1},  // 24
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 3340.6, 1028.55, 1, 0, 0, 1},  // 25
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 3193.1, 1058.55, 1, 0, 0, 1},  // 26
    {"_FLD_BONUS__new_bonuses_bonus4", MC, 3278.1, 1108.55, 1, 0, 0, 1},  // 27
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 4157.35, 602.05, 1, 0, 0, 1},  // 28
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 4153.65, 678.3, 1, 0, 0, 1},  // 29
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 4087.4, 728.3, 1, 0, 0, 1},  // 30
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 4007.4, 729.55, 1, 0, 0, 1},  // 31
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 3934.9, 687.1, 1, 0, 0, 1},  // 32
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 4026.05, 538.3, 1, 0, 0, 1},  // 33
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 4101.05, 549.55, 1, 0, 0, 1},  // 34
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 3958.55, 582.05, 1, 0, 0, 1},  // 35
    {"_FLD_BONUS__new_bonuses_bonus4", MC, 4041.05, 638.3, 1, 0, 0, 1},  // 36
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 2363.9, 797.15, 1, 0, 0, 1},  // 37
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 2446.45, 849.7, 1, 0, 0, 1},  // 38
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 2521.5, 907.2, 1, 0, 0, 1},  // 39
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 3021.85, 1026, 1, 0, 0, 1},  // 40
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 2276.45, 893.4, 1, 0, 0, 1},  // 41
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 3028, 898.5, 1, 0, 0, 1},  // 42
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 3223.05, 747.25, 1, 0, 0, 1},  // 43
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 3417.95, 384.4, 1, 0, 0, 1},  // 44
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 3473, 334.4, 1, 0, 0, 1},  // 45
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 3513, 294.4, 1, 0, 0, 1},  // 46
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 5379.1, -306.899, 1, 0, 0, 1},  // 47
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 5438.1, -298.149, 1, 0, 0, 1},  // 48
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 5496.1, -279.399, 1, 0, 0, 1},  // 49
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 4521.9, -24.399, 1, 0, 0, 1},  // 50
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 4428.15, 8.1, 1, 0, 0, 1},  // 51
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 4653.15, -99.399, 1, 0, 0, 1},  // 52
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 4785.7, -160.649, 1, 0, 0, 1},  // 53
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 4935.7, -249.449, 1, 0, 0, 1},  // 54
    {"_FLD_BONUS_breakeble_b_box04c", MC, 3295.55, 453.45, 0.9899749755859375, 0.13836669921875, -0.13836669921875, 0.9899749755859375},  // 55
    {"_FLD_BONUS_breakeble_b_punk02", MC, 2474.15, 381.75, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 56
    {"_FLD_BONUS_breakeble_b_punk01", MC, 3722.95, 634.65, 0.9899139404296875, -0.138824462890625, 0.138824462890625, 0.9899139404296875},  // 57
    {"_FLD_BONUS_breakeble_b_box04c", MC, 3332.45, 424.45, 0.9899749755859375, 0.13836669921875, -0.13836669921875, 0.9899749755859375},  // 58
    {"_FLD_BONUS_breakeble_b_box04c", MC, 3248.9, 476.45, 0.9899749755859375, 0.13836669921875, -0.13836669921875, 0.9899749755859375},  // 59
};

// The root's 319 children in draw order.
constexpr cLevelPlacement LEVEL03_PARTS[] = {
    // Back terrain, right block: the upper plateau's top row and the steps down into the valley.
    {"_worlds_ground3", MC, 3700.45, -195.199, 5.37249755859375, 0.0025787353515625, -0.0028076171875, 6.1007537841796875},  // 0
    {"_worlds_ground3", MC, 3267.7, 99.6, 4.486785888671875, 0.002166748046875, -0.0016937255859375, 3.6697998046875},  // 1
    {"_worlds_ground3b", MC, 3251.65, -14.749, 2.92095947265625, 0, 0, 1.31097412109375},  // 2
    {"_worlds_ground3b", MC, 3578.45, -197.049, 1.3796844482421875, 0, 0, 1.058258056640625},  // 3
    {"_worlds_ground3", MC, 3574.6, -93.249, 1.41558837890625, 0.0006866455078125, -0.0009918212890625, 2.149749755859375},  // 4
    {"_worlds_ground3", MC, 3525.6, -15.549, 0.73651123046875, 0.0003662109375, -0.0006256103515625, 1.349365234375},  // 5
    {"_worlds_ground3b", MC, 3527.8, -90.699, 0.560821533203125, 0, 0, 0.8153839111328125},  // 6
    {"_worlds_ground3", MC, 4208.6, -195.199, 5.231231689453125, 0.0025177001953125, -0.0028076171875, 6.1007537841796875},  // 7
    {"_worlds_ground3", MC, 4712.7, -195.199, 5.231231689453125, 0.0025177001953125, -0.0028076171875, 6.1007537841796875},  // 8
    {"_worlds_ground3", MC, 5190.8, -195.199, 5.231231689453125, 0.0025177001953125, -0.0028076171875, 6.1007537841796875},  // 9
    {"_worlds_ground3", MC, 3240.5, 183.35, 0.315216064453125, 0.000152587890625, -0.000244140625, 0.5286865234375},  // 10
    // Two bare mesh pictures over the valley.
    {"_worlds__convertetBitmaps_setka", BM, 2921.7, 93.8, 1, 0, 0, 1},  // 11
    {"_worlds__convertetBitmaps_setka", BM, 2752.7, 95.8, 1, 0, 0, 1},  // 12
    // Back terrain, left block: the shelf of the upper band and its steps down into the valley.
    {"_worlds_ground2", MC, 759.2, -24.949, 4.834014892578125, 0.003570556640625, -0.001983642578125, 2.838653564453125},  // 13
    {"_worlds_ground2", MC, 2610.7, 227.6, 5.049560546875, 0.00372314453125, -0.00250244140625, 3.588836669921875},  // 14
    {"_worlds_ground2", MC, 3303.45, 476.5, 2.8026123046875, 0, 0.0000457763671875, 2.73358154296875},  // 15
    {"_worlds_ground2", MC, 3101.55, 401.9, 2.2690277099609375, 0.0016632080078125, -0.0022430419921875, 3.209991455078125},  // 16
    {"_worlds_ground2", MC, 3101.55, 295.85, 2.248291015625, 0.00164794921875, -0.0008544921875, 1.2283782958984375},  // 17
    {"_worlds_ground2a", MC, 3180.2, 207.45, 1.80084228515625, 0, 0, 1},  // 18
    {"_worlds_ground2", MC, 3049.35, 199.45, 1.388031005859375, 0.0010223388671875, -0.0007781982421875, 1.11090087890625},  // 19
    {"_worlds_ground2a", MC, 2607.95, -11.699, 1.45989990234375, 0, 0, 0.7599945068359375},  // 20
    {"_worlds_ground2a", MC, 2730, 57.1, 2.10162353515625, 0, 0, 1.86053466796875},  // 21
    {"_worlds_ground2", MC, 2609.2, 55.4, 1.378143310546875, 0.001007080078125, -0.0013427734375, 1.9021453857421875},  // 22
    {"_worlds_ground2a", MC, 753.5, -98.749, 3.5103759765625, 0, 0, 0.839996337890625},  // 23
    {"_worlds_ground2", MC, 1215.35, -16.949, 4.834014892578125, 0.003570556640625, -0.0029144287109375, 4.1689453125},  // 24
    {"_worlds_ground2", MC, 1687.5, -16.949, 4.834014892578125, 0.003570556640625, -0.0040435791015625, 5.7902069091796875},  // 25
    {"_worlds_ground2", MC, 2139.6, -16.949, 4.834014892578125, 0.003570556640625, -0.0040435791015625, 5.7902069091796875},  // 26
    // Background: houses, shades over the three rings of coins, plants and the fence row of the
    // start stretch, all behind the main terrain.
    {"_worlds__HOME_DOM_2", MC, -2058.149, -732.149, 1, 0, 0, 1},  // 27
    {"_worlds__plant_derevo_Symbol_2094", GR, 258.7, -629.649, 1, 0, 0, 1},  // 28
    {"_worlds__Construct__Zabor_Symbol_934", GR, -562.099, -386.649, 1, 0, 0, 1},  // 29
    {"_worlds__HOME__DOM_1", MC, -1069.499, -740.299, 1, 0, 0, 1},  // 30
    {"_worlds__Construct__Zabor_Symbol_934", GR, -341.099, -386.649, 1, 0, 0, 1},  // 31
    {"_worlds__Construct__Zabor_Symbol_934", GR, -120.599, -386.649, 1, 0, 0, 1},  // 32
    {"_worlds__Construct__Zabor_Symbol_934", GR, 99.9, -386.649, 1, 0, 0, 1},  // 33
    {"_worlds__plant_3", GR, 606.1, -309.699, 1, 0, 0, 1},  // 34
    {"_worlds__plant_3", GR, 481.1, -392.199, 1, 0, 0, 1},  // 35
    {"_worlds__Construct__Zabor_Symbol_934", GR, 319.95, -386.649, 1, 0, 0, 1},  // 36
    {"_worlds__HOME__DOM_1", MC, 3741.9, -705.799, 1, 0, 0, 1},  // 37
    {"_worlds__plant_S_2", GR, 1947.45, 133.1, 1, 0, 0, 1},  // 38
    {"_worlds__plant_2", GR, 2468.4, 213.3, -1, 0, 0, 1},  // 39
    {"_worlds__plant_S_2", GR, 2569.1, -115.349, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 40
    {"_worlds__plant_S_2", GR, 3858.05, 132.55, 0.98968505859375, -0.1400604248046875, 0.1400604248046875, 0.98968505859375},  // 41
    {"_worlds__plant_3", GR, 1514.05, 198.65, 1, 0, 0, 1},  // 42
    {"_worlds__plant_3", GR, 1207.5, 76.3, 1, 0, 0, 1},  // 43
    {"_worlds__plant_derevo_Symbol_2094", GR, -699.499, -658.599, 1, 0, 0, 1},  // 44
    {"_worlds__tmp_black_half", MC, 3432.3, 477.1, 1.9613037109375, 0.25732421875, -0.1864166259765625, 1.4208984375},  // 45
    {"_worlds__tmp_black_half", MC, 2133.1, 301.6, 2.16180419921875, 0.132659912109375, -0.0801239013671875, 1.3057861328125},  // 46
    {"_worlds__tmp_black_half", MC, 4236.35, 3.15, 1.7914276123046875, -0.01788330078125, 0.0160980224609375, 1.613616943359375},  // 47
    {"_worlds__HOME__DOM_1", MC, 1827.7, -527.649, 1, 0, 0, 1},  // 48
    // The main terrain.
    {"_worlds_ground1", MC, -2068.149, -230.749, 12.861465454101562, 0, 0, 4.141082763671875},  // 49
    {"_worlds_ground1", MC, -588.299, -253.399, 1.5078125, -0.1312713623046875, 0.039215087890625, 0.45037841796875},  // 50
    {"_worlds_ground1", MC, -442.249, -266.799, 1.500518798828125, 0.1979217529296875, -0.048431396484375, 0.367218017578125},  // 51
    {"_worlds_ground1", MC, 511.95, 364.25, 7.2080078125, 0, 0, 6.4829559326171875},  // 52
    {"_worlds_ground1", MC, 549.1, -111.399, 1.963470458984375, 0, 0, 4.98651123046875},  // 53
    {"_worlds_ground1", MC, 729.1, 93.65, 1.5726318359375, 0, 0, 3.08349609375},  // 54
    {"_worlds_ground1", MC, 1889.95, 550.65, 3.614227294921875, 0, 0, 4.7462158203125},  // 55
    {"_worlds_ground1", MC, 2239.3, 450.45, 2.872711181640625, 0, 0, 5.8250732421875},  // 56
    {"_worlds_ground1", MC, 2493.15, 584.4, 6.966156005859375, 0, 0, 4.552490234375},  // 57
    {"_worlds_ground1", MC, 3167.3, 735.45, 4.231170654296875, 0, 0, 3.0235595703125},  // 58
    {"_worlds_ground1", MC, 3580.35, 445.35, 6.8468017578125, 0, 0, 5.904876708984375},  // 59
    {"_worlds_ground1", MC, 3813.1, 282.1, 5.481689453125, 0, 0, 1.7625579833984375},  // 60
    {"_worlds_ground1", MC, 4344.85, -6.199, 1.76007080078125, 0, 0, 4.6372528076171875},  // 61
    {"_worlds_ground1b", MC, 3664.4, 295.3, 1.565093994140625, 0, 0, 1.57000732421875},  // 62
    {"_worlds_ground1b", MC, 3809.5, 212.9, 1.34423828125, 0, 0, 0.779998779296875},  // 63
    {"_worlds_ground1", MC, 3931.95, 207.55, 0.8898468017578125, 0, 0, 0.8267364501953125},  // 64
    {"_worlds_ground1a", MC, 4008.15, 208.85, 1.230499267578125, 0, 0, 0.8610382080078125},  // 65
    {"_worlds_ground1b", MC, 4239.1, 176.6, 1.19000244140625, 0, 0, 1.0800018310546875},  // 66
    {"_worlds_ground1", MC, 3997.55, 100.6, 0.4950714111328125, 0, 0, 0.251861572265625},  // 67
    {"_worlds_ground1", MC, 3986.95, 36.2, 0.4900054931640625, 0, 0, 0.7015838623046875},  // 68
    {"_worlds_ground1d", MC, 4263.7, 2.3, 0.8800048828125, 0, 0, 0.8751373291015625},  // 69
    {"_worlds_ground1", MC, 4510.85, 169.7, 4.14495849609375, 0, 0, 2.874969482421875},  // 70
    {"_worlds_ground1b", MC, 3487.15, 658.4, 1, 0, 0, 1},  // 71
    {"_worlds_ground1a", MC, 3175.65, 577.9, 1.860382080078125, 0, 0, 1.71539306640625},  // 72
    {"_worlds_ground1a", MC, 3033.15, 523.7, 1.44549560546875, 0, 0, 0.745330810546875},  // 73
    {"_worlds_ground1b", MC, 2953.65, 525.9, 0.864501953125, 0, 0, 0.7349090576171875},  // 74
    {"_worlds_ground1d", MC, 3159, 470.45, 1.290863037109375, 0, 0, 0.7096710205078125},  // 75
    {"_worlds_ground1c", MC, 3282.1, 466.35, 1, 0, 0, 0.679962158203125},  // 76
    {"_worlds_ground1b", MC, 3157.55, 398.6, 1.8251190185546875, 0, 0, 0.850006103515625},  // 77
    {"_worlds_ground1b", MC, 3217.65, 377.6, 2.77423095703125, 0, 0, 0.6748046875},  // 78
    {"_worlds_ground1", MC, 3331.8, 438.45, 2.59088134765625, 0, 0, 0.3919677734375},  // 79
    {"_worlds_ground1a", MC, 3490.3, 379.75, 0.805145263671875, 0, 0, 0.640289306640625},  // 80
    {"_worlds_ground1d", MC, 3483.3, 467.05, 1.063018798828125, 0, 0, 1.02587890625},  // 81
    {"_worlds_ground1a", MC, 2502.55, 449.3, 3.19012451171875, 0, 0, 1.4600067138671875},  // 82
    {"_worlds_ground1b", MC, 2125.45, 457.65, 1.2552490234375, 0, 0, 1.04498291015625},  // 83
    {"_worlds_ground1a", MC, 1889.95, 462.15, 1.089874267578125, 0, 0, 1},  // 84
    {"_worlds_ground1a", MC, 2131.5, 214.3, 2.3746337890625, 0, 0, 0.8951263427734375},  // 85
    {"_worlds_ground1", MC, 2207.55, 287.9, 1.6846923828125, 0, 0, 0.5099945068359375},  // 86
    {"_worlds_ground1", MC, 2373.9, 316.4, 0.5499267578125, 0, 0, 0.3501129150390625},  // 87
    {"_worlds_ground1d", MC, 2144, 292.3, 0.7401123046875, 0, 0, 0.91949462890625},  // 88
    {"_worlds_ground1c", MC, 2210.5, 331.3, 0.619903564453125, 0, 0, 0.50518798828125},  // 89
    {"_worlds_ground1", MC, 1972.55, 220.3, 1.62457275390625, 0, 0, 0.6650390625},  // 90
    {"_worlds_ground1b", MC, 1835.5, 212.8, 1.5099945068359375, 0, 0, 0.799530029296875},  // 91
    {"_worlds_ground1c", MC, 1862, 279.75, 1.22998046875, 0, 0, 1.49456787109375},  // 92
    {"_worlds_ground1b", MC, 1707.5, 260.35, 1.654998779296875, 0, 0, 1.274993896484375},  // 93
    {"_worlds_ground1a", MC, 878.85, 105.35, 3.9304046630859375, 0, 0, 1},  // 94
    {"_worlds_ground1a", MC, 1229.9, 196.8, 3.9304046630859375, 0, 0, 1.91497802734375},  // 95
    {"_worlds_ground1", MC, 872.65, 193.3, 3.7330322265625, 0, 0, 2.06787109375},  // 96
    {"_worlds_ground1a", MC, 739.1, -78.899, 1.1692962646484375, 0, 0, 1.804107666015625},  // 97
    {"_worlds_ground1a", MC, 549.1, -226.449, 1.494354248046875, 0, 0, 0.5487213134765625},  // 98
    {"_worlds_ground1a", MC, 666.6, -182.149, 0.854034423828125, 0, 0, 0.7687225341796875},  // 99
    {"_worlds_ground1", MC, 547.1, -178.399, 1.2637939453125, 0, 0, 0.742218017578125},  // 100
    {"_worlds_ground1c", MC, 4024.65, 21.3, 0.75, 0, 0, 1.04498291015625},  // 101
    {"_worlds_ground1c", MC, 4081.2, -6.699, 0.9900054931640625, 0, 0, 0.41485595703125},  // 102
    {"_worlds_ground1c", MC, 4180.2, 0, -1.2955322265625, 0, 0, -0.4819183349609375},  // 103
    {"_worlds_ground1c", MC, 4091.5, 48.55, -1.045684814453125, 0, 0, -0.6847991943359375},  // 104
    {"_worlds_ground1a", MC, 4179.2, -54.199, 3.16998291015625, 0, 0, 0.615020751953125},  // 105
    {"_worlds_ground1a", MC, 4512.25, -2.699, 4.1694183349609375, 0, 0, 1.80517578125},  // 106
    {"_worlds_ground1", MC, -809.849, -230.749, 6.0963134765625, 0, 0, 4.300140380859375},  // 107
    {"_worlds_ground1", MC, -221.699, -230.749, 7.995269775390625, 0, 0, 3.6990203857421875},  // 108
    {"_worlds_ground1", MC, -233.699, 105.35, 7.995269775390625, 0, 0, 4.8995361328125},  // 109
    {"_worlds_ground1", MC, 1201.75, 372.95, 7.00897216796875, 0, 0, 6.4829559326171875},  // 110
    {"_worlds_ground1", MC, 4236.5, 445.35, 6.8468017578125, 0, 0, 5.904876708984375},  // 111
    // Save points.
    {"_FLD_BONUS__savePoint", MC, 2855.95, 504.95, 1, 0, 0, 1},  // 112
    {"_FLD_BONUS__savePoint", MC, 2450.95, -98.799, 1, 0, 0, 1},  // 113
    {"_FLD_BONUS__savePoint", MC, 4357.9, -400.799, 1, 0, 0, 1},  // 114
    // Start stretch: grass along the top (y -230.749) with dirt between; authored turns for 122,
    // 129, 130 and 134 from their stated angles.
    {"_worlds__Ground__grnd_plant_4", GR, -2069.399, -238.649, 1, 0, 0, 1},  // 115
    {"_worlds__Ground__grnd_plant_4", GR, -1976.899, -238.649, 1, 0, 0, 1},  // 116
    {"_worlds__Ground__grnd_plant_4", GR, -1873.099, -238.649, 1, 0, 0, 1},  // 117
    {"_worlds__Ground__grnd_plant_4", GR, -1780.599, -238.649, 1, 0, 0, 1},  // 118
    {"_worlds__Ground__grnd_plant_4", GR, -1675.599, -238.649, 1, 0, 0, 1},  // 119
    {"_worlds__Ground__grnd_dirt_4a", GR, -1445.199, -237.799, 1, 0, 0, 1},  // 120
    {"_worlds__Ground__grnd_plant_4", GR, -1583.099, -238.649, 1, 0, 0, 1},  // 121
    {"_worlds__Ground__grnd_dirt_Symbol_1853", GR, -1098.949, -290.699, 0.9278411865234375, 0.37298583984375, -0.37298583984375, 0.9278411865234375},  // 122 // turn authored from its angle
    {"_worlds__Ground__grnd_plant_4", GR, -982.549, -241.899, 1, 0, 0, 1},  // 123
    {"_worlds__Ground__grnd_dirt_Symbol_1851", GR, -716.799, -274.299, 0.927032470703125, 0.373779296875, -0.373779296875, 0.927032470703125},  // 124
    {"_worlds__Ground__grnd_dirt_Symbol_1851", GR, -252.549, -275.949, 0.927032470703125, 0.373779296875, -0.373779296875, 0.927032470703125},  // 125
    {"_worlds__Ground__grnd_plant_4", GR, -871.649, -241.899, 1, 0, 0, 1},  // 126
    {"_worlds__Ground__grnd_plant_4", GR, -1253.799, -238.649, 1, 0, 0, 1},  // 127
    {"_worlds__Ground__grnd_plant_4", GR, -176.599, -241.899, 1, 0, 0, 1},  // 128
    {"_worlds__Ground__grnd_plant_4b", GR, -640.799, -249.699, 0.98388671875, -0.178802490234375, 0.178802490234375, 0.98388671875},  // 129 // turn authored from its angle
    {"_worlds__Ground__grnd_plant_4b", GR, -453.899, -286.149, 0.98388671875, 0.178802490234375, -0.178802490234375, 0.98388671875},  // 130 // turn authored from its angle
    {"_worlds__Ground__grnd_dirt_4a", GR, 73.8, -241.549, 1, 0, 0, 1},  // 131
    {"_worlds__Ground__grnd_plant_4", GR, -64.099, -242.399, 1, 0, 0, 1},  // 132
    {"_worlds__Ground__grnd_plant_4", GR, 265.2, -242.399, 1, 0, 0, 1},  // 133
    {"_worlds__Ground__grnd_plant_4b", GR, 400.05, -250.699, 0.995391845703125, 0.0958404541015625, -0.0958404541015625, 0.995391845703125},  // 134 // turn authored from its angle
    // Upper band: row B of grass along the shelf (y -16.949), the tree among it.
    {"_worlds__Ground__grnd_plant_4", GR, 2278.2, -30.199, 1, 0, 0, 1},  // 135
    {"_worlds__Ground__grnd_plant_4", GR, 2175.7, -30.199, 1, 0, 0, 1},  // 136
    {"_worlds__Ground__grnd_plant_4", GR, 2070.65, -30.199, 1, 0, 0, 1},  // 137
    {"_worlds__Ground__grnd_plant_4", GR, 1968.15, -30.199, 1, 0, 0, 1},  // 138
    {"_worlds__Ground__grnd_plant_4", GR, 1855.6, -30.199, 1, 0, 0, 1},  // 139
    {"_worlds__plant_derevo_Symbol_2094", GR, 1878.75, -187.599, 1, 0, 0, 1},  // 140
    {"_worlds__Ground__grnd_plant_4", GR, 1753.1, -30.199, 1, 0, 0, 1},  // 141
    {"_worlds__Ground__grnd_plant_4", GR, 1648.05, -30.199, 1, 0, 0, 1},  // 142
    {"_worlds__Ground__grnd_plant_4", GR, 1545.55, -30.199, 1, 0, 0, 1},  // 143
    {"_worlds__Ground__grnd_plant_4", GR, 1421.8, -30.199, 1, 0, 0, 1},  // 144
    {"_worlds__Ground__grnd_plant_4", GR, 1306.8, -30.199, 1, 0, 0, 1},  // 145
    {"_worlds__Ground__grnd_plant_4", GR, 1086.75, -30.199, 1, 0, 0, 1},  // 146
    {"_worlds__Ground__grnd_plant_4", GR, 1195.5, -30.199, 1, 0, 0, 1},  // 147
    // The drop and the slope down from it. Authored: each piece turned by its stated angle, with
    // the middle of its ground line (13.4 below its top for grass, 10.4 for dirt) on the strip
    // under it; 148 on the back strip 23, at the drop's right end; the clod 152 stands up at the
    // drop's left end, its ground line on strip 98 90 along, so that the drop's pieces reach
    // from y -276.699.
    {"_worlds__Ground__grnd_plant_4b", GR, 913.85, -69.199, 0.9874114990234375, 0.1581573486328125, -0.1581573486328125, 0.9874114990234375},  // 148
    {"_worlds__Ground__grnd_plant_4a", GR, 644.55, -206.099, 0.9316864013671875, 0.363250732421875, -0.363250732421875, 0.9316864013671875},  // 149
    {"_worlds__plant_derevo_Symbol_2094", GR, 730.8, -281.549, 1, 0, 0, 1},  // 150
    {"_worlds__plant_2", GR, 898.05, 23.25, 1, 0, 0, 1},  // 151
    {"_worlds__Ground__grnd_dirt_Symbol_1845", GR, 644.55, -276.699, 0.258819580078125, 0.9659271240234375, -0.9659271240234375, 0.258819580078125},  // 152
    {"_worlds__Ground__grnd_plant_Symbol_1962", GR, 744.7, -86.449, 0.60321044921875, 0.797576904296875, -0.797576904296875, 0.60321044921875},  // 153
    {"_worlds__Ground__grnd_plant_Symbol_1944", GR, 782.65, -42.299, 0.5, 0.86602783203125, -0.86602783203125, 0.5},  // 154
    // The lower band's slope down from the drop; 160 on the rise of strip 93.
    {"_worlds__Ground__grnd_plant_4", GR, 920.5, 105.35, 0.9753265380859375, 0.2174224853515625, -0.2174224853515625, 0.9753265380859375},  // 155
    {"_worlds__Ground__grnd_plant_4", GR, 1028.5, 130.35, 0.9753265380859375, 0.2174224853515625, -0.2174224853515625, 0.9753265380859375},  // 156
    {"_worlds__Ground__grnd_plant_4b", GR, 1153.3, 151.85, 0.9337005615234375, 0.355010986328125, -0.355010986328125, 0.9337005615234375},  // 157
    {"_worlds__Ground__grnd_plant_4", GR, 1432.95, 278.9, 0.8858184814453125, 0.462432861328125, -0.462432861328125, 0.8858184814453125},  // 158
    {"_worlds__Ground__grnd_plant_Symbol_1944", GR, 1579.65, 273.25, 0.86602783203125, 0.5, -0.5, 0.86602783203125},  // 159
    {"_worlds__Ground__grnd_plant_Symbol_1953", GR, 1715.6, 370.85, 0.7760467529296875, -0.63067626953125, 0.63067626953125, 0.7760467529296875},  // 160
    // The first hollow. Authored: 161 on strip 90, 193, 174 and 163 down strip 85, 162 and 165
    // on the floor strip 56, 166 and 175 down the floor strip 84, 172 on the face of strip 93;
    // grounded as in the drop.
    {"_worlds__Ground__grnd_plant_Symbol_1962", GR, 1987, 206.9, 1, 0, 0, 1},  // 161
    {"_worlds__Ground__grnd_plant_4", GR, 2277, 437.05, 1, 0, 0, 1},  // 162
    {"_worlds__Ground__grnd_plant_4b", GR, 2292.6, 258.65, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 163
    {"_worlds__Ground__grnd_plant_4", GR, 1320.95, 219.4, 0.8858184814453125, 0.462432861328125, -0.462432861328125, 0.8858184814453125},  // 164
    {"_worlds__Ground__grnd_dirt_Symbol_1855", GR, 2470.3, 465.8, 0.98095703125, -0.1942291259765625, 0.1942291259765625, 0.98095703125},  // 165
    {"_worlds__Ground__grnd_dirt_Symbol_1842", GR, 1910.2, 481, 0.8386688232421875, 0.5446319580078125, -0.5446319580078125, 0.8386688232421875},  // 166
    {"_worlds__Ground__grnd_dirt_Symbol_1853", GR, 2009.05, 344.95, -0.779449462890625, 0.6237945556640625, -0.6237945556640625, -0.779449462890625},  // 167
    {"_worlds__Ground__grnd_dirt_Symbol_1839", GR, 2193.95, 392.9, 0.9659271240234375, -0.258819580078125, -0.258819580078125, -0.9659271240234375},  // 168
    {"_worlds__Ground__grnd_dirt_Symbol_1851", GR, 2115.2, 331.55, 0.815826416015625, 0.5777435302734375, 0.577728271484375, -0.8158416748046875},  // 169
    {"_worlds__Ground__grnd_dirt_Symbol_1855", GR, 2123.65, 380.4, -0.9133453369140625, -0.3996124267578125, 0.3996124267578125, -0.9133453369140625},  // 170
    {"_worlds__Ground__grnd_dirt_Symbol_1840", GR, 2295.4, 431.1, -0.9659271240234375, 0.258819580078125, 0.2588043212890625, 0.9659271240234375},  // 171
    {"_worlds__Ground__grnd_dirt_Symbol_1855", GR, 1817.8, 318.5, 0.4617462158203125, 0.8870086669921875, -0.8870086669921875, 0.4617462158203125},  // 172
    {"_worlds__Ground__grnd_plant_Symbol_1947", GR, 2450.5, 323.65, -0.258819580078125, 0.9659423828125, -0.9659271240234375, -0.258819580078125},  // 173
    {"_worlds__Ground__grnd_plant_4", GR, 2214.1, 225.15, 0.9003143310546875, 0.4352264404296875, -0.4352264404296875, 0.9003143310546875},  // 174
    {"_worlds__Ground__grnd_dirt_4b", GR, 1910.6, 467, 0.737274169921875, 0.6755828857421875, -0.6755828857421875, 0.737274169921875},  // 175
    {"_worlds__Ground__grnd_dirt_Symbol_1855", GR, 2394.75, 433.55, -0.940277099609375, -0.331146240234375, 0.331146240234375, -0.940277099609375},  // 176
    // The second hollow, the slopes from x 3035.95, save point 1's tufts and the grass right of
    // save point 2. Authored: 203 on the back strip 18, 207 down strip 80, 208 on its crest with
    // strip 78, 192, 196, 195 and 202 up the back terrain's rise (strips 2, 6 and 3), 218 at the
    // slopes' right end on strip 62, 185 on strip 72, 205 on the back strip 21; grounded as in
    // the drop. 204 keeps its given place.
    {"_worlds__Ground__grnd_dirt_Symbol_1855", GR, 3501.75, 645.15, -0.90057373046875, 0.4300994873046875, 0.4300994873046875, 0.90057373046875},  // 177
    {"_worlds__Ground__grnd_dirt_Symbol_1842", GR, 3582.2, 629.9, -0.5837554931640625, 0.81048583984375, 0.81048583984375, 0.5837554931640625},  // 178
    {"_worlds__Ground__grnd_dirt_Symbol_1853", GR, 3483.4, 542.6, 0.68109130859375, 0.7292633056640625, 0.7292633056640625, -0.68109130859375},  // 179
    {"_worlds__Ground__grnd_dirt_Symbol_1839", GR, 3293.6, 563.45, -0.9181060791015625, -0.3951263427734375, 0.3951263427734375, -0.9181060791015625},  // 180
    {"_worlds__Ground__grnd_dirt_Symbol_1851", GR, 3380.35, 514.1, -0.8901519775390625, 0.4539337158203125, -0.4539031982421875, -0.890167236328125},  // 181
    {"_worlds__Ground__grnd_rock_Symbol_31", GR, 3303.4, 288, 0.998443603515625, 0.055816650390625, -0.055816650390625, 0.998443603515625},  // 182 // turn authored from its angle
    {"_worlds__plant_S_2", GR, 3209.65, 326.4, 0.9915008544921875, -0.126800537109375, 0.126800537109375, 0.9915008544921875},  // 183
    {"_worlds__Ground__grnd_dirt_Symbol_1855", GR, 3364.95, 561.15, 0.9609375, -0.2636871337890625, -0.2636871337890625, -0.9609375},  // 184
    {"_worlds__Ground__grnd_dirt_Symbol_1840", GR, 3193.55, 593.5, 0.8260955810546875, 0.5635223388671875, -0.56353759765625, 0.8260955810546875},  // 185
    {"_worlds__Ground__grnd_dirt_Symbol_1855", GR, 3405.15, 668.7, -0.9409027099609375, -0.3326873779296875, -0.3326873779296875, 0.9409027099609375},  // 186
    {"_worlds__Ground__grnd_dirt_4b", GR, 3213.1, 586, -0.910247802734375, -0.410003662109375, -0.410003662109375, 0.910247802734375},  // 187
    {"_worlds__Ground__grnd_plant_Symbol_1953", GR, 2919.8, 595.05, 0.7713775634765625, -0.634674072265625, 0.6346893310546875, 0.7713775634765625},  // 188
    {"_worlds__Ground__grnd_dirt_Symbol_1845", GR, 3269.3, 554.7, -0.876678466796875, -0.477020263671875, 0.477020263671875, -0.876678466796875},  // 189
    {"_worlds__Ground__grnd_plant_4b", GR, 3133.55, 465.45, 0.921142578125, -0.3758544921875, 0.3758544921875, 0.921142578125},  // 190
    {"_worlds__plant_Symbol_20", MC, 3543.1, 306.45, 1, 0, 0, 1},  // 191
    {"_worlds__Ground__grnd_plant_4b", GR, 3256.65, 97.4, 0.9238739013671875, -0.3826904296875, 0.3826904296875, 0.9238739013671875},  // 192
    {"_worlds__Ground__grnd_plant_4b", GR, 2139.6, 203.1, 0.936065673828125, 0.351837158203125, -0.351837158203125, 0.936065673828125},  // 193
    {"_worlds__Ground__grnd_plant_4", GR, 2642.05, 494, 0.86602783203125, 0.5, -0.5, 0.86602783203125},  // 194
    {"_worlds__Ground__grnd_plant_Symbol_1944", GR, 3535.7, -104.399, 0.9659271240234375, -0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 195
    {"_worlds__Ground__grnd_plant_Symbol_1962", GR, 3406.55, 29.5, 0.92718505859375, -0.374603271484375, 0.3745880126953125, 0.92718505859375},  // 196
    {"_worlds__plant_Symbol_21", MC, 3039.25, 97.45, 1, 0, 0, 1},  // 197
    {"_worlds__Ground__grnd_plant_Symbol_1959", GR, 3035.95, 162.85, -0.7071075439453125, 0.707122802734375, 0.7071075439453125, 0.7071075439453125},  // 198
    {"_worlds__Ground__grnd_rock_Symbol_35", GR, 3291.8, 289.55, 1, 0, 0, 1},  // 199
    {"_worlds__Ground__grnd_rock_Symbol_31", GR, 3265.55, 233.6, -0.9497222900390625, -0.3130645751953125, 0.3130645751953125, -0.9497222900390625},  // 200
    {"_worlds__plant_S_2", GR, 3205.45, 135.95, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 201
    {"_worlds__Ground__grnd_plant_4b", GR, 3637.2, -177.649, 0.920501708984375, -0.3907318115234375, 0.3907318115234375, 0.920501708984375},  // 202
    {"_worlds__Ground__grnd_plant_Symbol_1960", GR, 3192.15, 197.55, 0.86602783203125, 0.5, -0.5, 0.86602783203125},  // 203
    {"_worlds__Ground__grnd_plant_Symbol_1962", GR, 2566, -90.999, 0.7922821044921875, 0.610137939453125, -0.610137939453125, 0.7922821044921875},  // 204 // turn authored from its angle
    {"_worlds__Ground__grnd_plant_Symbol_1944", GR, 2802.25, 91.25, 0.6454620361328125, 0.7637939453125, -0.7637939453125, 0.6454620361328125},  // 205
    {"_worlds__Ground__grnd_rock_Symbol_40", GR, 3556.1, -86.499, 0.73016357421875, -0.6832733154296875, 0.6832733154296875, 0.73016357421875},  // 206 // turn authored from its angle
    {"_worlds__Ground__grnd_plant_Symbol_1944", GR, 3533.45, 386.05, 0.625244140625, 0.780426025390625, -0.7804412841796875, 0.625244140625},  // 207
    {"_worlds__Ground__grnd_plant_Symbol_1961", GR, 3427.65, 356.75, 0.989013671875, 0.1478118896484375, -0.1478118896484375, 0.989013671875},  // 208
    // The third hollow: 217 authored on strip 63, 227 on the slope of strip 105 over the hollow,
    // its top edge at the stretch's upper end (-41.699); both grounded as in the drop.
    {"_worlds__Ground__grnd_dirt_Symbol_1855", GR, 4192.35, 203.7, -0.99774169921875, -0.00286865234375, -0.00286865234375, 0.99774169921875},  // 209
    {"_worlds__Ground__grnd_dirt_Symbol_1855", GR, 4275.7, 149.55, -0.707550048828125, 0.7035064697265625, 0.7035064697265625, 0.707550048828125},  // 210
    {"_worlds__Ground__grnd_dirt_Symbol_1842", GR, 4346.55, 108.6, -0.282867431640625, 0.957672119140625, 0.957672119140625, 0.282867431640625},  // 211
    {"_worlds__Ground__grnd_dirt_Symbol_1853", GR, 4224.5, 58.9, 0.8836822509765625, 0.4629364013671875, 0.4629364013671875, -0.8836822509765625},  // 212
    {"_worlds__Ground__grnd_rock_Symbol_30", GR, 4009.25, 31.5, -0.9659271240234375, 0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 213
    {"_worlds__Ground__grnd_dirt_Symbol_1839", GR, 4052.3, 141.3, -0.996856689453125, -0.0693359375, 0.0693359375, -0.996856689453125},  // 214
    {"_worlds__Ground__grnd_dirt_Symbol_1851", GR, 4117.85, 66.05, -0.6898193359375, 0.7225341796875, -0.722503662109375, -0.689849853515625},  // 215
    {"_worlds__Ground__grnd_dirt_Symbol_1855", GR, 4118.85, 115.6, 0.819488525390625, -0.5664215087890625, -0.5664215087890625, -0.819488525390625},  // 216
    {"_worlds__Ground__grnd_plant_Symbol_1958", GR, 3914.05, 178.3, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 217
    {"_worlds__Ground__grnd_plant_Symbol_1951", GR, 3731.4, 331.35, 0.9335784912109375, -0.358367919921875, 0.358367919921875, 0.9335784912109375},  // 218
    // Row C of grass on the upper plateau (y -195.199).
    {"_worlds__Ground__grnd_plant_4", GR, 3738.25, -209.699, 1, 0, 0, 1},  // 219
    {"_worlds__Ground__grnd_plant_4", GR, 3844.25, -209.699, 1, 0, 0, 1},  // 220
    {"_worlds__Ground__grnd_plant_4", GR, 3948.35, -209.699, 1, 0, 0, 1},  // 221
    {"_worlds__Ground__grnd_plant_4", GR, 4054.35, -209.699, 1, 0, 0, 1},  // 222
    {"_worlds__Ground__grnd_plant_4", GR, 4152.1, -209.699, 1, 0, 0, 1},  // 223
    {"_worlds__Ground__grnd_plant_4", GR, 4258.1, -209.699, 1, 0, 0, 1},  // 224
    {"_worlds__Ground__grnd_plant_4", GR, 4362.2, -209.699, 1, 0, 0, 1},  // 225
    {"_worlds__Ground__grnd_plant_4", GR, 4468.2, -209.699, 1, 0, 0, 1},  // 226
    {"_worlds__Ground__grnd_plant_Symbol_1962", GR, 4283.25, -41.699, 0.9971923828125, -0.074981689453125, 0.0749664306640625, 0.9971923828125},  // 227
    {"_worlds__Ground__grnd_plant_4b", GR, 4153.45, -61.899, 0.9892425537109375, 0.07281494140625, -0.07281494140625, 0.9892425537109375},  // 228
    // The yard pile and the crate stair up to the garage roof.
    {"_worlds__Construct__barrels_Symbol_2006", GR, 4111.35, -229.299, 1, 0, 0, 1},  // 229
    {"_worlds__Construct__Palki_lestnica_Symbol_841", GR, 4052.05, -240.199, 0.9990692138671875, -0.03985595703125, 0.03985595703125, 0.9990692138671875},  // 230
    {"_worlds__Construct__boxes_Symbol_2017", GR, 4195.95, -246.199, -1, 0, 0, 1},  // 231
    {"_worlds__Construct__boxes_Symbol_2018", GR, 4244.15, -278.699, -1, 0, 0, 1},  // 232
    {"_worlds__Construct__boxes_Symbol_2017", GR, 4281.6, -246.199, -1, 0, 0, 1},  // 233
    {"_worlds__Construct__boxes_Symbol_2014", GR, 4322.95, -246.699, -1, 0, 0, 1},  // 234
    {"_worlds__Construct__Palki_lestnica_Symbol_830", GR, 4227.95, -350.399, 0.8016815185546875, 0.1201629638671875, -0.126617431640625, 0.8447265625},  // 235
    {"_worlds__Construct__barrels_Symbol_2009", GR, 4271.1, -274.249, -1, 0, 0, 1},  // 236
    {"_worlds__Construct__boxes_Symbol_2014", GR, 4322.95, -289.499, -1, 0, 0, 1},  // 237
    {"_worlds__Construct__barrels_Symbol_2006", GR, 4276.35, -313.549, 1, 0, 0, 1},  // 238
    {"_worlds__Construct__Cabel_Symbol_808", GR, 4308.55, -332.849, 1, 0, 0, 1},  // 239
    {"_worlds__Construct__boxes_Symbol_2017", GR, 4365.35, -246.199, -1, 0, 0, 1},  // 240
    {"_worlds__Construct__boxes_Symbol_2014", GR, 4403.7, -246.699, -1, 0, 0, 1},  // 241
    {"_worlds__Construct__Palki_lestnica_Symbol_837", GR, 4387.8, -257.499, 1, 0, 0, 1},  // 242
    {"_worlds__Construct__Palki_lestnica_Symbol_837", GR, 4310.05, -255.999, 1, 0, 0, 1},  // 243
    {"_worlds__Construct__boxes_Symbol_2010", GR, 4395.05, -245.099, 1, 0, 0, 1},  // 244
    {"_worlds__Construct__boxes_Symbol_2010", GR, 4440.05, -245.099, 1, 0, 0, 1},  // 245
    {"_worlds__Construct__boxes_Symbol_2010", GR, 4486.05, -245.099, 1, 0, 0, 1},  // 246
    {"_worlds__Construct__boxes_Symbol_2010", GR, 4395.05, -289.949, 1, 0, 0, 1},  // 247
    {"_worlds__Construct__boxes_Symbol_2010", GR, 4443.05, -289.949, 1, 0, 0, 1},  // 248
    {"_worlds__Construct__boxes_Symbol_2010", GR, 4486.05, -289.949, 1, 0, 0, 1},  // 249
    {"_worlds__Construct__boxes_Symbol_2010", GR, 4395.05, -331.849, 1, 0, 0, 1},  // 250
    {"_worlds__Construct__boxes_Symbol_2010", GR, 4440.05, -331.849, 1, 0, 0, 1},  // 251
    {"_worlds__Construct__boxes_Symbol_2010", GR, 4486.05, -331.849, 1, 0, 0, 1},  // 252
    {"_worlds__Construct__boxes_Symbol_2010", GR, 4531.05, -245.099, 1, 0, 0, 1},  // 253
    {"_worlds__Construct__boxes_Symbol_2010", GR, 4531.05, -288.099, 1, 0, 0, 1},  // 254
    {"_worlds__Construct__Palki_lestnica_Symbol_841", GR, 4409.3, -366.899, 0.9824066162109375, -0.1834259033203125, 0.1834259033203125, 0.9824066162109375},  // 255
    {"_worlds__Construct__boxes_Symbol_2010", GR, 4486.05, -375.849, 1, 0, 0, 1},  // 256
    {"_worlds__Construct__boxes_Symbol_2010", GR, 4531.05, -332.099, 1, 0, 0, 1},  // 257
    {"_worlds__Construct__boxes_Symbol_2010", GR, 4531.05, -375.099, 1, 0, 0, 1},  // 258
    {"_worlds__Construct__Palki_lestnica_Symbol_840", GR, 4471.65, -437.399, 0.9624481201171875, -0.2681884765625, 0.2681884765625, 0.9624481201171875},  // 259
    {"_worlds__Construct__boxes_Symbol_2010", GR, 4531.05, -418.599, 1, 0, 0, 1},  // 260
    {"_worlds__Construct__boxes_Symbol_2010", GR, 4531.05, -461.099, 1, 0, 0, 1},  // 261
    // The garage, grass of row C over it, and the two sign boards by save points 1 and 2.
    {"_worlds__HOME__GARAG_1", MC, 4571.15, -464.649, 1, 0, 0, 1},  // 262
    {"_worlds__Ground__grnd_plant_4", GR, 4565.95, -209.699, 1, 0, 0, 1},  // 263
    {"_worlds__Ground__grnd_plant_4", GR, 4671.95, -209.699, 1, 0, 0, 1},  // 264
    {"_worlds__Ground__grnd_plant_4", GR, 4769.7, -209.699, 1, 0, 0, 1},  // 265
    {"_worlds__Ground__grnd_plant_4", GR, 4875.7, -209.699, 1, 0, 0, 1},  // 266
    {"_worlds__Ground__grnd_plant_4", GR, 4979.8, -209.699, 1, 0, 0, 1},  // 267
    {"_worlds__Ground__grnd_plant_4", GR, 5085.8, -209.699, 1, 0, 0, 1},  // 268
    {"_worlds__Ground__grnd_plant_4", GR, 5191.3, -209.699, 1, 0, 0, 1},  // 269
    {"_worlds__Ground__grnd_plant_4a", GR, 2755.3, 563.05, 0.9974365234375, 0.071502685546875, -0.071502685546875, 0.9974365234375},  // 270 // turn authored from its angle
    {"_worlds__machine_sign", MC, 2838.7, 498.35, 0.86602783203125, -0.5, 0.5, 0.86602783203125},  // 271
    {"_worlds__machine_sign", MC, 2444.35, -122.099, 0.9999847412109375, 0, 0.0000152587890625, 0.9999847412109375},  // 272
    // The garage-roof stack, the houses at the end of the course with grass of row C between them,
    // and the ramp on the first house's roof.
    {"_worlds__Construct__Palki_lestnica_Symbol_830", GR, 4657.8, -564.849, 1, 0, 0, 1},  // 273
    {"_worlds__Construct_Symbol_847", GR, 4752.7, -564.499, 1, 0, 0, 1},  // 274
    {"_worlds__Construct__boxes_Symbol_2010", GR, 4995.55, -502.549, 1, 0, 0, 1},  // 275
    {"_worlds__Construct__boxes_Symbol_2010", GR, 4995.8, -544.649, 1, 0, 0, 1},  // 276
    {"_worlds__Construct__boxes_Symbol_2010", GR, 5039.8, -502.549, 1, 0, 0, 1},  // 277
    {"_worlds__Construct__boxes_Symbol_2010", GR, 5040.05, -544.649, 1, 0, 0, 1},  // 278
    {"_worlds__Construct__boxes_Symbol_2010", GR, 4995.9, -586.149, 1, 0, 0, 1},  // 279
    {"_worlds__Construct__boxes_Symbol_2010", GR, 4995.4, -629.649, 1, 0, 0, 1},  // 280
    {"_worlds__Construct__Palki_lestnica_Symbol_830", GR, 4893.4, -661.699, 1, 0, 0, 1},  // 281
    {"_worlds__Construct__boxes_Symbol_2010", GR, 4995.4, -673.149, 1, 0, 0, 1},  // 282
    {"_worlds__Construct__boxes_Symbol_2010", GR, 5039.65, -586.149, 1, 0, 0, 1},  // 283
    {"_worlds__Construct__boxes_Symbol_2010", GR, 5039.15, -629.649, 1, 0, 0, 1},  // 284
    {"_worlds__Construct__boxes_Symbol_2010", GR, 5039.15, -673.149, 1, 0, 0, 1},  // 285
    {"_worlds__Construct__barrels_Symbol_2006", GR, 5011.95, -697.349, 1, 0, 0, 1},  // 286
    {"_worlds__Construct__boxes_Symbol_2010", GR, 5039.15, -715.649, 1, 0, 0, 1},  // 287
    {"_worlds__HOME_DOM_2", MC, 5073.85, -710.149, 1, 0, 0, 1},  // 288
    {"_worlds__Ground__grnd_plant_4", GR, 5297.3, -209.699, 1, 0, 0, 1},  // 289
    {"_worlds__Ground__grnd_plant_4", GR, 5395.05, -209.699, 1, 0, 0, 1},  // 290
    {"_worlds__Ground__grnd_plant_4", GR, 5501.05, -209.699, 1, 0, 0, 1},  // 291
    {"_worlds__HOME_DOM_2", MC, 6062.6, -710.149, 1, 0, 0, 1},  // 292
    {"_worlds__Construct__Palki_lestnica_Symbol_827", GR, 5287.6, -756.149, 0.98321533203125, -0.179168701171875, 0.179168701171875, 0.98321533203125},  // 293
    {"_worlds__Construct_Symbol_849", GR, 5409.7, -779.799, 1, 0, 0, 1},  // 294
    // Turned grass: on the back terrain rise, the last of row B, 297 where the back strips 20
    // and 21 meet right of save point 2 (authored, grounded as in the drop), and the crest of the lower band.
    {"_worlds__Ground__grnd_plant_4b", GR, 3244.45, 103.55, 0.9149932861328125, -0.40032958984375, 0.40032958984375, 0.9149932861328125},  // 295
    {"_worlds__Ground__grnd_plant_4", GR, 2388.3, -26.899, 1, 0, 0, 1},  // 296
    {"_worlds__Ground__grnd_plant_4b", GR, 2706.9, 11.1, 0.6934051513671875, 0.720550537109375, -0.720550537109375, 0.6934051513671875},  // 297
    {"_worlds__Ground__grnd_plant_4b", GR, 4793.95, 87.65, 0.8524322509765625, 0.507171630859375, -0.507171630859375, 0.8524322509765625},  // 298
    {"_worlds__Ground__grnd_plant_4b", GR, 4625.25, 18.5, 0.910919189453125, 0.3924560546875, -0.3924560546875, 0.910919189453125},  // 299
    {"_worlds__Ground__grnd_plant_4b", GR, 4334.35, -48.949, 0.973052978515625, 0.1925201416015625, -0.1925201416015625, 0.973052978515625},  // 300
    {"_worlds__Ground__grnd_plant_4b", GR, 4482.45, -21.749, 0.951385498046875, 0.280670166015625, -0.280670166015625, 0.951385498046875},  // 301
    // The vehicle is drawn here; the sign post at the finish, the collectables and the
    // foreground over it.
    {"car_container", MC, -1528.199, -299.099, 1, 0, 0, 1},  // 302
    {"_worlds__machine_sign_tube", MC, 5806.3, -872.099, 1, 0, 0, 1},  // 303
    {"BONUS_CONTAINER", MC, 142.55, -495.299, 1, 0, 0, 1},  // 304
    // Foreground: the parked cars and plants, and the finish over everything.
    {"_worlds__machine_Car_Symbol_2128", GR, 2311.25, -129.049, 1, 0, 0, 1},  // 305
    {"_worlds__plant_S_1", GR, 1806.9, 222.6, 1, 0, 0, 1},  // 306
    {"_worlds__plant_derevo_Symbol_2094", GR, 2484.9, 106.25, 1, 0, 0, 1},  // 307
    {"_worlds__plant_S_1", GR, 2597, 470.15, 1, 0, 0, 1},  // 308
    {"_worlds__plant_derevo_Symbol_2091", GR, 3859.05, -306.899, 0.9950103759765625, -0.09649658203125, 0.09649658203125, 0.9950103759765625},  // 309
    {"_worlds__plant_S_2", GR, 3999, -79.399, 1, 0, 0, 1},  // 310
    {"_worlds__plant_derevo_Symbol_2093", GR, 4377.05, -167.099, 1, 0, 0, 1},  // 311
    {"_worlds__plant_3", GR, 4315.95, 32.95, 1, 0, 0, 1},  // 312
    {"_worlds__plant_derevo_Symbol_2091", GR, 3573.9, 113.3, 0.9950103759765625, -0.09649658203125, 0.09649658203125, 0.9950103759765625},  // 313
    {"_worlds__plant_S_2", GR, 3671.35, 333.35, 1, 0, 0, 1},  // 314
    {"_worlds__plant_derevo_Symbol_2093", GR, 3076.55, -122.199, 0.988067626953125, 0.151641845703125, -0.151641845703125, 0.988067626953125},  // 315
    {"_worlds__plant_S_1", GR, 3045.85, 143.9, 1, 0, 0, 1},  // 316
    {"_worlds__machine_Car_Symbol_2128", GR, -1767.749, -338.099, 1, 0, 0, 1},  // 317
    {"_FLD_LEVEL_Finish", MC, 5806.3, -1008.699, 1, 0, 0, 1},  // 318
};

// Ties each name to the array with its content. The strings must match the names used in
// placements exactly: ROOT reaches the level through "level03", and child 304 reaches the
// collectables through "BONUS_CONTAINER". Positions add up on the way down: that container stands
// at (142.55, -495.299) with an identity matrix, so collectable 1 at (-1333.149, 210.6) lands at
// (-1190.599, -284.699) in the level, and moving the container moves all 59 together. Names placed
// as BM, such as the mesh pictures 11 and 12, have no entry here. A new composition that only this
// level uses needs both its array and a row here.
constexpr cLevelComposition COMPOSITIONS[] = {
    {"_worlds_ground3", GROUND3_PARTS},
    {"_worlds_ground3b", GROUND3B_PARTS},
    {"_worlds__machine_Car_Symbol_2128", MACHINE_CAR_SYMBOL_2128_PARTS},
    {"_worlds__Ground__grnd_plant_Symbol_1958", GROUND_GRND_PLANT_SYMBOL_1958_PARTS},
    {"_worlds__Construct__boxes_Symbol_2010", CONSTRUCT_BOXES_SYMBOL_2010_PARTS},
    {"BONUS_CONTAINER", BONUS_CONTAINER_PARTS},
    {"level03", LEVEL03_PARTS},
};

// The root: a "movie clip" at (0, 0) whose all-zero matrix the builder reads as the identity.
constexpr cLevelPlacement ROOT = {"level03", MC, 0, 0, 0, 0, 0, 0};

}  // namespace

// Joins this level's own compositions with the shared ones in one table and expands ROOT through
// it, so that a placement in LEVEL03_PARTS can name an entry of either list: "_worlds_ground3"
// comes from the list above, while "_worlds_ground1" has no row there. The table is a temporary
// that is destroyed once the return statement ends, so the returned tree must not refer back to
// it; the placement arrays and their strings last for the whole program. No member of the object
// is read or written, so each call starts again from the same constants and builds its own tree,
// returned by value.
cLevelNode cLevel03::getLevelDescription() { return cLevelTable(COMPOSITIONS, SHARED_COMPOSITIONS).expand(ROOT); }
