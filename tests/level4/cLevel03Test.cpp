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
    const cLevelNode& child(std::size_t i) const { return m_root.children.at(i); }
    const cLevelNode& bonus() const { return child(304); }
    cLevelNode m_root;
};

TEST_F(cLevel03Tree, RootAndTotals) {
    EXPECT_EQ(m_root.name, "level03");
    EXPECT_EQ(m_root.type, "movie clip");
    EXPECT_EQ(m_root.x, 0.0);
    EXPECT_EQ(m_root.y, 0.0);
    EXPECT_EQ(m_root.a, 0.0);
    EXPECT_EQ(m_root.b, 0.0);
    EXPECT_EQ(m_root.c, 0.0);
    EXPECT_EQ(m_root.d, 0.0);
    ASSERT_EQ(m_root.children.size(), 319u);

    std::map<std::string, int> types;
    std::map<std::string, int> rootTypes;
    std::vector<int> perDepth(8, 0);
    int nodes = 0;
    int allZero = 0;
    walk(m_root, [&](const cLevelNode& n, int depth) {
        ++nodes;
        ++types[n.type];
        if (depth == 1) ++rootTypes[n.type];
        ++perDepth[static_cast<std::size_t>(std::min(depth, 7))];
        if (n.a == 0 && n.b == 0 && n.c == 0 && n.d == 0) ++allZero;
        if (isClip(n)) {
            EXPECT_FALSE(n.children.empty()) << n.name;
        } else {
            EXPECT_TRUE(n.children.empty()) << n.name;
        }
    });
    EXPECT_EQ(nodes, 1021);
    EXPECT_EQ(types["movie clip"], 304);
    EXPECT_EQ(types["graphic"], 211);
    EXPECT_EQ(types["bitmap"], 504);
    EXPECT_EQ(types["shape"], 2);
    EXPECT_EQ(types.size(), 4u);
    EXPECT_EQ(rootTypes["graphic"], 208);
    EXPECT_EQ(rootTypes["movie clip"], 109);
    EXPECT_EQ(rootTypes["bitmap"], 2);
    EXPECT_EQ(perDepth[1], 319);
    EXPECT_EQ(perDepth[2], 500);
    EXPECT_EQ(perDepth[3], 201);
    EXPECT_EQ(perDepth[4] + perDepth[5] + perDepth[6] + perDepth[7], 0);
    EXPECT_EQ(allZero, 1) << "only the root has the all-zero matrix";
}

TEST_F(cLevel03Tree, EachCallGivesItsOwnTree) {
    cLevelNode first = cLevel03().getLevelDescription();
    ASSERT_TRUE(sameTree(first, m_root));
    // What the builder and any other caller may do to its tree.
    first.a = 1;
    first.d = 1;
    first.children[112].y = 0;
    first.children[304].children.erase(first.children[304].children.begin());
    first.children[27].children[0].children[0].name = "changed";
    const cLevelNode second = cLevel03().getLevelDescription();
    EXPECT_TRUE(sameTree(second, m_root));
    EXPECT_EQ(second.a, 0.0);
    EXPECT_EQ(second.d, 0.0);
    EXPECT_EQ(second.children[112].y, 504.95);
    EXPECT_EQ(second.children[304].children.size(), 59u);
    EXPECT_EQ(second.children[27].children[0].children[0].name, "_worlds_bitmaps_fill_wall02a_jpg");
}

TEST_F(cLevel03Tree, EveryClipNameStandsForOneComposition) {
    std::map<std::string, const cLevelNode*> first;
    int clips = 0;
    walk(m_root, [&](const cLevelNode& n, int) {
        if (!isClip(n)) return;
        ++clips;
        auto [it, added] = first.emplace(n.name, &n);
        if (added) return;
        const cLevelNode& model = *it->second;
        EXPECT_EQ(n.type, model.type) << n.name;
        ASSERT_EQ(n.children.size(), model.children.size()) << n.name;
        for (std::size_t i = 0; i < n.children.size(); ++i) {
            EXPECT_TRUE(sameTree(n.children[i], model.children[i])) << n.name << " child " << i;
        }
    });
    EXPECT_EQ(clips, 515);
}

TEST_F(cLevel03Tree, NumbersStandInTheirWrittenForms) {
    walk(m_root, [&](const cLevelNode& n, int) {
        for (double v : {n.x, n.y}) EXPECT_TRUE(isPositionForm(v)) << n.name << " " << v;
        for (double v : {n.a, n.b, n.c, n.d}) EXPECT_TRUE(isMatrixForm(v)) << n.name << " " << v;
    });
    // A few values as the level holds them, the widest stretch and the finest turn among them.
    EXPECT_EQ(child(49).a, 12.861465454101562);
    EXPECT_EQ(child(272).c, 0.0000152587890625);
    EXPECT_EQ(child(272).a, 0.9999847412109375);
    EXPECT_EQ(child(15).c, 0.0000457763671875);
    EXPECT_EQ(bonus().y, -495.299);
}

// The layers of the root, back to front.
TEST_F(cLevel03Tree, DrawOrderOfTheLayers) {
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
        ASSERT_EQ(run.from, next);
        std::map<std::string, int> kinds;
        for (std::size_t i = run.from; i <= run.to; ++i) ++kinds[kindOf(child(i))];
        EXPECT_EQ(kinds, run.kinds) << "draw indices " << run.from << " to " << run.to;
        next = run.to + 1;
    }
    EXPECT_EQ(next, m_root.children.size());
    // Where the composite scenery stands among the ground decoration and props.
    const std::map<std::size_t, std::string> placed = {
        {27, "house"},     {30, "house"},     {37, "house"}, {48, "house"}, {45, "shade"}, {47, "shade"},
        {191, "sign post"}, {197, "sign post"}, {262, "house"}, {271, "sign"}, {272, "sign"}, {288, "house"},
        {292, "house"},    {29, "fence"},     {36, "fence"}, {28, "plant"}, {44, "plant"}, {140, "plant"},
        {151, "plant"},    {183, "plant"},    {201, "plant"}};
    for (const auto& [i, kind] : placed) EXPECT_EQ(kindOf(child(i)), kind) << i;
    for (std::size_t i = 229; i <= 261; ++i) EXPECT_EQ(kindOf(child(i)), "prop") << i;
    for (std::size_t i = 273; i <= 287; ++i) EXPECT_EQ(kindOf(child(i)), "prop") << i;
    EXPECT_EQ(kindOf(child(293)), "prop");
    EXPECT_EQ(kindOf(child(294)), "prop");
}

TEST_F(cLevel03Tree, SpecialNodes) {
    struct sSpecial {
        std::size_t index;
        const char* name;
        double x;
        double y;
        std::size_t children;
    };
    const sSpecial specials[] = {
        {112, "_FLD_BONUS__savePoint", 2855.95, 504.95, 1}, {113, "_FLD_BONUS__savePoint", 2450.95, -98.799, 1},
        {114, "_FLD_BONUS__savePoint", 4357.9, -400.799, 1}, {302, "car_container", -1528.199, -299.099, 1},
        {303, "_worlds__machine_sign_tube", 5806.3, -872.099, 1}, {304, "BONUS_CONTAINER", 142.55, -495.299, 59},
        {318, "_FLD_LEVEL_Finish", 5806.3, -1008.699, 1},
    };
    for (const sSpecial& s : specials) {
        const cLevelNode& n = child(s.index);
        SCOPED_TRACE(s.index);
        EXPECT_EQ(n.name, s.name);
        EXPECT_EQ(n.type, "movie clip");
        EXPECT_EQ(n.x, s.x);
        EXPECT_EQ(n.y, s.y);
        EXPECT_EQ(matrixClass(n), eMatrixClass::IDENTITY);
        EXPECT_EQ(n.children.size(), s.children);
    }
    // The finish rectangle's corner: the node's position cut toward zero.
    EXPECT_EQ(static_cast<int>(child(318).x), 5806);
    EXPECT_EQ(static_cast<int>(child(318).y), -1008);

    const cLevelNode& finish = child(318).children.at(0);
    EXPECT_EQ(finish.name, "_FLD_INTERFACE_bitmaps_finish_png");
    EXPECT_EQ(finish.type, "bitmap");
    EXPECT_EQ(finish.x, 0.0);
    EXPECT_EQ(finish.y, 0.0);
    EXPECT_EQ(matrixClass(finish), eMatrixClass::IDENTITY);

    const cLevelNode& post = child(303).children.at(0);
    EXPECT_EQ(post.name, "_worlds_bitmaps_sign_tube_jpg");
    EXPECT_EQ(post.type, "bitmap");
    EXPECT_EQ(post.x, 0.0);
    EXPECT_EQ(post.y, -47.999);
    EXPECT_EQ(post.a, 1.0);
    EXPECT_EQ(post.b, 0.0);
    EXPECT_EQ(post.c, 0.0);
    EXPECT_EQ(post.d, 1.75);
    EXPECT_NEAR(child(303).y + post.y, -920.098, 1e-9);

    for (std::size_t i : {112u, 113u, 114u}) {
        const cLevelNode& clip = child(i).children.at(0);
        SCOPED_TRACE(i);
        EXPECT_EQ(clip.name, "_worlds__Construct___savepoint");
        EXPECT_EQ(clip.type, "movie clip");
        EXPECT_EQ(clip.x, -9.199);
        EXPECT_EQ(clip.y, -123.099);
        EXPECT_EQ(matrixClass(clip), eMatrixClass::IDENTITY);
        ASSERT_EQ(clip.children.size(), 2u);
        EXPECT_EQ(clip.children[0].name, "_worlds_bitmaps_sign_tube_jpg");
        EXPECT_EQ(clip.children[0].x, 21.0);
        EXPECT_EQ(clip.children[0].y, 32.3);
        EXPECT_EQ(clip.children[0].a, 1.0);
        EXPECT_EQ(clip.children[0].d, 1.251953125);
        EXPECT_EQ(clip.children[0].b, 0.0);
        EXPECT_EQ(clip.children[0].c, 0.0);
        EXPECT_EQ(clip.children[1].name, "_worlds_bitmaps_sign_save_png");
        EXPECT_EQ(clip.children[1].x, 0.0);
        EXPECT_EQ(clip.children[1].y, 38.25);
        EXPECT_EQ(matrixClass(clip.children[1]), eMatrixClass::IDENTITY);
    }

    const cLevelNode& empty = child(302).children.at(0);
    EXPECT_EQ(empty.name, "_FLD_BUGGY_mcEmpty_ins");
    EXPECT_EQ(empty.type, "movie clip");
    EXPECT_EQ(empty.x, 0.0);
    EXPECT_EQ(empty.y, 0.0);
    EXPECT_EQ(matrixClass(empty), eMatrixClass::IDENTITY);
    ASSERT_EQ(empty.children.size(), 2u);
    for (const cLevelNode& shape : empty.children) {
        EXPECT_EQ(shape.name, "shape");
        EXPECT_EQ(shape.type, "shape");
        EXPECT_EQ(shape.x, 0.0);
        EXPECT_EQ(shape.y, 0.0);
        EXPECT_EQ(matrixClass(shape), eMatrixClass::IDENTITY);
    }
    // The car container node lies 68.35 above the start stretch's top.
    EXPECT_NEAR(child(49).y - child(302).y, 68.35, 1e-9);
}

TEST_F(cLevel03Tree, SpecialNamesOccurOnlyAmongTheRootChildren) {
    std::map<std::string, int> atRoot, below;
    const std::set<std::string> special = {"car_container", "BONUS_CONTAINER", "_FLD_LEVEL_Finish",
                                           "_FLD_BONUS__savePoint"};
    walk(m_root, [&](const cLevelNode& n, int depth) {
        if (special.count(n.name) != 0) ++(depth == 1 ? atRoot : below)[n.name];
    });
    EXPECT_EQ(atRoot["car_container"], 1);
    EXPECT_EQ(atRoot["BONUS_CONTAINER"], 1);
    EXPECT_EQ(atRoot["_FLD_LEVEL_Finish"], 1);
    EXPECT_EQ(atRoot["_FLD_BONUS__savePoint"], 3);
    EXPECT_TRUE(below.empty());
    EXPECT_EQ(child(318).name, "_FLD_LEVEL_Finish") << "the finish is the last root child";
}

// What a depth-first walk finds, as the level builder walks it: the save points with the save
// point offset taken off, the bonus entries in walk order, the coin count and what is built.
TEST_F(cLevel03Tree, WhatTheBuilderFinds) {
    std::vector<std::pair<double, double>> savePoints;
    std::vector<std::string> bonuses;
    int coins = 0;
    int containers = 0;
    int images = 0;
    std::function<void(const cLevelNode&, bool, bool)> build = [&](const cLevelNode& n, bool inBonus, bool isRoot) {
        if (!isRoot) ++containers;
        if (n.name == "car_container") return;  // its children are not built
        if (n.name == "_FLD_BONUS__savePoint") savePoints.emplace_back(n.x - 0, n.y - 100);
        if (inBonus) {
            bonuses.push_back(n.name);
            if (startsWith(n.name, "_FLD_BONUS__new_bonuses_bonus")) ++coins;
        }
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
        SCOPED_TRACE(k + 1);
        const sEntryForm* form = nullptr;
        for (const sEntryForm& f : ENTRY_FORMS) {
            if (n.name == f.name) form = &f;
        }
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
        EXPECT_NEAR(std::atan2(n.b, n.a) * 180.0 / M_PI, s.degrees, 0.01);
        EXPECT_NEAR(std::hypot(n.a, n.b), 1.0, 1.0 / 2000.0);
    }
}

// Entry positions in level space (the container's own position added) and how the coins
// group along the course.
TEST_F(cLevel03Tree, CollectablesAlongTheCourse) {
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

TEST_F(cLevel03Tree, EveryPictureNamesAnAtlasFrame) {
    std::set<std::string> atlas;
    std::ifstream in(std::string(ROVANEL_SOURCE_DIR) + "/assets/atlas-frames.txt");
    ASSERT_TRUE(in.good());
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) atlas.insert(line);
    }
    std::set<std::string> used;
    walk(m_root, [&](const cLevelNode& n, int) {
        if (n.type == "bitmap") used.insert(n.name);
    });
    for (const std::string& name : used) EXPECT_EQ(atlas.count(name), 1u) << name;
    EXPECT_EQ(used.size(), 82u);
}

}  // namespace
