/*
 * Checks the scenery tree of level 4 as plain data, without starting a game. The fixture fetches
 * the tree, and the tests address the root's children by draw index, comparing names, types,
 * positions and matrices with tables written out here. The index is what ties the tables together:
 * a child added, removed or moved in the root's list shifts the ones after it and breaks several
 * tests at once. Most groups are checked from both sides, first piece by piece from a table and
 * then by a count over the tree, so an unlisted extra piece is noticed too. The tests only read
 * the tree and can run in any order.
 */
#include "levels/cLevel03.h"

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

// GoogleTest builds a new fixture for each test, so each one works on its own copy of the tree.
class cLevel03Scenery : public ::testing::Test {
protected:
    cLevel03Scenery() : m_root(cLevel03().getLevelDescription()) {}

    // The bounds-checked at() turns an index past the end of a shortened tree into an exception,
    // which ends that test instead of reading foreign memory.
    const cLevelNode& child(std::size_t i) const { return m_root.children.at(i); }

    // Looks at direct children of the root and not deeper. The indices come out in ascending
    // order, so an expected list that is compared with the result has to be ascending as well.
    template <class Pred>
    std::vector<std::size_t> rootChildren(Pred pred) const {
        std::vector<std::size_t> out;
        for (std::size_t i = 0; i < m_root.children.size(); ++i) {
            if (pred(child(i).name)) out.push_back(i);
        }
        return out;
    }
    // Compares the whole name, which keeps kinds apart whose names begin alike: "_worlds_ground1"
    // does not bring in "_worlds_ground1a".
    std::vector<std::size_t> named(const std::string& name) const {
        return rootChildren([&](const std::string& n) { return n == name; });
    }

    // The top edges of the terrain strips (back and main) at x: flat for the full squares and
    // the vaults, falling for the "a" strips and rising for the "b" strips (fill pictures 100
    // square). The two half-turned strips hang up from their origins and are left out.
    std::vector<double> stripTopsAt(double x) const {
        // Collects one height for each strip whose width covers x. Strips overlap, so there may be
        // several, and where none reaches x the list is empty. The shears b and c are not taken
        // into the sum; a slightly tilted strip is treated as level.
        std::vector<double> out;
        for (std::size_t i = 0; i < m_root.children.size(); ++i) {
            const cLevelNode& s = child(i);
            if (!startsWith(s.name, "_worlds_ground") || s.a < 0) continue;
            // The picture of a "1d" strip sits 1.3 to the right inside its clip, and the clip's
            // stretch enlarges that offset too: with a = 2 the strip begins 2.6 right of its
            // origin.
            const double left = s.x + (s.name == "_worlds_ground1d" ? 1.3 * s.a : 0.0);
            const double w = 100.0 * s.a;
            const double h = 100.0 * s.d;
            // Both ends count as covered, so at a seam the two neighbours each give their height.
            if (x < left || x > left + w) continue;
            const double t = (x - left) / w;
            const char last = s.name.back();
            // y grows downward, so adding to it lowers the edge. With s.y = 100, h = 50 and t =
            // 0.25 an "a" strip gives 112.5, a "b" strip 137.5 and the others 100. The last letter
            // decides, so "3b" rises just as "1b" does.
            out.push_back(last == 'a' ? s.y + h * t : last == 'b' ? s.y + h * (1.0 - t) : s.y);
        }
        return out;
    }

    cLevelNode m_root;
};

bool isStrip(const std::string& n) { return startsWith(n, "_worlds_ground"); }
// Two underscores and a capital G set the decoration apart from the strips, so no name can pass
// both isStrip and this.
bool isDecoration(const std::string& n) { return startsWith(n, "_worlds__Ground__"); }
// The two excluded names share the plants' prefix but are sign posts, each a tube with a board;
// BuildingsSignsCarsAndShades checks them.
bool isPlant(const std::string& n) {
    return startsWith(n, "_worlds__plant_") && n != "_worlds__plant_Symbol_20" && n != "_worlds__plant_Symbol_21";
}
// The arguments are in atan2's order, y first. Called with (b, a) it gives the turn of a node's x
// axis in the range -180 to 180; as y points down, a positive turn is clockwise on the screen.
double degrees(double y, double x) { return std::atan2(y, x) * 180.0 / M_PI; }
// Negative when the matrix mirrors. A half turn has a and d both negative and still comes out
// positive, so the sign tells mirroring from turning.
double det(const cLevelNode& n) { return n.a * n.d - n.b * n.c; }

// Writes out runs with both ends included: {{49, 51}, {64, 64}} gives 49, 50, 51, 64. The runs are
// kept in the order given and are not sorted, so they must be listed ascending wherever the result
// is compared with rootChildren or named.
std::vector<std::size_t> indices(std::initializer_list<std::pair<std::size_t, std::size_t>> runs) {
    std::vector<std::size_t> out;
    for (auto [from, to] : runs) {
        for (std::size_t i = from; i <= to; ++i) out.push_back(i);
    }
    return out;
}

TEST_F(cLevel03Scenery, TerrainStripsByKind) {
    struct sKind {
        const char* name;
        const char* picture;
        // Where the picture sits inside its clip; nonzero for the "1d" kind alone, the same 1.3
        // that stripTopsAt allows for.
        double pictureX;
        std::vector<std::size_t> at;
    };
    const sKind kinds[] = {
        {"_worlds_ground1", "_worlds__convertetBitmaps_gr1", 0,
         indices({{49, 61}, {64, 64}, {67, 68}, {70, 70}, {79, 79}, {86, 87}, {90, 90}, {96, 96}, {100, 100}, {107, 111}})},
        {"_worlds_ground1a", "_worlds__convertetBitmaps_gr1a", 0,
         indices({{65, 65}, {72, 73}, {80, 80}, {82, 82}, {84, 85}, {94, 95}, {97, 99}, {105, 106}})},
        {"_worlds_ground1b", "_worlds__convertetBitmaps_gr1b", 0,
         indices({{62, 63}, {66, 66}, {71, 71}, {74, 74}, {77, 78}, {83, 83}, {91, 91}, {93, 93}})},
        {"_worlds_ground1c", "_worlds__convertetBitmaps_gr1c", 0, indices({{76, 76}, {89, 89}, {92, 92}, {101, 104}})},
        {"_worlds_ground1d", "_worlds__convertetBitmaps_gr1d", 1.3, indices({{69, 69}, {75, 75}, {81, 81}, {88, 88}})},
        {"_worlds_ground2", "_worlds__convertetBitmaps_gr2", 0,
         indices({{13, 17}, {19, 19}, {22, 22}, {24, 26}})},
        {"_worlds_ground2a", "_worlds__convertetBitmaps_gr2a", 0, indices({{18, 18}, {20, 21}, {23, 23}})},
        {"_worlds_ground3", "_worlds__convertetBitmaps_gr3", 0, indices({{0, 1}, {4, 5}, {7, 10}})},
        {"_worlds_ground3b", "_worlds__convertetBitmaps_gr3b", 0, indices({{2, 3}, {6, 6}})},
    };
    std::size_t strips = 0;
    for (const sKind& k : kinds) {
        SCOPED_TRACE(k.name);
        // Compares the full index list, so a strip that changed its kind shows up under both
        // names.
        EXPECT_EQ(named(k.name), k.at);
        for (std::size_t i : k.at) {
            const cLevelNode& s = child(i);
            EXPECT_EQ(s.type, "movie clip");
            ASSERT_EQ(s.children.size(), 1u);
            EXPECT_EQ(s.children[0].name, k.picture);
            EXPECT_EQ(s.children[0].type, "bitmap");
            EXPECT_EQ(s.children[0].x, k.pictureX);
            EXPECT_EQ(s.children[0].y, 0.0);
            EXPECT_EQ(matrixClass(s.children[0]), eMatrixClass::IDENTITY);
            // Holds for the two half-turned strips as well, since their negative a and d multiply
            // to a positive number.
            EXPECT_GT(det(s), 0.0) << i << ": no strip is mirrored";
        }
        strips += k.at.size();
    }
    // The kinds add up to 88 and so do the names with the strip prefix. Together the two checks
    // rule out a strip of a kind that the table does not list.
    EXPECT_EQ(strips, 88u);
    EXPECT_EQ(rootChildren(isStrip).size(), 88u);
    // These two lie between the "ground3" and "ground2" strips in draw order and are bare bitmaps
    // directly under the root, without a clip around them.
    for (std::size_t i : {11u, 12u}) {
        EXPECT_EQ(child(i).name, "_worlds__convertetBitmaps_setka");
        EXPECT_EQ(child(i).type, "bitmap");
        EXPECT_EQ(matrixClass(child(i)), eMatrixClass::IDENTITY);
    }
    EXPECT_EQ(child(11).x, 2921.7);
    EXPECT_EQ(child(11).y, 93.8);
    EXPECT_EQ(child(12).x, 2752.7);
    EXPECT_EQ(child(12).y, 95.8);
}

TEST_F(cLevel03Scenery, TerrainStretchesAndTurns) {
    // Stretch factors of the main terrain by size, |a| and |d| for the two turned strips.
    auto bucket = [](double v) {
        // The sign is dropped first, so the half-turned strips are sorted by size like the rest. A
        // value on a limit belongs to the higher bucket: 1.5 goes to bucket 2 and 8 to bucket 5.
        v = std::fabs(v);
        return v < 0.75 ? 0 : v < 1.5 ? 1 : v < 3 ? 2 : v < 5 ? 3 : v < 8 ? 4 : 5;
    };
    std::vector<int> aCounts(6, 0), dCounts(6, 0);
    int wider = 0;
    // The minima start far above and the maxima below any stretch that occurs, so the first strip
    // replaces them all.
    double aMin = 1e9, aMax = 0, dMin = 1e9, dMax = 0;
    for (std::size_t i = 49; i <= 111; ++i) {
        const cLevelNode& s = child(i);
        ++aCounts[static_cast<std::size_t>(bucket(s.a))];
        ++dCounts[static_cast<std::size_t>(bucket(s.d))];
        if (std::fabs(s.a) > std::fabs(s.d)) ++wider;
        aMin = std::min(aMin, std::fabs(s.a));
        aMax = std::max(aMax, std::fabs(s.a));
        dMin = std::min(dMin, std::fabs(s.d));
        dMax = std::max(dMax, std::fabs(s.d));
    }
    // Each of the 63 strips from 49 to 111 falls into one bucket per direction, so both lists add
    // up to 63. Changing one stretch can move a count from one bucket to another without changing
    // the sum.
    EXPECT_EQ(aCounts, (std::vector<int>{5, 23, 16, 9, 9, 1}));
    EXPECT_EQ(dCounts, (std::vector<int>{21, 19, 8, 10, 5, 0}));
    EXPECT_EQ(wider, 51);
    // Exact comparison is sound here: the matrix entries are whole multiples of 1/65536, which a
    // double holds without rounding. This one is 32113/65536.
    EXPECT_EQ(aMin, 0.4900054931640625);
    EXPECT_EQ(child(68).a, aMin);
    EXPECT_EQ(aMax, 12.861465454101562);
    EXPECT_EQ(child(49).a, aMax);
    EXPECT_EQ(dMin, 0.251861572265625);
    EXPECT_EQ(dMax, 6.4829559326171875);
    EXPECT_EQ(child(52).d, dMax);
    EXPECT_EQ(child(110).d, dMax);

    // Tilts and shears: only the back strips 0-10 (ground3 kind), 13-26 (ground2 kind but 15)
    // and the hump 50, 51 have b or c; the rest are plain stretches or the two half turns.
    for (std::size_t i = 0; i < 112; ++i) {
        const cLevelNode& s = child(i);
        if (!isStrip(s.name)) continue;
        // Exact zeros are asked for, so a trace of shear is enough to count as tilted. That is why
        // strip 15 belongs to the expected ones, with c at 3/65536 and b at zero.
        const bool tilted = s.b != 0 || s.c != 0;
        // The names are compared whole, so the "2a" and "3b" strips in the same back layers have
        // to be free of any shear.
        const bool expected = s.name == "_worlds_ground3" || (s.name == "_worlds_ground2") || i == 50 || i == 51;
        EXPECT_EQ(tilted, expected) << i;
        // Strip 15 stays out because its b is zero and its c positive; it is checked by itself
        // after the loop. The others turn clockwise by less than a twentieth of a degree.
        if (s.name == "_worlds_ground3" || (s.name == "_worlds_ground2" && i != 15)) {
            EXPECT_GT(s.b, 0.0) << i;
            EXPECT_LT(s.c, 0.0) << i;
            EXPECT_LT(degrees(s.b, s.a), 0.05) << i;
        }
    }
    EXPECT_EQ(child(15).b, 0.0);
    EXPECT_EQ(child(15).c, 0.0000457763671875);
    EXPECT_NEAR(degrees(child(50).b, child(50).a), -4.98, 0.01);
    EXPECT_NEAR(degrees(child(51).b, child(51).a), 7.51, 0.01);

    // The two half-turned strips hang up and to the left of their origins.
    struct sTurned {
        std::size_t index;
        double x, y, a, d;
    };
    // With a fill of 100 square, strip 103 reaches 129.6 to the left and 48.2 up from its origin,
    // which covers about x 4050.6 to 4180.2 and y -48.2 to 0. This is why stripTopsAt, which
    // measures to the right and down, passes over a negative a.
    for (const sTurned& t : {sTurned{103, 4180.2, 0, -1.2955322265625, -0.4819183349609375},
                             sTurned{104, 4091.5, 48.55, -1.045684814453125, -0.6847991943359375}}) {
        const cLevelNode& s = child(t.index);
        EXPECT_EQ(s.name, "_worlds_ground1c");
        EXPECT_EQ(s.x, t.x);
        EXPECT_EQ(s.y, t.y);
        EXPECT_EQ(s.a, t.a);
        EXPECT_EQ(s.d, t.d);
        EXPECT_EQ(s.b, 0.0);
        EXPECT_EQ(s.c, 0.0);
    }
    EXPECT_EQ(matrixClass(child(71)), eMatrixClass::IDENTITY);
    // Repeated matrices: the top row's three right strips, the deep twins 59 and 111.
    for (std::size_t i : {8u, 9u}) {
        // Strips 8 and 9 repeat the stretch and shear of strip 7; their places are checked in
        // RowsOfStripsCloseUp.
        EXPECT_EQ(child(i).a, child(7).a);
        EXPECT_EQ(child(i).b, child(7).b);
        EXPECT_EQ(child(i).c, child(7).c);
        EXPECT_EQ(child(i).d, child(7).d);
    }
    // The copy of strip 111 takes over the x of strip 59 before the comparison, so the two may
    // stand at different x but may not differ in the rest of what sameTree compares.
    EXPECT_TRUE(sameTree(child(59), [&] {
        cLevelNode twin = child(111);
        twin.x = child(59).x;
        return twin;
    }()));
}

TEST_F(cLevel03Scenery, RowsOfStripsCloseUp) {
    // The start stretch, the shelf of the upper band and the plateau's top row: side by side at
    // one top edge, each next origin within the earlier strip's width (fill pictures 100 wide).
    struct sRow {
        std::vector<std::size_t> strips;
        double top;
    };
    // The strips are listed from left to right, which is not the draw order throughout: 49 is
    // followed by 107 and 108.
    const sRow rows[] = {{{49, 107, 108}, -230.749}, {{24, 25, 26}, -16.949}, {{0, 7, 8, 9}, -195.199}};
    for (const sRow& row : rows) {
        for (std::size_t k = 0; k < row.strips.size(); ++k) {
            const cLevelNode& s = child(row.strips[k]);
            EXPECT_EQ(s.y, row.top) << row.strips[k];
            if (k == 0) continue;
            const cLevelNode& before = child(row.strips[k - 1]);
            EXPECT_GT(s.x, before.x);
            // No gap may open between neighbours, while an overlap is allowed. Strip 49 starts at
            // x -2068.149 and is 12.861 times 100 wide, so strip 107 has to begin at about -782.0
            // or further left.
            EXPECT_LE(s.x, before.x + 100.0 * before.a) << row.strips[k];
        }
    }
}

TEST_F(cLevel03Scenery, BuildingsSignsCarsAndShades) {
    struct sPlaced {
        std::size_t index;
        const char* name;
        const char* type;
        double x, y;
        // Counts the node itself along with what lies below it, so a clip with a single picture
        // has 2.
        int nodes;
    };
    const sPlaced placed[] = {
        {27, "_worlds__HOME_DOM_2", "movie clip", -2058.149, -732.149, 57},
        {30, "_worlds__HOME__DOM_1", "movie clip", -1069.499, -740.299, 25},
        {37, "_worlds__HOME__DOM_1", "movie clip", 3741.9, -705.799, 25},
        {45, "_worlds__tmp_black_half", "movie clip", 3432.3, 477.1, 2},
        {46, "_worlds__tmp_black_half", "movie clip", 2133.1, 301.6, 2},
        {47, "_worlds__tmp_black_half", "movie clip", 4236.35, 3.15, 2},
        {48, "_worlds__HOME__DOM_1", "movie clip", 1827.7, -527.649, 25},
        {191, "_worlds__plant_Symbol_20", "movie clip", 3543.1, 306.45, 5},
        {197, "_worlds__plant_Symbol_21", "movie clip", 3039.25, 97.45, 5},
        {262, "_worlds__HOME__GARAG_1", "movie clip", 4571.15, -464.649, 21},
        {271, "_worlds__machine_sign", "movie clip", 2838.7, 498.35, 2},
        {272, "_worlds__machine_sign", "movie clip", 2444.35, -122.099, 2},
        {288, "_worlds__HOME_DOM_2", "movie clip", 5073.85, -710.149, 57},
        {292, "_worlds__HOME_DOM_2", "movie clip", 6062.6, -710.149, 57},
        {305, "_worlds__machine_Car_Symbol_2128", "graphic", 2311.25, -129.049, 2},
        {317, "_worlds__machine_Car_Symbol_2128", "graphic", -1767.749, -338.099, 2},
    };
    // Summed over all the listed pieces, not kept per piece; the totals are compared after the
    // loop.
    std::map<std::string, int> types;
    for (const sPlaced& p : placed) {
        const cLevelNode& n = child(p.index);
        SCOPED_TRACE(p.index);
        EXPECT_EQ(n.name, p.name);
        EXPECT_EQ(n.type, p.type);
        EXPECT_EQ(n.x, p.x);
        EXPECT_EQ(n.y, p.y);
        int nodes = 0;
        walk(n, [&](const cLevelNode& k, int) {
            ++nodes;
            ++types[k.type];
            EXPECT_NE(k.type, "shape");
        });
        EXPECT_EQ(nodes, p.nodes);
        EXPECT_GT(det(n), 0.0) << "nothing here is mirrored";
    }
    // 145, 5 and 141 make 291, which is also the sum of the table's node counts, so there is no
    // room for a node of a fourth type. The five graphics are the garage's three trims and the two
    // cars.
    EXPECT_EQ(types["movie clip"], 145);
    EXPECT_EQ(types["graphic"], 5);
    EXPECT_EQ(types["bitmap"], 141);
    for (const char* name : {"_worlds__HOME_DOM_2", "_worlds__HOME__DOM_1", "_worlds__HOME__GARAG_1",
                             "_worlds__tmp_black_half", "_worlds__plant_Symbol_20", "_worlds__plant_Symbol_21",
                             "_worlds__machine_sign", "_worlds__machine_Car_Symbol_2128"}) {
        // Compares how often the table lists a name with how often the root has it, so a further
        // house or sign cannot be added without a table line.
        std::size_t count = 0;
        for (const sPlaced& p : placed) count += std::string(p.name) == name ? 1 : 0;
        EXPECT_EQ(named(name).size(), count) << name;
    }

    // The houses' inner layouts: children in their own (not grouped) order.
    const cLevelNode& dom2 = child(288);
    ASSERT_EQ(dom2.children.size(), 28u);
    EXPECT_EQ(dom2.children[1].name, "_worlds__HOME_window08");
    EXPECT_EQ(dom2.children[2].name, "_worlds__HOME_wall03");
    EXPECT_EQ(dom2.children[2].y, 0.05);
    EXPECT_EQ(dom2.children[17].name, "_worlds__HOME_build_shadow01");
    EXPECT_EQ(dom2.children[17].a, 1.4269256591796875);
    EXPECT_EQ(dom2.children[17].d, 2.3370361328125);
    // Adds the two origins without applying the house's own matrix. For y that is -710.149 + 0.05
    // = -710.099; the tolerance is there because such decimal sums are rounded in a double.
    EXPECT_NEAR(dom2.x + dom2.children[2].x, 5073.85, 1e-9);
    EXPECT_NEAR(dom2.y + dom2.children[2].y, -710.099, 1e-9);
    const cLevelNode& dom1 = child(37);
    ASSERT_EQ(dom1.children.size(), 12u);
    EXPECT_EQ(dom1.children[1].y, 9.05);
    EXPECT_EQ(dom1.children[9].name, "_worlds__HOME_window05a");
    EXPECT_EQ(dom1.children[9].children.at(0).name, "_worlds_bitmaps_wl_win05b_png");
    const cLevelNode& garage = child(262);
    ASSERT_EQ(garage.children.size(), 10u);
    // Child 5 is left out of the loop because it is a stretched piece, checked below. In the three
    // trims the clip's -23.999 and the picture's 24 nearly cancel, which puts the picture 0.001
    // below the garage's origin.
    for (std::size_t k : {3u, 4u, 6u}) {
        const cLevelNode& trim = garage.children[k];
        EXPECT_EQ(trim.name, "_worlds__Walls_Symbol_853e");
        EXPECT_EQ(trim.type, "graphic");
        EXPECT_EQ(trim.y, -23.999);
        EXPECT_EQ(trim.children.at(0).y, 24.0);
        EXPECT_NEAR(garage.y + trim.y + trim.children[0].y, -464.648, 1e-9);
    }
    EXPECT_EQ(garage.children[5].a, 1.4208831787109375);
    EXPECT_EQ(garage.children[5].d, 1.1956787109375);

    // Sign posts: post, then a board turned 150 and 35.1 degrees counter-clockwise.
    struct sBoard {
        std::size_t index;
        double x, y, a, b, c, d, turn;
    };
    // The turn follows from a and b: atan2(-0.5, -0.866) is -150 degrees, negative and so
    // counter-clockwise. For both boards c is the opposite of b and d equals a, which makes them
    // pure turns.
    for (const sBoard& s : {sBoard{191, 8.6, 32.05, -0.86602783203125, -0.5, 0.5, -0.86602783203125, -150},
                            sBoard{197, -32.549, -5.749, 0.8183441162109375, -0.5742645263671875,
                                   0.5742645263671875, 0.8183441162109375, -35.1}}) {
        const cLevelNode& n = child(s.index);
        ASSERT_EQ(n.children.size(), 2u);
        EXPECT_EQ(n.children[0].name, "_worlds__machine_fiish_tube");
        EXPECT_EQ(n.children[0].x, -2.999);
        EXPECT_EQ(n.children[0].children.at(0).name, "_worlds_Back_sign_tube_jpg");
        const cLevelNode& board = n.children[1];
        EXPECT_EQ(board.name, "_worlds__machine_sign");
        EXPECT_EQ(board.x, s.x);
        EXPECT_EQ(board.y, s.y);
        EXPECT_EQ(board.a, s.a);
        EXPECT_EQ(board.b, s.b);
        EXPECT_EQ(board.c, s.c);
        EXPECT_EQ(board.d, s.d);
        EXPECT_NEAR(degrees(board.b, board.a), s.turn, 0.05);
        EXPECT_GT(det(board), 0.0);
    }
    // The one true shear, and the loose board by save point 1 turned 30 degrees.
    EXPECT_EQ(child(272).a, 0.9999847412109375);
    // The shear is a single step of 1/65536, and a and d fall short of 1 by the same step. The
    // numbers are tiny but exact, so rounding them away would break these checks.
    EXPECT_EQ(child(272).b, 0.0);
    EXPECT_EQ(child(272).c, 0.0000152587890625);
    EXPECT_EQ(child(272).d, 0.9999847412109375);
    EXPECT_NEAR(degrees(child(271).b, child(271).a), -30.0, 1e-3);
    // The shades hold their picture 128 to the left of the clip and turn by their own matrix.
    const double turns[] = {7.47, 3.51, -0.57};
    // turns is indexed from 45, so its order has to follow the draw order of the shades.
    for (std::size_t i = 45; i <= 47; ++i) {
        const cLevelNode& shade = child(i);
        EXPECT_EQ(shade.children.at(0).name, "_worlds__convertetBitmaps_fadeHalfCircle");
        EXPECT_EQ(shade.children[0].x, -127.999);
        EXPECT_EQ(shade.children[0].y, 0.0);
        EXPECT_NEAR(degrees(shade.b, shade.a), turns[i - 45], 0.01) << i;
        // Measures the y axis, which in a pure turn points 90 degrees past the x axis: at 7.47 it
        // stands at 97.47. The same angle from both axes means that the shade is turned and not
        // skewed.
        EXPECT_NEAR(degrees(shade.d, shade.c) - 90.0, turns[i - 45], 0.01) << i;
    }
}

// A root child that does nothing but hold one picture, with the number of times it occurs in the
// level.
struct sWrapper {
    const char* name;
    const char* picture;
    int count;
};

// One line per name. The counts of a name must not be split over two lines, since named would find
// the full number for both.
const sWrapper DECORATION[] = {
    {"_worlds__Ground__grnd_plant_4", "_worlds_bitmaps_grnd_grass04_png", 50},
    {"_worlds__Ground__grnd_plant_4a", "_worlds_bitmaps_grnd_grass04a_png", 2},
    {"_worlds__Ground__grnd_plant_4b", "_worlds_bitmaps_grnd_grass04b_png", 17},
    {"_worlds__Ground__grnd_plant_Symbol_1944", "_worlds_bitmaps_grnd_grass07a_png", 5},
    {"_worlds__Ground__grnd_plant_Symbol_1947", "_worlds_bitmaps_grnd_grass01a_png", 1},
    {"_worlds__Ground__grnd_plant_Symbol_1951", "_worlds_bitmaps_grnd_grass02b_png", 1},
    {"_worlds__Ground__grnd_plant_Symbol_1953", "_worlds_bitmaps_grnd_grass03a_png", 2},
    {"_worlds__Ground__grnd_plant_Symbol_1958", "_worlds_bitmaps_grnd_grass05_png", 1},
    {"_worlds__Ground__grnd_plant_Symbol_1959", "_worlds_bitmaps_grnd_grass05a_png", 1},
    {"_worlds__Ground__grnd_plant_Symbol_1960", "_worlds_bitmaps_grnd_grass06_png", 1},
    {"_worlds__Ground__grnd_plant_Symbol_1961", "_worlds_bitmaps_grnd_grass06a_png", 1},
    {"_worlds__Ground__grnd_plant_Symbol_1962", "_worlds_bitmaps_grnd_grass07_png", 5},
    {"_worlds__Ground__grnd_dirt_4a", "_worlds_bitmaps_grnd_dirt04a_png", 2},
    {"_worlds__Ground__grnd_dirt_4b", "_worlds_bitmaps_grnd_dirt04b_png", 2},
    {"_worlds__Ground__grnd_dirt_Symbol_1839", "_worlds_bitmaps_grnd_dirt01a_png", 3},
    {"_worlds__Ground__grnd_dirt_Symbol_1840", "_worlds_bitmaps_grnd_dirt01b_png", 2},
    {"_worlds__Ground__grnd_dirt_Symbol_1842", "_worlds_bitmaps_grnd_dirt02a_png", 3},
    {"_worlds__Ground__grnd_dirt_Symbol_1845", "_worlds_bitmaps_grnd_dirt03a_png", 2},
    {"_worlds__Ground__grnd_dirt_Symbol_1851", "_worlds_bitmaps_grnd_dirt05a_png", 5},
    {"_worlds__Ground__grnd_dirt_Symbol_1853", "_worlds_bitmaps_grnd_dirt06a_png", 4},
    {"_worlds__Ground__grnd_dirt_Symbol_1855", "_worlds_bitmaps_grnd_dirt07a_png", 10},
    {"_worlds__Ground__grnd_rock_Symbol_30", "_worlds_bitmaps_grnd_rock01a_png", 1},
    {"_worlds__Ground__grnd_rock_Symbol_31", "_worlds_bitmaps_grnd_rock01b_png", 2},
    {"_worlds__Ground__grnd_rock_Symbol_35", "_worlds_bitmaps_grnd_rock02_png", 1},
    {"_worlds__Ground__grnd_rock_Symbol_40", "_worlds_bitmaps_grnd_rock03c_png", 1},
    {"_worlds__plant_2", "_worlds_bitmaps_obj_bush3a_png", 2},
    {"_worlds__plant_3", "_worlds_bitmaps_obj_bush4_png", 5},
    {"_worlds__plant_S_1", "_worlds_bitmaps_obj_bush1b_png", 3},
    {"_worlds__plant_S_2", "_worlds_bitmaps_obj_bush1c_png", 7},
    {"_worlds__plant_derevo_Symbol_2091", "_worlds_bitmaps_palm03_png", 2},
    {"_worlds__plant_derevo_Symbol_2093", "_worlds_bitmaps_palm02_png", 2},
    {"_worlds__plant_derevo_Symbol_2094", "_worlds_bitmaps_tree01_png", 5},
};

TEST_F(cLevel03Scenery, DecorationAndPlantWrappers) {
    std::size_t total = 0;
    for (const sWrapper& w : DECORATION) {
        SCOPED_TRACE(w.name);
        const std::vector<std::size_t> at = named(w.name);
        EXPECT_EQ(static_cast<int>(at.size()), w.count);
        // The inner picture carries no offset and no matrix, so place and turn of a piece can be
        // read from the root child alone. The later decoration tests rely on this.
        for (std::size_t i : at) {
            const cLevelNode& n = child(i);
            EXPECT_EQ(n.type, "graphic");
            ASSERT_EQ(n.children.size(), 1u);
            EXPECT_EQ(n.children[0].name, w.picture);
            EXPECT_EQ(n.children[0].type, "bitmap");
            EXPECT_EQ(n.children[0].x, 0.0);
            EXPECT_EQ(n.children[0].y, 0.0);
            EXPECT_EQ(matrixClass(n.children[0]), eMatrixClass::IDENTITY);
        }
        total += at.size();
    }
    // 151 is the 125 ground pieces plus 26 plants. The plant prefix finds 28, as the two sign
    // posts carry it too.
    EXPECT_EQ(total, 151u);
    EXPECT_EQ(rootChildren(isDecoration).size(), 125u);
    EXPECT_EQ(rootChildren([](const std::string& n) { return startsWith(n, "_worlds__plant_"); }).size(), 28u);
    // None of these names stands below the root.
    std::set<std::string> names;
    for (const sWrapper& w : DECORATION) names.insert(w.name);
    // The root is at depth 0 and the pieces themselves at depth 1, so the names are looked for
    // from depth 2 down.
    walk(m_root, [&](const cLevelNode& n, int depth) {
        if (depth > 1) {
            EXPECT_EQ(names.count(n.name), 0u) << n.name;
        }
    });
    // The layers of the plants and the decoration.
    EXPECT_EQ(rootChildren(isPlant), (std::vector<std::size_t>{28, 34, 35, 38, 39, 40, 41, 42, 43, 44, 140, 150, 151, 183,
                                                                201, 306, 307, 308, 309, 310, 311, 312, 313, 314, 315, 316}));
    // rootChildren returns ascending indices, so front and back are the lowest and the highest
    // layer of the decoration.
    const std::vector<std::size_t> decoration = rootChildren(isDecoration);
    EXPECT_EQ(decoration.front(), 115u);
    EXPECT_EQ(decoration.back(), 301u);
}

TEST_F(cLevel03Scenery, DecorationMatrixClasses) {
    int identity = 0, turned = 0, mirrored = 0, pastQuarter = 0, exactPairs = 0, stepPairs = 0;
    int grassTurned = 0, grassClockwise = 0;
    std::vector<std::size_t> fifteens, steps;
    for (std::size_t i = 0; i < m_root.children.size(); ++i) {
        const cLevelNode& n = child(i);
        if (!isDecoration(n.name) && !isPlant(n.name)) continue;
        // The lengths of the transformed x and y axes. Both stay within 0.011 of 1, so a piece may
        // be turned or mirrored but not resized.
        EXPECT_NEAR(std::hypot(n.a, n.b), 1.0, 0.011) << i << ": nothing is stretched";
        EXPECT_NEAR(std::hypot(n.c, n.d), 1.0, 0.011) << i;
        if (matrixClass(n) == eMatrixClass::IDENTITY) {
            ++identity;
            continue;
        }
        // A mirrored piece has its x axis reversed, so the turn is read from the y axis instead.
        // Taking it from a and b would add a half turn: a plain mirror, with a = -1 and b = 0,
        // would give 180 instead of 0.
        const bool mirror = det(n) < 0;
        double turn = 0;
        bool exact = false;
        if (mirror) {
            ++mirrored;
            turn = degrees(-n.c, n.d);
            exact = n.b == n.c && n.a == -n.d;
            // A mirrored turn has b equal to c. Up to two steps of 1/65536 are let through for
            // values that were rounded separately.
            EXPECT_NEAR(n.b, n.c, 2.5 / 65536) << i;
        } else {
            ++turned;
            turn = degrees(n.b, n.a);
            exact = n.b == -n.c && n.a == n.d;
            EXPECT_NEAR(n.b, -n.c, 2.5 / 65536) << i << ": turned, never skewed";
            // Both negative means a turn of more than 90 degrees, in either direction.
            if (n.a < 0 && n.d < 0) ++pastQuarter;
        }
        (exact ? exactPairs : stepPairs) += 1;
        // Pieces whose two axes were rounded apart by a step or two. They are listed by index so
        // that the exact values of just these pieces can be kept.
        if (!exact) steps.push_back(i);
        // Finds turns at a multiple of 15 degrees, give or take 0.15. 74.9 / 15 is 4.993 and
        // counts, 74.8 / 15 is 4.987 and does not. Zero is a multiple as well, so a mirrored piece
        // without a turn is included.
        if (std::fabs(turn / 15.0 - std::round(turn / 15.0)) < 0.01) fifteens.push_back(i);
        // Mirrored grass and grass past a quarter turn are left out, since the range from -39.4 to
        // 60 describes tufts that stand upright on a slope.
        if (startsWith(n.name, "_worlds__Ground__grnd_plant") && !mirror && !(n.a < 0 && n.d < 0)) {
            ++grassTurned;
            if (turn > 0) ++grassClockwise;
            EXPECT_GE(turn, -39.4 - 0.05) << i;
            EXPECT_LE(turn, 60.0 + 0.05) << i;
        }
    }
    // Identity, turned and mirrored pieces make 66 + 68 + 17 = 151, the total of
    // DecorationAndPlantWrappers. The exact and the stepped ones make 74 + 11 = 85, which is the
    // turned and mirrored together.
    EXPECT_EQ(identity, 66);
    EXPECT_EQ(turned, 68);
    EXPECT_EQ(mirrored, 17);
    EXPECT_EQ(pastQuarter, 10);
    EXPECT_EQ(exactPairs, 74);
    EXPECT_EQ(stepPairs, 11);
    EXPECT_EQ(steps, (std::vector<std::size_t>{169, 171, 173, 181, 185, 188, 196, 198, 207, 215, 227}));
    EXPECT_EQ(fifteens, (std::vector<std::size_t>{39, 40, 152, 154, 159, 163, 168, 171, 173, 194, 195, 198, 201, 203,
                                                   213, 217}));
    EXPECT_EQ(grassTurned, 40);
    EXPECT_EQ(grassClockwise, 29);
}

TEST_F(cLevel03Scenery, GrassRows) {
    struct sRow {
        const char* label;
        std::vector<std::size_t> at;
        std::vector<double> ys;
    };
    // at and ys run in parallel, so row A lists 127 before 123 to keep tufts of one height
    // together. Row B has 13 tufts and 12 heights because the last one, 296, stands at another
    // height.
    const sRow rows[] = {
        {"A", {115, 116, 117, 118, 119, 121, 127, 123, 126, 128, 132, 133},
         {-238.649, -238.649, -238.649, -238.649, -238.649, -238.649, -238.649, -241.899, -241.899, -241.899,
          -242.399, -242.399}},
        {"B", indices({{135, 139}, {141, 147}, {296, 296}}), std::vector<double>(12, -30.199)},
        {"C", indices({{219, 226}, {263, 269}, {289, 291}}), std::vector<double>(18, -209.699)},
    };
    for (const sRow& row : rows) {
        SCOPED_TRACE(row.label);
        std::vector<double> xs;
        for (std::size_t k = 0; k < row.at.size(); ++k) {
            const cLevelNode& n = child(row.at[k]);
            EXPECT_EQ(n.name, "_worlds__Ground__grnd_plant_4") << row.at[k];
            EXPECT_EQ(matrixClass(n), eMatrixClass::IDENTITY) << row.at[k];
            // Skips the height of a tuft that has no entry in ys; for 296 it is checked below.
            if (k < row.ys.size()) {
                EXPECT_EQ(n.y, row.ys[k]) << row.at[k];
            }
            xs.push_back(n.x);
        }
        // adjacent_find sees equal neighbours only, so the places have to be sorted before
        // duplicates can be found.
        std::sort(xs.begin(), xs.end());
        EXPECT_EQ(std::adjacent_find(xs.begin(), xs.end()), xs.end()) << "one tuft per place";
    }
    EXPECT_EQ(child(115).x, -2069.399);
    EXPECT_NEAR(child(49).x - child(115).x, 1.25, 1e-9);
    EXPECT_EQ(child(296).x, 2388.3);
    EXPECT_EQ(child(296).y, -26.899);
    // Row C: nine pairs exactly 106 apart.
    std::vector<double> c;
    // Left in draw order on purpose: the pairs are made of tufts drawn one after the other, the
    // second 106 to the right of the first. Sorting by x could bring other tufts next to each
    // other.
    for (std::size_t i : rows[2].at) c.push_back(child(i).x);
    int pairs = 0;
    for (std::size_t k = 0; k + 1 < c.size(); k += 2) pairs += std::fabs(c[k + 1] - c[k] - 106.0) < 1e-9 ? 1 : 0;
    EXPECT_EQ(pairs, 9);
    // Row B from x 1545.55 on: four pairs 102.5 apart.
    std::vector<double> b;
    for (std::size_t i : rows[1].at) {
        // The height leaves out tuft 296, and the x limit the tufts further left. Eight remain;
        // the ASSERT makes sure of that before the loop reads b[k + 1].
        if (child(i).y == -30.199 && child(i).x >= 1545.55) b.push_back(child(i).x);
    }
    std::sort(b.begin(), b.end());
    ASSERT_EQ(b.size(), 8u);
    // Checks the distance within each pair; the distance from one pair to the next is left open.
    for (std::size_t k = 0; k < 8; k += 2) EXPECT_NEAR(b[k + 1] - b[k], 102.5, 1e-9);
    // The other start-stretch pieces lie between the row's tufts.
    for (std::size_t i : {120u, 122u, 124u, 125u, 129u, 130u, 131u, 134u}) {
        // These eight and the twelve tufts of row A make up the whole run from 115 to 134.
        EXPECT_TRUE(isDecoration(child(i).name)) << i;
        EXPECT_GE(child(i).y, -290.699) << i;
        EXPECT_LE(child(i).y, -237.799) << i;
    }
}

// The stretches of ground decoration, ordered along the course: which draw indices, how many
// grass, dirt and rock pieces, and the extents their origins keep to.
TEST_F(cLevel03Scenery, DecorationStretches) {
    struct sStretch {
        const char* label;
        std::vector<std::size_t> at;
        int grass, dirt, rock;
        // Limits for the origins of the pieces, ends included. y0 is the upper limit on the screen
        // and y1 the lower, as y grows downward.
        double x0, x1, y0, y1;
    };
    const sStretch stretches[] = {
        {"start", indices({{115, 134}}), 15, 5, 0, -2069.399, 400.05, -290.699, -237.799},
        {"drop", {148, 149, 152, 153, 154}, 4, 1, 0, 644.55, 913.85, -276.699, -42.299},
        {"slope from the drop", {155, 156, 157, 158, 159, 160, 164}, 7, 0, 0, 920.5, 1715.6, 105.35, 370.85},
        {"row B", indices({{135, 139}, {141, 147}, {296, 296}}), 13, 0, 0, 1086.75, 2388.3, -30.199, -26.899},
        {"first hollow", indices({{161, 163}, {165, 176}, {193, 193}}), 6, 10, 0, 1817.8, 2470.3, 203.1, 481},
        {"right of save point 2", {204, 205, 297}, 3, 0, 0, 2566, 2884.6, -90.999, 91.25},
        {"by save point 1", {188, 194, 270}, 3, 0, 0, 2642.05, 2919.8, 494, 595.05},
        {"slopes", {182, 190, 192, 195, 196, 198, 199, 200, 202, 203, 206, 207, 208, 218, 295}, 11, 0, 4, 3035.95,
         3731.4, -177.649, 465.45},
        {"second hollow", {177, 178, 179, 180, 181, 184, 185, 186, 187, 189}, 0, 10, 0, 3193.55, 3582.2, 514.1, 668.7},
        {"row C", indices({{219, 226}, {263, 269}, {289, 291}}), 18, 0, 0, 3738.25, 5501.05, -209.699, -209.699},
        {"third hollow", indices({{209, 217}, {227, 227}}), 2, 7, 1, 3914.05, 4346.55, -41.699, 203.7},
        {"crest", {228, 298, 299, 300, 301}, 5, 0, 0, 4153.45, 4793.95, -61.899, 87.65},
    };
    std::set<std::size_t> seen;
    for (const sStretch& s : stretches) {
        SCOPED_TRACE(s.label);
        int grass = 0, dirt = 0, rock = 0;
        for (std::size_t i : s.at) {
            const cLevelNode& n = child(i);
            // insert reports false for an index seen before, so a piece listed in two stretches
            // fails here.
            EXPECT_TRUE(seen.insert(i).second) << i;
            grass += startsWith(n.name, "_worlds__Ground__grnd_plant") ? 1 : 0;
            dirt += startsWith(n.name, "_worlds__Ground__grnd_dirt") ? 1 : 0;
            rock += startsWith(n.name, "_worlds__Ground__grnd_rock") ? 1 : 0;
            EXPECT_GE(n.x, s.x0) << i;
            EXPECT_LE(n.x, s.x1) << i;
            EXPECT_GE(n.y, s.y0) << i;
            EXPECT_LE(n.y, s.y1) << i;
        }
        EXPECT_EQ(grass, s.grass);
        EXPECT_EQ(dirt, s.dirt);
        EXPECT_EQ(rock, s.rock);
    }
    // 125 different indices, with grass, dirt and rock also adding up to 125, cover the decoration
    // exactly once. A new piece has to be given to one of the stretches.
    EXPECT_EQ(seen.size(), 125u);
    // Leftmost and rightmost pieces of the stretches where the ground lets them stand there.
    EXPECT_EQ(child(149).x, 644.55);
    EXPECT_EQ(child(148).x, 913.85);
    EXPECT_EQ(child(152).y, -276.699);
    EXPECT_EQ(child(154).y, -42.299);
    EXPECT_EQ(child(160).x, 1715.6);
    EXPECT_EQ(child(160).y, 370.85);
    EXPECT_EQ(child(172).x, 1817.8);
    EXPECT_EQ(child(165).x, 2470.3);
    EXPECT_EQ(child(193).y, 203.1);
    EXPECT_EQ(child(166).y, 481.0);
    EXPECT_EQ(child(205).y, 91.25);
    EXPECT_EQ(child(202).y, -177.649);
    EXPECT_EQ(child(218).x, 3731.4);
    EXPECT_EQ(child(185).x, 3193.55);
    EXPECT_EQ(child(217).x, 3914.05);
    EXPECT_EQ(child(227).y, -41.699);
}

// The pieces placed by rule, not by the tables: the middle of each one's ground line (13.4
// below its top for grass, 10.4 for dirt) lies on the top edge of a terrain strip, and each
// keeps the turn its stretch gives it.
TEST_F(cLevel03Scenery, AuthoredPiecesStandOnTheGround) {
    // u is measured in the piece's own unturned picture, along its width. In the last table, which
    // gives angles alone, it is 0 and not used.
    struct sPiece {
        std::size_t index;
        double turn;
        double u;  // how far along its ground line the piece meets the ground
    };
    const sPiece grass[] = {{148, 9.1, 63},   {149, 21.3, 20},  {153, 52.9, 63},  {154, 60.0, 63},
                            {160, -39.1, 63}, {161, 0, 63},     {162, 0, 63},     {163, 15.0, 63},
                            {174, 25.8, 63},  {193, 20.6, 63},  {192, -22.5, 63}, {195, -15.0, 63},
                            {196, -22.0, 63}, {202, -23.0, 63}, {203, 30.0, 63},  {205, 49.8, 63},
                            {207, 51.3, 40},  {208, 8.5, 63},   {217, 15.0, 63},  {218, -21.0, 63},
                            {227, -4.3, 20},  {297, 46.1, 40}};
    const sPiece dirt[] = {{152, 75.0, 90}, {165, -11.2, 66}, {166, 33.0, 66}, {175, 42.5, 66}, {185, 34.3, 66}};
    // line is how far the ground line lies below the picture's top, before the piece is turned.
    auto check = [&](const sPiece& p, double line) {
        const cLevelNode& n = child(p.index);
        SCOPED_TRACE(p.index);
        EXPECT_NEAR(degrees(n.b, n.a), p.turn, 0.02);
        // Carries the point (u, line) from the picture into the level by the piece's matrix. An
        // unturned tuft with u = 63 meets the ground 63 right of its origin and 13.4 below it. For
        // piece 152, turned 75 degrees with u = 90 and line = 10.4, the point lies about 13.2 to
        // the right and 89.6 below.
        const double x = n.x + n.a * p.u + n.c * line;
        const double y = n.y + n.b * p.u + n.d * line;
        // Stays at 1e9 when no strip covers x, so a piece standing over a gap fails the check
        // below.
        double nearest = 1e9;
        for (double top : stripTopsAt(x)) nearest = std::min(nearest, std::fabs(top - y));
        // The nearest edge counts, whether it lies above or below the point, and back strips count
        // as well as main ones.
        EXPECT_LE(nearest, 6.0) << "at " << x << ", " << y;
    };
    for (const sPiece& p : grass) check(p, 13.4);
    for (const sPiece& p : dirt) check(p, 10.4);
    // Turns given only as angles, at their given places.
    const sPiece turns[] = {{122, 21.9, 0}, {129, -10.3, 0}, {130, 10.3, 0}, {134, 5.5, 0}, {182, 3.2, 0},
                            {204, 37.6, 0}, {206, -43.1, 0}, {270, 4.1, 0},  {172, 62.5, 0}};
    for (const sPiece& p : turns) EXPECT_NEAR(degrees(child(p.index).b, child(p.index).a), p.turn, 0.02) << p.index;
}

// Unlike sWrapper, this lists the draw indices themselves, so a prop that changes its layer is
// noticed even when the counts stay the same.
struct sProp {
    const char* name;
    const char* picture;
    std::vector<std::size_t> at;
};

TEST_F(cLevel03Scenery, ConstructionProps) {
    const sProp props[] = {
        {"_worlds__Construct__Zabor_Symbol_934", "_worlds_bitmaps_fence03_png", {29, 31, 32, 33, 36}},
        {"_worlds__Construct__boxes_Symbol_2010", "_worlds_bitmaps_obj_box1a_png",
         indices({{244, 254}, {256, 258}, {260, 261}, {275, 280}, {282, 285}, {287, 287}})},
        {"_worlds__Construct__boxes_Symbol_2014", "_worlds_bitmaps_obj_box2b_png", {234, 237, 241}},
        {"_worlds__Construct__boxes_Symbol_2017", "_worlds_bitmaps_obj_box3b_png", {231, 233, 240}},
        {"_worlds__Construct__boxes_Symbol_2018", "_worlds_bitmaps_obj_box3c_png", {232}},
        {"_worlds__Construct__barrels_Symbol_2006", "_worlds_bitmaps_obj_barrel2_png", {229, 238, 286}},
        {"_worlds__Construct__barrels_Symbol_2009", "_worlds_bitmaps_obj_barrel5_png", {236}},
        {"_worlds__Construct__Palki_lestnica_Symbol_827", "_worlds_bitmaps_conc_plane01_png", {293}},
        {"_worlds__Construct__Palki_lestnica_Symbol_830", "_worlds_bitmaps_conc_plane04_png", {235, 273, 281}},
        {"_worlds__Construct__Palki_lestnica_Symbol_837", "_worlds_bitmaps_pallet00_png", {242, 243}},
        {"_worlds__Construct__Palki_lestnica_Symbol_840", "_worlds_bitmaps_pallet03_png", {259}},
        {"_worlds__Construct__Palki_lestnica_Symbol_841", "_worlds_bitmaps_pallet04_png", {230, 255}},
        {"_worlds__Construct__Cabel_Symbol_808", "_worlds_bitmaps_cabel_weel01_png", {239}},
        {"_worlds__Construct_Symbol_847", "_worlds_bitmaps_support02_png", {274}},
        {"_worlds__Construct_Symbol_849", "_worlds_bitmaps_support_wood_png", {294}},
    };
    std::size_t total = 0;
    int identity = 0, mirrored = 0, tilted = 0;
    for (const sProp& p : props) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(named(p.name), p.at);
        for (std::size_t i : p.at) {
            const cLevelNode& n = child(i);
            EXPECT_EQ(n.type, "graphic");
            ASSERT_EQ(n.children.size(), 1u);
            EXPECT_EQ(n.children[0].name, p.picture);
            EXPECT_EQ(n.children[0].x, 0.0);
            EXPECT_EQ(n.children[0].y, 0.0);
            EXPECT_EQ(matrixClass(n.children[0]), eMatrixClass::IDENTITY);
            const eMatrixClass m = matrixClass(n);
            // The three classes add up to 42 + 8 + 5 = 55, so no prop has a matrix of another
            // class. The five tilted ones are those measured below.
            identity += m == eMatrixClass::IDENTITY ? 1 : 0;
            mirrored += m == eMatrixClass::MIRROR ? 1 : 0;
            tilted += m == eMatrixClass::OTHER ? 1 : 0;
        }
        total += p.at.size();
    }
    EXPECT_EQ(total, 55u);
    EXPECT_EQ(rootChildren([](const std::string& n) { return startsWith(n, "_worlds__Construct"); }).size(), 55u);
    EXPECT_EQ(identity, 42);
    EXPECT_EQ(mirrored, 8);
    EXPECT_EQ(tilted, 5);
    struct sTilt {
        std::size_t index;
        double turn, scaleX, scaleY;
    };
    // Piece 235 is the one that is resized as well as turned, and by different amounts in x and y.
    for (const sTilt& t : {sTilt{230, -2.3, 1, 1}, sTilt{255, -10.6, 1, 1}, sTilt{259, -15.6, 1, 1},
                           sTilt{293, -10.3, 1, 1}, sTilt{235, 8.5, 0.81, 0.85}}) {
        const cLevelNode& n = child(t.index);
        EXPECT_NEAR(degrees(n.b, n.a), t.turn, 0.05) << t.index;
        EXPECT_NEAR(std::hypot(n.a, n.b), t.scaleX, 0.005) << t.index;
        EXPECT_NEAR(std::hypot(n.c, n.d), t.scaleY, 0.005) << t.index;
    }
    // The fence row on the start stretch, about 220 apart.
    for (std::size_t i : {29u, 31u, 32u, 33u, 36u}) EXPECT_EQ(child(i).y, -386.649) << i;
    // The two ends lie 882.05 apart, which makes four gaps of 220.5 on average.
    EXPECT_EQ(child(29).x, -562.099);
    EXPECT_EQ(child(36).x, 319.95);

    // The crate stair: four columns of 3, 3, 4 and 6 crates, the top one just under the garage.
    std::map<double, std::vector<double>> columns;
    for (std::size_t i = 244; i <= 261; ++i) {
        if (child(i).name != "_worlds__Construct__boxes_Symbol_2010") continue;
        // One crate stands 3 to the right of its column. The map tells columns apart by exact x,
        // so this crate is put under the column's own x; otherwise it would open a fifth column.
        const double x = child(i).x == 4443.05 ? 4440.05 : child(i).x;
        columns[x].push_back(child(i).y);
    }
    const std::map<double, std::size_t> heights = {{4395.05, 3}, {4440.05, 3}, {4486.05, 4}, {4531.05, 6}};
    ASSERT_EQ(columns.size(), 4u);
    for (const auto& [x, tops] : columns) {
        // heights.at throws for an x that is not in the table, so a shifted column fails instead
        // of passing with a default height.
        EXPECT_EQ(tops.size(), heights.at(x)) << x;
        // The largest y is the lowest crate, so this says that the four columns stand on one
        // level.
        EXPECT_EQ(*std::max_element(tops.begin(), tops.end()), -245.099) << x;
    }
    // The smallest y is the top crate. From -245.099 up to -461.099 are 216 units, five steps of
    // 43.2 for six crates.
    EXPECT_EQ(*std::min_element(columns[4531.05].begin(), columns[4531.05].end()), -461.099);
    EXPECT_NEAR(child(262).y - (-461.099), -3.55, 1e-9);
    // The garage-roof stack: five and six crates, the highest at the first house's roof.
    int left = 0, right = 0;
    // Zero is a valid starting point because the stack lies at negative y, and the smaller value
    // is the higher crate.
    double highest = 0;
    for (std::size_t i = 273; i <= 287; ++i) {
        const cLevelNode& n = child(i);
        // Pallets, barrels and supports share this index range and are passed over. Of the crates,
        // those left of x 5020 form one column group and the rest the other, to which crate 287 at
        // 5039.15 belongs.
        if (n.name != "_worlds__Construct__boxes_Symbol_2010") continue;
        (n.x < 5020 ? left : right) += 1;
        highest = std::min(highest, n.y);
    }
    EXPECT_EQ(left, 5);
    EXPECT_EQ(right, 6);
    EXPECT_EQ(highest, -715.649);
    EXPECT_EQ(child(287).x, 5039.15);
}

}  // namespace
