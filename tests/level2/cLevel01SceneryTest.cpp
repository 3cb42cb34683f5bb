/*
 * Compares the scenery in level 2's description with tables of what it should hold: layers,
 * symbols, positions, matrices and pictures. The fixture reads the description into one tree, and
 * the tests address the root's children by index, which is also their draw order. Index lists are
 * kept as text such as "0,3,80,86-89" and parsed by indexList. Because the indices are absolute, a
 * child inserted or removed near the front shifts the numbers in nearly all the tables after it.
 * Stored values are compared exactly, while sums and differences get a tolerance of 1e-9.
 */
#include "levels/cLevel01.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Level2Matrices.h"

using namespace level_test;

namespace {

// GoogleTest constructs a new fixture object for each test, so each test reads a freshly made tree
// and none can see what another did with it.
class cLevel01Scenery : public ::testing::Test {
protected:
    cLevel01Scenery() : m_root(cLevel01().getLevelDescription()) {}

    // The bounds-checked at() throws for an index past the last child. A description that has
    // become too short therefore fails the test with an exception instead of reading beyond the
    // vector.
    const cLevelNode& child(std::size_t i) const { return m_root.children.at(i); }

    // The ground line that the main terrain strips show at x: the top of the highest strip
    // silhouette there (gr1 a full square, gr1a falling to the right, gr1b rising; frames 100
    // square), or NAN where no strip lies.
    double groundAt(double x) const {
        // NAN stands for "no strip found yet". Comparisons with NAN are false, so the test below
        // has to ask isnan first; without it the first strip would never be taken. Callers must
        // check the result with isnan as well, as it stays NAN over a gap.
        double best = NAN;
        for (std::size_t i = 98; i <= 165; ++i) {
            const cLevelNode& s = child(i);
            // A strip's picture is 100 by 100, so its stretch gives its size directly: a of 4.046
            // makes it about 404.6 wide and d of 3.972 about 397.2 high. TerrainRun checks that
            // the strips are plain stretches, which keeps w above zero for the division below.
            const double w = 100.0 * s.a;
            const double h = 100.0 * s.d;
            // Both edges count as inside. Where two strips meet at x, both are looked at and the
            // higher one wins.
            if (x < s.x || x > s.x + w) continue;
            const double t = (x - s.x) / w;
            double top = s.y;
            // t runs from 0 at the left edge to 1 at the right. With s.y at 300, h at 400 and t at
            // 0.25, the falling strip has its surface at 400 and the rising one at 600, since y
            // grows downward. The full square keeps its upper edge, 300.
            if (s.name == "_worlds_ground1a") top = s.y + h * t;
            if (s.name == "_worlds_ground1b") top = s.y + h * (1.0 - t);
            // The smaller y is the higher point on the screen, so the minimum is the line that can
            // be seen when strips overlap.
            if (std::isnan(best) || top < best) best = top;
        }
        return best;
    }

    // Held by value, because the cLevel01 that supplies the description is a temporary that is
    // gone once the member is initialised.
    cLevelNode m_root;
};

// Sorts a symbol name into a family: whole names first, then prefixes. The prefix
// "_worlds_ground1" also takes in the strips ending in 1a and 1b, and differs from
// "_worlds__Ground__" in the second underscore and the capital. A name that fits nowhere gives
// "?", which makes a run of its own in LayerPlanInRuns and so fails there; a new family needs a
// line here.
std::string kindOf(const std::string& s) {
    if (s == "_FLD_LEVEL_Finish") return "finish";
    if (s == "_FLD_BONUS__savePoint") return "save point";
    if (s == "car_container") return "vehicle";
    if (s == "BONUS_CONTAINER") return "bonus";
    if (s == "_worlds_tmp_wall") return "composite wall";
    if (startsWith(s, "_worlds_ground1")) return "terrain";
    if (startsWith(s, "_worlds__Ground__")) return "ground";
    if (startsWith(s, "_worlds__Construct")) return "construction";
    if (startsWith(s, "_worlds__plant")) return "plant";
    if (startsWith(s, "_worlds__HOME")) return "house";
    if (startsWith(s, "_worlds__Walls")) return "wall";
    if (startsWith(s, "_worlds__machine")) return "machine";
    return "?";
}

// Root children by family in draw order, as runs of one family.
TEST_F(cLevel01Scenery, LayerPlanInRuns) {
    std::vector<std::pair<std::string, int>> runs;
    for (const cLevelNode& n : m_root.children) {
        const std::string kind = kindOf(n.name);
        // Neighbours of one family are merged and a change of family opens a new run. The names
        // plant, plant, finish, plant give plant 2, finish 1, plant 1, so a moved child shows even
        // when the totals per family stay the same.
        if (!runs.empty() && runs.back().first == kind) {
            ++runs.back().second;
        } else {
            runs.emplace_back(kind, 1);
        }
    }
    // The counts add up to the index ranges used throughout: 93 for the background, 5 save points,
    // 68 strips, 228 in the middle layer, the vehicle and the bonus container, and 58 in the
    // foreground, 454 together. After a change here, check these sums first, then the indices in
    // the other tests.
    const std::vector<std::pair<std::string, int>> expected = {
        // Background [0-92].
        {"plant", 2}, {"finish", 1}, {"plant", 2}, {"construction", 1}, {"house", 2}, {"construction", 6},
        {"plant", 2}, {"house", 24}, {"machine", 1}, {"wall", 5}, {"house", 6}, {"wall", 1}, {"house", 7},
        {"wall", 1}, {"house", 1}, {"wall", 1}, {"house", 1}, {"plant", 2}, {"house", 2}, {"plant", 2},
        {"construction", 3}, {"wall", 1}, {"plant", 1}, {"wall", 1}, {"construction", 1}, {"wall", 1},
        {"plant", 4}, {"construction", 3}, {"plant", 7}, {"composite wall", 1},
        // Save points, main terrain.
        {"save point", 5}, {"terrain", 68},
        // Middle layer [166-393].
        {"ground", 16}, {"construction", 3}, {"machine", 1}, {"ground", 7}, {"construction", 1}, {"ground", 18},
        {"construction", 2}, {"ground", 5}, {"construction", 2}, {"wall", 1}, {"construction", 2}, {"ground", 9},
        {"wall", 1}, {"construction", 37}, {"ground", 1}, {"construction", 5}, {"ground", 3}, {"construction", 10},
        {"ground", 4}, {"machine", 1}, {"construction", 2}, {"ground", 6}, {"construction", 9}, {"wall", 1},
        {"construction", 10}, {"wall", 3}, {"ground", 44}, {"wall", 2}, {"ground", 16}, {"construction", 1},
        {"ground", 5},
        // Vehicle, collectables.
        {"vehicle", 1}, {"bonus", 1},
        // Foreground [396-453].
        {"machine", 1}, {"plant", 2}, {"construction", 1}, {"plant", 1}, {"construction", 1}, {"plant", 3},
        {"machine", 1}, {"plant", 2}, {"machine", 1}, {"plant", 8}, {"construction", 8}, {"plant", 27},
        {"wall", 2}};
    EXPECT_EQ(runs, expected);
}

// Matrix classes of the root children, layer by layer.
TEST_F(cLevel01Scenery, MatrixClassesByLayer) {
    struct sLayer {
        const char* label;
        std::size_t first, last;
        // The counts of a layer add up to its number of children, for example 68 + 7 + 7 + 11 = 93
        // for indices 0 to 92.
        std::map<eLevel2Matrix, int> classes;
    };
    using C = eLevel2Matrix;
    // The 26 turned or sheared pieces of the middle layer are listed one by one elsewhere: 22 in
    // TurnedGroundDecoration and the four tilted props in BoxPiles. The 15 turns of the foreground
    // are those of ForegroundTiltsAndTheFinishRow.
    const sLayer layers[] = {
        {"background", 0, 92, {{C::IDENTITY, 68}, {C::MIRROR, 7}, {C::TURN, 7}, {C::STRETCH, 11}}},
        {"save points", 93, 97, {{C::IDENTITY, 5}}},
        {"terrain", 98, 165, {{C::STRETCH, 68}}},
        {"middle", 166, 393, {{C::IDENTITY, 131}, {C::MIRROR, 71}, {C::TURN, 21}, {C::MIRRORED_TURN, 3}, {C::OTHER, 2}}},
        {"vehicle and collectables", 394, 395, {{C::IDENTITY, 2}}},
        {"foreground", 396, 453, {{C::IDENTITY, 43}, {C::TURN, 15}}},
    };
    for (const sLayer& layer : layers) {
        SCOPED_TRACE(layer.label);
        // An entry comes into being only when a class is met. A class that is not expected
        // therefore adds a key and makes the maps unequal, and a class with no children must be
        // left out of the table, not entered as 0.
        std::map<C, int> got;
        for (std::size_t i = layer.first; i <= layer.last; ++i) ++got[level2MatrixClass(child(i))];
        EXPECT_EQ(got, layer.classes);
    }
    // The two near-turns with a slight shear, stored as they stand.
    EXPECT_EQ(child(372).b, 0.629241943359375);
    // The two numbers differ in size by 1/65536. level2MatrixClass compares exactly, so c is not
    // -b and the matrix counts as OTHER although it looks like a turn. Child 387 misses the
    // mirrored turn by the same step between a and d.
    EXPECT_EQ(child(372).c, -0.6292266845703125);
    EXPECT_EQ(child(387).a, -0.8568115234375);
    EXPECT_EQ(child(387).d, 0.8568267822265625);
}

// Every one-picture symbol of the scenery, layer by layer: its type, picture, placements
// (root indices) and the extent of their positions.
struct sSymbol {
    // Both ends are included. The test looks for the name between them only, so a symbol that
    // stands in two layers needs a row for each, as "_worlds__plant_3" has for the background and
    // the foreground.
    std::size_t first, last;  // the layer
    const char* name;
    const char* type;
    const char* picture;  // nullptr for the buildings put together from pieces
    // Read by indexList and compared with the indices found in a rising scan, so the numbers must
    // be in rising order as well as complete.
    const char* indices;
    // Smallest and largest x and y of the placements' own positions. Picture sizes, picture
    // offsets and matrices play no part, so a symbol placed once has x0 equal to x1 and y0 equal
    // to y1.
    double x0, x1, y0, y1;
};

// The name ends in two bytes outside ASCII, written as escapes so that the comparison does not
// depend on how this source is encoded. The constant keeps the two rows that use it spelled alike.
const char* const ES = "_worlds__Construct__Zabor_Symbol_932_\xd1\x81";

// Rows cover the background, the middle layer and the foreground. The save points, the terrain
// strips, the vehicle and the bonus container have none, and neither has the finish, which stands
// among the background's children.
const sSymbol SYMBOLS[] = {
    // Background.
    {0, 92, "_worlds__plant_3", "graphic", "_worlds_bitmaps_obj_bush4_png", "0,3,80,86-89", -763.899, 11854.65, 116.4, 371.95},
    {0, 92, "_worlds__plant_derevo_Symbol_2094", "graphic", "_worlds_bitmaps_tree01_png", "1,85,90", 10213.7, 12064.4, 142.9, 161.3},
    {0, 92, "_worlds__plant_derevo_Symbol_2093", "graphic", "_worlds_bitmaps_palm02_png", "4,14-15,65,68", 584.2, 9492.4, -246.499, 117.1},
    {0, 92, "_worlds__Construct__Zabor_Symbol_934", "graphic", "_worlds_bitmaps_fence03_png", "5,8,11-12", 673.1, 1725.5, 186.25, 351.35},
    {0, 92, "_worlds__HOME__GARAG_1", "movie clip", nullptr, "6,53", -151.649, 1974.95, 49.45, 54.5},
    {0, 92, "_worlds__HOME__DOM_1", "movie clip", nullptr, "7", -650.999, -650.999, -194.149, -194.149},
    {0, 92, "_worlds__Construct_Symbol_850", "graphic", "_worlds_bitmaps_tube01_png", "9-10,13,76,82-84", 678.95, 9845.15, 359.4, 413.85},
    {0, 92, "_worlds__HOME_wall02", "movie clip", "_worlds_bitmaps_wall_fill01_jpg", "16,18,20,22,31,46", 2870.05, 4144.05, -89.099, -81.099},
    {0, 92, "_worlds__HOME_wall02a", "movie clip", "_worlds_bitmaps_wall_fill01a_jpg", "17,19,21,23,32,47", 2866.2, 4144.05, 166.9, 167.4},
    {0, 92, "_worlds__HOME_window06a", "movie clip", "_worlds_bitmaps_wl_win06b_png", "24,27,34,36", 3182.8, 3898.7, -40.899, 163.8},
    {0, 92, "_worlds__HOME_window06", "movie clip", "_worlds_bitmaps_wl_win06a_png", "25,37", 3274.3, 3990.2, -40.149, 163.05},
    {0, 92, "_worlds__HOME_window02", "movie clip", "_worlds_bitmaps_wl_win02_png", "26,33,38-39", 3516.35, 3988.9, -41.149, 162.3},
    {0, 92, "_worlds__HOME_door01", "movie clip", "_worlds_bitmaps_wl_door01_png", "28,49", 3646.15, 4165.15, 188.3, 192.3},
    {0, 92, "_worlds__HOME_window05a", "movie clip", "_worlds_bitmaps_wl_win05b_png", "29,50", 3742.15, 4251.15, 157.35, 163.35},
    {0, 92, "_worlds__HOME_window05", "movie clip", "_worlds_bitmaps_wl_win05a_png", "30,35,51", 2934.75, 4162.7, -47.149, -40.899},
    {0, 92, "_worlds__machine_watertower02", "movie clip", "_worlds_bitmaps_watertower2_png", "40", 3169.05, 3169.05, -368.999, -368.999},
    {0, 92, "_worlds__Walls_Symbol_853e", "graphic", "_worlds__convertetBitmaps_building_top", "41-45,52,60,62", 2869.2, 4679.65, -121.099, 31.45},
    {0, 92, "_worlds__HOME_build_shadow01", "movie clip", "_worlds__convertetBitmaps_building_side", "48,55,57,61", 2929.9, 4936.45, -89.899, 182.6},
    {0, 92, "_worlds__HOME_wall01", "movie clip", "_worlds_bitmaps_wall_fill00_jpg", "54,56,58-59,63,66-67", 2705.55, 5671.1, 57.9, 191.5},
    {0, 92, "_worlds__plant_derevo_Symbol_2091", "graphic", "_worlds_bitmaps_palm03_png", "64,78", 5646.95, 6870.65, -44.649, 252.5},
    {0, 92, "_worlds__plant_derevo_Symbol_2092", "graphic", "_worlds_bitmaps_palm01_png", "69", 9330.85, 9330.85, 113.4, 113.4},
    {0, 92, ES, "graphic", "_worlds__convertetBitmaps_setka", "70-72", 9125.65, 9467.2, 291.1, 291.1},
    {0, 92, "_worlds__Walls_Symbol_853c_1", "graphic", "_worlds__convertetBitmaps_concStolb", "73,75", 8883.9, 9380.15, 255, 255.65},
    {0, 92, "_worlds__plant_S_2", "graphic", "_worlds_bitmaps_obj_bush1c_png", "74,79", 6933.3, 9428.4, 331.45, 443.25},
    {0, 92, "_worlds__Walls_Symbol_853_fundament", "graphic", "_worlds__convertetBitmaps_cement_block", "77", 7535.7, 7535.7, 421.5, 421.5},
    {0, 92, "_worlds__plant_2", "graphic", "_worlds_bitmaps_obj_bush3a_png", "81", 8376.5, 8376.5, 202, 202},
    {0, 92, "_worlds__plant_S_3", "graphic", "_worlds_bitmaps_obj_bush1a_png", "91", 6267.95, 6267.95, 206.85, 206.85},
    {0, 92, "_worlds_tmp_wall", "movie clip", nullptr, "92", 5669.1, 5669.1, 189.65, 189.65},
    // Ground decoration of the middle layer.
    {166, 393, "_worlds__Ground__grnd_dirt_4", "graphic", "_worlds_bitmaps_grnd_dirt04_png", "166-181,197-211,214-218,224-232,277-279,290-293,297-302,327,329-331", -1092.849, 6965.7, 311.9, 530.35},
    {166, 393, "_worlds__Ground__grnd_dirt_4a", "graphic", "_worlds_bitmaps_grnd_dirt04a_png", "332-333", 7071, 7250.45, 591.2, 627.2},
    {166, 393, "_worlds__Ground__grnd_dirt_4b", "graphic", "_worlds_bitmaps_grnd_dirt04b_png", "326,328", 6292.35, 6592.15, 304.9, 356.55},
    {166, 393, "_worlds__Ground__grnd_dirt_Symbol_1840", "graphic", "_worlds_bitmaps_grnd_dirt01b_png", "393", 1710.55, 1710.55, 337.75, 337.75},
    {166, 393, "_worlds__Ground__grnd_dirt_Symbol_1841", "graphic", "_worlds_bitmaps_grnd_dirt02_png", "334", 7428.4, 7428.4, 543.35, 543.35},
    {166, 393, "_worlds__Ground__grnd_desert_4", "graphic", "_worlds_bitmaps_grnd_sand04_png", "188-192,347-352,354-356", 717.3, 9916.1, 453.35, 485.35},
    {166, 393, "_worlds__Ground__grnd_desert_Symbol_1964", "graphic", "_worlds_bitmaps_grnd_sand00_png", "187,196", 706.55, 1322.15, 425.4, 432.05},
    {166, 393, "_worlds__Ground__grnd_desert_Symbol_1972", "graphic", "_worlds_bitmaps_grnd_sand03a_png", "372", 8939, 8939, 371.45, 371.45},
    {166, 393, "_worlds__Ground__grnd_desert_Symbol_1977", "graphic", "_worlds_bitmaps_grnd_sand05_png", "195,390,392", 1305.35, 1491.9, 281.3, 364.25},
    {166, 393, "_worlds__Ground__grnd_rock_Symbol_31", "graphic", "_worlds_bitmaps_grnd_rock01b_png", "194", 1372.45, 1372.45, 378.3, 378.3},
    {166, 393, "_worlds__Ground__grnd_rock_Symbol_32", "graphic", "_worlds_bitmaps_grnd_rock01c_png", "186", 653.3, 653.3, 314.85, 314.85},
    {166, 393, "_worlds__Ground__grnd_rock_Symbol_41", "graphic", "_worlds_bitmaps_grnd_rock03d_png", "391", 1558.4, 1558.4, 337.3, 337.3},
    {166, 393, "_worlds__Ground__grnd_rock_Symbol_42", "graphic", "_worlds_bitmaps_grnd_rock03e_png", "346,353", 8971.4, 10014.3, 350.9, 432.7},
    {166, 393, "_worlds__Ground__grnd_plant_4", "graphic", "_worlds_bitmaps_grnd_grass04_png", "335-336,357-361,363-369,374,376-385", 7892.85, 12327.7, 282.35, 522.95},
    {166, 393, "_worlds__Ground__grnd_plant_4a", "graphic", "_worlds_bitmaps_grnd_grass04a_png", "375", 10454.8, 10454.8, 471.75, 471.75},
    {166, 393, "_worlds__Ground__grnd_plant_4b", "graphic", "_worlds_bitmaps_grnd_grass04b_png", "373", 10171.5, 10171.5, 370.1, 370.1},
    {166, 393, "_worlds__Ground__grnd_plant_Symbol_1951", "graphic", "_worlds_bitmaps_grnd_grass02b_png", "389", 8697.1, 8697.1, 275.4, 275.4},
    {166, 393, "_worlds__Ground__stones_Stone_2", "graphic", nullptr, "271,362,387", 3931.4, 8747.45, 257.4, 510.45},
    {166, 393, "_worlds__Ground__stones_Symbol_2004", "graphic", "_worlds_bitmaps_obj_stone7_png", "343", 7482.55, 7482.55, 422.85, 422.85},
    {166, 393, "_worlds__Ground__stones_Symbol_2032", "graphic", "_worlds_bitmaps_obj_stone1_png", "337", 8029.85, 8029.85, 231.5, 231.5},
    {166, 393, "_worlds__Ground__stones_Symbol_2033", "graphic", "_worlds_bitmaps_obj_stone2_png", "339,344", 7514.55, 7833.55, 247.5, 468.5},
    {166, 393, "_worlds__Ground__stones_Symbol_2034", "graphic", "_worlds_bitmaps_obj_stone3_png", "340,345", 7877.4, 8819.3, 223.35, 306.85},
    {166, 393, "_worlds__Ground__stones_Symbol_2035", "graphic", "_worlds_bitmaps_obj_stone4_png", "386", 8088, 8088, 256.35, 256.35},
    {166, 393, "_worlds__Ground__stones_Symbol_2036", "graphic", "_worlds_bitmaps_obj_stone5_png", "341", 7677.9, 7677.9, 355, 355},
    {166, 393, "_worlds__Ground__stones_Symbol_2037", "graphic", "_worlds_bitmaps_obj_stone6_png", "338,342", 7573.35, 7886.35, 208.85, 402.85},
    // Constructions, machines and walls of the middle layer.
    {166, 393, "_worlds__Construct__boxes_Symbol_2014", "graphic", "_worlds_bitmaps_obj_box2b_png", "220,222-223,234-238,245,248-250,252,254,256,260-261,263-265,269-270,282-284,286-289,303,307-311,313-315,317-319,322", 2667.7, 4992.55, -223.799, 276.35},
    {166, 393, "_worlds__Construct__boxes_Symbol_2017", "graphic", "_worlds_bitmaps_obj_box3b_png", "246-247,251,253,257-259,262,266-268,304-305", 3595.6, 4836.95, -224.149, 230.1},
    {166, 393, "_worlds__Construct__boxes_Symbol_2018", "graphic", "_worlds_bitmaps_obj_box3c_png", "255,285", 3723.65, 4750.1, -256.099, 238.35},
    {166, 393, "_worlds__Construct__boxes_Symbol_2015", "graphic", "_worlds_bitmaps_obj_box2c_png", "306", 4876.8, 4876.8, 188.1, 188.1},
    {166, 393, "_worlds__Construct__boxes_Symbol_2013", "graphic", "_worlds_bitmaps_obj_box2a_png", "272,274-275", 4460.15, 4548.15, 14.35, 14.35},
    {166, 393, "_worlds__Construct__boxes_Symbol_2016", "graphic", "_worlds_bitmaps_obj_box3a_png", "276", 4590.55, 4590.55, 14.6, 14.6},
    {166, 393, "_worlds__Construct__barrels_Symbol_2006", "graphic", "_worlds_bitmaps_obj_barrel2_png", "182,184,212,242,280", -211.499, 4536.65, -124.699, 292.35},
    {166, 393, "_worlds__Construct__barrels_Symbol_2009", "graphic", "_worlds_bitmaps_obj_barrel5_png", "239,241,295,316,320", 2984.15, 3983.35, -122.649, 291.1},
    {166, 393, "_worlds__Construct__Palki_lestnica_Symbol_841", "graphic", "_worlds_bitmaps_pallet04_png", "183,213,243,281", -277.999, 4477.45, -133.699, 282.35},
    {166, 393, "_worlds__Construct__Palki_lestnica_Symbol_840", "graphic", "_worlds_bitmaps_pallet03_png", "219,244", 2589.35, 3478.25, -190.699, -35.649},
    {166, 393, "_worlds__Construct__Palki_lestnica_Symbol_838", "graphic", "_worlds_bitmaps_pallet01_png", "296,321", 3318.8, 3947.25, -133.499, 278},
    {166, 393, "_worlds__Construct__Palki_lestnica_Symbol_828", "graphic", "_worlds_bitmaps_conc_plane02_png", "240,388", 1371.3, 3014.6, 129.45, 349.75},
    {166, 393, "_worlds__Construct__Palki_lestnica_Symbol_829", "graphic", "_worlds_bitmaps_conc_plane03_png", "273", 4377.1, 4377.1, -87.399, -87.399},
    {166, 393, "_worlds__Construct_Symbol_850", "graphic", "_worlds_bitmaps_tube01_png", "193", 1856.5, 1856.5, 204.15, 204.15},
    {166, 393, "_worlds__machine_Car_Symbol_2117", "graphic", "_worlds_bitmaps_car02c_png", "185", 288, 288, 235.25, 235.25},
    {166, 393, "_worlds__machine_Car_Symbol_2110", "graphic", "_worlds_bitmaps_car01a_png", "294", 4240.6, 4240.6, 239.85, 239.85},
    {166, 393, "_worlds__Walls_Symbol_853e", "graphic", "_worlds__convertetBitmaps_building_top", "221,233,312,323-325,370-371", 2673.7, 9348.2, 28.9, 263.5},
    // Foreground.
    {396, 453, "_worlds__machine_sign_tube", "movie clip", "_worlds_bitmaps_sign_tube_jpg", "396", 11378.8, 11378.8, 361.4, 361.4},
    {396, 453, ES, "graphic", "_worlds__convertetBitmaps_setka", "399,401,417-424", -677.699, 12362.7, 191.9, 403.5},
    {396, 453, "_worlds__machine_Truck_Symbol_2233", "graphic", "_worlds__machine_Truck__worlds_bitmaps_truck06_png", "405", 1898.25, 1898.25, 115.85, 115.85},
    {396, 453, "_worlds__machine_watertower01", "movie clip", "_worlds_bitmaps_watertower1_png", "408", 4975.7, 4975.7, -98.799, -98.799},
    {396, 453, "_worlds__Walls_Symbol_853c_1", "graphic", "_worlds__convertetBitmaps_concStolb", "452-453", 8845.9, 9340.9, 264.65, 264.75},
    {396, 453, "_worlds__plant_S_2", "graphic", "_worlds_bitmaps_obj_bush1c_png", "402,406,429,433,444,447", -879.849, 9325.95, 235.9, 477.5},
    {396, 453, "_worlds__plant_derevo_Symbol_2092", "graphic", "_worlds_bitmaps_palm01_png", "404,409,432,441,449", 2267.5, 9886, 6.55, 170.5},
    {396, 453, "_worlds__plant_3", "graphic", "_worlds_bitmaps_obj_bush4_png", "397,416,427", -894.949, 12219.35, 129.35, 352.95},
    {396, 453, "_worlds__plant_S_1", "graphic", "_worlds_bitmaps_obj_bush1b_png", "403,443,448", -371.249, 7849.1, 269.6, 451.6},
    {396, 453, "_worlds__plant_Symbol_2022", "graphic", "_worlds_bitmaps_obj_bush2_png", "407,410,446", 3894.25, 7660, 248.35, 439.35},
    {396, 453, "_worlds__plant_2", "graphic", "_worlds_bitmaps_obj_bush3a_png", "426,428,430", 9200.15, 12241.2, 389.1, 484.6},
    {396, 453, "_worlds__plant_derevo_Symbol_2094", "graphic", "_worlds_bitmaps_tree01_png", "398,425", -952.899, 11798.1, -74.949, 170.45},
    {396, 453, "_worlds__plant_derevo_Symbol_2091", "graphic", "_worlds_bitmaps_palm03_png", "442,450", 7458.55, 9773.6, 221.6, 231.7},
    {396, 453, "_worlds__plant_S_3", "graphic", "_worlds_bitmaps_obj_bush1a_png", "445,451", 7702.85, 9969.7, 342.85, 370.8},
    {396, 453, "_worlds__plant_Symbol_2026", "graphic", "_worlds_bitmaps_obj_grass1_png", "411-412", 7894.35, 8025.85, 253, 253},
    {396, 453, "_worlds__plant_Symbol_2029", "graphic", "_worlds_bitmaps_obj_grass4_png", "413,440", 7053.9, 7975.85, 237.35, 558.35},
    {396, 453, "_worlds__plant_trava_Symbol_1987", "graphic", "_worlds_bitmaps_grass_dn07_png", "414,437", 7287.85, 8104.35, 273.85, 608.5},
    {396, 453, "_worlds__plant_1", "graphic", "_worlds_bitmaps_obj_bush3b_png", "400", -698.599, -698.599, 286.3, 286.3},
    {396, 453, "_worlds__plant_derevo_Symbol_2093", "graphic", "_worlds_bitmaps_palm02_png", "431", 6545.85, 6545.85, 82.95, 82.95},
    {396, 453, "_worlds__plant_trava_Symbol_1989", "graphic", "_worlds_bitmaps_grass_dn02_png", "415", 7990.35, 7990.35, 289.85, 289.85},
    {396, 453, "_worlds__plant_trava_Symbol_1992", "graphic", "_worlds_bitmaps_grass_dn05_png", "434", 7177.8, 7177.8, 605.8, 605.8},
    {396, 453, "_worlds__plant_trava_Symbol_1993", "graphic", "_worlds_bitmaps_grass_dn06_png", "438", 7093.4, 7093.4, 585.85, 585.85},
    {396, 453, "_worlds__plant_Symbol_2027", "graphic", "_worlds_bitmaps_obj_grass2_png", "439", 7038.95, 7038.95, 552.1, 552.1},
    {396, 453, "_worlds__plant_Symbol_2030", "graphic", "_worlds_bitmaps_obj_grass5_png", "435", 7228.9, 7228.9, 591.3, 591.3},
    {396, 453, "_worlds__plant_Symbol_2031", "graphic", "_worlds_bitmaps_obj_grass6_png", "436", 7330.9, 7330.9, 541.35, 541.35},
};

// Checks the table in both directions. The first loop goes from each row to the children with its
// name; the second goes from each child back to the rows, so that neither an extra child nor an
// extra row goes unnoticed.
TEST_F(cLevel01Scenery, SymbolsWithTheirPlacementsAndExtents) {
    // Picture offsets inside the symbols that do not hold theirs at (0, 0).
    const std::map<std::string, std::pair<double, double>> offsets = {
        {"_worlds__Walls_Symbol_853e", {0, 24}},
        {"_worlds__Walls_Symbol_853c_1", {240, 29.5}},
        {"_worlds__Walls_Symbol_853_fundament", {1, 24}},
        {"_worlds__machine_sign_tube", {0, -47.999}},
    };
    std::map<std::size_t, int> covered;  // root index -> symbols claiming it
    for (const sSymbol& s : SYMBOLS) {
        SCOPED_TRACE(s.name);
        std::vector<std::size_t> at;
        for (std::size_t i = s.first; i <= s.last; ++i) {
            // Collected by name alone, not through the row's index list, so a placement that the
            // list forgets is found and makes the comparison below fail.
            if (child(i).name == s.name) at.push_back(i);
        }
        EXPECT_EQ(at, indexList(s.indices));
        // The start values lie far outside the level, so the first placement replaces all four.
        // For a row whose name is not found they stay, and the extent checks fail along with the
        // index list.
        double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
        for (std::size_t i : at) {
            const cLevelNode& n = child(i);
            ++covered[i];
            EXPECT_EQ(n.type, s.type) << i;
            x0 = std::min(x0, n.x);
            x1 = std::max(x1, n.x);
            y0 = std::min(y0, n.y);
            y1 = std::max(y1, n.y);
            // For a symbol without a single picture of its own, the type and the position are
            // still checked but the child is not. The garage, the house and the composite wall
            // have their pieces compared in BuildingsPutTogetherFromPieces.
            if (s.picture == nullptr) continue;
            // An assertion that ends the test, since the next line reads children[0] and an empty
            // list has none.
            ASSERT_EQ(n.children.size(), 1u) << i;
            const cLevelNode& picture = n.children[0];
            EXPECT_EQ(picture.name, s.picture) << i;
            EXPECT_EQ(picture.type, "bitmap") << i;
            const auto offset = offsets.find(s.name);
            // A symbol missing from the offsets must hold its picture at exactly (0, 0). For
            // "_worlds__Walls_Symbol_853e" the expected place is (0, 24) in each layer, as the
            // offsets go by name only.
            EXPECT_EQ(picture.x, offset == offsets.end() ? 0.0 : offset->second.first) << i;
            EXPECT_EQ(picture.y, offset == offsets.end() ? 0.0 : offset->second.second) << i;
        }
        EXPECT_EQ(x0, s.x0);
        EXPECT_EQ(x1, s.x1);
        EXPECT_EQ(y0, s.y0);
        EXPECT_EQ(y1, s.y1);
    }
    // Every scenery root child belongs to exactly one row of the table.
    for (std::size_t i = 0; i < m_root.children.size(); ++i) {
        const std::string kind = kindOf(child(i).name);
        // A name of the unknown kind "?" counts as scenery here, so it has to have a row in the
        // table too.
        const bool scenery = kind != "finish" && kind != "save point" && kind != "terrain" && kind != "vehicle" &&
                             kind != "bonus";
        // The subscript gives 0 for a child that no row has claimed. A result of 0 where 1 is
        // expected means a missing row, and 2 means that two rows of one layer carry the same
        // name.
        EXPECT_EQ(covered[i], scenery ? 1 : 0) << i << " " << child(i).name;
    }
    // Picture matrices inside the one-picture symbols: the identity but for the finish post.
    const cLevelNode& post = child(396).children.at(0);
    EXPECT_EQ(post.a, 1.0);
    EXPECT_EQ(post.d, 1.75);
    // The node's y and the picture's offset add up: 361.4 - 47.999 = 313.401. The tolerance is
    // needed because these decimals have no exact binary form. The stretch of 1.75 does not enter,
    // since it works from the picture's own top edge downward.
    EXPECT_NEAR(child(396).y + post.y, 313.401, 1e-9) << "the post's top edge, level with the finish picture's";
}

TEST_F(cLevel01Scenery, TerrainRun) {
    // For each kind of strip, its picture and its number of placements. 52, 10 and 6 make the 68
    // children from 98 to 165.
    const std::map<std::string, std::pair<const char*, int>> kinds = {
        {"_worlds_ground1", {"_worlds__convertetBitmaps_gr1", 52}},
        {"_worlds_ground1a", {"_worlds__convertetBitmaps_gr1a", 10}},
        {"_worlds_ground1b", {"_worlds__convertetBitmaps_gr1b", 6}}};
    std::map<std::string, int> counts;
    // The largest a and d can start from 0, because the class check in the loop wants both above
    // zero; the positions may be negative and need the far start values.
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9, a0 = 1e9, a1 = 0, d0 = 1e9, d1 = 0;
    for (std::size_t i = 98; i <= 165; ++i) {
        const cLevelNode& s = child(i);
        SCOPED_TRACE(i);
        // Stops the test at an unknown name. Further down kinds.at would throw for it and hide
        // which child was at fault.
        ASSERT_EQ(kinds.count(s.name), 1u);
        ++counts[s.name];
        EXPECT_EQ(s.type, "movie clip");
        EXPECT_EQ(level2MatrixClass(s), eLevel2Matrix::STRETCH);
        x0 = std::min(x0, s.x);
        x1 = std::max(x1, s.x);
        y0 = std::min(y0, s.y);
        y1 = std::max(y1, s.y);
        a0 = std::min(a0, s.a);
        a1 = std::max(a1, s.a);
        d0 = std::min(d0, s.d);
        d1 = std::max(d1, s.d);
        ASSERT_EQ(s.children.size(), 1u);
        EXPECT_EQ(s.children[0].name, kinds.at(s.name).first);
        EXPECT_EQ(s.children[0].x, 0.0);
        EXPECT_EQ(s.children[0].y, 0.0);
        // The picture inside a strip adds neither an offset nor a scale. groundAt relies on this
        // when it works out a strip's outline from the strip's own position and matrix.
        EXPECT_EQ(level2MatrixClass(s.children[0]), eLevel2Matrix::IDENTITY);
    }
    for (const auto& [name, kind] : kinds) EXPECT_EQ(counts[name], kind.second) << name;
    EXPECT_EQ(x0, -939.199);
    EXPECT_EQ(x1, 12261.5);
    EXPECT_EQ(y0, 278.9);
    EXPECT_EQ(y1, 637.4);
    EXPECT_EQ(a0, 0.570220947265625);
    EXPECT_EQ(a1, 5.0582275390625);
    EXPECT_EQ(d0, 0.449554443359375);
    EXPECT_EQ(d1, 4.642425537109375);

    // The flat row of the first half, laid from right to left with one height.
    for (std::size_t i = 150; i <= 165; ++i) {
        EXPECT_EQ(child(i).name, "_worlds_ground1") << i;
        EXPECT_EQ(child(i).d, 3.7974853515625) << i;
        // The first strip of the row has no neighbour to compare with: child 149 belongs to
        // another part of the terrain.
        if (i > 150) {
            EXPECT_LT(child(i).x, child(i - 1).x) << i;
        }
    }
    // Strips 158 to 161 repeat 162 to 165, 2678.65 further right (2678.649 from a negative x) and 6 down.
    for (std::size_t i = 158; i <= 161; ++i) {
        const cLevelNode& moved = child(i);
        const cLevelNode& model = child(i + 4);
        // A negative position is written 0.001 nearer zero, so the stored distance depends on the
        // sign. Child 165 is at -939.199 and stands for -939.2; adding 2678.649 to the stored
        // number gives 1739.45, the same place as -939.2 + 2678.65. A model at a positive x needs
        // no such correction.
        EXPECT_NEAR(moved.x - model.x, model.x < 0 ? 2678.649 : 2678.65, 1e-9) << i;
        EXPECT_NEAR(moved.y - model.y, 6.0, 1e-9) << i;
        EXPECT_EQ(moved.a, model.a) << i;
        EXPECT_EQ(moved.d, model.d) << i;
    }
    // Seven equal strips under the finish and beyond it.
    for (std::size_t i : {104u, 130u, 131u, 132u, 133u, 134u, 135u}) {
        // Exact equality is meant: the seven strips share one stretch, so each is about 404.6 wide
        // and 397.2 high.
        EXPECT_EQ(child(i).a, 4.046234130859375) << i;
        EXPECT_EQ(child(i).d, 3.971923828125) << i;
    }
    // A few rows as the level holds them.
    EXPECT_EQ(child(98).x, 6008.5);
    EXPECT_EQ(child(98).d, 3.814971923828125);
    EXPECT_EQ(child(114).name, "_worlds_ground1b");
    EXPECT_EQ(child(114).a, 3.321685791015625);
    EXPECT_EQ(child(121).y, 461.5);
    EXPECT_EQ(child(165).x, -939.199);
}

// The garage, the house and the composite wall, each put together from pieces.
TEST_F(cLevel01Scenery, BuildingsPutTogetherFromPieces) {
    // One direct child of a building, in the building's own coordinates. Only a and d are listed,
    // as the loop wants b and c to be 0 for each piece.
    struct sPiece {
        const char* symbol;
        const char* type;
        double x, y, a, d;
        const char* picture;
    };
    // Order matters: pieces are compared index by index, and the index is the draw order. The
    // shade comes before the third wall top and is thus drawn below it. Both garages of the level,
    // children 6 and 53, are held against this one list.
    const std::vector<sPiece> garage = {
        {"_worlds__HOME_wall01", "movie clip", 253.9, 9, 1, 1, "_worlds_bitmaps_wall_fill00_jpg"},
        {"_worlds__HOME_wall01", "movie clip", 509.9, 9, 1, 1, "_worlds_bitmaps_wall_fill00_jpg"},
        {"_worlds__HOME_wall01", "movie clip", -0.849, 9, 1, 1, "_worlds_bitmaps_wall_fill00_jpg"},
        {"_worlds__Walls_Symbol_853e", "graphic", -0.849, -23.999, 1, 1, "_worlds__convertetBitmaps_building_top"},
        {"_worlds__Walls_Symbol_853e", "graphic", 253.9, -23.999, 1, 1, "_worlds__convertetBitmaps_building_top"},
        {"_worlds__HOME_build_shadow01", "movie clip", 733.15, 2.85, 1.4208831787109375, 1.1956787109375, "_worlds__convertetBitmaps_building_side"},
        {"_worlds__Walls_Symbol_853e", "graphic", 478.85, -23.999, 1, 1, "_worlds__convertetBitmaps_building_top"},
        {"_worlds__HOME_gate01", "movie clip", 233.6, 45.7, 1, 1, "_worlds_bitmaps_wl_gates01_png"},
        {"_worlds__HOME_window08", "movie clip", 17, 36.9, 1, 1, "_worlds_bitmaps_wl_vent_png"},
        {"_worlds__HOME_window08", "movie clip", 509, 36.9, 1, 1, "_worlds_bitmaps_wl_vent_png"},
    };
    const std::vector<sPiece> house = {
        {"_worlds__HOME_wall03a", "movie clip", 0.15, 264.1, 1, 1, "_worlds_bitmaps_fill_wall02a_jpg"},
        {"_worlds__HOME_wall03", "movie clip", 0.3, 9.05, 1, 1, "_worlds_bitmaps_fill_wall02_jpg"},
        {"_worlds__HOME_window04", "movie clip", 41.4, 71.5, 1, 1, "_worlds_bitmaps_wl_win04_png"},
        {"_worlds__HOME_window04", "movie clip", 128.85, 71.5, 1, 1, "_worlds_bitmaps_wl_win04_png"},
        {"_worlds__HOME_window04", "movie clip", 361.35, 71.5, 1, 1, "_worlds_bitmaps_wl_win04_png"},
        {"_worlds__HOME_window04", "movie clip", 272.85, 71.5, 1, 1, "_worlds_bitmaps_wl_win04_png"},
        {"_worlds__HOME_window01", "movie clip", 43.55, 292.5, 1, 1, "_worlds_bitmaps_wl_win01_png"},
        {"_worlds__HOME_window01", "movie clip", 131.5, 291, 1, 1, "_worlds_bitmaps_wl_win01_png"},
        {"_worlds__HOME_window01", "movie clip", 369, 290.5, 1, 1, "_worlds_bitmaps_wl_win01_png"},
        {"_worlds__HOME_window05a", "movie clip", 262.1, 307.5, 1, 1, "_worlds_bitmaps_wl_win05b_png"},
        {"_worlds__HOME_door02", "movie clip", 262.35, 368.5, 1, 1, "_worlds_bitmaps_wl_door02_png"},
        {"_worlds__HOME_build_shadow01", "movie clip", 479.5, 8.05, 1.4269256591796875, 2.3370361328125, "_worlds__convertetBitmaps_building_side"},
    };
    const std::vector<sPiece> wall = {
        {"_worlds__HOME_wall01", "movie clip", 256, 1.85, -1, 1, "_worlds_bitmaps_wall_fill00_jpg"},
        {"_worlds__HOME_build_shadow01", "movie clip", 224.8, 0, 1.3887786865234375, 0.59283447265625, "_worlds__convertetBitmaps_building_side"},
    };
    // Pointers let the two garages share a list without a copy. The vectors they point to live
    // until the end of the test.
    const std::pair<std::size_t, const std::vector<sPiece>*> buildings[] = {{6, &garage}, {53, &garage}, {7, &house}, {92, &wall}};
    for (const auto& [index, pieces] : buildings) {
        SCOPED_TRACE(index);
        const cLevelNode& b = child(index);
        // Ends the test when the number of pieces differs, because the loop below takes its index
        // from the expected list and would run past a shorter one.
        ASSERT_EQ(b.children.size(), pieces->size());
        for (std::size_t i = 0; i < pieces->size(); ++i) {
            const sPiece& p = (*pieces)[i];
            const cLevelNode& n = b.children[i];
            EXPECT_EQ(n.name, p.symbol) << i;
            EXPECT_EQ(n.type, p.type) << i;
            EXPECT_EQ(n.x, p.x) << i;
            EXPECT_EQ(n.y, p.y) << i;
            EXPECT_EQ(n.a, p.a) << i;
            EXPECT_EQ(n.b, 0.0) << i;
            EXPECT_EQ(n.c, 0.0) << i;
            EXPECT_EQ(n.d, p.d) << i;
            ASSERT_EQ(n.children.size(), 1u) << i;
            EXPECT_EQ(n.children[0].name, p.picture) << i;
            // Only the wall tops hold their picture lower than their node. The symbol is turned
            // into a std::string first, since == between two char pointers would compare addresses
            // and not the text.
            EXPECT_EQ(n.children[0].y, std::string(p.symbol) == "_worlds__Walls_Symbol_853e" ? 24.0 : 0.0) << i;
        }
    }
    // Pieces in level space: the garages' wall fills and shades, the house's door and upper fill.
    auto at = [&](std::size_t index, std::size_t piece) {
        // Positions are simply added, from building to piece to picture. That is right as long as
        // the building is neither scaled nor turned and a stretched piece holds its picture at (0,
        // 0). For the first garage's first wall, x is -151.649 + 253.9 + 0 = 102.251 and y is
        // 49.45 + 9 + 0 = 58.45.
        const cLevelNode& b = child(index);
        const cLevelNode& n = b.children.at(piece);
        return std::make_pair(b.x + n.x + n.children[0].x, b.y + n.y + n.children[0].y);
    };
    struct sPlace {
        std::size_t index, piece;
        double x, y;
    };
    // Each row names the building's root index, the piece's place in its list and the sum
    // expected. Pieces 0 to 2 of a garage are its walls and 5 is its shade; piece 10 of the house
    // is the door and piece 1 the upper fill.
    const sPlace places[] = {
        {6, 0, 102.251, 58.45},   {6, 1, 358.251, 58.45},   {6, 2, -152.498, 58.45}, {6, 5, 581.501, 52.3},
        {53, 0, 2228.85, 63.5},   {53, 1, 2484.85, 63.5},   {53, 2, 1974.101, 63.5}, {53, 5, 2708.1, 57.35},
        {7, 10, -388.649, 174.351}, {7, 1, -650.699, -185.099}, {92, 0, 5925.1, 191.5}, {92, 1, 5893.9, 189.65},
    };
    for (const sPlace& p : places) {
        const auto [x, y] = at(p.index, p.piece);
        EXPECT_NEAR(x, p.x, 1e-9) << p.index << "/" << p.piece;
        EXPECT_NEAR(y, p.y, 1e-9) << p.index << "/" << p.piece;
    }
    // A wall top shows its picture 24 below its node.
    EXPECT_NEAR(child(41).y + child(41).children[0].y, -97.099, 1e-9);
}

// The two-storey building: six columns of wall fills, wall tops, two rows of windows, doors.
TEST_F(cLevel01Scenery, TheTwoStoreyBuilding) {
    struct sRow {
        const char* label;
        const char* indices;
        double x0, x1, y0, y1;
    };
    // The extents are those of the nodes. The wall tops span 2869.2 to 4110.95 in x although the
    // last one's picture reaches further right, because widths are not counted here.
    const sRow rows[] = {
        {"wall tops", "41-45,52", 2869.2, 4110.95, -121.099, -121.099},
        {"upper fills", "16,18,20,22,31,46", 2870.05, 4144.05, -89.099, -81.099},
        {"upper windows", "24-26,30,34-35,38-39,51", 2934.75, 4162.7, -47.149, -40.149},
        {"lower fills", "17,19,21,23,32,47", 2866.2, 4144.05, 166.9, 167.4},
        {"lower windows", "27,29,33,36-37,50", 3426.75, 4251.15, 157.35, 163.8},
        {"doors", "28,49", 3646.15, 4165.15, 188.3, 192.3},
    };
    for (const sRow& row : rows) {
        SCOPED_TRACE(row.label);
        double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
        std::vector<double> xs;
        for (std::size_t i : indexList(row.indices)) {
            x0 = std::min(x0, child(i).x);
            x1 = std::max(x1, child(i).x);
            y0 = std::min(y0, child(i).y);
            y1 = std::max(y1, child(i).y);
            xs.push_back(child(i).x);
        }
        EXPECT_EQ(x0, row.x0);
        EXPECT_EQ(x1, row.x1);
        EXPECT_EQ(y0, row.y0);
        EXPECT_EQ(y1, row.y1);
    }
    // The fills stand in six columns about 256 apart.
    const double upper[] = {2870.05, 3122.2, 3378.2, 3634.2, 3888.05, 4144.05};
    // The columns of the two storeys do not line up exactly: the lower fill stands 3.85 further
    // left in the first column and 2.15 further right in the fifth. Hence a list for each storey
    // instead of a shared one.
    const double lower[] = {2866.2, 3122.2, 3378.2, 3634.2, 3890.2, 4144.05};
    // Both lists run from left to right, so entry k of each belongs to column k. In the last two
    // columns the indices jump to 31 and 46 for the upper storey and 32 and 47 for the lower, as
    // other pieces are drawn in between.
    const std::vector<std::size_t> u = indexList("16,18,20,22,31,46");
    const std::vector<std::size_t> l = indexList("17,19,21,23,32,47");
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(child(u[k]).x, upper[k]) << k;
        EXPECT_EQ(child(l[k]).x, lower[k]) << k;
    }
    // Windows of one row do not overlap (frame widths 64 to 92, times their stretch).
    const std::map<std::string, double> widths = {{"_worlds__HOME_window02", 64},  {"_worlds__HOME_window05", 92},
                                                  {"_worlds__HOME_window05a", 80}, {"_worlds__HOME_window06", 72},
                                                  {"_worlds__HOME_window06a", 72}, {"_worlds__HOME_door01", 86}};
    // One string for each storey. The second also takes in the doors, 28 and 49, since they stand
    // between the lower windows and must keep clear of them.
    for (const char* indices : {"24-26,30,34-35,38-39,51", "27-29,33,36-37,49-50"}) {
        std::vector<std::pair<double, double>> spans;
        for (std::size_t i : indexList(indices)) {
            // A span goes from the node's x to x plus the frame width times the stretch; a width
            // of 64 with a of 1 at x = 3516.35 ends at 3580.35. A name that is missing from widths
            // makes at() throw, so a new kind of window has to be entered there.
            spans.emplace_back(child(i).x, child(i).x + widths.at(child(i).name) * child(i).a);
        }
        std::sort(spans.begin(), spans.end());
        // After sorting by the left edge it is enough to compare neighbours: if each span ends
        // before the next one begins, no two of the row overlap. Edges that just touch are
        // allowed.
        for (std::size_t k = 1; k < spans.size(); ++k) EXPECT_LE(spans[k - 1].second, spans[k].first) << indices << " " << k;
    }
}

// Rows of ground decoration: one symbol at one height, one piece after another at a step close
// to a piece's width, each row 9.8 to 19.8 above the flat strips beneath it.
TEST_F(cLevel01Scenery, GroundDecorationRows) {
    struct sRow {
        const char* label;
        const char* indices;
        double y0, y1;
        double stepMin, stepMax;
        double x0, x1;
    };
    // The step limits apply to neighbours in x, not in index. Indices left out of a list, such as
    // 212 and 213 in the long flat dirt, belong to props drawn between the pieces.
    const sRow rows[] = {
        {"start dirt", "166-181", 311.9, 311.9, 101.4, 128.85, -1092.849, 532},
        {"long flat dirt", "197-211,214-218,224-232,277-279,290-293,297-302", 311.9, 311.9, 101.4, 128.85, 1755.7, 6173.4},
        {"first pit sand", "188-192", 485.35, 485.35, 95, 122, 717.3, 1176.3},
        {"second pit sand", "347-352,354-356", 453.35, 453.35, 95, 122, 9012.15, 9916.1},
        {"upper flat grass", "335-336,357-361", 282.35, 282.35, 96, 120, 7892.85, 8536.85},
        {"last flat grass", "363-369,376-385", 520.45, 522.95, 96, 120, 10621.35, 12327.7},
    };
    for (const sRow& row : rows) {
        SCOPED_TRACE(row.label);
        std::vector<double> xs;
        const std::string symbol = child(indexList(row.indices).front()).name;
        for (std::size_t i : indexList(row.indices)) {
            const cLevelNode& n = child(i);
            EXPECT_EQ(n.name, symbol) << i;
            EXPECT_EQ(level2MatrixClass(n), eLevel2Matrix::IDENTITY) << i;
            EXPECT_GE(n.y, row.y0) << i;
            EXPECT_LE(n.y, row.y1) << i;
            xs.push_back(n.x);
            // The ground is read 60 to the right of the node, about the middle of a piece, as the
            // pieces follow one another at 95 to 129. At the node itself, the piece's left edge, a
            // neighbouring strip of another height could answer.
            const double ground = groundAt(n.x + 60.0);
            // Where no strip lies under that point there is nothing to measure against, and the
            // piece is held only to its row's own limits.
            if (!std::isnan(ground)) {
                // Ground minus node is positive when the piece's upper edge is above the ground
                // line. A piece at 311.9 over ground at 321.7 gives 9.8, the smallest distance
                // allowed; 1e-9 takes up the rounding of the subtraction.
                EXPECT_GE(ground - n.y, 9.8 - 1e-9) << i;
                EXPECT_LE(ground - n.y, 19.8 + 1e-9) << i;
            }
        }
        // Needed before the ends and the steps are read, because the pieces are not all laid from
        // left to right.
        std::sort(xs.begin(), xs.end());
        EXPECT_EQ(xs.front(), row.x0);
        EXPECT_EQ(xs.back(), row.x1);
        for (std::size_t k = 1; k < xs.size(); ++k) {
            EXPECT_GE(xs[k] - xs[k - 1], row.stepMin - 1e-9) << k;
            EXPECT_LE(xs[k] - xs[k - 1], row.stepMax + 1e-9) << k;
        }
    }
    // The second pit's first five repeat the first pit's steps 32 higher; its last three run right to left.
    for (std::size_t k = 0; k < 5; ++k) {
        // Each piece is measured from the first of its own row, which takes out the distance
        // between the two pits and leaves only the pattern of steps.
        EXPECT_NEAR(child(347 + k).x - child(347).x, child(188 + k).x - child(188).x, 1e-9) << k;
        // The first pit's piece has the larger y, 485.35 against 453.35, and therefore lies lower
        // on the screen.
        EXPECT_NEAR(child(188 + k).y - child(347 + k).y, 32.0, 1e-9) << k;
    }
    EXPECT_GT(child(354).x, child(355).x);
    EXPECT_GT(child(355).x, child(356).x);
    // The start row's first six, in neighbour pairs out of x order.
    const double start[] = {-875.699, -769.149, -438.149, -331.599, -655.299, -548.749};
    // The partner in each pair stands 106.55 to the right: -875.699 and -769.149, then -438.149
    // and -331.599. The third pair, -655.299 and -548.749, fills the gap between the first two, so
    // sorting these children by x would change the draw order.
    for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(child(166 + k).x, start[k]) << k;
    // Under the finish's rectangle (11259 to 11409): the grass pieces 369 and 376.
    for (std::size_t i : {369u, 376u}) {
        // Only the node's x, the piece's left edge, has to lie strictly between the finish's two
        // sides; the piece itself may reach beyond the right one.
        EXPECT_GT(child(i).x, 11259.0) << i;
        EXPECT_LT(child(i).x, 11409.0) << i;
    }
}

// The name families of the root children: placements, distinct symbols, and how many stand in
// the background [0-92], the middle layer [166-393] and the foreground [396-453].
TEST_F(cLevel01Scenery, NameFamilies) {
    struct sFamily {
        const char* prefix;
        int placements;
        std::size_t symbols;
        int background, middle, foreground;
    };
    // No prefix here is the beginning of another, so a child is counted for one family at most.
    // The three layer counts leave out indices 93 to 97 and 98 to 165: the terrain shows 0 in all
    // of them, and "_FLD_" shows 1, the finish, beside its five save points.
    const sFamily families[] = {
        {"_worlds_ground1", 68, 3, 0, 0, 0},      {"_worlds__Ground__", 134, 25, 0, 134, 0},
        {"_worlds__Construct", 108, 16, 14, 84, 10}, {"_worlds__plant", 65, 20, 22, 0, 43},
        {"_worlds__HOME", 43, 12, 43, 0, 0},       {"_worlds__Walls", 21, 3, 11, 8, 2},
        {"_worlds__machine", 6, 6, 1, 2, 3},       {"_worlds_tmp_wall", 1, 1, 1, 0, 0},
        {"_FLD_", 6, 2, 1, 0, 0},
    };
    int total = 0;
    for (const sFamily& f : families) {
        SCOPED_TRACE(f.prefix);
        std::set<std::string> names;
        int placements = 0, background = 0, middle = 0, foreground = 0;
        for (std::size_t i = 0; i < m_root.children.size(); ++i) {
            if (!startsWith(child(i).name, f.prefix)) continue;
            ++placements;
            // The set keeps one entry for each name, so its size is the number of different
            // symbols however often they are placed.
            names.insert(child(i).name);
            background += i <= 92 ? 1 : 0;
            middle += i >= 166 && i <= 393 ? 1 : 0;
            foreground += i >= 396 ? 1 : 0;
        }
        EXPECT_EQ(placements, f.placements);
        EXPECT_EQ(names.size(), f.symbols);
        EXPECT_EQ(background, f.background);
        EXPECT_EQ(middle, f.middle);
        EXPECT_EQ(foreground, f.foreground);
        total += placements;
    }
    // The families make 452. The two children left over start with none of the prefixes and are
    // added by number, so a child with a new prefix would make the sum fall short of the root's
    // real size.
    EXPECT_EQ(total + 2, 454) << "with the vehicle's layer and the bonus container";
}

// Groups of the middle layer's props and stretches of the foreground, left to right along the
// course: their root children, and the extent of their positions.
TEST_F(cLevel01Scenery, GroupsAndStretchesAlongTheCourse) {
    struct sGroup {
        const char* label;
        const char* indices;
        double x0, x1, y0, y1;
    };
    // The rows follow the course and not the index, so one group may gather children from separate
    // runs of the draw order. The props make up the 94 children of the middle layer that are not
    // ground decoration, and the foreground rows make up all 58 of that layer, each listed once.
    // The loop checks positions only, so keep that division when indices move.
    const sGroup groups[] = {
        {"props 1, right of the start", "182-185", -277.999, 288, 235.25, 292.35},
        {"props 2, a plank", "388", 1371.3, 1371.3, 349.75, 349.75},
        {"props 3, a pipe", "193", 1856.5, 1856.5, 204.15, 204.15},
        {"props 4, by the first save point", "212-213,219-223,237-238", 2511.5, 2787.65, -35.649, 30.35},
        {"props 5, on a wall top", "233-236,239-241", 2929.45, 3036.6, 67.85, 153.9},
        {"props 6, before the lower storey", "314-322", 3244.9, 3363.4, 206.6, 291.1},
        {"props 7, on the roof", "242-270,295-296", 3400.4, 3983.35, -256.099, -122.649},
        {"props 8, a car", "294", 4240.6, 4240.6, 239.85, 239.85},
        {"props 9, on the low building", "272-276", 4377.1, 4590.55, -87.399, 14.6},
        {"props 10, the pile on the flat", "280-289,303-311,313", 4477.45, 4992.55, 188.1, 288.9},
        {"props 11, wall tops", "312,323-325", 4936.35, 5637, 160.45, 160.45},
        {"props 12, the deck", "370-371", 9095.2, 9348.2, 263.5, 263.5},
        {"foreground 1, the start", "397-403", -952.899, -371.249, -74.949, 286.3},
        {"foreground 2, the truck", "404-406", 1854.8, 2267.5, 6.55, 235.9},
        {"foreground 3", "407", 3894.25, 3894.25, 248.35, 248.35},
        {"foreground 4, the water tower", "408", 4975.7, 4975.7, -98.799, -98.799},
        {"foreground 5", "409-410", 5586.3, 5626.7, 19.6, 283.35},
        {"foreground 6, the descent", "431-433", 6384.3, 6545.85, 79.25, 333.85},
        {"foreground 7, valley and climb", "434-448", 7038.95, 7849.1, 170.5, 608.5},
        {"foreground 8, grass tufts", "411-415", 7894.35, 8104.35, 237.35, 289.85},
        {"foreground 9, under the deck", "429-430,452-453", 8845.9, 9340.9, 264.65, 389.1},
        {"foreground 10", "449-451", 9773.6, 9969.7, 156, 370.8},
        {"foreground 11, the finish", "396,416-428", 11135.65, 12362.7, 170.45, 484.6},
    };
    for (const sGroup& g : groups) {
        SCOPED_TRACE(g.label);
        double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
        for (std::size_t i : indexList(g.indices)) {
            x0 = std::min(x0, child(i).x);
            x1 = std::max(x1, child(i).x);
            y0 = std::min(y0, child(i).y);
            y1 = std::max(y1, child(i).y);
        }
        EXPECT_EQ(x0, g.x0);
        EXPECT_EQ(x1, g.x1);
        EXPECT_EQ(y0, g.y0);
        EXPECT_EQ(y1, g.y1);
    }
}

// The 22 turned pieces of the ground decoration follow the slope, each with its angle.
TEST_F(cLevel01Scenery, TurnedGroundDecoration) {
    // One turned piece: its root index, its angle to one decimal, clockwise being positive, and
    // whether a mirror goes before the turn.
    struct sTurn {
        std::size_t index;
        double degrees;
        bool mirrored;
    };
    // The angle of a mirrored piece is what remains once the mirror is taken out. Child 187 turns
    // by 60 degrees, with a near 0.5 and b near 0.866. Child 196 has a and c negated, so
    // turnDegrees takes atan2(-0.866, 0.5) and gives -60. Children 372 and 387 belong here too,
    // although their slight shear puts them in the class OTHER.
    const sTurn turns[] = {
        {187, 60.0, false},  {195, -23.6, false}, {196, -60.0, true},  {390, 14.7, false}, {392, 33.2, false},
        {393, -26.2, false}, {326, 8.7, false},   {327, 13.6, false},  {328, 20.4, false}, {330, 28.2, false},
        {329, 28.2, false},  {331, 28.2, false},  {332, 9.3, false},   {333, -24.5, false}, {387, -31.0, true},
        {389, -7.0, false},  {372, 39.0, false},  {346, 35.9, true},   {353, -24.3, false}, {373, 15.0, false},
        {374, 25.7, false},  {375, 15.0, false},
    };
    std::set<std::size_t> turned;
    for (const sTurn& t : turns) {
        const cLevelNode& n = child(t.index);
        SCOPED_TRACE(t.index);
        turned.insert(t.index);
        // The table rounds to a tenth of a degree, which alone can be off by 0.05; 0.06 leaves a
        // little room above that.
        EXPECT_NEAR(turnDegrees(n), t.degrees, 0.06);
        EXPECT_EQ(n.a * n.d - n.b * n.c < 0, t.mirrored);
        // Both columns of the matrix must have a length within 0.006 of 1. The first line measures
        // a and b, the second c and d, so a piece stretched in one direction only would be caught.
        EXPECT_LT(std::fabs(turnScale(n) - 1.0), 0.006);
        EXPECT_LT(std::fabs(std::hypot(n.c, n.d) - 1.0), 0.006);
    }
    // A set drops repeats, so this count also proves that no index was entered twice in the table.
    EXPECT_EQ(turned.size(), 22u);
    // [329], [330] and [331] share one matrix; [196] is [187] reflected left to right.
    for (std::size_t i : {329u, 331u}) {
        EXPECT_EQ(child(i).a, child(330).a);
        EXPECT_EQ(child(i).b, child(330).b);
        EXPECT_EQ(child(i).c, child(330).c);
        EXPECT_EQ(child(i).d, child(330).d);
    }
    // a and c make up the x of a transformed point, so negating just these two flips the picture
    // left to right and leaves its y alone.
    EXPECT_EQ(child(196).a, -child(187).a);
    EXPECT_EQ(child(196).c, -child(187).c);
    EXPECT_EQ(child(196).b, child(187).b);
    EXPECT_EQ(child(196).d, child(187).d);
    // All other ground decoration is upright: the identity or the mirror.
    int mirrored = 0;
    for (std::size_t i = 166; i <= 393; ++i) {
        // Skips both the props of the layer and the pieces already checked above, so that what is
        // left must be upright.
        if (!startsWith(child(i).name, "_worlds__Ground__") || turned.count(i) != 0) continue;
        const eLevel2Matrix c = level2MatrixClass(child(i));
        EXPECT_TRUE(c == eLevel2Matrix::IDENTITY || c == eLevel2Matrix::MIRROR) << i;
        if (c == eLevel2Matrix::MIRROR) ++mirrored;
    }
    EXPECT_EQ(mirrored, 6);

    // The family's totals: 134 placements, 280 nodes (140 graphics, 140 bitmaps), 27 frames.
    int placements = 0, graphics = 0, bitmaps = 0;
    std::set<std::string> frames;
    for (const cLevelNode& n : m_root.children) {
        if (!startsWith(n.name, "_worlds__Ground__")) continue;
        ++placements;
        // walk visits the placement itself before its children, so each of the 134 placements
        // counts as a graphic. The 131 with a single picture give 131 graphics and 131 bitmaps;
        // the other nine of each come from the three placements of
        // "_worlds__Ground__stones_Stone_2", which hold further graphics.
        walk(n, [&](const cLevelNode& k, int) {
            if (k.type == "graphic") ++graphics;
            if (k.type == "bitmap") {
                ++bitmaps;
                // Frames are counted by name: the 24 one-picture symbols bring one each, and the
                // pictures inside Stone_2 bring the three others.
                frames.insert(k.name);
            }
        });
    }
    EXPECT_EQ(placements, 134);
    EXPECT_EQ(graphics, 140);
    EXPECT_EQ(bitmaps, 140);
    EXPECT_EQ(frames.size(), 27u);
}

// The piles of boxes: columns 38 to 42.5 apart, rows 41 to 44 apart, lower rows lower down.
TEST_F(cLevel01Scenery, BoxPiles) {
    struct sRow {
        const char* label;
        const char* indices;
        double x0, x1, y0, y1;
        bool evenColumns;  // rows whose places are not all given stand at the column spacing
    };
    // A row gathers boxes by height, not by symbol, so several box pictures can stand in one row.
    // y0 is the upper limit on the screen and y1 the lower one.
    const sRow rows[] = {
        {"first save point, row", "220,222-223,237", 2667.7, 2787.65, 15.35, 15.35, true},
        {"front of the building, lower", "314-315,317", 3255.15, 3332.55, 275.8, 276.35, true},
        {"front of the building, upper", "318-319,322", 3255.15, 3331.1, 233.3, 233.3, false},
        {"roof, bottom", "245-254,256", 3555.1, 3951.5, -139.699, -138.249, true},
        {"roof, second", "261-270", 3595.6, 3951.5, -180.699, -180.199, true},
        {"roof, third", "257-260", 3595.6, 3764.25, -224.149, -223.799, true},
        {"long flat, second", "304-305,308-310", 4796.95, 4992.55, 230.1, 231.4, false},
        {"long flat, third", "306,311,313", 4876.8, 4967.55, 188.1, 188.15, false},
    };
    for (const sRow& row : rows) {
        SCOPED_TRACE(row.label);
        std::vector<double> xs;
        for (std::size_t i : indexList(row.indices)) {
            // The boxes are mirrored, so a picture extends to the left of its node's x. Distances
            // between nodes are still distances between boxes, as all of a row are flipped alike.
            EXPECT_EQ(level2MatrixClass(child(i)), eLevel2Matrix::MIRROR) << i;
            EXPECT_GE(child(i).y, row.y0) << i;
            EXPECT_LE(child(i).y, row.y1) << i;
            xs.push_back(child(i).x);
        }
        std::sort(xs.begin(), xs.end());
        EXPECT_EQ(xs.front(), row.x0);
        EXPECT_EQ(xs.back(), row.x1);
        // The flag stands in the loop's condition: a row with evenColumns false skips the spacing
        // check, while its ends and heights have been checked already.
        for (std::size_t k = 1; row.evenColumns && k < xs.size(); ++k) {
            // A gap of one or two boxes is allowed in the upper rows.
            const double step = xs[k] - xs[k - 1];
            // The number of columns the step covers. A step of 80 gives 2 and so 40 for each
            // column, which means one box is left out. A step under 20 would round to 0, and the
            // division then breaks the upper limit, so two boxes in nearly the same place fail.
            const double n = std::round(step / 40.0);
            EXPECT_GE(step / n, 38.0 - 1e-9) << k;
            EXPECT_LE(step / n, 44.0 + 1e-9) << k;
        }
    }
    // The bottom row on the long flat: nine boxes with the 2018 box in the gap after the third.
    std::vector<double> bottom;
    // Nine boxes, with 285 left out of the list on purpose: it has another picture and its own
    // height, and is compared with the gap further down.
    for (std::size_t i : indexList("282-284,286-289,303,307")) {
        EXPECT_EQ(child(i).y, 273.9) << i;
        bottom.push_back(child(i).x);
    }
    std::sort(bottom.begin(), bottom.end());
    EXPECT_EQ(bottom.front(), 4622.05);
    EXPECT_EQ(bottom.back(), 4992.55);
    // More than 80 between the third and fourth box is about two columns, just the room that one
    // more box needs.
    EXPECT_GT(bottom[3] - bottom[2], 80.0);
    EXPECT_GT(child(285).x, bottom[2]);
    EXPECT_LT(child(285).x, bottom[3]);
    // The save point above the roof's second row stands over the box at 3835.
    EXPECT_EQ(child(264).x, 3835.0);
    EXPECT_EQ(child(264).y, -180.199);

    // Each pallet 841 has its barrel 2006 59.2 to 67.8 to its right and 8.2 to 10 lower, one
    // root index before it; the first three pieces by the first save point open the roof pile again.
    for (std::size_t i : indexList("183,213,243,281")) {
        // The barrel is found through its index, i - 1, so the two must stay next to each other in
        // the root's list. As the barrel comes first, the pallet is drawn over it.
        SCOPED_TRACE(i);
        EXPECT_EQ(child(i - 1).name, "_worlds__Construct__barrels_Symbol_2006");
        EXPECT_GE(child(i - 1).x - child(i).x, 59.2 - 1e-9);
        EXPECT_LE(child(i - 1).x - child(i).x, 67.8 + 1e-9);
        EXPECT_GE(child(i - 1).y - child(i).y, 8.2 - 1e-9);
        EXPECT_LE(child(i - 1).y - child(i).y, 10.0 + 1e-9);
    }
    // The barrel, the pallet 841 and the pallet 840 by the first save point, each beside its
    // counterpart on the roof. Places are compared relative to the pallets 213 and 243, so for
    // that pair the difference is zero by itself and only the name tells something.
    const std::pair<std::size_t, std::size_t> repeated[] = {{212, 242}, {213, 243}, {219, 244}};
    for (const auto& [first, again] : repeated) {
        EXPECT_EQ(child(first).name, child(again).name);
        // Compared as the numbers stand for (-35.649 stands for -35.65).
        EXPECT_NEAR((nominal(child(again).x) - nominal(child(243).x)) - (nominal(child(first).x) - nominal(child(213).x)), 0.0, 1e-9) << again;
        // For 244 and 219 the heights give -190.7 + 133.7 = -57 and -35.65 - 21.35 = -57. With the
        // stored numbers the second would be -56.999, as only one of its two terms is negative,
        // and 0.001 is far outside the tolerance.
        EXPECT_NEAR((nominal(child(again).y) - nominal(child(243).y)) - (nominal(child(first).y) - nominal(child(213).y)), 0.0, 1e-9) << again;
    }
    // The tilted props, as the level holds them.
    struct sTilt {
        std::size_t index;
        double a, b, c, d;
    };
    // All four numbers are kept because the mirror cannot be told from a and b alone. Child 193
    // leans about 27 degrees counterclockwise, the others only 4 to 5 degrees; 388 is the mirrored
    // one, with b equal to c and d equal to -a.
    const sTilt tilts[] = {
        {193, 0.8865203857421875, -0.4594573974609375, 0.4594573974609375, 0.8865203857421875},
        {240, 0.9970703125, 0.0699920654296875, -0.0699920654296875, 0.9970703125},
        {281, 0.9969482421875, -0.07476806640625, 0.07476806640625, 0.9969482421875},
        {388, -0.9965972900390625, 0.07916259765625, 0.07916259765625, 0.9965972900390625},
    };
    for (const sTilt& t : tilts) {
        EXPECT_EQ(child(t.index).a, t.a) << t.index;
        EXPECT_EQ(child(t.index).b, t.b) << t.index;
        EXPECT_EQ(child(t.index).c, t.c) << t.index;
        EXPECT_EQ(child(t.index).d, t.d) << t.index;
    }
}

TEST_F(cLevel01Scenery, ForegroundTiltsAndTheFinishRow) {
    struct sTilt {
        std::size_t index;
        double x, y, a, b;
    };
    // The foreground's 15 turned pieces, the same number that MatrixClassesByLayer expects as
    // TURN. The rest of that layer has the identity.
    const sTilt tilts[] = {
        {429, 9325.95, 384.1, 0.9949798583984375, 0.09686279296875},
        {431, 6545.85, 82.95, 0.9332122802734375, 0.3583526611328125},
        {432, 6384.3, 79.25, 0.9941558837890625, 0.1046142578125},
        {434, 7177.8, 605.8, 0.9941558837890625, 0.1047515869140625},
        {437, 7287.85, 608.5, 0.9369964599609375, -0.3462371826171875},
        {438, 7093.4, 585.85, 0.9659271240234375, 0.258819580078125},
        {439, 7038.95, 552.1, 0.9659271240234375, 0.258819580078125},
        {441, 7583.6, 170.5, 0.9981842041015625, 0.03948974609375},
        {442, 7458.55, 231.7, 0.970489501953125, -0.237823486328125},
        {443, 7849.1, 269.6, 0.9659271240234375, 0.258819580078125},
        {444, 7776.9, 320.5, 0.9931488037109375, -0.11358642578125},
        {447, 7430.95, 477.5, 0.9931488037109375, -0.11358642578125},
        {448, 7605.15, 451.6, 0.9659271240234375, 0.258819580078125},
        {449, 9886, 156, 0.9991912841796875, -0.0126190185546875},
        {450, 9773.6, 221.6, 0.9551239013671875, -0.292938232421875},
    };
    for (const sTilt& t : tilts) {
        const cLevelNode& n = child(t.index);
        SCOPED_TRACE(t.index);
        EXPECT_EQ(n.x, t.x);
        EXPECT_EQ(n.y, t.y);
        EXPECT_EQ(n.a, t.a);
        EXPECT_EQ(n.b, t.b);
        // A turn is fixed by a and b, so the table leaves out c and d and they are derived here: c
        // is -b and d is a. A mirrored or sheared piece would fail on these two lines.
        EXPECT_EQ(n.c, -t.b);
        EXPECT_EQ(n.d, t.a);
    }
    // The fence row at the finish in root order, in four pairs 176.5 apart.
    const double fences[] = {11836, 12012.5, 11661.7, 11135.65, 11312.15, 11485.2, 12186.2, 12362.7};
    for (std::size_t k = 0; k < 8; ++k) {
        EXPECT_EQ(child(417 + k).x, fences[k]) << k;
        EXPECT_EQ(child(417 + k).y, 403.5) << k;
    }
    // Each pair is written as left and right by x, which is not the order of the indices: 422 at
    // 11485.2 comes before 419 at 11661.7.
    for (const auto& [left, right] : {std::pair<std::size_t, std::size_t>{420, 421}, {422, 419}, {417, 418}, {423, 424}}) {
        EXPECT_NEAR(child(right).x - child(left).x, 176.5, 1e-9) << left;
    }
    // The start's two fence pieces and the bush drawn in front of the first.
    EXPECT_EQ(child(399).x, -677.699);
    EXPECT_EQ(child(401).x, -501.199);
    EXPECT_NEAR(child(401).x - child(399).x, 176.5, 1e-9);
    EXPECT_GT(child(394).x, child(399).x);
    EXPECT_LT(child(394).x, child(401).x);
    // The pillars' pictures, 240 right of and 29.5 below their nodes, just under the deck.
    EXPECT_NEAR(child(452).x + 240, 9085.9, 1e-9);
    // The deck's nodes lie at 263.5 and show their picture 24 lower, at 287.5, so the pillar's
    // picture begins 6.65 below the deck's upper edge. 240 and 29.5 are the offsets that the
    // symbol test expects for "_worlds__Walls_Symbol_853c_1"; a change to one belongs in both
    // places.
    EXPECT_NEAR(child(452).y + 29.5, 294.15, 1e-9);
    EXPECT_NEAR(child(453).x + 240, 9580.9, 1e-9);
    EXPECT_NEAR(child(453).y + 29.5, 294.25, 1e-9);
}

}  // namespace
