/*
 * Checks how level 9's tree is laid out: the layers under the root, the 65 entries of the bonus
 * layer with their pictures and places, and the sign post near the finish. Nodes are reached by
 * index, and the layer plan test ties those indexes to names, so when it fails, other failures may
 * simply come from shifted indexes. Positions in the bonus layer are relative to it and become
 * level positions by adding its offset.
 */
#include "levels/cLevel09.h"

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

class cLevel09Tree : public ::testing::Test {
protected:
    cLevel09Tree() : m_root(cLevel09().getLevelDescription()) {}
    const cLevelNode& child(std::size_t i) const { return m_root.children.at(i); }
    // The index is fixed; the layer plan expects BONUS_CONTAINER at 435.
    const cLevelNode& bonus() const { return child(435); }
    cLevelNode m_root;
};

// Leaves out x and y, so a node that is merely moved still counts as identity.
bool isIdentity(const cLevelNode& n) { return n.a == 1 && n.b == 0 && n.c == 0 && n.d == 1; }

// The layers of the root in draw order, each a run of names of one kind.
TEST_F(cLevel09Tree, LayerPlan) {
    // Both ends are included, and each layer starts one past the end of the one before, so the
    // plan covers children 0 to 483 without a gap.
    struct Layer {
        std::size_t first, last;
        const char* what;
    };
    const std::vector<Layer> layers = {
        {0, 35, "back"},     {36, 36, "finish"}, {37, 97, "scenery"},  {98, 241, "main"},
        {242, 245, "save"},  {246, 433, "scenery"}, {434, 434, "car"}, {435, 435, "bonus"},
        {436, 440, "scenery"}, {441, 441, "sign"}, {442, 483, "scenery"},
    };
    auto kind = [](const cLevelNode& n) -> std::string {
        // The prefix takes in the lettered variants such as _worlds_ground2a. Ground props begin
        // with _worlds__Ground and do not match.
        if (startsWith(n.name, "_worlds_ground2")) return "back";
        if (startsWith(n.name, "_worlds_ground1")) return "main";
        if (n.name == "_FLD_LEVEL_Finish") return "finish";
        if (n.name == "_FLD_BONUS__savePoint") return "save";
        if (n.name == "car_container") return "car";
        // The whole name is compared, so the plain _worlds__machine_sign of an earlier layer stays
        // scenery.
        if (n.name == "_worlds__machine_sign_tube") return "sign";
        if (n.name == "BONUS_CONTAINER") return "bonus";
        // The answer for a name that matches nothing above, so a scenery run in the plan means
        // that no special node lies in it.
        return "scenery";
    };
    for (const Layer& layer : layers) {
        for (std::size_t i = layer.first; i <= layer.last; ++i) {
            EXPECT_EQ(kind(child(i)), layer.what) << "root child " << i << " " << child(i).name;
        }
    }
}

TEST_F(cLevel09Tree, CollectablesByName) {
    // Ends the test on a wrong size, because a loop further down indexes 65 entries without a
    // bounds check.
    ASSERT_EQ(bonus().children.size(), 65u);
    std::map<std::string, int> byName;
    int coins = 0;
    int clipEntries = 0;
    for (const cLevelNode& entry : bonus().children) {
        ASSERT_EQ(entry.type, "movie clip") << entry.name;
        // Must hold before children[0] is read on the next line.
        ASSERT_EQ(entry.children.size(), 1u) << entry.name;
        EXPECT_EQ(entry.children[0].type, "bitmap") << entry.name;
        ++byName[entry.name];
        if (startsWith(entry.name, "_FLD_BONUS__new_bonuses_bonus")) ++coins;
    }
    walk(bonus(), [&](const cLevelNode& n, int depth) {
        // Depth 0 is the bonus layer itself and is left out. A clip nested inside an entry would
        // raise the count above 65.
        if (depth > 0 && isClip(n)) ++clipEntries;
    });
    EXPECT_EQ(clipEntries, 65) << "no nested clips: every entry is a direct child";
    EXPECT_EQ(coins, 60);
    // operator[] yields 0 for a name that did not occur. The remaining counts give 13 + 43 + 4 =
    // 60 coins and 2 + 2 + 1 = 5 breakables.
    EXPECT_EQ(byName["_FLD_BONUS__new_bonuses_bonus1"], 0);
    EXPECT_EQ(byName["_FLD_BONUS__new_bonuses_bonus2"], 13);
    EXPECT_EQ(byName["_FLD_BONUS__new_bonuses_bonus3"], 43);
    EXPECT_EQ(byName["_FLD_BONUS__new_bonuses_bonus4"], 4);
    EXPECT_EQ(byName["_FLD_BONUS_breakeble_b_punk01"], 2);
    EXPECT_EQ(byName["_FLD_BONUS_breakeble_b_punk02"], 2);
    EXPECT_EQ(byName["_FLD_BONUS_breakeble_b_box04c"], 1);
    for (std::size_t i = 0; i < 65; ++i) {
        // Coins fill entries 0 to 59 and breakables 60 to 64; comparing the two truth values
        // catches a stray of either sort.
        EXPECT_EQ(startsWith(bonus().children[i].name, "_FLD_BONUS__new_bonuses_bonus"), i < 60) << i;
    }
    // The one number stands for both x and y of the picture inside its clip.
    const std::map<std::string, std::pair<std::string, double>> pictures = {
        {"_FLD_BONUS__new_bonuses_bonus2", {"_FLD_BONUS__new_bonuses_bitmaps_100_100_0000_png", -16.999}},
        {"_FLD_BONUS__new_bonuses_bonus3", {"_FLD_BONUS__new_bonuses_bitmaps_50_50_0000_png", -14.999}},
        {"_FLD_BONUS__new_bonuses_bonus4", {"_FLD_BONUS__new_bonuses_bitmaps_250_250_0000_png", -19.999}},
        {"_FLD_BONUS_breakeble_b_punk01", {"_FLD_BONUS_breakeble_tmp_bitmaps_punk01_png", 0}},
        {"_FLD_BONUS_breakeble_b_punk02", {"_FLD_BONUS_breakeble_tmp_bitmaps_punk02_png", 0}},
        {"_FLD_BONUS_breakeble_b_box04c", {"_FLD_BONUS_breakeble_tmp_bitmaps_obj_box4c_png", 0}},
    };
    for (const cLevelNode& entry : bonus().children) {
        const auto it = pictures.find(entry.name);
        // Ends the test on an unknown name before the iterator is dereferenced.
        ASSERT_NE(it, pictures.end()) << entry.name;
        const cLevelNode& first = entry.children[0];
        EXPECT_EQ(first.name, it->second.first);
        EXPECT_EQ(first.x, it->second.second);
        EXPECT_EQ(first.y, it->second.second);
        EXPECT_TRUE(isIdentity(first));
    }
}

TEST_F(cLevel09Tree, CollectablePositions) {
    struct Entry {
        std::size_t child;
        int kind;  // 2 to 4: coin name; 0 breakable
        double x, y;     // as stored in the bonus layer
        double lx, ly;   // in level space: the sums with the layer's offset
    };
    // The first and last coin of each run, entries 30 and 32 one above the other, every breakable.
    const Entry entries[] = {
        {0, 3, 103.75, 2032.25, 255.55, 532.251},     {6, 3, 743.5, 2093.5, 895.3, 593.501},
        {7, 2, 701.15, 1979.75, 852.95, 479.751},     {13, 2, 493.7, 2084.7, 645.5, 584.701},
        {14, 4, 521.2, 1992.2, 673, 492.201},         {16, 4, 671.15, 1764.75, 822.95, 264.751},
        {17, 3, -1399.749, 1922.25, -1247.949, 422.251}, {26, 3, -189.499, 1728.5, -37.699, 228.501},
        {30, 4, 1978.35, 1573.5, 2130.15, 73.501},    {31, 3, 2452.15, 1458.45, 2603.95, -41.549},
        {32, 3, 1978.35, 1694.75, 2130.15, 194.751},  {38, 2, 244.25, 1508.45, 396.05, 8.451},
        {43, 2, 284.25, 1237.15, 436.05, -262.849},   {49, 3, 2028.35, 1015.8, 2180.15, -484.199},
        {59, 3, 4019.9, 749.55, 4171.7, -750.449},
        {60, 0, -1985.799, 2052.25, -1833.999, 552.251}, {61, 0, 1351.25, 1775.15, 1503.05, 275.151},
        {62, 0, 777.15, 1158.4, 928.95, -341.599},    {63, 0, 1931.55, 1060.45, 2083.35, -439.549},
        {64, 0, 392.45, 1255.05, 544.25, -244.949},
    };
    for (const Entry& e : entries) {
        const cLevelNode& n = bonus().children.at(e.child);
        if (e.kind > 0) {
            EXPECT_EQ(n.name, "_FLD_BONUS__new_bonuses_bonus" + std::to_string(e.kind)) << e.child;
        }
        EXPECT_EQ(n.x, e.x) << e.child;
        EXPECT_EQ(n.y, e.y) << e.child;
        // Stored places are compared exactly, but a sum is rounded and needs a tolerance. Entry 0
        // shows the offset: 103.75 + 151.8 = 255.55 and 2032.25 - 1499.999 = 532.251.
        EXPECT_NEAR(bonus().x + n.x, e.lx, 1e-9) << e.child;
        EXPECT_NEAR(bonus().y + n.y, e.ly, 1e-9) << e.child;
    }
    // Coins upright; breakables 60, 62 and 64 turned 15 degrees clockwise, 63 counter-clockwise.
    for (std::size_t i = 0; i < 65; ++i) {
        const cLevelNode& n = bonus().children[i];
        if (i == 60 || i == 62 || i == 64 || i == 63) {
            const double s = i == 63 ? -1 : 1;
            // The stored cosine is 63303/65536, slightly more than cos 15° = 0.9659258, so exact
            // equality needs this literal and not a computed cosine.
            EXPECT_EQ(n.a, 0.9659271240234375) << i;
            EXPECT_EQ(n.b, s * 0.258819580078125) << i;
            EXPECT_EQ(n.c, -s * 0.258819580078125) << i;
            EXPECT_EQ(n.d, 0.9659271240234375) << i;
        } else {
            // Covers the 60 coins and also breakable 61, which stands upright.
            EXPECT_TRUE(isIdentity(n)) << i;
        }
    }
}

// The sign post stands 118.75 right of and 61.7 below the finish node.
TEST_F(cLevel09Tree, TheSignPostBesideTheFinish) {
    // Confirms both nodes by name first, as the distances would mean nothing if the indexes had
    // shifted.
    ASSERT_EQ(child(36).name, "_FLD_LEVEL_Finish");
    ASSERT_EQ(child(441).name, "_worlds__machine_sign_tube");
    EXPECT_NEAR(nominal(child(441).x) - child(36).x, 118.75, 1e-9);
    EXPECT_NEAR(nominal(child(441).y) - nominal(child(36).y), 61.7, 1e-9);
}

}  // namespace
