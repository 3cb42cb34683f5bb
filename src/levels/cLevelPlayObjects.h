#pragma once

#include "cLevelPlacement.h"

// What every level's table shares: the short names of the node types, and the compositions
// of the play objects, which are the same in every tree (the finish picture, the save point
// clip with its post and sign, the vehicle's empty layer, the four coins with their pictures).
namespace level_parts {

inline constexpr eNodeType MC = eNodeType::MOVIE_CLIP;
inline constexpr eNodeType GR = eNodeType::GRAPHIC;
inline constexpr eNodeType BM = eNodeType::BITMAP;
inline constexpr eNodeType SH = eNodeType::SHAPE;

inline constexpr cLevelPlacement LEVEL_FINISH_PARTS[] = {
    {"_FLD_INTERFACE_bitmaps_finish_png", BM, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement CONSTRUCT_SAVEPOINT_PARTS[] = {
    {"_worlds_bitmaps_sign_tube_jpg", BM, 21, 32.3, 1, 0, 0, 1.251953125},
    {"_worlds_bitmaps_sign_save_png", BM, 0, 38.25, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement BONUS_SAVEPOINT_PARTS[] = {
    {"_worlds__Construct___savepoint", MC, -9.199, -123.099, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement BUGGY_MCEMPTY_INS_PARTS[] = {
    {"shape", SH, 0, 0, 1, 0, 0, 1},
    {"shape", SH, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement CAR_CONTAINER_PARTS[] = {
    {"_FLD_BUGGY_mcEmpty_ins", MC, 0, 0, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement BONUS_NEW_BONUSES_BONUS1_PARTS[] = {
    {"_FLD_BONUS__new_bonuses_bitmaps_25_25_0000_png", BM, -14.999, -14.999, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement BONUS_NEW_BONUSES_BONUS2_PARTS[] = {
    {"_FLD_BONUS__new_bonuses_bitmaps_100_100_0000_png", BM, -16.999, -16.999, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement BONUS_NEW_BONUSES_BONUS3_PARTS[] = {
    {"_FLD_BONUS__new_bonuses_bitmaps_50_50_0000_png", BM, -14.999, -14.999, 1, 0, 0, 1},
};

inline constexpr cLevelPlacement BONUS_NEW_BONUSES_BONUS4_PARTS[] = {
    {"_FLD_BONUS__new_bonuses_bitmaps_250_250_0000_png", BM, -19.999, -19.999, 1, 0, 0, 1},
};

}  // namespace level_parts
