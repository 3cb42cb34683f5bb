/*
 * Checks the node tree that cLevel03 describes against fixed expected figures: transforms, draw
 * order, what a build walk meets, and the make-up and placing of the collectables. Each test gets
 * its own fixture with a freshly built tree and only reads it, so the tests do not depend on one
 * another. Nodes are reached by position: a root child's index is its draw index, and the bonus
 * container sits at index 304. Adding, removing or moving a root child therefore shifts the
 * indices used here, and reordering the container's children shifts the entry numbers, which count
 * from one.
 */
#include "levels/cLevel03.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../common/LevelTreeWalk.h"

using namespace level_test;

namespace {

class cLevel03Tree : public ::testing::Test {
protected:
    cLevel03Tree() : m_root(cLevel03().getLevelDescription()) {}
    // at() throws on an index past the end, so a tree that is too short fails the test instead of
    // reading out of bounds.
    const cLevelNode& child(std::size_t i) const { return m_root.children.at(i); }
    // Depends on the draw order; the {304, 304} run in DrawOrderOfTheLayers confirms that the
    // bonus container is at this index.
    const cLevelNode& bonus() const { return child(304); }
    cLevelNode m_root;
};

TEST_F(cLevel03Tree, ValuesAsTheLevelHoldsThem) {
    // A few values as the level holds them, the widest stretch and the finest turn among them.
    EXPECT_EQ(child(49).a, 12.861465454101562);
    // Exact comparison works because the matrix values are whole multiples of 1/65536, which a
    // double holds without rounding: this one is 1/65536, the next is 1 - 1/65536 and child 15 has
    // 3/65536.
    EXPECT_EQ(child(272).c, 0.0000152587890625);
    EXPECT_EQ(child(272).a, 0.9999847412109375);
    EXPECT_EQ(child(15).c, 0.0000457763671875);
    EXPECT_EQ(bonus().y, -495.299);
}

// The layers of the root, back to front.
TEST_F(cLevel03Tree, DrawOrderOfTheLayers) {
    // Sorts a node into a kind by its name. The order of the tests matters where a full name also
    // matches a prefix further down: the two sign posts must be caught before "_worlds__plant_",
    // and the fence before "_worlds__Construct". A name that fits nothing yields "?", which no run
    // expects, so an unknown node fails its run.
    auto kindOf = [](const cLevelNode& n) -> std::string {
        const std::string& s = n.name;
        if (startsWith(s, "_worlds_ground1")) return "main strip";
        if (startsWith(s, "_worlds_ground2") || startsWith(s, "_worlds_ground3")) return "back strip";
        if (s == "_worlds__convertetBitmaps_setka") return n.type == "bitmap" ? "bare picture" : "?";
        if (s == "_worlds__HOME_DOM_2" || s == "_worlds__HOME__DOM_1" || s == "_worlds__HOME__GARAG_1") return "house";
        if (s == "_worlds__tmp_black_half") return "shade";
        if (s == "_worlds__plant_Symbol_20" || s == "_worlds__plant_Symbol_21") return "sign post";
        if (startsWith(s, "_worlds__plant_")) return "plant";
        if (startsWith(s, "_worlds__Ground__")) return "decoration";
        if (s == "_worlds__Construct__Zabor_Symbol_934") return "fence";
        if (startsWith(s, "_worlds__Construct")) return "prop";
        if (s == "_worlds__machine_sign") return "sign";
        if (s == "_worlds__machine_sign_tube") return "finish post";
        if (s == "_worlds__machine_Car_Symbol_2128") return "car";
        if (s == "_FLD_BONUS__savePoint") return "save point";
        if (s == "car_container") return "vehicle";
        if (s == "BONUS_CONTAINER") return "bonus";
        if (s == "_FLD_LEVEL_Finish") return "finish";
        return "?";
    };
    // A stretch of draw indices, both ends included, with the number of nodes of each kind in it.
    // The counts add up to the length of the stretch: 27 to 48 is 22 nodes, 4 + 3 + 10 + 5.
    struct sRun {
        std::size_t from, to;
        std::map<std::string, int> kinds;
    };
    const sRun runs[] = {
        {0, 10, {{"back strip", 11}}},
        {11, 12, {{"bare picture", 2}}},
        {13, 26, {{"back strip", 14}}},
        {27, 48, {{"house", 4}, {"shade", 3}, {"plant", 10}, {"fence", 5}}},
        {49, 111, {{"main strip", 63}}},
        {112, 114, {{"save point", 3}}},
        {115, 301, {{"decoration", 125}, {"plant", 5}, {"prop", 50}, {"house", 3}, {"sign post", 2}, {"sign", 2}}},
        {302, 302, {{"vehicle", 1}}},
        {303, 303, {{"finish post", 1}}},
        {304, 304, {{"bonus", 1}}},
        {305, 305, {{"car", 1}}},
        {306, 316, {{"plant", 11}}},
        {317, 317, {{"car", 1}}},
        {318, 318, {{"finish", 1}}},
    };
    std::size_t next = 0;
    for (const sRun& run : runs) {
        // Each run has to start where the last one ended, so a gap or overlap in the table stops
        // the test. Together with the size check after the loop, this means that every root child
        // is counted exactly once.
        ASSERT_EQ(run.from, next);
        std::map<std::string, int> kinds;
        for (std::size_t i = run.from; i <= run.to; ++i) ++kinds[kindOf(child(i))];
        // Whole maps are compared, so an unexpected kind fails just as a wrong count does.
        EXPECT_EQ(kinds, run.kinds) << "draw indices " << run.from << " to " << run.to;
        next = run.to + 1;
    }
    // The last run ends at 318, so next is 319 here, and extra children after the finish would
    // show up.
    EXPECT_EQ(next, m_root.children.size());
    // Where the composite scenery stands among the ground decoration and props.
    const std::map<std::size_t, std::string> placed = {
        {27, "house"},     {30, "house"},     {37, "house"}, {48, "house"}, {45, "shade"}, {47, "shade"},
        {191, "sign post"}, {197, "sign post"}, {262, "house"}, {271, "sign"}, {272, "sign"}, {288, "house"},
        {292, "house"},    {29, "fence"},     {36, "fence"}, {28, "plant"}, {44, "plant"}, {140, "plant"},
        {151, "plant"},    {183, "plant"},    {201, "plant"}};
    for (const auto& [i, kind] : placed) EXPECT_EQ(kindOf(child(i)), kind) << i;
    // The runs only count kinds, so these loops fix the places: 33 props here, 15 in the next loop
    // and the two at 293 and 294 make up all 50 props of the run from 115 to 301.
    for (std::size_t i = 229; i <= 261; ++i) EXPECT_EQ(kindOf(child(i)), "prop") << i;
    for (std::size_t i = 273; i <= 287; ++i) EXPECT_EQ(kindOf(child(i)), "prop") << i;
    EXPECT_EQ(kindOf(child(293)), "prop");
    EXPECT_EQ(kindOf(child(294)), "prop");
}

// What a depth-first walk finds, as the level builder walks it: the save points with the save
// point offset taken off, the bonus entries in walk order, the coin count and what is built.
TEST_F(cLevel03Tree, WhatTheBuilderFinds) {
    std::vector<std::pair<double, double>> savePoints;
    std::vector<std::string> bonuses;
    int coins = 0;
    int containers = 0;
    int images = 0;
    // Held in a std::function because the lambda calls itself by name, which an auto variable
    // could not do in its own initialiser. inBonus tells whether some ancestor is the bonus
    // container; isRoot keeps the root out of the container count.
    std::function<void(const cLevelNode&, bool, bool)> build = [&](const cLevelNode& n, bool inBonus, bool isRoot) {
        if (!isRoot) ++containers;
        // Stands after the count, so the car container itself is counted while its subtree adds
        // neither clips nor images.
        if (n.name == "car_container") return;  // its children are not built
        // Only y changes: a stored 504.95 is recorded as 404.95. The subtraction can round, hence
        // the 1e-9 tolerance in the checks below.
        if (n.name == "_FLD_BONUS__savePoint") savePoints.emplace_back(n.x - 0, n.y - 100);
        if (inBonus) {
            bonuses.push_back(n.name);
            if (startsWith(n.name, "_FLD_BONUS__new_bonuses_bonus")) ++coins;
        }
        // The flag is raised for the children and not for the container itself, so the container
        // is not listed as an entry. It is passed on to all deeper levels, so a clip nested in an
        // entry would push the list beyond 59.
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
    // An assertion that ends the test, since the lines below index three elements.
    ASSERT_EQ(savePoints.size(), 3u);
    EXPECT_NEAR(savePoints[0].first, 2855.95, 1e-9);
    EXPECT_NEAR(savePoints[0].second, 404.95, 1e-9);
    EXPECT_NEAR(savePoints[1].first, 2450.95, 1e-9);
    EXPECT_NEAR(savePoints[1].second, -198.799, 1e-9);
    EXPECT_NEAR(savePoints[2].first, 4357.9, 1e-9);
    EXPECT_NEAR(savePoints[2].second, -500.799, 1e-9);
    EXPECT_EQ(bonuses.size(), 59u) << "no entry nests a further clip";
    EXPECT_EQ(coins, 54);
    EXPECT_EQ(images, 504);
    EXPECT_EQ(containers, 513) << "every clip below the root but the one inside the car container";
}

// What an entry of one name must look like: its single child picture, the offset that picture has
// in both x and y, and how many such entries exist. The counts sum to 59, of which 54 are coins.
struct sEntryForm {
    const char* name;
    const char* picture;
    double offset;
    int count;
};

const sEntryForm ENTRY_FORMS[] = {
    {"_FLD_BONUS__new_bonuses_bonus1", "_FLD_BONUS__new_bonuses_bitmaps_25_25_0000_png", -14.999, 26},
    {"_FLD_BONUS__new_bonuses_bonus2", "_FLD_BONUS__new_bonuses_bitmaps_100_100_0000_png", -16.999, 17},
    {"_FLD_BONUS__new_bonuses_bonus3", "_FLD_BONUS__new_bonuses_bitmaps_50_50_0000_png", -14.999, 8},
    {"_FLD_BONUS__new_bonuses_bonus4", "_FLD_BONUS__new_bonuses_bitmaps_250_250_0000_png", -19.999, 3},
    {"_FLD_BONUS_breakeble_b_box04c", "_FLD_BONUS_breakeble_tmp_bitmaps_obj_box4c_png", 0, 3},
    {"_FLD_BONUS_breakeble_b_punk01", "_FLD_BONUS_breakeble_tmp_bitmaps_punk01_png", 0, 1},
    {"_FLD_BONUS_breakeble_b_punk02", "_FLD_BONUS_breakeble_tmp_bitmaps_punk02_png", 0, 1},
};

TEST_F(cLevel03Tree, CollectableFormsAndCounts) {
    ASSERT_EQ(bonus().children.size(), 59u);
    std::map<std::string, int> counts;
    for (std::size_t k = 0; k < bonus().children.size(); ++k) {
        const cLevelNode& n = bonus().children[k];
        // Failure messages show the number counted from one, the same numbering as the entry
        // fields in the tests below.
        SCOPED_TRACE(k + 1);
        const sEntryForm* form = nullptr;
        for (const sEntryForm& f : ENTRY_FORMS) {
            if (n.name == f.name) form = &f;
        }
        // Ends the test on an unknown name, because form is dereferenced further down.
        ASSERT_NE(form, nullptr) << n.name;
        ++counts[n.name];
        EXPECT_EQ(n.type, "movie clip");
        ASSERT_EQ(n.children.size(), 1u);
        const cLevelNode& picture = n.children[0];
        EXPECT_EQ(picture.name, form->picture);
        EXPECT_EQ(picture.type, "bitmap");
        EXPECT_EQ(picture.x, form->offset);
        EXPECT_EQ(picture.y, form->offset);
        EXPECT_EQ(matrixClass(picture), eMatrixClass::IDENTITY);
        // Coins stand upright; the 54 coins come first, the five breakables last.
        if (k < 54) {
            EXPECT_EQ(matrixClass(n), eMatrixClass::IDENTITY);
            EXPECT_TRUE(startsWith(n.name, "_FLD_BONUS__new_bonuses_bonus"));
        }
    }
    for (const sEntryForm& f : ENTRY_FORMS) EXPECT_EQ(counts[f.name], f.count) << f.name;
}

TEST_F(cLevel03Tree, BreakablesTurnAboutTheirOrigins) {
    struct sBreakable {
        std::size_t entry;
        const char* name;
        double x, y, a, b, c, d;
        double degrees;
    };
    const sBreakable breakables[] = {
        {55, "_FLD_BONUS_breakeble_b_box04c", 3295.55, 453.45, 0.9899749755859375, 0.13836669921875,
         -0.13836669921875, 0.9899749755859375, 7.96},
        {56, "_FLD_BONUS_breakeble_b_punk02", 2474.15, 381.75, 0.9659271240234375, 0.258819580078125,
         -0.258819580078125, 0.9659271240234375, 15.0},
        {57, "_FLD_BONUS_breakeble_b_punk01", 3722.95, 634.65, 0.9899139404296875, -0.138824462890625,
         0.138824462890625, 0.9899139404296875, -7.98},
        {58, "_FLD_BONUS_breakeble_b_box04c", 3332.45, 424.45, 0.9899749755859375, 0.13836669921875,
         -0.13836669921875, 0.9899749755859375, 7.96},
        {59, "_FLD_BONUS_breakeble_b_box04c", 3248.9, 476.45, 0.9899749755859375, 0.13836669921875,
         -0.13836669921875, 0.9899749755859375, 7.96},
    };
    for (const sBreakable& s : breakables) {
        const cLevelNode& n = bonus().children.at(s.entry - 1);
        SCOPED_TRACE(s.entry);
        EXPECT_EQ(n.name, s.name);
        EXPECT_EQ(n.x, s.x);
        EXPECT_EQ(n.y, s.y);
        EXPECT_EQ(n.a, s.a);
        EXPECT_EQ(n.b, s.b);
        EXPECT_EQ(n.c, s.c);
        EXPECT_EQ(n.d, s.d);
        // For a pure turn a is the cosine and b the sine. For entry 55, atan2(0.13837, 0.98997) is
        // about 7.957 degrees, within 0.01 of 7.96.
        EXPECT_NEAR(std::atan2(n.b, n.a) * 180.0 / M_PI, s.degrees, 0.01);
        // A length near 1 shows there is a turn without scaling. The stored values are slightly
        // coarse, as entry 55 gives about 0.9996, so the tolerance is 0.0005.
        EXPECT_NEAR(std::hypot(n.a, n.b), 1.0, 1.0 / 2000.0);
    }
}

// Entry positions in level space (the container's own position added) and how the coins
// group along the course.
TEST_F(cLevel03Tree, CollectablesAlongTheCourse) {
    // Takes an entry number counted from one and adds positions only, without applying the
    // container's matrix. Entry 56 has y 381.75, and with the container's -495.299 that gives
    // -113.549, as in the table.
    auto at = [&](std::size_t entry) {
        const cLevelNode& n = bonus().children.at(entry - 1);
        return std::make_pair(bonus().x + n.x, bonus().y + n.y);
    };
    struct sAnchor {
        std::size_t entry;
        double x, y;
    };
    const sAnchor anchors[] = {
        {1, -1190.599, -284.699}, {4, -32.449, -297.249},  {5, 983.15, -45.799},    {9, 686.65, -255.949},
        {18, 2064.9, 420.651},    {27, 3420.65, 613.251},  {36, 4183.6, 143.001},   {37, 2506.45, 301.851},
        {44, 3560.5, -110.899},   {46, 3655.55, -200.899}, {47, 5521.65, -802.198}, {49, 5638.65, -774.698},
        {51, 4570.7, -487.199},   {54, 5078.25, -744.748}, {56, 2616.7, -113.549},  {57, 3865.5, 139.351},
    };
    for (const sAnchor& a : anchors) {
        EXPECT_NEAR(at(a.entry).first, a.x, 1e-9) << a.entry;
        EXPECT_NEAR(at(a.entry).second, a.y, 1e-9) << a.entry;
    }
    // Three rings: a 250-coin in the middle, four 100-coins above it and four 25-coins below,
    // each 97 to 122 from the middle.
    const std::string c25 = "_FLD_BONUS__new_bonuses_bonus1", c100 = "_FLD_BONUS__new_bonuses_bonus2",
                      c250 = "_FLD_BONUS__new_bonuses_bonus4";
    // Each ring takes nine consecutive entries, the eight outer coins first and the middle one
    // last: 10 to 17 surround 18.
    for (std::size_t first : {10u, 19u, 28u}) {
        SCOPED_TRACE(first);
        const std::size_t middle = first + 8;
        EXPECT_EQ(bonus().children.at(middle - 1).name, c250);
        int above = 0, below = 0;
        for (std::size_t e = first; e < middle; ++e) {
            const double dx = at(e).first - at(middle).first;
            const double dy = at(e).second - at(middle).second;
            const double r = std::hypot(dx, dy);
            EXPECT_GE(r, 97.0) << e;
            EXPECT_LE(r, 122.0) << e;
            const std::string& name = bonus().children.at(e - 1).name;
            // y grows downwards, so a negative dy lies above the middle. A coin of the wrong value
            // or on the wrong side adds to neither count, so 4 and 4 account for all eight.
            if (name == c100 && dy < 0) ++above;
            if (name == c25 && dy > 0) ++below;
        }
        EXPECT_EQ(above, 4);
        EXPECT_EQ(below, 4);
    }
    // The start stretch's four coins, 337.7 to 428.1 apart; the last five rise to the right.
    for (std::size_t e = 1; e < 4; ++e) {
        const double step = at(e + 1).first - at(e).first;
        EXPECT_GE(step, 337.7 - 1e-6);
        EXPECT_LE(step, 428.1 + 1e-6);
    }
    // Listed from left to right, which differs from the entry order: 51 stands before 50. Rising
    // means that x grows while y falls.
    const std::size_t rising[] = {51, 50, 52, 53, 54};
    for (std::size_t k = 1; k < 5; ++k) {
        EXPECT_GT(at(rising[k]).first, at(rising[k - 1]).first);
        EXPECT_LT(at(rising[k]).second, at(rising[k - 1]).second);
    }
    // The three box04c rise to the right in the order 59, 55, 58.
    EXPECT_LT(at(59).first, at(55).first);
    EXPECT_LT(at(55).first, at(58).first);
    EXPECT_GT(at(59).second, at(55).second);
    EXPECT_GT(at(55).second, at(58).second);
}

}  // namespace
