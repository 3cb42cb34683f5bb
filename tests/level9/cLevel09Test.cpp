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
    const cLevelNode& bonus() const { return child(435); }
    cLevelNode m_root;
};

bool isIdentity(const cLevelNode& n) { return n.a == 1 && n.b == 0 && n.c == 0 && n.d == 1; }

TEST_F(cLevel09Tree, RootAndTotals) {
    EXPECT_EQ(m_root.name, "level09");
    EXPECT_EQ(m_root.type, "movie clip");
    EXPECT_EQ(m_root.x, 0.0);
    EXPECT_EQ(m_root.y, 0.0);
    EXPECT_TRUE(m_root.a == 0 && m_root.b == 0 && m_root.c == 0 && m_root.d == 0);
    ASSERT_EQ(m_root.children.size(), 484u);

    std::map<std::string, int> types;
    int nodes = 0;
    int deepest = 0;
    int allZero = 0;
    int emptyClips = 0;
    walk(m_root, [&](const cLevelNode& n, int depth) {
        ++nodes;
        ++types[n.type];
        deepest = std::max(deepest, depth);
        if (n.a == 0 && n.b == 0 && n.c == 0 && n.d == 0) ++allZero;
        if (!isClip(n)) {
            EXPECT_TRUE(n.children.empty()) << n.name;
        }
        if (isClip(n) && n.children.empty()) ++emptyClips;
    });
    EXPECT_EQ(nodes, 1169);
    EXPECT_EQ(types["movie clip"], 292);
    EXPECT_EQ(types["graphic"], 295);
    EXPECT_EQ(types["bitmap"], 580);
    EXPECT_EQ(types["shape"], 2);
    EXPECT_EQ(types.size(), 4u);
    EXPECT_EQ(deepest, 3);
    EXPECT_EQ(allZero, 1) << "only the root has the all-zero matrix";
    EXPECT_EQ(emptyClips, 0) << "no breakable of this level holds an empty clip";
}

TEST_F(cLevel09Tree, EachCallGivesItsOwnTree) {
    cLevelNode first = cLevel09().getLevelDescription();
    ASSERT_TRUE(sameTree(first, m_root));
    // What the builder and any other caller may do to its tree.
    first.a = 1;
    first.d = 1;
    first.children[242].y = 0;
    first.children[435].children.erase(first.children[435].children.begin());
    first.children[37].children[0].children[0].name = "changed";
    const cLevelNode second = cLevel09().getLevelDescription();
    EXPECT_TRUE(sameTree(second, m_root));
    EXPECT_EQ(second.a, 0.0);
    EXPECT_EQ(second.children[242].y, 239.1);
    EXPECT_EQ(second.children[435].children.size(), 65u);
    EXPECT_EQ(second.children[37].children[0].children[0].name, "_worlds_bitmaps_fill_wall02a_jpg");
}

// The layers of the root in draw order, each a run of names of one kind.
TEST_F(cLevel09Tree, LayerPlan) {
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

// Every special node with its stored place; all are root children with the identity, and the
// special names occur nowhere else.
TEST_F(cLevel09Tree, SpecialNodes) {
    struct Special {
        std::size_t index;
        const char* name;
        double x, y;
    };
    const Special specials[] = {
        {36, "_FLD_LEVEL_Finish", 4395.7, -971.449},      {242, "_FLD_BONUS__savePoint", 1006.55, 239.1},
        {243, "_FLD_BONUS__savePoint", 837.05, -329.749}, {244, "_FLD_BONUS__savePoint", 2542.6, -825.399},
        {245, "_FLD_BONUS__savePoint", 1334.1, -11.349},  {434, "car_container", -2180.649, 495.5},
        {435, "BONUS_CONTAINER", 151.8, -1499.999},       {441, "_worlds__machine_sign_tube", 4514.45, -909.749},
    };
    for (const Special& s : specials) {
        const cLevelNode& n = child(s.index);
        EXPECT_EQ(n.name, s.name) << s.index;
        EXPECT_EQ(n.type, "movie clip") << s.index;
        EXPECT_EQ(n.x, s.x) << s.index;
        EXPECT_EQ(n.y, s.y) << s.index;
        EXPECT_TRUE(isIdentity(n)) << s.index;
    }
    // The finish is recorded cut toward zero: (4395, -971), not -972.
    EXPECT_EQ(std::trunc(child(36).x), 4395.0);
    EXPECT_EQ(std::trunc(child(36).y), -971.0);
    std::map<std::string, int> seen;
    walk(m_root, [&](const cLevelNode& n, int) {
        for (const char* name : {"car_container", "BONUS_CONTAINER", "_FLD_LEVEL_Finish", "_FLD_BONUS__savePoint"}) {
            if (n.name == name) ++seen[name];
        }
    });
    EXPECT_EQ(seen["car_container"], 1);
    EXPECT_EQ(seen["BONUS_CONTAINER"], 1);
    EXPECT_EQ(seen["_FLD_LEVEL_Finish"], 1);
    EXPECT_EQ(seen["_FLD_BONUS__savePoint"], 4);

    const cLevelNode& finishPicture = child(36).children.at(0);
    EXPECT_EQ(child(36).children.size(), 1u);
    EXPECT_EQ(finishPicture.name, "_FLD_INTERFACE_bitmaps_finish_png");
    EXPECT_EQ(finishPicture.type, "bitmap");
    EXPECT_TRUE(finishPicture.x == 0 && finishPicture.y == 0 && isIdentity(finishPicture));
    for (std::size_t i = 242; i <= 245; ++i) {
        ASSERT_EQ(child(i).children.size(), 1u);
        const cLevelNode& post = child(i).children[0];
        EXPECT_EQ(post.name, "_worlds__Construct___savepoint");
        ASSERT_EQ(post.children.size(), 2u);
        EXPECT_EQ(post.children[0].name, "_worlds_bitmaps_sign_tube_jpg");
        EXPECT_EQ(post.children[1].name, "_worlds_bitmaps_sign_save_png");
    }
    const cLevelNode& empty = child(434).children.at(0);
    EXPECT_EQ(empty.name, "_FLD_BUGGY_mcEmpty_ins");
    ASSERT_EQ(empty.children.size(), 2u);
    for (const cLevelNode& s : empty.children) {
        EXPECT_EQ(s.name, "shape");
        EXPECT_EQ(s.type, "shape");
    }
    // The sign post stands 118.75 right of and 61.7 below the finish node.
    EXPECT_NEAR(nominal(child(441).x) - child(36).x, 118.75, 1e-9);
    EXPECT_NEAR(nominal(child(441).y) - nominal(child(36).y), 61.7, 1e-9);
}

TEST_F(cLevel09Tree, CollectablesByName) {
    ASSERT_EQ(bonus().children.size(), 65u);
    std::map<std::string, int> byName;
    int coins = 0;
    int clipEntries = 0;
    for (const cLevelNode& entry : bonus().children) {
        ASSERT_EQ(entry.type, "movie clip") << entry.name;
        ASSERT_EQ(entry.children.size(), 1u) << entry.name;
        EXPECT_EQ(entry.children[0].type, "bitmap") << entry.name;
        ++byName[entry.name];
        if (startsWith(entry.name, "_FLD_BONUS__new_bonuses_bonus")) ++coins;
    }
    walk(bonus(), [&](const cLevelNode& n, int depth) {
        if (depth > 0 && isClip(n)) ++clipEntries;
    });
    EXPECT_EQ(clipEntries, 65) << "no nested clips: every entry is a direct child";
    EXPECT_EQ(coins, 60);
    EXPECT_EQ(byName["_FLD_BONUS__new_bonuses_bonus1"], 0);
    EXPECT_EQ(byName["_FLD_BONUS__new_bonuses_bonus2"], 13);
    EXPECT_EQ(byName["_FLD_BONUS__new_bonuses_bonus3"], 43);
    EXPECT_EQ(byName["_FLD_BONUS__new_bonuses_bonus4"], 4);
    EXPECT_EQ(byName["_FLD_BONUS_breakeble_b_punk01"], 2);
    EXPECT_EQ(byName["_FLD_BONUS_breakeble_b_punk02"], 2);
    EXPECT_EQ(byName["_FLD_BONUS_breakeble_b_box04c"], 1);
    for (std::size_t i = 0; i < 65; ++i) {
        EXPECT_EQ(startsWith(bonus().children[i].name, "_FLD_BONUS__new_bonuses_bonus"), i < 60) << i;
    }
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
        EXPECT_NEAR(bonus().x + n.x, e.lx, 1e-9) << e.child;
        EXPECT_NEAR(bonus().y + n.y, e.ly, 1e-9) << e.child;
    }
    // Coins upright; breakables 60, 62 and 64 turned 15 degrees clockwise, 63 counter-clockwise.
    for (std::size_t i = 0; i < 65; ++i) {
        const cLevelNode& n = bonus().children[i];
        if (i == 60 || i == 62 || i == 64 || i == 63) {
            const double s = i == 63 ? -1 : 1;
            EXPECT_EQ(n.a, 0.9659271240234375) << i;
            EXPECT_EQ(n.b, s * 0.258819580078125) << i;
            EXPECT_EQ(n.c, -s * 0.258819580078125) << i;
            EXPECT_EQ(n.d, 0.9659271240234375) << i;
        } else {
            EXPECT_TRUE(isIdentity(n)) << i;
        }
    }
}

// Every clip name stands for one composition: equal subtrees wherever the name occurs.
TEST_F(cLevel09Tree, EveryClipNameIsOneComposition) {
    std::map<std::string, const cLevelNode*> firstOf;
    walk(m_root, [&](const cLevelNode& n, int depth) {
        if (!isClip(n) || depth == 0) return;
        auto [it, fresh] = firstOf.emplace(n.name, &n);
        if (fresh) return;
        const cLevelNode& f = *it->second;
        EXPECT_EQ(f.type, n.type) << n.name;
        ASSERT_EQ(f.children.size(), n.children.size()) << n.name;
        for (std::size_t i = 0; i < n.children.size(); ++i) {
            EXPECT_TRUE(sameTree(f.children[i], n.children[i])) << n.name << " child " << i;
        }
    });
    // The strip with its picture set 1.3 right of its origin.
    for (const cLevelNode& n : m_root.children) {
        if (n.name != "_worlds_ground1d") continue;
        ASSERT_EQ(n.children.size(), 1u);
        EXPECT_EQ(n.children[0].name, "_worlds__convertetBitmaps_gr1d");
        EXPECT_EQ(n.children[0].x, 1.3);
        EXPECT_EQ(n.children[0].y, 0.0);
        EXPECT_TRUE(isIdentity(n.children[0]));
    }
}

TEST_F(cLevel09Tree, NumberForms) {
    walk(m_root, [&](const cLevelNode& n, int) {
        EXPECT_TRUE(isPositionForm(n.x)) << n.name << " x " << n.x;
        EXPECT_TRUE(isPositionForm(n.y)) << n.name << " y " << n.y;
        for (double v : {n.a, n.b, n.c, n.d}) EXPECT_TRUE(isMatrixForm(v)) << n.name << " " << v;
        // Never a bare negative multiple of 0.05: -15 is written -14.999.
        if (n.x < 0) {
            EXPECT_FALSE(std::fabs(n.x * 20 - std::round(n.x * 20)) < 1e-6) << n.name;
        }
        if (n.y < 0) {
            EXPECT_FALSE(std::fabs(n.y * 20 - std::round(n.y * 20)) < 1e-6) << n.name;
        }
    });
}

TEST_F(cLevel09Tree, EveryPictureIsAnAtlasFrame) {
    std::ifstream in(std::string(ROVANEL_SOURCE_DIR) + "/assets/atlas-frames.txt");
    ASSERT_TRUE(in.good());
    std::set<std::string> frames;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) frames.insert(line);
    }
    std::set<std::string> pictures;
    walk(m_root, [&](const cLevelNode& n, int) {
        if (n.type != "bitmap") return;
        pictures.insert(n.name);
        EXPECT_TRUE(frames.count(n.name)) << n.name;
    });
    EXPECT_EQ(pictures.size(), 102u);
}

}  // namespace
