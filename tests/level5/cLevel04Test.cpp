/*
 * Checks the node tree that cLevel04 describes against pinned tables: first the order in which the
 * root's children are drawn, then the contents of the collectables container. The tests reach the
 * root's children by draw index, so inserting or removing one shifts every index after it, and the
 * tables have to move along. Size assertions come first and stop a test before later lookups run
 * on a tree of another shape.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "../common/LevelTreeWalk.h"
#include "levels/cLevel04.h"

using namespace level_test;

namespace {

// GoogleTest constructs a new fixture for each test, so the tree is built afresh every time and no
// test sees another's state.
class cLevel04Tree : public ::testing::Test {
protected:
    cLevel04 m_level;
    // Initialised from m_level, so it has to stay declared after it: members are built in
    // declaration order.
    cLevelNode m_root = m_level.getLevelDescription();

    // at() throws for an index past the end, which fails the test instead of reading outside the
    // vector.
    const cLevelNode& child(std::size_t i) const { return m_root.children.at(i); }
};

// The layer plan: each range of draw indices holds the names its layer is made of.
TEST_F(cLevel04Tree, DrawOrderOfTheRootChildren) {
    ASSERT_EQ(m_root.children.size(), 489u);
    // Folds a node's name into its layer. The first match wins, so the sign cases must stand
    // before the general plant prefix. A name that matches nothing comes back unchanged, which is
    // how single nodes such as BONUS_CONTAINER stand in the plan under their own names.
    auto layer = [&](std::size_t i) -> std::string {
        const std::string& n = child(i).name;
        if (startsWith(n, "_worlds_ground2")) return "back terrain";
        if (startsWith(n, "_worlds_ground1")) return "main terrain";
        if (startsWith(n, "_worlds__Ground__")) return "ground";
        // The prefix itself has 24 characters, so the size test makes this an exact match: a name
        // like _worlds__plant_Symbol_200, with 25, falls through to plant.
        if (startsWith(n, "_worlds__plant_Symbol_20") && n.size() == 24) return "sign";
        if (n == "_worlds__plant_Symbol_21") return "sign";
        if (startsWith(n, "_worlds__plant_")) return "plant";
        if (startsWith(n, "_worlds__tmp_black")) return "shade";
        if (n == "_worlds__machine_fiish_tube" || n == "_worlds__machine_sign") return "sign";
        return n;
    };
    // Both ends are inclusive; a single node has the same index in from and to.
    struct Range { std::size_t from, to; std::string layer; };
    // The ranges join without gap or overlap from 0 to 488, so each of the 489 children is checked
    // once. An edit has to keep that, since an index left out would go unchecked without a
    // failure.
    const std::vector<Range> plan = {
        {0, 28, "back terrain"}, {29, 31, "plant"}, {32, 32, "_FLD_LEVEL_Finish"}, {33, 33, "plant"},
        {34, 34, "_worlds__HOME__DOM_1"}, {35, 48, "plant"}, {49, 65, "ground"}, {66, 73, "plant"},
        {74, 74, "ground"}, {75, 77, "shade"}, {78, 232, "main terrain"}, {233, 236, "_FLD_BONUS__savePoint"},
        {237, 309, "ground"}, {310, 311, "sign"}, {312, 331, "ground"}, {332, 332, "sign"}, {333, 345, "ground"},
        {346, 346, "sign"}, {347, 393, "ground"}, {394, 394, "sign"}, {395, 419, "ground"}, {420, 420, "sign"},
        {421, 426, "plant"}, {427, 428, "ground"}, {429, 429, "car_container"}, {430, 430, "BONUS_CONTAINER"},
        {431, 431, "_worlds__machine_sign_tube"}, {432, 488, "plant"},
    };
    for (const Range& r : plan) {
        for (std::size_t i = r.from; i <= r.to; ++i) EXPECT_EQ(layer(i), r.layer) << "draw index " << i;
    }
    // layer() answers "sign" for several different names, so the exact name at these indices is
    // pinned separately.
    EXPECT_EQ(child(310).name, "_worlds__machine_fiish_tube");
    EXPECT_EQ(child(311).name, "_worlds__machine_sign");
    EXPECT_EQ(child(332).name, "_worlds__plant_Symbol_20");
    EXPECT_EQ(child(420).name, "_worlds__plant_Symbol_20");
    EXPECT_EQ(child(346).name, "_worlds__plant_Symbol_21");
    EXPECT_EQ(child(394).name, "_worlds__plant_Symbol_21");
    EXPECT_EQ(child(77).name, "_worlds__tmp_black");
}

struct SpecialCase { std::size_t index; const char* name; double x, y; };

// number counts the container's children from 1; levelX and levelY already include the container's
// position.
struct EntryCase { int number; const char* kind; double levelX, levelY; };

TEST_F(cLevel04Tree, Collectables) {
    const cLevelNode& bonus = child(430);
    ASSERT_EQ(bonus.children.size(), 67u);
    // Maps an entry's name to its one picture: the picture's name, and an offset that serves for
    // both x and y.
    const std::map<std::string, std::pair<std::string, double>> pictures = {
        {"_FLD_BONUS__new_bonuses_bonus1", {"_FLD_BONUS__new_bonuses_bitmaps_25_25_0000_png", -14.999}},
        {"_FLD_BONUS__new_bonuses_bonus2", {"_FLD_BONUS__new_bonuses_bitmaps_100_100_0000_png", -16.999}},
        {"_FLD_BONUS__new_bonuses_bonus3", {"_FLD_BONUS__new_bonuses_bitmaps_50_50_0000_png", -14.999}},
        {"_FLD_BONUS__new_bonuses_bonus4", {"_FLD_BONUS__new_bonuses_bitmaps_250_250_0000_png", -19.999}},
        {"_FLD_BONUS_breakeble_b_box04a", {"_FLD_BONUS_breakeble_tmp_bitmaps_obj_box4b_png", 0}},
        {"_FLD_BONUS_breakeble_b_box05a", {"_FLD_BONUS_breakeble_tmp_bitmaps_obj_box5a_png", 0}},
        {"_FLD_BONUS_breakeble_b_box05b", {"_FLD_BONUS_breakeble_tmp_bitmaps_obj_box5b_png", 0}},
        {"_FLD_BONUS_breakeble_b_punk01", {"_FLD_BONUS_breakeble_tmp_bitmaps_punk01_png", 0}},
        {"_FLD_BONUS_breakeble_b_punk02", {"_FLD_BONUS_breakeble_tmp_bitmaps_punk02_png", 0}},
    };
    std::map<std::string, int> counts;
    int coins = 0;
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (const cLevelNode& e : bonus.children) {
        EXPECT_EQ(e.type, "movie clip");
        ++counts[e.name];
        if (startsWith(e.name, "_FLD_BONUS__new_bonuses_bonus")) ++coins;
        auto it = pictures.find(e.name);
        // Has to end the test, because an unknown name leaves the iterator at end() and the lines
        // below dereference it.
        ASSERT_NE(it, pictures.end()) << e.name;
        ASSERT_EQ(e.children.size(), 1u) << e.name;
        const cLevelNode& pic = e.children[0];
        EXPECT_EQ(pic.type, "bitmap");
        EXPECT_EQ(pic.name, it->second.first);
        EXPECT_EQ(pic.x, it->second.second);
        EXPECT_EQ(pic.y, it->second.second);
        EXPECT_EQ(matrixClass(pic), eMatrixClass::IDENTITY);
        // The extents are those of the entries' origins; the pictures' sizes and offsets play no
        // part.
        minX = std::min(minX, bonus.x + e.x);
        maxX = std::max(maxX, bonus.x + e.x);
        minY = std::min(minY, bonus.y + e.y);
        maxY = std::max(maxY, bonus.y + e.y);
    }
    // 24 + 21 + 9 + 4 coins make 58, and the nine breakables bring the total to the 67 children.
    EXPECT_EQ(coins, 58);
    EXPECT_EQ(counts, (std::map<std::string, int>{{"_FLD_BONUS__new_bonuses_bonus1", 24}, {"_FLD_BONUS__new_bonuses_bonus2", 21},
                                                  {"_FLD_BONUS__new_bonuses_bonus3", 9}, {"_FLD_BONUS__new_bonuses_bonus4", 4},
                                                  {"_FLD_BONUS_breakeble_b_box04a", 3}, {"_FLD_BONUS_breakeble_b_box05a", 1},
                                                  {"_FLD_BONUS_breakeble_b_box05b", 1}, {"_FLD_BONUS_breakeble_b_punk01", 2},
                                                  {"_FLD_BONUS_breakeble_b_punk02", 2}}));
    // These values are sums of two positions and carry rounding, hence the tolerance; the picture
    // offsets above are stored values and are compared exactly.
    EXPECT_NEAR(minX, -4831.748, 1e-6);
    EXPECT_NEAR(maxX, -971.149, 1e-6);
    EXPECT_NEAR(minY, 236.501, 1e-6);
    EXPECT_NEAR(maxY, 1821.051, 1e-6);

    // A sample along the course, in level space (own position plus the container's).
    const EntryCase cases[] = {
        {1, "_FLD_BONUS__new_bonuses_bonus1", -3148.399, 1741.051},   {3, "_FLD_BONUS__new_bonuses_bonus1", -4831.748, 1655.501},
        {15, "_FLD_BONUS__new_bonuses_bonus1", -2922.399, 1821.051},  {28, "_FLD_BONUS__new_bonuses_bonus4", -1559.699, 1518.851},
        {44, "_FLD_BONUS__new_bonuses_bonus2", -3159.749, 565.701},   {54, "_FLD_BONUS_breakeble_b_punk01", -2396.199, 586.701},
        {56, "_FLD_BONUS_breakeble_b_punk02", -971.149, 528.001},     {61, "_FLD_BONUS_breakeble_b_box04a", -2510.549, 1146.251},
        {62, "_FLD_BONUS__new_bonuses_bonus4", -4581.449, 1383.851},  {64, "_FLD_BONUS__new_bonuses_bonus4", -4139.449, 236.501},
        {66, "_FLD_BONUS__new_bonuses_bonus2", -3073.449, 595.701},   {67, "_FLD_BONUS_breakeble_b_punk02", -3978.399, 352.751},
    };
    for (const EntryCase& c : cases) {
        // Entry 1 is children[0]. Four of the samples also set the extents above: entry 3 the
        // smallest x, 56 the largest x, 64 the smallest y and 15 the largest y.
        const cLevelNode& e = bonus.children.at(c.number - 1);
        EXPECT_EQ(e.name, c.kind) << "entry " << c.number;
        EXPECT_NEAR(bonus.x + e.x, c.levelX, 1e-6) << "entry " << c.number;
        EXPECT_NEAR(bonus.y + e.y, c.levelY, 1e-6) << "entry " << c.number;
    }

    // Coins and breakables 54 and 56 are upright; the other seven breakables are turned.
    const std::map<int, double> turns = {{55, -15.0}, {57, 5.8}, {58, 22.3}, {59, 15.0}, {60, 7.0}, {61, 7.0}, {67, 15.0}};
    for (int i = 1; i <= 67; ++i) {
        const cLevelNode& e = bonus.children[i - 1];
        auto it = turns.find(i);
        if (it == turns.end()) {
            EXPECT_EQ(matrixClass(e), eMatrixClass::IDENTITY) << "entry " << i;
        } else {
            // (a, b) is where the x axis ends up, so its direction is the turn in degrees; 0.05
            // covers the table's rounding to one decimal.
            EXPECT_NEAR(std::atan2(e.b, e.a) * 180.0 / std::numbers::pi, it->second, 0.05) << "entry " << i;
            // Together the two equalities allow only a turn with even scale. A mirrored entry with
            // a = -1 and d = 1 would break the first.
            EXPECT_EQ(e.a, e.d);
            EXPECT_EQ(e.b, -e.c);
        }
    }
}

}  // namespace
