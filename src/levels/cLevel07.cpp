#include "cLevel07.h"

#include "cLevelSharedParts.h"
#include "cLevelTable.h"

// The tree of the first level played. Every number stands as the level holds it: positions
// are multiples of 0.05 (a negative one 0.001 nearer zero, -15 as -14.999) and the matrix
// values a, b, c, d multiples of 1/65536, written out in full.
//
// Root children in draw order, back to front: walls 0-1, background houses and plants 2-18,
// the finish 19, plants 20-24, fence 25-28, the main terrain run 29-73, save points 74-75,
// ground decoration, props, garages and machines 76-271, the vehicle's layer 272, the
// collectables 273, and the foreground tree, sign post and plants 274-283.

namespace {

using namespace level_parts;

// Compositions: what every clip of a name holds, given once (the play objects and the compositions
// several levels share are in cLevelSharedParts.h).

// Ground decoration.

constexpr cLevelPlacement GROUND_BETON_SYMBOL_781_PARTS[] = {
    {"_worlds_bitmaps_grnd_conc07c_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement GROUND_BETON_SYMBOL_784_PARTS[] = {
    {"_worlds_bitmaps_grnd_conc01b_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement GROUND_BETON_SYMBOL_794_PARTS[] = {
    {"_worlds_bitmaps_grnd_conc05_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement GROUND_BETON_SYMBOL_790_PARTS[] = {
    {"_worlds_bitmaps_grnd_conc03b_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement GROUND_BETON_SYMBOL_795_PARTS[] = {
    {"_worlds_bitmaps_grnd_conc05a_png", BM, 0, 0, 1, 0, 0, 1},
};

// Construction props.

constexpr cLevelPlacement CONSTRUCT_SYMBOL_851_PARTS[] = {
    {"_worlds_bitmaps_tube02_png", BM, 0, 0, 1, 0, 0, 1},
};

// The 55 collectables in bonus order (coins and boxes inside the bonus container).

constexpr cLevelPlacement BONUS_CONTAINER_PARTS[] = {
    {"_FLD_BONUS__new_bonuses_bonus1", MC, -1424.349, 391.4, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, -1339.249, 375.4, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, -1256.249, 408.4, 1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_box04b", MC, -722.449, 340.85, 1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_box05b", MC, -679.999, 340.85, 1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_box05b", MC, -636.999, 340.85, 1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_box04b", MC, -682.499, 301.35, 1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_box04b", MC, -639.499, 301.35, 1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_box04b", MC, -592.999, 340.85, 1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_box05b", MC, -177.049, 381.35, 1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_box05b", MC, -135.049, 381.35, 1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_box04b", MC, -93.049, 381.35, 1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_box05b", MC, -55.049, 381.35, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, -867.249, 287.4, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, -729.249, 283.4, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, -795.249, 245.4, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 2131.55, 322.4, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 2069.55, 354.4, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 2252.55, 292.4, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 2192.55, 299.4, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 2325.5, 320.4, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 2104.5, 451.4, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 2197.55, 517.35, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 2335.55, 566.35, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 2483.55, 575.35, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 2623.6, 571.35, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 2791.5, 557.35, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 2936.5, 504.35, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 3087.5, 447.4, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus4", MC, 3213.5, 429.85, 1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_box05a", MC, 3595.15, 449.85, 1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_box04c", MC, 3547.65, 412.35, 1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_box05a", MC, 3518.2, 449.85, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 3990.75, 152.3, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 3956.75, 214.3, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 4030.75, 106.3, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 4091.75, 62.35, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 4127.75, 302.4, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 4223.8, 302.4, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 4299.8, 302.4, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 4377.85, 302.4, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 4461.85, 276.4, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 4920.95, 378.35, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 5011, 294.35, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 5123, 166.3, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 5998.2, 78.35, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 6874.45, -3.699, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 6963.45, -62.699, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 7063.5, -73.699, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 7141.5, -26.699, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 7200.5, 43.35, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 5335.05, 110.25, 1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_punk02", MC, 755.15, 212.5, 1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_box05a", MC, 7389.65, 116.9, 1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_punk01", MC, 1432.3, 240.7, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},
};

// The root's 284 children in draw order.
constexpr cLevelPlacement LEVEL07_PARTS[] = {
    // Concrete panels behind the raised block of the second save point.
    {"_worlds__Walls_Symbol_853a", GR, 3697.6, 56.8, 1, 0, 0, 1},  // 0
    {"_worlds__Walls_Symbol_853a", GR, 3875.7, 60.35, 1, 0, 0, 1},  // 1
    // Background: houses and the garage behind the terrain, trees and bushes among them. The trees
    // and bushes are authored: each stands behind the terrain with its foot 15 to 31 below the
    // ground line under its middle, so that it grows out of the ground; the trees behind the
    // garages have their foot hidden by them.
    {"_worlds__HOME_DOM_2", MC, -2567.649, -206.649, 1, 0, 0, 1},  // 2
    {"_worlds__plant_derevo_Symbol_2094", GR, -1449.999, -49.999, 1, 0, 0, 1},  // 3
    {"_worlds__HOME_DOM_2", MC, -846.199, -206.649, 1, 0, 0, 1},  // 4
    {"_worlds__HOME__DOM_1", MC, 166.05, -211.949, 1, 0, 0, 1},  // 5
    {"_worlds__HOME_DOM_2", MC, 5191.25, -402.649, 1, 0, 0, 1},  // 6
    {"_worlds__plant_derevo_Symbol_2094", GR, -699.999, -44.999, 1, 0, 0, 1},  // 7
    {"_worlds__HOME__GARAG_1", MC, -1576.599, 43.1, 1, 0, 0, 1},  // 8
    {"_worlds__HOME_DOM_2", MC, 6423.55, -418.649, 1, 0, 0, 1},  // 9
    {"_worlds__plant_3", GR, 1324.55, 132.8, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 10
    {"_worlds__plant_derevo_Symbol_2094", GR, 1150, -99.999, 1, 0, 0, 1},  // 11
    {"_worlds__HOME__DOM_1", MC, 405.45, -348.199, 1, 0, 0, 1},  // 12
    {"_worlds__plant_derevo_Symbol_2094", GR, 2000, 100, 1, 0, 0, 1},  // 13
    {"_worlds__plant_2", GR, 1600, 250, 1, 0, 0, 1},  // 14
    {"_worlds__plant_derevo_Symbol_2094", GR, 2900, -19.999, 1, 0, 0, 1},  // 15
    {"_worlds__plant_3", GR, 4693.7, 84.3, -1, 0, 0, 1},  // 16
    {"_worlds__HOME_DOM_2", MC, 7409.8, -418.649, 1, 0, 0, 1},  // 17
    {"_worlds__plant_derevo_Symbol_2094", GR, 5400, -260.649, 1, 0, 0, 1},  // 18
    // The finish, behind the terrain.
    {"_FLD_LEVEL_Finish", MC, 7242.65, -209.899, 1, 0, 0, 1},  // 19
    // Trees behind the garages and bushes on the plains, behind the terrain (authored as above).
    {"_worlds__plant_derevo_Symbol_2094", GR, 6150, -239.999, 1, 0, 0, 1},  // 20
    {"_worlds__plant_derevo_Symbol_2094", GR, 7846.15, -249.999, 1, 0, 0, 1},  // 21
    {"_worlds__plant_2", GR, 4820, 184, 1, 0, 0, 1},  // 22
    {"_worlds__plant_3", GR, 3100, 196.3, 1, 0, 0, 1},  // 23
    {"_worlds__plant_derevo_Symbol_2094", GR, 560, -191.449, 1, 0, 0, 1},  // 24
    // Fence sections behind the terrain.
    {"_worlds__Construct__Zabor_Symbol_932_\xd1\x81", GR, 2760.05, 209.9, 1, 0, 0, 1},  // 25
    {"_worlds__Construct__Zabor_Symbol_932_\xd1\x81", GR, 2932.3, 209.9, 1, 0, 0, 1},  // 26
    {"_worlds__Construct__Zabor_Symbol_932_\xd1\x81", GR, 3103.55, 209.9, 1, 0, 0, 1},  // 27
    {"_worlds__Construct__Zabor_Symbol_932_\xd1\x81", GR, 3275.8, 209.9, 1, 0, 0, 1},  // 28
    // The main terrain run.
    {"_worlds_ground1a", MC, 4040.25, 26.4, 1.12255859375, 0, 0, 0.53900146484375},  // 29
    {"_worlds_ground1a", MC, 4222.55, 159.9, 1.8235931396484375, 0, 0, 1.2000732421875},  // 30
    {"_worlds_ground1", MC, 7267, 268.75, 4.925506591796875, 0, 0, 4.204498291015625},  // 31
    {"_worlds_ground1", MC, 6791.3, 268.75, 4.925506591796875, 0, 0, 4.204498291015625},  // 32
    {"_worlds_ground1", MC, 6324.6, 268.75, 4.925506591796875, 0, 0, 4.204498291015625},  // 33
    {"_worlds_ground1", MC, 5858.9, 268.75, 4.925506591796875, 0, 0, 4.204498291015625},  // 34
    {"_worlds_ground1", MC, 5392.2, 268.75, 4.925506591796875, 0, 0, 4.204498291015625},  // 35
    {"_worlds_ground1", MC, 4925.65, 268.95, 4.925506591796875, 0, 0, 4.204498291015625},  // 36
    {"_worlds_ground1", MC, 4449.95, 268.95, 4.925506591796875, 0, 0, 4.204498291015625},  // 37
    {"_worlds_ground1", MC, 3835.15, 215.85, 2.593780517578125, 0, 0, 4.75616455078125},  // 38
    {"_worlds_ground1", MC, 4166.65, 159.9, 0.6704864501953125, 0, 0, 1.21063232421875},  // 39
    {"_worlds_ground1b", MC, 4080.35, 157.6, 1, 0, 0, 0.649505615234375},  // 40
    {"_worlds_ground1", MC, 4085.45, 210.85, 0.91119384765625, 0, 0, 0.6694793701171875},  // 41
    {"_worlds_ground1", MC, 4085.45, 265.15, 3.8537445068359375, 0, 0, 4.255462646484375},  // 42
    {"_worlds_ground1", MC, 3753.05, 249.95, 0.941192626953125, 0, 0, 1.95220947265625},  // 43
    {"_worlds_ground1", MC, 3690.85, 85.15, 0.80126953125, 0, 0, 2.292633056640625},  // 44
    {"_worlds_ground1", MC, 3753.05, 432.2, 0.9610137939453125, 0, 0, 2.59271240234375},  // 45
    {"_worlds_ground1", MC, 3751.2, 32.9, 3.0325164794921875, 0, 0, 0.5597381591796875},  // 46
    {"_worlds_ground1b", MC, 3691.75, 33.4, 0.709503173828125, 0, 0, 0.5894927978515625},  // 47
    {"_worlds_ground1b", MC, 3488.5, 135.85, 2.081298828125, 0, 0, 1.75152587890625},  // 48
    {"_worlds_ground1b", MC, 3326.3, 279.05, 2.081298828125, 0, 0, 0.6690826416015625},  // 49
    {"_worlds_ground1", MC, 3521.6, 300.3, 2.39300537109375, 0, 0, 3.934173583984375},  // 50
    {"_worlds_ground1", MC, 2763, 340.3, 3.85479736328125, 0, 0, 4.1831512451171875},  // 51
    {"_worlds_ground1", MC, 2430.5, 461.45, 3.5333251953125, 0, 0, 3.26123046875},  // 52
    {"_worlds_ground1", MC, 3135.6, 340.3, 4.01397705078125, 0, 0, 3.9024658203125},  // 53
    {"_worlds_ground1", MC, 2093, 461.45, 3.5333251953125, 0, 0, 3.26123046875},  // 54
    {"_worlds_ground1", MC, 1749.5, 463.45, 3.5333251953125, 0, 0, 3.26123046875},  // 55
    {"_worlds_ground1", MC, 1375, 332.3, 3.894683837890625, 0, 0, 3.26123046875},  // 56
    {"_worlds_ground1a", MC, 1749.95, 338.85, 2.2919921875, 0, 0, 1.33013916015625},  // 57
    {"_worlds_ground1b", MC, 2473, 341.9, 3.00323486328125, 0, 0, 1.3004150390625},  // 58
    {"_worlds_ground1", MC, 1006.45, 332.3, 4.005126953125, 0, 0, 3.26123046875},  // 59
    {"_worlds_ground1", MC, 677.9, 157.6, 3.5840301513671875, 0, 0, 3.26123046875},  // 60
    {"_worlds_ground1a", MC, 1141.05, 194.85, 3.4639892578125, 0, 0, 1.44000244140625},  // 61
    {"_worlds_ground1a", MC, 1024.9, 154.9, 1.52239990234375, 0, 0, 0.5688018798828125},  // 62
    {"_worlds_ground1", MC, 1024.9, 198.95, 1.3016357421875, 0, 0, 1.49853515625},  // 63
    {"_worlds_ground1", MC, 386.45, 163.5, 3.123504638671875, 0, 0, 3.26123046875},  // 64
    {"_worlds_ground1", MC, 16.9, 300.3, 3.885650634765625, 0, 0, 3.26123046875},  // 65
    {"_worlds_ground1b", MC, 15.45, 159.6, 3.89398193359375, 0, 0, 1.57012939453125},  // 66
    {"_worlds_ground1", MC, -356.649, 310.7, 3.885650634765625, 0, 0, 3.19110107421875},  // 67
    {"_worlds_ground1", MC, -729.249, 310.7, 3.885650634765625, 0, 0, 3.19110107421875},  // 68
    {"_worlds_ground1", MC, -1085.749, 310.7, 3.885650634765625, 0, 0, 3.19110107421875},  // 69
    {"_worlds_ground1", MC, -1458.349, 310.7, 3.885650634765625, 0, 0, 3.19110107421875},  // 70
    {"_worlds_ground1", MC, -1826.849, 310.7, 3.885650634765625, 0, 0, 3.19110107421875},  // 71
    {"_worlds_ground1", MC, -2199.449, 310.7, 3.885650634765625, 0, 0, 3.19110107421875},  // 72
    {"_worlds_ground1", MC, -2566.999, 310.7, 3.885650634765625, 0, 0, 3.19110107421875},  // 73
    // Save points.
    {"_FLD_BONUS__savePoint", MC, 841.2, 92.35, 1, 0, 0, 1},  // 74
    {"_FLD_BONUS__savePoint", MC, 3907.5, -44.199, 1, 0, 0, 1},  // 75
    // Left plain: a run of dirt strips along the top of the strips at y 310.7, 10.4 above the
    // ground line, steps 95.8 to 110.6 (a fixed pattern, evened out to reach the last strip).
    {"_worlds__Ground__grnd_dirt_4", GR, -2577.799, 300.3, 1, 0, 0, 1},  // 76
    {"_worlds__Ground__grnd_dirt_4", GR, -2467.199, 300.3, 1, 0, 0, 1},  // 77
    {"_worlds__Ground__grnd_dirt_4", GR, -2371.399, 300.3, 1, 0, 0, 1},  // 78
    {"_worlds__Ground__grnd_dirt_4", GR, -2263.599, 300.3, 1, 0, 0, 1},  // 79
    {"_worlds__Ground__grnd_dirt_4", GR, -2154.949, 300.3, 1, 0, 0, 1},  // 80
    {"_worlds__Ground__grnd_dirt_4", GR, -2050.249, 300.3, 1, 0, 0, 1},  // 81
    {"_worlds__Ground__grnd_dirt_4", GR, -1940.849, 300.3, 1, 0, 0, 1},  // 82
    {"_worlds__Ground__grnd_dirt_4", GR, -1836.899, 300.3, 1, 0, 0, 1},  // 83
    {"_worlds__Ground__grnd_dirt_4", GR, -1727.099, 300.3, 1, 0, 0, 1},  // 84
    {"_worlds__Ground__grnd_dirt_4", GR, -1619.849, 300.3, 1, 0, 0, 1},  // 85
    {"_worlds__Ground__grnd_dirt_4", GR, -1518.749, 300.3, 1, 0, 0, 1},  // 86
    {"_worlds__Ground__grnd_dirt_4", GR, -1409.849, 300.3, 1, 0, 0, 1},  // 87
    {"_worlds__Ground__grnd_dirt_4", GR, -1301.449, 300.3, 1, 0, 0, 1},  // 88
    {"_worlds__Ground__grnd_dirt_4", GR, -1196.449, 300.3, 1, 0, 0, 1},  // 89
    {"_worlds__Ground__grnd_dirt_4", GR, -1088.649, 300.3, 1, 0, 0, 1},  // 90
    {"_worlds__Ground__grnd_dirt_4", GR, -979.999, 300.3, 1, 0, 0, 1},  // 91
    // A stack of four pallets on the ground (the lowest 4.7 into it), 23.7 apart.
    {"_worlds__Construct__Palki_lestnica_Symbol_841", GR, -1864.049, 282, 1, 0, 0, 1},  // 92
    {"_worlds__Construct__Palki_lestnica_Symbol_841", GR, -1864.049, 258.25, 1, 0, 0, 1},  // 93
    // The truck at the far left, mirrored.
    {"_worlds__machine_Truck_Symbol_2228", GR, -2171.049, 106.3, -1, 0, 0, 1},  // 94
    // The rest of the pallet stack, and two barrels standing on the ground line.
    {"_worlds__Construct__Palki_lestnica_Symbol_841", GR, -1864.049, 234.55, 1, 0, 0, 1},  // 95
    {"_worlds__Construct__Palki_lestnica_Symbol_840", GR, -1864.049, 210.85, 1, 0, 0, 1},  // 96
    {"_worlds__Construct__barrels_Symbol_2006", GR, -1354.899, 250.7, 1, 0, 0, 1},  // 97
    {"_worlds__Construct__barrels_Symbol_2006", GR, -1299.899, 250.7, 1, 0, 0, 1},  // 98
    // The rest of the dirt run of the left plain.
    {"_worlds__Ground__grnd_dirt_4", GR, -875.299, 300.3, 1, 0, 0, 1},  // 99
    {"_worlds__Ground__grnd_dirt_4", GR, -765.899, 300.3, 1, 0, 0, 1},  // 100
    {"_worlds__Ground__grnd_dirt_4", GR, -661.949, 300.3, 1, 0, 0, 1},  // 101
    {"_worlds__Ground__grnd_dirt_4", GR, -552.149, 300.3, 1, 0, 0, 1},  // 102
    {"_worlds__Ground__grnd_dirt_4", GR, -444.899, 300.3, 1, 0, 0, 1},  // 103
    {"_worlds__Ground__grnd_dirt_4", GR, -341.799, 300.3, 1, 0, 0, 1},  // 104
    {"_worlds__Ground__grnd_dirt_4", GR, -232.899, 300.3, 1, 0, 0, 1},  // 105
    // Crate wall, bottom row: 23 crates standing on the ground line (43 high), 40 to 44 apart.
    {"_worlds__Construct__boxes_Symbol_2013", GR, -1284.999, 267.7, 1, 0, 0, 1},  // 106
    {"_worlds__Construct__boxes_Symbol_2013", GR, -1242.499, 265.7, 1, 0, 0, 1},  // 107
    {"_worlds__Construct__boxes_Symbol_2016", GR, -1198.499, 266.9, 1, 0, 0, 1},  // 108
    {"_worlds__Construct__boxes_Symbol_2013", GR, -1158.499, 267.95, 1, 0, 0, 1},  // 109
    {"_worlds__Construct__boxes_Symbol_2013", GR, -1115.749, 266.25, 1, 0, 0, 1},  // 110
    {"_worlds__Construct__boxes_Symbol_2013", GR, -1072.499, 267.4, 1, 0, 0, 1},  // 111
    {"_worlds__Construct__boxes_Symbol_2016", GR, -1031.049, 266.6, 1, 0, 0, 1},  // 112
    {"_worlds__Construct__boxes_Symbol_2013", GR, -987.999, 267.15, 1, 0, 0, 1},  // 113
    {"_worlds__Construct__boxes_Symbol_2013", GR, -946.099, 267.7, 1, 0, 0, 1},  // 114
    {"_worlds__Construct__boxes_Symbol_2016", GR, -902.549, 265.7, 1, 0, 0, 1},  // 115
    {"_worlds__Construct__boxes_Symbol_2013", GR, -861.549, 266.9, 1, 0, 0, 1},  // 116
    {"_worlds__Construct__boxes_Symbol_2013", GR, -819.199, 267.95, 1, 0, 0, 1},  // 117
    {"_worlds__Construct__boxes_Symbol_2013", GR, -776.349, 266.25, 1, 0, 0, 1},  // 118
    {"_worlds__Construct__boxes_Symbol_2013", GR, -732.349, 267.4, 1, 0, 0, 1},  // 119
    {"_worlds__Construct__boxes_Symbol_2013", GR, -692.349, 266.6, 1, 0, 0, 1},  // 120
    {"_worlds__Construct__boxes_Symbol_2016", GR, -649.599, 267.15, 1, 0, 0, 1},  // 121
    {"_worlds__Construct__boxes_Symbol_2013", GR, -606.349, 267.7, 1, 0, 0, 1},  // 122
    {"_worlds__Construct__boxes_Symbol_2013", GR, -564.899, 265.7, 1, 0, 0, 1},  // 123
    {"_worlds__Construct__boxes_Symbol_2013", GR, -521.849, 266.9, 1, 0, 0, 1},  // 124
    {"_worlds__Construct__boxes_Symbol_2016", GR, -479.949, 267.95, 1, 0, 0, 1},  // 125
    {"_worlds__Construct__boxes_Symbol_2013", GR, -436.399, 266.25, 1, 0, 0, 1},  // 126
    {"_worlds__Construct__boxes_Symbol_2013", GR, -395.399, 267.4, 1, 0, 0, 1},  // 127
    {"_worlds__Construct__boxes_Symbol_2016", GR, -353.049, 266.6, 1, 0, 0, 1},  // 128
    // Crate wall, top row: 16 crates on the bottom row, offset by half a crate; the breakable boxes
    // stand on it.
    {"_worlds__Construct__boxes_Symbol_2013", GR, -1263.999, 225.1, 1, 0, 0, 1},  // 129
    {"_worlds__Construct__boxes_Symbol_2016", GR, -1220.349, 223.6, 1, 0, 0, 1},  // 130
    {"_worlds__Construct__boxes_Symbol_2013", GR, -1180.349, 224.75, 1, 0, 0, 1},  // 131
    {"_worlds__Construct__boxes_Symbol_2013", GR, -1136.349, 226.1, 1, 0, 0, 1},  // 132
    {"_worlds__Construct__boxes_Symbol_2016", GR, -1094.199, 224.3, 1, 0, 0, 1},  // 133
    {"_worlds__Construct__boxes_Symbol_2013", GR, -1051.199, 225.55, 1, 0, 0, 1},  // 134
    {"_worlds__Construct__boxes_Symbol_2013", GR, -1007.699, 224.9, 1, 0, 0, 1},  // 135
    {"_worlds__Construct__boxes_Symbol_2013", GR, -965.999, 223.95, 1, 0, 0, 1},  // 136
    {"_worlds__Construct__boxes_Symbol_2013", GR, -922.899, 225.1, 1, 0, 0, 1},  // 137
    {"_worlds__Construct__boxes_Symbol_2013", GR, -880.649, 223.6, 1, 0, 0, 1},  // 138
    {"_worlds__Construct__boxes_Symbol_2016", GR, -836.749, 224.75, 1, 0, 0, 1},  // 139
    {"_worlds__Construct__boxes_Symbol_2013", GR, -795.349, 226.1, 1, 0, 0, 1},  // 140
    {"_worlds__Construct__boxes_Symbol_2013", GR, -752.499, 224.3, 1, 0, 0, 1},  // 141
    {"_worlds__Construct__boxes_Symbol_2013", GR, -709.149, 225.55, 1, 0, 0, 1},  // 142
    {"_worlds__Construct__boxes_Symbol_2016", GR, -667.149, 224.9, 1, 0, 0, 1},  // 143
    {"_worlds__Construct__boxes_Symbol_2013", GR, -623.949, 223.95, 1, 0, 0, 1},  // 144
    // The rise to the first save point.
    {"_worlds__Ground__grnd_dirt_4a", GR, -100.899, 300.7, 1, 0, 0, 1},  // 145
    {"_worlds__Ground__grnd_dirt_4", GR, 82.8, 277.55, 0.917236328125, -0.395355224609375, 0.395355224609375, 0.917236328125},  // 146
    {"_worlds__Ground__grnd_dirt_4", GR, 180.3, 235.05, 0.917236328125, -0.395355224609375, 0.395355224609375, 0.917236328125},  // 147
    {"_worlds__Ground__grnd_dirt_4b", GR, 298.35, 174.8, 1, 0, 0, 1},  // 148
    // Dirt strips on the plateau of the first save point (ground 157.6 to 163.5), about 102 apart.
    {"_worlds__Ground__grnd_dirt_4", GR, 475.65, 142.75, 1, 0, 0, 1},  // 149
    {"_worlds__Ground__grnd_dirt_4", GR, 578.55, 142.35, 1, 0, 0, 1},  // 150
    {"_worlds__Ground__grnd_dirt_4", GR, 680.15, 141.95, 1, 0, 0, 1},  // 151
    {"_worlds__Ground__grnd_dirt_4", GR, 781.45, 142.2, 1, 0, 0, 1},  // 152
    // From the first save point to the right plain, in order along x. Stones: upright on the flats,
    // turned along the slope they lie on (their foot 4 to 6 into the ground). Grass and dirt pieces
    // on slopes are turned by the slope of the strip under them, their local point (0, 13.4) (dirt:
    // (0, 10.4)) on the ground line; on the flats they stand upright 13.4 above it. Around the
    // raised block: concrete pieces on the slab and along its faces, half-turned ones hanging under
    // the slab edge, the two pipe pieces on the floor of the hollow under it.
    {"_worlds__Ground__stones_Symbol_2034", GR, 460.05, 135.5, 1, 0, 0, 1},  // 153
    {"_worlds__Ground__grnd_plant_Symbol_1962", GR, 910.3, 144.35, 0.990264892578125, 0.1391754150390625, -0.1391754150390625, 0.990264892578125},  // 154
    {"_worlds__Ground__grnd_plant_4a", GR, 1040, 149.75, 0.936737060546875, 0.35003662109375, -0.35003662109375, 0.936737060546875},  // 155
    {"_worlds__Ground__stones_Stone_1", GR, 1090, 148.6, 0.936737060546875, 0.35003662109375, -0.35003662109375, 0.936737060546875},  // 156
    {"_worlds__Ground__grnd_plant_Symbol_1944", GR, 1150, 188.35, 0.9234161376953125, 0.3838043212890625, -0.3838043212890625, 0.9234161376953125},  // 157
    {"_worlds__Ground__grnd_plant_4", GR, 1267.1, 223.45, 0.9234161376953125, 0.3838043212890625, -0.3838043212890625, 0.9234161376953125},  // 158
    {"_worlds__Ground__grnd_plant_4", GR, 1380, 283.95, 0.9234161376953125, 0.3838043212890625, -0.3838043212890625, 0.9234161376953125},  // 159
    {"_worlds__Ground__grnd_plant_4", GR, 1500, 318.9, 1, 0, 0, 1},  // 160
    {"_worlds__Ground__grnd_plant_4", GR, 1620, 318.9, 1, 0, 0, 1},  // 161
    {"_worlds__Ground__stones_Stone_2", GR, 1630, 287.3, 1, 0, 0, 1},  // 162
    {"_worlds__Ground__stones_Symbol_2035", GR, 1760.8, 333.7, 0.8648834228515625, 0.5019683837890625, -0.5019683837890625, 0.8648834228515625},  // 163
    {"_worlds__Ground__grnd_plant_4", GR, 1770, 342.8, 0.8648834228515625, 0.5019683837890625, -0.5019683837890625, 0.8648834228515625},  // 164
    {"_worlds__Ground__grnd_plant_4", GR, 1880, 406.65, 0.8648834228515625, 0.5019683837890625, -0.5019683837890625, 0.8648834228515625},  // 165
    {"_worlds__Ground__grnd_plant_4", GR, 2000, 455.35, 1, 0, 0, 1},  // 166
    {"_worlds__Ground__grnd_plant_4", GR, 2120, 448.05, 1, 0, 0, 1},  // 167
    {"_worlds__Ground__grnd_plant_4", GR, 2240, 448.05, 1, 0, 0, 1},  // 168
    {"_worlds__Ground__grnd_plant_4", GR, 2360, 448.05, 1, 0, 0, 1},  // 169
    {"_worlds__Ground__grnd_plant_Symbol_1953", GR, 2476.2, 455.9, 0.9176788330078125, -0.397308349609375, 0.397308349609375, 0.9176788330078125},  // 170
    {"_worlds__Ground__grnd_plant_4", GR, 2590, 411.3, 0.9176788330078125, -0.397308349609375, 0.397308349609375, 0.9176788330078125},  // 171
    {"_worlds__Ground__grnd_plant_4", GR, 2700, 363.65, 0.9176788330078125, -0.397308349609375, 0.397308349609375, 0.9176788330078125},  // 172
    {"_worlds__Ground__grnd_plant_4", GR, 3203.3, 326.9, 1, 0, 0, 1},  // 173
    {"_worlds__Ground__grnd_plant_4b", GR, 3340, 327.55, 0.9520263671875, -0.3060302734375, 0.3060302734375, 0.9520263671875},  // 174
    {"_worlds__Ground__grnd_plant_Symbol_1954", GR, 3450, 294.75, 0.9520263671875, -0.3060302734375, 0.3060302734375, 0.9520263671875},  // 175
    {"_worlds__Ground__grnd_plant_Symbol_1953", GR, 3560, 247.85, 0.7651519775390625, -0.64385986328125, 0.64385986328125, 0.7651519775390625},  // 176
    {"_worlds__Ground__grnd_dirt_Symbol_1838", GR, 3634.3, 183, 0.7651519775390625, -0.64385986328125, 0.64385986328125, 0.7651519775390625},  // 177
    {"_worlds__Ground__Beton_Symbol_781", GR, 3634.3, 185.3, 0.7651519775390625, -0.64385986328125, 0.64385986328125, 0.7651519775390625},  // 178
    {"_worlds__Ground__grnd_dirt_Symbol_1838", GR, 3654.05, 159.75, 0.7651519775390625, -0.64385986328125, 0.64385986328125, 0.7651519775390625},  // 179
    {"_worlds__Ground__Beton_Symbol_795", GR, 3680, 146.85, 0.7651519775390625, -0.64385986328125, 0.64385986328125, 0.7651519775390625},  // 180
    {"_worlds__Ground__Beton_Symbol_784", GR, 3700, 74.85, 0.7693939208984375, -0.638763427734375, 0.638763427734375, 0.7693939208984375},  // 181
    {"_worlds__Ground__Beton_Symbol_781", GR, 3720, 65.7, 0.7693939208984375, -0.638763427734375, 0.638763427734375, 0.7693939208984375},  // 182
    {"_worlds__Ground__Beton_Symbol_784", GR, 3742.05, 30.5, 0.990264892578125, -0.1391754150390625, 0.1391754150390625, 0.990264892578125},  // 183
    {"_worlds__Ground__Beton_4", GR, 3760.05, 239.6, 1, 0, 0, 1},  // 184
    {"_worlds__Ground__Beton_4", GR, 3765, 19.5, 1, 0, 0, 1},  // 185
    {"_worlds__Construct_Symbol_851", GR, 3772.65, 203.5, 1, 0, 0, 1},  // 186
    {"_worlds__Construct_Symbol_851_a", GR, 3779.15, 202, 1, 0, 0, 1},  // 187
    {"_worlds__Ground__Beton_4", GR, 3850.05, 202.45, 1, 0, 0, 1},  // 188
    {"_worlds__Ground__Beton_4", GR, 3870.25, 11.4, 1, 0, 0, 1},  // 189
    {"_worlds__Ground__Beton_Symbol_783", GR, 3901.05, 104.9, -1, 0, 0, -1},  // 190
    {"_worlds__Ground__Beton_4", GR, 3945.05, 203.3, 1, 0, 0, 1},  // 191
    {"_worlds__Ground__Beton_4", GR, 3975.5, 19.45, 1, 0, 0, 1},  // 192
    {"_worlds__Ground__Beton_Symbol_783", GR, 4031.05, 104.9, -1, 0, 0, -1},  // 193
    {"_worlds__Ground__Beton_Symbol_781", GR, 4050, 21.8, 0.901458740234375, 0.4328765869140625, -0.4328765869140625, 0.901458740234375},  // 194
    {"_worlds__Ground__grnd_plant_4a", GR, 4060, 26.6, 0.901458740234375, 0.4328765869140625, -0.4328765869140625, 0.901458740234375},  // 195
    {"_worlds__Ground__Beton_Symbol_794", GR, 4100.05, 202.45, -1, 0, 0, 1},  // 196
    {"_worlds__Ground__Beton_4", GR, 4105, 48.2, 0.901458740234375, 0.4328765869140625, -0.4328765869140625, 0.901458740234375},  // 197
    {"_worlds__Ground__Beton_Symbol_784", GR, 4125.05, 182.3, 0.8386688232421875, -0.5446319580078125, 0.5446319580078125, 0.8386688232421875},  // 198
    {"_worlds__Ground__Beton_Symbol_790", GR, 4152.5, 96.3, -1, 0, 0, -1},  // 199
    {"_worlds__Ground__Beton_4", GR, 4166.7, 146.8, 0.9781494140625, 0.207916259765625, -0.207916259765625, 0.9781494140625},  // 200
    {"_worlds__Ground__Beton_Symbol_794", GR, 4220.65, 146.5, -1, 0, 0, 1},  // 201
    {"_worlds__Ground__grnd_plant_Symbol_1944", GR, 4230, 158.45, 0.8353271484375, 0.5497589111328125, -0.5497589111328125, 0.8353271484375},  // 202
    {"_worlds__Ground__grnd_plant_4b", GR, 4318.55, 216.75, 0.8353271484375, 0.5497589111328125, -0.5497589111328125, 0.8353271484375},  // 203
    // Right plain: grass strips along the top of the strips at y 268.75, 13.4 above it, about 102
    // apart (steps 94 to 110), in four stretches of the same height; in draw order among the
    // garages, the excavator and the props above them.
    {"_worlds__Ground__grnd_plant_4", GR, 4403.7, 255.35, 1, 0, 0, 1},  // 204
    // Garages in front of the terrain; the finish stands over the fourth.
    {"_worlds__HOME__GARAG_1", MC, 4976.9, 0.05, 1, 0, 0, 1},  // 205
    {"_worlds__HOME__GARAG_1", MC, 5710.55, 0.05, 1, 0, 0, 1},  // 206
    {"_worlds__Ground__grnd_plant_4", GR, 4513.7, 255.35, 1, 0, 0, 1},  // 207
    // A bush among the front props.
    {"_worlds__plant_3", GR, 5035.7, 84.3, -1, 0, 0, 1},  // 208
    {"_worlds__Ground__grnd_plant_4", GR, 4607.7, 255.35, 1, 0, 0, 1},  // 209
    {"_worlds__Ground__grnd_plant_4", GR, 4709.9, 255.35, 1, 0, 0, 1},  // 210
    {"_worlds__Ground__grnd_plant_4", GR, 4811.8, 255.35, 1, 0, 0, 1},  // 211
    {"_worlds__Ground__grnd_plant_4", GR, 4914.2, 255.35, 1, 0, 0, 1},  // 212
    // The excavator: tracks, body, arm.
    {"_worlds__machine_Excavator_Symbol_824", GR, 4587.7, 199.5, 1, 0, 0, 1},  // 213
    {"_worlds__machine_Excavator_Symbol_815_a", GR, 4589.45, -23.449, 1, 0, 0, 1},  // 214
    {"_worlds__machine_Excavator_Symbol_822", GR, 4953.65, -17.949, 1, 0, 0, 1},  // 215
    // A concrete plate resting on the excavator tracks.
    {"_worlds__Construct__Palki_lestnica_Symbol_829", GR, 4719.75, 169.8, -1, 0, 0, 1},  // 216
    // Grass strips of the right plain, continued.
    {"_worlds__Ground__grnd_plant_4", GR, 5015.9, 255.35, 1, 0, 0, 1},  // 217
    {"_worlds__Ground__grnd_plant_4", GR, 5118.5, 255.35, 1, 0, 0, 1},  // 218
    {"_worlds__Ground__grnd_plant_4", GR, 5220.5, 255.35, 1, 0, 0, 1},  // 219
    {"_worlds__Ground__grnd_plant_4", GR, 5322.8, 255.35, 1, 0, 0, 1},  // 220
    {"_worlds__Ground__grnd_plant_4", GR, 5424.6, 255.35, 1, 0, 0, 1},  // 221
    // The truck in front of the first garage.
    {"_worlds__machine_Truck_Symbol_2232", GR, 5068.3, 57.55, 1, 0, 0, 1},  // 222
    // Grass strips of the right plain, continued.
    {"_worlds__Ground__grnd_plant_4", GR, 5526.7, 255.35, 1, 0, 0, 1},  // 223
    {"_worlds__Ground__grnd_plant_4", GR, 5626.7, 254.35, 1, 0, 0, 1},  // 224
    {"_worlds__Ground__grnd_plant_4", GR, 5727.9, 254.35, 1, 0, 0, 1},  // 225
    {"_worlds__Ground__grnd_plant_4", GR, 5830, 254.35, 1, 0, 0, 1},  // 226
    {"_worlds__Ground__grnd_plant_4", GR, 5931.4, 254.35, 1, 0, 0, 1},  // 227
    {"_worlds__Ground__grnd_plant_4", GR, 6033.3, 254.35, 1, 0, 0, 1},  // 228
    {"_worlds__Ground__grnd_plant_4", GR, 6134.8, 254.35, 1, 0, 0, 1},  // 229
    // Garages, continued.
    {"_worlds__HOME__GARAG_1", MC, 6444.2, -0.549, 1, 0, 0, 1},  // 230
    {"_worlds__HOME__GARAG_1", MC, 7176.35, -0.549, 1, 0, 0, 1},  // 231
    // Props on the roofs of the first two garages (roof line 0.05): crates and barrels standing on
    // the roof, a crate on two crates, a pallet across three crates.
    {"_worlds__Construct__boxes_Symbol_2013", GR, 5447.95, -42.949, 1, 0, 0, 1},  // 232
    {"_worlds__Construct__boxes_Symbol_2016", GR, 5492.95, -42.949, 1, 0, 0, 1},  // 233
    {"_worlds__Construct__boxes_Symbol_2013", GR, 5470.45, -85.949, 1, 0, 0, 1},  // 234
    {"_worlds__Construct__barrels_Symbol_2006", GR, 5545.05, -59.949, 1, 0, 0, 1},  // 235
    {"_worlds__Construct__boxes_Symbol_2016", GR, 6100.05, -42.949, 1, 0, 0, 1},  // 236
    {"_worlds__Construct__boxes_Symbol_2013", GR, 6145.05, -42.949, 1, 0, 0, 1},  // 237
    {"_worlds__Construct__boxes_Symbol_2016", GR, 6190.05, -42.949, 1, 0, 0, 1},  // 238
    {"_worlds__Construct__Palki_lestnica_Symbol_838", GR, 6110.05, -62.949, 1, 0, 0, 1},  // 239
    {"_worlds__Construct__barrels_Symbol_2006", GR, 6245.05, -59.949, 1, 0, 0, 1},  // 240
    // Grass strips of the right plain, continued.
    {"_worlds__Ground__grnd_plant_4", GR, 6236.6, 254.35, 1, 0, 0, 1},  // 241
    {"_worlds__Ground__grnd_plant_4", GR, 6337.9, 254.35, 1, 0, 0, 1},  // 242
    {"_worlds__Ground__grnd_plant_4", GR, 6439.9, 254.35, 1, 0, 0, 1},  // 243
    {"_worlds__Ground__grnd_plant_4", GR, 6541.5, 254.35, 1, 0, 0, 1},  // 244
    {"_worlds__Ground__grnd_plant_4", GR, 6642.7, 254.35, 1, 0, 0, 1},  // 245
    // The last garage.
    {"_worlds__HOME__GARAG_1", MC, 7908.5, -0.549, 1, 0, 0, 1},  // 246
    // Grass strips of the right plain, continued.
    {"_worlds__Ground__grnd_plant_4", GR, 6752.3, 253.25, 1, 0, 0, 1},  // 247
    {"_worlds__Ground__grnd_plant_4", GR, 6852.7, 253.25, 1, 0, 0, 1},  // 248
    {"_worlds__Ground__grnd_plant_4", GR, 6953.8, 253.25, 1, 0, 0, 1},  // 249
    {"_worlds__Ground__grnd_plant_4", GR, 7054.3, 253.25, 1, 0, 0, 1},  // 250
    {"_worlds__Ground__grnd_plant_4", GR, 7155.2, 253.25, 1, 0, 0, 1},  // 251
    {"_worlds__Ground__grnd_plant_4", GR, 7255.8, 253.25, 1, 0, 0, 1},  // 252
    {"_worlds__Ground__grnd_plant_4", GR, 7356.6, 253.25, 1, 0, 0, 1},  // 253
    {"_worlds__Ground__grnd_plant_4", GR, 7456.9, 253.25, 1, 0, 0, 1},  // 254
    {"_worlds__Ground__grnd_plant_4", GR, 7557.9, 253.25, 1, 0, 0, 1},  // 255
    {"_worlds__Ground__grnd_plant_4", GR, 7658.6, 253.25, 1, 0, 0, 1},  // 256
    {"_worlds__Ground__grnd_plant_4", GR, 7759, 253.25, 1, 0, 0, 1},  // 257
    // Props on the roof of the third garage (roof line -0.55): two pallets with a crate on them, a
    // crate on two crates.
    {"_worlds__Construct__Palki_lestnica_Symbol_841", GR, 6560.05, -25.999, 1, 0, 0, 1},  // 258
    {"_worlds__Construct__Palki_lestnica_Symbol_840", GR, 6560.05, -47.999, 1, 0, 0, 1},  // 259
    {"_worlds__Construct__boxes_Symbol_2016", GR, 6590.05, -93.249, 1, 0, 0, 1},  // 260
    {"_worlds__Construct__boxes_Symbol_2013", GR, 6680.85, -43.549, 1, 0, 0, 1},  // 261
    {"_worlds__Construct__boxes_Symbol_2013", GR, 6725.85, -43.549, 1, 0, 0, 1},  // 262
    {"_worlds__Construct__boxes_Symbol_2016", GR, 6703.35, -86.549, 1, 0, 0, 1},  // 263
    // The last grass strips of the right plain.
    {"_worlds__Ground__grnd_plant_4", GR, 7859.55, 253.25, 1, 0, 0, 1},  // 264
    {"_worlds__Ground__grnd_plant_4", GR, 7961.55, 251.25, 1, 0, 0, 1},  // 265
    {"_worlds__Ground__grnd_plant_4", GR, 8061.75, 251.25, 1, 0, 0, 1},  // 266
    {"_worlds__Ground__grnd_plant_4", GR, 8162.25, 251.25, 1, 0, 0, 1},  // 267
    {"_worlds__Ground__grnd_plant_4", GR, 8262.55, 251.25, 1, 0, 0, 1},  // 268
    {"_worlds__Ground__grnd_plant_4", GR, 8363, 251.25, 1, 0, 0, 1},  // 269
    {"_worlds__Ground__grnd_plant_4", GR, 8463.1, 251.25, 1, 0, 0, 1},  // 270
    {"_worlds__Ground__grnd_plant_4", GR, 8563.7, 251.25, 1, 0, 0, 1},  // 271
    // The vehicle is drawn here; collectables over it.
    {"car_container", MC, -2098.899, 224.75, 1, 0, 0, 1},  // 272
    {"BONUS_CONTAINER", MC, -300.999, -156.749, 1, 0, 0, 1},  // 273
    // Foreground plants, over the vehicle and the coins: trees with their foot 12 below the ground
    // line, bushes 12 below it, the grass tuft about 6.
    {"_worlds__plant_derevo_Symbol_2094", GR, 7328.75, -99.249, 1, 0, 0, 1},  // 274
    {"_worlds__machine_sign_tube", MC, 7362.95, -163.749, 1, 0, 0, 1},  // 275
    {"_worlds__plant_derevo_Symbol_2094", GR, -791.399, -57.299, 1, 0, 0, 1},  // 276
    {"_worlds__plant_trava_Symbol_1993", GR, -1541.099, 280.4, 1, 0, 0, 1},  // 277
    {"_worlds__plant_derevo_Symbol_2094", GR, -150.949, -57.299, 1, 0, 0, 1},  // 278
    {"_worlds__plant_1", GR, 420.05, 85.5, 1, 0, 0, 1},  // 279
    {"_worlds__plant_3", GR, 4400.05, 113.15, 1, 0, 0, 1},  // 280
    {"_worlds__plant_derevo_Symbol_2094", GR, 5722.4, -99.249, 1, 0, 0, 1},  // 281
    {"_worlds__plant_2", GR, 6250.05, 180.75, 1, 0, 0, 1},  // 282
    {"_worlds__plant_3", GR, 7600.05, 116.75, 1, 0, 0, 1},  // 283
};

constexpr cLevelComposition COMPOSITIONS[] = {
    {"_worlds__Ground__Beton_Symbol_781", GROUND_BETON_SYMBOL_781_PARTS},
    {"_worlds__Ground__Beton_Symbol_784", GROUND_BETON_SYMBOL_784_PARTS},
    {"_worlds__Ground__Beton_Symbol_794", GROUND_BETON_SYMBOL_794_PARTS},
    {"_worlds__Ground__Beton_Symbol_790", GROUND_BETON_SYMBOL_790_PARTS},
    {"_worlds__Ground__Beton_Symbol_795", GROUND_BETON_SYMBOL_795_PARTS},
    {"_worlds__Construct_Symbol_851", CONSTRUCT_SYMBOL_851_PARTS},
    {"BONUS_CONTAINER", BONUS_CONTAINER_PARTS},
    {"level07", LEVEL07_PARTS},
};

// The root: a "movie clip" at (0, 0) whose all-zero matrix the builder reads as the identity.
constexpr cLevelPlacement ROOT = {"level07", MC, 0, 0, 0, 0, 0, 0};

}  // namespace

cLevelNode cLevel07::getLevelDescription() { return cLevelTable(COMPOSITIONS, SHARED_COMPOSITIONS).expand(ROOT); }
