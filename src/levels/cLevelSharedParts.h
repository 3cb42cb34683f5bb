/*
 * Holds the child lists of clips that several levels place, and one closing list that finds each
 * of them by clip name. A child that is itself a clip is given here as a name and a placement, so
 * a tree grows by going from a name to its row in SHARED_COMPOSITIONS, from that row to a child
 * array, and so on until bitmaps or shapes end the branch. The arrays have to come before the
 * list, because its rows point at them. They are constants that live for the whole run, so the
 * spans stay valid. Changing a number here changes the clip in every level that takes the shared
 * composition.
 */
#pragma once

#include "cLevelComposition.h"
#include "cLevelPlayObjects.h"

// Compositions that several levels hold with the same children (house walls, signs, boxes,
// one-picture wrappers, ground pieces), each given once. A level names the ones it uses in
// its own composition list; what only one level holds stays in that level's table.
namespace level_parts {

// Coins and breakable boxes.

inline constexpr cLevelPlacement BONUS_BREAKEBLE_B_BOX04B_PARTS[] = {
    {"_FLD_BONUS_breakeble_tmp_bitmaps_obj_box4b_png", BM, 0, 0, 1, 0, 0, 1},
};

// The numbers 1, 0, 0, 1 with a zero offset leave a point where it is: (10, 20) of the picture is
// (10, 20) of the clip. A wrapper like this adds nothing of its own, so the place, size and turn
// of the picture come from the rows that place the clip.
inline constexpr cLevelPlacement BONUS_BREAKEBLE_B_BOX04C_PARTS[] = {
    {"_FLD_BONUS_breakeble_tmp_bitmaps_obj_box4c_png", BM, 0, 0, 1, 0, 0, 1},
};

// The clip is spelled box05a and the picture box5a. They are two separate keys, one for the
// composition list and one for the atlas, so neither can be derived from the other by rule.
inline constexpr cLevelPlacement BONUS_BREAKEBLE_B_BOX05A_PARTS[] = {
    {"_FLD_BONUS_breakeble_tmp_bitmaps_obj_box5a_png", BM, 0, 0, 1, 0, 0, 1},
};

// The spelling "breakeble" is part of both keys. Correcting it in one place would stop the name
// from matching the other places that use it, and the compiler would not notice, since the names
// are plain text.
inline constexpr cLevelPlacement BONUS_BREAKEBLE_B_BOX05B_PARTS[] = {
    {"_FLD_BONUS_breakeble_tmp_bitmaps_obj_box5b_png", BM, 0, 0, 1, 0, 0, 1},
};

// Unlike the other boxes, this one holds a clip, not a picture. The child's name has no row in
// SHARED_COMPOSITIONS, so its children have to come from the own list of the level that uses the
// box. The child's origin (0, 0) lands at (36.85, 37.45) of the box.
inline constexpr cLevelPlacement BONUS_BREAKEBLE_B_BOX05C_PARTS[] = {
    {"_FLD_BONUS_breakeble_tmp_tmp_expl_box", MC, 36.85, 37.45, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement BONUS_BREAKEBLE_B_PUNK01_PARTS[] = {
    {"_FLD_BONUS_breakeble_tmp_bitmaps_punk01_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement BONUS_BREAKEBLE_B_PUNK02_PARTS[] = {
    {"_FLD_BONUS_breakeble_tmp_bitmaps_punk02_png", BM, 0, 0, 1, 0, 0, 1},
};

// Building-site props and fences.

inline constexpr cLevelPlacement CONSTRUCT_BARRELS_SYMBOL_2006_PARTS[] = {
    {"_worlds_bitmaps_obj_barrel2_png", BM, 0, 0, 1, 0, 0, 1},
};

// The symbol number is not a picture number: 2006 shows barrel2 and 2009 shows barrel5, while
// Symbol_2004 is a stone. Go by the row, not by the constant's name.
inline constexpr cLevelPlacement CONSTRUCT_BARRELS_SYMBOL_2009_PARTS[] = {
    {"_worlds_bitmaps_obj_barrel5_png", BM, 0, 0, 1, 0, 0, 1},
};

// Symbols 2013 to 2018 run through box2a, box2b, box2c, box3a, box3b and box3c in that order. Two
// swapped pictures would still compile and would show up as wrong boxes in each level that places
// them.
inline constexpr cLevelPlacement CONSTRUCT_BOXES_SYMBOL_2013_PARTS[] = {
    {"_worlds_bitmaps_obj_box2a_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement CONSTRUCT_BOXES_SYMBOL_2014_PARTS[] = {
    {"_worlds_bitmaps_obj_box2b_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement CONSTRUCT_BOXES_SYMBOL_2015_PARTS[] = {
    {"_worlds_bitmaps_obj_box2c_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement CONSTRUCT_BOXES_SYMBOL_2016_PARTS[] = {
    {"_worlds_bitmaps_obj_box3a_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement CONSTRUCT_BOXES_SYMBOL_2017_PARTS[] = {
    {"_worlds_bitmaps_obj_box3b_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement CONSTRUCT_BOXES_SYMBOL_2018_PARTS[] = {
    {"_worlds_bitmaps_obj_box3c_png", BM, 0, 0, 1, 0, 0, 1},
};

// Symbols 827 to 830 show conc_plane01 to conc_plane04 in step, so the picture number is the
// symbol number less 826.
inline constexpr cLevelPlacement CONSTRUCT_PALKI_LESTNICA_SYMBOL_827_PARTS[] = {
    {"_worlds_bitmaps_conc_plane01_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement CONSTRUCT_PALKI_LESTNICA_SYMBOL_828_PARTS[] = {
    {"_worlds_bitmaps_conc_plane02_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement CONSTRUCT_PALKI_LESTNICA_SYMBOL_829_PARTS[] = {
    {"_worlds_bitmaps_conc_plane03_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement CONSTRUCT_PALKI_LESTNICA_SYMBOL_830_PARTS[] = {
    {"_worlds_bitmaps_conc_plane04_png", BM, 0, 0, 1, 0, 0, 1},
};

// Pallet pictures follow the symbol number less 837: 838 shows pallet01, 840 pallet03 and 841
// pallet04. Symbol 837 with pallet00 stands in the last group of arrays. There is no 839 in the
// shared list, so a level that places it needs its own composition for it.
inline constexpr cLevelPlacement CONSTRUCT_PALKI_LESTNICA_SYMBOL_838_PARTS[] = {
    {"_worlds_bitmaps_pallet01_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement CONSTRUCT_PALKI_LESTNICA_SYMBOL_840_PARTS[] = {
    {"_worlds_bitmaps_pallet03_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement CONSTRUCT_PALKI_LESTNICA_SYMBOL_841_PARTS[] = {
    {"_worlds_bitmaps_pallet04_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement CONSTRUCT_SYMBOL_847_PARTS[] = {
    {"_worlds_bitmaps_support02_png", BM, 0, 0, 1, 0, 0, 1},
};

// Frame names with the _worlds__convertetBitmaps_ prefix carry no _png or _jpg ending, unlike the
// _worlds_bitmaps_ ones. Adding an ending for the sake of uniformity would make a different atlas
// key.
inline constexpr cLevelPlacement CONSTRUCT_SYMBOL_851_A_PARTS[] = {
    {"_worlds__convertetBitmaps_tube01", BM, 0, 0, 1, 0, 0, 1},
};

// ES in the constant stands for the last letter of the clip name, written in the list as the bytes
// D1 81, which is the UTF-8 form of the Cyrillic letter es. It looks like a Latin c but does not
// compare equal to one, so a row that places this clip must hold the same two bytes.
inline constexpr cLevelPlacement CONSTRUCT_ZABOR_SYMBOL_932_ES_PARTS[] = {
    {"_worlds__convertetBitmaps_setka", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement CONSTRUCT_ZABOR_SYMBOL_934_PARTS[] = {
    {"_worlds_bitmaps_fence03_png", BM, 0, 0, 1, 0, 0, 1},
};

// Terrain strips and ground decoration.

inline constexpr cLevelPlacement GROUND1A_PARTS[] = {
    {"_worlds__convertetBitmaps_gr1a", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement GROUND1B_PARTS[] = {
    {"_worlds__convertetBitmaps_gr1b", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement GROUND1C_PARTS[] = {
    {"_worlds__convertetBitmaps_gr1c", BM, 0, 0, 1, 0, 0, 1},
};

// Alone among the ground1 and ground2 strips, this one shifts its picture, by 1.3 along x. A clip
// placed at x = 100 therefore shows the picture from x = 101.3, which matters when its edge is
// lined up with a neighbouring strip.
inline constexpr cLevelPlacement GROUND1D_PARTS[] = {
    {"_worlds__convertetBitmaps_gr1d", BM, 1.3, 0, 1, 0, 0, 1},
};

// The name _worlds_ground1 is also the beginning of _worlds_ground1a to _worlds_ground1d. A lookup
// has to compare whole names, since a match on the beginning alone could return the wrong strip.
// The same holds for ground2 and its lettered strips.
inline constexpr cLevelPlacement GROUND1_PARTS[] = {
    {"_worlds__convertetBitmaps_gr1", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement GROUND2A_PARTS[] = {
    {"_worlds__convertetBitmaps_gr2a", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement GROUND2B_PARTS[] = {
    {"_worlds__convertetBitmaps_gr2b", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement GROUND2C_PARTS[] = {
    {"_worlds__convertetBitmaps_gr2c", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement GROUND2D_PARTS[] = {
    {"_worlds__convertetBitmaps_gr2d", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement GROUND2_PARTS[] = {
    {"_worlds__convertetBitmaps_gr2", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement GROUND_BETON_4_PARTS[] = {
    {"_worlds_bitmaps_grnd_conc04_png", BM, 0, 0, 1, 0, 0, 1},
};

// The two concrete clips are named in different ways: Beton_4 shows grnd_conc04, while Symbol_783
// shows grnd_conc01a.
inline constexpr cLevelPlacement GROUND_BETON_SYMBOL_783_PARTS[] = {
    {"_worlds_bitmaps_grnd_conc01a_png", BM, 0, 0, 1, 0, 0, 1},
};

// The dirt pieces 4, 4a and 4b have plant counterparts with the same endings, so the clip names
// differ only in "dirt" or "plant". Check the middle of the name when copying a row from one set
// to the other.
inline constexpr cLevelPlacement GROUND_GRND_DIRT_4A_PARTS[] = {
    {"_worlds_bitmaps_grnd_dirt04a_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement GROUND_GRND_DIRT_4B_PARTS[] = {
    {"_worlds_bitmaps_grnd_dirt04b_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement GROUND_GRND_DIRT_4_PARTS[] = {
    {"_worlds_bitmaps_grnd_dirt04_png", BM, 0, 0, 1, 0, 0, 1},
};

// The grnd_dirt01 pictures are spread over two groups of arrays: 1838 shows dirt01 and 1840 shows
// dirt01b here, while 1839 with dirt01a stands in the last group. Look in both before adding a
// dirt piece, because a second row with the same clip name would break the rule of one composition
// for each name.
inline constexpr cLevelPlacement GROUND_GRND_DIRT_SYMBOL_1838_PARTS[] = {
    {"_worlds_bitmaps_grnd_dirt01_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement GROUND_GRND_DIRT_SYMBOL_1840_PARTS[] = {
    {"_worlds_bitmaps_grnd_dirt01b_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement GROUND_GRND_DIRT_SYMBOL_1841_PARTS[] = {
    {"_worlds_bitmaps_grnd_dirt02_png", BM, 0, 0, 1, 0, 0, 1},
};

// The plain dirt06 picture belongs to 1852, and its variant dirt06a to 1853 in the last group.
inline constexpr cLevelPlacement GROUND_GRND_DIRT_SYMBOL_1852_PARTS[] = {
    {"_worlds_bitmaps_grnd_dirt06_png", BM, 0, 0, 1, 0, 0, 1},
};

// Clips named grnd_plant show atlas pictures named grnd_grass. A search for only one of the two
// words misses half of the link between clip and picture.
inline constexpr cLevelPlacement GROUND_GRND_PLANT_4A_PARTS[] = {
    {"_worlds_bitmaps_grnd_grass04a_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement GROUND_GRND_PLANT_4B_PARTS[] = {
    {"_worlds_bitmaps_grnd_grass04b_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement GROUND_GRND_PLANT_4_PARTS[] = {
    {"_worlds_bitmaps_grnd_grass04_png", BM, 0, 0, 1, 0, 0, 1},
};

// Symbol 1944 shows grass07a, but the plain grass07 belongs to 1962, at the other end of the
// number range. The numbers between them cover grass01a to grass06a, so neighbouring numbers do
// not promise matching pictures here.
inline constexpr cLevelPlacement GROUND_GRND_PLANT_SYMBOL_1944_PARTS[] = {
    {"_worlds_bitmaps_grnd_grass07a_png", BM, 0, 0, 1, 0, 0, 1},
};

// Symbols 1947 and 1948 show grass01a and grass01b, and 1949 goes on with the plain grass02. Its
// variant grass02a is 1950, which stands in the last group, so the gap between 1949 and 1951 here
// is filled there.
inline constexpr cLevelPlacement GROUND_GRND_PLANT_SYMBOL_1947_PARTS[] = {
    {"_worlds_bitmaps_grnd_grass01a_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement GROUND_GRND_PLANT_SYMBOL_1948_PARTS[] = {
    {"_worlds_bitmaps_grnd_grass01b_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement GROUND_GRND_PLANT_SYMBOL_1949_PARTS[] = {
    {"_worlds_bitmaps_grnd_grass02_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement GROUND_GRND_PLANT_SYMBOL_1951_PARTS[] = {
    {"_worlds_bitmaps_grnd_grass02b_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement GROUND_GRND_PLANT_SYMBOL_1953_PARTS[] = {
    {"_worlds_bitmaps_grnd_grass03a_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement GROUND_GRND_PLANT_SYMBOL_1954_PARTS[] = {
    {"_worlds_bitmaps_grnd_grass03b_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement GROUND_GRND_PLANT_SYMBOL_1960_PARTS[] = {
    {"_worlds_bitmaps_grnd_grass06_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement GROUND_GRND_PLANT_SYMBOL_1962_PARTS[] = {
    {"_worlds_bitmaps_grnd_grass07_png", BM, 0, 0, 1, 0, 0, 1},
};

// Rock symbols 29 to 34 show rock01, then rock01a to rock01e. Only 31 and 32 stand here; the other
// four are in the last group.
inline constexpr cLevelPlacement GROUND_GRND_ROCK_SYMBOL_31_PARTS[] = {
    {"_worlds_bitmaps_grnd_rock01b_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement GROUND_GRND_ROCK_SYMBOL_32_PARTS[] = {
    {"_worlds_bitmaps_grnd_rock01c_png", BM, 0, 0, 1, 0, 0, 1},
};

// Symbol 42 closes the run that 40 and 41 begin in the last group: rock03c, rock03d, rock03e.
inline constexpr cLevelPlacement GROUND_GRND_ROCK_SYMBOL_42_PARTS[] = {
    {"_worlds_bitmaps_grnd_rock03e_png", BM, 0, 0, 1, 0, 0, 1},
};

// The order of the rows matters: the stone comes first and the grass second, so the grass is drawn
// in front of the stone. The grass begins at x = -15.999, left of the clip's own origin, so the
// clip reaches outside its positive quarter. As a "graphic" child the grass takes its picture from
// the composition of its name.
inline constexpr cLevelPlacement GROUND_STONES_STONE_1_PARTS[] = {
    {"_worlds__convertetBitmaps_kamen2", BM, 0, 1.75, 1, 0, 0, 1},
    {"_worlds__plant_trava_Symbol_1993", GR, -15.999, 7, 1, 0, 0, 1},
};

// Here the order is the other way round from Stone_1: both grass clips come first and the stone
// last, so the stone covers the grass where they overlap. Sorting the rows by name or type would
// change the picture.
inline constexpr cLevelPlacement GROUND_STONES_STONE_2_PARTS[] = {
    {"_worlds__plant_trava_Symbol_1987", GR, 1.35, 14.85, 1, 0, 0, 1},
    {"_worlds__plant_trava_Symbol_1988", GR, 70.3, 21.5, 1, 0, 0, 1},
    {"_worlds__convertetBitmaps_kamen", BM, 13.85, -2.499, 1, 0, 0, 1},
};

// Symbol 2004 shows stone7, while stone1 to stone6 belong to 2032 to 2037. The last stone picture
// thus has the lowest symbol number.
inline constexpr cLevelPlacement GROUND_STONES_SYMBOL_2004_PARTS[] = {
    {"_worlds_bitmaps_obj_stone7_png", BM, 0, 0, 1, 0, 0, 1},
};

// From here to 2037 the picture number is the symbol number less 2031: 2032 shows stone1 and 2037
// shows stone6.
inline constexpr cLevelPlacement GROUND_STONES_SYMBOL_2032_PARTS[] = {
    {"_worlds_bitmaps_obj_stone1_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement GROUND_STONES_SYMBOL_2033_PARTS[] = {
    {"_worlds_bitmaps_obj_stone2_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement GROUND_STONES_SYMBOL_2034_PARTS[] = {
    {"_worlds_bitmaps_obj_stone3_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement GROUND_STONES_SYMBOL_2035_PARTS[] = {
    {"_worlds_bitmaps_obj_stone4_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement GROUND_STONES_SYMBOL_2036_PARTS[] = {
    {"_worlds_bitmaps_obj_stone5_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement GROUND_STONES_SYMBOL_2037_PARTS[] = {
    {"_worlds_bitmaps_obj_stone6_png", BM, 0, 0, 1, 0, 0, 1},
};

// Wood pictures do not simply follow the symbol numbers: 2040 shows wood02 and 2039 wood01, but
// 2038 shows wood09 and 2046 wood08. The last three are in the final group.
inline constexpr cLevelPlacement GROUND_WOOD_SYMBOL_2040_PARTS[] = {
    {"_worlds_bitmaps_wood02_png", BM, 0, 0, 1, 0, 0, 1},
};

// House parts.

inline constexpr cLevelPlacement HOME_BUILD_SHADOW01_PARTS[] = {
    {"_worlds__convertetBitmaps_building_side", BM, 0, 0, 1, 0, 0, 1},
};

// Walls come first so that the windows and the door are drawn over them; a wall row moved to the
// end would hide what it overlaps. The closing row stretches the side shadow by about 1.427 along
// x and 2.337 along y: its point (100, 100) lands near (622.19, 241.75) of the house. The clip
// name in the list has two underscores before DOM_1, which the constant's name does not show.
inline constexpr cLevelPlacement HOME_DOM_1_PARTS[] = {
    {"_worlds__HOME_wall03a", MC, 0.15, 264.1, 1, 0, 0, 1},
    {"_worlds__HOME_wall03", MC, 0.3, 9.05, 1, 0, 0, 1},
    {"_worlds__HOME_window04", MC, 41.4, 71.5, 1, 0, 0, 1},
    {"_worlds__HOME_window04", MC, 128.85, 71.5, 1, 0, 0, 1},
    {"_worlds__HOME_window04", MC, 361.35, 71.5, 1, 0, 0, 1},
    {"_worlds__HOME_window04", MC, 272.85, 71.5, 1, 0, 0, 1},
    {"_worlds__HOME_window01", MC, 43.55, 292.5, 1, 0, 0, 1},
    {"_worlds__HOME_window01", MC, 131.5, 291, 1, 0, 0, 1},
    {"_worlds__HOME_window01", MC, 369, 290.5, 1, 0, 0, 1},
    {"_worlds__HOME_window05a", MC, 262.1, 307.5, 1, 0, 0, 1},
    {"_worlds__HOME_door02", MC, 262.35, 368.5, 1, 0, 0, 1},
    {"_worlds__HOME_build_shadow01", MC, 479.5, 8.05, 1.4269256591796875, 0, 0, 2.3370361328125},
};

// A longer house made of two wall pairs, the second set about 511.2 further along x. Three windows
// of each row repeat 244 further on, such as 250.35 + 244 = 494.35. That window starts before the
// second wall at 511.15, so it has to be listed after it, or the wall would cover any part
// reaching past the joint. The list spells this clip with one underscore before DOM_2, unlike
// DOM_1.
inline constexpr cLevelPlacement HOME_DOM_2_PARTS[] = {
    {"_worlds__HOME_wall03a", MC, 0.05, 255.55, 1, 0, 0, 1},
    {"_worlds__HOME_window08", MC, 37.45, 450.1, 1, 0, 0, 1},
    {"_worlds__HOME_wall03", MC, 0, 0.05, 1, 0, 0, 1},
    {"_worlds__HOME_window04", MC, 39.9, 75.55, 1, 0, 0, 1},
    {"_worlds__HOME_window04", MC, 117.9, 75.55, 1, 0, 0, 1},
    {"_worlds__HOME_window04", MC, 331.85, 77.55, 1, 0, 0, 1},
    {"_worlds__HOME_window04", MC, 411.85, 77.55, 1, 0, 0, 1},
    {"_worlds__HOME_window04", MC, 250.35, 77.55, 1, 0, 0, 1},
    {"_worlds__HOME_window01", MC, 43.55, 282.55, 1, 0, 0, 1},
    {"_worlds__HOME_window01", MC, 120.55, 282.55, 1, 0, 0, 1},
    {"_worlds__HOME_window01", MC, 256.55, 282.55, 1, 0, 0, 1},
    {"_worlds__HOME_window01", MC, 336.05, 282.55, 1, 0, 0, 1},
    {"_worlds__HOME_window01", MC, 414.55, 282.55, 1, 0, 0, 1},
    {"_worlds__HOME_wall03a", MC, 511.2, 255.55, 1, 0, 0, 1},
    {"_worlds__HOME_window08", MC, 396.45, 450.1, 1, 0, 0, 1},
    {"_worlds__HOME_wall03", MC, 511.15, 0.05, 1, 0, 0, 1},
    {"_worlds__HOME_window08", MC, 737.45, 450.1, 1, 0, 0, 1},
    {"_worlds__HOME_build_shadow01", MC, 991.05, 0, 1.4269256591796875, 0, 0, 2.3370361328125},
    {"_worlds__HOME_window04", MC, 575.85, 77.55, 1, 0, 0, 1},
    {"_worlds__HOME_window04", MC, 655.85, 77.55, 1, 0, 0, 1},
    {"_worlds__HOME_window04", MC, 494.35, 77.55, 1, 0, 0, 1},
    {"_worlds__HOME_window01", MC, 500.55, 282.55, 1, 0, 0, 1},
    {"_worlds__HOME_window01", MC, 580.05, 282.55, 1, 0, 0, 1},
    {"_worlds__HOME_window01", MC, 658.55, 282.55, 1, 0, 0, 1},
    {"_worlds__HOME_window04", MC, 786.85, 75.55, 1, 0, 0, 1},
    {"_worlds__HOME_window04", MC, 864.85, 75.55, 1, 0, 0, 1},
    {"_worlds__HOME_window01", MC, 790.5, 282.55, 1, 0, 0, 1},
    {"_worlds__HOME_window01", MC, 867.5, 282.55, 1, 0, 0, 1},
};

// DOM_1 places this door at x = 262.35, almost in line with window05a at x = 262.1. An offset
// added here would move the door away from that window.
inline constexpr cLevelPlacement HOME_DOOR02_PARTS[] = {
    {"_worlds_bitmaps_wl_door02_png", BM, 0, 0, 1, 0, 0, 1},
};

// The three walls start at -0.849, 253.9 and 509.9, and the leftmost is listed last, so it lies in
// front where it meets its neighbour. The 853e strips sit at y = -23.999 because that clip holds
// its picture at y = 24: the sum is 0.001, the top of the garage. The third strip follows the
// shadow and is drawn over it; the gate and the side windows come last.
inline constexpr cLevelPlacement HOME_GARAG_1_PARTS[] = {
    {"_worlds__HOME_wall01", MC, 253.9, 9, 1, 0, 0, 1},
    {"_worlds__HOME_wall01", MC, 509.9, 9, 1, 0, 0, 1},
    {"_worlds__HOME_wall01", MC, -0.849, 9, 1, 0, 0, 1},
    {"_worlds__Walls_Symbol_853e", GR, -0.849, -23.999, 1, 0, 0, 1},
    {"_worlds__Walls_Symbol_853e", GR, 253.9, -23.999, 1, 0, 0, 1},
    {"_worlds__HOME_build_shadow01", MC, 733.15, 2.85, 1.4208831787109375, 0, 0, 1.1956787109375},
    {"_worlds__Walls_Symbol_853e", GR, 478.85, -23.999, 1, 0, 0, 1},
    {"_worlds__HOME_gate01", MC, 233.6, 45.7, 1, 0, 0, 1},
    {"_worlds__HOME_window08", MC, 17, 36.9, 1, 0, 0, 1},
    {"_worlds__HOME_window08", MC, 509, 36.9, 1, 0, 0, 1},
};

// The picture name has "gates01" where the clip name has "gate01". Both spellings are keys and
// have to stay as they are.
inline constexpr cLevelPlacement HOME_GATE01_PARTS[] = {
    {"_worlds_bitmaps_wl_gates01_png", BM, 0, 0, 1, 0, 0, 1},
};

// Wall numbers and picture numbers differ: wall01 shows wall_fill00, while wall03 and wall03a show
// fill_wall02 and fill_wall02a. The two words of the picture name also change places between them.
inline constexpr cLevelPlacement HOME_WALL01_PARTS[] = {
    {"_worlds_bitmaps_wall_fill00_jpg", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement HOME_WALL03A_PARTS[] = {
    {"_worlds_bitmaps_fill_wall02a_jpg", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement HOME_WALL03_PARTS[] = {
    {"_worlds_bitmaps_fill_wall02_jpg", BM, 0, 0, 1, 0, 0, 1},
};

// The two houses place this window 13 times in all, 3 in DOM_1 and 10 in DOM_2. An offset or scale
// set here would act on all of them at once, so adjust a single window in the house's own row.
inline constexpr cLevelPlacement HOME_WINDOW01_PARTS[] = {
    {"_worlds_bitmaps_wl_win01_png", BM, 0, 0, 1, 0, 0, 1},
};

// Placed 4 times in DOM_1 and 10 times in DOM_2. In both houses it makes up the row of windows
// with the smaller y, and window01 the row with the larger y.
inline constexpr cLevelPlacement HOME_WINDOW04_PARTS[] = {
    {"_worlds_bitmaps_wl_win04_png", BM, 0, 0, 1, 0, 0, 1},
};

// The clip ends in 05a but its picture in 05b. The pair is joined by this row alone, so take the
// picture name from here and not from the clip name.
inline constexpr cLevelPlacement HOME_WINDOW05A_PARTS[] = {
    {"_worlds_bitmaps_wl_win05b_png", BM, 0, 0, 1, 0, 0, 1},
};

// The picture is a vent, despite the clip's name. DOM_2 places it three times and the garage
// twice.
inline constexpr cLevelPlacement HOME_WINDOW08_PARTS[] = {
    {"_worlds_bitmaps_wl_vent_png", BM, 0, 0, 1, 0, 0, 1},
};

// Cars, machines and the sign post.

inline constexpr cLevelPlacement MACHINE_CAR_SYMBOL_2110_PARTS[] = {
    {"_worlds_bitmaps_car01a_png", BM, 0, 0, 1, 0, 0, 1},
};

// Car symbols do not count pictures one by one: 2110 shows car01a, 2117 car02c and 2127 car04c.
inline constexpr cLevelPlacement MACHINE_CAR_SYMBOL_2117_PARTS[] = {
    {"_worlds_bitmaps_car02c_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement MACHINE_CAR_SYMBOL_2127_PARTS[] = {
    {"_worlds_bitmaps_car04c_png", BM, 0, 0, 1, 0, 0, 1},
};

// The picture lies 2.5 further along y than the clip's origin. A level row that should put the
// picture at y = 300 has to give the clip y = 297.5.
inline constexpr cLevelPlacement MACHINE_EXCAVATOR_SYMBOL_815_A_PARTS[] = {
    {"_worlds__convertetBitmaps_eskavator", BM, 0, 2.5, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement MACHINE_EXCAVATOR_SYMBOL_822_PARTS[] = {
    {"_worlds_bitmaps_excavator_hand06_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement MACHINE_EXCAVATOR_SYMBOL_824_PARTS[] = {
    {"_worlds_bitmaps_excavator_traks02_png", BM, 0, 0, 1, 0, 0, 1},
};

// This post picture has the prefix _worlds_Back_, whereas machine_sign_tube and the save point use
// the sign_tube picture with the prefix _worlds_bitmaps_. The names end alike but are different
// atlas keys. The spelling "fiish" is part of the clip name.
inline constexpr cLevelPlacement MACHINE_FIISH_TUBE_PARTS[] = {
    {"_worlds_Back_sign_tube_jpg", BM, 0, 0, 1, 0, 0, 1},
};

// The sign is held unturned. Symbol_20, Symbol_21 and Symbol_22 each place it with their own turn,
// and it turns about its own point (0, 0), so an offset added here would swing the sign to a
// different place in each of them.
inline constexpr cLevelPlacement MACHINE_SIGN_PARTS[] = {
    {"_worlds_Back_sign4_png", BM, 0, 0, 1, 0, 0, 1},
};

// The post is stretched by 1.75 along y only and starts above the clip's origin: v = 0 of the
// picture lands at y = -47.999 and v = 100 at -47.999 + 175 = 127.001. The save point clip uses
// the same picture with its own stretch and offset.
inline constexpr cLevelPlacement MACHINE_SIGN_TUBE_PARTS[] = {
    {"_worlds_bitmaps_sign_tube_jpg", BM, 0, -47.999, 1, 0, 0, 1.75},
};

// Truck pictures carry a longer prefix that contains the clip's folder as well as
// _worlds_bitmaps_, which the car pictures do not have. Shortening it to match the cars would give
// another atlas key.
inline constexpr cLevelPlacement MACHINE_TRUCK_SYMBOL_2228_PARTS[] = {
    {"_worlds__machine_Truck__worlds_bitmaps_truck01_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement MACHINE_TRUCK_SYMBOL_2232_PARTS[] = {
    {"_worlds__machine_Truck__worlds_bitmaps_truck05_png", BM, 0, 0, 1, 0, 0, 1},
};

// Plants.

inline constexpr cLevelPlacement PLANT_1_PARTS[] = {
    {"_worlds_bitmaps_obj_bush3b_png", BM, 0, 0, 1, 0, 0, 1},
};

// The plant numbers cross the picture letters: plant_1 shows bush3b, plant_2 bush3a and plant_3
// bush4.
inline constexpr cLevelPlacement PLANT_2_PARTS[] = {
    {"_worlds_bitmaps_obj_bush3a_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement PLANT_3_PARTS[] = {
    {"_worlds_bitmaps_obj_bush4_png", BM, 0, 0, 1, 0, 0, 1},
};

// The palms are not in order either: 2091 shows palm03, 2092 palm01 and 2093 palm02. Symbol 2094
// then goes on with tree01.
inline constexpr cLevelPlacement PLANT_DEREVO_SYMBOL_2091_PARTS[] = {
    {"_worlds_bitmaps_palm03_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement PLANT_DEREVO_SYMBOL_2092_PARTS[] = {
    {"_worlds_bitmaps_palm01_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement PLANT_DEREVO_SYMBOL_2093_PARTS[] = {
    {"_worlds_bitmaps_palm02_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement PLANT_DEREVO_SYMBOL_2094_PARTS[] = {
    {"_worlds_bitmaps_tree01_png", BM, 0, 0, 1, 0, 0, 1},
};

// From here to 2031 the grass number is the symbol number less 2025: 2026 shows obj_grass1 and
// 2031 shows obj_grass6.
inline constexpr cLevelPlacement PLANT_SYMBOL_2026_PARTS[] = {
    {"_worlds_bitmaps_obj_grass1_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement PLANT_SYMBOL_2027_PARTS[] = {
    {"_worlds_bitmaps_obj_grass2_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement PLANT_SYMBOL_2028_PARTS[] = {
    {"_worlds_bitmaps_obj_grass3_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement PLANT_SYMBOL_2029_PARTS[] = {
    {"_worlds_bitmaps_obj_grass4_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement PLANT_SYMBOL_2030_PARTS[] = {
    {"_worlds_bitmaps_obj_grass5_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement PLANT_SYMBOL_2031_PARTS[] = {
    {"_worlds_bitmaps_obj_grass6_png", BM, 0, 0, 1, 0, 0, 1},
};

// The post is drawn first and the sign in front of it. The sign's numbers are a turn of 210
// degrees, with a cosine near -0.866 and a sine of -0.5: its point (10, 0) lands at about (8.6 -
// 8.66, 32.05 - 5) = (-0.06, 27.05). For a pure turn a equals d and b equals -c; changing one
// number alone would skew the sign.
inline constexpr cLevelPlacement PLANT_SYMBOL_20_PARTS[] = {
    {"_worlds__machine_fiish_tube", MC, -2.999, 0, 1, 0, 0, 1},
    {"_worlds__machine_sign", MC, 8.6, 32.05, -0.86602783203125, -0.5, 0.5, -0.86602783203125},
};

// Same post, with the sign turned by about -35 degrees. Its point (100, 0) lands near (-32.549 +
// 81.834, -5.749 - 57.426) = (49.285, -63.175). The offset belongs to this angle, so a new angle
// needs a new offset to keep the sign on the post.
inline constexpr cLevelPlacement PLANT_SYMBOL_21_PARTS[] = {
    {"_worlds__machine_fiish_tube", MC, -2.999, 0, 1, 0, 0, 1},
    {"_worlds__machine_sign", MC, -32.549, -5.749, 0.8183441162109375, -0.5742645263671875, 0.5742645263671875, 0.8183441162109375},
};

// The sign is practically straight here: b and c are 1/65536, which moves a point 1000 units out
// by about 0.015. The tiny numbers are kept because the tables hold the level's values unchanged;
// rounding them to 0 would make the tree differ from that data.
inline constexpr cLevelPlacement PLANT_SYMBOL_22_PARTS[] = {
    {"_worlds__machine_fiish_tube", MC, -2.999, 0, 1, 0, 0, 1},
    {"_worlds__machine_sign", MC, -23.349, 1.55, 1, 0.0000152587890625, -0.0000152587890625, 1},
};

// As with the other bushes, the numbers do not follow the letters: S_1 shows bush1b, S_2 bush1c
// and S_3 bush1a.
inline constexpr cLevelPlacement PLANT_S_1_PARTS[] = {
    {"_worlds_bitmaps_obj_bush1b_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement PLANT_S_2_PARTS[] = {
    {"_worlds_bitmaps_obj_bush1c_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement PLANT_S_3_PARTS[] = {
    {"_worlds_bitmaps_obj_bush1a_png", BM, 0, 0, 1, 0, 0, 1},
};

// Symbol 1987 shows grass_dn07, yet 1988 starts again at grass_dn01, and from there the picture
// number is the symbol number less 1987. Stone_2 places both of these clips behind its stone.
inline constexpr cLevelPlacement PLANT_TRAVA_SYMBOL_1987_PARTS[] = {
    {"_worlds_bitmaps_grass_dn07_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement PLANT_TRAVA_SYMBOL_1988_PARTS[] = {
    {"_worlds_bitmaps_grass_dn01_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement PLANT_TRAVA_SYMBOL_1989_PARTS[] = {
    {"_worlds_bitmaps_grass_dn02_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement PLANT_TRAVA_SYMBOL_1992_PARTS[] = {
    {"_worlds_bitmaps_grass_dn05_png", BM, 0, 0, 1, 0, 0, 1},
};

// Stone_1 places this grass in front of its stone, so a change here also alters that stone in each
// level that uses it.
inline constexpr cLevelPlacement PLANT_TRAVA_SYMBOL_1993_PARTS[] = {
    {"_worlds_bitmaps_grass_dn06_png", BM, 0, 0, 1, 0, 0, 1},
};

// Other pieces.

inline constexpr cLevelPlacement TMP_BLACK_HALF_PARTS[] = {
    {"_worlds__convertetBitmaps_fadeHalfCircle", BM, -127.999, 0, 1, 0, 0, 1},
};

// Walls.

inline constexpr cLevelPlacement WALLS_SYMBOL_853A_PARTS[] = {
    {"_worlds__convertetBitmaps_concDet02", BM, 0, 30, 1, 0, 0, 1},
};

// The picture sits 240 along x and 29.5 along y from the clip's origin. To show it at x = 1000, an
// unscaled row has to place the clip at x = 760; if the row scales the clip, the offset is scaled
// too, so a = 2 moves it by 480.
inline constexpr cLevelPlacement WALLS_SYMBOL_853C_1_PARTS[] = {
    {"_worlds__convertetBitmaps_concStolb", BM, 240, 29.5, 1, 0, 0, 1},
};

// Close to 853c_1 but not the same: the offsets here are 241.35 and 24, so swapping one clip for
// the other in a level row shifts the picture origin by 1.35 along x and -5.5 along y.
inline constexpr cLevelPlacement WALLS_SYMBOL_853D_PARTS[] = {
    {"_worlds__convertetBitmaps_concDet05", BM, 241.35, 24, 1, 0, 0, 1},
};

// The garage depends on this y of 24, since its strips are placed at y = -23.999 to cancel it.
// Changing the offset here means changing those three rows as well.
inline constexpr cLevelPlacement WALLS_SYMBOL_853E_PARTS[] = {
    {"_worlds__convertetBitmaps_building_top", BM, 0, 24, 1, 0, 0, 1},
};

// It has the same y offset of 24 as 853d and 853e, plus 1 along x. Unscaled rows at the same y
// therefore give all three pictures the same y origin.
inline constexpr cLevelPlacement WALLS_SYMBOL_853_FUNDAMENT_PARTS[] = {
    {"_worlds__convertetBitmaps_cement_block", BM, 1, 24, 1, 0, 0, 1},
};

// Further compositions several levels hold alike.

inline constexpr cLevelPlacement CONSTRUCT_CABEL_SYMBOL_808_PARTS[] = {
    {"_worlds_bitmaps_cabel_weel01_png", BM, 0, 0, 1, 0, 0, 1},
};

// The first of the pallet pictures, pallet00; the others stand with the building-site props
// further up.
inline constexpr cLevelPlacement CONSTRUCT_PALKI_LESTNICA_SYMBOL_837_PARTS[] = {
    {"_worlds_bitmaps_pallet00_png", BM, 0, 0, 1, 0, 0, 1},
};

// Symbol 849 shows support_wood, a picture without a number, while 847 further up shows support02.
inline constexpr cLevelPlacement CONSTRUCT_SYMBOL_849_PARTS[] = {
    {"_worlds_bitmaps_support_wood_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement GROUND_GRND_DIRT_SYMBOL_1839_PARTS[] = {
    {"_worlds_bitmaps_grnd_dirt01a_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement GROUND_GRND_DIRT_SYMBOL_1842_PARTS[] = {
    {"_worlds_bitmaps_grnd_dirt02a_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement GROUND_GRND_DIRT_SYMBOL_1843_PARTS[] = {
    {"_worlds_bitmaps_grnd_dirt02b_png", BM, 0, 0, 1, 0, 0, 1},
};

// Symbol 1845 shows a lettered variant, dirt03a. The shared list has no clip for a plain dirt03
// picture, so a level that needs one has to hold it in its own table.
inline constexpr cLevelPlacement GROUND_GRND_DIRT_SYMBOL_1845_PARTS[] = {
    {"_worlds_bitmaps_grnd_dirt03a_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement GROUND_GRND_DIRT_SYMBOL_1851_PARTS[] = {
    {"_worlds_bitmaps_grnd_dirt05a_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement GROUND_GRND_DIRT_SYMBOL_1853_PARTS[] = {
    {"_worlds_bitmaps_grnd_dirt06a_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement GROUND_GRND_DIRT_SYMBOL_1855_PARTS[] = {
    {"_worlds_bitmaps_grnd_dirt07a_png", BM, 0, 0, 1, 0, 0, 1},
};

// Symbol 1943 shows dirt00, the lowest picture number, although its symbol number is the highest
// of the dirt clips. It directly precedes the plant symbol 1944.
inline constexpr cLevelPlacement GROUND_GRND_DIRT_SYMBOL_1943_PARTS[] = {
    {"_worlds_bitmaps_grnd_dirt00_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement GROUND_GRND_PLANT_SYMBOL_1950_PARTS[] = {
    {"_worlds_bitmaps_grnd_grass02a_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement GROUND_GRND_PLANT_SYMBOL_1959_PARTS[] = {
    {"_worlds_bitmaps_grnd_grass05a_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement GROUND_GRND_PLANT_SYMBOL_1961_PARTS[] = {
    {"_worlds_bitmaps_grnd_grass06a_png", BM, 0, 0, 1, 0, 0, 1},
};

// Symbol 29 shows the plain rock01, and the lettered pictures follow from 30 onwards. With 31 and
// 32 from the terrain group the run is complete up to rock01e.
inline constexpr cLevelPlacement GROUND_GRND_ROCK_SYMBOL_29_PARTS[] = {
    {"_worlds_bitmaps_grnd_rock01_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement GROUND_GRND_ROCK_SYMBOL_30_PARTS[] = {
    {"_worlds_bitmaps_grnd_rock01a_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement GROUND_GRND_ROCK_SYMBOL_33_PARTS[] = {
    {"_worlds_bitmaps_grnd_rock01d_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement GROUND_GRND_ROCK_SYMBOL_34_PARTS[] = {
    {"_worlds_bitmaps_grnd_rock01e_png", BM, 0, 0, 1, 0, 0, 1},
};

// A new picture number starts here: 35 shows rock02 and 36 shows rock02a. Symbols 37 to 39 have no
// shared composition.
inline constexpr cLevelPlacement GROUND_GRND_ROCK_SYMBOL_35_PARTS[] = {
    {"_worlds_bitmaps_grnd_rock02_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement GROUND_GRND_ROCK_SYMBOL_36_PARTS[] = {
    {"_worlds_bitmaps_grnd_rock02a_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement GROUND_GRND_ROCK_SYMBOL_40_PARTS[] = {
    {"_worlds_bitmaps_grnd_rock03c_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement GROUND_GRND_ROCK_SYMBOL_41_PARTS[] = {
    {"_worlds_bitmaps_grnd_rock03d_png", BM, 0, 0, 1, 0, 0, 1},
};

// Symbol 2038 shows wood09, so the picture numbers start high and drop to wood01 at 2039.
inline constexpr cLevelPlacement GROUND_WOOD_SYMBOL_2038_PARTS[] = {
    {"_worlds_bitmaps_wood09_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement GROUND_WOOD_SYMBOL_2039_PARTS[] = {
    {"_worlds_bitmaps_wood01_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement GROUND_WOOD_SYMBOL_2046_PARTS[] = {
    {"_worlds_bitmaps_wood08_png", BM, 0, 0, 1, 0, 0, 1},
};

// A new shared composition takes two steps: the array, placed above the list, and a row in the
// list with the exact clip name. An array without its row still compiles, but a lookup by name
// cannot find it.
inline constexpr cLevelPlacement PLANT_SYMBOL_2022_PARTS[] = {
    {"_worlds_bitmaps_obj_bush2_png", BM, 0, 0, 1, 0, 0, 1},
};

// Every composition above and the play objects (cLevelPlayObjects.h) by clip name. A level
// table looks here for a clip name that its own list does not hold.
inline constexpr cLevelComposition SHARED_COMPOSITIONS[] = {
    {"_FLD_LEVEL_Finish", LEVEL_FINISH_PARTS},
    {"_worlds__Construct___savepoint", CONSTRUCT_SAVEPOINT_PARTS},
    {"_FLD_BONUS__savePoint", BONUS_SAVEPOINT_PARTS},
    {"_FLD_BUGGY_mcEmpty_ins", BUGGY_MCEMPTY_INS_PARTS},
    {"car_container", CAR_CONTAINER_PARTS},
    {"_FLD_BONUS__new_bonuses_bonus1", BONUS_NEW_BONUSES_BONUS1_PARTS},
    {"_FLD_BONUS__new_bonuses_bonus2", BONUS_NEW_BONUSES_BONUS2_PARTS},
    {"_FLD_BONUS__new_bonuses_bonus3", BONUS_NEW_BONUSES_BONUS3_PARTS},
    {"_FLD_BONUS__new_bonuses_bonus4", BONUS_NEW_BONUSES_BONUS4_PARTS},
    {"_FLD_BONUS_breakeble_b_box04b", BONUS_BREAKEBLE_B_BOX04B_PARTS},
    {"_FLD_BONUS_breakeble_b_box04c", BONUS_BREAKEBLE_B_BOX04C_PARTS},
    {"_FLD_BONUS_breakeble_b_box05a", BONUS_BREAKEBLE_B_BOX05A_PARTS},
    {"_FLD_BONUS_breakeble_b_box05b", BONUS_BREAKEBLE_B_BOX05B_PARTS},
    {"_FLD_BONUS_breakeble_b_box05c", BONUS_BREAKEBLE_B_BOX05C_PARTS},
    {"_FLD_BONUS_breakeble_b_punk01", BONUS_BREAKEBLE_B_PUNK01_PARTS},
    {"_FLD_BONUS_breakeble_b_punk02", BONUS_BREAKEBLE_B_PUNK02_PARTS},
    {"_worlds__Construct__barrels_Symbol_2006", CONSTRUCT_BARRELS_SYMBOL_2006_PARTS},
    {"_worlds__Construct__barrels_Symbol_2009", CONSTRUCT_BARRELS_SYMBOL_2009_PARTS},
    {"_worlds__Construct__boxes_Symbol_2013", CONSTRUCT_BOXES_SYMBOL_2013_PARTS},
    {"_worlds__Construct__boxes_Symbol_2014", CONSTRUCT_BOXES_SYMBOL_2014_PARTS},
    {"_worlds__Construct__boxes_Symbol_2015", CONSTRUCT_BOXES_SYMBOL_2015_PARTS},
    {"_worlds__Construct__boxes_Symbol_2016", CONSTRUCT_BOXES_SYMBOL_2016_PARTS},
    {"_worlds__Construct__boxes_Symbol_2017", CONSTRUCT_BOXES_SYMBOL_2017_PARTS},
    {"_worlds__Construct__boxes_Symbol_2018", CONSTRUCT_BOXES_SYMBOL_2018_PARTS},
    {"_worlds__Construct__Palki_lestnica_Symbol_827", CONSTRUCT_PALKI_LESTNICA_SYMBOL_827_PARTS},
    {"_worlds__Construct__Palki_lestnica_Symbol_828", CONSTRUCT_PALKI_LESTNICA_SYMBOL_828_PARTS},
    {"_worlds__Construct__Palki_lestnica_Symbol_829", CONSTRUCT_PALKI_LESTNICA_SYMBOL_829_PARTS},
    {"_worlds__Construct__Palki_lestnica_Symbol_830", CONSTRUCT_PALKI_LESTNICA_SYMBOL_830_PARTS},
    {"_worlds__Construct__Palki_lestnica_Symbol_838", CONSTRUCT_PALKI_LESTNICA_SYMBOL_838_PARTS},
    {"_worlds__Construct__Palki_lestnica_Symbol_840", CONSTRUCT_PALKI_LESTNICA_SYMBOL_840_PARTS},
    {"_worlds__Construct__Palki_lestnica_Symbol_841", CONSTRUCT_PALKI_LESTNICA_SYMBOL_841_PARTS},
    {"_worlds__Construct_Symbol_847", CONSTRUCT_SYMBOL_847_PARTS},
    {"_worlds__Construct_Symbol_851_a", CONSTRUCT_SYMBOL_851_A_PARTS},
    {"_worlds__Construct__Zabor_Symbol_932_\xd1\x81", CONSTRUCT_ZABOR_SYMBOL_932_ES_PARTS},
    {"_worlds__Construct__Zabor_Symbol_934", CONSTRUCT_ZABOR_SYMBOL_934_PARTS},
    {"_worlds_ground1a", GROUND1A_PARTS},
    {"_worlds_ground1b", GROUND1B_PARTS},
    {"_worlds_ground1c", GROUND1C_PARTS},
    {"_worlds_ground1d", GROUND1D_PARTS},
    {"_worlds_ground1", GROUND1_PARTS},
    {"_worlds_ground2a", GROUND2A_PARTS},
    {"_worlds_ground2b", GROUND2B_PARTS},
    {"_worlds_ground2c", GROUND2C_PARTS},
    {"_worlds_ground2d", GROUND2D_PARTS},
    {"_worlds_ground2", GROUND2_PARTS},
    {"_worlds__Ground__Beton_4", GROUND_BETON_4_PARTS},
    {"_worlds__Ground__Beton_Symbol_783", GROUND_BETON_SYMBOL_783_PARTS},
    {"_worlds__Ground__grnd_dirt_4a", GROUND_GRND_DIRT_4A_PARTS},
    {"_worlds__Ground__grnd_dirt_4b", GROUND_GRND_DIRT_4B_PARTS},
    {"_worlds__Ground__grnd_dirt_4", GROUND_GRND_DIRT_4_PARTS},
    {"_worlds__Ground__grnd_dirt_Symbol_1838", GROUND_GRND_DIRT_SYMBOL_1838_PARTS},
    {"_worlds__Ground__grnd_dirt_Symbol_1840", GROUND_GRND_DIRT_SYMBOL_1840_PARTS},
    {"_worlds__Ground__grnd_dirt_Symbol_1841", GROUND_GRND_DIRT_SYMBOL_1841_PARTS},
    {"_worlds__Ground__grnd_dirt_Symbol_1852", GROUND_GRND_DIRT_SYMBOL_1852_PARTS},
    {"_worlds__Ground__grnd_plant_4a", GROUND_GRND_PLANT_4A_PARTS},
    {"_worlds__Ground__grnd_plant_4b", GROUND_GRND_PLANT_4B_PARTS},
    {"_worlds__Ground__grnd_plant_4", GROUND_GRND_PLANT_4_PARTS},
    {"_worlds__Ground__grnd_plant_Symbol_1944", GROUND_GRND_PLANT_SYMBOL_1944_PARTS},
    {"_worlds__Ground__grnd_plant_Symbol_1947", GROUND_GRND_PLANT_SYMBOL_1947_PARTS},
    {"_worlds__Ground__grnd_plant_Symbol_1948", GROUND_GRND_PLANT_SYMBOL_1948_PARTS},
    {"_worlds__Ground__grnd_plant_Symbol_1949", GROUND_GRND_PLANT_SYMBOL_1949_PARTS},
    {"_worlds__Ground__grnd_plant_Symbol_1951", GROUND_GRND_PLANT_SYMBOL_1951_PARTS},
    {"_worlds__Ground__grnd_plant_Symbol_1953", GROUND_GRND_PLANT_SYMBOL_1953_PARTS},
    {"_worlds__Ground__grnd_plant_Symbol_1954", GROUND_GRND_PLANT_SYMBOL_1954_PARTS},
    {"_worlds__Ground__grnd_plant_Symbol_1960", GROUND_GRND_PLANT_SYMBOL_1960_PARTS},
    {"_worlds__Ground__grnd_plant_Symbol_1962", GROUND_GRND_PLANT_SYMBOL_1962_PARTS},
    {"_worlds__Ground__grnd_rock_Symbol_31", GROUND_GRND_ROCK_SYMBOL_31_PARTS},
    {"_worlds__Ground__grnd_rock_Symbol_32", GROUND_GRND_ROCK_SYMBOL_32_PARTS},
    {"_worlds__Ground__grnd_rock_Symbol_42", GROUND_GRND_ROCK_SYMBOL_42_PARTS},
    {"_worlds__Ground__stones_Stone_1", GROUND_STONES_STONE_1_PARTS},
    {"_worlds__Ground__stones_Stone_2", GROUND_STONES_STONE_2_PARTS},
    {"_worlds__Ground__stones_Symbol_2004", GROUND_STONES_SYMBOL_2004_PARTS},
    {"_worlds__Ground__stones_Symbol_2032", GROUND_STONES_SYMBOL_2032_PARTS},
    {"_worlds__Ground__stones_Symbol_2033", GROUND_STONES_SYMBOL_2033_PARTS},
    {"_worlds__Ground__stones_Symbol_2034", GROUND_STONES_SYMBOL_2034_PARTS},
    {"_worlds__Ground__stones_Symbol_2035", GROUND_STONES_SYMBOL_2035_PARTS},
    {"_worlds__Ground__stones_Symbol_2036", GROUND_STONES_SYMBOL_2036_PARTS},
    {"_worlds__Ground__stones_Symbol_2037", GROUND_STONES_SYMBOL_2037_PARTS},
    {"_worlds__Ground__wood_Symbol_2040", GROUND_WOOD_SYMBOL_2040_PARTS},
    {"_worlds__HOME_build_shadow01", HOME_BUILD_SHADOW01_PARTS},
    {"_worlds__HOME__DOM_1", HOME_DOM_1_PARTS},
    {"_worlds__HOME_DOM_2", HOME_DOM_2_PARTS},
    {"_worlds__HOME_door02", HOME_DOOR02_PARTS},
    {"_worlds__HOME__GARAG_1", HOME_GARAG_1_PARTS},
    {"_worlds__HOME_gate01", HOME_GATE01_PARTS},
    {"_worlds__HOME_wall01", HOME_WALL01_PARTS},
    {"_worlds__HOME_wall03a", HOME_WALL03A_PARTS},
    {"_worlds__HOME_wall03", HOME_WALL03_PARTS},
    {"_worlds__HOME_window01", HOME_WINDOW01_PARTS},
    {"_worlds__HOME_window04", HOME_WINDOW04_PARTS},
    {"_worlds__HOME_window05a", HOME_WINDOW05A_PARTS},
    {"_worlds__HOME_window08", HOME_WINDOW08_PARTS},
    {"_worlds__machine_Car_Symbol_2110", MACHINE_CAR_SYMBOL_2110_PARTS},
    {"_worlds__machine_Car_Symbol_2117", MACHINE_CAR_SYMBOL_2117_PARTS},
    {"_worlds__machine_Car_Symbol_2127", MACHINE_CAR_SYMBOL_2127_PARTS},
    {"_worlds__machine_Excavator_Symbol_815_a", MACHINE_EXCAVATOR_SYMBOL_815_A_PARTS},
    {"_worlds__machine_Excavator_Symbol_822", MACHINE_EXCAVATOR_SYMBOL_822_PARTS},
    {"_worlds__machine_Excavator_Symbol_824", MACHINE_EXCAVATOR_SYMBOL_824_PARTS},
    {"_worlds__machine_fiish_tube", MACHINE_FIISH_TUBE_PARTS},
    {"_worlds__machine_sign", MACHINE_SIGN_PARTS},
    {"_worlds__machine_sign_tube", MACHINE_SIGN_TUBE_PARTS},
    {"_worlds__machine_Truck_Symbol_2228", MACHINE_TRUCK_SYMBOL_2228_PARTS},
    {"_worlds__machine_Truck_Symbol_2232", MACHINE_TRUCK_SYMBOL_2232_PARTS},
    {"_worlds__plant_1", PLANT_1_PARTS},
    {"_worlds__plant_2", PLANT_2_PARTS},
    {"_worlds__plant_3", PLANT_3_PARTS},
    {"_worlds__plant_derevo_Symbol_2091", PLANT_DEREVO_SYMBOL_2091_PARTS},
    {"_worlds__plant_derevo_Symbol_2092", PLANT_DEREVO_SYMBOL_2092_PARTS},
    {"_worlds__plant_derevo_Symbol_2093", PLANT_DEREVO_SYMBOL_2093_PARTS},
    {"_worlds__plant_derevo_Symbol_2094", PLANT_DEREVO_SYMBOL_2094_PARTS},
    {"_worlds__plant_Symbol_2026", PLANT_SYMBOL_2026_PARTS},
    {"_worlds__plant_Symbol_2027", PLANT_SYMBOL_2027_PARTS},
    {"_worlds__plant_Symbol_2028", PLANT_SYMBOL_2028_PARTS},
    {"_worlds__plant_Symbol_2029", PLANT_SYMBOL_2029_PARTS},
    {"_worlds__plant_Symbol_2030", PLANT_SYMBOL_2030_PARTS},
    {"_worlds__plant_Symbol_2031", PLANT_SYMBOL_2031_PARTS},
    {"_worlds__plant_Symbol_20", PLANT_SYMBOL_20_PARTS},
    {"_worlds__plant_Symbol_21", PLANT_SYMBOL_21_PARTS},
    {"_worlds__plant_Symbol_22", PLANT_SYMBOL_22_PARTS},
    {"_worlds__plant_S_1", PLANT_S_1_PARTS},
    {"_worlds__plant_S_2", PLANT_S_2_PARTS},
    {"_worlds__plant_S_3", PLANT_S_3_PARTS},
    {"_worlds__plant_trava_Symbol_1987", PLANT_TRAVA_SYMBOL_1987_PARTS},
    {"_worlds__plant_trava_Symbol_1988", PLANT_TRAVA_SYMBOL_1988_PARTS},
    {"_worlds__plant_trava_Symbol_1989", PLANT_TRAVA_SYMBOL_1989_PARTS},
    {"_worlds__plant_trava_Symbol_1992", PLANT_TRAVA_SYMBOL_1992_PARTS},
    {"_worlds__plant_trava_Symbol_1993", PLANT_TRAVA_SYMBOL_1993_PARTS},
    {"_worlds__tmp_black_half", TMP_BLACK_HALF_PARTS},
    {"_worlds__Walls_Symbol_853a", WALLS_SYMBOL_853A_PARTS},
    {"_worlds__Walls_Symbol_853c_1", WALLS_SYMBOL_853C_1_PARTS},
    {"_worlds__Walls_Symbol_853d", WALLS_SYMBOL_853D_PARTS},
    {"_worlds__Walls_Symbol_853e", WALLS_SYMBOL_853E_PARTS},
    {"_worlds__Walls_Symbol_853_fundament", WALLS_SYMBOL_853_FUNDAMENT_PARTS},
    {"_worlds__Construct__Cabel_Symbol_808", CONSTRUCT_CABEL_SYMBOL_808_PARTS},
    {"_worlds__Construct__Palki_lestnica_Symbol_837", CONSTRUCT_PALKI_LESTNICA_SYMBOL_837_PARTS},
    {"_worlds__Construct_Symbol_849", CONSTRUCT_SYMBOL_849_PARTS},
    {"_worlds__Ground__grnd_dirt_Symbol_1839", GROUND_GRND_DIRT_SYMBOL_1839_PARTS},
    {"_worlds__Ground__grnd_dirt_Symbol_1842", GROUND_GRND_DIRT_SYMBOL_1842_PARTS},
    {"_worlds__Ground__grnd_dirt_Symbol_1843", GROUND_GRND_DIRT_SYMBOL_1843_PARTS},
    {"_worlds__Ground__grnd_dirt_Symbol_1845", GROUND_GRND_DIRT_SYMBOL_1845_PARTS},
    {"_worlds__Ground__grnd_dirt_Symbol_1851", GROUND_GRND_DIRT_SYMBOL_1851_PARTS},
    {"_worlds__Ground__grnd_dirt_Symbol_1853", GROUND_GRND_DIRT_SYMBOL_1853_PARTS},
    {"_worlds__Ground__grnd_dirt_Symbol_1855", GROUND_GRND_DIRT_SYMBOL_1855_PARTS},
    {"_worlds__Ground__grnd_dirt_Symbol_1943", GROUND_GRND_DIRT_SYMBOL_1943_PARTS},
    {"_worlds__Ground__grnd_plant_Symbol_1950", GROUND_GRND_PLANT_SYMBOL_1950_PARTS},
    {"_worlds__Ground__grnd_plant_Symbol_1959", GROUND_GRND_PLANT_SYMBOL_1959_PARTS},
    {"_worlds__Ground__grnd_plant_Symbol_1961", GROUND_GRND_PLANT_SYMBOL_1961_PARTS},
    {"_worlds__Ground__grnd_rock_Symbol_29", GROUND_GRND_ROCK_SYMBOL_29_PARTS},
    {"_worlds__Ground__grnd_rock_Symbol_30", GROUND_GRND_ROCK_SYMBOL_30_PARTS},
    {"_worlds__Ground__grnd_rock_Symbol_33", GROUND_GRND_ROCK_SYMBOL_33_PARTS},
    {"_worlds__Ground__grnd_rock_Symbol_34", GROUND_GRND_ROCK_SYMBOL_34_PARTS},
    {"_worlds__Ground__grnd_rock_Symbol_35", GROUND_GRND_ROCK_SYMBOL_35_PARTS},
    {"_worlds__Ground__grnd_rock_Symbol_36", GROUND_GRND_ROCK_SYMBOL_36_PARTS},
    {"_worlds__Ground__grnd_rock_Symbol_40", GROUND_GRND_ROCK_SYMBOL_40_PARTS},
    {"_worlds__Ground__grnd_rock_Symbol_41", GROUND_GRND_ROCK_SYMBOL_41_PARTS},
    {"_worlds__Ground__wood_Symbol_2038", GROUND_WOOD_SYMBOL_2038_PARTS},
    {"_worlds__Ground__wood_Symbol_2039", GROUND_WOOD_SYMBOL_2039_PARTS},
    {"_worlds__Ground__wood_Symbol_2046", GROUND_WOOD_SYMBOL_2046_PARTS},
    {"_worlds__plant_Symbol_2022", PLANT_SYMBOL_2022_PARTS},
};

}  // namespace level_parts
