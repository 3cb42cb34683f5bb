// Each level's own figures for the checks every level's tree passes (LevelTreeChecks.h), in
// play order. A row: label, tree, root name, root children; movie clips, graphics, bitmaps,
// shapes, nodes per depth, empty clips, compositions, pictures; the special root children
// (index, name, x, y, children); the collectables by clip name; the bonus entries as built,
// the fewest coins for two and for three stars; the tree's fingerprint.
#include <iterator>
#include <stdexcept>
#include <string>

#include "LevelTreeChecks.h"
#include "levels/cLevel01.h"
#include "levels/cLevel02.h"
#include "levels/cLevel03.h"
#include "levels/cLevel04.h"
#include "levels/cLevel05.h"
#include "levels/cLevel06.h"
#include "levels/cLevel07.h"
#include "levels/cLevel08.h"
#include "levels/cLevel09.h"

namespace level_test {

namespace {

// These strings are compared by content with the clip names in the trees, so they must match to
// the letter, underscores included. LevelTreeChecks.cpp spells the special names out again to
// choose which parts to check, so a name changed here must change there too, or the checks on that
// node's parts are passed over.
constexpr const char* FINISH = "_FLD_LEVEL_Finish";
// The one special name that a row repeats. SpecialNodes counts the entries per name, so a save
// point left out of a row fails even when the listed ones match. Level 2 lists five, at root
// indexes 93 to 97.
constexpr const char* SAVE_POINT = "_FLD_BONUS__savePoint";
constexpr const char* CAR = "car_container";
// This entry's child count is the sum of the row's collectables: 18 + 12 + 8 + 1 + 5 + 1 + 3 + 5 +
// 1 + 1 = 55 in level 1. The bonus entries as built add the row's empty clips, so level 2 has 69 +
// 1 = 70.
constexpr const char* BONUSES = "BONUS_CONTAINER";
// The clip numbers do not run in the order of the coin names: bonus2 is COIN_100 and bonus3 is
// COIN_50. In each row the star figures are the first whole numbers above 75% and above 90% of the
// coins. Level 7 has 33 + 6 + 1 = 40 coins, so 30 is not enough: 31 gives two stars and 37 gives
// three.
constexpr const char* COIN_25 = "_FLD_BONUS__new_bonuses_bonus1";
constexpr const char* COIN_100 = "_FLD_BONUS__new_bonuses_bonus2";
constexpr const char* COIN_50 = "_FLD_BONUS__new_bonuses_bonus3";
constexpr const char* COIN_250 = "_FLD_BONUS__new_bonuses_bonus4";

// A row's place is its play number, which the class number does not follow: level 1 is cLevel07
// and level 2 is cLevel01, so the rows must not be sorted by class. Within a row, the four type
// counts and the nodes per depth add up to the same total (level 1: 329 + 241 + 553 + 2 = 1 + 284
// + 552 + 288 = 1125), and the depth 1 figure equals the root's children. A collectable that a
// level lacks is left out, not entered as 0, because the maps are compared whole.
const cLevelFigures FIGURES[] = {
    {"level1", [] { return cLevel07().getLevelDescription(); }, "level07", 284,
     329, 241, 553, 2, {1, 284, 552, 288}, 0, 79, 72,
     {{19, FINISH, 7242.65, -209.899, 1}, {74, SAVE_POINT, 841.2, 92.35, 1},
      {75, SAVE_POINT, 3907.5, -44.199, 1}, {272, CAR, -2098.899, 224.75, 1},
      {273, BONUSES, -300.999, -156.749, 55}},
     {{COIN_25, 18}, {COIN_100, 12}, {COIN_50, 8}, {COIN_250, 1}, {"_FLD_BONUS_breakeble_b_box04b", 5},
      {"_FLD_BONUS_breakeble_b_box04c", 1}, {"_FLD_BONUS_breakeble_b_box05a", 3},
      {"_FLD_BONUS_breakeble_b_box05b", 5}, {"_FLD_BONUS_breakeble_b_punk01", 1},
      {"_FLD_BONUS_breakeble_b_punk02", 1}},
     55, 30, 36,
     0xbad2a198829111e6ULL},
    {"level2", [] { return cLevel01().getLevelDescription(); }, "level01", 454,
     228, 343, 561, 2, {1, 454, 558, 121}, 1, 110, 101,
     {{2, FINISH, 11259.65, 313.95, 1}, {93, SAVE_POINT, 2465.45, -20.349, 1},
      {94, SAVE_POINT, 3609.2, 269.55, 1}, {95, SAVE_POINT, 5303.45, 120.55, 1},
      {96, SAVE_POINT, 8198.9, 215.5, 1}, {97, SAVE_POINT, 3831.55, -235.099, 1},
      {394, CAR, -551.749, 243.55, 1}, {395, BONUSES, -7.799, -54.099, 69}},
     {{COIN_25, 32}, {COIN_100, 21}, {COIN_50, 8}, {COIN_250, 1}, {"_FLD_BONUS_breakeble_b_box04b", 1},
      {"_FLD_BONUS_breakeble_b_box05a", 3}, {"_FLD_BONUS_breakeble_b_box05c", 1},
      {"_FLD_BONUS_breakeble_b_punk01", 1}, {"_FLD_BONUS_breakeble_b_punk02", 1}},
     70, 47, 56,
     0x884eefe8c9a06ffeULL},
    {"level3", [] { return cLevel02().getLevelDescription(); }, "level02", 355,
     213, 278, 493, 2, {1, 355, 479, 151}, 2, 92, 84,
     {{39, FINISH, 10498.7, -532.549, 1}, {112, SAVE_POINT, 2186.8, 219.4, 1},
      {113, SAVE_POINT, 4312.45, 80.3, 1}, {114, SAVE_POINT, 7466.8, -78.999, 1},
      {284, CAR, 137.45, 351.1, 1}, {285, BONUSES, 1460.4, -60.999, 55}},
     {{COIN_25, 26}, {COIN_100, 12}, {COIN_50, 8}, {COIN_250, 1}, {"_FLD_BONUS_breakeble_b_box04b", 1},
      {"_FLD_BONUS_breakeble_b_box05a", 2}, {"_FLD_BONUS_breakeble_b_box05b", 1},
      {"_FLD_BONUS_breakeble_b_box05c", 2}, {"_FLD_BONUS_breakeble_b_punk01", 1},
      {"_FLD_BONUS_breakeble_b_punk02", 1}},
     57, 36, 43,
     0xe6de118a62e1ea1aULL},
    {"level4", [] { return cLevel03().getLevelDescription(); }, "level03", 319,
     304, 211, 504, 2, {1, 319, 500, 201}, 0, 90, 82,
     {{112, SAVE_POINT, 2855.95, 504.95, 1}, {113, SAVE_POINT, 2450.95, -98.799, 1},
      {114, SAVE_POINT, 4357.9, -400.799, 1}, {302, CAR, -1528.199, -299.099, 1},
      {304, BONUSES, 142.55, -495.299, 59}, {318, FINISH, 5806.3, -1008.699, 1}},
     {{COIN_25, 26}, {COIN_100, 17}, {COIN_50, 8}, {COIN_250, 3}, {"_FLD_BONUS_breakeble_b_box04c", 3},
      {"_FLD_BONUS_breakeble_b_punk01", 1}, {"_FLD_BONUS_breakeble_b_punk02", 1}},
     59, 41, 49,
     0x7c28b231241948f2ULL},
    {"level5", [] { return cLevel04().getLevelDescription(); }, "level04", 489,
     295, 287, 573, 2, {1, 489, 570, 97}, 0, 103, 96,
     {{32, FINISH, -758.249, 375.7, 1}, {233, SAVE_POINT, -3922.149, 1670.05, 1},
      {234, SAVE_POINT, -1082.399, 915.8, 1}, {235, SAVE_POINT, -4085.199, 382.7, 1},
      {236, SAVE_POINT, -2636.199, 1299.1, 1}, {429, CAR, -6026.599, 1244.65, 1},
      {430, BONUSES, -4616.099, -566.949, 67}},
     {{COIN_25, 24}, {COIN_100, 21}, {COIN_50, 9}, {COIN_250, 4}, {"_FLD_BONUS_breakeble_b_box04a", 3},
      {"_FLD_BONUS_breakeble_b_box05a", 1}, {"_FLD_BONUS_breakeble_b_box05b", 1},
      {"_FLD_BONUS_breakeble_b_punk01", 2}, {"_FLD_BONUS_breakeble_b_punk02", 2}},
     67, 44, 53,
     0x12af12568f2549afULL},
    {"level6", [] { return cLevel05().getLevelDescription(); }, "level05", 483,
     284, 244, 536, 2, {1, 483, 519, 63}, 1, 77, 70,
     {{110, FINISH, 2167.5, -211.799, 1}, {276, SAVE_POINT, -2159.549, -401.149, 1},
      {277, SAVE_POINT, -71.899, -303.549, 1}, {278, SAVE_POINT, -462.499, -148.149, 1},
      {471, CAR, -2816.199, 395.8, 1}, {472, BONUSES, -1.799, -5.649, 51}},
     {{COIN_25, 26}, {COIN_100, 13}, {COIN_50, 1}, {COIN_250, 4}, {"_FLD_BONUS_breakeble_b_box04a", 1},
      {"_FLD_BONUS_breakeble_b_box04c", 1}, {"_FLD_BONUS_breakeble_b_box05a", 1},
      {"_FLD_BONUS_breakeble_b_punk01", 2}, {"_FLD_BONUS_breakeble_b_punk02", 2}},
     52, 34, 40,
     0x97c32e199a31297fULL},
    {"level7", [] { return cLevel06().getLevelDescription(); }, "level06", 360,
     237, 266, 488, 2, {1, 360, 487, 145}, 1, 98, 86,
     {{6, FINISH, 4894.9, -583.099, 1}, {136, SAVE_POINT, -1059.299, -407.549, 1},
      {137, SAVE_POINT, -3068.399, -60.249, 1}, {138, SAVE_POINT, 2211.4, -349.649, 1},
      {334, CAR, -3384.599, 215.6, 1}, {336, BONUSES, -406.849, -396.699, 48}},
     {{COIN_25, 33}, {COIN_100, 6}, {COIN_250, 1}, {"_FLD_BONUS_breakeble_b_Door", 1},
      {"_FLD_BONUS_breakeble_b_box04b", 3}, {"_FLD_BONUS_breakeble_b_box04c", 1},
      {"_FLD_BONUS_breakeble_b_box05b", 2}, {"_FLD_BONUS_breakeble_b_punk01", 1}},
     49, 31, 37,
     0x9614486d7a8bf158ULL},
    {"level8", [] { return cLevel08().getLevelDescription(); }, "level08", 441,
     245, 334, 562, 2, {1, 441, 561, 140}, 2, 110, 99,
     {{37, FINISH, 8635.45, -773.999, 1}, {193, SAVE_POINT, 1564.85, 117.9, 1},
      {194, SAVE_POINT, 6288.9, -20.599, 1}, {195, SAVE_POINT, 4119.45, 123.9, 1},
      {196, SAVE_POINT, 8212.45, -333.249, 1}, {386, CAR, -82.549, 213.3, 1}, {388, BONUSES, 0, 0, 56}},
     {{COIN_25, 18}, {COIN_100, 23}, {COIN_50, 4}, {COIN_250, 1}, {"_FLD_BONUS_breakeble_b_box05b", 4},
      {"_FLD_BONUS_breakeble_b_box05c", 2}, {"_FLD_BONUS_breakeble_b_punk01", 2},
      {"_FLD_BONUS_breakeble_b_punk02", 2}},
     58, 35, 42,
     0x6651467341aa8f5dULL},
    {"level9", [] { return cLevel09().getLevelDescription(); }, "level09", 484,
     292, 295, 580, 2, {1, 484, 577, 107}, 0, 108, 102,
     {{36, FINISH, 4395.7, -971.449, 1}, {242, SAVE_POINT, 1006.55, 239.1, 1},
      {243, SAVE_POINT, 837.05, -329.749, 1}, {244, SAVE_POINT, 2542.6, -825.399, 1},
      {245, SAVE_POINT, 1334.1, -11.349, 1}, {434, CAR, -2180.649, 495.5, 1},
      {435, BONUSES, 151.8, -1499.999, 65}},
     {{COIN_100, 13}, {COIN_50, 43}, {COIN_250, 4}, {"_FLD_BONUS_breakeble_b_box04c", 1},
      {"_FLD_BONUS_breakeble_b_punk01", 2}, {"_FLD_BONUS_breakeble_b_punk02", 2}},
     65, 46, 55,
     0x5b8c6d7541187f02ULL},
};

}  // namespace

// The reference points into the static table, so its address stays valid until the program ends;
// the tests keep that address as their parameter. A row holds a function for its tree, so looking
// up a level builds no tree.
const cLevelFigures& levelFigures(int levelInPlayOrder) {
    // Both ends are checked before the subtraction below: 0 would index -1, and 10 would read past
    // the nine rows. The upper bound comes from the table itself, so an added row is accepted
    // without a change here.
    if (levelInPlayOrder < 1 || levelInPlayOrder > static_cast<int>(std::size(FIGURES))) {
        throw std::out_of_range("no level " + std::to_string(levelInPlayOrder));
    }
    // Play numbers start at 1 and the array at 0: level 3 is FIGURES[2], the row of cLevel02.
    return FIGURES[levelInPlayOrder - 1];
}

}  // namespace level_test
