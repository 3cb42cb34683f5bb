/*
 * Builds the node tree of level 8 and compares it with literal values: the order of the root's
 * children, the contents of the bonus container, and the names, positions and matrices of selected
 * nodes. Each test gets its own tree through the fixture, and most of them reach nodes by index,
 * so inserting, removing or reordering a child shifts the expectations of several tests at once.
 * Positions and matrices are mostly compared exactly; only values calculated in a test get a
 * tolerance.
 */
#include "levels/cLevel08.h"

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

// child() and bonus() return references into m_root, so they stay valid only as long as the
// fixture of the running test. The index goes through at(), which throws on a missing child and so
// fails the test instead of reading past the end.
class cLevel08Tree : public ::testing::Test {
protected:
    cLevel08Tree() : m_root(cLevel08().getLevelDescription()) {}
    const cLevelNode& child(std::size_t i) const { return m_root.children.at(i); }
    // The index must agree with the "bonus" run in LayerPlan; a node added before it in the root
    // moves both.
    const cLevelNode& bonus() const { return child(388); }
    cLevelNode m_root;
};

// Looks only at the 2x2 part, so a node that is merely shifted by x and y still passes.
bool isIdentity(const cLevelNode& n) { return n.a == 1 && n.b == 0 && n.c == 0 && n.d == 1; }

// The layers of the root in draw order, each a run of names of one kind.
TEST_F(cLevel08Tree, LayerPlan) {
    // Both ends are inclusive: 193 to 196 means four nodes.
    struct Layer {
        std::size_t first, last;
        const char* what;
    };
    // The runs join without gap or overlap from 0 to 440, so a node that slips into a neighbouring
    // layer shows up at the border.
    const std::vector<Layer> layers = {
        {0, 36, "back"},     {37, 37, "finish"},   {38, 128, "scenery"}, {129, 192, "main"},
        {193, 196, "save"},  {197, 385, "scenery"}, {386, 386, "car"},   {387, 387, "sign"},
        {388, 388, "bonus"}, {389, 440, "scenery"},
    };
    // The explicit return type matters: with a deduced const char* the comparison below would be
    // of pointers, not text. Names matching no case count as scenery.
    auto kind = [](const cLevelNode& n) -> std::string {
        if (startsWith(n.name, "_worlds_ground2")) return "back";
        if (startsWith(n.name, "_worlds_ground1")) return "main";
        if (n.name == "_FLD_LEVEL_Finish") return "finish";
        if (n.name == "_FLD_BONUS__savePoint") return "save";
        if (n.name == "car_container") return "car";
        if (n.name == "_worlds__machine_sign_tube") return "sign";
        if (n.name == "BONUS_CONTAINER") return "bonus";
        return "scenery";
    };
    for (const Layer& layer : layers) {
        for (std::size_t i = layer.first; i <= layer.last; ++i) {
            EXPECT_EQ(kind(child(i)), layer.what) << "root child " << i << " " << child(i).name;
        }
    }
}

TEST_F(cLevel08Tree, CoinsFirstThenBreakables) {
    // Must stop the test on failure, because the last loop indexes 56 entries without a bounds
    // check.
    ASSERT_EQ(bonus().children.size(), 56u);
    int coins = 0;
    int clipEntries = 0;
    for (const cLevelNode& entry : bonus().children) {
        ASSERT_EQ(entry.type, "movie clip") << entry.name;
        if (startsWith(entry.name, "_FLD_BONUS__new_bonuses_bonus")) ++coins;
    }
    // Every clip below the bonus container is an entry, each nested one right after its parent.
    walk(bonus(), [&](const cLevelNode& n, int depth) {
        // Depth 0 is the container itself and is left out. The total of 58 is the 56 entries plus
        // the two clips nested in them.
        if (depth > 0 && isClip(n)) ++clipEntries;
        if (depth == 2 && isClip(n)) {
            EXPECT_EQ(n.name, "_FLD_BONUS_breakeble_tmp_tmp_expl_box");
        }
    });
    EXPECT_EQ(clipEntries, 58);
    EXPECT_EQ(coins, 46);
    // The 46 coins come first, then the 10 breakables.
    for (std::size_t i = 0; i < 56; ++i) {
        // Compares two booleans, so a coin from index 46 on fails just as a breakable before it
        // does.
        EXPECT_EQ(startsWith(bonus().children[i].name, "_FLD_BONUS__new_bonuses_bonus"), i < 46) << i;
    }
}

TEST_F(cLevel08Tree, CoinAndBoxPictures) {
    // Entry name to the name of its picture and one offset, which is expected for both x and y.
    const std::map<std::string, std::pair<std::string, double>> pictures = {
        {"_FLD_BONUS__new_bonuses_bonus1", {"_FLD_BONUS__new_bonuses_bitmaps_25_25_0000_png", -14.999}},
        {"_FLD_BONUS__new_bonuses_bonus2", {"_FLD_BONUS__new_bonuses_bitmaps_100_100_0000_png", -16.999}},
        {"_FLD_BONUS__new_bonuses_bonus3", {"_FLD_BONUS__new_bonuses_bitmaps_50_50_0000_png", -14.999}},
        {"_FLD_BONUS__new_bonuses_bonus4", {"_FLD_BONUS__new_bonuses_bitmaps_250_250_0000_png", -19.999}},
        {"_FLD_BONUS_breakeble_b_box05b", {"_FLD_BONUS_breakeble_tmp_bitmaps_obj_box5b_png", 0}},
        {"_FLD_BONUS_breakeble_b_punk01", {"_FLD_BONUS_breakeble_tmp_bitmaps_punk01_png", 0}},
        {"_FLD_BONUS_breakeble_b_punk02", {"_FLD_BONUS_breakeble_tmp_bitmaps_punk02_png", 0}},
    };
    for (const cLevelNode& entry : bonus().children) {
        ASSERT_EQ(entry.children.size(), 1u) << entry.name;
        const cLevelNode& first = entry.children[0];
        // This box holds an empty clip instead of a bitmap and has no row in the map, so without
        // the continue the lookup below would end the test.
        if (entry.name == "_FLD_BONUS_breakeble_b_box05c") {
            EXPECT_EQ(first.name, "_FLD_BONUS_breakeble_tmp_tmp_expl_box");
            EXPECT_EQ(first.type, "movie clip");
            EXPECT_EQ(first.x, 36.85);
            EXPECT_EQ(first.y, 37.45);
            EXPECT_TRUE(isIdentity(first));
            EXPECT_TRUE(first.children.empty());
            continue;
        }
        const auto it = pictures.find(entry.name);
        ASSERT_NE(it, pictures.end()) << entry.name;
        EXPECT_EQ(first.type, "bitmap");
        EXPECT_EQ(first.name, it->second.first);
        EXPECT_EQ(first.x, it->second.second);
        EXPECT_EQ(first.y, it->second.second);
        EXPECT_TRUE(isIdentity(first));
    }
}

TEST_F(cLevel08Tree, CollectablePositions) {
    struct Entry {
        // Index within the bonus container, not within the root.
        std::size_t child;
        int kind;  // 1 to 4: coin name; 0 breakable
        double x, y;
    };
    // A row of each group of the course: its first and last coin, the lone 250 coin, every box.
    const Entry entries[] = {
        {0, 1, 927.8, 237.65},     {2, 3, 220.45, 214.95},    {6, 2, 1379.2, -44.899},  {11, 3, 2122.05, 41.15},
        {17, 2, 2960.65, -81.149}, {21, 2, 3767.05, 176.35},  {26, 2, 4997.3, 240.15},  {32, 4, 6438.2, -137.399},
        {36, 1, 8093.95, -272.499}, {41, 1, 6991.25, -522.549}, {45, 2, 8492.75, -640.049},
        {46, 0, 750.25, 194.15},   {47, 0, 4544.25, 183.65},  {48, 0, 7059.45, 105.6},  {49, 0, 7164.45, 75.85},
        {50, 0, 7148.85, 108.85},  {51, 0, 7447.3, -351.449}, {52, 0, 8023.95, -662.249}, {53, 0, 3177.65, 201.95},
        {54, 0, 3279.3, 202.3},    {55, 0, 3269.8, 225.65},
    };
    for (const Entry& e : entries) {
        const cLevelNode& n = bonus().children.at(e.child);
        if (e.kind > 0) {
            EXPECT_EQ(n.name, "_FLD_BONUS__new_bonuses_bonus" + std::to_string(e.kind)) << e.child;
        }
        EXPECT_EQ(n.x, e.x) << e.child;
        EXPECT_EQ(n.y, e.y) << e.child;
    }
    // Matrices: the coins and most boxes upright, one box turned 15 degrees, the two invisible ones mirrored.
    for (std::size_t i = 0; i < 56; ++i) {
        const cLevelNode& n = bonus().children[i];
        // With a = -1 and d = 1 the nested clip of box 49 lands at 7164.45 - 36.85 = 7127.6 and
        // 75.85 + 37.45 = 113.3. The b and c terms are left out of the sums because they are zero
        // here.
        if (i == 49 || i == 54) {
            EXPECT_EQ(matrixClass(n), eMatrixClass::MIRROR) << i;
            // The nested clip's level position lies 36.85 to the left of its parent.
            EXPECT_NEAR(n.a * n.children[0].x + n.x, i == 49 ? 7127.6 : 3242.45, 1e-9);
            EXPECT_NEAR(n.d * n.children[0].y + n.y, i == 49 ? 113.3 : 239.75, 1e-9);
        } else if (i == 53) {
            // These are multiples of 1/65536 (63303 and 16962 of them), which a double holds
            // exactly. The true cosine of 15 degrees is about 0.9659258, so a calculated value
            // would not compare equal.
            EXPECT_EQ(n.a, 0.9659271240234375);
            EXPECT_EQ(n.b, 0.258819580078125);
            EXPECT_EQ(n.c, -0.258819580078125);
            EXPECT_EQ(n.d, 0.9659271240234375);
        } else {
            EXPECT_TRUE(isIdentity(n)) << i;
        }
    }
}

// The sign post beside the finish, and the fence name with its Cyrillic small letter es.
TEST_F(cLevel08Tree, SignPostAndFenceName) {
    const cLevelNode& sign = child(387);
    EXPECT_EQ(sign.name, "_worlds__machine_sign_tube");
    EXPECT_EQ(sign.x, 8755.2);
    EXPECT_EQ(sign.y, -725.849);
    EXPECT_TRUE(isIdentity(sign));
    const cLevelNode& signPicture = sign.children.at(0);
    EXPECT_EQ(signPicture.name, "_worlds_bitmaps_sign_tube_jpg");
    EXPECT_EQ(signPicture.y, -47.999);
    // The vertical stretch sits on the picture, while the post around it keeps an identity matrix.
    EXPECT_EQ(signPicture.d, 1.75);

    int mesh = 0;
    for (const cLevelNode& n : m_root.children) {
        // The two escaped bytes are the UTF-8 form of U+0441, which looks just like a Latin c; the
        // escapes keep the difference visible in the source. The next check rejects the Latin
        // spelling, which would be a different name.
        if (n.name == "_worlds__Construct__Zabor_Symbol_932_\xd1\x81") ++mesh;
        EXPECT_NE(n.name, "_worlds__Construct__Zabor_Symbol_932_c");
    }
    EXPECT_EQ(mesh, 18);
}

}  // namespace
