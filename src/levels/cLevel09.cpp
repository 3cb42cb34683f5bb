/*
 * Holds a complete level as constant tables and turns them into a node tree when asked. A row
 * places a named piece by position and matrix, and a composition ties such a name to the rows it
 * holds, so the tree is linked by spelling alone. Expansion starts at ROOT, whose name leads to
 * the level's own rows; some of these, such as the one for the collectables, name a further
 * composition that is opened in turn. Row order carries meaning: it is the draw order for the
 * root's children and the bonus order for the collectables. Nothing here changes at run time, so
 * the tables need no setup before use.
 */
#include "cLevel09.h"

#include "cLevelSharedParts.h"
#include "cLevelTable.h"

// The tree of the ninth and last level played. Every number stands as the level holds it:
// positions are multiples of 0.05 (a negative one 0.001 nearer zero, -1500 as -1499.999) and the
// matrix values a, b, c, d multiples of 1/65536, written out in full.
//
// Root children in draw order, back to front: the back terrain 0-35, the finish 36, the background
// scenery 37-97, the main terrain 98-241, the save points 242-245, the ground props 246-433, the
// vehicle's layer 434, the collectables 435 and the foreground 436-483 (with the sign post at 441).

namespace {

using namespace level_parts;

// Compositions: what every clip of a name holds, given once (the play objects and the strips,
// ground pieces, plants, house parts, fence piece, stone with grass and post with a sign that
// this level shares with others are in cLevelSharedParts.h). This level's own: the strip whose picture stands 1.3 right of its origin, the small box, and the
// palms, plants, rocks, stones, dirt, ground plants, wood and the car.

constexpr cLevelPlacement GROUND_GRND_ROCK_SYMBOL_39_PARTS[] = {
    {"_worlds_bitmaps_grnd_rock03b_png", BM, 0, 0, 1, 0, 0, 1},
};

// A single row at (0, 0) with the matrix 1, 0, 0, 1 adds no shift, turn or scale of its own, so
// the placement that names this clip settles how the picture stands. Moving or scaling the picture
// here would therefore change it wherever the name is placed. In this level that is one row, child
// 295 at (348.05, -260.999), whose values 0.935 and 0.354 make a turn of about 20.7 degrees. To
// shift just that tuft, edit child 295 and leave this row as it is.
constexpr cLevelPlacement GROUND_GRND_PLANT_SYMBOL_1946_PARTS[] = {
    {"_worlds_bitmaps_grnd_grass01_png", BM, 0, 0, 1, 0, 0, 1},
};

// The number in a clip's name and the number in its picture's name differ, so a picture can't be
// found from the clip name without this row: Symbol_2044 shows wood06. Only three of the wood
// clips placed below have their rows in this file; the others, such as Symbol_2046 at children 304
// and 308, have no entry in COMPOSITIONS and have to come from the shared list. This clip is
// placed once, as child 303 at (1455, 120.7), turned by about 5 degrees.
constexpr cLevelPlacement GROUND_WOOD_SYMBOL_2044_PARTS[] = {
    {"_worlds_bitmaps_wood06_png", BM, 0, 0, 1, 0, 0, 1},
};

// Placed once, as child 306 at (1212.45, 94.35). Its matrix there is a pure turn of about 6
// degrees: 0.9945 squared plus 0.1045 squared gives 1, so the picture keeps its size. Child 307
// shares its x and comes directly after it, so where the two pieces overlap this one lies behind;
// swapping those two rows would reverse that.
constexpr cLevelPlacement GROUND_WOOD_SYMBOL_2042_PARTS[] = {
    {"_worlds_bitmaps_wood04_png", BM, 0, 0, 1, 0, 0, 1},
};

// Placed once, as child 307 at (1212.45, 145.1), which is 50.75 below the piece before it, since y
// grows downwards. The matrix there starts with 0.0425 and 0.9991, a turn of about 87.6 degrees,
// so the picture stands nearly at right angles to the way it is drawn in its file. The turn
// belongs to that placement and not to this row, which leaves the picture as it is.
constexpr cLevelPlacement GROUND_WOOD_SYMBOL_2045_PARTS[] = {
    {"_worlds_bitmaps_wood07_png", BM, 0, 0, 1, 0, 0, 1},
};

// Three placements share this row: child 380 turned by 60 degrees, child 391 by about 20 and child
// 403 not at all, so a change here shows in three spots of the level. A turn needs its four matrix
// values changed together, with a equal to d and b the negative of c. For child 380 they are 0.5,
// -0.866, 0.866 and 0.5, where 0.866 is written as 0.86602783203125, which is 56756 / 65536.
// Changing just one of the four would skew or stretch the rock.
constexpr cLevelPlacement GROUND_GRND_ROCK_SYMBOL_37_PARTS[] = {
    {"_worlds_bitmaps_grnd_rock03_png", BM, 0, 0, 1, 0, 0, 1},
};

// This car is scenery and has nothing to do with the vehicle's layer, which is child 434 under the
// name car_container. It is placed once, unturned, as child 425 at (-2495.899, 487.5), and the
// vehicle's layer starts 315.25 further right at x -2180.649. Because 425 comes before 434, the
// vehicle is drawn over this car where they meet. Moving the row behind 434 would put the parked
// car in front.
constexpr cLevelPlacement MACHINE_CAR_SYMBOL_2121_PARTS[] = {
    {"_worlds_bitmaps_car03b_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement PLANT_TRAVA_SYMBOL_1991_PARTS[] = {
    {"_worlds_bitmaps_grass_dn04_png", BM, 0, 0, 1, 0, 0, 1},
};

// The 65 collectables in bonus order: 60 coins, then 5 breakables.

constexpr cLevelPlacement BONUS_CONTAINER_PARTS[] = {
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 103.75, 2032.25, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 167.4, 2148.5, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 282.4, 2248.45, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 436.1, 2290.95, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 571.05, 2269.7, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 688.5, 2203.45, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 743.5, 2093.5, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 701.15, 1979.75, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 631.15, 1914.75, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 488.7, 1884.75, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 393.7, 1924.75, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 346.2, 2017.25, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 388.7, 2104.7, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 493.7, 2084.7, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus4", MC, 521.2, 1992.2, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus4", MC, 571.15, 1819.75, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus4", MC, 671.15, 1764.75, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, -1399.749, 1922.25, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, -1354.699, 1858.5, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, -1300.899, 1816, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, -1235.899, 1793.5, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, -1172.149, 1807.25, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, -508.299, 1801, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, -457.049, 1718.5, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, -375.799, 1656, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, -284.499, 1664.75, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, -189.499, 1728.5, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 1587, 1804.75, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 1662.05, 1793.5, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 1735.8, 1814.75, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus4", MC, 1978.35, 1573.5, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 2452.15, 1458.45, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 1978.35, 1694.75, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 1882.1, 1641, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 1748.3, 1633.5, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 764.35, 1523.45, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 644.35, 1505.95, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 549.3, 1528.45, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 244.25, 1508.45, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 169.25, 1440.9, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 150.5, 1339.65, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 166.75, 1258.4, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 214.25, 1204.65, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 284.25, 1237.15, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 1268.2, 1222.15, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 1364.45, 1189.6, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 1446.95, 1177.1, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 1528.25, 1177.1, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 1609.5, 1187.1, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 2028.35, 1015.8, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 2133.35, 922.05, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 2230.85, 812.05, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 2929.75, 1055.85, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 2993.5, 995.8, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 3069.75, 955.8, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 3714.85, 939.55, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 3796.1, 929.55, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 3867.35, 878.3, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 3937.4, 812.05, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 4019.9, 749.55, 1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_punk01", MC, -1985.799, 2052.25, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},
    {"_FLD_BONUS_breakeble_b_punk02", MC, 1351.25, 1775.15, 1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_punk01", MC, 777.15, 1158.4, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},
    {"_FLD_BONUS_breakeble_b_punk02", MC, 1931.55, 1060.45, 0.9659271240234375, -0.258819580078125, 0.258819580078125, 0.9659271240234375},
    {"_FLD_BONUS_breakeble_b_box04c", MC, 392.45, 1255.05, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},
};

// The root's 484 children in draw order.

constexpr cLevelPlacement LEVEL09_PARTS[] = {
    // Back terrain, behind the openings the main strips leave in the middle of the course. Authored
    // strips (all but the telling ones) fill each group's stretch and heights: 0-9 behind the rock's
    // upper half, 10-20 behind the save point right of the rock, 21-28 under the second upper tier,
    // 29-35 behind the lower cave; each strip's right neighbour at about its own top begins within
    // one picture width, so the rows close.
    {"_worlds_ground2a", MC, 661.5, -301.249, 1.3404998779296875, 0, 0, 0.8000030517578125},  // 0
    {"_worlds_ground2c", MC, 600.2, -250.099, 0.8000030517578125, 0, 0, 2.1999969482421875},  // 1
    {"_worlds_ground2d", MC, 520.4, -380.499, 0.899993896484375, 0, 0, 1.18115234375},  // 2
    {"_worlds_ground2", MC, 380.2, -350.299, 0.8000030517578125, 0, 0, 4.100006103515625},  // 3
    {"_worlds_ground2", MC, 445, -413.199, 1.17999267578125, 0, 0, 1.550994873046875},  // 4
    {"_worlds_ground2c", MC, 290.3, -300.099, 0.335418701171875, 0, 0, 1.600006103515625},  // 5
    {"_worlds_ground2a", MC, 560.4, -200.199, 0.519500732421875, 0, 0, 0.899993896484375},  // 6
    {"_worlds_ground2", MC, 305.1, -78.499, 0.600006103515625, 0, 0, 1.8000030517578125},  // 7
    {"_worlds_ground2d", MC, 263.75, -92.999, 0.4291229248046875, 0, 0, 0.9499969482421875},  // 8
    {"_worlds_ground2", MC, 334.3, -120.799, 0.3786163330078125, 0, 0, 0.309295654296875},  // 9
    {"_worlds_ground2", MC, 1076.95, -174.999, 0.780029296875, 0, 0, 3.1999969482421875},  // 10
    {"_worlds_ground2c", MC, 1150.3, -184.899, 1.100006103515625, 0, 0, 2.2792816162109375},  // 11
    {"_worlds_ground2d", MC, 1200.1, -100.399, 0.4290008544921875, 0, 0, 1.100006103515625},  // 12
    {"_worlds_ground2", MC, 1230.5, -94.999, 0.8000030517578125, 0, 0, 2.600006103515625},  // 13
    {"_worlds_ground2c", MC, 1280.4, 0.5, 1.32049560546875, 0, 0, 1.8000030517578125},  // 14
    {"_worlds_ground2a", MC, 1300.2, 60.4, 1.0500030517578125, 0, 0, 1},  // 15
    {"_worlds_ground2", MC, 1349.4, -120.099, 0.6999969482421875, 0, 0, 3.5},  // 16
    {"_worlds_ground2d", MC, 1100.2, 150.3, 0.8000030517578125, 0, 0, 0.9499969482421875},  // 17
    {"_worlds_ground2b", MC, 1180.3, 200.5, 0.8000030517578125, 0, 0, 0.569000244140625},  // 18
    {"_worlds_ground2c", MC, 1176, 150.2, 0.899993896484375, 0, 0, 0.80792236328125},  // 19
    {"_worlds_ground2", MC, 1320.4, 255.75, 0.3104095458984375, 0, 0, 0.899993896484375},  // 20
    {"_worlds_ground2a", MC, 1635.75, -50.199, 1.899993896484375, 0, 0, 1.230499267578125},  // 21
    {"_worlds_ground2", MC, 2210.65, -99.749, 4.545501708984375, 0, 0, 4.16448974609375},  // 22
    {"_worlds_ground2b", MC, 1800.3, 100.4, 1.17059326171875, 0, 0, 1},  // 23
    {"_worlds_ground2", MC, 1700.2, -20.299, 1.399993896484375, 0, 0, 3},  // 24
    {"_worlds_ground2c", MC, 1900.5, 110, 1.100006103515625, 0, 0, 1},  // 25
    {"_worlds_ground2b", MC, 1636.75, 82.5, 0.218505859375, 0, 0, 1.0800018310546875},  // 26
    {"_worlds_ground2a", MC, 1950.3, -60.499, 2.05120849609375, 0, 0, 0.69000244140625},  // 27
    {"_worlds_ground2d", MC, 2100.1, 294.2, 1.350494384765625, 0, 0, 0.720001220703125},  // 28
    {"_worlds_ground2", MC, 320.5, 480, 2, 0, 0, 1.399993896484375},  // 29
    {"_worlds_ground2a", MC, 500.2, 471.25, 1.600006103515625, 0, 0, 1.0500030517578125},  // 30
    {"_worlds_ground2", MC, 640.1, 660, 1.8000030517578125, 0, 0, 1.600006103515625},  // 31
    {"_worlds_ground2", MC, 258.5, 663.05, 4.17205810546875, 0, 0, 1.7515869140625},  // 32
    {"_worlds_ground2", MC, 238.9, 608.2, 1.5269622802734375, 0, 0, 0.8707427978515625},  // 33
    {"_worlds_ground2b", MC, 813, 560.3, 1.17059326171875, 0, 0, 1.740692138671875},  // 34
    {"_worlds_ground2b", MC, 301.85, 558.15, 0.739501953125, 0, 0, 0.5791473388671875},  // 35
    // The finish, drawn behind the scenery and the main terrain.
    {"_FLD_LEVEL_Finish", MC, 4395.7, -971.449, 1, 0, 0, 1},  // 36
    // Background scenery. The second house and its two palms; authored plants stand with their feet
    // behind the strips of their stretch (palms and bushes sunk by about a fifth of their height).
    {"_worlds__HOME__DOM_1", MC, -923.649, -81.599, 1, 0, 0, 1},  // 37
    {"_worlds__plant_derevo_Symbol_2092", GR, -501.799, 71.45, 0.98785400390625, 0.15216064453125, -0.15216064453125, 0.98785400390625},  // 38
    {"_worlds__plant_derevo_Symbol_2093", GR, -383.999, 105.7, 0.98785400390625, 0.15216064453125, -0.15216064453125, 0.98785400390625},  // 39
    // Bushes of the rock field, then the palm grove's high palms and bushes on the large slope and the
    // high tops, then the palms and bushes at the finish.
    {"_worlds__plant_S_3", GR, 245, 593.65, 1, 0, 0, 1},  // 40
    {"_worlds__plant_S_2", GR, 827.4, 640.5, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 41
    {"_worlds__plant_3", GR, 150.3, 210.9, 1, 0, 0, 1},  // 42
    {"_worlds__plant_S_3", GR, 1320.5, 170.35, 1, 0, 0, 1},  // 43
    {"_worlds__plant_S_1", GR, 1700.2, 314.55, 0.9659271240234375, -0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 44
    {"_worlds__plant_derevo_Symbol_2092", GR, 1932.15, -720.299, 0.995880126953125, -0.09063720703125, 0.09063720703125, 0.995880126953125},  // 45
    {"_worlds__plant_S_3", GR, 2080.4, -760.499, 1, 0, 0, 1},  // 46
    {"_worlds__plant_derevo_Symbol_2091", GR, 2200.5, -880.199, 0.9974365234375, 0.071502685546875, -0.071502685546875, 0.9974365234375},  // 47
    {"_worlds__plant_S_2", GR, 2300.3, -790.099, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 48
    {"_worlds__plant_3", GR, 2480.2, -800.599, 1, 0, 0, 1},  // 49
    {"_worlds__plant_derevo_Symbol_2093", GR, 2388.45, -1016.349, 0.997589111328125, 0.0530242919921875, -0.0530242919921875, 0.997589111328125},  // 50
    {"_worlds__plant_S_3", GR, 2620.4, -850.299, 0.989013671875, -0.1478118896484375, 0.1478118896484375, 0.989013671875},  // 51
    {"_worlds__plant_derevo_Symbol_2092", GR, 2700.1, -1000.199, 0.9782867431640625, -0.2072296142578125, 0.2072296142578125, 0.9782867431640625},  // 52
    {"_worlds__plant_S_2", GR, 2831.1, -415.749, 0.9659271240234375, -0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 53
    {"_worlds__plant_derevo_Symbol_2093", GR, 3774.25, -822.549, 1, 0, 0, 1},  // 54
    {"_worlds__plant_derevo_Symbol_2091", GR, 3914.25, -881.199, 1, 0, 0, 1},  // 55
    {"_worlds__plant_S_3", GR, 4437.6, -866.749, 1, 0, 0, 1},  // 56
    {"_worlds__plant_3", GR, 4785.6, -913.499, 1, 0, 0, 1},  // 57
    {"_worlds__plant_3", GR, 4948.1, -913.499, 1, 0, 0, 1},  // 58
    // The palm at the left end.
    {"_worlds__plant_derevo_Symbol_2093", GR, -1952.349, 310.8, 0.98785400390625, 0.15216064453125, -0.15216064453125, 0.98785400390625},  // 59
    // Rocks of the rock field and the palm grove with their bushes, in no order of x: authored rocks
    // lie on or just above a strip top of the rock, the upper tier or the lower floor, turned by the
    // angles the layer uses.
    {"_worlds__Ground__grnd_rock_Symbol_32", GR, 94.9, -393.149, 0.9150238037109375, -0.40338134765625, 0.40338134765625, 0.9150238037109375},  // 60
    {"_worlds__plant_S_3", GR, 300.2, 633.65, 0.9456939697265625, -0.3250732421875, 0.3250732421875, 0.9456939697265625},  // 61
    {"_worlds__plant_S_2", GR, 637.4, 728.9, 0.9927825927734375, -0.11016845703125, 0.11016845703125, 0.9927825927734375},  // 62
    {"_worlds__Ground__grnd_rock_Symbol_39", GR, 250.3, 300.4, 0.9660186767578125, 0.25848388671875, -0.25848388671875, 0.9660186767578125},  // 63
    {"_worlds__plant_S_1", GR, 540.2, 700.1, 1, 0, 0, 1},  // 64
    {"_worlds__Ground__grnd_rock_Symbol_41", GR, 620.5, 597.9, 0.86602783203125, 0.5, -0.5, 0.86602783203125},  // 65
    {"_worlds__plant_2", GR, 120.5, 380.2, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 66
    {"_worlds__Ground__grnd_rock_Symbol_32", GR, 700.3, 160.5, 0.9873046875, -0.158843994140625, 0.158843994140625, 0.9873046875},  // 67
    {"_worlds__plant_derevo_Symbol_2092", GR, 707.15, -552.949, 0.9935760498046875, 0.1132049560546875, -0.1132049560546875, 0.9935760498046875},  // 68
    {"_worlds__Ground__grnd_rock_Symbol_31", GR, 501.25, -275.899, -0.9659271240234375, 0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 69
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, 416.2, -373.949, 0.500030517578125, 0.8660125732421875, -0.8660125732421875, 0.500030517578125},  // 70
    {"_worlds__Ground__grnd_rock_Symbol_35", GR, 860.2, 240.3, 0.9150238037109375, -0.40338134765625, 0.40338134765625, 0.9150238037109375},  // 71
    {"_worlds__plant_S_3", GR, 934.45, 260.2, 0.998443603515625, 0.055816650390625, -0.055816650390625, 0.998443603515625},  // 72
    {"_worlds__Ground__grnd_rock_Symbol_33", GR, 1158.15, 118, -0.9659271240234375, 0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 73
    {"_worlds__Ground__grnd_rock_Symbol_40", GR, 1098.2, -60.199, 0.86602783203125, 0.5, -0.5, 0.86602783203125},  // 74
    {"_worlds__Ground__grnd_rock_Symbol_30", GR, 1149.3, 44.2, -0.86602783203125, -0.5, -0.5, 0.86602783203125},  // 75
    {"_worlds__plant_S_1", GR, 1450.3, 240.6, 0.9659271240234375, -0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 76
    {"_worlds__Ground__grnd_rock_Symbol_31", GR, 1214.95, -112.799, -0.9659271240234375, 0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 77
    {"_worlds__Ground__grnd_rock_Symbol_32", GR, 1300.1, -181.149, 0.9898223876953125, 0.1422882080078125, -0.1422882080078125, 0.9898223876953125},  // 78
    {"_worlds__Ground__grnd_rock_Symbol_39", GR, 1380.4, 290.1, 0.91656494140625, -0.399871826171875, 0.399871826171875, 0.91656494140625},  // 79
    {"_worlds__plant_2", GR, 1600.2, 260.4, 0.9489898681640625, 0.3153228759765625, -0.3153228759765625, 0.9489898681640625},  // 80
    {"_worlds__Ground__grnd_rock_Symbol_33", GR, 1480.5, -20.299, 0.9660186767578125, 0.25848388671875, -0.25848388671875, 0.9660186767578125},  // 81
    {"_worlds__Ground__grnd_rock_Symbol_41", GR, 1550.1, 330.2, 0.92333984375, -0.38397216796875, 0.38397216796875, 0.92333984375},  // 82
    {"_worlds__Ground__grnd_rock_Symbol_32", GR, 1620.3, -150.399, 0.86602783203125, 0.5, -0.5, 0.86602783203125},  // 83
    {"_worlds__Ground__grnd_rock_Symbol_32", GR, 1697.05, 213.7, -0.99896240234375, 0, 0, 0.99896240234375},  // 84
    {"_worlds__Ground__grnd_rock_Symbol_34", GR, 1693.95, 67.55, -1, 0, 0, 1},  // 85
    {"_worlds__plant_S_3", GR, 800.4, 420.5, 0.9927825927734375, -0.11016845703125, 0.11016845703125, 0.9927825927734375},  // 86
    {"_worlds__Ground__grnd_rock_Symbol_32", GR, 1780.2, 340.3, 0.776153564453125, -0.6305389404296875, 0.6305389404296875, 0.776153564453125},  // 87
    {"_worlds__Ground__grnd_rock_Symbol_35", GR, 1853.1, 413.05, 0.338775634765625, -0.9405670166015625, 0.9405670166015625, 0.338775634765625},  // 88
    {"_worlds__Ground__grnd_rock_Symbol_33", GR, 420.3, 360.2, 0.656585693359375, 0.7542572021484375, -0.7542572021484375, 0.656585693359375},  // 89
    {"_worlds__plant_derevo_Symbol_2093", GR, 1993.1, 9.5, 0.998138427734375, -0.0610504150390625, 0.0610504150390625, 0.998138427734375},  // 90
    {"_worlds__Ground__grnd_rock_Symbol_34", GR, 350.6, 480.3, 0.9659271240234375, -0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 91
    {"_worlds__Ground__grnd_rock_Symbol_34", GR, 2262.3, 154.9, -0.9659271240234375, -0.2588043212890625, -0.2588043212890625, 0.9659271240234375},  // 92
    // The left end: its bush, its house, and the fence row in front of the house.
    {"_worlds__plant_3", GR, -1719.299, 557.2, 1, 0, 0, 1},  // 93
    {"_worlds__HOME__DOM_1", MC, -2794.449, 88.95, 1, 0, 0, 1},  // 94
    {"_worlds__Construct__Zabor_Symbol_934", GR, -2686.299, 443.05, 1, 0, 0, 1},  // 95
    {"_worlds__Construct__Zabor_Symbol_934", GR, -2463.299, 443.05, 1, 0, 0, 1},  // 96
    {"_worlds__Construct__Zabor_Symbol_934", GR, -2240.299, 443.05, 1, 0, 0, 1},  // 97
    // Main terrain, in groups along the course. Authored strips keep their group's stretch, heights
    // and picture families, reach the right ends the course profile names (pictures 100 wide),
    // and share an x only where the course's shared columns stand. 98-104 the inside of the rock.
    {"_worlds_ground1", MC, 632.4, 289.85, 0.33966064453125, 0, 0, 0.4694976806640625},  // 98
    {"_worlds_ground1c", MC, 253.65, 125.4, 0.5, 0, 0, 0.5},  // 99
    {"_worlds_ground1a", MC, 295, -90.799, 1.3000030517578125, 0, 0, 2.4799957275390625},  // 100
    {"_worlds_ground1", MC, 636.35, 109.5, 0.600006103515625, 0, 0, 1.7014007568359375},  // 101
    {"_worlds_ground1", MC, 255, -59.999, 0.4499969482421875, 0, 0, 2},  // 102
    {"_worlds_ground1", MC, 392, 94.35, 6.1999969482421875, 0, 0, 0.399993896484375},  // 103
    {"_worlds_ground1c", MC, 472, 329.4, 1.5, 0, 0, 1.76068115234375},  // 104
    // The seven gr1d strips of the rock's left part, tops from 539 up to -299.199.
    {"_worlds_ground1d", MC, 296.5, 427.05, 0.673736572265625, 0, 0, 1.1199951171875},  // 105
    {"_worlds_ground1d", MC, 63.75, -299.199, 0.940765380859375, 0, 0, 1.01953125},  // 106
    {"_worlds_ground1d", MC, 140, -86.649, 0.940765380859375, 0, 0, 1.01953125},  // 107
    {"_worlds_ground1d", MC, 118, -185.649, 1.8000030517578125, 0, 0, 1.0200042724609375},  // 108
    {"_worlds_ground1d", MC, 190.35, 254.6, 1.3000030517578125, 0, 0, 1.92132568359375},  // 109
    {"_worlds_ground1d", MC, 356.15, 539, 1.1436004638671875, 0, 0, 1.1999969482421875},  // 110
    {"_worlds_ground1d", MC, 170, -97.999, 1.3000030517578125, 0, 0, 1.899993896484375},  // 111
    // The rock's upper part and its summit.
    {"_worlds_ground1b", MC, 66.45, -380.149, 1.0500030517578125, 0, 0, 0.850006103515625},  // 112
    {"_worlds_ground1", MC, 92.3, -387.199, 1.399993896484375, 0, 0, 0.9799957275390625},  // 113
    {"_worlds_ground1", MC, 141.65, -385.149, 1.899993896484375, 0, 0, 2},  // 114
    {"_worlds_ground1b", MC, 158.1, -438.199, 0.3589935302734375, 0, 0, 0.5500030517578125},  // 115
    {"_worlds_ground1", MC, 225.6, -430.099, 0.6999969482421875, 0, 0, 0.9799957275390625},  // 116
    {"_worlds_ground1b", MC, 285.2, -505.699, 0.850006103515625, 0, 0, 1.3000030517578125},  // 117
    {"_worlds_ground1", MC, 240.5, -358.449, 0.6699981689453125, 0, 0, 2.899993896484375},  // 118
    {"_worlds_ground1", MC, 366.3, -540.649, 2.100006103515625, 0, 0, 0.899993896484375},  // 119
    {"_worlds_ground1", MC, 330.2, -464.199, 1.600006103515625, 0, 0, 0.6999969482421875},  // 120
    {"_worlds_ground1", MC, 320.15, -396.599, 1.8000030517578125, 0, 0, 0.1999969482421875},  // 121
    {"_worlds_ground1", MC, 386.1, -550.749, 1.87109375, 0, 0, 0.1973114013671875},  // 122
    {"_worlds_ground1c", MC, 488.55, -461.199, 3.204833984375, 0, 0, 0.5},  // 123
    {"_worlds_ground1c", MC, 308.1, 24.05, 0.434539794921875, 0, 0, 0.5},  // 124
    {"_worlds_ground1d", MC, 308.5, 24.05, 0.3292999267578125, 0, 0, 0.2599945068359375},  // 125
    {"_worlds_ground1", MC, 190, 103.05, 4.5, 0, 0, 2.3000030517578125},  // 126
    {"_worlds_ground1", MC, 168.6, 19.4, 0.1978912353515625, 0, 0, 1.01812744140625},  // 127
    // The rock's lower part and the lower cave.
    {"_worlds_ground1", MC, 319.85, 322.55, 1.55999755859375, 0, 0, 2.1999969482421875},  // 128
    {"_worlds_ground1c", MC, 360.5, 338.15, 0.5, 0, 0, 1.76068115234375},  // 129
    {"_worlds_ground1a", MC, 447, 579.25, 0.77099609375, 0, 0, 0.77099609375},  // 130
    {"_worlds_ground1b", MC, 624.25, 576.2, 0.57049560546875, 0, 0, 0.8000030517578125},  // 131
    {"_worlds_ground1d", MC, 472.75, 656.35, 1, 0, 0, 0.41900634765625},  // 132
    {"_worlds_ground1", MC, 446, 631.45, 0.3000030517578125, 0, 0, 0.3000030517578125},  // 133
    {"_worlds_ground1a", MC, 440, 631.45, 0.579498291015625, 0, 0, 0.3290252685546875},  // 134
    {"_worlds_ground1c", MC, 701.8, 521, 0.44000244140625, 0, 0, 0.5529937744140625},  // 135
    {"_worlds_ground1b", MC, 563.2, 654.35, 1.0500030517578125, 0, 0, 0.399993896484375},  // 136
    // The upper tier right of the summit.
    {"_worlds_ground1d", MC, 455.4, -108.049, 3.93927001953125, 0, 0, 0.65289306640625},  // 137
    {"_worlds_ground1", MC, 630, -234.049, 0.350006103515625, 0, 0, 0.899993896484375},  // 138
    {"_worlds_ground1", MC, 800.3, -98.749, 1.100006103515625, 0, 0, 0.6999969482421875},  // 139
    {"_worlds_ground1", MC, 760.5, -167.649, 1.0500030517578125, 0, 0, 0.8000030517578125},  // 140
    {"_worlds_ground1c", MC, 1372.75, -219.849, 0.4499969482421875, 0, 0, 0.284027099609375},  // 141
    {"_worlds_ground1a", MC, 844.6, -250.999, 5.235992431640625, 0, 0, 0.969696044921875},  // 142
    {"_worlds_ground1", MC, 355.85, -151.799, 0.1999969482421875, 0, 0, 0.160003662109375},  // 143
    {"_worlds_ground1b", MC, 1235.5, -213.749, 1.42999267578125, 0, 0, 0.8000030517578125},  // 144
    // The floor at the rock's left end and two strips below it.
    {"_worlds_ground1a", MC, 24.4, 395.95, 1.3300018310546875, 0, 0, 0.6999969482421875},  // 145
    {"_worlds_ground1a", MC, 116, 462.8, 2.1199951171875, 0, 0, 2.53399658203125},  // 146
    {"_worlds_ground1a", MC, 258.5, 694.5, 2.2400054931640625, 0, 0, 1.399993896484375},  // 147
    // The floor right of the trough.
    {"_worlds_ground1b", MC, -1427.749, 645.25, 0.8350067138671875, 0, 0, 1.0800018310546875},  // 148
    {"_worlds_ground1b", MC, -1342.599, 533.15, 0.850006103515625, 0, 0, 1.100006103515625},  // 149
    // Floors left of the trough.
    {"_worlds_ground1a", MC, -2070.649, 590.2, 3.100006103515625, 0, 0, 0.6999969482421875},  // 150
    {"_worlds_ground1a", MC, -1809.249, 659.2, 2.6999969482421875, 0, 0, 0.850006103515625},  // 151
    {"_worlds_ground1", MC, -2070.649, 653.35, 2.8000030517578125, 0, 0, 1.0500030517578125},  // 152
    // The course's floors from the first strip to the rock (the trough between 156's left part and
    // 148), then the deep row under the rock.
    {"_worlds_ground1", MC, -2798.049, 599.5, 3.833984375, 0, 0, 3.4331512451171875},  // 153
    {"_worlds_ground1", MC, -2446.549, 599.5, 4.0800018310546875, 0, 0, 3},  // 154
    {"_worlds_ground1", MC, -2070.649, 747.3, 3.833984375, 0, 0, 3.4331512451171875},  // 155
    {"_worlds_ground1", MC, -1699.099, 739.3, 3.6999969482421875, 0, 0, 3.1999969482421875},  // 156
    {"_worlds_ground1", MC, -1260.599, 529.25, 0.8000030517578125, 0, 0, 2.1999969482421875},  // 157
    {"_worlds_ground1", MC, -1330.299, 739.3, 1.600006103515625, 0, 0, 3},  // 158
    {"_worlds_ground1", MC, -1192.549, 424.7, 2.8000030517578125, 0, 0, 2.600006103515625},  // 159
    {"_worlds_ground1", MC, -915.299, 424.7, 2.8000030517578125, 0, 0, 2.600006103515625},  // 160
    {"_worlds_ground1", MC, -638.299, 424.7, 2.6999969482421875, 0, 0, 2.600006103515625},  // 161
    {"_worlds_ground1", MC, -387.949, 403.05, 4.24688720703125, 0, 0, 3.993682861328125},  // 162
    {"_worlds_ground1", MC, 24.4, 459.95, 0.9499969482421875, 0, 0, 3.8000030517578125},  // 163
    {"_worlds_ground1", MC, 141.65, 716.2, 1.350006103515625, 0, 0, 1.100006103515625},  // 164
    {"_worlds_ground1", MC, 22.3, 823.2, 4.24688720703125, 0, 0, 3.993682861328125},  // 165
    {"_worlds_ground1", MC, 428.9, 821.2, 4.24688720703125, 0, 0, 3.993682861328125},  // 166
    {"_worlds_ground1", MC, 828.5, 821.2, 4.24688720703125, 0, 0, 3.993682861328125},  // 167
    // The lower floor right of the rock.
    {"_worlds_ground1", MC, 934.1, 319.15, 3.1851654052734375, 0, 0, 5.35552978515625},  // 168
    {"_worlds_ground1b", MC, 700.3, 742.3, 1.600006103515625, 0, 0, 0.8000030517578125},  // 169
    {"_worlds_ground1b", MC, 860.3, 631.45, 0.738006591796875, 0, 0, 1.100006103515625},  // 170
    {"_worlds_ground1d", MC, 868, 362.7, 0.3300018310546875, 0, 0, 0.399993896484375},  // 171
    {"_worlds_ground1d", MC, 752.6, 362.75, 1.7917022705078125, 0, 0, 1.9199981689453125},  // 172
    {"_worlds_ground1b", MC, 820.2, 306.4, 0.5, 0, 0, 0.5659942626953125},  // 173
    {"_worlds_ground1c", MC, 868.8, 311.45, 0.8000030517578125, 0, 0, 0.600006103515625},  // 174
    // A deep strip before the rock.
    {"_worlds_ground1", MC, -211.049, 792.15, 2.399993896484375, 0, 0, 3.1999969482421875},  // 175
    // The lower floor from x 1238.55 on and the strips above its right end.
    {"_worlds_ground1a", MC, 1238.55, 336.8, 2.649993896484375, 0, 0, 0.3800048828125},  // 176
    {"_worlds_ground1", MC, 1515.95, 353.85, 1.6100006103515625, 0, 0, 1.100006103515625},  // 177
    {"_worlds_ground1b", MC, 1531.8, 375.7, 1.75, 0, 0, 1.1999969482421875},  // 178
    {"_worlds_ground1", MC, 1238.55, 370.35, 2.923980712890625, 0, 0, 3.361297607421875},  // 179
    {"_worlds_ground1", MC, 1640.3, 356.55, 1.5, 0, 0, 2.399993896484375},  // 180
    {"_worlds_ground1", MC, 1700.5, 380.2, 1.600006103515625, 0, 0, 2.1999969482421875},  // 181
    {"_worlds_ground1a", MC, 1780.3, 412.05, 1.3000030517578125, 0, 0, 0.899993896484375},  // 182
    {"_worlds_ground1", MC, 1860.15, 398.5, 1.600006103515625, 0, 0, 2},  // 183
    {"_worlds_ground1b", MC, 1994.1, 312.8, 1.4499969482421875, 0, 0, 1.0500030517578125},  // 184
    {"_worlds_ground1", MC, 2131.4, 302.45, 3.2299957275390625, 0, 0, 0.1569976806640625},  // 185
    {"_worlds_ground1", MC, 2131.45, 315.95, 3.2299957275390625, 0, 0, 2.399993896484375},  // 186
    {"_worlds_ground1", MC, 2508.35, 54.4, 5.8800048828125, 0, 0, 3},  // 187
    {"_worlds_ground1b", MC, 2470.3, -21.949, 1.3000030517578125, 0, 0, 0.8000030517578125},  // 188
    {"_worlds_ground1", MC, 2439.5, 2.4, 1.0500030517578125, 0, 0, 0.9799957275390625},  // 189
    {"_worlds_ground1c", MC, 2317.45, 173.5, 1.5, 0, 0, 1.4499969482421875},  // 190
    {"_worlds_ground1c", MC, 2350.2, 167, 1.0500030517578125, 0, 0, 0.3000030517578125},  // 191
    {"_worlds_ground1b", MC, 2208, 246.15, 0.6999969482421875, 0, 0, 0.5630035400390625},  // 192
    // The high tops, the drop behind them and the floor after it.
    {"_worlds_ground1", MC, 2643.15, -467.549, 1.1999969482421875, 0, 0, 1.5},  // 193
    {"_worlds_ground1a", MC, 2747.95, -487.299, 1.5399932861328125, 0, 0, 1.5},  // 194
    {"_worlds_ground1", MC, 2700, -343.149, 3.9900054931640625, 0, 0, 2.1999969482421875},  // 195
    {"_worlds_ground1b", MC, 2976.65, -387.199, 1.100006103515625, 0, 0, 0.600006103515625},  // 196
    {"_worlds_ground1b", MC, 3080.3, -410.799, 1.75, 0, 0, 1.1999969482421875},  // 197
    {"_worlds_ground1", MC, 3000.5, -337.149, 2.6999969482421875, 0, 0, 2},  // 198
    {"_worlds_ground1a", MC, 2643.55, -753.449, 1.2047576904296875, 0, 0, 2.94207763671875},  // 199
    {"_worlds_ground1a", MC, 3175.95, -395.099, 1.0500030517578125, 0, 0, 0.600006103515625},  // 200
    // The top at -725.549, the large gr1b strip and the second upper tier, right to left.
    {"_worlds_ground1", MC, 2457.15, -725.549, 1.9947967529296875, 0, 0, 1.859619140625},  // 201
    {"_worlds_ground1b", MC, 2057.15, -678.299, 4.17413330078125, 0, 0, 3.694244384765625},  // 202
    {"_worlds_ground1", MC, 2457.15, -556.299, 1.899993896484375, 0, 0, 2.399993896484375},  // 203
    {"_worlds_ground1b", MC, 2386.15, -325.499, 1.100006103515625, 0, 0, 0.5},  // 204
    {"_worlds_ground1b", MC, 2014.25, -364.749, 0.4499969482421875, 0, 0, 0.6999969482421875},  // 205
    {"_worlds_ground1", MC, 1907.1, -293.249, 1.100006103515625, 0, 0, 0.600006103515625},  // 206
    {"_worlds_ground1", MC, 1990, -288.249, 0.25, 0, 0, 0.3000030517578125},  // 207
    {"_worlds_ground1", MC, 1726.8, -205.749, 0.8731231689453125, 0, 0, 0.156768798828125},  // 208
    {"_worlds_ground1b", MC, 1625.8, -299.249, 3.07000732421875, 0, 0, 0.94000244140625},  // 209
    {"_worlds_ground1", MC, 2100.2, -339.499, 2.9499969482421875, 0, 0, 0.5},  // 210
    // Thin strips under the large gr1b strip.
    {"_worlds_ground1", MC, 2165.25, 154.1, 0.350006103515625, 0, 0, 0.3000030517578125},  // 211
    {"_worlds_ground1d", MC, 2190, 153.6, 0.3292999267578125, 0, 0, 0.259002685546875},  // 212
    {"_worlds_ground1c", MC, 2330, -31.899, 0.6999969482421875, 0, 0, 0.399993896484375},  // 213
    {"_worlds_ground1d", MC, 2237.5, 113.65, 0.399993896484375, 0, 0, 1.3000030517578125},  // 214
    {"_worlds_ground1", MC, 2278.05, 21.9, 0.600006103515625, 0, 0, 3},  // 215
    {"_worlds_ground1b", MC, 2250.1, 5.55, 1.0500030517578125, 0, 0, 0.308502197265625},  // 216
    {"_worlds_ground1c", MC, 2260, -29.649, 1.0500030517578125, 0, 0, 0.399993896484375},  // 217
    {"_worlds_ground1", MC, 2240.2, -92.149, 1.0500030517578125, 0, 0, 2.100006103515625},  // 218
    {"_worlds_ground1", MC, 2396.85, 40.9, 1.149993896484375, 0, 0, 1.399993896484375},  // 219
    {"_worlds_ground1b", MC, 2330.15, -95.749, 1.0500030517578125, 0, 0, 0.6999969482421875},  // 220
    // The last climb, the highest top and the final floor to the end of the course.
    {"_worlds_ground1", MC, 3266.1, -472.449, 1.100006103515625, 0, 0, 0.600006103515625},  // 221
    {"_worlds_ground1b", MC, 3280.2, -544.299, 0.3600006103515625, 0, 0, 0.470001220703125},  // 222
    {"_worlds_ground1b", MC, 3299.15, -636.399, 0.947998046875, 0, 0, 1.082000732421875},  // 223
    {"_worlds_ground1", MC, 3426.35, -643.099, 1.100006103515625, 0, 0, 1.600006103515625},  // 224
    {"_worlds_ground1", MC, 3480.1, -734.799, 0.600006103515625, 0, 0, 1.1999969482421875},  // 225
    {"_worlds_ground1a", MC, 3660, -623.649, 1.7299957275390625, 0, 0, 1.1999969482421875},  // 226
    {"_worlds_ground1a", MC, 3534.45, -760.899, 2.5770263671875, 0, 0, 2.622711181640625},  // 227
    {"_worlds_ground1", MC, 3525.8, -509.549, 4.59930419921875, 0, 0, 5.6250457763671875},  // 228
    {"_worlds_ground1", MC, 3974.45, -517.549, 2.5, 0, 0, 4},  // 229
    {"_worlds_ground1", MC, 4338, -744.199, 4.59930419921875, 0, 0, 5.50604248046875},  // 230
    {"_worlds_ground1", MC, 4747.65, -742.199, 8.1716766357421875, 0, 0, 4.102874755859375},  // 231
    // Steps of the last climb before the final floor.
    {"_worlds_ground1", MC, 4008.5, -564.299, 0.3600006103515625, 0, 0, 0.470001220703125},  // 232
    {"_worlds_ground1b", MC, 4263.05, -744.749, 0.8000030517578125, 0, 0, 0.350006103515625},  // 233
    {"_worlds_ground1a", MC, 4042.3, -593.749, 0.899993896484375, 0, 0, 0.8000030517578125},  // 234
    {"_worlds_ground1b", MC, 4134.55, -728.399, 1.0200042724609375, 0, 0, 1.399993896484375},  // 235
    {"_worlds_ground1", MC, 4223, -712.349, 1.1999969482421875, 0, 0, 3},  // 236
    // A deep strip under the lower floor.
    {"_worlds_ground1", MC, 1238.55, 678.8, 2.923980712890625, 0, 0, 3.361297607421875},  // 237
    // Pieces of the upper tier, the last strips drawn.
    {"_worlds_ground1", MC, 474.05, -234.049, 1.600006103515625, 0, 0, 0.5},  // 238
    {"_worlds_ground1c", MC, 1069.65, -166.849, 1.6999969482421875, 0, 0, 0.5},  // 239
    {"_worlds_ground1c", MC, 701, -221.049, 0.5, 0, 0, 0.399993896484375},  // 240
    {"_worlds_ground1b", MC, 651.05, -257.399, 2.00225830078125, 0, 0, 0.46978759765625},  // 241
    // The save points.
    {"_FLD_BONUS__savePoint", MC, 1006.55, 239.1, 1, 0, 0, 1},  // 242
    {"_FLD_BONUS__savePoint", MC, 837.05, -329.749, 1, 0, 0, 1},  // 243
    {"_FLD_BONUS__savePoint", MC, 2542.6, -825.399, 1, 0, 0, 1},  // 244
    {"_FLD_BONUS__savePoint", MC, 1334.1, -11.349, 1, 0, 0, 1},  // 245
    // Ground props, grouped by place. Rows on level ground stand as laid; the other pieces are
    // authored: spread evenly over their row's stretch in list order, set on the nearest strip top
    // within the row's heights (tufts 14 above it, stones and dirt 22, rocks 40, wood 12), turned by
    // the angles of their row (the ground's direction), stones upright or mirrored, and the pieces
    // under ground that hangs over turned upside down.
    {"_worlds__Ground__stones_Symbol_2037", GR, 2448.4, -769.049, 1, 0, 0, 1},  // 246
    {"_worlds__Ground__stones_Symbol_2037", GR, 2402.8, -664.999, -1, 0, 0, 1},  // 247
    {"_worlds__Ground__stones_Symbol_2004", GR, 2357.15, -617.899, -0.9862518310546875, 0.1652679443359375, 0.1652679443359375, 0.9862518310546875},  // 248
    {"_worlds__Ground__stones_Symbol_2032", GR, 2311.55, -623.999, 1, 0, 0, 1},  // 249
    {"_worlds__Ground__stones_Symbol_2032", GR, 2265.95, -527.399, -1, 0, 0, 1},  // 250
    {"_worlds__Ground__stones_Symbol_2033", GR, 2220.3, -503.299, -0.99578857421875, -0.0917510986328125, -0.0917510986328125, 0.99578857421875},  // 251
    {"_worlds__Ground__stones_Symbol_2033", GR, 2174.7, -478.949, 1, 0, 0, 1},  // 252
    {"_worlds__Ground__stones_Symbol_2034", GR, 2129.1, -400.999, -1, 0, 0, 1},  // 253
    {"_worlds__Ground__stones_Symbol_2035", GR, 2083.45, -369.999, -0.955535888671875, -0.29486083984375, -0.29486083984375, 0.955535888671875},  // 254
    {"_worlds__Ground__stones_Symbol_2035", GR, 2037.85, -333.899, -1, 0, 0, 1},  // 255
    {"_worlds__Ground__grnd_plant_4", GR, -1108.199, 411.55, 1, 0, 0, 1},  // 256
    {"_worlds__Ground__grnd_plant_4", GR, -990.699, 411.55, 1, 0, 0, 1},  // 257
    {"_worlds__Ground__stones_Symbol_2004", GR, -1223.549, 459.95, 1, 0, 0, 1},  // 258
    {"_worlds__Ground__stones_Symbol_2032", GR, -1049.099, 402.7, 1, 0, 0, 1},  // 259
    {"_worlds__Ground__grnd_rock_Symbol_42", GR, 1849.8, -155.449, -0.9808502197265625, -0.1915435791015625, 0.1915435791015625, -0.9808502197265625},  // 260
    {"_worlds__Ground__grnd_rock_Symbol_40", GR, 4064.05, -579.449, 0.617950439453125, -0.7862091064453125, 0.7862091064453125, 0.617950439453125},  // 261
    {"_worlds__Ground__grnd_plant_Symbol_1953", GR, 4150.2, -630.899, -0.5, 0.86602783203125, 0.86602783203125, 0.5},  // 262
    {"_worlds__Ground__grnd_plant_Symbol_1954", GR, 4250.1, -761.199, -0.9317626953125, 0.3630523681640625, 0.3630523681640625, 0.9317626953125},  // 263
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, 1950.3, -144.149, -0.86602783203125, -0.5, 0.5, -0.86602783203125},  // 264
    {"_worlds__Ground__stones_Symbol_2036", GR, 2598.15, -578.299, -0.995391845703125, 0.0958404541015625, 0.0958404541015625, 0.995391845703125},  // 265
    {"_worlds__Ground__stones_Symbol_2037", GR, 2660.4, -489.549, 1, 0, 0, 1},  // 266
    {"_worlds__Ground__grnd_plant_Symbol_1950", GR, 2811.9, -385.999, 0.142730712890625, -0.9897613525390625, 0.9897613525390625, 0.142730712890625},  // 267
    {"_worlds__Ground__grnd_plant_Symbol_1953", GR, 2891, -361.949, 0.8282470703125, 0.56036376953125, -0.56036376953125, 0.8282470703125},  // 268
    {"_worlds__Ground__grnd_dirt_Symbol_1851", GR, 2970.1, -365.149, 0.86602783203125, -0.5, 0.5, 0.86602783203125},  // 269
    {"_worlds__Ground__grnd_plant_Symbol_1953", GR, 3049.2, -380.749, 0.9659271240234375, -0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 270
    {"_worlds__Ground__grnd_dirt_Symbol_1855", GR, 3128.3, -342.349, 0.9659271240234375, -0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 271
    {"_worlds__Ground__stones_Symbol_2037", GR, 2722.65, -540.999, 1, 0, 0, 1},  // 272
    {"_worlds__Ground__grnd_dirt_4a", GR, 1941.2, -304.649, 0.3049468994140625, 0.952362060546875, -0.952362060546875, 0.3049468994140625},  // 273
    {"_worlds__Ground__grnd_rock_Symbol_32", GR, 320, -29.999, -1, 0, 0, 1},  // 274
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, 99.65, -361.999, 0.7884979248046875, -0.6150360107421875, 0.6150360107421875, 0.7884979248046875},  // 275
    {"_worlds__Ground__grnd_rock_Symbol_34", GR, 259.85, 85.4, -0.9659271240234375, 0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 276
    {"_worlds__Ground__grnd_rock_Symbol_35", GR, 320.2, 85.4, -0.9245452880859375, -0.381072998046875, -0.381072998046875, 0.9245452880859375},  // 277
    {"_worlds__Ground__grnd_dirt_Symbol_1839", GR, 380.6, 192, -0.568084716796875, -0.822967529296875, -0.822967529296875, 0.568084716796875},  // 278
    {"_worlds__Ground__grnd_plant_Symbol_1960", GR, 3207.4, -422.099, 0.9659271240234375, -0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 279
    {"_worlds__Ground__grnd_dirt_Symbol_1943", GR, 3286.5, -490.499, 0.9659271240234375, -0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 280
    {"_worlds__Ground__stones_Symbol_2033", GR, 3480.1, -812.249, 1, 0, 0, 1},  // 281
    {"_worlds__Ground__stones_Symbol_2004", GR, 3650.3, -635.299, 1, 0, 0, 1},  // 282
    {"_worlds__Ground__stones_Symbol_2032", GR, -874.649, 402.7, 1, 0, 0, 1},  // 283
    {"_worlds__Ground__stones_Symbol_2033", GR, -700.199, 321.7, -1, 0, 0, 1},  // 284
    {"_worlds__Ground__stones_Symbol_2032", GR, 3766.7, -636.599, -1, 0, 0, 1},  // 285
    {"_worlds__Ground__grnd_plant_4a", GR, 3457.3, -751.099, 0.63800048828125, 0.7700347900390625, -0.7700347900390625, 0.63800048828125},  // 286
    {"_worlds__Ground__grnd_plant_4a", GR, 1132.35, 305.15, 0.92352294921875, -0.383544921875, 0.383544921875, 0.92352294921875},  // 287
    {"_worlds__Ground__grnd_dirt_Symbol_1855", GR, 1256.85, 318.95, 0.8571624755859375, 0.515045166015625, -0.515045166015625, 0.8571624755859375},  // 288
    {"_worlds__Ground__grnd_dirt_4a", GR, 1381.35, 347.15, 0.842864990234375, 0.538116455078125, -0.538116455078125, 0.842864990234375},  // 289
    {"_worlds__Ground__grnd_plant_4b", GR, 1505.8, 356.35, 0.995391845703125, 0.0958404541015625, -0.0958404541015625, 0.995391845703125},  // 290
    {"_worlds__Ground__grnd_dirt_4b", GR, 1630.3, 331.85, 0.9970550537109375, 0.07672119140625, -0.07672119140625, 0.9970550537109375},  // 291
    {"_worlds__Ground__grnd_plant_Symbol_1944", GR, 1754.8, 342.55, 0.98419189453125, -0.1770782470703125, 0.1770782470703125, 0.98419189453125},  // 292
    {"_worlds__Ground__grnd_rock_Symbol_35", GR, 1879.3, 416.5, -0.993377685546875, -0.1149444580078125, -0.1149444580078125, 0.993377685546875},  // 293
    {"_worlds__Ground__grnd_plant_Symbol_1947", GR, 2003.75, 384.5, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 294
    {"_worlds__Ground__grnd_plant_Symbol_1946", GR, 348.05, -260.999, 0.9353485107421875, -0.3537139892578125, 0.3537139892578125, 0.9353485107421875},  // 295
    {"_worlds__Ground__grnd_rock_Symbol_41", GR, 3365.6, -552.949, -0.9659271240234375, 0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 296
    {"_worlds__Ground__grnd_dirt_Symbol_1840", GR, 2128.25, 298.65, 0.9882354736328125, -0.152984619140625, 0.152984619140625, 0.9882354736328125},  // 297
    {"_worlds__Ground__grnd_rock_Symbol_32", GR, 4180.3, -740.099, 1, 0, 0, 1},  // 298
    {"_worlds__Ground__wood_Symbol_2040", GR, 3540.2, -638.999, 1, 0, 0, 1},  // 299
    {"_worlds__Ground__grnd_plant_4a", GR, 3530.4, -780.299, 0.8636322021484375, 0.504119873046875, -0.504119873046875, 0.8636322021484375},  // 300
    {"_worlds__Ground__wood_Symbol_2039", GR, 1410, -221.999, 0.93408203125, -0.3570404052734375, 0.3570404052734375, 0.93408203125},  // 301
    {"_worlds__Ground__grnd_plant_4a", GR, 2100.3, -420.199, 0.5160675048828125, 0.8565521240234375, -0.8565521240234375, 0.5160675048828125},  // 302
    {"_worlds__Ground__wood_Symbol_2044", GR, 1455, 120.7, 0.9962005615234375, 0.087158203125, -0.087158203125, 0.9962005615234375},  // 303
    {"_worlds__Ground__wood_Symbol_2046", GR, 1655, 137, 0.999664306640625, 0.02618408203125, -0.02618408203125, 0.999664306640625},  // 304
    {"_worlds__Ground__wood_Symbol_2038", GR, 1832.55, 140, 0.939697265625, 0.3420257568359375, -0.3420257568359375, 0.939697265625},  // 305
    {"_worlds__Ground__wood_Symbol_2042", GR, 1212.45, 94.35, 0.9945220947265625, 0.104522705078125, -0.104522705078125, 0.9945220947265625},  // 306
    {"_worlds__Ground__wood_Symbol_2045", GR, 1212.45, 145.1, 0.0425262451171875, 0.9990997314453125, -0.9990997314453125, 0.0425262451171875},  // 307
    {"_worlds__Ground__wood_Symbol_2046", GR, 1832.55, -297.349, 1, 0, 0, 1},  // 308
    {"_worlds__Ground__grnd_plant_4a", GR, 309.65, 640.2, 0.8153839111328125, 0.57891845703125, -0.57891845703125, 0.8153839111328125},  // 309
    {"_worlds__Ground__grnd_plant_Symbol_1953", GR, 420.1, 724.4, 0.964599609375, 0.263702392578125, -0.263702392578125, 0.964599609375},  // 310
    {"_worlds__Ground__grnd_plant_4a", GR, 526.9, 817.85, 0.99725341796875, -0.070709228515625, 0.070709228515625, 0.99725341796875},  // 311
    {"_worlds__Ground__grnd_dirt_Symbol_1853", GR, 640.3, 767.1, 0.905303955078125, -0.424774169921875, 0.424774169921875, 0.905303955078125},  // 312
    {"_worlds__Ground__grnd_plant_4b", GR, 877.2, 582.3, 0.4063720703125, -0.9137115478515625, 0.9137115478515625, 0.4063720703125},  // 313
    {"_worlds__Ground__grnd_plant_Symbol_1953", GR, 825.05, 758.6, 0.6353607177734375, -0.764434814453125, 0.764434814453125, 0.6353607177734375},  // 314
    {"_worlds__Ground__grnd_dirt_Symbol_1853", GR, 917.05, 529.25, -0.620269775390625, -0.784393310546875, 0.784393310546875, -0.620269775390625},  // 315
    {"_worlds__Ground__grnd_dirt_4b", GR, 780.2, 400.1, -0.8858489990234375, -0.4639739990234375, 0.4639739990234375, -0.8858489990234375},  // 316
    {"_worlds__Ground__grnd_rock_Symbol_29", GR, 309.65, 387.05, 1, 0, 0, 1},  // 317
    {"_worlds__Ground__grnd_dirt_Symbol_1842", GR, 661.5, 345.55, -0.9543304443359375, 0.2982635498046875, -0.2982635498046875, -0.9543304443359375},  // 318
    {"_worlds__Ground__grnd_dirt_Symbol_1853", GR, 590.3, 380.4, -0.94915771484375, 0.3148040771484375, -0.3148040771484375, -0.94915771484375},  // 319
    {"_worlds__Ground__grnd_dirt_Symbol_1853", GR, 518.65, 467.75, -0.322601318359375, 0.946533203125, -0.946533203125, -0.322601318359375},  // 320
    {"_worlds__Ground__grnd_dirt_4a", GR, 408.3, 517, 0.9384918212890625, 0.3452911376953125, -0.3452911376953125, 0.9384918212890625},  // 321
    {"_worlds__Ground__grnd_rock_Symbol_30", GR, 506.9, 616.35, 1, 0, 0, 1},  // 322
    {"_worlds__Ground__grnd_rock_Symbol_31", GR, 605.55, 610.4, 1, 0, 0, 1},  // 323
    {"_worlds__Ground__grnd_rock_Symbol_32", GR, 704.2, 742.7, 1, 0, 0, 1},  // 324
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, 2170.2, -54.499, -0.9321746826171875, -0.3620147705078125, 0.3620147705078125, -0.9321746826171875},  // 325
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, 2060.2, -99.749, -0.960418701171875, -0.2785491943359375, 0.2785491943359375, -0.960418701171875},  // 326
    {"_worlds__Ground__grnd_rock_Symbol_35", GR, 441, -15.949, -0.7880096435546875, -0.61566162109375, -0.61566162109375, 0.7880096435546875},  // 327
    {"_worlds__Ground__grnd_dirt_Symbol_1842", GR, 501.35, 72.35, -0.989532470703125, 0.1443634033203125, 0.1443634033203125, 0.989532470703125},  // 328
    {"_worlds__Ground__grnd_plant_4", GR, 802.85, 274.9, 0.8386688232421875, 0.5446319580078125, -0.5446319580078125, 0.8386688232421875},  // 329
    {"_worlds__Ground__grnd_plant_4a", GR, 901.45, 348.75, 0.9857025146484375, -0.168487548828125, 0.168487548828125, 0.9857025146484375},  // 330
    {"_worlds__Ground__grnd_plant_Symbol_1948", GR, 462.35, -278.699, 0.995880126953125, 0.09063720703125, -0.09063720703125, 0.995880126953125},  // 331
    {"_worlds__Ground__grnd_plant_Symbol_1951", GR, 576.65, -248.049, 0.990020751953125, -0.140899658203125, 0.140899658203125, 0.990020751953125},  // 332
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, 691, -259.799, -0.998138427734375, 0.0610504150390625, 0.0610504150390625, 0.998138427734375},  // 333
    {"_worlds__Ground__grnd_plant_Symbol_1953", GR, 805.3, -260.599, 0.97882080078125, 0.2046966552734375, -0.2046966552734375, 0.97882080078125},  // 334
    {"_worlds__Ground__grnd_plant_Symbol_1959", GR, 919.6, -251.099, 0.9766693115234375, -0.2147369384765625, 0.2147369384765625, 0.9766693115234375},  // 335
    {"_worlds__Ground__stones_Symbol_2036", GR, 2252.75, 234.9, 1, 0, 0, 1},  // 336
    {"_worlds__Ground__grnd_plant_Symbol_1961", GR, 1033.9, -229.949, 0.9983367919921875, 0.0575714111328125, -0.0575714111328125, 0.9983367919921875},  // 337
    {"_worlds__Ground__grnd_plant_4", GR, 1148.25, -208.749, 0.993377685546875, 0.1149444580078125, -0.1149444580078125, 0.993377685546875},  // 338
    {"_worlds__Ground__grnd_dirt_Symbol_1852", GR, 1262.55, -235.749, 0.9909820556640625, 0.1339874267578125, -0.1339874267578125, 0.9909820556640625},  // 339
    {"_worlds__Ground__grnd_plant_4", GR, -2817.199, 581.9, 1, 0, 0, 1},  // 340
    {"_worlds__Ground__grnd_plant_4", GR, -2701.199, 581.9, 1, 0, 0, 1},  // 341
    {"_worlds__Ground__grnd_plant_4", GR, -2591.199, 581.9, 1, 0, 0, 1},  // 342
    {"_worlds__Ground__grnd_plant_4b", GR, -2118.099, 575.3, 0.99407958984375, 0.1086883544921875, -0.1086883544921875, 0.99407958984375},  // 343
    {"_worlds__Ground__grnd_plant_Symbol_1953", GR, -1929.749, 595.45, 0.9400787353515625, 0.3409576416015625, -0.3409576416015625, 0.9400787353515625},  // 344
    {"_worlds__Ground__grnd_plant_4a", GR, -1800.099, 646.2, 0.9408111572265625, 0.338958740234375, -0.338958740234375, 0.9408111572265625},  // 345
    {"_worlds__Ground__grnd_dirt_4", GR, -1595.099, 727.35, 0.999664306640625, -0.02593994140625, 0.02593994140625, 0.999664306640625},  // 346
    {"_worlds__Ground__grnd_plant_4b", GR, -1313.999, 616.15, 0.350982666015625, -0.9363861083984375, 0.9363861083984375, 0.350982666015625},  // 347
    {"_worlds__Ground__grnd_plant_Symbol_1953", GR, -1470.099, 727.35, 0.759185791015625, -0.6508636474609375, 0.6508636474609375, 0.759185791015625},  // 348
    {"_worlds__Ground__stones_Stone_2", GR, -984.599, 387.25, 1, 0, 0, 1},  // 349
    {"_worlds__Ground__grnd_plant_4", GR, -881.549, 410.65, 1, 0, 0, 1},  // 350
    {"_worlds__Ground__grnd_plant_4", GR, -765.049, 410.65, 1, 0, 0, 1},  // 351
    {"_worlds__Ground__grnd_plant_4", GR, -646.999, 410.65, 1, 0, 0, 1},  // 352
    {"_worlds__Ground__grnd_plant_4", GR, -520.749, 410.65, 1, 0, 0, 1},  // 353
    {"_worlds__Ground__stones_Stone_2", GR, -366.549, 388.15, -1, 0, 0, 1},  // 354
    {"_worlds__Ground__grnd_rock_Symbol_29", GR, -348.799, 363.05, 0.657867431640625, 0.7531280517578125, -0.7531280517578125, 0.657867431640625},  // 355
    {"_worlds__Ground__grnd_dirt_4", GR, -263.199, 381.05, 0.5721435546875, 0.8201446533203125, -0.8201446533203125, 0.5721435546875},  // 356
    {"_worlds__Ground__grnd_plant_4", GR, -177.599, 389.05, 0.5, 0.86602783203125, -0.86602783203125, 0.5},  // 357
    {"_worlds__Ground__grnd_plant_4", GR, -99.399, 386.45, 1, 0, 0, 1},  // 358
    {"_worlds__Ground__grnd_plant_4", GR, -348.799, 386.6, 1, 0, 0, 1},  // 359
    {"_worlds__Ground__grnd_plant_4", GR, -226.899, 386.6, 1, 0, 0, 1},  // 360
    {"_worlds__Ground__stones_Symbol_2033", GR, -91.999, 381.05, -1, 0, 0, 1},  // 361
    {"_worlds__Ground__stones_Symbol_2034", GR, -6.349, 381.05, -1, 0, 0, 1},  // 362
    {"_worlds__Ground__stones_Symbol_2034", GR, 79.25, 437.95, 1, 0, 0, 1},  // 363
    {"_worlds__Ground__stones_Symbol_2035", GR, 164.85, 608.5, 1, 0, 0, 1},  // 364
    {"_worlds__Ground__stones_Symbol_2036", GR, 250.45, 294.75, 1, 0, 0, 1},  // 365
    {"_worlds__Ground__stones_Stone_2", GR, 29.7, 363.85, 0.93792724609375, 0.34521484375, -0.3451995849609375, 0.93792724609375},  // 366
    {"_worlds__Ground__grnd_dirt_Symbol_1845", GR, 561.75, 72.35, 0.8526458740234375, 0.522491455078125, -0.522491455078125, 0.8526458740234375},  // 367
    {"_worlds__Ground__grnd_plant_4b", GR, 1000.1, 305.15, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 368
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, 360.2, 713.5, 0.5, 0.86602783203125, -0.86602783203125, 0.5},  // 369
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, 450.3, 765.8, 0.707122802734375, 0.70709228515625, -0.70709228515625, 0.707122802734375},  // 370
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, 560.5, 781.2, 0.91387939453125, 0.4059906005859375, -0.4059906005859375, 0.91387939453125},  // 371
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, 690.4, 781.2, 0.9814605712890625, -0.191680908203125, 0.191680908203125, 0.9814605712890625},  // 372
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, 790.3, 737.3, 0.5237884521484375, -0.8518524169921875, 0.8518524169921875, 0.5237884521484375},  // 373
    {"_worlds__Ground__grnd_plant_4", GR, 877.6, 300.4, 1, 0, 0, 1},  // 374
    {"_worlds__Ground__grnd_plant_4", GR, 1000.1, 300.3, 1, 0, 0, 1},  // 375
    {"_worlds__Ground__grnd_rock_Symbol_35", GR, 1849.8, 219.65, 0.27197265625, -0.962310791015625, 0.962310791015625, 0.27197265625},  // 376
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, 1920.35, 162.6, 0.7046356201171875, -0.709564208984375, 0.709564208984375, 0.7046356201171875},  // 377
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, 1990.9, 88.7, -0.4539947509765625, 0.8910064697265625, 0.8910064697265625, 0.4539947509765625},  // 378
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, 2131.45, 118.1, 0.86602783203125, -0.5, 0.5, 0.86602783203125},  // 379
    {"_worlds__Ground__grnd_rock_Symbol_37", GR, 2132, 146.4, 0.5, -0.86602783203125, 0.86602783203125, 0.5},  // 380
    {"_worlds__Ground__grnd_rock_Symbol_39", GR, 2202.55, -69.649, 0.760406494140625, -0.649444580078125, 0.649444580078125, 0.760406494140625},  // 381
    {"_worlds__Ground__grnd_rock_Symbol_40", GR, 2273.05, -17.749, 0.9659271240234375, -0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 382
    {"_worlds__Ground__grnd_rock_Symbol_40", GR, 2343.6, 114.2, 0.98931884765625, 0.1457672119140625, -0.1457672119140625, 0.98931884765625},  // 383
    {"_worlds__Ground__grnd_rock_Symbol_41", GR, 2414.15, 0.9, 0.4226226806640625, -0.90631103515625, 0.90631103515625, 0.4226226806640625},  // 384
    {"_worlds__Ground__grnd_dirt_Symbol_1843", GR, 2484.7, -24.699, 0.86602783203125, -0.5, 0.5, 0.86602783203125},  // 385
    {"_worlds__Ground__grnd_dirt_Symbol_1845", GR, 2555.25, 32.4, -0.6819915771484375, 0.731353759765625, 0.731353759765625, 0.6819915771484375},  // 386
    {"_worlds__Ground__grnd_dirt_Symbol_1851", GR, 2625.8, 32.4, -0.901824951171875, 0.4320831298828125, 0.4320831298828125, 0.901824951171875},  // 387
    {"_worlds__Ground__wood_Symbol_2038", GR, 1376.85, -29.649, 0.963348388671875, 0.26824951171875, -0.26824951171875, 0.963348388671875},  // 388
    {"_worlds__Ground__grnd_dirt_Symbol_1845", GR, 199.45, -54.149, 0.982940673828125, -0.1839447021484375, 0.1839447021484375, 0.982940673828125},  // 389
    {"_worlds__Ground__grnd_dirt_Symbol_1851", GR, 682.5, 0.9, 0.764923095703125, 0.6441192626953125, -0.6441192626953125, 0.764923095703125},  // 390
    {"_worlds__Ground__grnd_rock_Symbol_37", GR, 140.65, -102.149, 0.9390869140625, -0.343658447265625, 0.343658447265625, 0.9390869140625},  // 391
    {"_worlds__Ground__grnd_rock_Symbol_39", GR, 181.6, -425.149, 0.9659271240234375, -0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 392
    {"_worlds__Ground__grnd_rock_Symbol_39", GR, 222.6, -425.149, 0.814117431640625, 0.5807037353515625, -0.5807037353515625, 0.814117431640625},  // 393
    {"_worlds__Ground__grnd_rock_Symbol_40", GR, 263.6, -398.449, 0.9378814697265625, 0.3469390869140625, -0.3469390869140625, 0.9378814697265625},  // 394
    {"_worlds__Ground__grnd_rock_Symbol_40", GR, 304.55, -398.449, 0.818145751953125, 0.57501220703125, -0.57501220703125, 0.818145751953125},  // 395
    {"_worlds__Ground__grnd_rock_Symbol_41", GR, 345.55, -572.649, 0.7071075439453125, 0.7071075439453125, -0.7071075439453125, 0.7071075439453125},  // 396
    {"_worlds__Ground__grnd_rock_Symbol_29", GR, 386.55, -436.599, -1, 0, 0, 1},  // 397
    {"_worlds__Ground__grnd_rock_Symbol_30", GR, 427.5, -436.599, -0.9048309326171875, 0.42578125, 0.42578125, 0.9048309326171875},  // 398
    {"_worlds__Ground__grnd_rock_Symbol_31", GR, 468.5, -436.599, -0.9659271240234375, -0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 399
    {"_worlds__Ground__grnd_rock_Symbol_31", GR, 509.5, -280.499, -0.8633880615234375, -0.5045318603515625, -0.5045318603515625, 0.8633880615234375},  // 400
    {"_worlds__Ground__grnd_rock_Symbol_32", GR, 550.45, -280.499, 0.58465576171875, 0.811279296875, -0.811279296875, 0.58465576171875},  // 401
    {"_worlds__Ground__grnd_rock_Symbol_33", GR, 591.45, -274.049, 0.9659271240234375, -0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 402
    {"_worlds__Ground__grnd_rock_Symbol_37", GR, 192.5, -446.449, 1, 0, 0, 1},  // 403
    // The bush of the floor at 424.7, the row of rocks under the upper tier (413 to 405 from left to
    // right, the lowest at 409), the tuft rows of the final floor, the car, a bush, two tufts, the post
    // with a sign and the signs beside the save points.
    {"_worlds__plant_S_1", GR, -402.799, 368.45, 1, 0, 0, 1},  // 404
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, 1317, -113.699, 0.9659271240234375, -0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 405
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, 1200.5, -103.199, 0.9659271240234375, -0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 406
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, 1080.4, -92.399, 0.9764251708984375, -0.2158355712890625, 0.2158355712890625, 0.9764251708984375},  // 407
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, 960.3, -81.599, 0.9764251708984375, -0.2158355712890625, 0.2158355712890625, 0.9764251708984375},  // 408
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, 837.6, -70.549, 0.9764251708984375, -0.2158355712890625, 0.2158355712890625, 0.9764251708984375},  // 409
    {"_worlds__Ground__grnd_rock_Symbol_32", GR, 720.2, -81.099, 0.9816741943359375, 0.1905975341796875, -0.1905975341796875, 0.9816741943359375},  // 410
    {"_worlds__Ground__grnd_rock_Symbol_32", GR, 600.4, -91.899, 0.99664306640625, 0.0818328857421875, -0.0818328857421875, 0.99664306640625},  // 411
    {"_worlds__Ground__grnd_rock_Symbol_33", GR, 480.3, -102.699, 1, 0.0030517578125, -0.0030517578125, 1},  // 412
    {"_worlds__Ground__grnd_rock_Symbol_33", GR, 362.5, -113.299, 1, 0.0030517578125, -0.0030517578125, 1},  // 413
    {"_worlds__Ground__grnd_plant_4", GR, 4331.8, -753.299, 1, 0, 0, 1},  // 414
    {"_worlds__Ground__grnd_plant_4", GR, 4455.6, -753.299, 1, 0, 0, 1},  // 415
    {"_worlds__Ground__grnd_plant_4", GR, 4579.35, -753.299, 1, 0, 0, 1},  // 416
    {"_worlds__Ground__grnd_plant_4", GR, 4703.15, -753.299, 1, 0, 0, 1},  // 417
    {"_worlds__Ground__grnd_plant_4", GR, 4820.65, -753.299, 1, 0, 0, 1},  // 418
    {"_worlds__Ground__grnd_plant_4", GR, 4944.45, -753.299, 1, 0, 0, 1},  // 419
    {"_worlds__Ground__grnd_plant_4", GR, 5068.2, -753.299, 1, 0, 0, 1},  // 420
    {"_worlds__Ground__grnd_plant_4", GR, 5192, -753.299, 1, 0, 0, 1},  // 421
    {"_worlds__Ground__grnd_plant_4", GR, 5303.25, -753.299, 1, 0, 0, 1},  // 422
    {"_worlds__Ground__grnd_plant_4", GR, 5427.05, -753.299, 1, 0, 0, 1},  // 423
    {"_worlds__Ground__grnd_plant_4", GR, -2466.999, 581.9, 1, 0, 0, 1},  // 424
    {"_worlds__machine_Car_Symbol_2121", GR, -2495.899, 487.5, 1, 0, 0, 1},  // 425
    {"_worlds__plant_S_3", GR, -2328.599, 458.25, 0.997222900390625, 0.0589141845703125, -0.0589141845703125, 0.997222900390625},  // 426
    {"_worlds__Ground__grnd_plant_4", GR, -2243.249, 581.9, 1, 0, 0, 1},  // 427
    {"_worlds__Ground__grnd_plant_4", GR, -2356.999, 581.9, 1, 0, 0, 1},  // 428
    {"_worlds__plant_Symbol_20", MC, 2008.35, 252.35, 1, 0, 0, 1},  // 429
    {"_worlds__machine_sign", MC, 1371.8, -45.499, -1, 0, 0, 1},  // 430
    {"_worlds__machine_sign", MC, 2532.35, -836.999, 1, 0, 0, 1},  // 431
    {"_worlds__machine_sign", MC, 830.8, -336.899, 1, 0, 0, 1},  // 432
    {"_worlds__machine_sign", MC, 999.85, 232.7, 1, 0, 0, 1},  // 433
    // The vehicle's layer and the collectables.
    {"car_container", MC, -2180.649, 495.5, 1, 0, 0, 1},  // 434
    {"BONUS_CONTAINER", MC, 151.8, -1499.999, 1, 0, 0, 1},  // 435
    // Foreground: plants in front of the vehicle and the coins. Authored plants stand on the strips of
    // their stretch, identity or turned by the angles the layer uses; the sign post beside the finish.
    {"_worlds__plant_derevo_Symbol_2092", GR, -1245.599, 111.55, 0.99786376953125, -0.061981201171875, 0.061981201171875, 0.99786376953125},  // 436
    {"_worlds__plant_Symbol_2026", GR, 850.25, 290.1, 1, 0, 0, 1},  // 437
    {"_worlds__plant_derevo_Symbol_2093", GR, 1230.45, 32.95, 1, 0, 0, 1},  // 438
    {"_worlds__plant_S_1", GR, 2094.45, 293.75, 0.9659271240234375, -0.2588043212890625, 0.258819580078125, 0.9659271240234375},  // 439
    {"_worlds__plant_trava_Symbol_1991", GR, 1624.1, 340.7, 0.9929656982421875, -0.118408203125, 0.118408203125, 0.9929656982421875},  // 440
    {"_worlds__machine_sign_tube", MC, 4514.45, -909.749, 1, 0, 0, 1},  // 441
    {"_worlds__plant_derevo_Symbol_2091", GR, -45.049, 52.7, 0.9457550048828125, 0.3217926025390625, -0.3217926025390625, 0.9457550048828125},  // 442
    {"_worlds__plant_trava_Symbol_1987", GR, -307.799, 373.45, 1, 0, 0, 1},  // 443
    {"_worlds__plant_trava_Symbol_1992", GR, -220.199, 376.1, 1, 0, 0, 1},  // 444
    {"_worlds__plant_S_2", GR, -120.299, 379.7, 1, 0, 0, 1},  // 445
    {"_worlds__plant_trava_Symbol_1993", GR, -15.399, 375.2, 1, 0, 0, 1},  // 446
    {"_worlds__plant_S_2", GR, 407.15, 730.75, 1, 0, 0, 1},  // 447
    {"_worlds__plant_S_1", GR, 577.95, 761.5, 1, 0, 0, 1},  // 448
    {"_worlds__plant_derevo_Symbol_2091", GR, 1871.35, 66.75, 0.99176025390625, -0.109130859375, 0.109130859375, 0.99176025390625},  // 449
    {"_worlds__plant_S_2", GR, 1750.3, 320.2, 1, 0, 0, 1},  // 450
    {"_worlds__plant_trava_Symbol_1987", GR, 338.55, -480.199, 0.9659271240234375, -0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 451
    {"_worlds__plant_derevo_Symbol_2091", GR, 585.5, -562.999, 0.9960479736328125, 0.0484771728515625, -0.0484771728515625, 0.9960479736328125},  // 452
    {"_worlds__plant_trava_Symbol_1993", GR, 450.3, -545.099, 0.993377685546875, 0.1149444580078125, -0.1149444580078125, 0.993377685546875},  // 453
    {"_worlds__plant_Symbol_2026", GR, 700.2, -250.299, 1, 0, 0, 1},  // 454
    {"_worlds__plant_S_1", GR, 822.15, -162.199, 1, 0, 0, 1},  // 455
    {"_worlds__plant_trava_Symbol_1992", GR, 620.1, -270.199, 0.9659271240234375, -0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 456
    {"_worlds__plant_Symbol_2026", GR, 900.4, 311.05, 1, 0, 0, 1},  // 457
    {"_worlds__plant_trava_Symbol_1987", GR, 1010.2, 305.3, 1, 0, 0, 1},  // 458
    {"_worlds__plant_S_2", GR, 1100.3, 290.2, 1, 0, 0, 1},  // 459
    {"_worlds__plant_trava_Symbol_1992", GR, 1150.2, 300.2, 1, 0, 0, 1},  // 460
    {"_worlds__plant_Symbol_2026", GR, 1268.45, 305.2, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 461
    {"_worlds__plant_Symbol_2026", GR, 914.55, -280.199, 0.86602783203125, -0.5, 0.5, 0.86602783203125},  // 462
    {"_worlds__plant_Symbol_2026", GR, 1000.3, -291.149, 0.9659271240234375, -0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 463
    {"_worlds__plant_Symbol_2026", GR, 1090.2, -270.099, 0.9914398193359375, 0.130523681640625, -0.130523681640625, 0.9914398193359375},  // 464
    {"_worlds__plant_Symbol_2030", GR, 1180.4, -265.299, 0.9914398193359375, 0.130523681640625, -0.130523681640625, 0.9914398193359375},  // 465
    {"_worlds__plant_trava_Symbol_1987", GR, 1260.3, -230.199, 0.9795684814453125, 0.201080322265625, -0.201080322265625, 0.9795684814453125},  // 466
    {"_worlds__plant_trava_Symbol_1987", GR, 1331.25, -191.899, 0.9795684814453125, 0.201080322265625, -0.201080322265625, 0.9795684814453125},  // 467
    {"_worlds__plant_S_2", GR, 1892.45, -346.949, 1, 0, 0, 1},  // 468
    {"_worlds__plant_Symbol_2022", GR, 2000.3, -500.199, 1, 0, 0, 1},  // 469
    {"_worlds__plant_S_1", GR, 2150.1, -640.299, 1, 0, 0, 1},  // 470
    {"_worlds__plant_S_2", GR, 2300.2, -720.499, 1, 0, 0, 1},  // 471
    {"_worlds__plant_Symbol_2022", GR, 2450.3, -763.449, 0.86602783203125, 0.5, -0.5, 0.86602783203125},  // 472
    {"_worlds__plant_1", GR, 2550.2, -760.099, 1, 0, 0, 1},  // 473
    {"_worlds__plant_S_2", GR, 2650.1, -740.299, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 474
    {"_worlds__plant_trava_Symbol_1987", GR, 2724.75, -591.599, 0.5, 0.86602783203125, -0.86602783203125, 0.5},  // 475
    {"_worlds__plant_trava_Symbol_1993", GR, 3011.1, -373.999, 0.86602783203125, -0.5, 0.5, 0.86602783203125},  // 476
    {"_worlds__plant_S_1", GR, 2700.2, -600.199, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 477
    {"_worlds__plant_S_2", GR, 3200.3, -500.199, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 478
    {"_worlds__plant_S_2", GR, 3350.2, -650.299, 0.86602783203125, -0.5, 0.5, 0.86602783203125},  // 479
    {"_worlds__plant_derevo_Symbol_2091", GR, 3603, -815.499, 0.996734619140625, -0.0392608642578125, 0.0392608642578125, 0.996734619140625},  // 480
    {"_worlds__plant_S_1", GR, 3718.45, -700.099, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 481
    {"_worlds__plant_S_3", GR, 4657.65, -867.999, 1, 0, 0, 1},  // 482
    {"_worlds__plant_S_2", GR, -1813.749, 574.85, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 483
};

// Ties each clip name to its rows; the string must match the name used in a placement letter for
// letter, as the compiler can't check it. A new clip needs both its array above and an entry here,
// unless the shared list already has it. Rows of BONUS_CONTAINER count from the container's own
// place: it stands unturned at (151.8, -1499.999), so the first coin at (103.75, 2032.25) lands at
// (255.55, 532.251). Moving child 435 thus moves the 65 collectables together. A row inserted in
// LEVEL09_PARTS shifts the children after it, so the index notes there must be renumbered by hand.
constexpr cLevelComposition COMPOSITIONS[] = {
    {"_worlds__Ground__grnd_rock_Symbol_39", GROUND_GRND_ROCK_SYMBOL_39_PARTS},
    {"_worlds__Ground__grnd_plant_Symbol_1946", GROUND_GRND_PLANT_SYMBOL_1946_PARTS},
    {"_worlds__Ground__wood_Symbol_2044", GROUND_WOOD_SYMBOL_2044_PARTS},
    {"_worlds__Ground__wood_Symbol_2042", GROUND_WOOD_SYMBOL_2042_PARTS},
    {"_worlds__Ground__wood_Symbol_2045", GROUND_WOOD_SYMBOL_2045_PARTS},
    {"_worlds__Ground__grnd_rock_Symbol_37", GROUND_GRND_ROCK_SYMBOL_37_PARTS},
    {"_worlds__machine_Car_Symbol_2121", MACHINE_CAR_SYMBOL_2121_PARTS},
    {"_worlds__plant_trava_Symbol_1991", PLANT_TRAVA_SYMBOL_1991_PARTS},
    {"BONUS_CONTAINER", BONUS_CONTAINER_PARTS},
    {"level09", LEVEL09_PARTS},
};

// The root: a "movie clip" at (0, 0) whose all-zero matrix the builder reads as the identity.
constexpr cLevelPlacement ROOT = {"level09", MC, 0, 0, 0, 0, 0, 0};

}  // namespace

// Builds the lookup from this level's list and the shared one, expands ROOT through it and returns
// the finished tree by value. The table object is a temporary that ends with the return statement,
// while the arrays it was given last as long as the program. Nothing is cached, so a second call
// repeats the whole expansion and doesn't see changes a caller made to an earlier result. Generic
// names such as ROOT and COMPOSITIONS don't clash with those in another source file because the
// unnamed namespace keeps them local, and its using-directive lets names of level_parts be written
// bare here too.
cLevelNode cLevel09::getLevelDescription() { return cLevelTable(COMPOSITIONS, SHARED_COMPOSITIONS).expand(ROOT); }
