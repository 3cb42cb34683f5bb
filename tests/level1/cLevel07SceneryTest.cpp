/*
 * Compares the description tree of level 1 with written numbers, without building a game from it.
 * Each test gets its own tree in the fixture, picks root children by index or by name, and checks
 * their counts, places, matrices and pictures. The index of a root child is its place in the draw
 * order, so adding or removing one shifts the fixed indices used after it. Values read straight
 * from the tree are mostly compared exactly, while sums and differences get a small tolerance
 * because the arithmetic rounds. The last parts relate pieces to each other: decoration to the
 * terrain line, and breakable boxes to the crates under them.
 */
#include "levels/cLevel07.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../common/LevelTreeWalk.h"

using namespace level_test;

namespace {

class cLevel07Scenery : public ::testing::Test {
protected:
    // The level object is a temporary that is gone after this line. The tree stays in m_root, and
    // since gtest makes a new fixture for each test, no test sees another's tree.
    cLevel07Scenery() : m_root(cLevel07().getLevelDescription()) {}

    // at() throws when the tree is shorter than a test expects, which fails the test instead of
    // reading past the end.
    const cLevelNode& child(std::size_t i) const { return m_root.children.at(i); }

    // Root children whose name passes the test, in draw order.
    template <class Pred>
    std::vector<std::size_t> rootChildren(Pred pred) const {
        // Indices are returned rather than nodes, in rising order, so a caller can check the place
        // in the draw order as well as the node. No match gives an empty list.
        std::vector<std::size_t> out;
        for (std::size_t i = 0; i < m_root.children.size(); ++i) {
            if (pred(child(i).name)) out.push_back(i);
        }
        return out;
    }
    // The whole name must match: asking for "_worlds__Ground__grnd_dirt_4" does not bring in the
    // clips ending in 4a and 4b, as a prefix test would.
    std::vector<std::size_t> named(const std::string& name) const {
        return rootChildren([&](const std::string& n) { return n == name; });
    }

    // The ground line that the terrain strips show at x: the top of the highest strip
    // silhouette there (gr1 a full square, gr1a falling to the right, gr1b rising), or NAN
    // where no strip lies.
    double groundAt(double x) const {
        // NAN stands for "no strip yet". It has to be asked for with isnan below, because a plain
        // comparison with NAN is false and the first strip would never be taken.
        double best = NAN;
        // These indices are the terrain strips. Names are not checked here; the TerrainRun test is
        // what holds the run to 29 to 73 without a gap.
        for (std::size_t i = 29; i <= 73; ++i) {
            const cLevelNode& s = child(i);
            // A strip is taken as a 100 by 100 square stretched by a and d. Strip 29 with a =
            // 1.12255859375 is about 112.26 wide and reaches from x 4040.25 to about 4152.51. Turn
            // and skew are left out, which holds because TerrainRun wants b and c to be 0.
            const double w = 100.0 * s.a;
            const double h = 100.0 * s.d;
            // Both ends belong to the strip, so where two strips meet both are looked at and the
            // higher one wins.
            if (x < s.x || x > s.x + w) continue;
            const double t = (x - s.x) / w;
            double top = s.y;
            // y grows downward, so adding to the top lowers the ground. With y 200, h 100 and a
            // point a quarter of the way along, gr1a gives 225 and gr1b gives 275; a full square
            // stays at 200.
            if (s.name == "_worlds_ground1a") top = s.y + h * t;
            if (s.name == "_worlds_ground1b") top = s.y + h * (1.0 - t);
            // The smallest y is the highest point, so strips hidden under another one do not
            // count.
            if (std::isnan(best) || top < best) best = top;
        }
        return best;
    }

    cLevelNode m_root;
};

// This and isHouse are plain functions, so that their addresses fit the function pointer in the
// table of the Families test.
bool isTerrain(const std::string& n) { return n == "_worlds_ground1" || n == "_worlds_ground1a" || n == "_worlds_ground1b"; }
bool isHouse(const std::string& n) {
    return n == "_worlds__HOME_DOM_2" || n == "_worlds__HOME__DOM_1" || n == "_worlds__HOME__GARAG_1";
}

// Each row of the table is one family of root children. The test gathers the family by its
// predicate and compares the size, the node count and the spread of the origins, so a lost,
// doubled or moved piece at the edge shows up here first.
TEST_F(cLevel07Scenery, Families) {
    struct sFamily {
        const char* label;
        // A plain function pointer: lambdas in the table convert to it only as long as they
        // capture nothing.
        bool (*member)(const std::string&);
        std::size_t names;
        std::size_t children;
        // Nodes of the whole subtrees, the root child itself included. A terrain strip with its
        // one picture is 2 nodes, so 45 strips give 90.
        int nodes;
        // Smallest and largest x and y of the origins alone; the width and height of the pieces
        // are not in them.
        double x0, x1, y0, y1;
    };
    const sFamily families[] = {
        {"terrain strips", isTerrain, 3, 45, 90, -2566.999, 7267, 26.4, 463.45},
        {"ground decoration", [](const std::string& n) { return startsWith(n, "_worlds__Ground__"); }, 22, 122, 250,
         -2577.799, 8563.7, 11.4, 455.9},
        {"plants", [](const std::string& n) { return startsWith(n, "_worlds__plant_"); }, 5, 24, 48, -1541.099, 7846.15,
         -260.649, 280.4},
        {"houses", isHouse, 3, 13, 461, -2567.649, 7908.5, -418.649, 43.1},
        {"walls", [](const std::string& n) { return n == "_worlds__Walls_Symbol_853a"; }, 1, 2, 4, 3697.6, 3875.7, 56.8,
         60.35},
        {"construction props", [](const std::string& n) { return startsWith(n, "_worlds__Construct"); }, 10, 67, 134,
         -1864.049, 6725.85, -93.249, 282},
        {"machines", [](const std::string& n) { return startsWith(n, "_worlds__machine_"); }, 6, 6, 12, -2171.049,
         7362.95, -163.749, 199.5},
    };
    std::size_t total = 0;
    int totalNodes = 0;
    for (const sFamily& f : families) {
        SCOPED_TRACE(f.label);
        const std::vector<std::size_t> at = rootChildren(f.member);
        std::set<std::string> names;
        int nodes = 0;
        // The start values lie far outside the level, so the first piece replaces them. A family
        // without members keeps them and fails the bounds as well as the counts.
        double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
        for (std::size_t i : at) {
            names.insert(child(i).name);
            walk(child(i), [&](const cLevelNode&, int) { ++nodes; });
            x0 = std::min(x0, child(i).x);
            x1 = std::max(x1, child(i).x);
            y0 = std::min(y0, child(i).y);
            y1 = std::max(y1, child(i).y);
        }
        EXPECT_EQ(names.size(), f.names);
        EXPECT_EQ(at.size(), f.children);
        EXPECT_EQ(nodes, f.nodes);
        // Exact comparison works here because min and max hand back one of the values from the
        // tree untouched.
        EXPECT_EQ(x0, f.x0);
        EXPECT_EQ(x1, f.x1);
        EXPECT_EQ(y0, f.y0);
        EXPECT_EQ(y1, f.y1);
        total += at.size();
        totalNodes += nodes;
    }
    // 45 + 122 + 24 + 13 + 2 + 67 + 6 root children. A child that two predicates accepted would be
    // counted twice, so the rows must stay apart.
    EXPECT_EQ(total, 279u);
    EXPECT_EQ(totalNodes, 999);
}

TEST_F(cLevel07Scenery, TerrainRun) {
    const std::vector<std::size_t> at = rootChildren(isTerrain);
    ASSERT_EQ(at.size(), 45u);
    // The list is rising and without repeats, so 45 entries from 29 to 73 leave no gap. groundAt
    // relies on exactly this run.
    EXPECT_EQ(at.front(), 29u);
    EXPECT_EQ(at.back(), 73u);
    // For each strip name, the picture inside it and how many strips use it: 34 + 5 + 6 makes the
    // 45 of the run.
    const std::map<std::string, std::pair<const char*, int>> kinds = {
        {"_worlds_ground1", {"_worlds__convertetBitmaps_gr1", 34}},
        {"_worlds_ground1a", {"_worlds__convertetBitmaps_gr1a", 5}},
        {"_worlds_ground1b", {"_worlds__convertetBitmaps_gr1b", 6}}};
    std::map<std::string, int> counts;
    double a0 = 1e9, a1 = 0, d0 = 1e9, d1 = 0;
    for (std::size_t i : at) {
        const cLevelNode& s = child(i);
        ++counts[s.name];
        EXPECT_EQ(s.type, "movie clip");
        // No turn and no skew: the outline of a strip then follows from its place, a and d alone,
        // as groundAt computes it.
        EXPECT_EQ(s.b, 0.0);
        EXPECT_EQ(s.c, 0.0);
        a0 = std::min(a0, s.a);
        a1 = std::max(a1, s.a);
        d0 = std::min(d0, s.d);
        d1 = std::max(d1, s.d);
        // ASSERT leaves the whole test here, which keeps the lines below from reading a first
        // child that is not there.
        ASSERT_EQ(s.children.size(), 1u);
        EXPECT_EQ(s.children[0].name, kinds.at(s.name).first);
        EXPECT_EQ(s.children[0].x, 0.0);
        EXPECT_EQ(s.children[0].y, 0.0);
        EXPECT_EQ(matrixClass(s.children[0]), eMatrixClass::IDENTITY);
    }
    for (const auto& [name, kind] : kinds) EXPECT_EQ(counts[name], kind.second) << name;
    EXPECT_EQ(a0, 0.6704864501953125);
    EXPECT_EQ(a1, 4.925506591796875);
    EXPECT_EQ(d0, 0.53900146484375);
    EXPECT_EQ(d1, 4.75616455078125);
    // A few rows of the run.
    EXPECT_EQ(child(29).name, "_worlds_ground1a");
    EXPECT_EQ(child(29).x, 4040.25);
    EXPECT_EQ(child(29).y, 26.4);
    EXPECT_EQ(child(29).a, 1.12255859375);
    EXPECT_EQ(child(48).name, "_worlds_ground1b");
    EXPECT_EQ(child(48).x, 3488.5);
    EXPECT_EQ(child(48).d, 1.75152587890625);
    EXPECT_EQ(child(73).x, -2566.999);
    EXPECT_EQ(child(73).y, 310.7);
    EXPECT_EQ(child(73).d, 3.19110107421875);
    // The seven strips of each plain.
    for (std::size_t i = 67; i <= 73; ++i) EXPECT_EQ(child(i).y, 310.7) << i;
    // The seven strips of the other plain are 31 to 37 and lie at two heights: five at 268.75 and
    // the last two 0.2 lower.
    for (std::size_t i = 31; i <= 35; ++i) EXPECT_EQ(child(i).y, 268.75) << i;
    EXPECT_EQ(child(36).y, 268.95);
    EXPECT_EQ(child(37).y, 268.95);
}

// The counts cover every copy of a clip, but the inside is looked at only on the first copy of
// each name. The 22 counts add up to the 122 pieces of the ground family.
TEST_F(cLevel07Scenery, GroundDecorationCountsAndCompositions) {
    struct sClip {
        const char* name;
        int count;
        // The one picture in the clip, or nullptr for a clip made of several parts; those two are
        // checked part by part after the loop.
        const char* picture;
    };
    const sClip clips[] = {
        {"_worlds__Ground__grnd_plant_4", 55, "_worlds_bitmaps_grnd_grass04_png"},
        {"_worlds__Ground__grnd_dirt_4", 29, "_worlds_bitmaps_grnd_dirt04_png"},
        {"_worlds__Ground__Beton_4", 8, "_worlds_bitmaps_grnd_conc04_png"},
        {"_worlds__Ground__Beton_Symbol_781", 3, "_worlds_bitmaps_grnd_conc07c_png"},
        {"_worlds__Ground__Beton_Symbol_784", 3, "_worlds_bitmaps_grnd_conc01b_png"},
        {"_worlds__Ground__Beton_Symbol_783", 2, "_worlds_bitmaps_grnd_conc01a_png"},
        {"_worlds__Ground__Beton_Symbol_794", 2, "_worlds_bitmaps_grnd_conc05_png"},
        {"_worlds__Ground__grnd_dirt_Symbol_1838", 2, "_worlds_bitmaps_grnd_dirt01_png"},
        {"_worlds__Ground__grnd_plant_4a", 2, "_worlds_bitmaps_grnd_grass04a_png"},
        {"_worlds__Ground__grnd_plant_4b", 2, "_worlds_bitmaps_grnd_grass04b_png"},
        {"_worlds__Ground__grnd_plant_Symbol_1944", 2, "_worlds_bitmaps_grnd_grass07a_png"},
        {"_worlds__Ground__grnd_plant_Symbol_1953", 2, "_worlds_bitmaps_grnd_grass03a_png"},
        {"_worlds__Ground__Beton_Symbol_790", 1, "_worlds_bitmaps_grnd_conc03b_png"},
        {"_worlds__Ground__Beton_Symbol_795", 1, "_worlds_bitmaps_grnd_conc05a_png"},
        {"_worlds__Ground__grnd_dirt_4a", 1, "_worlds_bitmaps_grnd_dirt04a_png"},
        {"_worlds__Ground__grnd_dirt_4b", 1, "_worlds_bitmaps_grnd_dirt04b_png"},
        {"_worlds__Ground__grnd_plant_Symbol_1954", 1, "_worlds_bitmaps_grnd_grass03b_png"},
        {"_worlds__Ground__grnd_plant_Symbol_1962", 1, "_worlds_bitmaps_grnd_grass07_png"},
        {"_worlds__Ground__stones_Symbol_2034", 1, "_worlds_bitmaps_obj_stone3_png"},
        {"_worlds__Ground__stones_Symbol_2035", 1, "_worlds_bitmaps_obj_stone4_png"},
        {"_worlds__Ground__stones_Stone_1", 1, nullptr},
        {"_worlds__Ground__stones_Stone_2", 1, nullptr},
    };
    for (const sClip& clip : clips) {
        SCOPED_TRACE(clip.name);
        const std::vector<std::size_t> at = named(clip.name);
        EXPECT_EQ(static_cast<int>(at.size()), clip.count);
        // The count check above does not stop the test, so a name with no copies must leave here
        // before at[0] is read.
        if (clip.picture == nullptr || at.empty()) continue;
        const cLevelNode& n = child(at[0]);
        EXPECT_EQ(n.type, "graphic");
        ASSERT_EQ(n.children.size(), 1u);
        EXPECT_EQ(n.children[0].name, clip.picture);
        EXPECT_EQ(n.children[0].x, 0.0);
        EXPECT_EQ(n.children[0].y, 0.0);
        EXPECT_EQ(matrixClass(n.children[0]), eMatrixClass::IDENTITY);
    }
    // at(0) throws if no clip has this name, so a missing stone fails the test at once.
    const cLevelNode& stone1 = child(named("_worlds__Ground__stones_Stone_1").at(0));
    ASSERT_EQ(stone1.children.size(), 2u);
    EXPECT_EQ(stone1.children[0].name, "_worlds__convertetBitmaps_kamen2");
    EXPECT_EQ(stone1.children[0].y, 1.75);
    EXPECT_EQ(stone1.children[1].name, "_worlds__plant_trava_Symbol_1993");
    EXPECT_EQ(stone1.children[1].type, "graphic");
    EXPECT_EQ(stone1.children[1].x, -15.999);
    EXPECT_EQ(stone1.children[1].y, 7.0);
    ASSERT_EQ(stone1.children[1].children.size(), 1u);
    EXPECT_EQ(stone1.children[1].children[0].name, "_worlds_bitmaps_grass_dn06_png");

    // The order of the parts is turned round compared with Stone_1: here the two plant pieces come
    // first and the kamen picture last. Since parts are read by index, swapping them fails the
    // test.
    const cLevelNode& stone2 = child(named("_worlds__Ground__stones_Stone_2").at(0));
    ASSERT_EQ(stone2.children.size(), 3u);
    EXPECT_EQ(stone2.children[0].name, "_worlds__plant_trava_Symbol_1987");
    EXPECT_EQ(stone2.children[0].x, 1.35);
    EXPECT_EQ(stone2.children[0].y, 14.85);
    EXPECT_EQ(stone2.children[0].children.at(0).name, "_worlds_bitmaps_grass_dn07_png");
    EXPECT_EQ(stone2.children[1].name, "_worlds__plant_trava_Symbol_1988");
    EXPECT_EQ(stone2.children[1].x, 70.3);
    EXPECT_EQ(stone2.children[1].y, 21.5);
    EXPECT_EQ(stone2.children[1].children.at(0).name, "_worlds_bitmaps_grass_dn01_png");
    EXPECT_EQ(stone2.children[2].name, "_worlds__convertetBitmaps_kamen");
    EXPECT_EQ(stone2.children[2].x, 13.85);
    EXPECT_EQ(stone2.children[2].y, -2.499);
}

TEST_F(cLevel07Scenery, GroundDecorationMatrices) {
    const std::vector<std::size_t> at = rootChildren([](const std::string& n) { return startsWith(n, "_worlds__Ground__"); });
    // Counts the pieces per kind of matrix. The four kinds below add up to 86 + 3 + 2 + 31 = 122,
    // so no piece of the family is left out.
    std::map<eMatrixClass, int> classes;
    for (std::size_t i : at) {
        const cLevelNode& n = child(i);
        ++classes[matrixClass(n)];
        if (matrixClass(n) == eMatrixClass::OTHER) {
            // A turn (the rise's dirt pieces are a hair smaller than 1), not mirrored.
            EXPECT_NEAR(n.a * n.a + n.b * n.b, 1.0, 1e-2) << i;
            // With c = -b and d = a the determinant is a² + b², which is positive, so the piece is
            // turned but not flipped. The turned dirt of the rise has 0.9172² + 0.3954², about
            // 0.9976, which is inside the tolerance of 0.01.
            EXPECT_EQ(n.c, -n.b) << i;
            EXPECT_EQ(n.d, n.a) << i;
        }
    }
    EXPECT_EQ(classes[eMatrixClass::IDENTITY], 86);
    EXPECT_EQ(classes[eMatrixClass::HALF_TURN], 3);
    EXPECT_EQ(classes[eMatrixClass::MIRROR], 2);
    EXPECT_EQ(classes[eMatrixClass::OTHER], 31);
}

// Steps between neighbours of a run, from the written positions.
std::vector<double> steps(const std::vector<double>& xs) {
    // A list of n positions gives n - 1 steps; one position or none gives an empty list. Callers
    // put the positions in rising order first, otherwise steps would come out negative.
    std::vector<double> out;
    for (std::size_t i = 1; i < xs.size(); ++i) out.push_back(xs[i] - xs[i - 1]);
    return out;
}

TEST_F(cLevel07Scenery, GroundDecorationRuns) {
    // The 29 pieces are split below by matrix and height: 23 on the plain, 2 turned on the rise
    // and 4 on the plateau.
    const std::vector<std::size_t> dirt = named("_worlds__Ground__grnd_dirt_4");
    ASSERT_EQ(dirt.size(), 29u);
    // Along the left plain: 23 upright at y 300.3, steps 95.8 to 110.6.
    std::vector<double> plainX;
    for (std::size_t i : dirt) {
        // The height picks the row by exact value. A piece moved even slightly drops out of
        // plainX, and the count of 23 then catches it.
        if (child(i).y == 300.3) {
            EXPECT_EQ(matrixClass(child(i)), eMatrixClass::IDENTITY);
            plainX.push_back(child(i).x);
        }
    }
    ASSERT_EQ(plainX.size(), 23u);
    // Draw order need not run from left to right, so the positions are sorted before neighbours
    // are compared.
    std::sort(plainX.begin(), plainX.end());
    EXPECT_EQ(plainX.front(), -2577.799);
    EXPECT_EQ(plainX.back(), -232.899);
    const std::vector<double> plainSteps = steps(plainX);
    // The tolerance is for the rounding of the subtraction. The 22 steps span 2344.9 in all, about
    // 106.6 on average, which fits between the two limits.
    EXPECT_NEAR(*std::min_element(plainSteps.begin(), plainSteps.end()), 95.8, 1e-9);
    EXPECT_NEAR(*std::max_element(plainSteps.begin(), plainSteps.end()), 110.6, 1e-9);

    // The rise after it.
    const cLevelNode& dirtA = child(named("_worlds__Ground__grnd_dirt_4a").at(0));
    EXPECT_EQ(dirtA.x, -100.899);
    EXPECT_EQ(dirtA.y, 300.7);
    const cLevelNode& dirtB = child(named("_worlds__Ground__grnd_dirt_4b").at(0));
    EXPECT_EQ(dirtB.x, 298.35);
    EXPECT_EQ(dirtB.y, 174.8);
    std::vector<std::pair<double, double>> turned;
    std::vector<double> plateauX;
    for (std::size_t i : dirt) {
        const cLevelNode& n = child(i);
        if (matrixClass(n) == eMatrixClass::OTHER) {
            // The negative b makes the piece climb to the right: 100 along it is about 91.7 right
            // and 39.5 up. The two places agree with that slope, the second being 97.5 further
            // right and 42.5 higher.
            EXPECT_EQ(n.a, 0.917236328125);
            EXPECT_EQ(n.b, -0.395355224609375);
            EXPECT_EQ(n.c, 0.395355224609375);
            EXPECT_EQ(n.d, 0.917236328125);
            turned.emplace_back(n.x, n.y);
        } else if (n.y != 300.3) {
            // What is left is neither turned nor in the row of the plain: the plateau pieces, all
            // within 0.8 of the same height.
            EXPECT_GE(n.y, 141.95);
            EXPECT_LE(n.y, 142.75);
            plateauX.push_back(n.x);
        }
    }
    // This list is not sorted, so the comparison also holds the two pieces to their draw order.
    EXPECT_EQ(turned, (std::vector<std::pair<double, double>>{{82.8, 277.55}, {180.3, 235.05}}));
    ASSERT_EQ(plateauX.size(), 4u);
    EXPECT_EQ(*std::min_element(plateauX.begin(), plateauX.end()), 475.65);
    EXPECT_EQ(*std::max_element(plateauX.begin(), plateauX.end()), 781.45);

    // Along the right plain: 42 upright grass strips, steps 94 to 110, four heights.
    std::vector<double> rightX, otherX, otherY;
    for (std::size_t i : named("_worlds__Ground__grnd_plant_4")) {
        const cLevelNode& n = child(i);
        // The limit is the first piece of the right run, which itself belongs to it. The 55 strips
        // split into 42 here and 13 further left.
        if (n.x >= 4403.7) {
            EXPECT_EQ(matrixClass(n), eMatrixClass::IDENTITY) << n.x;
            // Picks the expected height by x. Between two height ranges the answer is -1, which
            // matches no strip, so a piece placed in such a gap fails. For example x 5526.7 wants
            // 255.35, 5600 would want -1, and 5626.7 wants 254.35.
            const double y = n.x <= 5526.7 ? 255.35 : n.x < 5626.7 ? -1 : n.x <= 6642.7 ? 254.35
                             : n.x < 6752.3 ? -1 : n.x <= 7859.55 ? 253.25 : n.x < 7961.55 ? -1 : 251.25;
            EXPECT_EQ(n.y, y) << n.x;
            rightX.push_back(n.x);
        } else {
            otherX.push_back(n.x);
            otherY.push_back(n.y);
        }
    }
    ASSERT_EQ(rightX.size(), 42u);
    std::sort(rightX.begin(), rightX.end());
    EXPECT_EQ(rightX.front(), 4403.7);
    EXPECT_EQ(rightX.back(), 8563.7);
    // The pieces on both sides of each height change. Each must be there exactly once, which ties
    // the limits used above to real pieces.
    for (double x : {5526.7, 5626.7, 6642.7, 6752.3, 7859.55, 7961.55}) {
        EXPECT_TRUE(std::count(rightX.begin(), rightX.end(), x) == 1) << x;
    }
    const std::vector<double> rightSteps = steps(rightX);
    // The 41 steps span 4160 in all, about 101.5 on average.
    EXPECT_NEAR(*std::min_element(rightSteps.begin(), rightSteps.end()), 94, 1e-9);
    EXPECT_NEAR(*std::max_element(rightSteps.begin(), rightSteps.end()), 110, 1e-9);
    ASSERT_EQ(otherX.size(), 13u);
    EXPECT_EQ(*std::min_element(otherX.begin(), otherX.end()), 1267.1);
    EXPECT_EQ(*std::max_element(otherX.begin(), otherX.end()), 3203.3);
    EXPECT_EQ(*std::min_element(otherY.begin(), otherY.end()), 223.45);
    EXPECT_EQ(*std::max_element(otherY.begin(), otherY.end()), 455.35);

    // Around the raised block: 20 concrete pieces, most of them turned, and two dirt pieces.
    const std::vector<std::size_t> concrete =
        rootChildren([](const std::string& n) { return startsWith(n, "_worlds__Ground__Beton"); });
    ASSERT_EQ(concrete.size(), 20u);
    int concreteTurned = 0;
    double cx0 = 1e9, cx1 = -1e9, cy0 = 1e9, cy1 = -1e9;
    for (std::size_t i : concrete) {
        const cLevelNode& n = child(i);
        // Anything but the identity counts here, so flipped and half turned pieces are included.
        if (matrixClass(n) != eMatrixClass::IDENTITY) ++concreteTurned;
        cx0 = std::min(cx0, n.x);
        cx1 = std::max(cx1, n.x);
        cy0 = std::min(cy0, n.y);
        cy1 = std::max(cy1, n.y);
    }
    // A loose limit: at least 11 of the 20, while the matrix test holds the exact numbers for the
    // whole family.
    EXPECT_GT(concreteTurned, 10);
    EXPECT_EQ(cx0, 3634.3);
    EXPECT_EQ(cx1, 4220.65);
    EXPECT_EQ(cy0, 11.4);
    EXPECT_EQ(cy1, 239.6);
    const std::vector<std::size_t> dirt1838 = named("_worlds__Ground__grnd_dirt_Symbol_1838");
    ASSERT_EQ(dirt1838.size(), 2u);
    EXPECT_EQ(child(dirt1838[0]).x, 3634.3);
    EXPECT_EQ(child(dirt1838[0]).y, 183.0);
    EXPECT_EQ(child(dirt1838[1]).x, 3654.05);
    EXPECT_EQ(child(dirt1838[1]).y, 159.75);

    // Ten turned grass pieces on the slopes, four stones.
    const std::vector<std::size_t> grass = rootChildren([](const std::string& n) {
        // Leaves out the plain "_worlds__Ground__grnd_plant_4", whose 55 strips were handled
        // above. What remains is 2 + 2 from the two names and 6 from the Symbol clips.
        return n == "_worlds__Ground__grnd_plant_4a" || n == "_worlds__Ground__grnd_plant_4b" ||
               startsWith(n, "_worlds__Ground__grnd_plant_Symbol");
    });
    ASSERT_EQ(grass.size(), 10u);
    double gx0 = 1e9, gx1 = -1e9;
    for (std::size_t i : grass) {
        EXPECT_EQ(matrixClass(child(i)), eMatrixClass::OTHER) << i;
        gx0 = std::min(gx0, child(i).x);
        gx1 = std::max(gx1, child(i).x);
    }
    EXPECT_EQ(gx0, 910.3);
    EXPECT_EQ(gx1, 4318.55);
    const std::vector<std::size_t> stones =
        rootChildren([](const std::string& n) { return startsWith(n, "_worlds__Ground__stones_"); });
    ASSERT_EQ(stones.size(), 4u);
    double sx0 = 1e9, sx1 = -1e9;
    for (std::size_t i : stones) {
        sx0 = std::min(sx0, child(i).x);
        sx1 = std::max(sx1, child(i).x);
    }
    EXPECT_EQ(sx0, 460.05);
    EXPECT_EQ(sx1, 1760.8);
}

// Dirt and grass strips lie along the top of the terrain: the ground line crosses each of
// them, a little below its top edge (measured from its origin along its own y axis).
TEST_F(cLevel07Scenery, GroundStripsLieOnTheGroundLine) {
    int checked = 0;
    // The search starts behind the terrain run, which ends at 73, and stops before child 272.
    // Within it only dirt and grass strips are taken; concrete and stones are passed over by the
    // name test.
    for (std::size_t i = 76; i <= 271; ++i) {
        const cLevelNode& n = child(i);
        const bool strip = startsWith(n.name, "_worlds__Ground__grnd_");
        if (!strip) continue;
        // A point a third of the way along the piece, on its top edge.
        const double u = 40.0;
        // The point (40, 0) of the piece carried into level coordinates; c and d drop out because
        // its own y is 0. The turned dirt at 82.8, 277.55 gives about 119.49, 261.74.
        const double topX = n.x + n.a * u;
        const double topY = n.y + n.b * u;
        const double ground = groundAt(topX);
        // NAN would fail both comparisons below, so pieces without terrain under them have to be
        // skipped before those.
        if (std::isnan(ground)) continue;  // past the right end of the terrain run
        ++checked;
        // Dividing by d turns the vertical distance into a distance along the piece's own axis. An
        // upright piece at 300.3 over ground at 310.7 gives 10.4; for the turned dirt a vertical
        // 9.17 becomes about 10.
        const double depth = (ground - topY) / n.d;  // along the piece's y axis
        EXPECT_GE(depth, 0.0) << n.name << " at " << n.x << ", " << n.y;
        EXPECT_LE(depth, 30.0) << n.name << " at " << n.x << ", " << n.y;
    }
    // Keeps the skip above from emptying the test. There are 98 dirt and grass strips in the
    // family, so at most 13 may go unchecked.
    EXPECT_GE(checked, 85);
}

TEST_F(cLevel07Scenery, Plants) {
    // The exact list of indices holds the layers: 3 to 24 are drawn before the terrain, and 274
    // and up come after child 273, which holds the breakable boxes. Moving a plant to another
    // layer fails here even if its place stays the same.
    const std::vector<std::size_t> plants = rootChildren([](const std::string& n) { return startsWith(n, "_worlds__plant_"); });
    EXPECT_EQ(plants, (std::vector<std::size_t>{3, 7, 10, 11, 13, 14, 15, 16, 18, 20, 21, 22, 23, 24, 208, 274, 276, 277,
                                                278, 279, 280, 281, 282, 283}));
    const std::map<std::string, std::pair<const char*, int>> kinds = {
        {"_worlds__plant_derevo_Symbol_2094", {"_worlds_bitmaps_tree01_png", 13}},
        {"_worlds__plant_3", {"_worlds_bitmaps_obj_bush4_png", 6}},
        {"_worlds__plant_2", {"_worlds_bitmaps_obj_bush3a_png", 3}},
        {"_worlds__plant_1", {"_worlds_bitmaps_obj_bush3b_png", 1}},
        {"_worlds__plant_trava_Symbol_1993", {"_worlds_bitmaps_grass_dn06_png", 1}}};
    std::map<std::string, int> counts;
    std::vector<double> frontTrees;
    for (std::size_t i : plants) {
        const cLevelNode& n = child(i);
        ++counts[n.name];
        EXPECT_EQ(n.type, "graphic");
        ASSERT_EQ(n.children.size(), 1u);
        EXPECT_EQ(n.children[0].name, kinds.at(n.name).first);
        EXPECT_EQ(n.children[0].x, 0.0);
        EXPECT_EQ(n.children[0].y, 0.0);
        // Three bushes are not upright; their matrices are checked one by one after the loop.
        if (i != 10 && i != 16 && i != 208) {
            EXPECT_EQ(matrixClass(n), eMatrixClass::IDENTITY) << i;
        }
        // Only the trees of the front layer are kept, and they are sorted before comparing, so
        // their order among themselves does not matter here.
        if (i >= 274 && n.name == "_worlds__plant_derevo_Symbol_2094") frontTrees.push_back(n.x);
    }
    for (const auto& [name, kind] : kinds) EXPECT_EQ(counts[name], kind.second) << name;
    std::sort(frontTrees.begin(), frontTrees.end());
    EXPECT_EQ(frontTrees, (std::vector<double>{-791.399, -150.949, 5722.4, 7328.75}));

    EXPECT_EQ(child(10).name, "_worlds__plant_3");
    EXPECT_EQ(child(10).x, 1324.55);
    EXPECT_EQ(child(10).y, 132.8);
    // A turn of about 15 degrees, with cosine 0.9659 and sine 0.2588. b is positive and y grows
    // downward, so this bush dips to the right, unlike the turned dirt, which climbs.
    EXPECT_EQ(child(10).a, 0.9659271240234375);
    EXPECT_EQ(child(10).b, 0.258819580078125);
    EXPECT_EQ(child(10).c, -0.258819580078125);
    EXPECT_EQ(child(10).d, 0.9659271240234375);
    for (std::size_t i : {16u, 208u}) {
        EXPECT_EQ(child(i).name, "_worlds__plant_3");
        EXPECT_EQ(child(i).y, 84.3);
        EXPECT_EQ(matrixClass(child(i)), eMatrixClass::MIRROR);
    }
    EXPECT_EQ(child(16).x, 4693.7);
    EXPECT_EQ(child(208).x, 5035.7);
}

TEST_F(cLevel07Scenery, Houses) {
    struct sPlaced {
        std::size_t index;
        const char* name;
        double x;
        double y;
    };
    // All 13 houses of the family, grouped by name rather than by index: 5 + 2 + 6.
    const sPlaced placed[] = {
        {2, "_worlds__HOME_DOM_2", -2567.649, -206.649},    {4, "_worlds__HOME_DOM_2", -846.199, -206.649},
        {6, "_worlds__HOME_DOM_2", 5191.25, -402.649},      {9, "_worlds__HOME_DOM_2", 6423.55, -418.649},
        {17, "_worlds__HOME_DOM_2", 7409.8, -418.649},      {5, "_worlds__HOME__DOM_1", 166.05, -211.949},
        {12, "_worlds__HOME__DOM_1", 405.45, -348.199},     {8, "_worlds__HOME__GARAG_1", -1576.599, 43.1},
        {205, "_worlds__HOME__GARAG_1", 4976.9, 0.05},      {206, "_worlds__HOME__GARAG_1", 5710.55, 0.05},
        {230, "_worlds__HOME__GARAG_1", 6444.2, -0.549},    {231, "_worlds__HOME__GARAG_1", 7176.35, -0.549},
        {246, "_worlds__HOME__GARAG_1", 7908.5, -0.549},
    };
    for (const sPlaced& p : placed) {
        EXPECT_EQ(child(p.index).name, p.name) << p.index;
        EXPECT_EQ(child(p.index).type, "movie clip") << p.index;
        EXPECT_EQ(child(p.index).x, p.x) << p.index;
        EXPECT_EQ(child(p.index).y, p.y) << p.index;
        EXPECT_EQ(matrixClass(child(p.index)), eMatrixClass::IDENTITY) << p.index;
    }
    // Parts per house, by the end of their clip names, and the stretched side shadows.
    auto parts = [](const cLevelNode& house) {
        // Counts the parts by name and checks on the way that each holds one child. The order of
        // the parts is lost, so comparing the maps tests names and numbers only.
        std::map<std::string, int> out;
        for (const cLevelNode& part : house.children) {
            EXPECT_EQ(part.children.size(), 1u) << part.name;
            ++out[part.name];
        }
        return out;
    };
    const std::map<std::string, int> dom2 = {
        {"_worlds__HOME_wall03a", 2},  {"_worlds__HOME_window08", 3}, {"_worlds__HOME_wall03", 2},
        {"_worlds__HOME_window04", 10}, {"_worlds__HOME_window01", 10}, {"_worlds__HOME_build_shadow01", 1}};
    const std::map<std::string, int> dom1 = {
        {"_worlds__HOME_wall03a", 1},    {"_worlds__HOME_wall03", 1},  {"_worlds__HOME_window04", 4},
        {"_worlds__HOME_window01", 3},   {"_worlds__HOME_window05a", 1}, {"_worlds__HOME_door02", 1},
        {"_worlds__HOME_build_shadow01", 1}};
    const std::map<std::string, int> garage = {
        {"_worlds__HOME_wall01", 3}, {"_worlds__Walls_Symbol_853e", 3}, {"_worlds__HOME_build_shadow01", 1},
        {"_worlds__HOME_gate01", 1}, {"_worlds__HOME_window08", 2}};
    // One house of each kind is opened. The others are held by the node total in Families: with
    // 28, 12 and 10 parts of 2 nodes each, the houses have 57, 25 and 21 nodes, and 5 * 57 + 2 *
    // 25 + 6 * 21 is 461.
    EXPECT_EQ(parts(child(2)), dom2);
    EXPECT_EQ(parts(child(5)), dom1);
    EXPECT_EQ(parts(child(8)), garage);
    EXPECT_EQ(child(2).children.size(), 28u);
    // Single parts are reached by index, so reordering the parts of a house breaks these lines
    // although the counts by name still agree.
    EXPECT_EQ(child(2).children[17].x, 991.05);
    EXPECT_EQ(child(2).children[17].a, 1.4269256591796875);
    EXPECT_EQ(child(2).children[17].d, 2.3370361328125);
    EXPECT_EQ(child(5).children[11].x, 479.5);
    EXPECT_EQ(child(5).children[11].y, 8.05);
    EXPECT_EQ(child(8).children[5].x, 733.15);
    EXPECT_EQ(child(8).children[5].a, 1.4208831787109375);
    EXPECT_EQ(child(8).children[5].d, 1.1956787109375);
    const cLevelNode& top = child(8).children[4];
    EXPECT_EQ(top.name, "_worlds__Walls_Symbol_853e");
    EXPECT_EQ(top.type, "graphic");
    EXPECT_EQ(top.x, 253.9);
    EXPECT_EQ(top.y, -23.999);
    EXPECT_EQ(top.children.at(0).name, "_worlds__convertetBitmaps_building_top");
    // The part sits at -23.999 and its picture at 24.0, so for an unscaled part the picture starts
    // almost exactly at the garage's own origin.
    EXPECT_EQ(top.children.at(0).y, 24.0);
    // The garages in front of the terrain stand side by side.
    const std::vector<double> front = {4976.9, 5710.55, 6444.2, 7176.35, 7908.5};
    // The steps are 733.65 twice and then 732.15 twice. They come from the numbers written here;
    // it is the table above that ties those numbers to the tree.
    for (double step : steps(front)) {
        EXPECT_GE(step, 732.15 - 1e-9);
        EXPECT_LE(step, 733.65 + 1e-9);
    }
}

TEST_F(cLevel07Scenery, WallsAndMachines) {
    // The two walls are the first root children, so everything else in the level is drawn after
    // them.
    for (std::size_t i : {0u, 1u}) {
        EXPECT_EQ(child(i).name, "_worlds__Walls_Symbol_853a");
        EXPECT_EQ(child(i).children.at(0).name, "_worlds__convertetBitmaps_concDet02");
        EXPECT_EQ(child(i).children.at(0).y, 30.0);
    }
    EXPECT_EQ(child(0).x, 3697.6);
    EXPECT_EQ(child(0).y, 56.8);
    EXPECT_EQ(child(1).x, 3875.7);
    EXPECT_EQ(child(1).y, 60.35);

    struct sMachine {
        std::size_t index;
        const char* name;
        const char* type;
        double x, y;
        eMatrixClass matrix;
        const char* picture;
        // Place and vertical scale of the picture inside the machine. Only the sign tube has a
        // scale other than 1, with its picture moved up by 47.999.
        double px, py, pd;
    };
    const sMachine machines[] = {
        {94, "_worlds__machine_Truck_Symbol_2228", "graphic", -2171.049, 106.3, eMatrixClass::MIRROR,
         "_worlds__machine_Truck__worlds_bitmaps_truck01_png", 0, 0, 1},
        {213, "_worlds__machine_Excavator_Symbol_824", "graphic", 4587.7, 199.5, eMatrixClass::IDENTITY,
         "_worlds_bitmaps_excavator_traks02_png", 0, 0, 1},
        {214, "_worlds__machine_Excavator_Symbol_815_a", "graphic", 4589.45, -23.449, eMatrixClass::IDENTITY,
         "_worlds__convertetBitmaps_eskavator", 0, 2.5, 1},
        {215, "_worlds__machine_Excavator_Symbol_822", "graphic", 4953.65, -17.949, eMatrixClass::IDENTITY,
         "_worlds_bitmaps_excavator_hand06_png", 0, 0, 1},
        {222, "_worlds__machine_Truck_Symbol_2232", "graphic", 5068.3, 57.55, eMatrixClass::IDENTITY,
         "_worlds__machine_Truck__worlds_bitmaps_truck05_png", 0, 0, 1},
        {275, "_worlds__machine_sign_tube", "movie clip", 7362.95, -163.749, eMatrixClass::IDENTITY,
         "_worlds_bitmaps_sign_tube_jpg", 0, -47.999, 1.75},
    };
    for (const sMachine& m : machines) {
        const cLevelNode& n = child(m.index);
        SCOPED_TRACE(m.name);
        EXPECT_EQ(n.name, m.name);
        EXPECT_EQ(n.type, m.type);
        EXPECT_EQ(n.x, m.x);
        EXPECT_EQ(n.y, m.y);
        EXPECT_EQ(matrixClass(n), m.matrix);
        ASSERT_EQ(n.children.size(), 1u);
        EXPECT_EQ(n.children[0].name, m.picture);
        EXPECT_EQ(n.children[0].x, m.px);
        EXPECT_EQ(n.children[0].y, m.py);
        EXPECT_EQ(n.children[0].d, m.pd);
    }
    // The sign post stands right of and below the finish node.
    EXPECT_NEAR(child(275).x - child(19).x, 120.3, 1e-9);
    // With the sign at 7362.95, -163.749, the two differences put child 19 at 7242.65, -209.899.
    // Without the fractions these are the 7242 and -209 that the build test expects of the finish
    // rectangle.
    EXPECT_NEAR(child(275).y - child(19).y, 46.15, 1e-9);
}

TEST_F(cLevel07Scenery, ConstructionProps) {
    // Picture and count for each clip name, 67 in all. One name ends in two bytes outside ASCII,
    // written as escapes, and the lookup needs them byte for byte.
    const std::map<std::string, std::pair<const char*, int>> kinds = {
        {"_worlds__Construct__boxes_Symbol_2013", {"_worlds_bitmaps_obj_box2a_png", 34}},
        {"_worlds__Construct__boxes_Symbol_2016", {"_worlds_bitmaps_obj_box3a_png", 15}},
        {"_worlds__Construct__Zabor_Symbol_932_\xd1\x81", {"_worlds__convertetBitmaps_setka", 4}},
        {"_worlds__Construct__barrels_Symbol_2006", {"_worlds_bitmaps_obj_barrel2_png", 4}},
        {"_worlds__Construct__Palki_lestnica_Symbol_841", {"_worlds_bitmaps_pallet04_png", 4}},
        {"_worlds__Construct__Palki_lestnica_Symbol_840", {"_worlds_bitmaps_pallet03_png", 2}},
        {"_worlds__Construct__Palki_lestnica_Symbol_838", {"_worlds_bitmaps_pallet01_png", 1}},
        {"_worlds__Construct__Palki_lestnica_Symbol_829", {"_worlds_bitmaps_conc_plane03_png", 1}},
        {"_worlds__Construct_Symbol_851", {"_worlds_bitmaps_tube02_png", 1}},
        {"_worlds__Construct_Symbol_851_a", {"_worlds__convertetBitmaps_tube01", 1}}};
    const std::vector<std::size_t> props =
        rootChildren([](const std::string& n) { return startsWith(n, "_worlds__Construct"); });
    ASSERT_EQ(props.size(), 67u);
    std::map<std::string, int> counts;
    // Running totals for one cluster of props. A prop raises at most one of the three counters,
    // chosen by the start of its name, and always widens the bounds, so a stray piece of another
    // kind still shows in x0 to y1.
    struct sGroup {
        int pallets = 0, barrels = 0, crates = 0;
        double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
        void add(const cLevelNode& n) {
            if (startsWith(n.name, "_worlds__Construct__Palki")) ++pallets;
            if (startsWith(n.name, "_worlds__Construct__barrels")) ++barrels;
            if (startsWith(n.name, "_worlds__Construct__boxes")) ++crates;
            x0 = std::min(x0, n.x);
            x1 = std::max(x1, n.x);
            y0 = std::min(y0, n.y);
            y1 = std::max(y1, n.y);
        }
    } leftPlain, wallBottom, wallTop, roofs;
    std::vector<double> bottomX, topX;
    for (std::size_t i : props) {
        const cLevelNode& n = child(i);
        ++counts[n.name];
        EXPECT_EQ(n.type, "graphic");
        ASSERT_EQ(n.children.size(), 1u);
        EXPECT_EQ(n.children[0].name, kinds.at(n.name).first);
        EXPECT_EQ(n.children[0].x, 0.0);
        EXPECT_EQ(n.children[0].y, 0.0);
        // The one mirrored prop leaves the loop before the identity check. At x 4719.75 none of
        // the groups below would have taken it anyway.
        if (n.name == "_worlds__Construct__Palki_lestnica_Symbol_829") {
            EXPECT_EQ(matrixClass(n), eMatrixClass::MIRROR);
            EXPECT_EQ(n.x, 4719.75);
            EXPECT_EQ(n.y, 169.8);
            continue;
        }
        EXPECT_EQ(matrixClass(n), eMatrixClass::IDENTITY) << i;
        // The Zabor pieces are tested before the places, so they only get a height check and never
        // enter a group.
        if (startsWith(n.name, "_worlds__Construct__Zabor")) {
            EXPECT_EQ(n.y, 209.9);
        } else if (n.x < -1290) {
            // The limits run through empty space: -1290 lies between the last prop of the plain at
            // -1299.899 and the first crate at -1284.999, and y 250 between the crate rows at
            // about 226 and 266.
            leftPlain.add(n);
        } else if (n.x < 0) {
            (n.y > 250 ? wallBottom : wallTop).add(n);
            (n.y > 250 ? bottomX : topX).push_back(n.x);
        } else if (n.x > 5000) {
            // Props between 0 and 5000 fall through without a group. The sum is 1 mirrored, 4
            // Zabor pieces, 6 on the left plain, 39 wall crates, 15 here and the 2 tubes checked
            // below, which makes 67.
            roofs.add(n);
        }
    }
    for (const auto& [name, kind] : kinds) EXPECT_EQ(counts[name], kind.second) << name;
    EXPECT_EQ(child(25).x, 2760.05);
    EXPECT_EQ(child(26).x, 2932.3);
    EXPECT_EQ(child(27).x, 3103.55);
    EXPECT_EQ(child(28).x, 3275.8);
    const std::vector<std::size_t> tubes = named("_worlds__Construct_Symbol_851");
    ASSERT_EQ(tubes.size(), 1u);
    EXPECT_EQ(child(tubes[0]).x, 3772.65);
    EXPECT_EQ(child(tubes[0]).y, 203.5);
    const std::vector<std::size_t> tubeEnd = named("_worlds__Construct_Symbol_851_a");
    ASSERT_EQ(tubeEnd.size(), 1u);
    EXPECT_EQ(child(tubeEnd[0]).x, 3779.15);
    EXPECT_EQ(child(tubeEnd[0]).y, 202.0);

    EXPECT_EQ(leftPlain.pallets, 4);
    EXPECT_EQ(leftPlain.barrels, 2);
    EXPECT_EQ(leftPlain.crates, 0);
    EXPECT_EQ(leftPlain.x0, -1864.049);
    EXPECT_EQ(leftPlain.x1, -1299.899);
    EXPECT_EQ(leftPlain.y0, 210.85);
    EXPECT_EQ(leftPlain.y1, 282.0);

    // The rows are added because only their total is fixed here; how the 39 crates divide between
    // bottom and top is left open.
    EXPECT_EQ(wallBottom.crates + wallTop.crates, 39);
    EXPECT_EQ(wallBottom.pallets + wallBottom.barrels + wallTop.pallets + wallTop.barrels, 0);
    EXPECT_EQ(std::min(wallBottom.x0, wallTop.x0), -1284.999);
    EXPECT_EQ(std::max(wallBottom.x1, wallTop.x1), -353.049);
    EXPECT_EQ(wallBottom.y0, 265.7);
    EXPECT_EQ(wallBottom.y1, 267.95);
    EXPECT_EQ(wallTop.y0, 223.6);
    EXPECT_EQ(wallTop.y1, 226.1);
    // The list holds pointers because a braced list of the vectors themselves would copy them.
    // Each row is sorted on its own, since a step from one row to the other would mean nothing.
    for (std::vector<double>* row : {&bottomX, &topX}) {
        std::sort(row->begin(), row->end());
        for (double step : steps(*row)) {
            EXPECT_GE(step, 40 - 1e-9);
            EXPECT_LE(step, 44 + 1e-9);
        }
    }

    EXPECT_EQ(roofs.pallets, 3);
    EXPECT_EQ(roofs.barrels, 2);
    EXPECT_EQ(roofs.crates, 10);
    EXPECT_EQ(roofs.x0, 5447.95);
    EXPECT_EQ(roofs.x1, 6725.85);
    EXPECT_EQ(roofs.y0, -93.249);
    EXPECT_EQ(roofs.y1, -25.999);
}

// The breakable boxes of the crate wall stand on it: boxes 3 to 8 on its top row, boxes 9 to
// 12 on its bottom row, each over a crate of that row.
TEST_F(cLevel07Scenery, BreakableBoxesStandOnTheCrateWall) {
    // Child 273 holds the boxes, whose places are relative to it.
    const cLevelNode& container = child(273);
    std::vector<const cLevelNode*> bottom, top;
    for (std::size_t i : rootChildren([](const std::string& n) { return startsWith(n, "_worlds__Construct__boxes"); })) {
        // x below 0 leaves out the crates on the roofs, which lie beyond 5000, and y 250 splits
        // the two rows as in ConstructionProps. The pointers stay good because the tree in the
        // fixture does not change during the test.
        if (child(i).x < 0) (child(i).y > 250 ? bottom : top).push_back(&child(i));
    }
    auto over = [](const std::vector<const cLevelNode*>& row, double x) -> double {
        for (const cLevelNode* crate : row) {
            // A crate counts as lying under x from 20 left of its origin to 40 right of it. With
            // crates 40 to 44 apart these windows overlap and the first in draw order wins; that
            // matters little, since the crates of one row differ by at most 2.5 in height.
            if (x >= crate->x - 20 && x <= crate->x + 40) return crate->y;
        }
        // NAN reports that no crate of the row lies under x, and the caller stops the test on it.
        return NAN;
    };
    for (std::size_t k = 3; k <= 12; ++k) {
        const cLevelNode& box = container.children.at(k);
        // The container's place is simply added, which takes the container as neither turned nor
        // scaled.
        const double x = container.x + box.x;
        const double y = container.y + box.y;
        const bool upper = k <= 8;
        const double rowY = over(upper ? top : bottom, x);
        ASSERT_FALSE(std::isnan(rowY)) << k;
        // A lower box's bottom, about 40 below its origin, lies on the row's top.
        if (y > 180) {
            // The box's lower edge is taken as 41.5 below its origin. Over a crate at 223.6 the
            // origin may therefore lie between 178.1 and 186.1, of which the condition above lets
            // through what is beyond 180. Boxes higher up are only checked for having a crate
            // below them.
            EXPECT_NEAR(y + 41.5, rowY, 4.0) << k;
        }
    }
}

}  // namespace
