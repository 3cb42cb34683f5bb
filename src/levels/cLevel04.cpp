/*
 * Builds the whole fifth level as a tree of named clips, using only constant tables. Control
 * starts at ROOT, which names "level04"; that list places clips by name, and a name leads through
 * the COMPOSITIONS table, or the shared one, to the list of what that clip holds, until a list
 * holds nothing but bitmaps. Strings are the only link between a placement and its composition, so
 * both spellings have to agree exactly. A row's place in its list is also its drawing depth:
 * inserting or moving a row changes what covers what, and shifts the trailing index numbers and
 * the ranges quoted in comments.
 */
#include "cLevel04.h"

#include "cLevelSharedParts.h"
#include "cLevelTable.h"

// The tree of the fifth level played. Every number stands as the level holds it: positions are
// multiples of 0.05 (a negative one 0.001 nearer zero, -15 as -14.999) and the matrix values
// a, b, c, d multiples of 1/65536, written out in full.
//
// Root children in draw order, back to front: back terrain 0-28, back plants, the finish 32 and the
// house 34 among them 29-48, back rocks 49-65 and 74, plants 66-73, shades 75-77, the main terrain
// 78-232, save points 233-236, ground decoration with sign posts among it 237-428, the vehicle's
// layer 429, the collectables 430, the sign post at the finish 431 and the foreground plants
// 432-488.

namespace {

using namespace level_parts;

// Compositions: what every clip of a name holds, given once (the play objects and the compositions
// several levels share are in cLevelSharedParts.h).

// Coins and breakable boxes: each one picture. The box04a boxes show the box4b picture.

constexpr cLevelPlacement BONUS_BREAKEBLE_B_BOX04A_PARTS[] = {
    {"_FLD_BONUS_breakeble_tmp_bitmaps_obj_box4b_png", BM, 0, 0, 1, 0, 0, 1},
};

// Ground decoration.

constexpr cLevelPlacement GROUND_DIRT_4_PARTS[] = {
    {"_worlds_bitmaps_grnd_dirt04_png", BM, 0, 0, 1, 0, 0, 1},
};

// Placed once, as child 328 on the floor of the valley at (-3005.099, 1847.55). Its b of -0.061 is
// a turn of about 3.5 degrees, rising to the right. It lies between dirt pieces 284, which falls
// by about 15 degrees, and 285, which rises by about 25, so it carries the chain through the
// lowest stretch. The bitmap sits at (0, 0) with the identity matrix, so the placement's own
// position and matrix reach the picture unchanged.
constexpr cLevelPlacement GROUND_DIRT_4A_PARTS[] = {
    {"_worlds_bitmaps_grnd_dirt04a_png", BM, 0, 0, 1, 0, 0, 1},
};

// Serves children 319 and 334, both on ground that rises to the right. A negative b beside a
// positive a gives that direction, because y grows downward: 319 has b = -0.379, about 22 degrees,
// and 334 has b = -0.548, about 33 degrees. Child 319 stands at y 1005.4 next to strip 163, whose
// origin is at y 1016.35, so the picture's origin is 10.95 above the strip's. If the strip is
// moved, the dirt has to move by the same amount.
constexpr cLevelPlacement GROUND_DIRT_4B_PARTS[] = {
    {"_worlds_bitmaps_grnd_dirt04b_png", BM, 0, 0, 1, 0, 0, 1},
};

// Used by children 295 and 363 in two different ways. Child 295 is a plain turn of 22.5 degrees (a
// = 0.924, b = 0.383) down the valley's left wall. Child 363 is mirrored: a*d - b*c = -0.937 *
// 0.937 - 0.350 * 0.350, which is about -1, and a negative result means the picture is flipped as
// well as turned. A bitmap changed here therefore shows in both senses, once as drawn and once
// reversed.
constexpr cLevelPlacement GROUND_DIRT_SYMBOL_1842_PARTS[] = {
    {"_worlds_bitmaps_grnd_dirt02a_png", BM, 0, 0, 1, 0, 0, 1},
};

// Both uses, 289 and 366, turn the picture past a right angle, so its top points downward. Child
// 289 has a = -0.875 and b = 0.485, a turn of about 151 degrees; child 366 has a = b = -0.707, a
// turn of 135 degrees the other way. In both, a and d carry the same sign and b and c opposite
// signs, which makes them pure turns and not mirrored placements, although a is negative.
constexpr cLevelPlacement GROUND_DIRT_SYMBOL_1843_PARTS[] = {
    {"_worlds_bitmaps_grnd_dirt02b_png", BM, 0, 0, 1, 0, 0, 1},
};

// The dirt used most, with twelve placements. Children 282 to 286 follow the bowl of the valley
// from left to right, and their turns can be read from a and b: about 56, 35 and 15 degrees
// falling, then 25 and 55 degrees rising. The y values agree, going 1644.25, 1743.9, 1817.2,
// 1839.4 and back to 1792.2. Children 287, 303, 305 and 369 have a negative a and are turned past
// the upright. Because the origin is the turning point, an offset in this list would shift each of
// the twelve in a different direction.
constexpr cLevelPlacement GROUND_DIRT_SYMBOL_1845_PARTS[] = {
    {"_worlds_bitmaps_grnd_dirt03a_png", BM, 0, 0, 1, 0, 0, 1},
};

// Only child 299 shows this picture, at (-3160.199, 1775.6). It fills the valley's left slope
// between 283 at x -3184.499 and 284 at x -3088.099, both of which use the other dirt03 picture.
// Its turn of about 33 degrees (b = 0.546) likewise lies between their 35 and 15 degrees, so the
// row bends steadily toward the floor. Being later in the root list, it is drawn over both
// neighbours where they overlap.
constexpr cLevelPlacement GROUND_DIRT_SYMBOL_1846_PARTS[] = {
    {"_worlds_bitmaps_grnd_dirt03b_png", BM, 0, 0, 1, 0, 0, 1},
};

// Child 320 lies on the middle hollow with a turn of about 16 degrees, falling to the right. Child
// 370 belongs to the flipped group in the pit and has a = d = -0.891 with b = 0.454 and c =
// -0.454. There a*d - b*c = 0.794 + 0.206 = 1, so it is a turn of 153 degrees and not a mirror
// image, unlike 363, 364 and 368 in the same group. Changing the sign of a alone would break the
// right angle between its axes.
constexpr cLevelPlacement GROUND_DIRT_SYMBOL_1851_PARTS[] = {
    {"_worlds_bitmaps_grnd_dirt05a_png", BM, 0, 0, 1, 0, 0, 1},
};

// Placed once, as child 292 at (-3420.349, 1410.6), where the lower route starts to fall toward
// the valley. The turn is about 8.6 degrees (b = 0.150). Strip 135 under it has its origin at
// (-3420.549, 1422.65), almost the same x, which puts the dirt's origin 12.05 above the strip's.
// That difference has to be kept when either of the two is moved, as nothing in the tables ties
// them together.
constexpr cLevelPlacement GROUND_DIRT_SYMBOL_1852_PARTS[] = {
    {"_worlds_bitmaps_grnd_dirt06_png", BM, 0, 0, 1, 0, 0, 1},
};

// Five children share this picture, and their matrices cover nearly every kind of placement. Child
// 304 falls by about 26 degrees and 325 rises by 15; 290 stands almost upright at 89 degrees (a =
// 0.013, b = 0.999); 288 is turned by about 152 degrees. Child 365 is mirrored: a = 0.681, b = c =
// 0.729 and d = -0.681 give a*d - b*c of about -1. Its negative value is d and not a, so looking
// at a alone does not tell whether a piece is flipped.
constexpr cLevelPlacement GROUND_DIRT_SYMBOL_1853_PARTS[] = {
    {"_worlds_bitmaps_grnd_dirt06a_png", BM, 0, 0, 1, 0, 0, 1},
};

// Only child 322 uses it, at (-2000.349, 985.6) on the middle hollow, with a turn of 5.5 degrees
// rising to the right (b = -0.096). The two dirt07 pictures are separate compositions, because a
// composition names a fixed bitmap and a placement cannot choose another. To show the variant
// picture at this spot, the placement's clip name has to change; editing this list would be the
// other way, and here it would affect just the one child.
constexpr cLevelPlacement GROUND_DIRT_SYMBOL_1854_PARTS[] = {
    {"_worlds_bitmaps_grnd_dirt07_png", BM, 0, 0, 1, 0, 0, 1},
};

// Child 265 stands unturned beside the first save point, at (-3894.799, 1662.4) against the save
// point's (-3922.149, 1670.05). Child 326 is turned by about 30 degrees on the small staircase of
// the middle hollow. Child 367 in the pit has a = 0.961 and d = -0.961 with b = c = -0.264, which
// turns the picture upside down by mirroring it top to bottom. All three take their place from the
// root list, since the bitmap adds no offset of its own.
constexpr cLevelPlacement GROUND_DIRT_SYMBOL_1855_PARTS[] = {
    {"_worlds_bitmaps_grnd_dirt07a_png", BM, 0, 0, 1, 0, 0, 1},
};

// The grass that lines the start and the finish, placed 32 times in the root. In the start row,
// 237 to 242, the pieces stand 101 to 105 apart at y 1307.05, which is 9.05 above the origin of
// ground strip 102. In the finish row they share y 585.35, 14.8 above strip 83. List order is not
// x order there: 411, 412 and 413 stand at -792.149, -582.099 and -688.399. A picture of another
// width would open gaps or overlaps in these rows.
constexpr cLevelPlacement GROUND_PLANT_4_PARTS[] = {
    {"_worlds_bitmaps_grnd_grass04_png", BM, 0, 0, 1, 0, 0, 1},
};

// Used once, as child 344 at (-1270.299, 1003.5), on the far side of the small crest before the
// second save point. Strip 164 beneath it is a ground1a piece, the kind laid where the ground
// falls to the right, and the grass agrees with it: b = 0.413 is a fall of about 24 degrees. Its
// origin is 13.65 above the strip's y of 1017.15.
constexpr cLevelPlacement GROUND_PLANT_4A_PARTS[] = {
    {"_worlds_bitmaps_grnd_grass04a_png", BM, 0, 0, 1, 0, 0, 1},
};

// Used by nine children, often next to the plain grass04 picture. In the chain of the first
// descent, 243, 244 and 245 turn by about 8, 22 and 36 degrees as the slope steepens, and 246 to
// 248 go on at about 43 degrees with the other clip. Children 406 and 410 have a negative b, for
// the rise toward the finish. A chain is thus made of two compositions, and both pictures need the
// same look at their ends for the joins to hold.
constexpr cLevelPlacement GROUND_PLANT_4B_PARTS[] = {
    {"_worlds_bitmaps_grnd_grass04b_png", BM, 0, 0, 1, 0, 0, 1},
};

// Seven children use this tuft, and 348 and 350 show how steep a placement can get: b of 0.899 and
// 0.934 are turns of about 64 and 69 degrees against the face of the tall rock. Children 364 and
// 368 in the pit are mirrored, with b and c of the same sign. In child 249, b is 0.6181793 and c
// is -0.6181640, a difference of 1/65536, the smallest step these values have; it is not a typing
// slip and needs no evening out.
constexpr cLevelPlacement GROUND_PLANT_SYMBOL_1944_PARTS[] = {
    {"_worlds_bitmaps_grnd_grass07a_png", BM, 0, 0, 1, 0, 0, 1},
};

// Placed once, as child 279 at (-3634.249, 1520.3), on the climb of the lower route before the
// valley. A b of -0.647 with a = 0.763 is a turn of about 40 degrees, rising to the right, as do
// the ground1b strips 131 and 133 on that stretch. Although the child is listed with the valley's
// decoration, it stands well to the left of it, so the group headings in the root list are no
// guide to x.
constexpr cLevelPlacement GROUND_PLANT_SYMBOL_1947_PARTS[] = {
    {"_worlds_bitmaps_grnd_grass01a_png", BM, 0, 0, 1, 0, 0, 1},
};

// Only child 397 uses it. That child shares its x of -1334.099 exactly with strip 163, a ground1b
// piece for ground that rises to the right, and its turn of about 53 degrees (a = 0.605, b =
// -0.797) rises the same way. Its y of 998.5 is 17.85 above the strip's 1016.35. The shared x
// makes the pair easy to find, and the two have to be moved together.
constexpr cLevelPlacement GROUND_PLANT_SYMBOL_1948_PARTS[] = {
    {"_worlds_bitmaps_grnd_grass01b_png", BM, 0, 0, 1, 0, 0, 1},
};

// Child 403 at (-1800.349, 808.5) is the one placement of this picture. It falls to the right by
// about 8.4 degrees (b = 0.146), much less than the rock chain 399 to 401 nearby with about 26
// degrees, because it stands on the upper side of the route while that chain runs lower, at y
// 836.5 to 939. Taking the angle from the nearest listed neighbour would therefore tilt it
// wrongly.
constexpr cLevelPlacement GROUND_PLANT_SYMBOL_1949_PARTS[] = {
    {"_worlds_bitmaps_grnd_grass02_png", BM, 0, 0, 1, 0, 0, 1},
};

// Two children use this tuft on opposite slopes. Child 294 at the foot of the valley's right wall
// has b = -0.316, a rise of about 18 degrees, and 351 on the ledge of the third save point has b =
// 0.272, a fall of about 16 degrees. Neither is mirrored: the opposite lean comes from the sign of
// b, with c always carrying the other sign. Changing one of the two without the other would shear
// the picture.
constexpr cLevelPlacement GROUND_PLANT_SYMBOL_1954_PARTS[] = {
    {"_worlds_bitmaps_grnd_grass03b_png", BM, 0, 0, 1, 0, 0, 1},
};

// Serves children 250 and 297, both rising gently to the right. Child 250 at the foot of the first
// descent has b = -0.247, about 14 degrees, and 297 at the top of the lower route has b = -0.168,
// about 10 degrees. They stand some 1400 apart in x, so an edit of this list is seen at two
// distant places of the course and both are worth looking at.
constexpr cLevelPlacement GROUND_PLANT_SYMBOL_1961_PARTS[] = {
    {"_worlds_bitmaps_grnd_grass06a_png", BM, 0, 0, 1, 0, 0, 1},
};

// Child 349 is its one placement, the middle tuft of three on the steep step of the tall rock.
// Going down, 348, 349 and 350 stand at y 505.5, 560.4 and 612.3 and turn by about 64, 66.5 and 69
// degrees, each a little steeper than the one before. The outer two show the grass07a picture and
// this one grass07, so the three names belong to one run and should be moved as a set.
constexpr cLevelPlacement GROUND_PLANT_SYMBOL_1962_PARTS[] = {
    {"_worlds_bitmaps_grnd_grass07_png", BM, 0, 0, 1, 0, 0, 1},
};

// Four children show this rock at two depths. Child 51 comes before the main terrain, 78 to 232,
// and is covered wherever that terrain overlaps it; 296, 315 and 331 come after it and are drawn
// on top. Child 51 is mirrored and turned steeply (a = -0.5, b = c = 0.866), and 331 is mirrored
// and nearly level (a = -0.9998, b = -0.019). Moving a row across the terrain block would change a
// back rock into a front one.
constexpr cLevelPlacement GROUND_ROCK_SYMBOL_29_PARTS[] = {
    {"_worlds_bitmaps_grnd_rock01_png", BM, 0, 0, 1, 0, 0, 1},
};

// Child 335 at (-2460.349, 1222.1) is the one use, a plain turn of 15 degrees (a = 0.966, b =
// 0.259) falling to the right. It belongs to the pieces on the shelves of the middle hollow and
// follows the terrain in the list, so it is drawn over those strips. The same matrix occurs on
// many rows of the root list; it is simply the 15 degree turn and links none of those rows to
// another.
constexpr cLevelPlacement GROUND_ROCK_SYMBOL_30_PARTS[] = {
    {"_worlds_bitmaps_grnd_rock01a_png", BM, 0, 0, 1, 0, 0, 1},
};

// All four uses, 50, 54, 58 and 65, are back rocks listed before the main terrain, so this picture
// is seen just where the terrain leaves an opening. Three are mirrored; 54 is the plainest, with a
// = -1 and d = 1, a flip from left to right without a turn. Child 65 is turned by 45 degrees and
// not flipped. In child 58, b and c differ by 1/65536 (0.6156616 and 0.6156769), which is the
// stored precision and not an error.
constexpr cLevelPlacement GROUND_ROCK_SYMBOL_31_PARTS[] = {
    {"_worlds_bitmaps_grnd_rock01b_png", BM, 0, 0, 1, 0, 0, 1},
};

// In this level the rock is seen mirrored only. Children 49 and 52 behind the cave mouth have a =
// -0.966 and -0.866 with b and c equal, and child 266 has a = -1 with no turn. With a mirrored
// clip the picture extends to the left of its origin: a point 10 to the right of the origin in the
// bitmap lands 10 to the left of x -4820.799 for child 266. The x of these rows therefore marks
// the right-hand side of the rock.
constexpr cLevelPlacement GROUND_ROCK_SYMBOL_32_PARTS[] = {
    {"_worlds_bitmaps_grnd_rock01c_png", BM, 0, 0, 1, 0, 0, 1},
};

// Twelve children use this rock, both behind and in front of the main terrain. Children 55, 63 and
// 74 are in back; 74 stands apart from the other back rocks, after plants 66 to 73, so it is drawn
// over those plants. Children 63, 267, 301 and 324 are mirrored. Child 280 has a = d = -0.5, b =
// -0.866 and c = 0.866, a turn of 120 degrees and not a flip, because b and c have opposite signs.
constexpr cLevelPlacement GROUND_ROCK_SYMBOL_33_PARTS[] = {
    {"_worlds_bitmaps_grnd_rock01d_png", BM, 0, 0, 1, 0, 0, 1},
};

// Six children use it. Children 59, 64 and 356 are mirrored, 275 rises by about 10 degrees and 355
// is not turned. Child 396 looks like the identity but is not quite: a is 0.9999847, which is
// 65535/65536, and b is 1/65536. Over a picture 100 wide that shifts the far edge by about 0.0015,
// so it cannot be seen; the values stay as they are because the tables keep the level's own
// numbers.
constexpr cLevelPlacement GROUND_ROCK_SYMBOL_34_PARTS[] = {
    {"_worlds_bitmaps_grnd_rock01e_png", BM, 0, 0, 1, 0, 0, 1},
};

// Used by eight children and never mirrored: in each of them a is positive. Children 61, 270 and
// 278 are not turned, 57, 273 and 276 fall to the right by about 30, 11 and 25 degrees, and 60 and
// 407 rise by 15 and about 25.5 degrees. Children 57, 60 and 61 are listed before the main terrain
// and the rest after it, so the same picture serves as far and as near rock at one scale.
constexpr cLevelPlacement GROUND_ROCK_SYMBOL_35_PARTS[] = {
    {"_worlds_bitmaps_grnd_rock02_png", BM, 0, 0, 1, 0, 0, 1},
};

// The most used rock, with 39 placements, mainly in chains. The crest chain 371 to 377 is not
// listed in x order; from left to right it runs 377, 375, 374, 373, 376, 371, 372. Each piece
// points at the next: from 377 at (-4019.849, 1205) to 375 at (-3905.299, 1150.6) is 114.55 across
// and 54.4 up, about 25 degrees, and 377 is turned by about 26. If one piece is moved, its own
// angle and that of the piece before it need working out again.
constexpr cLevelPlacement GROUND_ROCK_SYMBOL_36_PARTS[] = {
    {"_worlds_bitmaps_grnd_rock02a_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement GROUND_ROCK_SYMBOL_37_PARTS[] = {
    {"_worlds_bitmaps_grnd_rock03_png", BM, 0, 0, 1, 0, 0, 1},
};

// Used twice on the ledges over the pit. Child 327 rises to the right by about 12 degrees (b =
// -0.213), and 329 is not turned and stands at (-1620.299, 1240.2), 14.4 above the origin of strip
// 159 at y 1254.6. Both follow the terrain in the root list and precede the vehicle at 429, so the
// vehicle is drawn over them when it passes.
constexpr cLevelPlacement GROUND_ROCK_SYMBOL_38_PARTS[] = {
    {"_worlds_bitmaps_grnd_rock03a_png", BM, 0, 0, 1, 0, 0, 1},
};

// Child 56 at (-2905.599, 1420.2) is the one use, with the identity matrix, so the picture appears
// exactly as the bitmap holds it. It stands among the back rocks behind the valley, near 55 and
// 57, which are turned by 30 degrees each. As it comes later in the list than the back terrain
// strips 0 to 28, it covers them, and the main terrain covers it in turn.
constexpr cLevelPlacement GROUND_ROCK_SYMBOL_39_PARTS[] = {
    {"_worlds_bitmaps_grnd_rock03b_png", BM, 0, 0, 1, 0, 0, 1},
};

// Six of the seven uses are mirrored: 253, 256, 260, 262, 263 and 264 along the cave floor and the
// lower route. For these the slope is read from b divided by a: child 264 has 0.710 / -0.705,
// about -1, a rise to the right of about 45 degrees, and child 256 has -0.181 / -0.984, a fall of
// about 10 degrees. Reading b alone would give the wrong direction. Child 321 is the exception, an
// unflipped rise of about 30 degrees.
constexpr cLevelPlacement GROUND_ROCK_SYMBOL_40_PARTS[] = {
    {"_worlds_bitmaps_grnd_rock03c_png", BM, 0, 0, 1, 0, 0, 1},
};

// Placed once, as child 261 at (-3967.299, 1736.15), near the first save point. It is mirrored,
// with a = -0.927, d = 0.927 and b = c = -0.370. Dividing b by a gives about +0.4, so the rock
// falls to the right by about 22 degrees although b is negative. It stands between 260 and 262,
// which show the rock03c picture and are mirrored too, so the three read as one group.
constexpr cLevelPlacement GROUND_ROCK_SYMBOL_41_PARTS[] = {
    {"_worlds_bitmaps_grnd_rock03d_png", BM, 0, 0, 1, 0, 0, 1},
};

// Plants.

constexpr cLevelPlacement PLANT_TRAVA_SYMBOL_1990_PARTS[] = {
    {"_worlds_bitmaps_grass_dn03_png", BM, 0, 0, 1, 0, 0, 1},
};

constexpr cLevelPlacement PLANT_VETKI_SYMBOL_1996_PARTS[] = {
    {"_worlds_bitmaps_lian02_png", BM, 0, 0, 1, 0, 0, 1},
};

// Child 425 at (-3078.449, 766.45) is the one use, without a turn. It is one of three such plants
// under the top run, 424 to 426, which stand before the vehicle in the list, so the vehicle passes
// in front of them. With the identity matrix at both levels, the bitmap's own origin lands exactly
// on the child's position, and moving the plant takes no more than a change of its x and y.
constexpr cLevelPlacement PLANT_VETKI_SYMBOL_1997_PARTS[] = {
    {"_worlds_bitmaps_lian03_png", BM, 0, 0, 1, 0, 0, 1},
};

// Child 426 at (-2951.799, 753.8) is the one use, the rightmost of the group 424 to 426 and not
// turned. Its y is below that of the top run's strips 215 and 218 at 711.55 and 668.45, so it
// belongs to the underside of the route. If the run is raised or lowered the plant has to follow,
// since its position is given from the root's origin and not from the strip.
constexpr cLevelPlacement PLANT_VETKI_SYMBOL_1998_PARTS[] = {
    {"_worlds_bitmaps_lian04_png", BM, 0, 0, 1, 0, 0, 1},
};

// The two uses lie on different sides of the vehicle. Child 424 at (-3110.949, 792.8) comes before
// 429 and is drawn behind the vehicle; child 485 at (-1219.049, 831.8) comes after it and is drawn
// over the vehicle and the coins. The depth comes from the row's place in the root list alone, so
// the composition is the same for both and holds nothing about being near or far.
constexpr cLevelPlacement PLANT_VETKI_SYMBOL_2000_PARTS[] = {
    {"_worlds_bitmaps_lian06_png", BM, 0, 0, 1, 0, 0, 1},
};

// Child 486 at (-1233.399, 809.45) is the one use, unturned and in the foreground. It stands just
// up and to the left of 485, 14.35 away in x and 22.35 in y, and follows it in the list, so it
// covers that plant where the two overlap. Swapping the two rows would not move either of them but
// would reverse which one lies on top.
constexpr cLevelPlacement PLANT_VETKI_SYMBOL_2002_PARTS[] = {
    {"_worlds_bitmaps_lian08_png", BM, 0, 0, 1, 0, 0, 1},
};

// Child 482 at (-1275.049, 796.35) is the one use, turned by 15 degrees so that it rises to the
// right (b = -0.259). It is the first of the plants on the overhang before the finish, with 483,
// 485 and 486 following it, so those are drawn over it. All four come after the vehicle and the
// collectables and can hide a coin that lies behind them.
constexpr cLevelPlacement PLANT_VETKI_SYMBOL_2003_PARTS[] = {
    {"_worlds_bitmaps_lian09_png", BM, 0, 0, 1, 0, 0, 1},
};

// Shades, and the sign posts with their two parts.

constexpr cLevelPlacement TMP_BLACK_PARTS[] = {
    {"_worlds__convertetBitmaps_fadeCircle", BM, -127.999, -127.999, 1, 0, 0, 1},
};

// The 67 collectables in bonus order (coins and boxes inside the bonus container).

constexpr cLevelPlacement BONUS_CONTAINER_PARTS[] = {
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 1467.7, 2308, 1, 0, 0, 1},  // 1
    {"_FLD_BONUS__new_bonuses_bonus1", MC, -168.399, 2143.85, 1, 0, 0, 1},  // 2
    {"_FLD_BONUS__new_bonuses_bonus1", MC, -215.649, 2222.45, 1, 0, 0, 1},  // 3
    {"_FLD_BONUS__new_bonuses_bonus1", MC, -38.649, 2058.45, 1, 0, 0, 1},  // 4
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 1743.05, 2112.85, 1, 0, 0, 1},  // 5
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 1830.1, 2042.85, 1, 0, 0, 1},  // 6
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 1597.1, 2184.85, 1, 0, 0, 1},  // 7
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 1692.05, 2201.8, 1, 0, 0, 1},  // 8
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 1602.1, 2086.85, 1, 0, 0, 1},  // 9
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 1681.1, 2035.8, 1, 0, 0, 1},  // 10
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 1922.15, 2119.8, 1, 0, 0, 1},  // 11
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 1559.7, 2367, 1, 0, 0, 1},  // 12
    {"_FLD_BONUS__new_bonuses_bonus1", MC, -108.699, 2087.95, 1, 0, 0, 1},  // 13
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 28.35, 2072.45, 1, 0, 0, 1},  // 14
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 1693.7, 2388, 1, 0, 0, 1},  // 15
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 1842.7, 2367, 1, 0, 0, 1},  // 16
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 1952.7, 2242, 1, 0, 0, 1},  // 17
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 1808.05, 1964.85, 1, 0, 0, 1},  // 18
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 1880.05, 1908.85, 1, 0, 0, 1},  // 19
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 2922.95, 2115.95, 1, 0, 0, 1},  // 20
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 2992.95, 2167.95, 1, 0, 0, 1},  // 21
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 3077, 2179.95, 1, 0, 0, 1},  // 22
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 3153, 2137.95, 1, 0, 0, 1},  // 23
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 3158.45, 2047.8, 1, 0, 0, 1},  // 24
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 3106.45, 1997.75, 1, 0, 0, 1},  // 25
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 3040.4, 1997.75, 1, 0, 0, 1},  // 26
    {"_FLD_BONUS__new_bonuses_bonus3", MC, 2974.4, 2041.8, 1, 0, 0, 1},  // 27
    {"_FLD_BONUS__new_bonuses_bonus4", MC, 3056.4, 2085.8, 1, 0, 0, 1},  // 28
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 2722.25, 1864.85, 1, 0, 0, 1},  // 29
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 2772.25, 1824.85, 1, 0, 0, 1},  // 30
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 2826.25, 1796.8, 1, 0, 0, 1},  // 31
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 2860.25, 1662.8, 1, 0, 0, 1},  // 32
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 2810.25, 1624.75, 1, 0, 0, 1},  // 33
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 2750.25, 1596.75, 1, 0, 0, 1},  // 34
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 2000.05, 1676.8, 1, 0, 0, 1},  // 35
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 1926.05, 1648.75, 1, 0, 0, 1},  // 36
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 1846, 1638.75, 1, 0, 0, 1},  // 37
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 1581.75, 1533.8, 1, 0, 0, 1},  // 38
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 1473.7, 1547.8, 1, 0, 0, 1},  // 39
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 1389.7, 1473.8, 1, 0, 0, 1},  // 40
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 1305.65, 1421.7, 1, 0, 0, 1},  // 41
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 1231.65, 1317.7, 1, 0, 0, 1},  // 42
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 1277.85, 1222.65, 1, 0, 0, 1},  // 43
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 1456.35, 1132.65, 1, 0, 0, 1},  // 44
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 1598.4, 1214.65, 1, 0, 0, 1},  // 45
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 3182.35, 1286.65, 1, 0, 0, 1},  // 46
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 3272.35, 1240.6, 1, 0, 0, 1},  // 47
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 3366.35, 1228.6, 1, 0, 0, 1},  // 48
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 1046.6, 1968.4, 1, 0, 0, 1},  // 49
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 1126.6, 1950.4, 1, 0, 0, 1},  // 50
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 1214.6, 1964.4, 1, 0, 0, 1},  // 51
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 2762.9, 1989.9, 1, 0, 0, 1},  // 52
    {"_FLD_BONUS__new_bonuses_bonus1", MC, 2500.85, 1527.8, 1, 0, 0, 1},  // 53
    {"_FLD_BONUS_breakeble_b_punk01", MC, 2219.9, 1153.65, 1, 0, 0, 1},  // 54
    {"_FLD_BONUS_breakeble_b_punk01", MC, 3579.4, 1116.05, 0.9659271240234375, -0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 55
    {"_FLD_BONUS_breakeble_b_punk02", MC, 3644.95, 1094.95, 1, 0, 0, 1},  // 56
    {"_FLD_BONUS_breakeble_b_box05b", MC, 2066, 1892.35, 0.9946136474609375, 0.100372314453125, -0.100372314453125, 0.9946136474609375},  // 57
    {"_FLD_BONUS_breakeble_b_box05a", MC, 2270.05, 1939.65, 0.924102783203125, 0.3791046142578125, -0.3791046142578125, 0.924102783203125},  // 58
    {"_FLD_BONUS_breakeble_b_box04a", MC, 2179.6, 1910.85, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 59
    {"_FLD_BONUS_breakeble_b_box04a", MC, 2463.65, 2033.3, 0.9922027587890625, 0.1209716796875, -0.1209716796875, 0.9922027587890625},  // 60
    {"_FLD_BONUS_breakeble_b_box04a", MC, 2105.55, 1713.2, 0.9922027587890625, 0.1209716796875, -0.1209716796875, 0.9922027587890625},  // 61
    {"_FLD_BONUS__new_bonuses_bonus4", MC, 34.65, 1950.8, 1, 0, 0, 1},  // 62
    {"_FLD_BONUS__new_bonuses_bonus4", MC, 3477.35, 1393.6, 1, 0, 0, 1},  // 63
    {"_FLD_BONUS__new_bonuses_bonus4", MC, 476.65, 803.45, 1, 0, 0, 1},  // 64
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 1361.35, 1153.9, 1, 0, 0, 1},  // 65
    {"_FLD_BONUS__new_bonuses_bonus2", MC, 1542.65, 1162.65, 1, 0, 0, 1},  // 66
    {"_FLD_BONUS_breakeble_b_punk02", MC, 637.7, 919.7, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 67
};

// The root's 489 children in draw order.
constexpr cLevelPlacement LEVEL04_PARTS[] = {
    // Back terrain: the far walls of the valley, the cave and the middle hollow.
    {"_worlds_ground2a", MC, -2893.399, 1379.65, 0.5500030517578125, 0, 0, 0.69000244140625},  // 0
    {"_worlds_ground2a", MC, -1904.599, 1243, 0.5500030517578125, 0, 0, 0.69000244140625},  // 1
    {"_worlds_ground2d", MC, -2960.399, 1530.7, 0.7899932861328125, 0, 0, 0.82000732421875},  // 2
    {"_worlds_ground2c", MC, -3053.499, 1531.4, 0.804443359375, 0, 0, 0.863006591796875},  // 3
    {"_worlds_ground2b", MC, -3169.499, 1753.75, 1.87066650390625, 0, 0, 1.100006103515625},  // 4
    {"_worlds_ground2", MC, -2984.699, 1693.5, 3.6035003662109375, 0, 0, 1.7599945068359375},  // 5
    {"_worlds_ground2", MC, -2888.599, 1435.75, 2.7026214599609375, 0, 0, 2.73944091796875},  // 6
    {"_worlds_ground2", MC, -3091.899, 1531.45, 0.4918975830078125, 0, 0, 1.3094482421875},  // 7
    {"_worlds_ground2", MC, -3089.899, 1391.4, 2.11138916015625, 0, 0, 1.499969482421875},  // 8
    {"_worlds_ground2", MC, -4662.699, 1314.55, 3.722381591796875, 0, 0, 3.240692138671875},  // 9
    {"_worlds_ground2", MC, -4298.599, 1464.05, 1.4610443115234375, 0, 0, 1.9217376708984375},  // 10
    {"_worlds_ground2c", MC, -4160.699, 1460.65, 1.160003662109375, 0, 0, 1.4604949951171875},  // 11
    {"_worlds_ground2d", MC, -4731.099, 1357.25, 0.78045654296875, 0, 0, 1.08050537109375},  // 12
    {"_worlds_ground2", MC, -4786.049, 1304.05, 1.28570556640625, 0, 0, 0.5909271240234375},  // 13
    {"_worlds_ground2d", MC, -2560.499, 963.5, 0.5594940185546875, 0, 0, 0.9904937744140625},  // 14
    {"_worlds_ground2d", MC, -2516.349, 1095.5, 0.649566650390625, 0, 0, 1.35052490234375},  // 15
    {"_worlds_ground2d", MC, -2398.549, 1232.55, 1.0201416015625, 0, 0, 0.5904083251953125},  // 16
    {"_worlds_ground2d", MC, -2126.399, 1273.85, 0.5498504638671875, 0, 0, 0.5904083251953125},  // 17
    {"_worlds_ground2d", MC, -2108.399, 1371.8, 0.5498504638671875, 0, 0, 0.9104156494140625},  // 18
    {"_worlds_ground2b", MC, -2113.199, 1322.6, 0.44000244140625, 0, 0, 0.5800018310546875},  // 19
    {"_worlds_ground2d", MC, -2075.149, 1436.25, 0.9897003173828125, 0, 0, 0.6403045654296875},  // 20
    {"_worlds_ground2", MC, -2515.499, 946, 0.6507568359375, 0, 0, 1.68011474609375},  // 21
    {"_worlds_ground2", MC, -2459.349, 853.5, 1.711334228515625, 0, 0, 3.5807342529296875},  // 22
    {"_worlds_ground2", MC, -2298.349, 830.5, 2.300140380859375, 0, 0, 4.612518310546875},  // 23
    {"_worlds_ground2", MC, -2075.549, 818.8, 2.1090545654296875, 0, 0, 2.702239990234375},  // 24
    {"_worlds_ground2", MC, -2078.999, 1135.7, 1.81939697265625, 0, 0, 3.1021575927734375},  // 25
    {"_worlds_ground2c", MC, -1873.149, 885.5, 1.350006103515625, 0, 0, 1.4004974365234375},  // 26
    {"_worlds_ground2c", MC, -1781.749, 1388, 1.36981201171875, 0, 0, 1.0804901123046875},  // 27
    {"_worlds_ground2", MC, -1904.099, 1302.6, 1.3490447998046875, 0, 0, 2.0811614990234375},  // 28
    // Back plants around the finish.
    {"_worlds__plant_derevo_Symbol_2094", GR, -1035.199, 240.15, 1, 0, 0, 1},  // 29
    {"_worlds__plant_3", GR, -693.099, 456.5, 1, 0, 0, 1},  // 30
    {"_worlds__plant_derevo_Symbol_2094", GR, -657.099, 224.1, 1, 0, 0, 1},  // 31
    // The finish, far back: the main terrain and everything after it are drawn over it.
    {"_FLD_LEVEL_Finish", MC, -758.249, 375.7, 1, 0, 0, 1},  // 32
    // A bush behind the house, the house at the left end, and back plants.
    {"_worlds__plant_3", GR, -6166.449, 1156.65, 1, 0, 0, 1},  // 33
    {"_worlds__HOME__DOM_1", MC, -6600.599, 797.5, 1, 0, 0, 1},  // 34
    {"_worlds__plant_3", GR, -5070.199, 1632.75, 1, 0, 0, 1},  // 35
    {"_worlds__plant_derevo_Symbol_2094", GR, -5078.149, 1416.4, 1, 0, 0, 1},  // 36
    {"_worlds__plant_3", GR, -5197.999, 1552.8, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 37
    {"_worlds__plant_3", GR, -4365.749, 271.35, 1, 0, 0, 1},  // 38
    {"_worlds__plant_derevo_Symbol_2094", GR, -3485.749, 534.15, 1, 0, 0, 1},  // 39
    {"_worlds__plant_derevo_Symbol_2094", GR, -3825.849, 452.15, 1, 0, 0, 1},  // 40
    {"_worlds__plant_derevo_Symbol_2094", GR, -4279.949, 86.1, 1, 0, 0, 1},  // 41
    {"_worlds__plant_2", GR, -2620.999, 592.95, 1, 0, 0, 1},  // 42
    {"_worlds__plant_3", GR, -2819.649, 546.5, 1, 0, 0, 1},  // 43
    {"_worlds__plant_derevo_Symbol_2094", GR, -2769.599, 320.15, 1, 0, 0, 1},  // 44
    {"_worlds__plant_3", GR, -1718.399, 699.55, 1, 0, 0, 1},  // 45
    {"_worlds__plant_3", GR, -2003.599, 594.1, 0.9781494140625, 0.2046966552734375, -0.2046966552734375, 0.9781494140625},  // 46
    {"_worlds__plant_derevo_Symbol_2094", GR, -2132.499, 369.65, 1, 0, 0, 1},  // 47
    {"_worlds__plant_2", GR, -2094.849, 626.95, 1, 0, 0, 1},  // 48
    // Back rocks along the cave mouth, behind the valley and the middle hollow, laid along the edges
    // of the back strips they sit on (authored within the runs' extents and turns).
    {"_worlds__Ground__grnd_rock_Symbol_32", GR, -4661.499, 1377.25, -0.9659271240234375, 0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 49
    {"_worlds__Ground__grnd_rock_Symbol_31", GR, -4775.849, 1310.65, -0.9659271240234375, 0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 50
    {"_worlds__Ground__grnd_rock_Symbol_29", GR, -4700.199, 1457.25, -0.5, 0.86602783203125, 0.86602783203125, 0.5},  // 51
    {"_worlds__Ground__grnd_rock_Symbol_32", GR, -4645.499, 1420.3, -0.86602783203125, 0.5, 0.5, 0.86602783203125},  // 52
    {"_worlds__Ground__grnd_rock_Symbol_37", GR, -2975.349, 1361.7, 0.7071075439453125, 0.7071075439453125, -0.7071075439453125, 0.7071075439453125},  // 53
    {"_worlds__Ground__grnd_rock_Symbol_31", GR, -2863.199, 1553.05, -1, 0, 0, 1},  // 54
    {"_worlds__Ground__grnd_rock_Symbol_33", GR, -2949.999, 1480.5, 0.86602783203125, 0.5, -0.5, 0.86602783203125},  // 55
    {"_worlds__Ground__grnd_rock_Symbol_39", GR, -2905.599, 1420.2, 1, 0, 0, 1},  // 56
    {"_worlds__Ground__grnd_rock_Symbol_35", GR, -2890.149, 1530.4, 0.86602783203125, 0.5, -0.5, 0.86602783203125},  // 57
    {"_worlds__Ground__grnd_rock_Symbol_31", GR, -2342.449, 1229.15, -0.7880096435546875, 0.61566162109375, 0.6156768798828125, 0.7880096435546875},  // 58
    {"_worlds__Ground__grnd_rock_Symbol_34", GR, -2280.299, 1265.8, -0.86602783203125, 0.5, 0.5, 0.86602783203125},  // 59
    {"_worlds__Ground__grnd_rock_Symbol_35", GR, -2205.749, 1290.4, 0.9659271240234375, -0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 60
    {"_worlds__Ground__grnd_rock_Symbol_35", GR, -2150.599, 1327.5, 1, 0, 0, 1},  // 61
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -2087.199, 1300.35, 0.86602783203125, 0.5, -0.5, 0.86602783203125},  // 62
    {"_worlds__Ground__grnd_rock_Symbol_33", GR, -2536.549, 907, -0.9003143310546875, 0.4352264404296875, 0.4352264404296875, 0.9003143310546875},  // 63
    {"_worlds__Ground__grnd_rock_Symbol_34", GR, -2495.549, 1041.8, -0.8517303466796875, 0.52398681640625, 0.52398681640625, 0.8517303466796875},  // 64
    {"_worlds__Ground__grnd_rock_Symbol_31", GR, -1726.449, 1411.5, 0.7071075439453125, 0.7071075439453125, -0.7071075439453125, 0.7071075439453125},  // 65
    // Plants before the main terrain, a rock, then the shades.
    {"_worlds__plant_derevo_Symbol_2094", GR, -2937.299, 1039.25, 1, 0, 0, 1},  // 66
    {"_worlds__plant_derevo_Symbol_2094", GR, -4068.999, 1336, 1, 0, 0, 1},  // 67
    {"_worlds__plant_3", GR, -3634.249, 1290.65, 1, 0, 0, 1},  // 68
    {"_worlds__plant_3", GR, -2298.399, 1358.6, 1, 0, 0, 1},  // 69
    {"_worlds__plant_3", GR, -1639.199, 1516.3, 1, 0, 0, 1},  // 70
    {"_worlds__plant_3", GR, -4177.399, 1598.25, 1, 0, 0, 1},  // 71
    {"_worlds__plant_3", GR, -1671.399, 1113.2, 1, 0, 0, 1},  // 72
    {"_worlds__plant_derevo_Symbol_2094", GR, -1400.949, 638.1, 1, 0, 0, 1},  // 73
    {"_worlds__Ground__grnd_rock_Symbol_33", GR, -1953.649, 1154.6, 0.9659271240234375, -0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 74
    {"_worlds__tmp_black_half", MC, -4382.999, 1312.1, 2.72479248046875, 0.6007080078125, -0.42437744140625, 1.924896240234375},  // 75
    {"_worlds__tmp_black_half", MC, -2530.699, 1810.6, -1.39996337890625, 1.9233245849609375, -2.41864013671875, -1.760498046875},  // 76
    {"_worlds__tmp_black", MC, -2136.399, 1100.95, 2.50543212890625, -0.671295166015625, 0.3909454345703125, 1.4591064453125},  // 77
    // The main terrain: first the masses, from the finish end leftward.
    {"_worlds_ground1", MC, -1405.049, 1377.65, 6.267333984375, 0, 0, 2.98193359375},  // 78
    {"_worlds_ground1", MC, -2035.149, 1656.85, 6.000762939453125, 0, 0, 3.6697998046875},  // 79
    {"_worlds_ground1", MC, -1187.049, 983.3, 5.678192138671875, 0, 0, 4.05126953125},  // 80
    {"_worlds_ground1", MC, -2190.299, 1517.8, 1.770263671875, 0, 0, 3.6795654296875},  // 81
    {"_worlds_ground1", MC, -1337.549, 1067.3, 1.667633056640625, 0, 0, 3.251678466796875},  // 82
    {"_worlds_ground1", MC, -876.949, 600.15, 6.140167236328125, 0, 0, 4.05126953125},  // 83
    {"_worlds_ground1", MC, -914.999, 751.3, 0.5965728759765625, 0, 0, 2.3719940185546875},  // 84
    {"_worlds_ground1", MC, -2625.799, 1409.75, 2.4718017578125, 0, 0, 8.901611328125},  // 85
    {"_worlds_ground1", MC, -2391.449, 1516.3, 2.121002197265625, 0, 0, 4.536041259765625},  // 86
    {"_worlds_ground1", MC, -3254.749, 1855.85, 6.4238128662109375, 0, 0, 4.009033203125},  // 87
    {"_worlds_ground1", MC, -4654.699, 448.5, 6.79119873046875, 0, 0, 7.6619873046875},  // 88
    {"_worlds_ground1", MC, -3985.449, 840.3, 6.1719970703125, 0, 0, 2.9012298583984375},  // 89
    {"_worlds_ground1", MC, -3981.449, 667.5, 2.01123046875, 0, 0, 1.899444580078125},  // 90
    {"_worlds_ground1", MC, -4750.699, 1064.45, 4.3291015625, 0, 0, 2.50244140625},  // 91
    {"_worlds_ground1", MC, -4474.249, 1196.95, 4.3291015625, 0, 0, 1.6128387451171875},  // 92
    {"_worlds_ground1", MC, -4654.699, 109.9, 3.52972412109375, 0, 0, 3.46923828125},  // 93
    {"_worlds_ground1", MC, -4716.649, 1664.4, 5.72283935546875, 0, 0, 5.76483154296875},  // 94
    {"_worlds_ground1", MC, -5264.999, 1792.25, 5.77008056640625, 0, 0, 4.793670654296875},  // 95
    {"_worlds_ground1", MC, -5762.199, 1598, 5.089202880859375, 0, 0, 5.0333251953125},  // 96
    {"_worlds_ground1", MC, -4673.649, 1623.6, 4.061767578125, 0, 0, 0.5735931396484375},  // 97
    {"_worlds_ground1", MC, -4154.399, 1741.9, 4.38360595703125, 0, 0, 4.76593017578125},  // 98
    {"_worlds_ground1", MC, -3725.299, 1672, 4.865203857421875, 0, 0, 4.6873779296875},  // 99
    {"_worlds_ground1", MC, -3646.899, 1528.05, 3.33587646484375, 0, 0, 1.55584716796875},  // 100
    {"_worlds_ground1", MC, -3525.249, 1424.15, 1.1439666748046875, 0, -0.0000152587890625, 1.11041259765625},  // 101
    {"_worlds_ground1", MC, -6609.049, 1316.1, 8.71392822265625, 0, 0, 2.8321380615234375},  // 102
    {"_worlds_ground1", MC, -5759.199, 1417.6, 2.9561004638671875, 0, 0, 1.973052978515625},  // 103
    // Detail strips. Where only the runs are known, origins follow the course profile, symbols follow
    // the slope they draw (gr1a where the ground falls to the right, gr1b where it rises, gr1c/gr1d
    // at the corners of hollows), and stretches were chosen to close each row against its
    // neighbours, within the stretch spread of the whole run.
    {"_worlds_ground1b", MC, -3987.649, 1122.6, 3.600006103515625, 0, 0, 0.949615478515625},  // 104
    {"_worlds_ground1c", MC, -3512.549, 789.5, 1, 0, 0, 0.4499969482421875},  // 105
    {"_worlds_ground1a", MC, -3788.599, 692.45, 1.100006103515625, 0, 0, 0.92999267578125},  // 106
    {"_worlds_ground1a", MC, -3716.049, 789.95, 1.100006103515625, 0, 0, 0.5},  // 107
    {"_worlds_ground1a", MC, -3981.449, 460.15, 1.100006103515625, 0, 0, 0.57000732421875},  // 108
    {"_worlds_ground1a", MC, -3869.399, 517.15, 0.8079986572265625, 0, 0, 1.7530059814453125},  // 109
    {"_worlds_ground1", MC, -3981.449, 520.5, 2.0500030517578125, 0, 0, 1.5},  // 110
    {"_worlds_ground1", MC, -4786.049, 109.6, 1.47711181640625, 0, 0, 9.704833984375},  // 111
    // The cave under the tall rock: mouth pieces (authored from x -4819.299 to -4750.849, stepping
    // down from 1139.5 to 1308.6), ceiling pieces and the floor piece 124.
    {"_worlds_ground1", MC, -4819.299, 1139.5, 0.6999969482421875, 0, 0, 1},  // 112
    {"_worlds_ground1c", MC, -4800.149, 1190.3, 0.5500030517578125, 0, 0, 0.6199951171875},  // 113
    {"_worlds_ground1", MC, -4785.499, 1230.85, 1.0500030517578125, 0, 0, 1.100006103515625},  // 114
    {"_worlds_ground1d", MC, -4772.349, 1262.4, 0.5, 0, 0, 0.5},  // 115
    {"_worlds_ground1a", MC, -4750.849, 1308.6, 0.600006103515625, 0, 0, 0.600006103515625},  // 116
    {"_worlds_ground1c", MC, -4491.499, 1350.25, 0.5500030517578125, 0, 0, 1.5500030517578125},  // 117
    {"_worlds_ground1b", MC, -4436.849, 1398.45, 1.1999969482421875, 0, 0, 1.100006103515625},  // 118
    {"_worlds_ground1d", MC, -4242.199, 1351.8, 0.600006103515625, 0, 0, 0.8000030517578125},  // 119
    {"_worlds_ground1c", MC, -4396.449, 1350.65, 1.399993896484375, 0, 0, 0.600006103515625},  // 120
    {"_worlds_ground1", MC, -4119.949, 1488.1, 0.6999969482421875, 0, 0, 0.5},  // 121
    {"_worlds_ground1b", MC, -4031.349, 1409.5, 1.600006103515625, 0, 0, 1.3000030517578125},  // 122
    {"_worlds_ground1a", MC, -4045.649, 1300.6, 2.100006103515625, 0, 0, 1.100006103515625},  // 123
    {"_worlds_ground1", MC, -4152.499, 1664.85, 1.25, 0, 0, 1.149993896484375},  // 124
    // Steps from the start plateau down to the cave, laid from right to left.
    {"_worlds_ground1b", MC, -4826.549, 1709.6, 1.1199951171875, 0, 0, 0.5},  // 125
    {"_worlds_ground1", MC, -4275.349, 1628.05, 1.2299957275390625, 0, 0, 2.3000030517578125},  // 126
    {"_worlds_ground1a", MC, -4919.899, 1713.7, 1, 0, 0, 0.5},  // 127
    {"_worlds_ground1a", MC, -5262.949, 1606.7, 2.3496551513671875, 0, 0, 1.07000732421875},  // 128
    {"_worlds_ground1a", MC, -5469.999, 1423.65, 2.1817626953125, 0, 0, 1.8300018310546875},  // 129
    {"_worlds_ground1a", MC, -5744.099, 1317.5, 2.8286895751953125, 0, 0, 1.05999755859375},  // 130
    // The lower route from the first save point, the valley and beyond it.
    {"_worlds_ground1b", MC, -3722.599, 1577.7, 0.7570037841796875, 0, 0, 1},  // 131
    {"_worlds_ground1b", MC, -3862.849, 1681.3, 1.33673095703125, 0, 0, 0.6060028076171875},  // 132
    {"_worlds_ground1b", MC, -3647.199, 1434.35, 0.8209991455078125, 0, 0, 0.9369964599609375},  // 133
    {"_worlds_ground1b", MC, -3565.099, 1435.2, 0.399993896484375, 0, -0.0000152587890625, 2.100006103515625},  // 134
    {"_worlds_ground1a", MC, -3420.549, 1422.65, 1.100006103515625, 0, 0, 1.160003662109375},  // 135
    {"_worlds_ground1a", MC, -3324.449, 1538.7, 1.600006103515625, 0, 0, 1.358001708984375},  // 136
    {"_worlds_ground1a", MC, -3252.549, 1674.55, 0.9405059814453125, 0, 0, 1.1699981689453125},  // 137
    {"_worlds_ground1a", MC, -3158.499, 1791.6, 0.899993896484375, 0, 0, 0.6399993896484375},  // 138
    {"_worlds_ground1b", MC, -2741.399, 1671.65, 1.149993896484375, 0, 0, 1.839996337890625},  // 139
    {"_worlds_ground1", MC, -2868.399, 1805.7, 2.600006103515625, 0, 0, 0.600006103515625},  // 140
    {"_worlds_ground1a", MC, -2383.199, 1417.65, 1.92999267578125, 0, 0, 1.0200042724609375},  // 141
    {"_worlds_ground1b", MC, -2786.499, 1405, 1.600006103515625, 0, 0, 2.6999969482421875},  // 142
    // 143 is only the corner under the middle band, so that the wall's ramp (142) leads up out of
    // the valley onto the save point's top; 182 took its width, hidden behind 183.
    {"_worlds_ground1d", MC, -2791.749, 1358.5, 0.3000030517578125, 0, 0, 0.5},  // 143
    {"_worlds_ground1a", MC, -2628.349, 1356.65, 0.899993896484375, 0, 0, 0.5500030517578125},  // 144
    {"_worlds_ground1", MC, -2025.999, 1499.5, 2.1999969482421875, 0, 0, 0.600006103515625},  // 145
    // 146 reaches down behind the slopes 148 and 147; it gave its height to 151, so that the
    // lower route runs on under the ledges left of the pit (151 once closed that way).
    {"_worlds_ground1", MC, -1854.149, 1474.75, 1, 0, 0, 1.1999969482421875},  // 146
    {"_worlds_ground1a", MC, -1770.749, 1527.05, 1.4600372314453125, 0, 0, 0.9799957275390625},  // 147
    {"_worlds_ground1a", MC, -1858.999, 1527.15, 1.6999969482421875, 0, 0, 0.8000030517578125},  // 148
    {"_worlds_ground1b", MC, -1494.749, 1377.5, 1, 0, 0, 0.899993896484375},  // 149
    {"_worlds_ground1", MC, -1867.999, 1339.8, 1.2100067138671875, 0, 0, 0.5},  // 150
    {"_worlds_ground1", MC, -1806.949, 1339.8, 1.2100067138671875, 0, 0, 0.5500030517578125},  // 151
    {"_worlds_ground1d", MC, -1685.949, 1372.8, 0.899993896484375, 0, 0, 0.6999969482421875},  // 152
    {"_worlds_ground1b", MC, -1493.049, 1560.65, 1, 0, 0, 1},  // 153
    {"_worlds_ground1", MC, -1729.399, 1250.35, 1.0500030517578125, 0, 0, 1.0500030517578125},  // 154
    {"_worlds_ground1", MC, -1620.899, 1274.7, 3.06597900390625, 0, 0, 1.3000030517578125},  // 155
    {"_worlds_ground1d", MC, -1860.399, 1249.55, 0.600006103515625, 0, 0, 0.5},  // 156
    {"_worlds_ground1c", MC, -1876.099, 1282, 0.5, 0, 0, 0.899993896484375},  // 157
    {"_worlds_ground1d", MC, -1830.649, 1300.6, 1.649993896484375, 0, 0, 0.75},  // 158
    {"_worlds_ground1b", MC, -1618.099, 1254.6, 0.850006103515625, 0, 0, 0.350006103515625},  // 159
    {"_worlds_ground1b", MC, -1482.099, 1088.6, 1.4499969482421875, 0, 0, 1.1999969482421875},  // 160
    {"_worlds_ground1b", MC, -1532.999, 1228.65, 0.75, 0, 0, 0.5500030517578125},  // 161
    {"_worlds_ground1b", MC, -1292.699, 980.4, 1.05999755859375, 0, 0, 1.25},  // 162
    {"_worlds_ground1b", MC, -1334.099, 1016.35, 0.600006103515625, 0, 0, 0.600006103515625},  // 163
    {"_worlds_ground1a", MC, -1278.699, 1017.15, 1.600006103515625, 0, 0, 0.5},  // 164
    {"_worlds_ground1b", MC, -1005.949, 888.5, 1, 0, 0, 1},  // 165
    {"_worlds_ground1d", MC, -1108.999, 683.25, 1.600006103515625, 0, 0, 0.850006103515625},  // 166
    {"_worlds_ground1", MC, -1105.999, 588.35, 2.5305023193359375, 0, 0, 1},  // 167
    {"_worlds_ground1b", MC, -1255.399, 680.45, 1.5500030517578125, 0, 0, 0.850006103515625},  // 168
    {"_worlds_ground1c", MC, -1257.999, 763.5, 1.5, 0, 0, 1.3000030517578125},  // 169
    {"_worlds_ground1b", MC, -969.949, 752.5, 0.6999969482421875, 0, 0, 1.399993896484375},  // 170
    // The middle band; the nine ledges inside the valley (179, 180, 186-192) are authored as small
    // strips between x -3112.049 and -2828.849 with their tops 1544.45 to 1695.2.
    {"_worlds_ground1a", MC, -3386.649, 959.3, 2.600006103515625, 0, 0, 0.600006103515625},  // 171
    {"_worlds_ground1a", MC, -3229.749, 1070.45, 2.399993896484375, 0, 0, 0.649993896484375},  // 172
    {"_worlds_ground1", MC, -3199.749, 1307.7, 2.1999969482421875, 0, 0, 0.899993896484375},  // 173
    {"_worlds_ground1", MC, -2984.699, 1165.55, 1.0500030517578125, 0, 0, 1.100006103515625},  // 174
    {"_worlds_ground1", MC, -2984.699, 1209.55, 2.149993896484375, 0, 0, 1.899993896484375},  // 175
    {"_worlds_ground1", MC, -2988.299, 1077.25, 1.8920745849609375, 0, 0, 0.899993896484375},  // 176
    {"_worlds_ground1d", MC, -2884.599, 1203.35, 0.9505157470703125, 0, 0, 0.600006103515625},  // 177
    {"_worlds_ground1c", MC, -3094.899, 1393.65, 1.1300048828125, 0, 0, 1.0500030517578125},  // 178
    {"_worlds_ground1c", MC, -3112.049, 1544.45, 0.5, 0, 0, 0.5500030517578125},  // 179
    {"_worlds_ground1b", MC, -3059.999, 1577.7, 1.0500030517578125, 0, 0, 0.350006103515625},  // 180
    {"_worlds_ground1c", MC, -3227.849, 1451.65, 1.6999969482421875, 0, 0, 0.600006103515625},  // 181
    {"_worlds_ground1d", MC, -3225.549, 1390.7, 1.600006103515625, 0, 0, 0.600006103515625},  // 182
    {"_worlds_ground1", MC, -3199.749, 1395.75, 2.0500030517578125, 0, 0, 1.3000030517578125},  // 183
    {"_worlds_ground1", MC, -3389.399, 1217.5, 1.899993896484375, 0, 0, 0.8000030517578125},  // 184
    {"_worlds_ground1", MC, -3621.399, 1119.95, 2.3000030517578125, 0, 0, 1.0500030517578125},  // 185
    {"_worlds_ground1c", MC, -3010.499, 1620.3, 1.089996337890625, 0, 0, 0.3000030517578125},  // 186
    {"_worlds_ground1d", MC, -2960.249, 1695.2, 0.5500030517578125, 0, 0, 0.5500030517578125},  // 187
    {"_worlds_ground1c", MC, -2905.799, 1650.6, 1.0800018310546875, 0, 0, 0.3000030517578125},  // 188
    {"_worlds_ground1d", MC, -2870.149, 1600.45, 0.350006103515625, 0, 0, 0.399993896484375},  // 189
    {"_worlds_ground1d", MC, -2828.849, 1560.85, 0.4499969482421875, 0, 0, 0.350006103515625},  // 190
    {"_worlds_ground1b", MC, -3080.299, 1640.9, 0.4199981689453125, 0, 0, 0.3000030517578125},  // 191
    {"_worlds_ground1b", MC, -2935.399, 1585.05, 0.3800048828125, 0, 0, 0.32000732421875},  // 192
    // The notch from the tall rock's top down to the ledge: four narrow strips at x -4311.399 to
    // -4308.649, each one picking up where the one above ends.
    {"_worlds_ground1c", MC, -4309.999, 386.3, 0.350006103515625, 0, 0, 0.649993896484375},  // 193
    {"_worlds_ground1", MC, -4046.649, 1207.4, 0.8000030517578125, 0, 0, 0.899993896484375},  // 194
    {"_worlds_ground1c", MC, -4308.649, 229.35, 0.3300018310546875, 0, 0, 1.600006103515625},  // 195
    {"_worlds_ground1a", MC, -4311.399, 130.9, 0.3000030517578125, 0, 0, 0.9900054931640625},  // 196
    {"_worlds_ground1", MC, -4311.399, 109.9, 0.32000732421875, 0, 0, 1.6999969482421875},  // 197
    // The middle hollow.
    {"_worlds_ground1c", MC, -2409.499, 1081.75, 1.399993896484375, 0, 0, 1.1999969482421875},  // 198
    {"_worlds_ground1", MC, -2263.999, 997.75, 1.600006103515625, 0, 0, 0.6999969482421875},  // 199
    {"_worlds_ground1", MC, -2097.199, 996.55, 1.9499969482421875, 0, 0, 1.1999969482421875},  // 200
    {"_worlds_ground1c", MC, -1867.999, 1076.3, 0.6999969482421875, 0, 0, 0.6999969482421875},  // 201
    {"_worlds_ground1b", MC, -1802.849, 1146.5, 0.5143585205078125, 0, 0, 0.399993896484375},  // 202
    {"_worlds_ground1a", MC, -1848.849, 1148.5, 0.5143585205078125, 0, 0, 0.2075042724609375},  // 203
    {"_worlds_ground1", MC, -2257.649, 1082.55, 3.95343017578125, 0, 0, 0.600006103515625},  // 204
    {"_worlds_ground1", MC, -2258.249, 1143.55, 2.600006103515625, 0, 0, 0.5500030517578125},  // 205
    {"_worlds_ground1b", MC, -2371.349, 1196.15, 1.07000732421875, 0, 0, 0.3000030517578125},  // 206
    {"_worlds_ground1a", MC, -2504.749, 1188.6, 0.9499969482421875, 0, 0, 0.5},  // 207
    {"_worlds_ground1", MC, -2545.699, 1188.55, 0.44000244140625, 0, 0, 0.4775238037109375},  // 208
    {"_worlds_ground1", MC, -2590.049, 1177.55, 0.44000244140625, 0, 0, 0.4775238037109375},  // 209
    {"_worlds_ground1", MC, -2606.099, 1165.55, 0.2815704345703125, 0, 0, 0.4775238037109375},  // 210
    {"_worlds_ground1c", MC, -2477.299, 829.5, 1.3800048828125, 0, 0, 0.4499969482421875},  // 211
    // The upper route and its underside.
    {"_worlds_ground1a", MC, -2850.249, 833.45, 2.5, 0, 0, 0.94000244140625},  // 212
    {"_worlds_ground1d", MC, -2882.299, 749.75, 0.46636962890625, 0, 0, 0.899993896484375},  // 213
    {"_worlds_ground1b", MC, -2875.399, 719.45, 0.350006103515625, 0, 0, 1.600006103515625},  // 214
    {"_worlds_ground1", MC, -2843.699, 711.55, 7.7414398193359375, 0, 0, 1.1999969482421875},  // 215
    {"_worlds_ground1a", MC, -2600.599, 830.85, 1.4199981689453125, 0, 0, 0.5},  // 216
    {"_worlds_ground1", MC, -2356.249, 675.45, 2.7299957275390625, 0, 0, 1.100006103515625},  // 217
    {"_worlds_ground1", MC, -2695.349, 668.45, 3.5204925537109375, 0, 0, 0.470001220703125},  // 218
    {"_worlds_ground1", MC, -2083.199, 722.85, 3.1212005615234375, 0, 0, 1.1999969482421875},  // 219
    {"_worlds_ground1d", MC, -1621.149, 978.6, 1.1999969482421875, 0, 0, 0.600006103515625},  // 220
    {"_worlds_ground1b", MC, -1500.849, 915.1, 1.25, 0, 0, 0.6999969482421875},  // 221
    {"_worlds_ground1d", MC, -1911.049, 871.3, 3.0013885498046875, 0, 0, 0.8000030517578125},  // 222
    {"_worlds_ground1c", MC, -1822.149, 821.75, 1, 0, 0, 0.5},  // 223
    {"_worlds_ground1", MC, -2049.399, 841.05, 2.3000030517578125, 0, 0, 0.600006103515625},  // 224
    {"_worlds_ground1d", MC, -1615.799, 874.75, 1.1100006103515625, 0, 0, 0.5},  // 225
    {"_worlds_ground1a", MC, -1511.999, 819.45, 0.4992218017578125, 0, 0, 1.5},  // 226
    {"_worlds_ground1c", MC, -1606.849, 817.45, 1, 0, 0, 0.5500030517578125},  // 227
    // Late strips.
    {"_worlds_ground1", MC, -6605.049, 1556.15, 8.71392822265625, 0, 0, 5.393798828125},  // 228
    {"_worlds_ground1", MC, -1447.049, 1656.85, 6.5483856201171875, 0, 0, 3.659332275390625},  // 229
    {"_worlds_ground1", MC, -634.749, 991.3, 5.678192138671875, 0, 0, 4.05126953125},  // 230
    {"_worlds_ground1", MC, -288.849, 600.15, 6.140167236328125, 0, 0, 4.05126953125},  // 231
    {"_worlds_ground1d", MC, -4616.399, 1291.05, 1.465667724609375, 0, 0, 0.673370361328125},  // 232
    // Save points.
    {"_FLD_BONUS__savePoint", MC, -3922.149, 1670.05, 1, 0, 0, 1},  // 233
    {"_FLD_BONUS__savePoint", MC, -1082.399, 915.8, 1, 0, 0, 1},  // 234
    {"_FLD_BONUS__savePoint", MC, -4085.199, 382.7, 1, 0, 0, 1},  // 235
    {"_FLD_BONUS__savePoint", MC, -2636.199, 1299.1, 1, 0, 0, 1},  // 236
    // Ground decoration. The start row, then the chain of the first descent.
    {"_worlds__Ground__grnd_plant_4", GR, -6493.699, 1307.05, 1, 0, 0, 1},  // 237
    {"_worlds__Ground__grnd_plant_4", GR, -6389.949, 1307.05, 1, 0, 0, 1},  // 238
    {"_worlds__Ground__grnd_plant_4", GR, -6284.899, 1307.05, 1, 0, 0, 1},  // 239
    {"_worlds__Ground__grnd_plant_4", GR, -6181.149, 1307.05, 1, 0, 0, 1},  // 240
    {"_worlds__Ground__grnd_plant_4", GR, -6079.899, 1307.05, 1, 0, 0, 1},  // 241
    {"_worlds__Ground__grnd_plant_4", GR, -5976.149, 1307.05, 1, 0, 0, 1},  // 242
    {"_worlds__Ground__grnd_plant_4b", GR, -5851.049, 1301.2, 0.9905853271484375, 0.133758544921875, -0.133758544921875, 0.9905853271484375},  // 243
    {"_worlds__Ground__grnd_plant_4b", GR, -5676.899, 1320.75, 0.9285888671875, 0.368927001953125, -0.368927001953125, 0.9285888671875},  // 244
    {"_worlds__Ground__grnd_plant_4b", GR, -5509.699, 1384.5, 0.8127899169921875, 0.5805511474609375, -0.5805511474609375, 0.8127899169921875},  // 245
    {"_worlds__Ground__grnd_plant_4", GR, -5363.499, 1491.7, 0.72808837890625, 0.681610107421875, -0.681610107421875, 0.72808837890625},  // 246
    {"_worlds__Ground__grnd_plant_4", GR, -5197.449, 1648.3, 0.72808837890625, 0.681610107421875, -0.681610107421875, 0.72808837890625},  // 247
    {"_worlds__Ground__grnd_plant_4", GR, -5277.699, 1572.75, 0.72808837890625, 0.681610107421875, -0.681610107421875, 0.72808837890625},  // 248
    {"_worlds__Ground__grnd_plant_Symbol_1944", GR, -5064.699, 1675.95, 0.7830047607421875, 0.6181793212890625, -0.6181640625, 0.7830047607421875},  // 249
    // The low ground of the cave and around the first save point: stones on the cave floor 25 to 30
    // above the floor's top, mirrored rocks of the lower route (authored along the strips' tops).
    {"_worlds__Ground__grnd_plant_Symbol_1961", GR, -4962.649, 1700.5, 0.9690093994140625, -0.2469940185546875, 0.2469940185546875, 0.9690093994140625},  // 250
    {"_worlds__Ground__stones_Symbol_2004", GR, -4832.449, 1690.4, 1, 0, 0, 1},  // 251
    {"_worlds__Ground__stones_Symbol_2032", GR, -4700.249, 1636.3, 1, 0, 0, 1},  // 252
    {"_worlds__Ground__grnd_rock_Symbol_40", GR, -4640.299, 1600.6, -0.936676025390625, 0.3502044677734375, 0.3502044677734375, 0.936676025390625},  // 253
    {"_worlds__Ground__stones_Symbol_2034", GR, -4590.849, 1594.1, 1, 0, 0, 1},  // 254
    {"_worlds__Ground__stones_Symbol_2035", GR, -4520.449, 1602.3, 1, 0, 0, 1},  // 255
    {"_worlds__Ground__grnd_rock_Symbol_40", GR, -4475.199, 1585.5, -0.9835662841796875, -0.1805267333984375, -0.1805267333984375, 0.9835662841796875},  // 256
    {"_worlds__Ground__stones_Symbol_2037", GR, -4450.649, 1605.8, 1, 0, 0, 1},  // 257
    {"_worlds__Ground__stones_Symbol_2037", GR, -4399.499, 1606.25, 1, 0, 0, 1},  // 258
    {"_worlds__Ground__grnd_rock_Symbol_33", GR, -4230.199, 1600.4, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 259
    {"_worlds__Ground__grnd_rock_Symbol_40", GR, -4100.749, 1738.55, -0.8130950927734375, 0.582122802734375, 0.582122802734375, 0.8130950927734375},  // 260
    {"_worlds__Ground__grnd_rock_Symbol_41", GR, -3967.299, 1736.15, -0.92657470703125, -0.3703765869140625, -0.3703765869140625, 0.92657470703125},  // 261
    {"_worlds__Ground__grnd_rock_Symbol_40", GR, -3862.799, 1731.9, -1, -0.0034942626953125, -0.0034942626953125, 1},  // 262
    {"_worlds__Ground__grnd_rock_Symbol_40", GR, -3631.649, 1475.15, -0.34429931640625, 0.936492919921875, 0.936492919921875, 0.34429931640625},  // 263
    {"_worlds__Ground__grnd_rock_Symbol_40", GR, -3700.349, 1580.6, -0.7046356201171875, 0.709564208984375, 0.709564208984375, 0.7046356201171875},  // 264
    {"_worlds__Ground__grnd_dirt_Symbol_1855", GR, -3894.799, 1662.4, 1, 0, 0, 1},  // 265
    // Rocks along the cave mouth and the lower edge of the cave ceiling (authored, turned with the
    // edge they sit on).
    {"_worlds__Ground__grnd_rock_Symbol_32", GR, -4820.799, 1040.3, -1, 0, 0, 1},  // 266
    {"_worlds__Ground__grnd_rock_Symbol_33", GR, -4760.499, 1120.4, -0.9659271240234375, -0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 267
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -4790.199, 1180.6, 0.7071075439453125, 0.7071075439453125, -0.7071075439453125, 0.7071075439453125},  // 268
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -4745.349, 1260.15, 0.86602783203125, 0.5, -0.5, 0.86602783203125},  // 269
    {"_worlds__Ground__grnd_rock_Symbol_35", GR, -4690.399, 1300.2, 1, 0, 0, 1},  // 270
    {"_worlds__Ground__grnd_rock_Symbol_33", GR, -4560.249, 1320.45, 1, 0, 0, 1},  // 271
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -4430.649, 1380.5, 0.9659271240234375, -0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 272
    {"_worlds__Ground__grnd_rock_Symbol_35", GR, -4350.299, 1330.8, 0.982940673828125, 0.1839447021484375, -0.1839447021484375, 0.982940673828125},  // 273
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -4265.149, 1340.25, 0.937286376953125, 0.34857177734375, -0.34857177734375, 0.937286376953125},  // 274
    {"_worlds__Ground__grnd_rock_Symbol_34", GR, -4180.449, 1420.4, 0.98419189453125, -0.1770782470703125, 0.1770782470703125, 0.98419189453125},  // 275
    {"_worlds__Ground__grnd_rock_Symbol_35", GR, -4105.799, 1471.2, 0.904083251953125, 0.4273529052734375, -0.4273529052734375, 0.904083251953125},  // 276
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -4060.199, 1395.65, 0.814117431640625, 0.5807037353515625, -0.5807037353515625, 0.814117431640625},  // 277
    {"_worlds__Ground__grnd_rock_Symbol_35", GR, -4015.999, 1290.3, 1, 0, 0, 1},  // 278
    // Where the decoration reaches lowest: the valley and its walls. The valley floor chain is given;
    // the other pieces are authored on the strips' tops of the walls and ledges, turned with them.
    {"_worlds__Ground__grnd_plant_Symbol_1947", GR, -3634.249, 1520.3, 0.762664794921875, -0.64678955078125, 0.64678955078125, 0.762664794921875},  // 279
    {"_worlds__Ground__grnd_rock_Symbol_33", GR, -3095.949, 1870.1, -0.500030517578125, -0.8660125732421875, 0.8660125732421875, -0.500030517578125},  // 280
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -3330.249, 1525.6, 0.86163330078125, 0.507537841796875, -0.507537841796875, 0.86163330078125},  // 281
    {"_worlds__Ground__grnd_dirt_Symbol_1845", GR, -3246.949, 1644.25, 0.5562896728515625, 0.8309783935546875, -0.8309783935546875, 0.5562896728515625},  // 282
    {"_worlds__Ground__grnd_dirt_Symbol_1845", GR, -3184.499, 1743.9, 0.81512451171875, 0.57928466796875, -0.57928466796875, 0.81512451171875},  // 283
    {"_worlds__Ground__grnd_dirt_Symbol_1845", GR, -3088.099, 1817.2, 0.9645538330078125, 0.2638702392578125, -0.2638702392578125, 0.9645538330078125},  // 284
    {"_worlds__Ground__grnd_dirt_Symbol_1845", GR, -2825.449, 1839.4, 0.9055633544921875, -0.4241943359375, 0.4241943359375, 0.9055633544921875},  // 285
    {"_worlds__Ground__grnd_dirt_Symbol_1845", GR, -2714.299, 1792.2, 0.57611083984375, -0.8097076416015625, 0.8097076416015625, 0.57611083984375},  // 286
    {"_worlds__Ground__grnd_dirt_Symbol_1845", GR, -2632.399, 1581.85, -0.578125, -0.814453125, 0.8144683837890625, -0.578125},  // 287
    {"_worlds__Ground__grnd_dirt_Symbol_1853", GR, -3150.599, 1560.35, -0.8829498291015625, -0.4694671630859375, 0.4694671630859375, -0.8829498291015625},  // 288
    {"_worlds__Ground__grnd_dirt_Symbol_1843", GR, -2980.299, 1610.8, -0.8746185302734375, 0.48480224609375, -0.48480224609375, -0.8746185302734375},  // 289
    {"_worlds__Ground__grnd_dirt_Symbol_1853", GR, -3030.849, 1529.9, 0.0131072998046875, 0.9985504150390625, -0.9985504150390625, 0.0131072998046875},  // 290
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -2950.449, 1660.2, 0.97705078125, 0.2130279541015625, -0.2130279541015625, 0.97705078125},  // 291
    {"_worlds__Ground__grnd_dirt_Symbol_1852", GR, -3420.349, 1410.6, 0.9887542724609375, 0.1495361328125, -0.1495361328125, 0.9887542724609375},  // 292
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -2882.599, 1690.1, 0.4994964599609375, -0.865142822265625, 0.865142822265625, 0.4994964599609375},  // 293
    {"_worlds__Ground__grnd_plant_Symbol_1954", GR, -2770.599, 1655.3, 0.948883056640625, -0.315643310546875, 0.315643310546875, 0.948883056640625},  // 294
    {"_worlds__Ground__grnd_dirt_Symbol_1842", GR, -3300.499, 1530.75, 0.9238739013671875, 0.3826904296875, -0.3826904296875, 0.9238739013671875},  // 295
    {"_worlds__Ground__grnd_rock_Symbol_29", GR, -3500.199, 1415.6, 0.975921630859375, -0.2181396484375, 0.2181396484375, 0.975921630859375},  // 296
    {"_worlds__Ground__grnd_plant_Symbol_1961", GR, -3560.449, 1425.3, 0.9857025146484375, -0.168487548828125, 0.168487548828125, 0.9857025146484375},  // 297
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -3270.299, 1660.1, 0.7637939453125, 0.6454620361328125, -0.6454620361328125, 0.7637939453125},  // 298
    {"_worlds__Ground__grnd_dirt_Symbol_1846", GR, -3160.199, 1775.6, 0.8377227783203125, 0.5460968017578125, -0.5460968017578125, 0.8377227783203125},  // 299
    {"_worlds__Ground__grnd_rock_Symbol_33", GR, -2760.249, 1450.3, 0.81512451171875, -0.57928466796875, 0.57928466796875, 0.81512451171875},  // 300
    {"_worlds__Ground__grnd_rock_Symbol_33", GR, -2790.599, 1360.55, -1, 0, 0, 1},  // 301
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -2700.299, 1540.2, 0.703399658203125, -0.7108001708984375, 0.7108001708984375, 0.703399658203125},  // 302
    {"_worlds__Ground__grnd_dirt_Symbol_1845", GR, -2638.849, 1695.8, -0.0211944580078125, -0.997467041015625, 0.997467041015625, -0.0211944580078125},  // 303
    {"_worlds__Ground__grnd_dirt_Symbol_1853", GR, -3380.299, 1201, 0.901824951171875, 0.4320831298828125, -0.4320831298828125, 0.901824951171875},  // 304
    {"_worlds__Ground__grnd_dirt_Symbol_1845", GR, -2875.149, 1397.6, -0.950439453125, 0.3092193603515625, -0.3092193603515625, -0.950439453125},  // 305
    // A grass chain from the save point on the valley's right wall.
    {"_worlds__Ground__grnd_plant_4b", GR, -2662.449, 1347.5, 0.9948883056640625, 0.1010589599609375, -0.1010589599609375, 0.9948883056640625},  // 306
    {"_worlds__Ground__grnd_plant_4b", GR, -2477.949, 1363.8, 0.9348297119140625, 0.3551025390625, -0.3551025390625, 0.9348297119140625},  // 307
    {"_worlds__Ground__grnd_plant_4", GR, -2306.549, 1432.85, 0.8925933837890625, 0.4508819580078125, -0.4508819580078125, 0.8925933837890625},  // 308
    {"_worlds__Ground__stones_Symbol_2004", GR, -1846.799, 1432.85, -1, 0, 0, 1},  // 309
    // A sign post as two root children.
    {"_worlds__machine_fiish_tube", MC, -2062.649, 1393.3, 1, 0, 0, 1},  // 310
    {"_worlds__machine_sign", MC, -2092.199, 1387.55, 0.8183441162109375, -0.5742645263671875, 0.5742645263671875, 0.8183441162109375},  // 311
    // Single pieces over the middle of the course, each authored on the top of a strip of the route
    // it stands on (ledges of the pit, the rise to the second save point, the middle hollow).
    {"_worlds__Ground__grnd_plant_Symbol_1944", GR, -2080.349, 1503.6, 0.998138427734375, 0.0610504150390625, -0.0610504150390625, 0.998138427734375},  // 312
    {"_worlds__Ground__stones_Symbol_2034", GR, -1990.249, 1471.3, -1, 0, 0, 1},  // 313
    {"_worlds__Ground__grnd_dirt_4", GR, -3307.299, 1405.5, 0.989776611328125, -0.1426239013671875, 0.1426239013671875, 0.989776611328125},  // 314
    {"_worlds__Ground__grnd_rock_Symbol_29", GR, -1480.349, 1100.3, 0.5849609375, -0.811065673828125, 0.811065673828125, 0.5849609375},  // 315
    {"_worlds__Ground__grnd_dirt_Symbol_1845", GR, -3300.299, 1545.6, 0.4617462158203125, 0.8870086669921875, -0.8870086669921875, 0.4617462158203125},  // 316
    {"_worlds__Ground__grnd_dirt_4", GR, -1720.499, 1238.4, 0.9766693115234375, 0.2147369384765625, -0.2147369384765625, 0.9766693115234375},  // 317
    {"_worlds__Ground__grnd_rock_Symbol_33", GR, -1560.299, 1215.5, 0.936065673828125, 0.351837158203125, -0.351837158203125, 0.936065673828125},  // 318
    {"_worlds__Ground__grnd_dirt_4b", GR, -1330.199, 1005.4, 0.9252166748046875, -0.37945556640625, 0.37945556640625, 0.9252166748046875},  // 319
    {"_worlds__Ground__grnd_dirt_Symbol_1851", GR, -2310.449, 985.5, 0.9626922607421875, 0.270599365234375, -0.270599365234375, 0.9626922607421875},  // 320
    {"_worlds__Ground__grnd_rock_Symbol_40", GR, -1180.599, 975.3, 0.862518310546875, -0.5060272216796875, 0.5060272216796875, 0.862518310546875},  // 321
    {"_worlds__Ground__grnd_dirt_Symbol_1854", GR, -2000.349, 985.6, 0.995391845703125, -0.0958404541015625, 0.0958404541015625, 0.995391845703125},  // 322
    {"_worlds__Ground__grnd_dirt_4", GR, -1900.249, 715.3, 0.996917724609375, -0.078460693359375, 0.078460693359375, 0.996917724609375},  // 323
    {"_worlds__Ground__grnd_rock_Symbol_33", GR, -1140.299, 930.5, -0.949432373046875, 0.313995361328125, 0.313995361328125, 0.949432373046875},  // 324
    {"_worlds__Ground__grnd_dirt_Symbol_1853", GR, -1053.299, 920.15, 0.9659271240234375, -0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 325
    {"_worlds__Ground__grnd_dirt_Symbol_1855", GR, -2540.299, 1175.6, 0.8642730712890625, 0.503021240234375, -0.503021240234375, 0.8642730712890625},  // 326
    {"_worlds__Ground__grnd_rock_Symbol_38", GR, -1780.449, 1320.6, 0.97705078125, -0.2130279541015625, 0.2130279541015625, 0.97705078125},  // 327
    {"_worlds__Ground__grnd_dirt_4a", GR, -3005.099, 1847.55, 0.998138427734375, -0.0610504150390625, 0.0610504150390625, 0.998138427734375},  // 328
    {"_worlds__Ground__grnd_rock_Symbol_38", GR, -1620.299, 1240.2, 1, 0, 0, 1},  // 329
    {"_worlds__Ground__grnd_dirt_Symbol_1845", GR, -1460.199, 1540.6, 0.762664794921875, 0.64678955078125, -0.64678955078125, 0.762664794921875},  // 330
    {"_worlds__Ground__grnd_rock_Symbol_29", GR, -910.999, 735.5, -0.99981689453125, -0.019195556640625, -0.019195556640625, 0.99981689453125},  // 331
    // Sign post on the climb, pieces below and beside it (authored on the hollow's small staircase and
    // shelves), stones below the sign post at the start of the top run (authored on the staircase's
    // steps), grass on the rise and dirt by the second save point.
    {"_worlds__plant_Symbol_20", MC, -2424.849, 1059.35, 1, 0, 0, 1},  // 332
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -2820.799, 1050.3, 1, 0, 0, 1},  // 333
    {"_worlds__Ground__grnd_dirt_4b", GR, -2600.349, 1150.6, 0.836761474609375, -0.5475616455078125, 0.5475616455078125, 0.836761474609375},  // 334
    {"_worlds__Ground__grnd_rock_Symbol_30", GR, -2460.349, 1222.1, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 335
    {"_worlds__Ground__grnd_dirt_Symbol_1845", GR, -2400.499, 1068.3, 0.9766693115234375, -0.2147369384765625, 0.2147369384765625, 0.9766693115234375},  // 336
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -2310.999, 1060.5, 0.9887542724609375, 0.1495361328125, -0.1495361328125, 0.9887542724609375},  // 337
    {"_worlds__Ground__stones_Symbol_2004", GR, -3468.549, 766.8, 1, 0, 0, 1},  // 338
    {"_worlds__Ground__stones_Symbol_2033", GR, -3420.249, 770.4, 1, 0, 0, 1},  // 339
    {"_worlds__Ground__stones_Symbol_2004", GR, -3370.299, 812.5, -1, 0, 0, 1},  // 340
    {"_worlds__Ground__stones_Symbol_2036", GR, -3300.599, 955.4, -1, 0, 0, 1},  // 341
    {"_worlds__Ground__stones_Symbol_2034", GR, -3250.399, 965.3, 1, 0, 0, 1},  // 342
    {"_worlds__Ground__stones_Symbol_2034", GR, -3133.249, 1005.3, 1, 0, 0, 1},  // 343
    {"_worlds__Ground__grnd_plant_4a", GR, -1270.299, 1003.5, 0.9106903076171875, 0.4131011962890625, -0.4131011962890625, 0.9106903076171875},  // 344
    {"_worlds__Ground__grnd_dirt_4", GR, -1175.099, 969, 1, 0, 0, 1},  // 345
    {"_worlds__plant_Symbol_21", MC, -3479.499, 695.3, 1, 0, 0, 1},  // 346
    // The steep slope up to the third save point: grass along the steep step, identity pieces on the
    // ledge, two rocks higher up on the tall rock.
    {"_worlds__Ground__grnd_plant_4", GR, -3630.899, 753.1, 0.966827392578125, 0.2554473876953125, -0.2554473876953125, 0.966827392578125},  // 347
    {"_worlds__Ground__grnd_plant_Symbol_1944", GR, -3860.299, 505.5, 0.4383697509765625, 0.8987884521484375, -0.8987884521484375, 0.4383697509765625},  // 348
    {"_worlds__Ground__grnd_plant_Symbol_1962", GR, -3835.499, 560.4, 0.39874267578125, 0.91705322265625, -0.91705322265625, 0.39874267578125},  // 349
    {"_worlds__Ground__grnd_plant_Symbol_1944", GR, -3812.599, 612.3, 0.358367919921875, 0.9335784912109375, -0.9335784912109375, 0.358367919921875},  // 350
    {"_worlds__Ground__grnd_plant_Symbol_1954", GR, -4053.449, 423.2, 0.96221923828125, 0.27227783203125, -0.27227783203125, 0.96221923828125},  // 351
    {"_worlds__Ground__grnd_plant_4", GR, -4187.349, 433.2, 1, 0, 0, 1},  // 352
    {"_worlds__Ground__grnd_rock_Symbol_33", GR, -4343.399, 271.15, 1, 0, 0, 1},  // 353
    {"_worlds__Ground__grnd_plant_4", GR, -4290.499, 433.2, 1, 0, 0, 1},  // 354
    {"_worlds__Ground__grnd_rock_Symbol_34", GR, -4291.599, 107.6, 1, 0, 0, 1},  // 355
    // The top run at the wood pieces.
    {"_worlds__Ground__grnd_rock_Symbol_34", GR, -2858.049, 697.1, -0.86602783203125, 0.5, 0.5, 0.86602783203125},  // 356
    {"_worlds__Ground__wood_Symbol_2038", GR, -3146.749, 685.9, 0.995819091796875, -0.0879669189453125, 0.0879669189453125, 0.995819091796875},  // 357
    {"_worlds__Ground__wood_Symbol_2040", GR, -2843.049, 659.5, 0.995819091796875, -0.0879669189453125, 0.0879669189453125, 0.995819091796875},  // 358
    {"_worlds__Ground__grnd_plant_4", GR, -2875.599, 707.35, 0.995819091796875, -0.0879669189453125, 0.0879669189453125, 0.995819091796875},  // 359
    {"_worlds__Ground__grnd_plant_4", GR, -2776.599, 698.65, 0.995819091796875, -0.0879669189453125, 0.0879669189453125, 0.995819091796875},  // 360
    {"_worlds__Ground__grnd_plant_4", GR, -2668.549, 689.1, 0.995819091796875, -0.0879669189453125, 0.0879669189453125, 0.995819091796875},  // 361
    {"_worlds__Ground__grnd_plant_4", GR, -2569.599, 680.35, 0.995819091796875, -0.0879669189453125, 0.0879669189453125, 0.995819091796875},  // 362
    // The flipped group in the pit (authored within the pit, x -1751.999 to -1403.349).
    {"_worlds__Ground__grnd_dirt_Symbol_1842", GR, -1751.999, 1520.3, -0.936676025390625, 0.3502044677734375, 0.3502044677734375, 0.936676025390625},  // 363
    {"_worlds__Ground__grnd_plant_Symbol_1944", GR, -1700.399, 1560.2, -0.9650115966796875, -0.2621917724609375, -0.2621917724609375, 0.9650115966796875},  // 364
    {"_worlds__Ground__grnd_dirt_Symbol_1853", GR, -1502.149, 1451.4, 0.68109130859375, 0.7292633056640625, 0.7292633056640625, -0.68109130859375},  // 365
    {"_worlds__Ground__grnd_dirt_Symbol_1843", GR, -1560.349, 1577.5, -0.7071075439453125, -0.7071075439453125, 0.7071075439453125, -0.7071075439453125},  // 366
    {"_worlds__Ground__grnd_dirt_Symbol_1855", GR, -1620.599, 1469.95, 0.9609375, -0.2636871337890625, -0.2636871337890625, -0.9609375},  // 367
    {"_worlds__Ground__grnd_plant_Symbol_1944", GR, -1450.249, 1540.3, -0.81512451171875, 0.57928466796875, 0.57928466796875, 0.81512451171875},  // 368
    {"_worlds__Ground__grnd_dirt_Symbol_1845", GR, -1403.349, 1417.6, -0.913543701171875, -0.40673828125, 0.40673828125, -0.913543701171875},  // 369
    {"_worlds__Ground__grnd_dirt_Symbol_1851", GR, -1480.499, 1500.6, -0.8910064697265625, 0.4539947509765625, -0.4539947509765625, -0.8910064697265625},  // 370
    // Rock chains: over a crest above the lower route (authored about 110 apart, each turned toward the
    // next), along the middle hollow and through its dip.
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -3445.599, 1150.8, 0.9055633544921875, 0.4241943359375, -0.4241943359375, 0.9055633544921875},  // 371
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -3334.849, 1217.8, 0.9323272705078125, 0.3616180419921875, -0.3616180419921875, 0.9323272705078125},  // 372
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -3669.099, 1095.65, 0.9844970703125, 0.1753692626953125, -0.1753692626953125, 0.9844970703125},  // 373
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -3790.399, 1115.2, 0.9874114990234375, -0.1581573486328125, 0.1581573486328125, 0.9874114990234375},  // 374
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -3905.299, 1150.6, 0.9557952880859375, -0.294036865234375, 0.294036865234375, 0.9557952880859375},  // 375
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -3555.199, 1110.3, 0.9378814697265625, 0.3469390869140625, -0.3469390869140625, 0.9378814697265625},  // 376
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -4019.849, 1205, 0.8980255126953125, -0.43994140625, 0.43994140625, 0.8980255126953125},  // 377
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -2391.449, 1232.45, 0.995880126953125, -0.09063720703125, 0.09063720703125, 0.995880126953125},  // 378
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -2270.299, 1210.5, 0.98388671875, -0.178802490234375, 0.178802490234375, 0.98388671875},  // 379
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -2150.399, 1185.6, 0.9354400634765625, -0.3534698486328125, 0.3534698486328125, 0.9354400634765625},  // 380
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -2015.299, 1140.2, 0.9763031005859375, -0.2164459228515625, 0.2164459228515625, 0.9763031005859375},  // 381
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -1895.499, 1115.3, 0.9521331787109375, 0.305694580078125, -0.305694580078125, 0.9521331787109375},  // 382
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -2784.599, 836.2, 0.86602783203125, 0.5, -0.5, 0.86602783203125},  // 383
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -2690.299, 890.5, 0.894927978515625, 0.446197509765625, -0.446197509765625, 0.894927978515625},  // 384
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -2590.499, 935.6, 0.9871368408203125, 0.159881591796875, -0.159881591796875, 0.9871368408203125},  // 385
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -2494.199, 951.9, 0.83001708984375, -0.5577392578125, 0.5577392578125, 0.83001708984375},  // 386
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -2390.299, 880.2, 0.901824951171875, -0.4320831298828125, 0.4320831298828125, 0.901824951171875},  // 387
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -2280.049, 819.7, 0.9976806640625, -0.0680084228515625, 0.0680084228515625, 0.9976806640625},  // 388
    // A grass chain falling to the right.
    {"_worlds__Ground__grnd_plant_4b", GR, -2441.849, 662.5, 0.9991302490234375, 0.0418701171875, -0.0418701171875, 0.9991302490234375},  // 389
    {"_worlds__Ground__grnd_plant_4", GR, -2260.049, 673.85, 0.98480224609375, 0.17364501953125, -0.17364501953125, 0.98480224609375},  // 390
    {"_worlds__Ground__grnd_plant_4b", GR, -2134.249, 690.8, 0.9542388916015625, 0.299041748046875, -0.299041748046875, 0.9542388916015625},  // 391
    {"_worlds__Ground__grnd_plant_4", GR, -1954.749, 750.5, 0.90631103515625, 0.4226226806640625, -0.4226226806640625, 0.90631103515625},  // 392
    {"_worlds__Ground__grnd_plant_4", GR, -1853.499, 796.75, 0.90631103515625, 0.4226226806640625, -0.4226226806640625, 0.90631103515625},  // 393
    // Sign post on the top run.
    {"_worlds__plant_Symbol_21", MC, -1639.649, 747.3, 1, 0, 0, 1},  // 394
    // The ground left of and below the finish: rock chains and grass (authored on the route's tops).
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -2162.499, 705.4, 0.975921630859375, 0.2181396484375, -0.2181396484375, 0.975921630859375},  // 395
    {"_worlds__Ground__grnd_rock_Symbol_34", GR, -1512.349, 802.95, 0.9999847412109375, 0.0000152587890625, 0, 1},  // 396
    {"_worlds__Ground__grnd_plant_Symbol_1948", GR, -1334.099, 998.5, 0.6045989990234375, -0.7965240478515625, 0.7965240478515625, 0.6045989990234375},  // 397
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -2030.399, 760.3, 0.9390869140625, 0.343658447265625, -0.343658447265625, 0.9390869140625},  // 398
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -1716.949, 939, 0.89404296875, 0.43817138671875, -0.4381561279296875, 0.8940887451171875},  // 399
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -1819.449, 885.25, 0.89404296875, 0.43817138671875, -0.4381561279296875, 0.8940887451171875},  // 400
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -1913.199, 836.5, 0.89404296875, 0.43817138671875, -0.4381561279296875, 0.8940887451171875},  // 401
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -1620.299, 800.4, 0.9832611083984375, -0.1822357177734375, 0.1822357177734375, 0.9832611083984375},  // 402
    {"_worlds__Ground__grnd_plant_Symbol_1949", GR, -1800.349, 808.5, 0.9892730712890625, 0.146087646484375, -0.146087646484375, 0.9892730712890625},  // 403
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -1700.199, 830.6, 0.996490478515625, -0.08367919921875, 0.08367919921875, 0.996490478515625},  // 404
    {"_worlds__Ground__grnd_plant_Symbol_1944", GR, -1500.299, 806.2, 0.936065673828125, 0.351837158203125, -0.351837158203125, 0.936065673828125},  // 405
    {"_worlds__Ground__grnd_plant_4b", GR, -1250.299, 700.2, 0.9483184814453125, -0.3173065185546875, 0.3173065185546875, 0.9483184814453125},  // 406
    {"_worlds__Ground__grnd_rock_Symbol_35", GR, -1180.399, 690.5, 0.902587890625, -0.430511474609375, 0.430511474609375, 0.902587890625},  // 407
    {"_worlds__Ground__grnd_rock_Symbol_36", GR, -1100.299, 640.6, 1, 0, 0, 1},  // 408
    {"_worlds__Ground__grnd_plant_4", GR, -1093.349, 666.45, 0.9323272705078125, -0.3616180419921875, 0.3616180419921875, 0.9323272705078125},  // 409
    {"_worlds__Ground__grnd_plant_4b", GR, -976.799, 613.7, 0.9862823486328125, -0.1650543212890625, 0.1650543212890625, 0.9862823486328125},  // 410
    // The finish row.
    {"_worlds__Ground__grnd_plant_4", GR, -792.149, 585.35, 1, 0, 0, 1},  // 411
    {"_worlds__Ground__grnd_plant_4", GR, -582.099, 585.35, 1, 0, 0, 1},  // 412
    {"_worlds__Ground__grnd_plant_4", GR, -688.399, 585.35, 1, 0, 0, 1},  // 413
    {"_worlds__Ground__grnd_plant_4", GR, -473.349, 585.35, 1, 0, 0, 1},  // 414
    {"_worlds__Ground__grnd_plant_4", GR, -263.299, 585.35, 1, 0, 0, 1},  // 415
    {"_worlds__Ground__grnd_plant_4", GR, -369.599, 585.35, 1, 0, 0, 1},  // 416
    {"_worlds__Ground__grnd_plant_4", GR, -170.699, 585.35, 1, 0, 0, 1},  // 417
    {"_worlds__Ground__grnd_plant_4", GR, 39.35, 585.35, 1, 0, 0, 1},  // 418
    {"_worlds__Ground__grnd_plant_4", GR, -66.949, 585.35, 1, 0, 0, 1},  // 419
    // Sign post above the pit and the ground plants.
    {"_worlds__plant_Symbol_20", MC, -1588.899, 1133.35, 1, 0, 0, 1},  // 420
    {"_worlds__plant_Symbol_2028", GR, -1548.699, 1617.3, 0.9659271240234375, -0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 421
    {"_worlds__plant_2", GR, -3293.799, 963.25, 1, 0, 0, 1},  // 422
    {"_worlds__plant_2", GR, -3500.799, 789.95, 1, 0, 0, 1},  // 423
    {"_worlds__plant_vetki_Symbol_2000", GR, -3110.949, 792.8, 1, 0, 0, 1},  // 424
    {"_worlds__plant_vetki_Symbol_1997", GR, -3078.449, 766.45, 1, 0, 0, 1},  // 425
    {"_worlds__plant_vetki_Symbol_1998", GR, -2951.799, 753.8, 1, 0, 0, 1},  // 426
    // The last two pieces of the finish row.
    {"_worlds__Ground__grnd_plant_4", GR, 263.4, 585.35, 1, 0, 0, 1},  // 427
    {"_worlds__Ground__grnd_plant_4", GR, 157.1, 585.35, 1, 0, 0, 1},  // 428
    // The vehicle is drawn here; collectables and the sign post at the finish over it.
    {"car_container", MC, -6026.599, 1244.65, 1, 0, 0, 1},  // 429
    {"BONUS_CONTAINER", MC, -4616.099, -566.949, 1, 0, 0, 1},  // 430
    {"_worlds__machine_sign_tube", MC, -638.799, 424.3, 1, 0, 0, 1},  // 431
    // Foreground, over the vehicle and the coins. Where a member is not given one by one it is
    // authored in its area: trees with their foot about 12 below the ground, bushes 5 to 25 below,
    // tufts standing on the strip under them and turned with it.
    {"_worlds__plant_derevo_Symbol_2094", GR, -5650.249, 970.5, 1, 0, 0, 1},  // 432
    {"_worlds__plant_derevo_Symbol_2094", GR, -6008.299, 924.35, 1, 0, 0, 1},  // 433
    {"_worlds__plant_derevo_Symbol_2094", GR, -5420.299, 1097.6, 1, 0, 0, 1},  // 434
    {"_worlds__plant_2", GR, -5990.499, 1228.4, 1, 0, 0, 1},  // 435
    {"_worlds__plant_3", GR, -5850.349, 1164.6, 1, 0, 0, 1},  // 436
    {"_worlds__plant_2", GR, -5560.399, 1290.5, 1, 0, 0, 1},  // 437
    {"_worlds__plant_2", GR, -5938.449, 1225.3, 1, 0, 0, 1},  // 438
    {"_worlds__plant_1", GR, -5182.249, 1693.45, 1, 0, 0, 1},  // 439
    {"_worlds__plant_trava_Symbol_1987", GR, -3063.349, 1552.5, 0.88861083984375, 0.458648681640625, -0.458648681640625, 0.88861083984375},  // 440
    {"_worlds__plant_Symbol_2027", GR, -2950.299, 1667.15, 1, 0, 0, 1},  // 441
    {"_worlds__plant_trava_Symbol_1992", GR, -2880.199, 1578.6, 0.9659271240234375, -0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 442
    {"_worlds__plant_trava_Symbol_1993", GR, -2817.049, 1409.6, 0.86602783203125, -0.5, 0.5, 0.86602783203125},  // 443
    {"_worlds__plant_Symbol_2027", GR, -2760.399, 1640.3, 0.9659271240234375, -0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 444
    {"_worlds__plant_Symbol_2026", GR, -2600.649, 1324.1, 0.996185302734375, 0.079193115234375, -0.079193115234375, 0.996185302734375},  // 445
    {"_worlds__plant_Symbol_2026", GR, -2690.049, 1325.25, 0.9979095458984375, -0.0612640380859375, 0.0612640380859375, 0.9979095458984375},  // 446
    {"_worlds__plant_Symbol_2026", GR, -2560.499, 1370.2, 0.9225311279296875, 0.3859100341796875, -0.3859100341796875, 0.9225311279296875},  // 447
    {"_worlds__plant_Symbol_2026", GR, -2480.299, 1390.5, 0.981292724609375, 0.1925201416015625, -0.1925201416015625, 0.981292724609375},  // 448
    {"_worlds__plant_Symbol_2026", GR, -2400.499, 1395.6, 0.9583282470703125, 0.2856903076171875, -0.2856903076171875, 0.9583282470703125},  // 449
    {"_worlds__plant_Symbol_2027", GR, -2330.399, 1410.3, 0.945526123046875, 0.3255615234375, -0.3255615234375, 0.945526123046875},  // 450
    {"_worlds__plant_Symbol_2027", GR, -2250.599, 1440.2, 0.9149627685546875, 0.4035491943359375, -0.4035491943359375, 0.9149627685546875},  // 451
    {"_worlds__plant_Symbol_2026", GR, -2170.499, 1480.6, 0.9997406005859375, 0.0226898193359375, -0.0226898193359375, 0.9997406005859375},  // 452
    {"_worlds__plant_Symbol_2027", GR, -2093.999, 1485.3, 0.9659271240234375, -0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 453
    {"_worlds__plant_trava_Symbol_1987", GR, -3023.949, 1120.8, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 454
    {"_worlds__plant_trava_Symbol_1992", GR, -2950.299, 1054.8, 0.91705322265625, 0.39874267578125, -0.39874267578125, 0.91705322265625},  // 455
    {"_worlds__plant_Symbol_2030", GR, -2853.349, 1060.3, 1, 0, 0, 1},  // 456
    {"_worlds__plant_2", GR, -4840.399, 1721.25, 1, 0, 0, 1},  // 457
    {"_worlds__plant_1", GR, -4790.299, 1632.5, 1, 0, 0, 1},  // 458
    {"_worlds__plant_2", GR, -4730.199, 1571.6, 1, 0, 0, 1},  // 459
    {"_worlds__plant_1", GR, -4646.399, 1546.4, 1, 0, 0, 1},  // 460
    {"_worlds__plant_2", GR, -3306.449, 932.3, 1, 0, 0, 1},  // 461
    {"_worlds__plant_1", GR, -3250.299, 960.5, 1, 0, 0, 1},  // 462
    {"_worlds__plant_1", GR, -3187.799, 1038.3, 1, 0, 0, 1},  // 463
    {"_worlds__plant_3", GR, -3610.349, 760.5, 1, 0, 0, 1},  // 464
    {"_worlds__plant_Symbol_2027", GR, -3525.599, 798.2, 0.8968048095703125, -0.4392852783203125, 0.4392852783203125, 0.8968048095703125},  // 465
    {"_worlds__plant_Symbol_2030", GR, -2034.999, 1460.3, 1, 0, 0, 1},  // 466
    {"_worlds__plant_trava_Symbol_1993", GR, -1771.799, 1499.5, 1, 0, 0, 1},  // 467
    {"_worlds__plant_Symbol_2031", GR, -1580.299, 1635.4, 1, 0, 0, 1},  // 468
    {"_worlds__plant_trava_Symbol_1987", GR, -1737.399, 1529, 0.6197509765625, 0.7841949462890625, -0.7841949462890625, 0.6197509765625},  // 469
    {"_worlds__plant_trava_Symbol_1992", GR, -1513.899, 1610.3, 0.9659271240234375, -0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 470
    {"_worlds__plant_Symbol_2027", GR, -1700.299, 1545.6, 0.9426422119140625, 0.33380126953125, -0.33380126953125, 0.9426422119140625},  // 471
    {"_worlds__plant_Symbol_2027", GR, -1650.399, 1575.3, 0.824127197265625, 0.56640625, -0.56640625, 0.824127197265625},  // 472
    {"_worlds__plant_trava_Symbol_1990", GR, -1620.499, 1600.4, 0.7922821044921875, 0.610137939453125, -0.610137939453125, 0.7922821044921875},  // 473
    {"_worlds__plant_Symbol_2027", GR, -3574.699, 805.2, 0.9799346923828125, -0.19219970703125, 0.19219970703125, 0.9799346923828125},  // 474
    {"_worlds__plant_Symbol_2027", GR, -3620.899, 797.9, 0.9962921142578125, 0.0679779052734375, -0.0679779052734375, 0.9962921142578125},  // 475
    {"_worlds__plant_Symbol_2027", GR, -3665.649, 779.2, 0.9447479248046875, 0.323516845703125, -0.323516845703125, 0.9447479248046875},  // 476
    {"_worlds__plant_Symbol_2027", GR, -3704.549, 747.7, 0.828826904296875, 0.5570220947265625, -0.5570220947265625, 0.828826904296875},  // 477
    {"_worlds__plant_Symbol_2026", GR, -4301.399, 400, 1, 0, 0, 1},  // 478
    {"_worlds__plant_Symbol_2026", GR, -4218.399, 400, 1, 0, 0, 1},  // 479
    {"_worlds__plant_Symbol_2026", GR, -4141.399, 400, 1, 0, 0, 1},  // 480
    {"_worlds__plant_trava_Symbol_1993", GR, -4043.949, 419.9, 0.9659271240234375, 0.258819580078125, -0.258819580078125, 0.9659271240234375},  // 481
    {"_worlds__plant_vetki_Symbol_2003", GR, -1275.049, 796.35, 0.9659271240234375, -0.258819580078125, 0.258819580078125, 0.9659271240234375},  // 482
    {"_worlds__plant_trava_Symbol_1993", GR, -1300.649, 782.2, 0.816192626953125, -0.5772705078125, 0.5772857666015625, 0.816192626953125},  // 483
    {"_worlds__plant_vetki_Symbol_1996", GR, -2978.549, 700.5, -0.2588043212890625, -0.9659271240234375, 0.9659271240234375, -0.2588043212890625},  // 484
    {"_worlds__plant_vetki_Symbol_2000", GR, -1219.049, 831.8, 1, 0, 0, 1},  // 485
    {"_worlds__plant_vetki_Symbol_2002", GR, -1233.399, 809.45, 1, 0, 0, 1},  // 486
    {"_worlds__plant_2", GR, -193.199, 485.3, -0.86602783203125, 0.5, 0.5, 0.86602783203125},  // 487
    {"_worlds__plant_3", GR, -219.099, 391.8, 0.9781494140625, 0.2046966552734375, -0.2046966552734375, 0.9781494140625},  // 488
};

// Pairs each clip name with the list of what it holds; the first string must equal the name used
// in a placement. A new kind of clip needs its list, a row here and a placement. Rows carry no
// kind: GR or MC is given where the clip is placed. Names without a row, such as
// "_FLD_BONUS__savePoint", rely on the shared table. Positions add up through nesting: coin 1 at
// (1467.7, 2308) in BONUS_CONTAINER, which sits at (-4616.099, -566.949), lands at (-3148.399,
// 1741.051). Moving the container moves all 67 collectables.
constexpr cLevelComposition COMPOSITIONS[] = {
    {"_FLD_BONUS_breakeble_b_box04a", BONUS_BREAKEBLE_B_BOX04A_PARTS},
    {"_worlds__Ground__grnd_dirt_4", GROUND_DIRT_4_PARTS},
    {"_worlds__Ground__grnd_dirt_4a", GROUND_DIRT_4A_PARTS},
    {"_worlds__Ground__grnd_dirt_4b", GROUND_DIRT_4B_PARTS},
    {"_worlds__Ground__grnd_dirt_Symbol_1842", GROUND_DIRT_SYMBOL_1842_PARTS},
    {"_worlds__Ground__grnd_dirt_Symbol_1843", GROUND_DIRT_SYMBOL_1843_PARTS},
    {"_worlds__Ground__grnd_dirt_Symbol_1845", GROUND_DIRT_SYMBOL_1845_PARTS},
    {"_worlds__Ground__grnd_dirt_Symbol_1846", GROUND_DIRT_SYMBOL_1846_PARTS},
    {"_worlds__Ground__grnd_dirt_Symbol_1851", GROUND_DIRT_SYMBOL_1851_PARTS},
    {"_worlds__Ground__grnd_dirt_Symbol_1852", GROUND_DIRT_SYMBOL_1852_PARTS},
    {"_worlds__Ground__grnd_dirt_Symbol_1853", GROUND_DIRT_SYMBOL_1853_PARTS},
    {"_worlds__Ground__grnd_dirt_Symbol_1854", GROUND_DIRT_SYMBOL_1854_PARTS},
    {"_worlds__Ground__grnd_dirt_Symbol_1855", GROUND_DIRT_SYMBOL_1855_PARTS},
    {"_worlds__Ground__grnd_plant_4", GROUND_PLANT_4_PARTS},
    {"_worlds__Ground__grnd_plant_4a", GROUND_PLANT_4A_PARTS},
    {"_worlds__Ground__grnd_plant_4b", GROUND_PLANT_4B_PARTS},
    {"_worlds__Ground__grnd_plant_Symbol_1944", GROUND_PLANT_SYMBOL_1944_PARTS},
    {"_worlds__Ground__grnd_plant_Symbol_1947", GROUND_PLANT_SYMBOL_1947_PARTS},
    {"_worlds__Ground__grnd_plant_Symbol_1948", GROUND_PLANT_SYMBOL_1948_PARTS},
    {"_worlds__Ground__grnd_plant_Symbol_1949", GROUND_PLANT_SYMBOL_1949_PARTS},
    {"_worlds__Ground__grnd_plant_Symbol_1954", GROUND_PLANT_SYMBOL_1954_PARTS},
    {"_worlds__Ground__grnd_plant_Symbol_1961", GROUND_PLANT_SYMBOL_1961_PARTS},
    {"_worlds__Ground__grnd_plant_Symbol_1962", GROUND_PLANT_SYMBOL_1962_PARTS},
    {"_worlds__Ground__grnd_rock_Symbol_29", GROUND_ROCK_SYMBOL_29_PARTS},
    {"_worlds__Ground__grnd_rock_Symbol_30", GROUND_ROCK_SYMBOL_30_PARTS},
    {"_worlds__Ground__grnd_rock_Symbol_31", GROUND_ROCK_SYMBOL_31_PARTS},
    {"_worlds__Ground__grnd_rock_Symbol_32", GROUND_ROCK_SYMBOL_32_PARTS},
    {"_worlds__Ground__grnd_rock_Symbol_33", GROUND_ROCK_SYMBOL_33_PARTS},
    {"_worlds__Ground__grnd_rock_Symbol_34", GROUND_ROCK_SYMBOL_34_PARTS},
    {"_worlds__Ground__grnd_rock_Symbol_35", GROUND_ROCK_SYMBOL_35_PARTS},
    {"_worlds__Ground__grnd_rock_Symbol_36", GROUND_ROCK_SYMBOL_36_PARTS},
    {"_worlds__Ground__grnd_rock_Symbol_37", GROUND_ROCK_SYMBOL_37_PARTS},
    {"_worlds__Ground__grnd_rock_Symbol_38", GROUND_ROCK_SYMBOL_38_PARTS},
    {"_worlds__Ground__grnd_rock_Symbol_39", GROUND_ROCK_SYMBOL_39_PARTS},
    {"_worlds__Ground__grnd_rock_Symbol_40", GROUND_ROCK_SYMBOL_40_PARTS},
    {"_worlds__Ground__grnd_rock_Symbol_41", GROUND_ROCK_SYMBOL_41_PARTS},
    {"_worlds__plant_trava_Symbol_1990", PLANT_TRAVA_SYMBOL_1990_PARTS},
    {"_worlds__plant_vetki_Symbol_1996", PLANT_VETKI_SYMBOL_1996_PARTS},
    {"_worlds__plant_vetki_Symbol_1997", PLANT_VETKI_SYMBOL_1997_PARTS},
    {"_worlds__plant_vetki_Symbol_1998", PLANT_VETKI_SYMBOL_1998_PARTS},
    {"_worlds__plant_vetki_Symbol_2000", PLANT_VETKI_SYMBOL_2000_PARTS},
    {"_worlds__plant_vetki_Symbol_2002", PLANT_VETKI_SYMBOL_2002_PARTS},
    {"_worlds__plant_vetki_Symbol_2003", PLANT_VETKI_SYMBOL_2003_PARTS},
    {"_worlds__tmp_black", TMP_BLACK_PARTS},
    {"BONUS_CONTAINER", BONUS_CONTAINER_PARTS},
    {"level04", LEVEL04_PARTS},
};

// The root: a "movie clip" at (0, 0) whose all-zero matrix the builder reads as the identity.
constexpr cLevelPlacement ROOT = {"level04", MC, 0, 0, 0, 0, 0, 0};

}  // namespace

// Joins this level's table with the shared one, then expands from ROOT: its name "level04" selects
// the last row of COMPOSITIONS, and the names in that list lead on to the other compositions. Both
// tables are needed, as the root list mixes names from each. The table object is a temporary that
// ends with this statement, while the constant arrays last as long as the program. The method
// keeps no state, so each call builds a description again from the same constants, and changes to
// an earlier result are not carried over.
cLevelNode cLevel04::getLevelDescription() { return cLevelTable(COMPOSITIONS, SHARED_COMPOSITIONS).expand(ROOT); }
