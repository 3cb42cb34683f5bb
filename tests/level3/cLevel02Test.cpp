/*
 * Pins the finished node tree of one level to exact numbers, so that a moved, renamed, added or
 * dropped node makes a test fail. A fixture builds the tree, and the tests read it in two ways: by
 * index among the root's children, or by a walk that hands over every node with its depth. The
 * tables in between are the expected data, and their order matters, since rows are matched to
 * nodes by position. The counts cross-check each other: 355 root children and 985 nodes below the
 * root come out of several tests, so a deliberate change to the level usually means updating more
 * than one of them.
 */
#include "levels/cLevel02.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../common/LevelTreeWalk.h"

using namespace level_test;

namespace {

// GoogleTest makes a fresh fixture for each test, so the tree is rebuilt every time and no test
// can see another's changes.
class cLevel02Tree : public ::testing::Test {
protected:
    // The level object is a temporary that is gone after this line; the tests work on the tree
    // held by value in m_root.
    cLevel02Tree() : m_root(cLevel02().getLevelDescription()) {}
    // at() throws on an index past the end, which GoogleTest reports as a failed test, where
    // operator[] would read outside the vector.
    const cLevelNode& child(std::size_t i) const { return m_root.children.at(i); }
    cLevelNode m_root;
};

// Each column of a row is one depth, with the root at 0. Column 1 sums to 71 + 270 + 14 = 355 root
// children, column 2 to 479 and column 3 to 151, which makes 985 nodes below the root.
TEST_F(cLevel02Tree, NodesByTypeAndDepth) {
    std::map<std::string, std::vector<int>> perDepth;  // type -> nodes at depth 0..4
    walk(m_root, [&](const cLevelNode& n, int depth) {
        std::vector<int>& row = perDepth[n.type];
        // Sizes the row when a type is first met; on later visits the row already has five entries
        // and nothing changes.
        row.resize(5, 0);
        // Depth 4 and anything deeper share the last slot, so the zeros expected there say that
        // the tree ends at depth 3.
        ++row[static_cast<std::size_t>(std::min(depth, 4))];
    });
    // Must come before the lookups below, because operator[] on a map inserts missing keys and
    // would change the size.
    ASSERT_EQ(perDepth.size(), 4u);
    EXPECT_EQ(perDepth["movie clip"], (std::vector<int>{1, 71, 139, 2, 0}));
    EXPECT_EQ(perDepth["graphic"], (std::vector<int>{0, 270, 8, 0, 0}));
    EXPECT_EQ(perDepth["bitmap"], (std::vector<int>{0, 14, 332, 147, 0}));
    EXPECT_EQ(perDepth["shape"], (std::vector<int>{0, 0, 0, 2, 0}));
}

// Extent of the root children's positions.
TEST_F(cLevel02Tree, ExtentOfTheRootChildren) {
    // The start values lie far outside the level, so the first child replaces all four.
    double loX = 1e9, hiX = -1e9, loY = 1e9, hiY = -1e9;
    std::size_t loXAt = 0, hiXAt = 0, loYAt = 0, hiYAt = 0;
    for (std::size_t i = 0; i < m_root.children.size(); ++i) {
        const cLevelNode& n = child(i);
        // The strict comparison keeps the first index when several children share an extreme
        // value.
        if (n.x < loX) loX = n.x, loXAt = i;
        if (n.x > hiX) hiX = n.x, hiXAt = i;
        if (n.y < loY) loY = n.y, loYAt = i;
        if (n.y > hiY) hiY = n.y, hiYAt = i;
    }
    // Exact comparison works here because the extremes are copied from the nodes and not computed.
    // Tests that add or subtract positions allow 1e-9 instead.
    EXPECT_EQ(loX, -604.199);
    EXPECT_EQ(loXAt, 295u);
    EXPECT_EQ(hiX, 11337.15);
    EXPECT_EQ(hiXAt, 254u);
    EXPECT_EQ(loY, -826.949);
    EXPECT_EQ(loYAt, 38u);
    EXPECT_EQ(hiY, 531.55);
    // The index is pinned only to a range, 274 to 283, which is one run of decorations in the
    // layer plan below.
    EXPECT_GE(hiYAt, 274u);
    EXPECT_LE(hiYAt, 283u);
}

// Sorts each root child into one class by its matrix a, b, c, d. The five main counts add up to
// all children: 204 + 10 + 75 + 3 + 63 = 355. rotateOff and strips are subsets, of rotate and
// axisScale, and stay out of that sum.
TEST_F(cLevel02Tree, MatrixClassesOfTheRootChildren) {
    int identity = 0, mirror = 0, rotate = 0, rotateOff = 0, mirrorRotate = 0, axisScale = 0, strips = 0;
    // One step of a 16.16 fixed-point number, the smallest difference two such matrix values can
    // have.
    const double unit = 1.0 / 65536.0;
    for (const cLevelNode& n : m_root.children) {
        // Identity has to be tested first: its b and c are 0 and its a and d positive, so it would
        // also pass the axis scale test further down.
        if (matrixClass(n) == eMatrixClass::IDENTITY) {
            ++identity;
        } else if (matrixClass(n) == eMatrixClass::MIRROR) {
            ++mirror;
        } else if (n.b == 0 && n.c == 0 && n.a > 0 && n.d > 0) {
            ++axisScale;
            if (startsWith(n.name, "_worlds_ground1")) ++strips;
        } else if (n.a == -n.d && n.b == n.c && n.b != 0) {
            ++mirrorRotate;
        } else if (n.a == n.d && n.b != 0) {
            ++rotate;
            // For a rotation c should be exactly -b. Three children miss that by one fixed-point
            // step, which is accepted and counted; a larger gap is a skew and fails the check
            // inside.
            if (n.c != -n.b) {
                ++rotateOff;
                EXPECT_EQ(std::fabs(n.c + n.b), unit) << n.name;
            }
        } else {
            ADD_FAILURE() << "skewed root child " << n.name;
        }
    }
    EXPECT_EQ(identity, 204);
    EXPECT_EQ(mirror, 10);
    EXPECT_EQ(rotate, 75);
    EXPECT_EQ(rotateOff, 3);
    EXPECT_EQ(mirrorRotate, 3);
    EXPECT_EQ(axisScale, 63);
    EXPECT_EQ(strips, 56);
}

// The layer plan: what kind of node stands at each root index, as runs in draw order.
std::string kindOf(const cLevelNode& n) {
    // The tests run from top to bottom and the first match wins. The two exact house names must
    // stand before the "_worlds__HOME" prefix, which they also start with, or whole houses would
    // be reported as pieces.
    const std::string& s = n.name;
    if (s == "_FLD_LEVEL_Finish") return "finish";
    if (s == "_FLD_BONUS__savePoint") return "save point";
    if (s == "car_container") return "car";
    if (s == "BONUS_CONTAINER") return "bonus";
    if (startsWith(s, "_worlds_ground1")) return "strip";
    if (n.type == "bitmap") return "bare bitmap";
    if (startsWith(s, "_worlds__Ground__")) return "decoration";
    if (s == "_worlds__HOME_DOM_2" || s == "_worlds__HOME__DOM_1") return "house";
    if (startsWith(s, "_worlds__HOME")) return "house piece";
    if (startsWith(s, "_worlds__plant_")) return "plant";
    if (startsWith(s, "_worlds__Walls_")) return "wall";
    if (startsWith(s, "_worlds__Construct")) return "construction";
    if (startsWith(s, "_worlds__machine_")) return "machine";
    // No run in the plan uses this kind, so a child with an unknown name fails the comparison
    // there.
    return "?";
}

TEST_F(cLevel02Tree, LayerPlanInDrawOrder) {
    // Both ends are inclusive: {2, 7, "wall"} covers six children.
    struct sRun {
        std::size_t first;
        std::size_t last;
        const char* kind;
    };
    const sRun runs[] = {
        {0, 1, "plant"}, {2, 7, "wall"}, {8, 11, "construction"}, {12, 21, "plant"}, {22, 22, "machine"},
        {23, 24, "plant"}, {25, 25, "house"}, {26, 26, "house piece"}, {27, 30, "wall"}, {31, 32, "plant"},
        {33, 33, "house"}, {34, 35, "plant"}, {36, 36, "house"}, {37, 37, "plant"}, {38, 38, "house"},
        {39, 39, "finish"}, {40, 41, "plant"}, {42, 55, "bare bitmap"}, {56, 111, "strip"}, {112, 114, "save point"},
        {115, 128, "decoration"}, {129, 129, "house piece"}, {130, 130, "wall"}, {131, 131, "decoration"},
        {132, 132, "wall"}, {133, 136, "decoration"}, {137, 137, "wall"}, {138, 138, "house piece"},
        {139, 139, "decoration"}, {140, 141, "construction"}, {142, 148, "wall"}, {149, 154, "decoration"},
        {155, 155, "house piece"}, {156, 162, "decoration"}, {163, 163, "wall"}, {164, 166, "decoration"},
        {167, 175, "wall"}, {176, 176, "machine"}, {177, 179, "wall"}, {180, 181, "decoration"}, {182, 182, "wall"},
        {183, 184, "construction"}, {185, 188, "wall"}, {189, 212, "decoration"}, {213, 214, "machine"},
        {215, 219, "decoration"}, {220, 227, "construction"}, {228, 237, "decoration"}, {238, 239, "construction"},
        {240, 254, "decoration"}, {255, 256, "wall"}, {257, 272, "decoration"}, {273, 273, "wall"},
        {274, 283, "decoration"}, {284, 284, "car"}, {285, 285, "bonus"}, {286, 291, "construction"},
        {292, 292, "plant"}, {293, 294, "construction"}, {295, 297, "plant"}, {298, 298, "machine"},
        {299, 310, "plant"}, {311, 311, "machine"}, {312, 352, "plant"}, {353, 354, "wall"},
    };
    std::size_t next = 0;
    for (const sRun& run : runs) {
        // Each run has to start right after the previous one, so the table can have neither gaps
        // nor overlaps. A broken table stops the test here, before its indices are used.
        ASSERT_EQ(run.first, next);
        for (std::size_t i = run.first; i <= run.last; ++i) {
            // kindOf returns a std::string, so this compares the text of the two kinds and not
            // their addresses.
            EXPECT_EQ(kindOf(child(i)), run.kind) << "root child " << i << " " << child(i).name;
        }
        next = run.last + 1;
    }
    EXPECT_EQ(next, 355u);
    // The whole houses stand only in the background; the middle layer's house pieces are two wall slabs
    // and a side shade.
    EXPECT_EQ(child(129).name, "_worlds__HOME_wall03");
    EXPECT_EQ(child(138).name, "_worlds__HOME_wall03");
    EXPECT_EQ(child(155).name, "_worlds__HOME_build_shadow01");
}

// Assigns every node below the root to one name prefix and counts it twice, over the whole tree
// and among the root's children. The second column adds up to the 355 root children, the first to
// the 985 nodes checked at the end.
TEST_F(cLevel02Tree, NameFamilies) {
    struct sFamily {
        const char* prefix;
        int nodes;
        int rootChildren;
    };
    const sFamily families[] = {
        {"_worlds_ground1", 56, 56},
        {"_worlds__Ground__", 118, 118},
        {"_worlds__plant_", 86, 78},
        {"_worlds__HOME", 88, 8},
        {"_worlds__Walls_", 43, 43},
        {"_worlds__Construct", 29, 26},
        {"_worlds__machine_", 6, 6},
        {"_FLD_BONUS__savePoint", 3, 3},
        {"_FLD_LEVEL_Finish", 1, 1},
        {"car_container", 1, 1},
        {"_FLD_BUGGY_mcEmpty_ins", 1, 0},
        {"BONUS_CONTAINER", 1, 1},
        {"_FLD_BONUS__new_bonuses_bonus", 47, 0},
        {"_FLD_BONUS_breakeble_b_", 8, 0},
        {"_FLD_BONUS_breakeble_tmp_tmp_expl_box", 2, 0},
        {"_worlds_bitmaps_", 304, 0},
        {"_worlds__convertetBitmaps_", 135, 14},
        {"_FLD_BONUS__new_bonuses_bitmaps_", 47, 0},
        {"_FLD_BONUS_breakeble_tmp_bitmaps_", 6, 0},
        {"_FLD_INTERFACE_bitmaps_", 1, 0},
        {"shape", 2, 0},
    };
    // Keyed by the prefix text, so the pointer stored in match only serves to build the key.
    std::map<std::string, int> nodes, atRoot;
    int total = 0;
    walk(m_root, [&](const cLevelNode& n, int depth) {
        if (depth == 0) return;
        const char* match = nullptr;
        for (const sFamily& f : families) {
            // The coin pictures' family is longer than the coins' own.
            if (startsWith(n.name, f.prefix) && (match == nullptr || std::string(f.prefix).size() > std::strlen(match))) {
                match = f.prefix;
            }
        }
        // ASSERT leaves only this lambda, not the test: the walk goes on with the next node. The
        // unmatched node is not counted, and the null pointer never reaches the map lookups below.
        ASSERT_NE(match, nullptr) << n.name;
        ++nodes[match];
        if (depth == 1) ++atRoot[match];
        ++total;
    });
    for (const sFamily& f : families) {
        EXPECT_EQ(nodes[f.prefix], f.nodes) << f.prefix;
        EXPECT_EQ(atRoot[f.prefix], f.rootChildren) << f.prefix;
    }
    EXPECT_EQ(total, 985);
    // The two Construct movie clips beside the graphics are the save point posts.
    int posts = 0;
    walk(m_root, [&](const cLevelNode& n, int) {
        if (startsWith(n.name, "_worlds__Construct") && n.type == "movie clip") {
            ++posts;
            EXPECT_EQ(n.name, "_worlds__Construct___savepoint");
        }
    });
    EXPECT_EQ(posts, 3);
}

// The save points, the finish and the collectables as a depth-first walk meets them, the way the
// level builder walks the tree: save point offset (0, 100), the finish cut to whole numbers, and
// every clip below the bonus container an entry.
TEST_F(cLevel02Tree, WhatTheBuilderRecords) {
    std::vector<std::pair<double, double>> savePoints;
    std::vector<std::string> bonuses;
    int finishX = 0, finishY = 0, finishes = 0, containers = 0, images = 0;
    // A std::function, because the lambda has to call itself by name. inBonus tells whether an
    // ancestor is the bonus container, and isRoot keeps the root out of the container count.
    std::function<void(const cLevelNode&, bool, bool)> build = [&](const cLevelNode& n, bool inBonus, bool isRoot) {
        // Counted before the early return below, so car_container itself is included while its
        // child is not. That gives 489: the tree has 490 movie clips and graphics below the root,
        // less that one.
        if (!isRoot) ++containers;
        if (n.name == "car_container") return;  // its children are not built
        if (n.name == "_FLD_BONUS__savePoint") savePoints.emplace_back(n.x - 0, n.y - 100);
        if (n.name == "_FLD_LEVEL_Finish") {
            ++finishes;
            // The cast drops the fraction toward zero, so a y of -532.9 would become -532 and not
            // -533.
            finishX = static_cast<int>(n.x);
            finishY = static_cast<int>(n.y);
        }
        // Recorded before the recursion, so a parent always stands directly before its first
        // nested clip. The check on the boxes further down relies on this order. The container
        // itself is not recorded, as the flag is set only for its children.
        if (inBonus) bonuses.push_back(n.name);
        const bool childrenInBonus = inBonus || n.name == "BONUS_CONTAINER";
        for (const cLevelNode& k : n.children) {
            if (isClip(k)) {
                build(k, childrenInBonus, false);
            } else if (k.type == "bitmap") {
                ++images;
            }
        }
    };
    build(m_root, false, true);
    const std::vector<std::pair<double, double>> expected = {{2186.8, 119.4}, {4312.45, -19.7}, {7466.8, -178.999}};
    ASSERT_EQ(savePoints.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The recorded y comes from a subtraction, so 219.4 - 100 need not give the same double as
        // the literal 119.4.
        EXPECT_NEAR(savePoints[i].first, expected[i].first, 1e-9) << i;
        EXPECT_NEAR(savePoints[i].second, expected[i].second, 1e-9) << i;
    }
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(finishX, 10498);
    EXPECT_EQ(finishY, -532);
    EXPECT_EQ(containers, 489);
    EXPECT_EQ(images, 493);
    // The 55 direct children of the container plus the two empty clips nested in boxes.
    ASSERT_EQ(bonuses.size(), 57u);
    int coins = 0;
    for (const std::string& name : bonuses) {
        if (startsWith(name, "_FLD_BONUS__new_bonuses_bonus")) ++coins;
    }
    EXPECT_EQ(coins, 47);
    // Each picture-less box is followed by its nested empty clip.
    int nested = 0;
    for (std::size_t i = 0; i < bonuses.size(); ++i) {
        if (bonuses[i] != "_FLD_BONUS_breakeble_tmp_tmp_expl_box") continue;
        ++nested;
        // Guards the next line: i is unsigned, so i - 1 at 0 would wrap to a huge index.
        ASSERT_GT(i, 0u);
        EXPECT_EQ(bonuses[i - 1], "_FLD_BONUS_breakeble_b_box05c");
    }
    EXPECT_EQ(nested, 2);
    // Stars from the coins collected: p = 100 * collected / 47; up to 75 one star, up to 90 two.
    auto stars = [&](int collected) {
        // 100.0 makes the division floating point. 35 of 47 is 74.5 percent and gives one star, 36
        // is 76.6 and gives two, 42 is 89.4 and still gives two, 43 is 91.5 and gives three. Both
        // limits belong to the lower rating.
        const double p = 100.0 * collected / coins;
        return p <= 75 ? 1 : p <= 90 ? 2 : 3;
    };
    EXPECT_EQ(stars(35), 1);
    EXPECT_EQ(stars(36), 2);
    EXPECT_EQ(stars(42), 2);
    EXPECT_EQ(stars(43), 3);
}

// What all collectables of one kind share. The label is only the key that links the two tables; it
// is not a name in the tree.
struct sKind {
    const char* label;
    const char* name;
    const char* picture;  // nullptr: the empty nested clip instead
    // Used for both x and y of the picture inside the clip, and not read when picture is nullptr.
    double offset;
    // Expected number of entries of this kind; over all kinds they add up to 55.
    int count;
};

const sKind KINDS[] = {
    {"coin 25", "_FLD_BONUS__new_bonuses_bonus1", "_FLD_BONUS__new_bonuses_bitmaps_25_25_0000_png", -14.999, 26},
    {"coin 100", "_FLD_BONUS__new_bonuses_bonus2", "_FLD_BONUS__new_bonuses_bitmaps_100_100_0000_png", -16.999, 12},
    {"coin 50", "_FLD_BONUS__new_bonuses_bonus3", "_FLD_BONUS__new_bonuses_bitmaps_50_50_0000_png", -14.999, 8},
    {"coin 250", "_FLD_BONUS__new_bonuses_bonus4", "_FLD_BONUS__new_bonuses_bitmaps_250_250_0000_png", -19.999, 1},
    {"box 4b", "_FLD_BONUS_breakeble_b_box04b", "_FLD_BONUS_breakeble_tmp_bitmaps_obj_box4b_png", 0, 1},
    {"box 5a", "_FLD_BONUS_breakeble_b_box05a", "_FLD_BONUS_breakeble_tmp_bitmaps_obj_box5a_png", 0, 2},
    {"box 5b", "_FLD_BONUS_breakeble_b_box05b", "_FLD_BONUS_breakeble_tmp_bitmaps_obj_box5b_png", 0, 1},
    {"box 5c", "_FLD_BONUS_breakeble_b_box05c", nullptr, 0, 2},
    {"punk 1", "_FLD_BONUS_breakeble_b_punk01", "_FLD_BONUS_breakeble_tmp_bitmaps_punk01_png", 0, 1},
    {"punk 2", "_FLD_BONUS_breakeble_b_punk02", "_FLD_BONUS_breakeble_tmp_bitmaps_punk02_png", 0, 1},
};

const sKind& kindByLabel(const std::string& label) {
    for (const sKind& k : KINDS) {
        if (label == k.label) return k;
    }
    // A mistyped label in the table ends the test with this exception instead of being compared
    // with a wrong kind.
    throw std::runtime_error("no kind " + label);
}

// Each entry's kind and its place in level space (the container's position added).
struct sCollectable {
    const char* kind;
    double levelX;
    double levelY;
};

// Listed in the order of the container's children. The test below matches rows by index and also
// names entries 43, 46, 48 and 49 directly, so inserting a row shifts those numbers too.
const sCollectable COLLECTABLES[] = {
    {"coin 25", 6340.25, -473.248},  {"coin 25", 254.801, 377.751},   {"coin 25", 324.851, 352.751},
    {"coin 25", 388.601, 315.251},   {"coin 50", 761.501, 228.001},   {"coin 50", 910.351, 176.751},
    {"coin 50", 836.551, 179.251},   {"coin 50", 985.401, 230.501},   {"coin 50", 1039.201, 290.551},
    {"coin 25", 1383.751, 369.001},  {"coin 25", 3519.65, 99.951},    {"coin 25", 3660.9, 44.951},
    {"coin 25", 3773.4, 37.451},     {"coin 25", 4184.75, 58.701},    {"coin 25", 3939.7, 72.451},
    {"coin 25", 4051, 46.201},       {"coin 50", 4494.5, 65.551},     {"coin 50", 4625, 46.551},
    {"coin 100", 4984.5, 267.851},   {"coin 100", 4900.75, 290.351},  {"coin 100", 4827, 270.351},
    {"coin 100", 4663.2, 275.351},   {"coin 100", 4744.5, 289.101},   {"coin 100", 4589.45, 290.351},
    {"coin 100", 4529.4, 270.351},   {"coin 25", 1271.251, 369.001},  {"coin 25", 1528.8, 330.251},
    {"coin 25", 6550.3, -488.898},   {"coin 25", 8236.8, -316.348},   {"coin 25", 8134.3, -277.598},
    {"coin 25", 8361.85, -286.348},  {"coin 25", 5060.75, 245.801},   {"coin 25", 5101, 175.501},
    {"coin 25", 5190.95, 179.851},   {"coin 25", 5259.3, 120.601},    {"coin 25", 5354.3, 138.251},
    {"coin 100", 9632.1, 40.301},    {"coin 100", 9672.7, -42.849},   {"coin 100", 9735.25, -74.098},
    {"coin 100", 9815.25, -44.099},  {"coin 100", 9884, 20.901},      {"coin 50", 4560.5, 53.551},
    {"box 5b", 4826.7, 135.851},     {"box 5c", 4938.7, 115.351},     {"box 4b", 4929.7, 134.851},
    {"box 5a", 2670.5, 239.651},     {"box 5c", 2616.1, 208.651},     {"box 5a", 2576.15, 239.651},
    {"punk 1", 5719.75, -162.598},   {"punk 2", 6588.7, -545.248},    {"coin 25", 6446.25, -501.248},
    {"coin 25", 2315.25, 238.351},   {"coin 25", 2395.25, 215.801},   {"coin 25", 2481.25, 219.801},
    {"coin 250", 8802.45, -6.549},
};

TEST_F(cLevel02Tree, CollectablesWithTheirKindsAndLevelPositions) {
    // Index 285 is the single "bonus" run of the layer plan.
    const cLevelNode& container = child(285);
    // Has to stop the test on a mismatch, because the loop uses one index for both the children
    // and the table.
    ASSERT_EQ(container.children.size(), std::size(COLLECTABLES));
    std::map<std::string, int> counts;
    for (std::size_t i = 0; i < container.children.size(); ++i) {
        const cLevelNode& n = container.children[i];
        const sCollectable& c = COLLECTABLES[i];
        const sKind& kind = kindByLabel(c.kind);
        SCOPED_TRACE(i);
        EXPECT_EQ(n.name, kind.name);
        EXPECT_EQ(n.type, "movie clip");
        // Children are placed relative to the container, the table holds level space. The sum can
        // differ from the literal in the last bits, hence the tolerance.
        EXPECT_NEAR(container.x + n.x, c.levelX, 1e-9);
        EXPECT_NEAR(container.y + n.y, c.levelY, 1e-9);
        // Every entry wraps exactly one child; without this stop an empty entry would make
        // children[0] invalid.
        ASSERT_EQ(n.children.size(), 1u);
        const cLevelNode& inner = n.children[0];
        if (kind.picture != nullptr) {
            EXPECT_EQ(inner.name, kind.picture);
            EXPECT_EQ(inner.type, "bitmap");
            EXPECT_EQ(inner.x, kind.offset);
            EXPECT_EQ(inner.y, kind.offset);
        } else {
            EXPECT_EQ(inner.name, "_FLD_BONUS_breakeble_tmp_tmp_expl_box");
            EXPECT_EQ(inner.type, "movie clip");
            EXPECT_TRUE(inner.children.empty());
            EXPECT_EQ(inner.x, 36.85);
            EXPECT_EQ(inner.y, 37.45);
        }
        EXPECT_EQ(matrixClass(inner), eMatrixClass::IDENTITY);
        // Counts the label from the table, which stands for the node as well because its name was
        // compared above.
        ++counts[c.kind];
    }
    for (const sKind& k : KINDS) EXPECT_EQ(counts[k.label], k.count) << k.label;

    // Only three entries carry a matrix.
    for (std::size_t i = 0; i < container.children.size(); ++i) {
        // Entry 43 is a mirrored box 5c, 48 and 49 are the two punks; they are checked one by one
        // below.
        if (i == 43 || i == 48 || i == 49) continue;
        EXPECT_EQ(matrixClass(container.children[i]), eMatrixClass::IDENTITY) << i;
    }
    EXPECT_EQ(matrixClass(container.children[43]), eMatrixClass::MIRROR);
    const cLevelNode& punk1 = container.children[48];
    // These values are whole multiples of 1/65536, for example 63303 / 65536 here, so a double
    // holds them exactly and no tolerance is needed. The matrix is a turn of about 15 degrees.
    EXPECT_EQ(punk1.a, 0.9659271240234375);
    EXPECT_EQ(punk1.b, -0.258819580078125);
    EXPECT_EQ(punk1.c, 0.258819580078125);
    EXPECT_EQ(punk1.d, 0.9659271240234375);
    const cLevelNode& punk2 = container.children[49];
    EXPECT_EQ(punk2.a, 0.99505615234375);
    EXPECT_EQ(punk2.b, 0.095977783203125);
    EXPECT_EQ(punk2.c, -0.095977783203125);
    EXPECT_EQ(punk2.d, 0.99505615234375);

    // The nested empty clips' points in level space, through each entry's matrix.
    struct sNested {
        std::size_t entry;
        double levelX;
        double levelY;
    };
    // The two box 5c entries. Entry 43 is mirrored in x, so its clip lies to the left: 4938.7 -
    // 36.85 = 4901.85. Entry 46 has no matrix and adds instead: 2616.1 + 36.85 = 2652.95.
    for (const sNested& s : {sNested{43, 4901.85, 152.801}, sNested{46, 2652.95, 246.101}}) {
        const cLevelNode& e = container.children[s.entry];
        const cLevelNode& k = e.children[0];
        // x takes a and c, y takes b and d. Swapping b and c would go unnoticed with these two
        // entries, where both are 0, but would turn a rotated one the wrong way.
        EXPECT_NEAR(container.x + e.x + e.a * k.x + e.c * k.y, s.levelX, 1e-9) << s.entry;
        EXPECT_NEAR(container.y + e.y + e.b * k.x + e.d * k.y, s.levelY, 1e-9) << s.entry;
    }

    // No two coins closer than 63.29 (entries 23 and 24).
    double closest = 1e9;
    for (std::size_t i = 0; i < container.children.size(); ++i) {
        // Starting at i + 1 visits each pair once and never compares a coin with itself, which
        // would give a distance of 0.
        for (std::size_t j = i + 1; j < container.children.size(); ++j) {
            const cLevelNode& p = container.children[i];
            const cLevelNode& q = container.children[j];
            if (!startsWith(p.name, "_FLD_BONUS__new") || !startsWith(q.name, "_FLD_BONUS__new")) continue;
            // Positions relative to the container are enough, since a shared offset cancels out.
            // For entries 23 and 24 the differences are 60.05 and 20, which gives 63.29.
            closest = std::min(closest, std::hypot(p.x - q.x, p.y - q.y));
        }
    }
    EXPECT_NEAR(closest, 63.29, 0.005);
}

TEST_F(cLevel02Tree, TheFenceNameEndsInTheCyrillicEs) {
    // The last letter looks like a Latin c but is two bytes in UTF-8. They are written as escapes
    // so that the name does not depend on the encoding of the source file.
    const std::string fence = "_worlds__Construct__Zabor_Symbol_932_\xd1\x81";
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < m_root.children.size(); ++i) {
        if (child(i).name == fence) at.push_back(i);
    }
    // Index 292 is missing because a plant stands between the fences there, as in the layer plan.
    EXPECT_EQ(at, (std::vector<std::size_t>{286, 287, 288, 289, 290, 291, 293, 294}));
    int nonAscii = 0;
    walk(m_root, [&](const cLevelNode& n, int) {
        // Read as unsigned char, because plain char may be signed, and then bytes from 0x80 up
        // would be negative and never pass the test.
        for (unsigned char ch : n.name) {
            if (ch >= 0x80) ++nonAscii;
        }
    });
    EXPECT_EQ(nonAscii, 8 * 2) << "the two UTF-8 bytes of U+0441 in eight names, nothing else";
}

// The 84 frames the level's pictures name, and that each of them is in the atlas.
const char* const FRAMES[] = {
    "_FLD_BONUS__new_bonuses_bitmaps_100_100_0000_png", "_FLD_BONUS__new_bonuses_bitmaps_250_250_0000_png",
    "_FLD_BONUS__new_bonuses_bitmaps_25_25_0000_png", "_FLD_BONUS__new_bonuses_bitmaps_50_50_0000_png",
    "_FLD_BONUS_breakeble_tmp_bitmaps_obj_box4b_png", "_FLD_BONUS_breakeble_tmp_bitmaps_obj_box5a_png",
    "_FLD_BONUS_breakeble_tmp_bitmaps_obj_box5b_png", "_FLD_BONUS_breakeble_tmp_bitmaps_punk01_png",
    "_FLD_BONUS_breakeble_tmp_bitmaps_punk02_png", "_FLD_INTERFACE_bitmaps_finish_png",
    "_worlds__convertetBitmaps_brickDet02", "_worlds__convertetBitmaps_brickdet01",
    "_worlds__convertetBitmaps_building_side", "_worlds__convertetBitmaps_building_top",
    "_worlds__convertetBitmaps_cement_block", "_worlds__convertetBitmaps_concStolb",
    "_worlds__convertetBitmaps_gr1", "_worlds__convertetBitmaps_gr1a", "_worlds__convertetBitmaps_gr1b",
    "_worlds__convertetBitmaps_kamen", "_worlds__convertetBitmaps_kamen2", "_worlds__convertetBitmaps_setka",
    "_worlds__convertetBitmaps_tube01", "_worlds_bitmaps_car02c_png", "_worlds_bitmaps_car03e_png",
    "_worlds_bitmaps_car04a_png", "_worlds_bitmaps_car04c_png", "_worlds_bitmaps_fill_wall02_jpg",
    "_worlds_bitmaps_fill_wall02a_jpg", "_worlds_bitmaps_grass_dn01_png", "_worlds_bitmaps_grass_dn02_png",
    "_worlds_bitmaps_grass_dn06_png", "_worlds_bitmaps_grass_dn07_png", "_worlds_bitmaps_grnd_conc01a_png",
    "_worlds_bitmaps_grnd_conc04_png", "_worlds_bitmaps_grnd_conc04a_png", "_worlds_bitmaps_grnd_conc04b_png",
    "_worlds_bitmaps_grnd_conc07a_png", "_worlds_bitmaps_grnd_dirt03_png", "_worlds_bitmaps_grnd_dirt04_png",
    "_worlds_bitmaps_grnd_grass01a_png", "_worlds_bitmaps_grnd_grass02_png", "_worlds_bitmaps_grnd_grass02b_png",
    "_worlds_bitmaps_grnd_grass03a_png", "_worlds_bitmaps_grnd_grass04_png", "_worlds_bitmaps_grnd_grass04a_png",
    "_worlds_bitmaps_grnd_grass04b_png", "_worlds_bitmaps_grnd_grass06_png", "_worlds_bitmaps_grnd_grass07a_png",
    "_worlds_bitmaps_grnd_rock01b_png", "_worlds_bitmaps_grnd_rock01c_png", "_worlds_bitmaps_obj_barrel5_png",
    "_worlds_bitmaps_obj_box1b_png", "_worlds_bitmaps_obj_box1c_png", "_worlds_bitmaps_obj_bush1a_png",
    "_worlds_bitmaps_obj_bush1c_png", "_worlds_bitmaps_obj_bush3a_png", "_worlds_bitmaps_obj_bush3b_png",
    "_worlds_bitmaps_obj_bush4_png", "_worlds_bitmaps_obj_grass1_png", "_worlds_bitmaps_obj_grass2_png",
    "_worlds_bitmaps_obj_grass3_png", "_worlds_bitmaps_obj_grass4_png", "_worlds_bitmaps_obj_grass5_png",
    "_worlds_bitmaps_obj_stone1_png", "_worlds_bitmaps_obj_stone3_png", "_worlds_bitmaps_obj_stone4_png",
    "_worlds_bitmaps_obj_stone7_png", "_worlds_bitmaps_pallet01_png", "_worlds_bitmaps_palm01_png",
    "_worlds_bitmaps_palm02_png", "_worlds_bitmaps_palm03_png", "_worlds_bitmaps_sign_save_png",
    "_worlds_bitmaps_sign_tube_jpg", "_worlds_bitmaps_stairs02_png", "_worlds_bitmaps_tree01_png",
    "_worlds_bitmaps_wl_door02_png", "_worlds_bitmaps_wl_vent_png", "_worlds_bitmaps_wl_win01_png",
    "_worlds_bitmaps_wl_win04_png", "_worlds_bitmaps_wl_win05b_png", "_worlds_bitmaps_wood01_png",
    "_worlds_bitmaps_wood02_png", "_worlds_bitmaps_wood08_png",
};

// Compares sets, so how often a picture is used does not matter: the 493 bitmap nodes shrink to
// their distinct names. The check works both ways, failing on a picture absent from the list and
// on a listed one that no node uses.
TEST_F(cLevel02Tree, ThePicturesAreTheListedFrames) {
    std::set<std::string> used;
    walk(m_root, [&](const cLevelNode& n, int) {
        if (n.type == "bitmap") used.insert(n.name);
    });
    EXPECT_EQ(used, std::set<std::string>(std::begin(FRAMES), std::end(FRAMES)));
}

}  // namespace
