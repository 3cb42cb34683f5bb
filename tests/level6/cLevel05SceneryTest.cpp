/*
 * Pins the scenery in the node tree that cLevel05 describes: terrain, rocks, ground cover, slabs,
 * plants and signs. The tests pick root children by draw index or name prefix, measure or tally
 * them, and compare the results with expected values. Two conventions run through the checks: y
 * grows downward, so the highest node has the smallest y, and (a, b) and (c, d) are the columns of
 * a node's matrix. Several tests rely on the same index ranges, 0 to 44 for the back terrain and
 * 118 to 275 for the main terrain, so a node moved in the root's list can affect more than one of
 * them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "../common/LevelTreeWalk.h"
#include "levels/cLevel05.h"

using namespace level_test;

namespace {

class cLevel05Scenery : public ::testing::Test {
protected:
    // The tree is kept by value in m_root, so the temporary cLevel05 is not needed after this
    // line.
    cLevel05Scenery() : m_root(cLevel05().getLevelDescription()) {}
    // A negative index turns into a huge one in the cast, so at() throws for it just as for one
    // past the end.
    const cLevelNode& child(int i) const { return m_root.children.at(static_cast<std::size_t>(i)); }
    cLevelNode m_root;
};

// Determinant of the matrix, negative when the node is mirrored. A half turn (a = d = -1) gives 1
// and a mirror (a = -1, d = 1) gives -1, which the sign of a alone could not tell apart.
double det(const cLevelNode& n) { return n.a * n.d - n.b * n.c; }

TEST_F(cLevel05Scenery, MainTerrainBlocksAndStrips) {
    // Root indices, origin extents and strips per symbol (1, 1a, 1b, 1c, 1d) of each block.
    struct sBlock {
        // Inclusive root indices; a block of one strip has first equal to last.
        int first, last;
        double x0, x1, y0, y1;
        int perSymbol[5];
    };
    // The blocks join from 118 to 275, so each strip belongs to exactly one. The perSymbol counts
    // add up to the block's length: 5 + 5 + 7 + 0 + 3 = 20 for 118 to 137.
    const sBlock blocks[] = {
        {118, 137, -2004.599, -891.899, -408.249, 556.05, {5, 5, 7, 0, 3}},
        {138, 140, -292.349, 103.7, -61.949, 158.3, {0, 3, 0, 0, 0}},
        {141, 144, 696.55, 1196.3, -296.249, -140.099, {0, 4, 0, 0, 0}},
        {145, 158, -3563.149, -2267.099, 303.9, 622.75, {9, 4, 1, 0, 0}},
        {159, 166, -1644.199, -694.999, -78.499, 352.4, {8, 0, 0, 0, 0}},
        {167, 174, -2132.399, -1722.649, -184.299, 168.85, {4, 0, 1, 2, 1}},
        {175, 183, -298.049, 1467.1, -65.849, 224.35, {9, 0, 0, 0, 0}},
        {184, 188, 327.55, 1077.45, -287.149, 162.4, {2, 0, 2, 0, 1}},
        {189, 191, 1749.55, 2495.6, 22.9, 92, {3, 0, 0, 0, 0}},
        {192, 192, 3267.4, 3267.4, 87.95, 87.95, {1, 0, 0, 0, 0}},
        {193, 193, 2478, 2478, 23.45, 23.45, {0, 1, 0, 0, 0}},
        {194, 203, 685.8, 1853.2, -715.199, -414.199, {6, 0, 2, 0, 2}},
        {204, 226, -618.499, 258.5, -556.049, 25, {9, 4, 2, 0, 8}},
        {227, 257, -2855.799, -1963.549, -1138.749, 101.5, {12, 8, 3, 3, 5}},
        {258, 259, -2057.699, -1719.199, 614.75, 618.75, {2, 0, 0, 0, 0}},
        {260, 275, 268.9, 1063.25, -292.849, 121.1, {10, 3, 1, 0, 2}},
    };
    const std::string symbols[] = {"_worlds_ground1", "_worlds_ground1a", "_worlds_ground1b", "_worlds_ground1c",
                                   "_worlds_ground1d"};
    auto distance = [&](int i, int j) { return std::hypot(child(i).x - child(j).x, child(i).y - child(j).y); };
    for (const sBlock& b : blocks) {
        double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
        int per[5] = {0, 0, 0, 0, 0};
        for (int i = b.first; i <= b.last; ++i) {
            const cLevelNode& s = child(i);
            x0 = std::min(x0, s.x), x1 = std::max(x1, s.x), y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
            // Whole names are compared, so a _worlds_ground1a strip is not counted under
            // _worlds_ground1 as well.
            for (int k = 0; k < 5; ++k) per[k] += s.name == symbols[k];
            if (i < b.last) {
                // This is what makes a block: strips that follow each other in draw order have
                // origins at most 700 apart, while the step to the next block, checked after the
                // loop, is longer.
                EXPECT_LE(distance(i, i + 1), 700.0) << "strips " << i << " and " << i + 1;
            }
        }
        // 275 is the last main terrain strip, so the distance to its successor says nothing about
        // blocks.
        if (b.last < 275) {
            EXPECT_GT(distance(b.last, b.last + 1), 700.0) << "block ends at " << b.last;
        }
        // Exact comparison works because a minimum or maximum is one of the stored values, with no
        // arithmetic done on it.
        EXPECT_EQ(x0, b.x0) << b.first;
        EXPECT_EQ(x1, b.x1) << b.first;
        EXPECT_EQ(y0, b.y0) << b.first;
        EXPECT_EQ(y1, b.y1) << b.first;
        for (int k = 0; k < 5; ++k) EXPECT_EQ(per[k], b.perSymbol[k]) << "block at " << b.first << " symbol " << k;
    }
    // Every strip one upright picture, stretched, never at its own proportions; the three skewed
    // strips of the left chain alone have b other than 0.
    for (int i = 118; i <= 275; ++i) {
        const cLevelNode& s = child(i);
        EXPECT_GT(s.a, 0.0) << i;
        EXPECT_GT(s.d, 0.0) << i;
        EXPECT_EQ(s.c, 0.0) << i;
        EXPECT_NE(s.a, s.d) << i;
        // With c at 0, a b other than 0 slants the horizontal edges and leaves the vertical ones
        // upright. The value -0.0046 pinned below lifts the far end by about 4.6 over 1000 units
        // of the strip's own width.
        EXPECT_EQ(s.b != 0.0, i >= 230 && i <= 232) << i;
        ASSERT_EQ(s.children.size(), 1u);
        EXPECT_EQ(s.children[0].x, s.name == "_worlds_ground1d" ? 1.3 : 0.0) << i;
    }
    EXPECT_EQ(child(231).b, -0.0046234130859375);
    EXPECT_EQ(child(232).d, 3.8851318359375);
}

TEST_F(cLevel05Scenery, MainTerrainTopsPerBand) {
    // The highest and lowest strip top (origin y) among the origins of each band of 250 in x, with
    // the strips that give them; the skewed strips give no band's value.
    struct sBand {
        double start;
        int strips;
        // Root indices of strips, not heights; -1 marks a band without strips.
        int highest, lowest;
    };
    // The strip counts add up to 158, the number of indices from 118 to 275, so the bands from
    // -3750 up to 3500 leave no strip out.
    const sBand bands[] = {
        {-3750, 2, 152, 154},  {-3500, 1, 153, 153},  {-3250, 3, 156, 151},  {-3000, 9, 234, 150},  {-2750, 16, 236, 149},
        {-2500, 10, 239, 158}, {-2250, 7, 244, 258},  {-2000, 6, 245, 136},  {-1750, 9, 126, 259},  {-1500, 7, 124, 161},
        {-1250, 6, 122, 162},  {-1000, 6, 120, 165},  {-750, 7, 214, 166},   {-500, 11, 212, 175},  {-250, 3, 226, 176},
        {0, 8, 208, 177},      {250, 9, 184, 178},    {500, 11, 197, 179},   {750, 10, 199, 180},   {1000, 9, 201, 183},
        {1250, 1, 182, 182},   {1500, 2, 202, 189},   {1750, 1, 203, 203},   {2000, 1, 190, 190},   {2250, 2, 193, 191},
        {2500, 0, -1, -1},     {2750, 0, -1, -1},     {3000, 0, -1, -1},     {3250, 1, 192, 192},
    };
    for (const sBand& b : bands) {
        int n = 0;
        double high = 1e9, low = -1e9;
        for (int i = 118; i <= 275; ++i) {
            const cLevelNode& s = child(i);
            // The band is half open, so a strip exactly on a border is counted once, in the band
            // to its right.
            if (s.x < b.start || s.x >= b.start + 250) continue;
            ++n;
            // Comes after ++n on purpose: the skewed strips count towards the band's number but
            // not towards its tops.
            if (i >= 230 && i <= 232) continue;
            high = std::min(high, s.y);
            low = std::max(low, s.y);
        }
        EXPECT_EQ(n, b.strips) << "band from " << b.start;
        if (b.highest < 0) continue;
        // Compares heights, not indices, so another strip at the same y would satisfy it too.
        EXPECT_EQ(high, child(b.highest).y) << "band from " << b.start;
        EXPECT_EQ(low, child(b.lowest).y) << "band from " << b.start;
    }
}

TEST_F(cLevel05Scenery, BackTerrainGroups) {
    struct sGroup {
        // A list rather than a range, because draw order interleaves the groups: 40 lies apart
        // from 36 to 44, and 34 belongs with 25 and 26. Together the lists hold each index from 0
        // to 44 once.
        std::vector<int> members;
        double x0, x1, y0, y1;
        int perSymbol[5];  // 2, 2a, 2b, 2c, 2d
    };
    auto range = [](int a, int b) {
        std::vector<int> v;
        for (int i = a; i <= b; ++i) v.push_back(i);
        return v;
    };
    const sGroup groups[] = {
        {range(0, 8), -2743.649, -2380.149, -66.299, 254.5, {5, 0, 2, 0, 2}},
        {range(9, 24), -2061.949, -1285.499, -239.399, 450.05, {7, 1, 1, 6, 1}},
        {range(27, 33), -598.799, -362.099, -348.199, -174.849, {4, 0, 1, 0, 2}},
        {{25, 26, 34}, 109.5, 217.65, -35.649, 52.45, {2, 0, 0, 0, 1}},
        {{35}, 458.05, 458.05, 48.45, 48.45, {0, 0, 0, 1, 0}},
        {{36, 37, 38, 39, 41, 42, 43, 44}, 699.95, 901.9, -436.549, -5.849, {6, 0, 0, 0, 2}},
        {{40}, 1191.95, 1191.95, -304.899, -304.899, {1, 0, 0, 0, 0}},
    };
    const std::string symbols[] = {"_worlds_ground2", "_worlds_ground2a", "_worlds_ground2b", "_worlds_ground2c",
                                   "_worlds_ground2d"};
    for (const sGroup& g : groups) {
        double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
        int per[5] = {0, 0, 0, 0, 0};
        for (int i : g.members) {
            const cLevelNode& s = child(i);
            x0 = std::min(x0, s.x), x1 = std::max(x1, s.x), y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
            for (int k = 0; k < 5; ++k) per[k] += s.name == symbols[k];
            EXPECT_GT(s.a, 0.0);
            EXPECT_GT(s.d, 0.0);
            EXPECT_EQ(s.b, 0.0);
            EXPECT_EQ(s.c, 0.0);
            // Strip 35 alone is scaled evenly; all the others must have a different from d.
            EXPECT_EQ(s.a == s.d, i == 35) << i;
        }
        EXPECT_EQ(x0, g.x0);
        EXPECT_EQ(x1, g.x1);
        EXPECT_EQ(y0, g.y0);
        EXPECT_EQ(y1, g.y1);
        for (int k = 0; k < 5; ++k) EXPECT_EQ(per[k], g.perSymbol[k]) << "group at " << g.members[0];
    }
    // The back terrain's highest origin in each band stays below the main terrain's.
    for (double band = -2750; band < 1250; band += 250) {
        double back = 1e9, front = 1e9;
        for (int i = 0; i <= 44; ++i) {
            if (child(i).x >= band && child(i).x < band + 250) back = std::min(back, child(i).y);
        }
        for (int i = 118; i <= 275; ++i) {
            if (child(i).x >= band && child(i).x < band + 250) front = std::min(front, child(i).y);
        }
        // back is still 1e9 when the band holds no back strip, and there is nothing to compare. A
        // band with a back strip but no main strip fails, since front then stays at 1e9.
        if (back < 1e9) {
            EXPECT_GT(back, front) << "band from " << band;
        }
    }
}

TEST_F(cLevel05Scenery, RocksBySymbolSideAndForm) {
    struct sCount {
        int behind = 0, front = 0, mirrored = 0;
    };
    std::map<int, sCount> bySymbol;
    int plain = 0, turned = 0, mirror = 0, mirroredTurned = 0;
    int stretch[4][2] = {};  // left of save point 1, to save point 3, to save point 2, to the finish; behind, front
    const std::string prefix = "_worlds__Ground__grnd_rock_Symbol_";
    for (int i = 0; i < 483; ++i) {
        const cLevelNode& r = child(i);
        if (!startsWith(r.name, prefix)) continue;
        EXPECT_EQ(r.type, "graphic");
        // 118 is the first main terrain strip, and what comes earlier in the list is drawn behind
        // it.
        const bool behind = i < 118;
        // The number after the prefix is the key; std::stoi throws if no digit follows it.
        sCount& c = bySymbol[std::stoi(r.name.substr(prefix.size()))];
        (behind ? c.behind : c.front) += 1;
        if (det(r) < 0) ++c.mirrored;
        const eMatrixClass k = matrixClass(r);
        // The order of the cases matters: a node of class MIRROR has to be taken out before the
        // determinant test, or it would be tallied as mirrored and turned.
        if (k == eMatrixClass::IDENTITY) ++plain;
        else if (k == eMatrixClass::MIRROR) ++mirror;
        else if (det(r) < 0) ++mirroredTurned;
        else ++turned;
        // The borders are the x of save points 1, 3 and 2, from left to right. A rock at x = -300
        // passes the first two tests and lands in stretch 2.
        const int s = r.x < -2159.549 ? 0 : r.x < -462.499 ? 1 : r.x < -71.899 ? 2 : 3;
        EXPECT_LT(r.x, 2167.5);
        ++stretch[s][behind ? 0 : 1];
        // The two columns stay perpendicular and of one length.
        EXPECT_NEAR(r.a * r.c + r.b * r.d, 0.0, 1e-4) << i;
        // Equal, perpendicular columns mean a turn or a mirror with even scale and no skew; the
        // two bounds below hold that scale practically at 1.
        EXPECT_NEAR(std::hypot(r.a, r.b), std::hypot(r.c, r.d), 1e-4) << i;
        EXPECT_GE(std::hypot(r.a, r.b), 0.9969) << i;
        EXPECT_LE(std::hypot(r.a, r.b), 1.0001) << i;
    }
    const std::map<int, std::vector<int>> expected = {
        {29, {2, 2, 2}}, {30, {2, 2, 3}}, {31, {8, 1, 7}}, {32, {1, 3, 2}}, {33, {6, 4, 4}},  {34, {5, 2, 7}},
        {35, {2, 3, 0}}, {36, {3, 47, 0}}, {37, {0, 2, 0}}, {40, {0, 5, 0}}, {41, {1, 3, 0}}, {42, {0, 3, 0}}};
    // Must precede the loop, where bySymbol[symbol] would insert an empty count for a symbol not
    // found and so change the size.
    ASSERT_EQ(bySymbol.size(), expected.size());
    for (const auto& [symbol, want] : expected) {
        EXPECT_EQ(bySymbol[symbol].behind, want[0]) << symbol;
        EXPECT_EQ(bySymbol[symbol].front, want[1]) << symbol;
        EXPECT_EQ(bySymbol[symbol].mirrored, want[2]) << symbol;
    }
    // The tallies cross-check each other: 9 + 73 + 5 + 20 = 107 rocks, the same as 30 behind and
    // 77 in front, and the 5 + 20 mirrored ones equal the sum of the mirrored column.
    EXPECT_EQ(plain, 9);
    EXPECT_EQ(turned, 73);
    EXPECT_EQ(mirror, 5);
    EXPECT_EQ(mirroredTurned, 20);
    const int stretches[4][2] = {{6, 20}, {14, 20}, {3, 5}, {7, 32}};
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(stretch[s][0], stretches[s][0]) << "stretch " << s;
        EXPECT_EQ(stretch[s][1], stretches[s][1]) << "stretch " << s;
    }
    // The one rock shown upside down, and the highest.
    EXPECT_LT(child(467).a, 0.0);
    EXPECT_LT(child(467).d, 0.0);
    EXPECT_GT(det(child(467)), 0.0);
    EXPECT_EQ(child(377).y, -1129.499);
}

TEST_F(cLevel05Scenery, GroundCoverAndSlabs) {
    int natural = 0, slabs = 0, unturned = 0, turned = 0, mirrored = 0, clockwise = 0, counter = 0;
    for (int i = 279; i <= 470; ++i) {
        const cLevelNode& n = child(i);
        if (!startsWith(n.name, "_worlds__Ground__") || startsWith(n.name, "_worlds__Ground__grnd_rock_")) continue;
        EXPECT_EQ(n.type, "graphic");
        const double s = std::hypot(n.a, n.b);
        EXPECT_GE(s, 0.9957) << i;
        EXPECT_LE(s, 1.0001) << i;
        // Slabs leave the loop here, so the form and position limits below apply to the natural
        // pieces only.
        if (startsWith(n.name, "_worlds__Ground__Beton")) {
            ++slabs;
            continue;
        }
        ++natural;
        // Mirrored pieces are sorted out before an angle is taken, because atan2 would misread
        // them: a = -1, b = 0, d = 1 would pass for a turn of 180 degrees.
        if (matrixClass(n) == eMatrixClass::IDENTITY) ++unturned;
        else if (det(n) < 0) ++mirrored;
        else {
            ++turned;
            // Positive is clockwise because y grows downward: a = 0, b = 1 points the x axis down,
            // which is 90 degrees.
            const double angle = std::atan2(n.b, n.a) * 180 / M_PI;
            (angle > 0 ? clockwise : counter) += 1;
            EXPECT_GE(angle, -62.17) << i;
            EXPECT_LE(angle, 95.56) << i;
        }
        EXPECT_GE(n.x, -3567.149);
        EXPECT_LE(n.x, 985.6);
        EXPECT_GE(n.y, -567.699);
        EXPECT_LE(n.y, 609.85);
    }
    // 17 unturned, 48 turned and 5 mirrored make the 70 natural pieces, and 29 + 19 make the 48.
    EXPECT_EQ(natural, 70);
    EXPECT_EQ(slabs, 23);
    EXPECT_EQ(unturned, 17);
    EXPECT_EQ(turned, 48);
    EXPECT_EQ(mirrored, 5);
    EXPECT_EQ(clockwise, 29);
    EXPECT_EQ(counter, 19);
    // The upper slab row, the three turned pieces leading down, the lower row.
    int upper = 0, lower = 0;
    for (int i = 409; i <= 440; ++i) {
        const cLevelNode& n = child(i);
        if (!startsWith(n.name, "_worlds__Ground__Beton")) continue;
        // The rows are told by their exact y. 9 and 11 leave three of the 23 slabs, which lie at
        // neither height.
        if (n.y == 16.05) ++upper;
        if (n.y == 94.05) ++lower;
    }
    EXPECT_EQ(upper, 9);
    EXPECT_EQ(lower, 11);
    EXPECT_EQ(child(428).name, "_worlds__Ground__Beton_Symbol_786");
    // Negative a and d but turned, not mirrored.
    EXPECT_GT(det(child(282)), 0.0);
    EXPECT_GT(det(child(333)), 0.0);
}

TEST_F(cLevel05Scenery, PlantsWallsShadesAndSigns) {
    // The signboards: a post, then a sign turned over it, each holding its picture.
    for (int i : {313, 321}) {
        const cLevelNode& board = child(i);
        EXPECT_EQ(board.type, "movie clip");
        // Stops the test before children[1] is read from a board with fewer parts.
        ASSERT_EQ(board.children.size(), 2u);
        EXPECT_EQ(board.children[0].name, "_worlds__machine_fiish_tube");
        EXPECT_EQ(board.children[0].children.at(0).name, "_worlds_Back_sign_tube_jpg");
        EXPECT_EQ(board.children[1].name, "_worlds__machine_sign");
        EXPECT_EQ(board.children[1].children.at(0).name, "_worlds_Back_sign4_png");
    }
    EXPECT_EQ(child(313).children[1].a, -0.86602783203125);
    EXPECT_EQ(child(321).children[1].b, -0.5742645263671875);
    // Mirrored plants, slanted shades, the sign post's stretched picture.
    EXPECT_EQ(matrixClass(child(49)), eMatrixClass::MIRROR);
    EXPECT_EQ(matrixClass(child(481)), eMatrixClass::MIRROR);
    EXPECT_EQ(child(116).c, -0.4474029541015625);
    EXPECT_EQ(child(117).b, -0.674591064453125);
    EXPECT_EQ(child(109).a, 6.963287353515625);
    EXPECT_EQ(child(474).children.at(0).y, -47.999);
    EXPECT_EQ(child(474).children.at(0).d, 1.75);
    EXPECT_EQ(child(110).children.at(0).name, "_FLD_INTERFACE_bitmaps_finish_png");
    EXPECT_EQ(child(0).children.at(0).name, "_worlds__convertetBitmaps_gr2b");
    // Shades begin 127.999 left of their origin; the walls' pictures at their own offsets.
    EXPECT_EQ(child(109).children.at(0).x, -127.999);
    EXPECT_EQ(child(473).children.at(0).x, 241.35);
    EXPECT_EQ(child(405).children.at(0).y, 24.0);
    // The bare concrete grid: 7 columns 256 apart and 2 rows 257 apart, plus a pair.
    int grid = 0;
    for (int i : {45, 46, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106}) {
        const cLevelNode& n = child(i);
        EXPECT_EQ(n.type, "bitmap");
        // Number of columns from x = 1987.4, which must come out whole: x = 2243.4 gives 1.
        const double k = (n.x - 1987.4) / 256;
        EXPECT_NEAR(k, std::round(k), 1e-9) << i;
        // Adds 1 when the node lies on either row, so 14 means that every listed node does.
        grid += n.y == -428.449 || n.y == -171.449;
    }
    EXPECT_EQ(grid, 14);
    // The pair is also 256 apart but off the grid: (1764.15 - 1987.4) / 256 is about -0.87, not a
    // whole number.
    EXPECT_EQ(child(107).x, 1764.15);
    EXPECT_EQ(child(108).x, 1508.15);
}

}  // namespace
