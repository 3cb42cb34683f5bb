#include "cLevel05.h"

#include "cLevelSharedParts.h"
#include "cLevelTable.h"

// The tree of the sixth level played. Every number stands as the level holds it: positions
// are multiples of 0.05 (a negative one 0.001 nearer zero, -15 as -14.999) and the matrix
// values a, b, c, d multiples of 1/65536, written out in full.
//
// Root children in draw order, back to front: the back terrain 0-44, the scenery behind the
// ground with the finish at 110 (45-117), the main terrain 118-275, the save points 276-278,
// ground cover, rocks, walls and props 279-470, the vehicle's layer 471, the collectables 472
// and the foreground walls, sign post and plants 473-482.

namespace {

using namespace level_parts;

// Coins and breakable boxes; box04a holds only an empty clip.

constexpr cLevelPlacement BONUS_BREAKEBLE_B_BOX04A_PARTS[] = {
    {"_FLD_BONUS_breakeble_tmp_tmp_expl_box", MC, 19.85, 21.95, 1, 0, 0, 1},
};

// Rocks.

constexpr cLevelPlacement ROCK_SYMBOL_29_PARTS[] = {
    {"_worlds_bitmaps_grnd_rock01_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement ROCK_SYMBOL_30_PARTS[] = {
    {"_worlds_bitmaps_grnd_rock01a_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement ROCK_SYMBOL_31_PARTS[] = {
    {"_worlds_bitmaps_grnd_rock01b_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement ROCK_SYMBOL_32_PARTS[] = {
    {"_worlds_bitmaps_grnd_rock01c_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement ROCK_SYMBOL_33_PARTS[] = {
    {"_worlds_bitmaps_grnd_rock01d_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement ROCK_SYMBOL_34_PARTS[] = {
    {"_worlds_bitmaps_grnd_rock01e_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement ROCK_SYMBOL_35_PARTS[] = {
    {"_worlds_bitmaps_grnd_rock02_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement ROCK_SYMBOL_36_PARTS[] = {
    {"_worlds_bitmaps_grnd_rock02a_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement ROCK_SYMBOL_37_PARTS[] = {
    {"_worlds_bitmaps_grnd_rock03_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement ROCK_SYMBOL_40_PARTS[] = {
    {"_worlds_bitmaps_grnd_rock03c_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement ROCK_SYMBOL_41_PARTS[] = {
    {"_worlds_bitmaps_grnd_rock03d_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement ROCK_SYMBOL_42_PARTS[] = {
    {"_worlds_bitmaps_grnd_rock03e_png", BM, 0, 0, 1, 0, 0, 1},
};

// Ground cover: grass, dirt, stones, wood and concrete slabs.

constexpr cLevelPlacement COVER_GRND_PLANT_4_PARTS[] = {
    {"_worlds_bitmaps_grnd_grass04_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement COVER_GRND_DIRT_SYMBOL_1842_PARTS[] = {
    {"_worlds_bitmaps_grnd_dirt02a_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement COVER_GRND_PLANT_4B_PARTS[] = {
    {"_worlds_bitmaps_grnd_grass04b_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement COVER_GRND_PLANT_SYMBOL_1945_PARTS[] = {
    {"_worlds_bitmaps_grnd_grass00_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement COVER_GRND_DIRT_4B_PARTS[] = {
    {"_worlds_bitmaps_grnd_dirt04b_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement COVER_GRND_DIRT_4A_PARTS[] = {
    {"_worlds_bitmaps_grnd_dirt04a_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement COVER_GRND_DIRT_4_PARTS[] = {
    {"_worlds_bitmaps_grnd_dirt04_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement COVER_GRND_PLANT_4A_PARTS[] = {
    {"_worlds_bitmaps_grnd_grass04a_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement COVER_GRND_PLANT_SYMBOL_1944_PARTS[] = {
    {"_worlds_bitmaps_grnd_grass07a_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement COVER_GRND_PLANT_SYMBOL_1948_PARTS[] = {
    {"_worlds_bitmaps_grnd_grass01b_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement COVER_STONES_SYMBOL_2033_PARTS[] = {
    {"_worlds_bitmaps_obj_stone2_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement COVER_GRND_PLANT_SYMBOL_1953_PARTS[] = {
    {"_worlds_bitmaps_grnd_grass03a_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement COVER_STONES_SYMBOL_2004_PARTS[] = {
    {"_worlds_bitmaps_obj_stone7_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement COVER_GRND_DIRT_SYMBOL_1851_PARTS[] = {
    {"_worlds_bitmaps_grnd_dirt05a_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement COVER_GRND_PLANT_SYMBOL_1954_PARTS[] = {
    {"_worlds_bitmaps_grnd_grass03b_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement COVER_GRND_PLANT_SYMBOL_1959_PARTS[] = {
    {"_worlds_bitmaps_grnd_grass05a_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement COVER_GRND_PLANT_SYMBOL_1960_PARTS[] = {
    {"_worlds_bitmaps_grnd_grass06_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement COVER_GRND_DIRT_SYMBOL_1845_PARTS[] = {
    {"_worlds_bitmaps_grnd_dirt03a_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement COVER_GRND_DIRT_SYMBOL_1854_PARTS[] = {
    {"_worlds_bitmaps_grnd_dirt07_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement COVER_GRND_PLANT_SYMBOL_1961_PARTS[] = {
    {"_worlds_bitmaps_grnd_grass06a_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement COVER_GRND_PLANT_SYMBOL_1951_PARTS[] = {
    {"_worlds_bitmaps_grnd_grass02b_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement COVER_GRND_PLANT_SYMBOL_1950_PARTS[] = {
    {"_worlds_bitmaps_grnd_grass02a_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement COVER_WOOD_SYMBOL_2046_PARTS[] = {
    {"_worlds_bitmaps_wood08_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement COVER_BETON_4_PARTS[] = {
    {"_worlds_bitmaps_grnd_conc04_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement COVER_BETON_SYMBOL_783_PARTS[] = {
    {"_worlds_bitmaps_grnd_conc01a_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement COVER_BETON_SYMBOL_786_PARTS[] = {
    {"_worlds_bitmaps_grnd_conc02a_png", BM, 0, 0, 1, 0, 0, 1},
};

// Plants, walls, shades and signs.

constexpr cLevelPlacement WALLS_SYMBOL_853F_PARTS[] = {
    {"_worlds__convertetBitmaps_concDet06", BM, 56.8, 11, 1, 0, 0, 1},
};

// The collectables in their list order.

constexpr cLevelPlacement BONUS_CONTAINER_PARTS[] = {
    {"_FLD_BONUS__new_bonuses_bonus4", MC, -2905.599, 320.45, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, -2431.049, -522.449, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, -2185.599, 540.45, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, -2045.599, 580.45, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, -2125.599, 570.45, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus4", MC, -2471.399, -681.699, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, -2458.899, -634.199, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus3", MC, -2446.349, -584.149, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus4", MC, -2458.899, -732.949, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, -1449.899, -78.849, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 578.65, 155.4, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 648.65, 131.4, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 724.7, 27.3, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 738.7, -46.649, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 700.7, 85.4, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 134.55, -368.799, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 204.55, -404.799, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 276.6, -404.799, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 350.6, -382.799, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 420.6, -346.799, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, -205.549, -324.699, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, -267.549, -372.749, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, -345.549, -416.749, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus4", MC, -1057.999, -69.999, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 794.6, -329.699, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 945.9, -297.199, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 1098.4, -244.699, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 1238.45, -187.149, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 1597.25, -107.149, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 1412.2, -127.149, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 1914.8, -99.649, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 1764.75, -99.649, 1, 0, 0, 1},
    {"_FLD_BONUS_breakeble_b_punk02", MC, -2395.949, -460.399, 0.86602783203125, 0.5, -0.5, 0.86602783203125},
    {"_FLD_BONUS_breakeble_b_punk01", MC, -1961.049, 525.85, 0.9903564453125, -0.13525390625, 0.13525390625, 0.9903564453125},
    {"_FLD_BONUS_breakeble_b_box05a", MC, 489.1, -21.199, 1, 0.0000152587890625, -0.0000152587890625, 1},
    {"_FLD_BONUS_breakeble_b_box04c", MC, 478.7, -50.799, 0.499237060546875, 0.865447998046875, -0.865447998046875, 0.499237060546875},
    {"_FLD_BONUS_breakeble_b_box04a", MC, 406.8, -52.649, 0.921630859375, 0.3869171142578125, -0.3869171142578125, 0.921630859375},
    {"_FLD_BONUS_breakeble_b_punk01", MC, 521.5, -376.249, 0.99407958984375, -0.105377197265625, 0.105377197265625, 0.99407958984375},
    {"_FLD_BONUS_breakeble_b_punk02", MC, 610.65, -385.649, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, -965.599, -339.549, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, -935.599, -279.549, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, -885.599, -219.549, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, -825.599, -169.549, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, -755.599, -129.549, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus2", MC, -1965.599, 570.45, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, -1935.599, -299.549, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, -1995.599, -349.549, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, -2055.599, -369.549, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 1115.35, 72.3, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 1036.25, 85.4, 1, 0, 0, 1},
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 954.1, 64.4, 1, 0, 0, 1},
};

constexpr cLevelPlacement LEVEL05_PARTS[] = {
    {"_worlds_ground2b", MC, -2716.649, 13.35, 1.0196533203125, 0, 0, 0.699310302734375},  // 0
    // Back terrain, authored: in its group and 250-wide band of x, the top between the band's highest and lowest strip, stretched within its picture's range.
    {"_worlds_ground2b", MC, -2649.999, 120, 0.389007568359375, 0, 0, 0.5},  // 1
    {"_worlds_ground2d", MC, -2743.649, 171.7, 1, 0, 0, 0.9788665771484375},  // 2
    // Back terrain, authored: in its group and 250-wide band of x, the top between the band's highest and lowest strip, stretched within its picture's range.
    {"_worlds_ground2d", MC, -2599.999, 254.5, 1, 0, 0, 0.600006103515625},  // 3
    {"_worlds_ground2", MC, -2559.999, 60, 1.8000030517578125, 0, 0, 2.1999969482421875},  // 4
    {"_worlds_ground2", MC, -2689.999, 200, 2.399993896484375, 0, 0, 1.5},  // 5
    {"_worlds_ground2", MC, -2519.999, 150, 1.600006103515625, 0, 0, 2.399993896484375},  // 6
    {"_worlds_ground2", MC, -2619.999, -66.299, 1.3000030517578125, 0, 0, 2.8000030517578125},  // 7
    {"_worlds_ground2", MC, -2380.149, 100.3, 3.29473876953125, 0, 0, 3.7826995849609375},  // 8
    // Back terrain, authored: in its group and 250-wide band of x, the top between the band's highest and lowest strip, stretched within its picture's range.
    {"_worlds_ground2", MC, -2061.949, 145.3, 2.1999969482421875, 0, 0, 2.600006103515625},  // 9
    {"_worlds_ground2", MC, -2029.999, 200, 1.899993896484375, 0, 0, 2.399993896484375},  // 10
    {"_worlds_ground2", MC, -1899.999, 280, 1.399993896484375, 0, 0, 1.1999969482421875},  // 11
    {"_worlds_ground2c", MC, -2056.649, 450.05, 0.519500732421875, 0, 0, 0.319000244140625},  // 12
    {"_worlds_ground2c", MC, -2015.499, 352.4, 0.3795013427734375, 0, 0, 1.0799560546875},  // 13
    // Back terrain, authored: in its group and 250-wide band of x, the top between the band's highest and lowest strip, stretched within its picture's range.
    {"_worlds_ground2c", MC, -2009.999, 300, 0.8000030517578125, 0, 0, 0.600006103515625},  // 14
    {"_worlds_ground2", MC, -1399.999, -149.999, 2, 0, 0, 1.600006103515625},  // 15
    {"_worlds_ground2", MC, -1349.999, -239.399, 1.5, 0, 0, 2},  // 16
    {"_worlds_ground2b", MC, -1649.999, -207.299, 0.6999969482421875, 0, 0, 0.90350341796875},  // 17
    {"_worlds_ground2c", MC, -1285.499, -112.649, 1.86126708984375, 0, 0, 0.6999969482421875},  // 18
    {"_worlds_ground2c", MC, -1599.999, 286.15, 1.1999969482421875, 0, 0, 0.7486114501953125},  // 19
    {"_worlds_ground2c", MC, -1502.249, 100, 0.899993896484375, 0, 0, 0.7486114501953125},  // 20
    {"_worlds_ground2", MC, -1787.249, 70.45, 1.6999969482421875, 0, 0, 2.100006103515625},  // 21
    {"_worlds_ground2", MC, -1699.999, 120, 2.100006103515625, 0, 0, 1.8000030517578125},  // 22
    {"_worlds_ground2d", MC, -1787.249, 150, 0.899993896484375, 0, 0, 0.8000030517578125},  // 23
    {"_worlds_ground2a", MC, -1502.249, 178.8, 0.6195068359375, 0, 0, 0.7595062255859375},  // 24
    // Back terrain, authored: in its group and 250-wide band of x, the top between the band's highest and lowest strip, stretched within its picture's range.
    {"_worlds_ground2", MC, 109.5, 52.45, 1.899993896484375, 0, 0, 1.3000030517578125},  // 25
    {"_worlds_ground2", MC, 160, -35.649, 1.600006103515625, 0, 0, 1.6999969482421875},  // 26
    {"_worlds_ground2", MC, -598.799, -249.999, 1.8000030517578125, 0, 0, 1.399993896484375},  // 27
    {"_worlds_ground2", MC, -362.099, -209.949, 2.111572265625, 0, 0, 0.479522705078125},  // 28
    // Back terrain, authored: in its group and 250-wide band of x, the top between the band's highest and lowest strip, stretched within its picture's range.
    {"_worlds_ground2", MC, -559.999, -181.899, 1.5, 0, 0, 0.9895172119140625},  // 29
    {"_worlds_ground2", MC, -519.999, -348.199, 1.3000030517578125, 0, 0, 0.9895172119140625},  // 30
    {"_worlds_ground2d", MC, -469.999, -174.849, 0.6999969482421875, 0, 0, 0.508941650390625},  // 31
    {"_worlds_ground2d", MC, -539.999, -299.999, 0.600006103515625, 0, 0, 0.508941650390625},  // 32
    {"_worlds_ground2b", MC, -579.999, -199.999, 0.5, 0, 0, 0.34893798828125},  // 33
    {"_worlds_ground2d", MC, 217.65, 10, 0.8000030517578125, 0, 0, 1.00079345703125},  // 34
    {"_worlds_ground2c", MC, 458.05, 48.45, 1, 0, 0, 1},  // 35
    // Back terrain, authored: in its group and 250-wide band of x, the top between the band's highest and lowest strip, stretched within its picture's range.
    {"_worlds_ground2d", MC, 748.35, -199.999, 1.1199951171875, 0, 0, 0.899993896484375},  // 36
    {"_worlds_ground2", MC, 732.45, -436.549, 1.900909423828125, 0, 0, 2.0232391357421875},  // 37
    // Back terrain, authored: in its group and 250-wide band of x, the top between the band's highest and lowest strip, stretched within its picture's range.
    {"_worlds_ground2", MC, 699.95, -109.699, 3.649993896484375, 0, 0, 3.350006103515625},  // 38
    {"_worlds_ground2", MC, 901.9, -378.449, 2.1999969482421875, 0, 0, 2.5},  // 39
    {"_worlds_ground2", MC, 1191.95, -304.899, 3.254119873046875, 0, 0, 2.8545379638671875},  // 40
    {"_worlds_ground2", MC, 824.15, -171.399, 3.6530609130859375, 0, 0, 3.033203125},  // 41
    // Back terrain, authored: in its group and 250-wide band of x, the top between the band's highest and lowest strip, stretched within its picture's range.
    {"_worlds_ground2", MC, 748.35, -299.999, 1.600006103515625, 0, 0, 2},  // 42
    {"_worlds_ground2d", MC, 720, -249.999, 0.4097900390625, 0, 0, 0.3690643310546875},  // 43
    {"_worlds_ground2", MC, 805.9, -5.849, 0.3379058837890625, 0, 0, 0.4792633056640625},  // 44
    {"_worlds_bitmaps_fill_conc_jpg", BM, 2243.4, -171.449, 1, 0, 0, 1},  // 45
    {"_worlds_bitmaps_fill_conc_jpg", BM, 2243.4, -428.449, 1, 0, 0, 1},  // 46
    {"_worlds__plant_3", GR, -2294.499, 398.9, 0.9441070556640625, 0.326568603515625, -0.326568603515625, 0.9441070556640625},  // 47
    {"_worlds__plant_2", GR, -2149.649, 528.4, 1, 0, 0, 1},  // 48
    {"_worlds__plant_3", GR, -2516.449, 301.65, -1, 0, 0, 1},  // 49
    {"_worlds__plant_3", GR, 8.55, -29.849, 0.9832611083984375, 0.178955078125, -0.178955078125, 0.9832611083984375},  // 50
    {"_worlds__plant_2", GR, -1518.249, 103.3, 1, 0, 0, 1},  // 51
    {"_worlds__Ground__grnd_rock_Symbol_33", GR, -2527.449, 280, -1, 0, 0, 1},  // 52
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -2695.899, 204.4, 0.86602783203125, 0.5, -0.5, 0.86602783203125},  // 53
    {"_worlds__Ground__grnd_rock_Symbol_33", GR, -2556.849, -71.549, -0.924896240234375, -0.37908935546875, -0.37908935546875, 0.924896240234375},  // 54
    // Loose rocks, authored: on the ground of their stretch (behind the terrain 40 above its top, in front 4 below it), turned by the turns left over.
    {"_worlds__Ground__grnd_rock_Symbol_34", GR, -2439.999, 448.5, -0.7071075439453125, 0.7071075439453125, 0.7071075439453125, 0.7071075439453125},  // 55
    {"_worlds__Ground__grnd_rock_Symbol_31", GR, -2229.999, -389.699, -0.86602783203125, 0.5, 0.5, 0.86602783203125},  // 56
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -2198.999, 449.5, 1, 0, 0, 1},  // 57
    // Loose rocks, authored: on the ground of their stretch (behind the terrain 40 above its top, in front 4 below it), turned by the turns left over.
    {"_worlds__Ground__grnd_rock_Symbol_30", GR, -2119.999, -379.999, 0.671722412109375, 0.7407989501953125, -0.7407989501953125, 0.671722412109375},  // 58
    {"_worlds__Ground__grnd_rock_Symbol_33", GR, -2049.999, -381.999, 0.86602783203125, 0.5, -0.5, 0.86602783203125},  // 59
    {"_worlds__Ground__grnd_rock_Symbol_35", GR, -1979.999, -343.999, 1, 0, 0, 1},  // 60
    {"_worlds__Ground__grnd_rock_Symbol_31", GR, -1899.999, -311.999, -1, 0, 0, 1},  // 61
    {"_worlds__Ground__grnd_rock_Symbol_30", GR, -1819.999, -313.999, -1, 0, 0, 1},  // 62
    {"_worlds__Ground__grnd_rock_Symbol_33", GR, -1704.999, 394.85, -1, 0, 0, 1},  // 63
    {"_worlds__Ground__grnd_rock_Symbol_34", GR, -1599.999, -308.999, -0.9659271240234375, -0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 64
    {"_worlds__Ground__grnd_rock_Symbol_31", GR, -1479.999, -333.999, -0.9659271240234375, -0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 65
    {"_worlds__Ground__grnd_rock_Symbol_33", GR, -1349.999, -387.999, 1, 0, 0, 1},  // 66
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -1199.999, -275.999, 1, 0, 0, 1},  // 67
    {"_worlds__Ground__grnd_rock_Symbol_35", GR, -999.999, -372.999, 1, 0, 0, 1},  // 68
    {"_worlds__Ground__grnd_rock_Symbol_41", GR, -949.999, -315.999, 1, 0, 0, 1},  // 69
    {"_worlds__Ground__grnd_rock_Symbol_31", GR, -819.999, -167.999, 0.86602783203125, 0.5, -0.5, 0.86602783203125},  // 70
    {"_worlds__Ground__grnd_rock_Symbol_34", GR, -699.999, -115.999, -0.611663818359375, 0.7911224365234375, 0.7911224365234375, 0.611663818359375},  // 71
    {"_worlds__Ground__grnd_rock_Symbol_31", GR, -429.999, -165.149, -0.6376953125, 0.770294189453125, 0.770294189453125, 0.6376953125},  // 72
    {"_worlds__Ground__grnd_rock_Symbol_32", GR, -299.999, -383.999, 0.9999847412109375, 0.00628662109375, -0.00628662109375, 0.9999847412109375},  // 73
    {"_worlds__Ground__grnd_rock_Symbol_29", GR, -179.999, -308.999, 0.7071075439453125, 0.7071075439453125, -0.7071075439453125, 0.7071075439453125},  // 74
    {"_worlds__Ground__grnd_rock_Symbol_31", GR, 150, -324.999, -0.85382080078125, 0.52056884765625, 0.52056884765625, 0.85382080078125},  // 75
    {"_worlds__Ground__grnd_rock_Symbol_34", GR, 300, -287.649, -0.9150238037109375, 0.40338134765625, 0.40338134765625, 0.9150238037109375},  // 76
    {"_worlds__Ground__grnd_rock_Symbol_33", GR, 478.95, -325.999, 0.9989013671875, -0.04693603515625, 0.04693603515625, 0.9989013671875},  // 77
    {"_worlds__plant_2", GR, 449.55, 124.55, 1, 0, 0, 1},  // 78
    {"_worlds__Ground__grnd_rock_Symbol_31", GR, 840.9, -102.849, -0.99102783203125, 0.1209716796875, 0.1209716796875, 0.99102783203125},  // 79
    // Loose rocks, authored: on the ground of their stretch (behind the terrain 40 above its top, in front 4 below it), turned by the turns left over.
    {"_worlds__Ground__grnd_rock_Symbol_34", GR, 760, -443.649, -0.954864501953125, 0.2970428466796875, 0.2970428466796875, 0.954864501953125},  // 80
    {"_worlds__Ground__grnd_rock_Symbol_31", GR, 731.85, -327.999, 0.9980926513671875, -0.0617523193359375, 0.0617523193359375, 0.9980926513671875},  // 81
    {"_worlds__Ground__grnd_rock_Symbol_29", GR, 800, -313.999, -0.9925079345703125, 0.122222900390625, 0.122222900390625, 0.9925079345703125},  // 82
    {"_worlds__plant_derevo_Symbol_2094", GR, -1387.599, -177.649, 1, 0, 0, 1},  // 83
    {"_worlds__plant_3", GR, -727.849, -264.649, 1, 0, 0, 1},  // 84
    {"_worlds__plant_derevo_Symbol_2094", GR, -948.749, -495.249, 1, 0, 0, 1},  // 85
    {"_worlds__plant_derevo_Symbol_2094", GR, -1875.199, -497.749, 1, 0, 0, 1},  // 86
    {"_worlds__plant_2", GR, -1809.899, -184.599, 0.9659271240234375, -0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 87
    {"_worlds__plant_3", GR, -2525.649, -513.449, 1, 0, 0, 1},  // 88
    {"_worlds__plant_derevo_Symbol_2094", GR, -2554.049, -728.999, 1, 0, 0, 1},  // 89
    {"_worlds__plant_derevo_Symbol_2094", GR, 78.9, -471.449, 1, 0, 0, 1},  // 90
    {"_worlds__plant_derevo_Symbol_2094", GR, -426.199, -670.199, 1, 0, 0, 1},  // 91
    {"_worlds__plant_3", GR, -1261.649, -537.199, 1, 0, 0, 1},  // 92
    {"_worlds__plant_2", GR, -1332.249, -499.499, 0.9936370849609375, 0.1077728271484375, -0.1077728271484375, 0.9936370849609375},  // 93
    {"_worlds__plant_derevo_Symbol_2094", GR, -3021.649, 89.85, 1, 0, 0, 1},  // 94
    {"_worlds_bitmaps_fill_conc_jpg", BM, 1987.4, -171.449, 1, 0, 0, 1},  // 95
    {"_worlds_bitmaps_fill_conc_jpg", BM, 1987.4, -428.449, 1, 0, 0, 1},  // 96
    {"_worlds_bitmaps_fill_conc_jpg", BM, 2499.4, -171.449, 1, 0, 0, 1},  // 97
    {"_worlds_bitmaps_fill_conc_jpg", BM, 2499.4, -428.449, 1, 0, 0, 1},  // 98
    {"_worlds_bitmaps_fill_conc_jpg", BM, 2755.4, -171.449, 1, 0, 0, 1},  // 99
    {"_worlds_bitmaps_fill_conc_jpg", BM, 2755.4, -428.449, 1, 0, 0, 1},  // 100
    {"_worlds_bitmaps_fill_conc_jpg", BM, 3011.4, -171.449, 1, 0, 0, 1},  // 101
    {"_worlds_bitmaps_fill_conc_jpg", BM, 3011.4, -428.449, 1, 0, 0, 1},  // 102
    {"_worlds_bitmaps_fill_conc_jpg", BM, 3267.4, -171.449, 1, 0, 0, 1},  // 103
    {"_worlds_bitmaps_fill_conc_jpg", BM, 3267.4, -428.449, 1, 0, 0, 1},  // 104
    {"_worlds_bitmaps_fill_conc_jpg", BM, 3523.4, -171.449, 1, 0, 0, 1},  // 105
    {"_worlds_bitmaps_fill_conc_jpg", BM, 3523.4, -428.449, 1, 0, 0, 1},  // 106
    {"_worlds_bitmaps_fill_conc_jpg", BM, 1764.15, -288.699, 1, 0, 0, 1},  // 107
    {"_worlds_bitmaps_fill_conc_jpg", BM, 1508.15, -288.699, 1, 0, 0, 1},  // 108
    {"_worlds__tmp_black_half", MC, 2190.85, -435.549, 6.963287353515625, 0, 0, 3.77886962890625},  // 109
    {"_FLD_LEVEL_Finish", MC, 2167.5, -211.799, 1, 0, 0, 1},  // 110
    {"_worlds__tmp_black_half", MC, 1270.85, -411.949, 4.1894378662109375, 1.12249755859375, -0.704071044921875, 2.6278076171875},  // 111
    {"_worlds__tmp_black_half", MC, 319.05, -19.299, 1.7684783935546875, 0.4738311767578125, -0.3006591796875, 1.122100830078125},  // 112
    {"_worlds__tmp_black_half", MC, -357.399, -295.399, 1.5141448974609375, 0.4056854248046875, -0.3320159912109375, 1.2391357421875},  // 113
    {"_worlds__tmp_black_half", MC, -2214.249, 17.6, 3.37908935546875, 0.905364990234375, -0.966094970703125, 3.6056365966796875},  // 114
    {"_worlds__plant_derevo_Symbol_2094", GR, -1996.449, 204.9, 1, 0, 0, 1},  // 115
    {"_worlds__tmp_black_half", MC, -1155.949, -211.349, 2.3792724609375, 0.55999755859375, -0.4474029541015625, 1.8279876708984375},  // 116
    {"_worlds__tmp_black_half", MC, -1661.099, 118.6, 1.7140960693359375, -0.674591064453125, 0.5131378173828125, 1.33856201171875},  // 117
    {"_worlds_ground1a", MC, -1333.549, 121.35, 1.464996337890625, 0, 0, 1.140167236328125},  // 118
    // Main terrain, authored: each block filled along the ground it carries (upper shelf, lower ground, fills hidden under the tops), origins in their bands, stretches within the picture's range.
    {"_worlds_ground1d", MC, -1199.999, 100, 2.1999969482421875, 0, 0, 1.5},  // 119
    {"_worlds_ground1", MC, -990.949, -288.749, 0.42999267578125, 0, 0, 3},  // 120
    {"_worlds_ground1a", MC, -1059.999, -400.999, 2.839996337890625, 0, 0, 3.225006103515625},  // 121
    {"_worlds_ground1", MC, -1229.499, -401.049, 0.8000030517578125, 0, 0, 0.2599945068359375},  // 122
    {"_worlds_ground1a", MC, -891.899, -184.999, 1, 0, 0, 0.9499969482421875},  // 123
    {"_worlds_ground1b", MC, -1497.049, -408.249, 2.675506591796875, 0, 0, 1.1999969482421875},  // 124
    {"_worlds_ground1d", MC, -1459.999, -262.099, 1.100006103515625, 0, 0, 0.6999969482421875},  // 125
    {"_worlds_ground1", MC, -1503.899, -270.849, 0.42999267578125, 0, 0, 0.5},  // 126
    {"_worlds_ground1d", MC, -1569.999, -220.999, 1.0500030517578125, 0, 0, 0.600006103515625},  // 127
    {"_worlds_ground1", MC, -1713.499, -270.799, 2.100006103515625, 0, 0, 0.5},  // 128
    {"_worlds_ground1", MC, -1497.049, -288.099, 1.904541015625, 0, 0, 0.25885009765625},  // 129
    // Main terrain, authored: each block filled along the ground it carries (upper shelf, lower ground, fills hidden under the tops), origins in their bands, stretches within the picture's range.
    {"_worlds_ground1b", MC, -1443.699, -184.499, 2.0050048828125, 0, 0, 2.6999969482421875},  // 130
    {"_worlds_ground1b", MC, -1243.199, -400.999, 1.832000732421875, 0, 0, 2.1649932861328125},  // 131
    {"_worlds_ground1a", MC, -947.999, -199.999, 0.561004638671875, 0, 0, 0.9949951171875},  // 132
    {"_worlds_ground1a", MC, -1129.999, 200, 1.5, 0, 0, 1.3000030517578125},  // 133
    {"_worlds_ground1b", MC, -1644.149, 85.5, 2.0050048828125, 0, 0, 2.6999969482421875},  // 134
    {"_worlds_ground1b", MC, -1599.999, 556.05, 0.600006103515625, 0, 0, 0.5},  // 135
    {"_worlds_ground1b", MC, -1932.999, 355.5, 2.88800048828125, 0, 0, 2.732696533203125},  // 136
    {"_worlds_ground1b", MC, -2004.599, 300, 0.899993896484375, 0, 0, 0.8000030517578125},  // 137
    {"_worlds_ground1a", MC, -292.349, -61.949, 1.0500030517578125, 0, 0, 0.4774932861328125},  // 138
    {"_worlds_ground1a", MC, -187.299, -16.899, 2.9134979248046875, 0, 0, 1.6699981689453125},  // 139
    {"_worlds_ground1a", MC, 103.7, 158.3, 1.6999969482421875, 0, 0, 0.6399993896484375},  // 140
    {"_worlds_ground1a", MC, 696.55, -296.249, 2.1999969482421875, 0, 0, 0.4499969482421875},  // 141
    {"_worlds_ground1a", MC, 916.55, -251.199, 1.6999969482421875, 0, 0, 0.5},  // 142
    {"_worlds_ground1a", MC, 1086.5, -201.199, 1.100006103515625, 0, 0, 0.6100006103515625},  // 143
    {"_worlds_ground1a", MC, 1196.3, -140.099, 1.2400054931640625, 0, 0, 0.4499969482421875},  // 144
    {"_worlds_ground1a", MC, -2366.999, 529.95, 2.1999969482421875, 0, 0, 1},  // 145
    {"_worlds_ground1a", MC, -2959.999, 450, 0.600006103515625, 0, 0, 0.5},  // 146
    {"_worlds_ground1b", MC, -2749.999, 494.4, 3.9166717529296875, 0, 0, 1.100006103515625},  // 147
    {"_worlds_ground1", MC, -2267.099, 600, 0.8000030517578125, 0, 0, 0.399993896484375},  // 148
    {"_worlds_ground1", MC, -2592.799, 494.4, 2.255126953125, 0, 0, 3.7788543701171875},  // 149
    {"_worlds_ground1", MC, -2815.849, 489.9, 2.3949432373046875, 0, 0, 3.59747314453125},  // 150
    {"_worlds_ground1", MC, -3035.899, 488.4, 2.39605712890625, 0, 0, 3.238067626953125},  // 151
    {"_worlds_ground1", MC, -3562.999, 312.9, 2.255126953125, 0, 0, 1.85198974609375},  // 152
    {"_worlds_ground1", MC, -3345.449, 312.9, 2.255126953125, 0, 0, 1.856231689453125},  // 153
    {"_worlds_ground1", MC, -3563.149, 488.4, 5.519500732421875, 0, 0, 3.238067626953125},  // 154
    // Main terrain, authored: each block filled along the ground it carries (upper shelf, lower ground, fills hidden under the tops), origins in their bands, stretches within the picture's range.
    {"_worlds_ground1", MC, -3129.999, 330, 1.5800018310546875, 0, 0, 1.600006103515625},  // 155
    {"_worlds_ground1a", MC, -3130.449, 303.9, 1.5800018310546875, 0, 0, 0.4499969482421875},  // 156
    {"_worlds_ground1a", MC, -2969.999, 420, 0.8000030517578125, 0, 0, 0.70001220703125},  // 157
    {"_worlds_ground1", MC, -2402.199, 622.75, 3.616546630859375, 0, 0, 2.502197265625},  // 158
    // Main terrain, authored: each block filled along the ground it carries (upper shelf, lower ground, fills hidden under the tops), origins in their bands, stretches within the picture's range.
    {"_worlds_ground1", MC, -1644.199, 352.4, 2.0050048828125, 0, 0, 2.649993896484375},  // 159
    {"_worlds_ground1", MC, -1443.649, 85.5, 2, 0, 0, 4.600006103515625},  // 160
    {"_worlds_ground1", MC, -1444.999, 219.6, 2, 0, 0, 4},  // 161
    {"_worlds_ground1", MC, -1239.999, 217.6, 1.5500030517578125, 0, 0, 3.5},  // 162
    {"_worlds_ground1", MC, -887.549, -78.499, 2.0341033935546875, 0, 0, 1.90106201171875},  // 163
    {"_worlds_ground1", MC, -887.549, 97.55, 2.0341033935546875, 0, 0, 1.446929931640625},  // 164
    // Main terrain, authored: each block filled along the ground it carries (upper shelf, lower ground, fills hidden under the tops), origins in their bands, stretches within the picture's range.
    {"_worlds_ground1", MC, -989.999, 216.4, 2.600006103515625, 0, 0, 0.9499969482421875},  // 165
    {"_worlds_ground1", MC, -694.999, -74.499, 4.600006103515625, 0, 0, 4},  // 166
    {"_worlds_ground1", MC, -2132.399, -81.999, 1, 0, 0, 4.3000030517578125},  // 167
    {"_worlds_ground1c", MC, -2029.999, -81.999, 3.12921142578125, 0, 0, 1.3000030517578125},  // 168
    {"_worlds_ground1", MC, -1989.999, 40, 1.5, 0, 0, 4},  // 169
    {"_worlds_ground1d", MC, -1829.999, 40, 1.5, 0, 0, 1.100006103515625},  // 170
    {"_worlds_ground1", MC, -1879.999, -184.299, 1.600006103515625, 0, 0, 0.9499969482421875},  // 171
    {"_worlds_ground1", MC, -1744.999, -79.999, 0.600006103515625, 0, 0, 1.1999969482421875},  // 172
    {"_worlds_ground1b", MC, -1759.999, 100, 0.5, 0, 0, 0.600006103515625},  // 173
    {"_worlds_ground1c", MC, -1722.649, 168.85, 0.899993896484375, 0, 0, 0.8000030517578125},  // 174
    {"_worlds_ground1", MC, -298.049, -15.149, 1.6999969482421875, 0, 0, 4},  // 175
    {"_worlds_ground1", MC, -167.849, 149.75, 2.854522705078125, 0, 0, 3.6537933349609375},  // 176
    {"_worlds_ground1", MC, 103.7, 222.35, 2.854522705078125, 0, 0, 2.903289794921875},  // 177
    {"_worlds_ground1", MC, 377.1, 222.35, 2.854522705078125, 0, 0, 2.903289794921875},  // 178
    {"_worlds_ground1", MC, 647.5, 224.35, 2.9344482421875, 0, 0, 2.903289794921875},  // 179
    {"_worlds_ground1", MC, 925.9, 224.35, 2.854522705078125, 0, 0, 2.903289794921875},  // 180
    // Main terrain, authored: each block filled along the ground it carries (upper shelf, lower ground, fills hidden under the tops), origins in their bands, stretches within the picture's range.
    {"_worlds_ground1", MC, 800, -65.849, 0.6999969482421875, 0, 0, 0.600006103515625},  // 181
    {"_worlds_ground1", MC, 1467.1, 30.1, 2.899993896484375, 0, 0, 1.899993896484375},  // 182
    {"_worlds_ground1", MC, 1195.25, 224.35, 2.854522705078125, 0, 0, 2.903289794921875},  // 183
    // Main terrain, authored: each block filled along the ground it carries (upper shelf, lower ground, fills hidden under the tops), origins in their bands, stretches within the picture's range.
    {"_worlds_ground1", MC, 327.55, -287.149, 2.100006103515625, 0, 0, 0.970001220703125},  // 184
    {"_worlds_ground1b", MC, 555, 162.4, 1.100006103515625, 0, 0, 0.600006103515625},  // 185
    {"_worlds_ground1d", MC, 1077.45, 101.5, 1.3000030517578125, 0, 0, 0.899993896484375},  // 186
    {"_worlds_ground1", MC, 805, -5.999, 0.649993896484375, 0, 0, 2.3000030517578125},  // 187
    {"_worlds_ground1b", MC, 633.7, 20, 1.0330047607421875, 0, 0, 2.04400634765625},  // 188
    {"_worlds_ground1", MC, 1749.55, 25.05, 4.2775115966796875, 0, 0, 3.974029541015625},  // 189
    {"_worlds_ground1", MC, 2160.15, 22.9, 3.416412353515625, 0, 0, 4.6158294677734375},  // 190
    {"_worlds_ground1", MC, 2495.6, 92, 8.33282470703125, 0, 0, 3.974029541015625},  // 191
    {"_worlds_ground1", MC, 3267.4, 87.95, 6.7693939208984375, 0, 0, 3.974029541015625},  // 192
    // Main terrain, authored: each block filled along the ground it carries (upper shelf, lower ground, fills hidden under the tops), origins in their bands, stretches within the picture's range.
    {"_worlds_ground1a", MC, 2478, 23.45, 1.3000030517578125, 0, 0, 0.6999969482421875},  // 193
    {"_worlds_ground1d", MC, 791.7, -414.199, 6.8500823974609375, 0, 0, 2.0114593505859375},  // 194
    // Main terrain, authored: each block filled along the ground it carries (upper shelf, lower ground, fills hidden under the tops), origins in their bands, stretches within the picture's range.
    {"_worlds_ground1d", MC, 685.8, -459.999, 0.3289947509765625, 0, 0, 0.6999969482421875},  // 195
    {"_worlds_ground1b", MC, 687.35, -526.399, 0.319000244140625, 0, 0, 0.6595001220703125},  // 196
    // Main terrain, authored: each block filled along the ground it carries (upper shelf, lower ground, fills hidden under the tops), origins in their bands, stretches within the picture's range.
    {"_worlds_ground1", MC, 711.1, -577.399, 0.5, 0, 0, 1.1999969482421875},  // 197
    {"_worlds_ground1b", MC, 1055, -599.999, 0.600006103515625, 0, 0, 0.5},  // 198
    {"_worlds_ground1", MC, 756.6, -715.199, 1.9110107421875, 0, 0, 2.10150146484375},  // 199
    {"_worlds_ground1", MC, 931.85, -715.199, 3.1722869873046875, 0, 0, 3.173797607421875},  // 200
    {"_worlds_ground1", MC, 1235.3, -715.199, 3.1722869873046875, 0, 0, 3.173797607421875},  // 201
    {"_worlds_ground1", MC, 1544.75, -715.199, 3.1722869873046875, 0, 0, 3.173797607421875},  // 202
    {"_worlds_ground1", MC, 1853.2, -715.199, 3.1722869873046875, 0, 0, 3.173797607421875},  // 203
    // Main terrain, authored: each block filled along the ground it carries (upper shelf, lower ground, fills hidden under the tops), origins in their bands, stretches within the picture's range.
    {"_worlds_ground1", MC, -618.499, -399.999, 0.899993896484375, 0, 0, 2},  // 204
    {"_worlds_ground1a", MC, -539.999, -469.999, 1.100006103515625, 0, 0, 0.899993896484375},  // 205
    {"_worlds_ground1", MC, -449.999, -419.999, 0.899993896484375, 0, 0, 1.600006103515625},  // 206
    {"_worlds_ground1", MC, 0.05, -252.999, 0.600006103515625, 0, 0, 1},  // 207
    {"_worlds_ground1", MC, 55.4, -256.949, 2.75, 0, 0, 2.6999969482421875},  // 208
    {"_worlds_ground1b", MC, 258.5, -287.099, 0.6999969482421875, 0, 0, 0.4499969482421875},  // 209
    {"_worlds_ground1d", MC, 5, -69.999, 0.899993896484375, 0, 0, 0.6999969482421875},  // 210
    {"_worlds_ground1", MC, -299.999, -239.999, 0.899993896484375, 0, 0, 0.8000030517578125},  // 211
    {"_worlds_ground1", MC, -482.849, -556.049, 1.100006103515625, 0, 0, 0.899993896484375},  // 212
    {"_worlds_ground1a", MC, -372.999, -389.999, 2.399993896484375, 0, 0, 1.5},  // 213
    {"_worlds_ground1b", MC, -572.449, -544.849, 1.1999969482421875, 0, 0, 1.5},  // 214
    {"_worlds_ground1d", MC, -259.999, -229.999, 1.1999969482421875, 0, 0, 0.8000030517578125},  // 215
    {"_worlds_ground1", MC, -264.999, -248.999, 2.649993896484375, 0, 0, 0.9499969482421875},  // 216
    {"_worlds_ground1a", MC, 200, -199.999, 0.6999969482421875, 0, 0, 0.600006103515625},  // 217
    {"_worlds_ground1d", MC, 10, -149.999, 1.0500030517578125, 0, 0, 0.899993896484375},  // 218
    {"_worlds_ground1a", MC, -509.999, -329.999, 1.100006103515625, 0, 0, 0.8000030517578125},  // 219
    {"_worlds_ground1d", MC, -614.099, -420.199, 1.100006103515625, 0, 0, 0.899993896484375},  // 220
    {"_worlds_ground1d", MC, -580.399, -382.249, 1.0500030517578125, 0, 0, 0.8000030517578125},  // 221
    {"_worlds_ground1d", MC, -493.949, -328.099, 0.899993896484375, 0, 0, 0.8000030517578125},  // 222
    {"_worlds_ground1d", MC, -431.449, -277.399, 0.8000030517578125, 0, 0, 0.6999969482421875},  // 223
    {"_worlds_ground1d", MC, -368.899, -226.699, 0.899993896484375, 0, 0, 0.3587188720703125},  // 224
    {"_worlds_ground1", MC, 150, 25, 0.8000030517578125, 0, 0, 0.5},  // 225
    {"_worlds_ground1", MC, -236.549, -228.999, 0.899993896484375, 0, 0, 0.8000030517578125},  // 226
    {"_worlds_ground1c", MC, -2489.999, -119.999, 1.5, 0, 0, 0.6295013427734375},  // 227
    {"_worlds_ground1d", MC, -2457.799, 101.5, 2, 0, 0, 2.5},  // 228
    {"_worlds_ground1d", MC, -2647.249, 4.05, 1.899993896484375, 0, 0, 1.1999969482421875},  // 229
    {"_worlds_ground1d", MC, -2705.849, -220.449, 0.7596588134765625, -0.003021240234375, 0, 1.1602630615234375},  // 230
    {"_worlds_ground1d", MC, -2812.099, -482.999, 1.1611328125, -0.0046234130859375, 0, 2.7240447998046875},  // 231
    {"_worlds_ground1d", MC, -2855.799, -820.999, 0.6337432861328125, -0.0025177001953125, 0, 3.8851318359375},  // 232
    // Main terrain, authored: each block filled along the ground it carries (upper shelf, lower ground, fills hidden under the tops), origins in their bands, stretches within the picture's range.
    {"_worlds_ground1b", MC, -2852.849, -1066.199, 1, 0, 0, 0.5500030517578125},  // 233
    {"_worlds_ground1b", MC, -2767.749, -1111.299, 0.6999969482421875, 0, 0, 0.5},  // 234
    {"_worlds_ground1b", MC, -2699.999, -1130.749, 0.5200042724609375, 0, 0, 0.4492645263671875},  // 235
    {"_worlds_ground1a", MC, -2648.249, -1138.749, 0.4090118408203125, 0, 0, 0.5191192626953125},  // 236
    // Main terrain, authored: each block filled along the ground it carries (upper shelf, lower ground, fills hidden under the tops), origins in their bands, stretches within the picture's range.
    {"_worlds_ground1", MC, -2609.999, -1088.749, 1.100006103515625, 0, 0, 0.899993896484375},  // 237
    {"_worlds_ground1a", MC, -2504.999, -1044.999, 0.6999969482421875, 0, 0, 0.899993896484375},  // 238
    {"_worlds_ground1a", MC, -2437.499, -962.749, 0.989990234375, 0, 0, 1.1999969482421875},  // 239
    {"_worlds_ground1c", MC, -2519.999, -865.999, 0.8000030517578125, 0, 0, 0.649993896484375},  // 240
    {"_worlds_ground1c", MC, -2529.499, -866.849, 0.7896575927734375, 0, 0, 1.700836181640625},  // 241
    {"_worlds_ground1", MC, -2792.449, -999.999, 1, 0, 0, 2.5},  // 242
    {"_worlds_ground1a", MC, -2529.499, -768.299, 1, 0, 0, 4.264068603515625},  // 243
    {"_worlds_ground1", MC, -2074.749, -341.899, 0.4499969482421875, 0, 0, 4.600006103515625},  // 244
    {"_worlds_ground1", MC, -1963.549, -273.549, 2.5, 0, 0, 0.899993896484375},  // 245
    {"_worlds_ground1a", MC, -2029.749, -341.899, 0.850006103515625, 0, 0, 0.6999969482421875},  // 246
    {"_worlds_ground1", MC, -2199.999, -341.899, 1.3000030517578125, 0, 0, 4.600006103515625},  // 247
    {"_worlds_ground1a", MC, -2254.049, -118.299, 1.3000030517578125, 0, 0, 1.25},  // 248
    {"_worlds_ground1a", MC, -2250.049, 0, 1.3000030517578125, 0, 0, 3},  // 249
    {"_worlds_ground1", MC, -2329.999, -341.899, 1.3000030517578125, 0, 0, 4.600006103515625},  // 250
    {"_worlds_ground1", MC, -2429.999, -341.899, 1.0500030517578125, 0, 0, 4.600006103515625},  // 251
    {"_worlds_ground1", MC, -2559.999, -229.999, 1.3000030517578125, 0, 0, 2.3000030517578125},  // 252
    {"_worlds_ground1", MC, -2747.999, -519.999, 1.75, 0, 0, 3},  // 253
    {"_worlds_ground1a", MC, -2534.999, -989.999, 1.0500030517578125, 0, 0, 1.3000030517578125},  // 254
    {"_worlds_ground1", MC, -2751.999, -759.999, 2.5, 0, 0, 2.1999969482421875},  // 255
    {"_worlds_ground1", MC, -2523.899, -99.999, 2.6999969482421875, 0, 0, 2},  // 256
    {"_worlds_ground1", MC, -2523.899, 90, 3.1999969482421875, 0, 0, 3.100006103515625},  // 257
    {"_worlds_ground1", MC, -2057.699, 618.75, 3.616546630859375, 0, 0, 2.712493896484375},  // 258
    {"_worlds_ground1", MC, -1719.199, 614.75, 3.616546630859375, 0, 0, 2.502197265625},  // 259
    // Main terrain, authored: each block filled along the ground it carries (upper shelf, lower ground, fills hidden under the tops), origins in their bands, stretches within the picture's range.
    {"_worlds_ground1", MC, 425, -119.999, 1.600006103515625, 0, 0, 0.899993896484375},  // 260
    {"_worlds_ground1", MC, 268.9, -239.999, 1.600006103515625, 0, 0, 2.6999969482421875},  // 261
    {"_worlds_ground1a", MC, 268.9, 60, 1.899993896484375, 0, 0, 0.4464111328125},  // 262
    {"_worlds_ground1d", MC, 450, 20, 1.399993896484375, 0, 0, 0.899993896484375},  // 263
    {"_worlds_ground1d", MC, 480, 20, 1.1999969482421875, 0, 0, 0.899993896484375},  // 264
    {"_worlds_ground1", MC, 420, -279.999, 1.8000030517578125, 0, 0, 3},  // 265
    {"_worlds_ground1", MC, 537.55, -292.849, 1.600006103515625, 0, 0, 2.1999969482421875},  // 266
    {"_worlds_ground1", MC, 600, -84.999, 1.0500030517578125, 0, 0, 0.899993896484375},  // 267
    {"_worlds_ground1a", MC, 700, 120, 0.600006103515625, 0, 0, 0.5},  // 268
    {"_worlds_ground1", MC, 736.95, 20, 0.600006103515625, 0, 0, 2.100006103515625},  // 269
    {"_worlds_ground1a", MC, 870, -65.799, 0.8000030517578125, 0, 0, 1.6100006103515625},  // 270
    {"_worlds_ground1", MC, 950, 110, 1.1999969482421875, 0, 0, 0.9499969482421875},  // 271
    {"_worlds_ground1", MC, 1050, 110, 0.9499969482421875, 0, 0, 0.899993896484375},  // 272
    {"_worlds_ground1b", MC, 1063.25, -85.999, 3.899993896484375, 0, 0, 1.9600067138671875},  // 273
    {"_worlds_ground1", MC, 1040, 121.1, 1.100006103515625, 0, 0, 1.0399932861328125},  // 274
    {"_worlds_ground1", MC, 766.05, 19.15, 0.4207916259765625, 0, 0, 1.16094970703125},  // 275
    {"_FLD_BONUS__savePoint", MC, -2159.549, -401.149, 1, 0, 0, 1},  // 276
    {"_FLD_BONUS__savePoint", MC, -71.899, -303.549, 1, 0, 0, 1},  // 277
    {"_FLD_BONUS__savePoint", MC, -462.499, -148.149, 1, 0, 0, 1},  // 278
    {"_worlds__Ground__grnd_plant_4", GR, -3567.149, 301.55, 1, 0, 0, 1},  // 279
    {"_worlds__Ground__grnd_plant_4", GR, -3435.899, 301.55, 1, 0, 0, 1},  // 280
    {"_worlds__Ground__grnd_plant_4", GR, -3303.399, 301.55, 1, 0, 0, 1},  // 281
    {"_worlds__Ground__grnd_dirt_Symbol_1842", GR, -2971.949, 341.75, -0.02227783203125, 0.9994049072265625, -0.9994049072265625, -0.02227783203125},  // 282
    // Ground cover, authored: origin 14 above the ground top at its x, turned with the ground's slope within 12 degrees.
    {"_worlds__Ground__grnd_plant_4b", GR, -3249.999, 293.25, 0.9986724853515625, 0.0514678955078125, -0.0514678955078125, 0.9986724853515625},  // 283
    {"_worlds__Ground__grnd_plant_Symbol_1945", GR, -2953.299, 423.75, 0.5, 0.86602783203125, -0.86602783203125, 0.5},  // 284
    {"_worlds__Ground__grnd_plant_4", GR, -2946.549, 482.7, 1, 0, 0, 1},  // 285
    // Ground cover, authored: origin 14 above the ground top at its x, turned with the ground's slope within 12 degrees.
    {"_worlds__Ground__grnd_dirt_4b", GR, -2899.999, 474.4, 0.997314453125, 0.0732421875, -0.0732421875, 0.997314453125},  // 286
    {"_worlds__Ground__grnd_plant_4b", GR, -2549.999, 485.45, 0.99395751953125, 0.1097412109375, -0.1097412109375, 0.99395751953125},  // 287
    // Loose rocks, authored: on the ground of their stretch (behind the terrain 40 above its top, in front 4 below it), turned by the turns left over.
    {"_worlds__Ground__grnd_rock_Symbol_32", GR, -2528.899, -670.949, 0.991302490234375, -0.131561279296875, 0.131561279296875, 0.991302490234375},  // 288
    {"_worlds__Ground__grnd_dirt_4a", GR, -2477.349, -567.699, 0.2834625244140625, 0.9560394287109375, -0.9560394287109375, 0.2834625244140625},  // 289
    // Loose rocks, authored: on the ground of their stretch (behind the terrain 40 above its top, in front 4 below it), turned by the turns left over.
    {"_worlds__Ground__grnd_rock_Symbol_42", GR, -2468.949, -1036.699, 0.9659271240234375, -0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 290
    {"_worlds__Ground__grnd_dirt_4", GR, 342.35, 217.5, 1, 0, 0, 1},  // 291
    // Ground cover, authored: origin 14 above the ground top at its x, turned with the ground's slope within 12 degrees.
    {"_worlds__Ground__grnd_plant_4a", GR, -2399.999, -387.999, 0.9974365234375, 0.071502685546875, -0.071502685546875, 0.9974365234375},  // 292
    {"_worlds__machine_fiish_tube", MC, 795.1, -99.849, 1, 0, 0, 1},  // 293
    {"_worlds__machine_sign", MC, 815.85, -55.799, -0.9762725830078125, -0.2165374755859375, 0.216552734375, -0.9762725830078125},  // 294
    // Loose rocks, authored: on the ground of their stretch (behind the terrain 40 above its top, in front 4 below it), turned by the turns left over.
    {"_worlds__Ground__grnd_rock_Symbol_37", GR, 756.15, -0.649, 0.9659271240234375, -0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 295
    // Ground cover, authored: origin 14 above the ground top at its x, turned with the ground's slope within 12 degrees.
    {"_worlds__Ground__grnd_plant_Symbol_1944", GR, -2299.999, 547, 0.9106903076171875, 0.4131011962890625, -0.4131011962890625, 0.9106903076171875},  // 296
    // Loose rocks, authored: on the ground of their stretch (behind the terrain 40 above its top, in front 4 below it), turned by the turns left over.
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, 295.45, -276.949, 0.9659271240234375, -0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 297
    // Ground cover, authored: origin 14 above the ground top at its x, turned with the ground's slope within 12 degrees.
    {"_worlds__Ground__grnd_plant_Symbol_1948", GR, -2379.999, 480.4, 0.9980316162109375, 0.0627899169921875, -0.0627899169921875, 0.9980316162109375},  // 298
    {"_worlds__Ground__grnd_plant_Symbol_1948", GR, -2099.999, -354.999, 0.9983367919921875, 0.0575714111328125, -0.0575714111328125, 0.9983367919921875},  // 299
    {"_worlds__Ground__grnd_plant_4", GR, 360.3, -299.499, 1, 0, 0, 1},  // 300
    {"_worlds__Ground__stones_Symbol_2033", GR, 76.75, -294.749, 1, 0, 0, 1},  // 301
    {"_worlds__Ground__grnd_plant_Symbol_1944", GR, 314.85, -135.599, -0.86334228515625, -0.5043792724609375, -0.50439453125, 0.86334228515625},  // 302
    {"_worlds__Ground__grnd_plant_4", GR, -700.849, -89.299, 1, 0, 0, 1},  // 303
    {"_worlds__Ground__grnd_plant_4a", GR, -762.549, -98.249, -0.7996826171875, -0.59783935546875, -0.59783935546875, 0.7996826171875},  // 304
    // Ground cover, authored: origin 14 above the ground top at its x, turned with the ground's slope within 12 degrees.
    {"_worlds__Ground__grnd_plant_Symbol_1953", GR, -1929.999, -286.999, 0.999267578125, 0.03839111328125, -0.03839111328125, 0.999267578125},  // 305
    {"_worlds__Ground__stones_Symbol_2004", GR, -1135.799, -371.949, 1, 0, 0, 1},  // 306
    // Ground cover, authored: origin 14 above the ground top at its x, turned with the ground's slope within 12 degrees.
    {"_worlds__Ground__grnd_plant_Symbol_1953", GR, -1899.999, 584, 0.737274169921875, -0.6755828857421875, 0.6755828857421875, 0.737274169921875},  // 307
    {"_worlds__Ground__grnd_plant_Symbol_1945", GR, -1136.199, -398.899, 0.86602783203125, 0.5, -0.5, 0.86602783203125},  // 308
    {"_worlds__Ground__grnd_dirt_Symbol_1851", GR, -1556.599, 225.3, 0.9659271240234375, -0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 309
    // Ground cover, authored: origin 14 above the ground top at its x, turned with the ground's slope within 12 degrees.
    {"_worlds__Ground__grnd_plant_Symbol_1954", GR, -1839.999, -286.999, 0.9980316162109375, 0.0627899169921875, -0.0627899169921875, 0.9980316162109375},  // 310
    {"_worlds__Ground__grnd_plant_Symbol_1948", GR, -1699.999, 395, 0.7443084716796875, -0.6678314208984375, 0.6678314208984375, 0.7443084716796875},  // 311
    {"_worlds__Ground__grnd_plant_Symbol_1953", GR, -1639.999, -283.999, 0.9971923828125, 0.074981689453125, -0.074981689453125, 0.9971923828125},  // 312
    {"_worlds__plant_Symbol_20", MC, -1177.599, 100.15, 1, 0, 0, 1},  // 313
    // Ground cover, authored: origin 14 above the ground top at its x, turned with the ground's slope within 12 degrees.
    {"_worlds__Ground__grnd_plant_Symbol_1959", GR, -1599.999, 283, 0.614288330078125, -0.7890777587890625, 0.7890777587890625, 0.614288330078125},  // 314
    {"_worlds__Ground__grnd_plant_Symbol_1953", GR, -1539.999, 202, 0.625244140625, -0.780426025390625, 0.780426025390625, 0.625244140625},  // 315
    {"_worlds__Ground__grnd_plant_4", GR, -1799.999, 490, 0.66571044921875, -0.7459716796875, 0.7459716796875, 0.66571044921875},  // 316
    // Loose rocks, authored: on the ground of their stretch (behind the terrain 40 above its top, in front 4 below it), turned by the turns left over.
    {"_worlds__Ground__grnd_rock_Symbol_33", GR, -917.099, -204.449, 0.9659271240234375, -0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 317
    // Ground cover, authored: origin 14 above the ground top at its x, turned with the ground's slope within 12 degrees.
    {"_worlds__Ground__grnd_dirt_4", GR, -1489.999, 135, 0.66571044921875, -0.7459716796875, 0.7459716796875, 0.66571044921875},  // 318
    {"_worlds__Ground__grnd_plant_Symbol_1954", GR, -1344.999, -369.999, 0.917755126953125, -0.3971405029296875, 0.3971405029296875, 0.917755126953125},  // 319
    {"_worlds__Ground__grnd_plant_Symbol_1954", GR, -1307.599, -111.799, 0.599029541015625, -0.8007354736328125, 0.8007354736328125, 0.599029541015625},  // 320
    {"_worlds__plant_Symbol_21", MC, -1739.499, -224.149, 1, 0, 0, 1},  // 321
    // Ground cover, authored: origin 14 above the ground top at its x, turned with the ground's slope within 12 degrees.
    {"_worlds__Ground__grnd_plant_Symbol_1959", GR, -1209.999, -414.999, 0.9989776611328125, 0.0453643798828125, -0.0453643798828125, 0.9989776611328125},  // 322
    {"_worlds__Ground__grnd_plant_Symbol_1953", GR, -1279.999, -398.999, 0.9225311279296875, -0.3859100341796875, 0.3859100341796875, 0.9225311279296875},  // 323
    {"_worlds__Ground__grnd_plant_Symbol_1953", GR, -1209.999, 221.2, 0.998138427734375, -0.0610504150390625, 0.0610504150390625, 0.998138427734375},  // 324
    {"_worlds__Ground__grnd_plant_Symbol_1954", GR, -1978.149, -314.099, 0.7071075439453125, 0.7071075439453125, -0.7071075439453125, 0.7071075439453125},  // 325
    // Ground cover, authored: origin 14 above the ground top at its x, turned with the ground's slope within 12 degrees.
    {"_worlds__Ground__grnd_plant_Symbol_1960", GR, -1464.199, 99.1, 0.605987548828125, -0.79547119140625, 0.79547119140625, 0.605987548828125},  // 326
    {"_worlds__Ground__grnd_plant_4", GR, -2842.999, 482.7, 1, 0, 0, 1},  // 327
    {"_worlds__Ground__grnd_dirt_4a", GR, 189.85, 181.45, 0.97735595703125, 0.19036865234375, -0.19036865234375, 0.97735595703125},  // 328
    // Ground cover, authored: origin 14 above the ground top at its x, turned with the ground's slope within 12 degrees.
    {"_worlds__Ground__grnd_plant_4a", GR, -982.999, -313.299, 0.66131591796875, 0.7501068115234375, -0.7501068115234375, 0.66131591796875},  // 329
    // Loose rocks, authored: on the ground of their stretch (behind the terrain 40 above its top, in front 4 below it), turned by the turns left over.
    {"_worlds__Ground__grnd_rock_Symbol_35", GR, 541.35, 43.35, 0.9256134033203125, 0.3784942626953125, -0.3784942626953125, 0.9256134033203125},  // 330
    // Ground cover, authored: origin 14 above the ground top at its x, turned with the ground's slope within 12 degrees.
    {"_worlds__Ground__grnd_plant_Symbol_1953", GR, -899.999, -232.999, 0.6768798828125, 0.7360992431640625, -0.7360992431640625, 0.6768798828125},  // 331
    {"_worlds__Ground__grnd_dirt_4b", GR, -879.999, 74.65, 0.99871826171875, 0.05059814453125, -0.05059814453125, 0.99871826171875},  // 332
    {"_worlds__Ground__grnd_dirt_Symbol_1845", GR, -2231.699, 398.3, -0.0966033935546875, 0.9949951171875, -0.9949951171875, -0.0966033935546875},  // 333
    // Ground cover, authored: origin 14 above the ground top at its x, turned with the ground's slope within 12 degrees.
    {"_worlds__Ground__grnd_dirt_Symbol_1854", GR, -339.999, -383.249, 0.8452606201171875, 0.5343475341796875, -0.5343475341796875, 0.8452606201171875},  // 334
    {"_worlds__Ground__grnd_plant_4", GR, -1995.949, 609.85, 0.98089599609375, -0.1912384033203125, 0.1912384033203125, 0.98089599609375},  // 335
    // Ground cover, authored: origin 14 above the ground top at its x, turned with the ground's slope within 12 degrees.
    {"_worlds__Ground__grnd_plant_Symbol_1944", GR, -379.999, -101.199, 0.98089599609375, -0.1912384033203125, 0.1912384033203125, 0.98089599609375},  // 336
    {"_worlds__Ground__grnd_plant_4", GR, -1740.449, 506.8, 0.4658966064453125, -0.88232421875, 0.88232421875, 0.4658966064453125},  // 337
    // Ground cover, authored: origin 14 above the ground top at its x, turned with the ground's slope within 12 degrees.
    {"_worlds__Ground__grnd_dirt_Symbol_1854", GR, -149.999, -263.999, 0.989776611328125, 0.1426239013671875, -0.1426239013671875, 0.989776611328125},  // 338
    {"_worlds__Ground__grnd_plant_Symbol_1961", GR, -77.999, 31.75, 0.8694915771484375, 0.4939422607421875, -0.4939422607421875, 0.8694915771484375},  // 339
    {"_worlds__Ground__grnd_plant_4a", GR, -2170.249, 604.2, 1, 0, 0, 1},  // 340
    // Ground cover, authored: origin 14 above the ground top at its x, turned with the ground's slope within 12 degrees.
    {"_worlds__Ground__grnd_dirt_4a", GR, 10, -265.999, 0.9976806640625, -0.0680084228515625, 0.0680084228515625, 0.9976806640625},  // 341
    {"_worlds__Ground__grnd_plant_Symbol_1951", GR, 200, -269.999, 0.9941558837890625, -0.108001708984375, 0.108001708984375, 0.9941558837890625},  // 342
    {"_worlds__Ground__grnd_plant_Symbol_1960", GR, 420, -299.499, 0.99853515625, 0.0540771484375, -0.0540771484375, 0.99853515625},  // 343
    {"_worlds__Ground__grnd_plant_4", GR, -2256.399, -348.699, 1, 0, 0, 1},  // 344
    {"_worlds__Ground__grnd_plant_4", GR, -2375.199, -348.699, 1, 0, 0, 1},  // 345
    // Ground cover, authored: origin 14 above the ground top at its x, turned with the ground's slope within 12 degrees.
    {"_worlds__Ground__grnd_plant_Symbol_1950", GR, 60, -269.999, 0.990020751953125, -0.140899658203125, 0.140899658203125, 0.990020751953125},  // 346
    // Loose rocks, authored: on the ground of their stretch (behind the terrain 40 above its top, in front 4 below it), turned by the turns left over.
    {"_worlds__Ground__grnd_rock_Symbol_31", GR, -2649.999, -1123.999, -0.86602783203125, -0.5, -0.5, 0.86602783203125},  // 347
    {"_worlds__Ground__grnd_rock_Symbol_33", GR, -2299.999, -335.999, -1, 0, 0, 1},  // 348
    // Rocks laid in a row: origins evenly between the row's fixed rocks, each turned along the row.
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -1180.999, -175.849, 0.97723388671875, 0.2121734619140625, -0.2121734619140625, 0.97723388671875},  // 349
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -1286.749, -215.699, 0.97723388671875, 0.2121734619140625, -0.2121734619140625, 0.97723388671875},  // 350
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -1498.199, -295.449, 0.92724609375, 0.37445068359375, -0.37445068359375, 0.92724609375},  // 351
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -1392.449, -255.599, 0.92724609375, 0.37445068359375, -0.37445068359375, 0.92724609375},  // 352
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -1075.299, -135.999, 0.952392578125, -0.30487060546875, 0.30487060546875, 0.952392578125},  // 353
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -1544.849, 69.1, 0.86602783203125, -0.5, 0.5, 0.86602783203125},  // 354
    // Rocks laid in a row: origins evenly between the row's fixed rocks, each turned along the row.
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -1631.099, 137.15, 0.8822021484375, -0.470855712890625, 0.470855712890625, 0.8822021484375},  // 355
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -1717.349, 205.25, 0.8822021484375, -0.470855712890625, 0.470855712890625, 0.8822021484375},  // 356
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -1803.599, 273.3, 0.5285797119140625, -0.848876953125, 0.848876953125, 0.5285797119140625},  // 357
    {"_worlds__Ground__grnd_rock_Symbol_35", GR, -1844.049, 255.55, 1, 0, 0, 1},  // 358
    // Rocks laid in a row: origins evenly between the row's fixed rocks, each turned along the row.
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -1936.849, 192.5, 0.848876953125, 0.5285797119140625, -0.5285797119140625, 0.848876953125},  // 359
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -2029.699, 129.45, 0.848876953125, 0.5285797119140625, -0.5285797119140625, 0.848876953125},  // 360
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -2122.499, 66.4, 0.848876953125, 0.5285797119140625, -0.5285797119140625, 0.848876953125},  // 361
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -2238.649, 91.4, 0.9740142822265625, -0.2264862060546875, 0.2264862060546875, 0.9740142822265625},  // 362
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -2354.799, 116.4, 0.9740142822265625, -0.2264862060546875, 0.2264862060546875, 0.9740142822265625},  // 363
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -2423.499, 36.6, 0.956756591796875, 0.290863037109375, -0.290863037109375, 0.956756591796875},  // 364
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -2492.199, -43.249, 0.664703369140625, 0.747100830078125, -0.747100830078125, 0.664703369140625},  // 365
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -2560.949, -123.049, 0.664703369140625, 0.747100830078125, -0.747100830078125, 0.664703369140625},  // 366
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -2629.649, -202.899, 0.664703369140625, 0.747100830078125, -0.747100830078125, 0.664703369140625},  // 367
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -2698.349, -282.699, 0.3954010009765625, 0.9151763916015625, -0.9151611328125, 0.395416259765625},  // 368
    // Rocks laid in a row: origins evenly between the row's fixed rocks, each turned along the row.
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -2723.249, -389.599, 0.39666748046875, 0.91796875, -0.91796875, 0.39666748046875},  // 369
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -2748.099, -496.499, 0.39666748046875, 0.91796875, -0.91796875, 0.39666748046875},  // 370
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -2772.999, -603.399, 0.14556884765625, 0.989349365234375, -0.989349365234375, 0.14556884765625},  // 371
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -2797.849, -710.299, 0.14556884765625, 0.989349365234375, -0.989349365234375, 0.14556884765625},  // 372
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -2822.749, -817.199, 0.1450653076171875, 0.986328125, -0.9863128662109375, 0.14508056640625},  // 373
    // Rocks laid in a row: origins evenly between the row's fixed rocks, each turned along the row.
    {"_worlds__Ground__grnd_rock_Symbol_32", GR, -2780.299, -919.449, -0.9659271240234375, -0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 374
    {"_worlds__Ground__grnd_rock_Symbol_32", GR, -2725.049, -989.449, -0.926849365234375, -0.3754119873046875, -0.3754119873046875, 0.926849365234375},  // 375
    {"_worlds__Ground__grnd_rock_Symbol_42", GR, -2669.849, -1059.499, 0.86602783203125, -0.5, 0.5, 0.86602783203125},  // 376
    {"_worlds__Ground__grnd_rock_Symbol_41", GR, -2614.599, -1129.499, 0.707122802734375, 0.7071075439453125, -0.7071075439453125, 0.707122802734375},  // 377
    {"_worlds__Ground__grnd_dirt_4", GR, -482.699, -90.149, 1, 0, 0, 1},  // 378
    {"_worlds__Ground__grnd_plant_4", GR, -592.099, -89.299, 1, 0, 0, 1},  // 379
    // Rocks laid in a row: origins evenly between the row's fixed rocks, each turned along the row.
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, 438.55, 29.4, 0.9962158203125, 0.08697509765625, -0.08697509765625, 0.9962158203125},  // 380
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, 331.9, 0.55, 0.9913330078125, 0.1313934326171875, -0.1313934326171875, 0.9913330078125},  // 381
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, 225.3, -28.249, 0.9913330078125, 0.1313934326171875, -0.1313934326171875, 0.9913330078125},  // 382
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, 118.65, -57.099, 0.9235382080078125, 0.38348388671875, -0.38348388671875, 0.9235382080078125},  // 383
    // Loose rocks, authored: on the ground of their stretch (behind the terrain 40 above its top, in front 4 below it), turned by the turns left over.
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -419.949, -474.349, 0.86602783203125, 0.5, -0.5, 0.86602783203125},  // 384
    {"_worlds__Ground__grnd_rock_Symbol_41", GR, -149.999, -244.999, 0.8179473876953125, 0.575286865234375, -0.575286865234375, 0.8179473876953125},  // 385
    {"_worlds__Ground__grnd_rock_Symbol_40", GR, -199.999, -275.999, 0.7869415283203125, 0.617034912109375, -0.617034912109375, 0.7869415283203125},  // 386
    // Ground cover, authored: origin 14 above the ground top at its x, turned with the ground's slope within 12 degrees.
    {"_worlds__Ground__wood_Symbol_2046", GR, 560, -308.249, 0.9991302490234375, 0.0418701171875, -0.0418701171875, 0.9991302490234375},  // 387
    // Loose rocks, authored: on the ground of their stretch (behind the terrain 40 above its top, in front 4 below it), turned by the turns left over.
    {"_worlds__Ground__grnd_rock_Symbol_34", GR, -559.999, -597.999, -0.9930267333984375, 0.117889404296875, 0.117889404296875, 0.9930267333984375},  // 388
    // Rocks laid in a row: origins evenly between the row's fixed rocks, each turned along the row.
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -396.249, -256.549, 0.9642791748046875, 0.2648773193359375, -0.2648773193359375, 0.9642791748046875},  // 389
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -475.199, -325.699, 0.7026519775390625, 0.7115325927734375, -0.7115325927734375, 0.7026519775390625},  // 390
    {"_worlds__Ground__grnd_rock_Symbol_35", GR, -530.499, -374.299, 0.96893310546875, 0.2473297119140625, -0.2473297119140625, 0.96893310546875},  // 391
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -597.599, -433.149, 0.7026519775390625, 0.7115325927734375, -0.7115325927734375, 0.7026519775390625},  // 392
    // Loose rocks, authored: on the ground of their stretch (behind the terrain 40 above its top, in front 4 below it), turned by the turns left over.
    {"_worlds__Ground__grnd_rock_Symbol_30", GR, -519.999, -455.999, -0.99920654296875, 0.0397796630859375, 0.0397796630859375, 0.99920654296875},  // 393
    {"_worlds__Ground__grnd_rock_Symbol_42", GR, -479.999, -550.999, 0.7071075439453125, -0.7071075439453125, 0.7071075439453125, 0.7071075439453125},  // 394
    {"_worlds__Ground__grnd_rock_Symbol_29", GR, -99.999, -223.349, -0.744537353515625, 0.667572021484375, 0.667572021484375, 0.744537353515625},  // 395
    {"_worlds__Ground__grnd_rock_Symbol_37", GR, 107, -252.999, 0.7071075439453125, 0.7071075439453125, -0.7071075439453125, 0.7071075439453125},  // 396
    {"_worlds__Ground__grnd_plant_4", GR, 464.1, -299.499, 1, 0, 0, 1},  // 397
    // Rocks laid in a row: origins evenly between the row's fixed rocks, each turned along the row.
    {"_worlds__Ground__grnd_rock_Symbol_40", GR, 990.85, -241.199, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 398
    {"_worlds__Ground__grnd_rock_Symbol_40", GR, 875.85, -274.849, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 399
    // Ground cover, authored: origin 14 above the ground top at its x, turned with the ground's slope within 12 degrees.
    {"_worlds__Ground__grnd_dirt_4b", GR, 960, 112.1, 0.997802734375, 0.0662689208984375, -0.0662689208984375, 0.997802734375},  // 400
    {"_worlds__Ground__grnd_plant_4", GR, 570.35, -299.499, 1, 0, 0, 1},  // 401
    // Rocks laid in a row: origins evenly between the row's fixed rocks, each turned along the row.
    {"_worlds__Ground__grnd_rock_Symbol_40", GR, 1114.4, -209.699, 0.86602783203125, 0.5, -0.5, 0.86602783203125},  // 402
    {"_worlds__Ground__grnd_rock_Symbol_41", GR, 1227.7, -125.599, 0.86602783203125, 0.5, -0.5, 0.86602783203125},  // 403
    {"_worlds__Ground__grnd_rock_Symbol_40", GR, 1345, -75.849, 1, 0, 0, 1},  // 404
    {"_worlds__Walls_Symbol_853_fundament", GR, 1466.1, -97.899, 1, 0, 0, 1},  // 405
    {"_worlds__Walls_Symbol_853_fundament", GR, 1716.15, -97.899, 1, 0, 0, 1},  // 406
    {"_worlds__Walls_Symbol_853e", GR, 1967.1, -22.149, 1, 0, 0, 1},  // 407
    {"_worlds__Walls_Symbol_853e", GR, 2222.15, -22.149, 1, 0, 0, 1},  // 408
    {"_worlds__Ground__Beton_4", GR, 1789, 16.05, 1, 0, 0, 1},  // 409
    {"_worlds__Ground__Beton_4", GR, 1679.85, 16.05, 1, 0, 0, 1},  // 410
    {"_worlds__Ground__Beton_4", GR, 1571.45, 16.05, 1, 0, 0, 1},  // 411
    {"_worlds__Ground__Beton_4", GR, 1462.3, 16.05, 1, 0, 0, 1},  // 412
    {"_worlds__Ground__Beton_4", GR, 2222.8, 16.05, 1, 0, 0, 1},  // 413
    {"_worlds__Ground__Beton_4", GR, 2113.65, 16.05, 1, 0, 0, 1},  // 414
    {"_worlds__Ground__Beton_4", GR, 2005.25, 16.05, 1, 0, 0, 1},  // 415
    {"_worlds__Ground__Beton_4", GR, 1896.1, 16.05, 1, 0, 0, 1},  // 416
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, 1357.6, -276.899, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 417
    {"_worlds__Walls_Symbol_853_fundament", GR, 1466.1, -297.949, 1, 0, 0, 1},  // 418
    {"_worlds__Walls_Symbol_853_fundament", GR, 1716.15, -297.949, 1, 0, 0, 1},  // 419
    {"_worlds__Walls_Symbol_853e", GR, 2648.35, 57.85, 1, 0, 0, 1},  // 420
    {"_worlds__Walls_Symbol_853e", GR, 2898.35, 57.85, 1, 0, 0, 1},  // 421
    {"_worlds__Walls_Symbol_853e", GR, 3151.35, 57.85, 1, 0, 0, 1},  // 422
    {"_worlds__Walls_Symbol_853f", GR, 2437.55, -42.599, 0.91326904296875, 0.40374755859375, -0.40374755859375, 0.91326904296875},  // 423
    {"_worlds__Walls_Symbol_853e", GR, 3401.35, 57.85, 1, 0, 0, 1},  // 424
    {"_worlds__Ground__Beton_Symbol_783", GR, 2455.15, 8.75, 0.949554443359375, 0.308837890625, -0.308837890625, 0.949554443359375},  // 425
    {"_worlds__Ground__Beton_4", GR, 2318.7, 16.05, 1, 0, 0, 1},  // 426
    {"_worlds__Ground__Beton_4", GR, 2489, 19.15, 0.90826416015625, 0.4154205322265625, -0.4154205322265625, 0.90826416015625},  // 427
    {"_worlds__Ground__Beton_Symbol_786", GR, 2596.45, 68.9, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 428
    {"_worlds__Ground__Beton_4", GR, 2781.8, 94.05, 1, 0, 0, 1},  // 429
    {"_worlds__Ground__Beton_4", GR, 2672.65, 94.05, 1, 0, 0, 1},  // 430
    {"_worlds__Ground__Beton_4", GR, 2877.7, 94.05, 1, 0, 0, 1},  // 431
    {"_worlds__Ground__Beton_4", GR, 3095.75, 94.05, 1, 0, 0, 1},  // 432
    {"_worlds__Ground__Beton_4", GR, 2986.6, 94.05, 1, 0, 0, 1},  // 433
    {"_worlds__Ground__Beton_4", GR, 3191.65, 94.05, 1, 0, 0, 1},  // 434
    {"_worlds__Ground__Beton_4", GR, 3422.75, 94.05, 1, 0, 0, 1},  // 435
    {"_worlds__Ground__Beton_4", GR, 3303.6, 94.05, 1, 0, 0, 1},  // 436
    {"_worlds__Ground__Beton_4", GR, 3533.65, 94.05, 1, 0, 0, 1},  // 437
    {"_worlds__Walls_Symbol_853e", GR, 3655.35, 57.85, 1, 0, 0, 1},  // 438
    {"_worlds__Ground__Beton_4", GR, 3646.75, 94.05, 1, 0, 0, 1},  // 439
    {"_worlds__Ground__Beton_4", GR, 3767.65, 94.05, 1, 0, 0, 1},  // 440
    // Rocks laid in a row: origins evenly between the row's fixed rocks, each turned along the row.
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, 1249.2, -307.899, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 441
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, 1032.4, -384.999, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 442
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, 1140.8, -347.999, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 443
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, 924.05, -413.999, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 444
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, 815.65, -434.999, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 445
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, 707.25, -435.549, 1, 0, 0, 1},  // 446
    // Loose rocks, authored: on the ground of their stretch (behind the terrain 40 above its top, in front 4 below it), turned by the turns left over.
    {"_worlds__Ground__grnd_rock_Symbol_30", GR, 1251.6, -665.449, -0.9659271240234375, 0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 447
    {"_worlds__Ground__grnd_rock_Symbol_33", GR, 1150, -599.999, 0.63311767578125, 0.7740631103515625, -0.7740631103515625, 0.63311767578125},  // 448
    // Ground cover, authored: origin 14 above the ground top at its x, turned with the ground's slope within 12 degrees.
    {"_worlds__Ground__grnd_plant_4", GR, -1174.999, -278.999, 0.618408203125, -0.785858154296875, 0.785858154296875, 0.618408203125},  // 449
    {"_worlds__machine_sign", MC, -88.749, -320.749, 0.8219451904296875, -0.566864013671875, 0.566864013671875, 0.8219451904296875},  // 450
    {"_worlds__Walls_Symbol_853_fundament", GR, 1466.1, -378.449, 1, 0, 0, 1},  // 451
    {"_worlds__Walls_Symbol_853_fundament", GR, 1716.15, -378.449, 1, 0, 0, 1},  // 452
    {"_worlds__Walls_Symbol_853_fundament", GR, 1466.1, -460.949, 1, 0, 0, 1},  // 453
    {"_worlds__Walls_Symbol_853_fundament", GR, 1716.15, -460.949, 1, 0, 0, 1},  // 454
    {"_worlds__machine_sign", MC, -472.999, -180.299, 0.9952392578125, -0.0799560546875, 0.0799560546875, 0.9952392578125},  // 455
    // Loose rocks, authored: on the ground of their stretch (behind the terrain 40 above its top, in front 4 below it), turned by the turns left over.
    {"_worlds__Ground__grnd_rock_Symbol_29", GR, 584.6, 3.8, 0.5, 0.86602783203125, -0.86602783203125, 0.5},  // 456
    {"_worlds__Ground__grnd_plant_Symbol_1953", GR, 614.3, 0.9, -0.998321533203125, 0.055389404296875, 0.0553741455078125, 0.9983367919921875},  // 457
    {"_worlds__Ground__grnd_plant_Symbol_1953", GR, 509.3, 13.5, -0.9548797607421875, -0.296478271484375, -0.2965087890625, 0.95489501953125},  // 458
    {"_worlds__Ground__grnd_plant_Symbol_1954", GR, 389.35, -31.249, -0.9137420654296875, -0.4058990478515625, -0.4059295654296875, 0.91375732421875},  // 459
    // Rocks laid in a row: origins evenly between the row's fixed rocks, each turned along the row.
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, 396.9, -283.599, 0.9504547119140625, 0.3108367919921875, -0.3108367919921875, 0.9504547119140625},  // 460
    {"_worlds__Ground__grnd_rock_Symbol_34", GR, 752.4, -211.899, -0.229156494140625, 0.9729766845703125, 0.9729766845703125, 0.229156494140625},  // 461
    // Rocks laid in a row: origins evenly between the row's fixed rocks, each turned along the row.
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, 663.5, -229.799, 0.9215240478515625, 0.3883209228515625, -0.3883209228515625, 0.9215240478515625},  // 462
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, 485.8, -265.649, 0.99993896484375, -0.010650634765625, 0.010650634765625, 0.99993896484375},  // 463
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, 574.65, -247.749, 0.998779296875, 0.04937744140625, -0.04937744140625, 0.998779296875},  // 464
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, 877.2, -191.299, 0.99993896484375, -0.010650634765625, 0.010650634765625, 0.99993896484375},  // 465
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, 1105.1, -151.399, 0.6839141845703125, 0.7295684814453125, -0.7295684814453125, 0.6839141845703125},  // 466
    {"_worlds__Ground__grnd_rock_Symbol_33", GR, 1197.55, 134.7, -0.9774169921875, -0.2112884521484375, 0.2112884521484375, -0.9774169921875},  // 467
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, 1001.95, -170.699, 0.9682464599609375, 0.248077392578125, -0.248077392578125, 0.9682464599609375},  // 468
    {"_worlds__Ground__grnd_plant_Symbol_1944", GR, 985.6, 29.5, 0.9457550048828125, 0.32464599609375, -0.3246307373046875, 0.945770263671875},  // 469
    {"_worlds__Ground__grnd_plant_4a", GR, 810.25, 5.1, 0.8657073974609375, 0.4980621337890625, -0.4980621337890625, 0.8657073974609375},  // 470
    {"car_container", MC, -2816.199, 395.8, 1, 0, 0, 1},  // 471
    {"BONUS_CONTAINER", MC, -1.799, -5.649, 1, 0, 0, 1},  // 472
    {"_worlds__Walls_Symbol_853d", GR, 1684.9, -262.499, 1, 0, 0, 1},  // 473
    {"_worlds__machine_sign_tube", MC, 2286.6, -165.099, 1, 0, 0, 1},  // 474
    {"_worlds__plant_derevo_Symbol_2094", GR, -3435.299, -91.299, 1, 0, 0, 1},  // 475
    {"_worlds__plant_3", GR, -3345.799, 217.9, 1, 0, 0, 1},  // 476
    {"_worlds__plant_derevo_Symbol_2094", GR, -3239.049, 77.45, 1, 0, 0, 1},  // 477
    {"_worlds__plant_2", GR, -3142.249, 393.35, 1, 0, 0, 1},  // 478
    {"_worlds__plant_2", GR, -1113.799, -383.649, 0.920806884765625, 0.3870086669921875, -0.3870086669921875, 0.920806884765625},  // 479
    {"_worlds__plant_3", GR, -287.749, -195.899, 1, 0, 0, 1},  // 480
    {"_worlds__plant_2", GR, -2194.899, -433.049, -1, 0, 0, 1},  // 481
    {"_worlds__Walls_Symbol_853d", GR, 1684.9, -510.049, 1, 0, 0, 1},  // 482
};

constexpr cLevelComposition COMPOSITIONS[] = {
    {"_FLD_BONUS_breakeble_b_box04a", BONUS_BREAKEBLE_B_BOX04A_PARTS},
    {"_worlds__Ground__grnd_rock_Symbol_29", ROCK_SYMBOL_29_PARTS},
    {"_worlds__Ground__grnd_rock_Symbol_30", ROCK_SYMBOL_30_PARTS},
    {"_worlds__Ground__grnd_rock_Symbol_31", ROCK_SYMBOL_31_PARTS},
    {"_worlds__Ground__grnd_rock_Symbol_32", ROCK_SYMBOL_32_PARTS},
    {"_worlds__Ground__grnd_rock_Symbol_33", ROCK_SYMBOL_33_PARTS},
    {"_worlds__Ground__grnd_rock_Symbol_34", ROCK_SYMBOL_34_PARTS},
    {"_worlds__Ground__grnd_rock_Symbol_35", ROCK_SYMBOL_35_PARTS},
    {"_worlds__Ground__grnd_rock_Symbol_36", ROCK_SYMBOL_36_PARTS},
    {"_worlds__Ground__grnd_rock_Symbol_37", ROCK_SYMBOL_37_PARTS},
    {"_worlds__Ground__grnd_rock_Symbol_40", ROCK_SYMBOL_40_PARTS},
    {"_worlds__Ground__grnd_rock_Symbol_41", ROCK_SYMBOL_41_PARTS},
    {"_worlds__Ground__grnd_rock_Symbol_42", ROCK_SYMBOL_42_PARTS},
    {"_worlds__Ground__grnd_plant_4", COVER_GRND_PLANT_4_PARTS},
    {"_worlds__Ground__grnd_dirt_Symbol_1842", COVER_GRND_DIRT_SYMBOL_1842_PARTS},
    {"_worlds__Ground__grnd_plant_4b", COVER_GRND_PLANT_4B_PARTS},
    {"_worlds__Ground__grnd_plant_Symbol_1945", COVER_GRND_PLANT_SYMBOL_1945_PARTS},
    {"_worlds__Ground__grnd_dirt_4b", COVER_GRND_DIRT_4B_PARTS},
    {"_worlds__Ground__grnd_dirt_4a", COVER_GRND_DIRT_4A_PARTS},
    {"_worlds__Ground__grnd_dirt_4", COVER_GRND_DIRT_4_PARTS},
    {"_worlds__Ground__grnd_plant_4a", COVER_GRND_PLANT_4A_PARTS},
    {"_worlds__Ground__grnd_plant_Symbol_1944", COVER_GRND_PLANT_SYMBOL_1944_PARTS},
    {"_worlds__Ground__grnd_plant_Symbol_1948", COVER_GRND_PLANT_SYMBOL_1948_PARTS},
    {"_worlds__Ground__stones_Symbol_2033", COVER_STONES_SYMBOL_2033_PARTS},
    {"_worlds__Ground__grnd_plant_Symbol_1953", COVER_GRND_PLANT_SYMBOL_1953_PARTS},
    {"_worlds__Ground__stones_Symbol_2004", COVER_STONES_SYMBOL_2004_PARTS},
    {"_worlds__Ground__grnd_dirt_Symbol_1851", COVER_GRND_DIRT_SYMBOL_1851_PARTS},
    {"_worlds__Ground__grnd_plant_Symbol_1954", COVER_GRND_PLANT_SYMBOL_1954_PARTS},
    {"_worlds__Ground__grnd_plant_Symbol_1959", COVER_GRND_PLANT_SYMBOL_1959_PARTS},
    {"_worlds__Ground__grnd_plant_Symbol_1960", COVER_GRND_PLANT_SYMBOL_1960_PARTS},
    {"_worlds__Ground__grnd_dirt_Symbol_1845", COVER_GRND_DIRT_SYMBOL_1845_PARTS},
    {"_worlds__Ground__grnd_dirt_Symbol_1854", COVER_GRND_DIRT_SYMBOL_1854_PARTS},
    {"_worlds__Ground__grnd_plant_Symbol_1961", COVER_GRND_PLANT_SYMBOL_1961_PARTS},
    {"_worlds__Ground__grnd_plant_Symbol_1951", COVER_GRND_PLANT_SYMBOL_1951_PARTS},
    {"_worlds__Ground__grnd_plant_Symbol_1950", COVER_GRND_PLANT_SYMBOL_1950_PARTS},
    {"_worlds__Ground__wood_Symbol_2046", COVER_WOOD_SYMBOL_2046_PARTS},
    {"_worlds__Ground__Beton_4", COVER_BETON_4_PARTS},
    {"_worlds__Ground__Beton_Symbol_783", COVER_BETON_SYMBOL_783_PARTS},
    {"_worlds__Ground__Beton_Symbol_786", COVER_BETON_SYMBOL_786_PARTS},
    {"_worlds__Walls_Symbol_853f", WALLS_SYMBOL_853F_PARTS},
    {"BONUS_CONTAINER", BONUS_CONTAINER_PARTS},
    {"level05", LEVEL05_PARTS},
};

// The root: a "movie clip" at (0, 0) whose all-zero matrix the builder reads as the identity.
constexpr cLevelPlacement ROOT = {"level05", MC, 0, 0, 0, 0, 0, 0};

}  // namespace

cLevelNode cLevel05::getLevelDescription() { return cLevelTable(COMPOSITIONS, SHARED_COMPOSITIONS).expand(ROOT); }
