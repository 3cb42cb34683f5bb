/*
 * Checks the node tree that cLevel07 returns from getLevelDescription against recorded
 * expectations, so a changed, lost or reordered node shows up as a failing test. A fixture holds
 * one copy of the tree, and each test reads it from a different side: order of the root children,
 * collectables, a builder-like walk, name bytes and picture names. Two constant tables tie the
 * tests together. COLLECTABLES gives a label per item, and kindByLabel turns that label into the
 * KINDS row with the node name, picture and expected count. Root child numbers such as 272, 273
 * and 274 are fixed positions that several tests share, so inserting a root node shifts all later
 * expectations.
 */
#include "levels/cLevel07.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../common/LevelTreeWalk.h"

using namespace level_test;

namespace {

// GoogleTest constructs a new fixture for each test, so every test gets its own freshly built tree
// and none can affect another.
class cLevel07Tree : public ::testing::Test {
protected:
    // The cLevel07 object is a temporary that ends with this initializer; the tests work on
    // m_root, which is a value and lives as long as the fixture.
    cLevel07Tree() : m_root(cLevel07().getLevelDescription()) {}
    // Uses at(), so an index past the last root child throws std::out_of_range and fails the test
    // instead of reading outside the vector.
    const cLevelNode& child(std::size_t i) const { return m_root.children.at(i); }
    cLevelNode m_root;
};

// Root children in draw order, back to front.
TEST_F(cLevel07Tree, DrawOrderOfTheRootChildren) {
    // Sorts a node name into a coarse kind. The order of the tests matters where names share a
    // prefix: the fence name also starts with "_worlds__Construct" and would become a "prop" if
    // that prefix were tried first, and "_worlds__machine_sign_tube" would become a "machine". A
    // name that matches nothing gives "?", which no expectation contains, so it fails either the
    // fixed check or the count of kinds.
    auto kindOf = [](const cLevelNode& n) -> std::string {
        const std::string& s = n.name;
        if (s == "_worlds__Walls_Symbol_853a") return "wall";
        if (s == "_worlds__HOME_DOM_2" || s == "_worlds__HOME__DOM_1") return "house";
        if (s == "_worlds__HOME__GARAG_1") return "garage";
        if (startsWith(s, "_worlds__plant_")) return "plant";
        if (s == "_FLD_LEVEL_Finish") return "finish";
        if (s == "_worlds__Construct__Zabor_Symbol_932_\xd1\x81") return "fence";
        if (s == "_worlds_ground1" || s == "_worlds_ground1a" || s == "_worlds_ground1b") return "strip";
        if (s == "_FLD_BONUS__savePoint") return "save point";
        if (startsWith(s, "_worlds__Ground__")) return "decoration";
        if (startsWith(s, "_worlds__Construct")) return "prop";
        if (s == "_worlds__machine_sign_tube") return "sign post";
        if (startsWith(s, "_worlds__machine_")) return "machine";
        if (s == "car_container") return "car";
        if (s == "BONUS_CONTAINER") return "bonus";
        return "?";
    };
    // Root indices whose kind is pinned exactly. Together with the loops below, this covers 0 to
    // 75 and 272 to 283 without a gap, plus 11 single positions inside 76 to 271.
    std::map<std::size_t, std::string> fixed = {
        {0, "wall"},      {1, "wall"},      {2, "house"},    {4, "house"},    {5, "house"},   {6, "house"},
        {8, "garage"},    {9, "house"},     {12, "house"},   {17, "house"},   {19, "finish"}, {74, "save point"},
        {75, "save point"}, {94, "machine"}, {205, "garage"}, {206, "garage"}, {208, "plant"}, {213, "machine"},
        {214, "machine"}, {215, "machine"}, {222, "machine"}, {230, "garage"}, {231, "garage"}, {246, "garage"},
        {272, "car"},     {273, "bonus"},   {274, "plant"},  {275, "sign post"}};
    for (std::size_t i : {3, 7, 10, 11, 13, 14, 15, 16, 18, 20, 21, 22, 23, 24, 276, 277, 278, 279, 280, 281, 282, 283}) {
        fixed[i] = "plant";
    }
    for (std::size_t i = 25; i <= 28; ++i) fixed[i] = "fence";
    for (std::size_t i = 29; i <= 73; ++i) fixed[i] = "strip";
    // 76 to 271 is 196 positions; less the 11 pinned ones, 185 remain, which is the 122
    // decorations plus 63 props expected below.
    std::map<std::string, int> between;  // kinds among 76-271 other than the fixed ones
    // 999 lies above every root index in use, so the first match always lowers it; 0 does the same
    // job for the maximum.
    std::size_t firstProp = 999, lastProp = 0, firstDecoration = 999, lastDecoration = 0;
    for (std::size_t i = 0; i < m_root.children.size(); ++i) {
        const std::string kind = kindOf(child(i));
        auto it = fixed.find(i);
        if (it != fixed.end()) {
            EXPECT_EQ(kind, it->second) << "root child " << i << " " << child(i).name;
            continue;
        }
        // Only indices absent from the fixed map get here. A root child added at the end, at index
        // 284, would fail the upper bound and stop the test before the totals are compared.
        ASSERT_GE(i, 76u) << child(i).name;
        ASSERT_LE(i, 271u) << child(i).name;
        ++between[kind];
        if (kind == "prop") {
            firstProp = std::min(firstProp, i);
            lastProp = std::max(lastProp, i);
        }
        if (kind == "decoration") {
            firstDecoration = std::min(firstDecoration, i);
            lastDecoration = std::max(lastDecoration, i);
        }
    }
    // Must stay ahead of the two lookups below: operator[] inserts a missing key, so a kind that
    // never occurred would be added by the lookup and the size would no longer show its absence. A
    // third kind, including "?", makes the size 3.
    EXPECT_EQ(between.size(), 2u);
    EXPECT_EQ(between["decoration"], 122);
    EXPECT_EQ(between["prop"], 63);
    EXPECT_EQ(firstProp, 92u);
    EXPECT_EQ(lastProp, 263u);
    EXPECT_EQ(firstDecoration, 76u);
    EXPECT_EQ(lastDecoration, 271u);
    EXPECT_EQ(child(274).name, "_worlds__plant_derevo_Symbol_2094");
}

// One expected collectable: its index within the bonus container, a label that must exist in
// KINDS, its position relative to the container, and its world position, which is that position
// plus the container's own.
struct sCollectable {
    int child;
    const char* kind;
    double x;
    double y;
    double worldX;
    double worldY;
};

// Rows must stay in child order, because the walk test matches row i with the i-th bonus it meets.
// All rows imply the same container position, about (-300.999, -156.749): for row 0, -1424.349 -
// 300.999 = -1725.348 and 391.4 - 156.749 = 234.651.
const sCollectable COLLECTABLES[] = {
    {0, "coin 25", -1424.349, 391.4, -1725.348, 234.651},
    {1, "coin 25", -1339.249, 375.4, -1640.248, 218.651},
    {2, "coin 25", -1256.249, 408.4, -1557.248, 251.651},
    {3, "box 4b", -722.449, 340.85, -1023.448, 184.101},
    {4, "box 5b", -679.999, 340.85, -980.998, 184.101},
    {5, "box 5b", -636.999, 340.85, -937.998, 184.101},
    {6, "box 4b", -682.499, 301.35, -983.498, 144.601},
    {7, "box 4b", -639.499, 301.35, -940.498, 144.601},
    {8, "box 4b", -592.999, 340.85, -893.998, 184.101},
    {9, "box 5b", -177.049, 381.35, -478.048, 224.601},
    {10, "box 5b", -135.049, 381.35, -436.048, 224.601},
    {11, "box 4b", -93.049, 381.35, -394.048, 224.601},
    {12, "box 5b", -55.049, 381.35, -356.048, 224.601},
    {13, "coin 50", -867.249, 287.4, -1168.248, 130.651},
    {14, "coin 50", -729.249, 283.4, -1030.248, 126.651},
    {15, "coin 50", -795.249, 245.4, -1096.248, 88.651},
    {16, "coin 50", 2131.55, 322.4, 1830.551, 165.651},
    {17, "coin 50", 2069.55, 354.4, 1768.551, 197.651},
    {18, "coin 50", 2252.55, 292.4, 1951.551, 135.651},
    {19, "coin 50", 2192.55, 299.4, 1891.551, 142.651},
    {20, "coin 50", 2325.5, 320.4, 2024.501, 163.651},
    {21, "coin 25", 2104.5, 451.4, 1803.501, 294.651},
    {22, "coin 25", 2197.55, 517.35, 1896.551, 360.601},
    {23, "coin 25", 2335.55, 566.35, 2034.551, 409.601},
    {24, "coin 25", 2483.55, 575.35, 2182.551, 418.601},
    {25, "coin 25", 2623.6, 571.35, 2322.601, 414.601},
    {26, "coin 25", 2791.5, 557.35, 2490.501, 400.601},
    {27, "coin 25", 2936.5, 504.35, 2635.501, 347.601},
    {28, "coin 25", 3087.5, 447.4, 2786.501, 290.651},
    {29, "coin 250", 3213.5, 429.85, 2912.501, 273.101},
    {30, "box 5a", 3595.15, 449.85, 3294.151, 293.101},
    {31, "box 4c", 3547.65, 412.35, 3246.651, 255.601},
    {32, "box 5a", 3518.2, 449.85, 3217.201, 293.101},
    {33, "coin 25", 3990.75, 152.3, 3689.751, -4.449},
    {34, "coin 25", 3956.75, 214.3, 3655.751, 57.551},
    {35, "coin 25", 4030.75, 106.3, 3729.751, -50.449},
    {36, "coin 100", 4091.75, 62.35, 3790.751, -94.399},
    {37, "coin 100", 4127.75, 302.4, 3826.751, 145.651},
    {38, "coin 100", 4223.8, 302.4, 3922.801, 145.651},
    {39, "coin 100", 4299.8, 302.4, 3998.801, 145.651},
    {40, "coin 100", 4377.85, 302.4, 4076.851, 145.651},
    {41, "coin 100", 4461.85, 276.4, 4160.851, 119.651},
    {42, "coin 25", 4920.95, 378.35, 4619.951, 221.601},
    {43, "coin 25", 5011, 294.35, 4710.001, 137.601},
    {44, "coin 25", 5123, 166.3, 4822.001, 9.551},
    {45, "coin 100", 5998.2, 78.35, 5697.201, -78.399},
    {46, "coin 100", 6874.45, -3.699, 6573.451, -160.448},
    {47, "coin 100", 6963.45, -62.699, 6662.451, -219.448},
    {48, "coin 100", 7063.5, -73.699, 6762.501, -230.448},
    {49, "coin 100", 7141.5, -26.699, 6840.501, -183.448},
    {50, "coin 100", 7200.5, 43.35, 6899.501, -113.399},
    {51, "coin 25", 5335.05, 110.25, 5034.051, -46.499},
    {52, "punk 2", 755.15, 212.5, 454.151, 55.751},
    {53, "box 5a", 7389.65, 116.9, 7088.651, -39.849},
    {54, "punk 1", 1432.3, 240.7, 1131.301, 83.951},
};

// What all collectables with one label have in common. The single offset is used for both x and y
// of the picture inside its clip, and count is how many rows of COLLECTABLES carry the label.
struct sKind {
    const char* label;
    const char* name;
    const char* picture;
    double offset;
    int count;
    bool coin;
};

// The counts add up to the 55 rows of COLLECTABLES, and the four coin rows, 18 + 12 + 8 + 1, give
// the 39 coins both tests expect. Adding a collectable means changing its count here as well as
// those totals.
const sKind KINDS[] = {
    {"coin 25", "_FLD_BONUS__new_bonuses_bonus1", "_FLD_BONUS__new_bonuses_bitmaps_25_25_0000_png", -14.999, 18, true},
    {"coin 100", "_FLD_BONUS__new_bonuses_bonus2", "_FLD_BONUS__new_bonuses_bitmaps_100_100_0000_png", -16.999, 12, true},
    {"coin 50", "_FLD_BONUS__new_bonuses_bonus3", "_FLD_BONUS__new_bonuses_bitmaps_50_50_0000_png", -14.999, 8, true},
    {"coin 250", "_FLD_BONUS__new_bonuses_bonus4", "_FLD_BONUS__new_bonuses_bitmaps_250_250_0000_png", -19.999, 1, true},
    {"box 4b", "_FLD_BONUS_breakeble_b_box04b", "_FLD_BONUS_breakeble_tmp_bitmaps_obj_box4b_png", 0, 5, false},
    {"box 4c", "_FLD_BONUS_breakeble_b_box04c", "_FLD_BONUS_breakeble_tmp_bitmaps_obj_box4c_png", 0, 1, false},
    {"box 5a", "_FLD_BONUS_breakeble_b_box05a", "_FLD_BONUS_breakeble_tmp_bitmaps_obj_box5a_png", 0, 3, false},
    {"box 5b", "_FLD_BONUS_breakeble_b_box05b", "_FLD_BONUS_breakeble_tmp_bitmaps_obj_box5b_png", 0, 5, false},
    {"punk 1", "_FLD_BONUS_breakeble_b_punk01", "_FLD_BONUS_breakeble_tmp_bitmaps_punk01_png", 0, 1, false},
    {"punk 2", "_FLD_BONUS_breakeble_b_punk02", "_FLD_BONUS_breakeble_tmp_bitmaps_punk02_png", 0, 1, false},
};

// Linear search by label text. The returned reference points into the constant table, so it stays
// valid for the whole run. An unknown label throws, which GoogleTest reports as a failure of the
// running test.
const sKind& kindByLabel(const std::string& label) {
    for (const sKind& k : KINDS) {
        if (label == k.label) return k;
    }
    throw std::runtime_error("no kind " + label);
}

TEST_F(cLevel07Tree, CollectablesWithTheirKindsAndWorldPositions) {
    const cLevelNode& container = child(273);
    // A fatal check, because the loop indexes the children with the unchecked operator[]; a
    // shorter container would otherwise be read past its end.
    ASSERT_EQ(container.children.size(), std::size(COLLECTABLES));
    std::map<std::string, int> counts;
    int coins = 0;
    for (const sCollectable& c : COLLECTABLES) {
        const cLevelNode& n = container.children[static_cast<std::size_t>(c.child)];
        const sKind& kind = kindByLabel(c.kind);
        SCOPED_TRACE(c.child);
        EXPECT_EQ(n.name, kind.name);
        EXPECT_EQ(n.type, "movie clip");
        EXPECT_EQ(n.x, c.x);
        EXPECT_EQ(n.y, c.y);
        // The stored coordinates are compared exactly, but this sum may differ from the decimal
        // literal in its last bits, hence the small tolerance.
        EXPECT_NEAR(container.x + n.x, c.worldX, 1e-9);
        EXPECT_NEAR(container.y + n.y, c.worldY, 1e-9);
        // The last collectable is the only rotated one: a equals d and b is minus c, a turn of
        // about 15 degrees without scaling. Both magnitudes are whole multiples of 1/65536 (63303
        // and 16962), so a double holds them exactly and plain equality works.
        if (c.child == 54) {
            EXPECT_EQ(n.a, 0.9659271240234375);
            EXPECT_EQ(n.b, 0.258819580078125);
            EXPECT_EQ(n.c, -0.258819580078125);
            EXPECT_EQ(n.d, 0.9659271240234375);
        } else {
            EXPECT_EQ(matrixClass(n), eMatrixClass::IDENTITY);
        }
        // Fatal, since the next line takes element 0 and must not run on an empty clip.
        ASSERT_EQ(n.children.size(), 1u);
        const cLevelNode& picture = n.children[0];
        EXPECT_EQ(picture.name, kind.picture);
        EXPECT_EQ(picture.type, "bitmap");
        EXPECT_EQ(picture.x, kind.offset);
        EXPECT_EQ(picture.y, kind.offset);
        EXPECT_EQ(matrixClass(picture), eMatrixClass::IDENTITY);
        ++counts[c.kind];
        if (kind.coin) ++coins;
    }
    for (const sKind& k : KINDS) EXPECT_EQ(counts[k.label], k.count) << k.label;
    EXPECT_EQ(coins, 39);
    // The course runs left to right: the collectables' world x.
    double lo = 1e9, hi = -1e9;
    // The children are not sorted by x, so both ends have to be searched for: child 0 is leftmost,
    // but child 53 is rightmost, while child 54 lies back at 1131.301.
    for (const cLevelNode& n : container.children) {
        lo = std::min(lo, container.x + n.x);
        hi = std::max(hi, container.x + n.x);
    }
    EXPECT_NEAR(lo, -1725.348, 1e-9);
    EXPECT_NEAR(hi, 7088.651, 1e-9);
}

// What a depth-first walk of the tree finds, as the level builder walks it: the save points
// (with the save point offset taken off), the finish cut to whole numbers, the bonus entries
// in walk order and the layer of the vehicle.
TEST_F(cLevel07Tree, WalkOrderOfTheSpecialNodes) {
    std::vector<std::pair<double, double>> savePoints;
    std::vector<std::string> bonuses;
    int finishes = 0;
    int finishX = 0, finishY = 0;
    int containers = 0;  // display containers the builder makes below the root
    int images = 0;
    // A std::function rather than auto, because the lambda calls itself through the captured
    // variable. inBonus tells whether an ancestor is the bonus container; isRoot only keeps the
    // root out of the container count.
    std::function<void(const cLevelNode&, bool, bool)> build = [&](const cLevelNode& n, bool inBonus, bool isRoot) {
        // The vehicle node counts as one container, but returning here leaves its clips and
        // bitmaps out of all totals, so containers and images cover less than the full tree.
        if (n.name == "car_container") {
            ++containers;
            return;  // its children are not built
        }
        if (!isRoot) ++containers;
        // Positions are the node's own, relative to its parent, and are not summed along the path.
        // The offset is 0 in x and 100 in y, so the expected -7.65 comes from a node at y 92.35.
        if (n.name == "_FLD_BONUS__savePoint") savePoints.emplace_back(n.x - 0, n.y - 100);
        if (n.name == "_FLD_LEVEL_Finish") {
            ++finishes;
            // The cast drops the fraction towards zero and does not round down: a y of -209.7
            // would give -209, not -210.
            finishX = static_cast<int>(n.x);
            finishY = static_cast<int>(n.y);
        }
        // Tested with the flag passed from above, so the bonus container does not list itself; the
        // flag is switched on only for what lies below it.
        if (inBonus) bonuses.push_back(n.name);
        const bool childrenInBonus = inBonus || n.name == "BONUS_CONTAINER";
        // Clips are descended into and bitmaps only counted; a child of another type is passed
        // over without affecting any total.
        for (const cLevelNode& k : n.children) {
            if (isClip(k)) {
                build(k, childrenInBonus, false);
            } else if (k.type == "bitmap") {
                ++images;
            }
        }
    };
    build(m_root, false, true);
    // Fatal, because the following lines read both entries. The order is the walk order, which is
    // that of root children 74 and 75.
    ASSERT_EQ(savePoints.size(), 2u);
    EXPECT_NEAR(savePoints[0].first, 841.2, 1e-9);
    EXPECT_NEAR(savePoints[0].second, -7.65, 1e-9);
    EXPECT_NEAR(savePoints[1].first, 3907.5, 1e-9);
    EXPECT_NEAR(savePoints[1].second, -144.199, 1e-9);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(finishX, 7242);
    EXPECT_EQ(finishY, -209);
    // The size has to hold before the loop, which uses the same index for COLLECTABLES. Getting
    // exactly 55 also shows that no collectable contains a further clip, as nested clips would be
    // listed too.
    ASSERT_EQ(bonuses.size(), 55u);
    int coins = 0;
    for (std::size_t i = 0; i < bonuses.size(); ++i) {
        EXPECT_EQ(bonuses[i], kindByLabel(COLLECTABLES[i].kind).name) << i;
        if (startsWith(bonuses[i], "_FLD_BONUS__new_bonuses_bonus")) ++coins;
    }
    EXPECT_EQ(coins, 39);
    EXPECT_EQ(images, 553);
    EXPECT_EQ(containers, 568);
    EXPECT_EQ(child(272).name, "car_container");
}

TEST_F(cLevel07Tree, TheFenceNameEndsInTheCyrillicEs) {
    const std::string fence = "_worlds__Construct__Zabor_Symbol_932_\xd1\x81";
    // Collects every position of the name instead of checking four known ones, so a fifth fence
    // elsewhere in the root fails the comparison as well.
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < m_root.children.size(); ++i) {
        if (child(i).name == fence) at.push_back(i);
    }
    EXPECT_EQ(at, (std::vector<std::size_t>{25, 26, 27, 28}));
    int nonAscii = 0;
    walk(m_root, [&](const cLevelNode& n, int) {
        // The bytes are read as unsigned char because plain char may be signed; 0xd1 would then be
        // negative and never reach 0x80. The count is of bytes, not characters, so each fence name
        // adds 2 and the four add 8.
        for (unsigned char ch : n.name) {
            if (ch >= 0x80) ++nonAscii;
        }
    });
    EXPECT_EQ(nonAscii, 4 * 2) << "the two UTF-8 bytes of U+0441 in four names, nothing else";
}

// The 72 frames the level's pictures name, and that each of them is in the atlas.
const char* const FRAMES[] = {
    "_FLD_BONUS__new_bonuses_bitmaps_100_100_0000_png",
    "_FLD_BONUS__new_bonuses_bitmaps_250_250_0000_png",
    "_FLD_BONUS__new_bonuses_bitmaps_25_25_0000_png",
    "_FLD_BONUS__new_bonuses_bitmaps_50_50_0000_png",
    "_FLD_BONUS_breakeble_tmp_bitmaps_obj_box4b_png",
    "_FLD_BONUS_breakeble_tmp_bitmaps_obj_box4c_png",
    "_FLD_BONUS_breakeble_tmp_bitmaps_obj_box5a_png",
    "_FLD_BONUS_breakeble_tmp_bitmaps_obj_box5b_png",
    "_FLD_BONUS_breakeble_tmp_bitmaps_punk01_png",
    "_FLD_BONUS_breakeble_tmp_bitmaps_punk02_png",
    "_FLD_INTERFACE_bitmaps_finish_png",
    "_worlds__convertetBitmaps_building_side",
    "_worlds__convertetBitmaps_building_top",
    "_worlds__convertetBitmaps_concDet02",
    "_worlds__convertetBitmaps_eskavator",
    "_worlds__convertetBitmaps_gr1",
    "_worlds__convertetBitmaps_gr1a",
    "_worlds__convertetBitmaps_gr1b",
    "_worlds__convertetBitmaps_kamen",
    "_worlds__convertetBitmaps_kamen2",
    "_worlds__convertetBitmaps_setka",
    "_worlds__convertetBitmaps_tube01",
    "_worlds__machine_Truck__worlds_bitmaps_truck01_png",
    "_worlds__machine_Truck__worlds_bitmaps_truck05_png",
    "_worlds_bitmaps_conc_plane03_png",
    "_worlds_bitmaps_excavator_hand06_png",
    "_worlds_bitmaps_excavator_traks02_png",
    "_worlds_bitmaps_fill_wall02_jpg",
    "_worlds_bitmaps_fill_wall02a_jpg",
    "_worlds_bitmaps_grass_dn01_png",
    "_worlds_bitmaps_grass_dn06_png",
    "_worlds_bitmaps_grass_dn07_png",
    "_worlds_bitmaps_grnd_conc01a_png",
    "_worlds_bitmaps_grnd_conc01b_png",
    "_worlds_bitmaps_grnd_conc03b_png",
    "_worlds_bitmaps_grnd_conc04_png",
    "_worlds_bitmaps_grnd_conc05_png",
    "_worlds_bitmaps_grnd_conc05a_png",
    "_worlds_bitmaps_grnd_conc07c_png",
    "_worlds_bitmaps_grnd_dirt01_png",
    "_worlds_bitmaps_grnd_dirt04_png",
    "_worlds_bitmaps_grnd_dirt04a_png",
    "_worlds_bitmaps_grnd_dirt04b_png",
    "_worlds_bitmaps_grnd_grass03a_png",
    "_worlds_bitmaps_grnd_grass03b_png",
    "_worlds_bitmaps_grnd_grass04_png",
    "_worlds_bitmaps_grnd_grass04a_png",
    "_worlds_bitmaps_grnd_grass04b_png",
    "_worlds_bitmaps_grnd_grass07_png",
    "_worlds_bitmaps_grnd_grass07a_png",
    "_worlds_bitmaps_obj_barrel2_png",
    "_worlds_bitmaps_obj_box2a_png",
    "_worlds_bitmaps_obj_box3a_png",
    "_worlds_bitmaps_obj_bush3a_png",
    "_worlds_bitmaps_obj_bush3b_png",
    "_worlds_bitmaps_obj_bush4_png",
    "_worlds_bitmaps_obj_stone3_png",
    "_worlds_bitmaps_obj_stone4_png",
    "_worlds_bitmaps_pallet01_png",
    "_worlds_bitmaps_pallet03_png",
    "_worlds_bitmaps_pallet04_png",
    "_worlds_bitmaps_sign_save_png",
    "_worlds_bitmaps_sign_tube_jpg",
    "_worlds_bitmaps_tree01_png",
    "_worlds_bitmaps_tube02_png",
    "_worlds_bitmaps_wall_fill00_jpg",
    "_worlds_bitmaps_wl_door02_png",
    "_worlds_bitmaps_wl_gates01_png",
    "_worlds_bitmaps_wl_vent_png",
    "_worlds_bitmaps_wl_win01_png",
    "_worlds_bitmaps_wl_win04_png",
    "_worlds_bitmaps_wl_win05b_png",
};

TEST_F(cLevel07Tree, ThePicturesAreTheListedFrames) {
    // A set, because many bitmap nodes share a frame: the walk test alone counts 553 pictures,
    // while the list has 72 names.
    std::set<std::string> used;
    walk(m_root, [&](const cLevelNode& n, int) {
        if (n.type == "bitmap") used.insert(n.name);
    });
    // Whole-set equality works in both directions: a picture name absent from the list fails, and
    // so does a listed frame that no bitmap node uses any more. The order of the list has no
    // effect.
    EXPECT_EQ(used, std::set<std::string>(std::begin(FRAMES), std::end(FRAMES)));
}

}  // namespace
