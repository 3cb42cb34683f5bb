/*
 * Pins the scenery of level 5, as cLevel04 describes it, to exact numbers without building a game
 * or loading a picture. The free helpers reduce a node's matrix a, b, c, d to an angle, a
 * determinant or a kind, and sort stretch factors into bins; the fixture holds the tree and hands
 * out root children by index. The tests then go through the tree by index: terrain strips first,
 * then ground decoration, then plants, house, shades and signs. Because those indices are
 * positions in the root's child list, a node added or removed early shifts the later ones and
 * makes many checks fail together. Most values are compared exactly, so a tolerance appears only
 * where a number is calculated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "../common/LevelTreeWalk.h"
#include "levels/cLevel04.h"

using namespace level_test;

namespace {

// Angle of the node's transformed x axis in degrees, from -180 to 180; the decoration test counts
// positive angles as clockwise. An even scale does not change it, but a mirror does: a = -1, b = 0
// gives 180. So the angle is a plain turn only when det is positive.
double turnOf(const cLevelNode& n) { return std::atan2(n.b, n.a) * 180.0 / std::numbers::pi; }
// Negative exactly when the matrix mirrors: (-1, 0, 0, 1) gives -1, while a pure turn gives 1 at
// any angle.
double det(const cLevelNode& n) { return n.a * n.d - n.b * n.c; }

// The nine stretch bins of the terrain: under 0.5, 0.5-1, 1-1.5, 1.5-2, 2-3, 3-4, 4-6, 6-8, 8-10.
std::array<int, 9> binsOf(const std::vector<double>& values) {
    // Ten bounds make nine half-open bins, the lower bound included and the upper not, so a
    // stretch of exactly 1 counts in the third bin (1-1.5). A value below 0 or from 10 up lands in
    // no bin, which shows as a sum smaller than the number of strips.
    const double bounds[] = {0, 0.5, 1, 1.5, 2, 3, 4, 6, 8, 10};
    std::array<int, 9> bins{};
    for (double v : values) {
        for (int k = 0; k < 9; ++k) {
            if (v >= bounds[k] && v < bounds[k + 1]) ++bins[k];
        }
    }
    return bins;
}

// Takes its argument by value because it sorts it; the callers' vectors keep tree order. The
// result is an element of the list, never an average, so it can be compared exactly: 155 values
// give the 78th smallest, 29 the 15th. The list must not be empty.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The kinds exclude one another, and the order of the tests in kindOf decides which one a matrix
// gets.
enum class eKind { IDENTITY, TURNED, MIRROR, MIRRORED_TURNED, FLIPPED, NEAR_IDENTITY };

eKind kindOf(const cLevelNode& n) {
    // The two exact kinds come first and allow no tolerance. Child 396, with b =
    // 0.0000152587890625, therefore misses IDENTITY; its angle of about 0.0009 degrees then makes
    // it NEAR_IDENTITY.
    if (n.a == 1 && n.b == 0 && n.c == 0 && n.d == 1) return eKind::IDENTITY;
    if (n.a == -1 && n.b == 0 && n.c == 0 && n.d == 1) return eKind::MIRROR;
    // Mirrored matrices are split by the sign of a: child 49 (a = -0.966) is MIRRORED_TURNED,
    // child 365 (a = 0.681) is FLIPPED. This has to precede the angle test, since a plain vertical
    // flip (1, 0, 0, -1) has angle 0 and would pass as NEAR_IDENTITY.
    if (det(n) < 0) return n.a < 0 ? eKind::MIRRORED_TURNED : eKind::FLIPPED;
    // Looks at the angle alone, so an unturned but scaled node would end here too. The decoration
    // and plant tests check the axis lengths separately for that reason.
    if (std::fabs(turnOf(n)) < 0.001) return eKind::NEAR_IDENTITY;
    return eKind::TURNED;
}

// GoogleTest constructs the fixture anew for each test, so each one starts from its own freshly
// described tree.
class cLevel04Scenery : public ::testing::Test {
protected:
    // Held by value, so the references that child() returns stay valid for the whole test although
    // the cLevel04 that described the tree is a temporary.
    cLevelNode m_root = cLevel04().getLevelDescription();

    // at() throws on an index past the end, which fails the test instead of reading beyond the
    // list.
    const cLevelNode& child(std::size_t i) const { return m_root.children.at(i); }

    // Both ends are inclusive, and the default end, 488, is the last root child; it must follow if
    // the tree grows or shrinks. The indices come back in ascending order. A prefix also catches
    // longer names: "_worlds_ground1" would match "_worlds_ground1a" as well.
    std::vector<std::size_t> indicesWithPrefix(const std::string& prefix, std::size_t from = 0, std::size_t to = 488) const {
        std::vector<std::size_t> out;
        for (std::size_t i = from; i <= to; ++i) {
            if (startsWith(child(i).name, prefix)) out.push_back(i);
        }
        return out;
    }
};

TEST_F(cLevel04Scenery, TerrainStripsAndTheirSymbols) {
    // The ground1 names add up to 155 and the ground2 names to 29. With the index limits checked
    // at the end of the loop, that means the strips fill 78 to 232 and 0 to 28 without a gap,
    // which lets the later tests walk 78 to 232 without looking at names.
    const std::map<std::string, int> expected = {
        {"_worlds_ground1", 66}, {"_worlds_ground1a", 27}, {"_worlds_ground1b", 27}, {"_worlds_ground1c", 18}, {"_worlds_ground1d", 17},
        {"_worlds_ground2", 13}, {"_worlds_ground2a", 2},  {"_worlds_ground2b", 2},  {"_worlds_ground2c", 4},  {"_worlds_ground2d", 8},
    };
    std::map<std::string, int> counts;
    for (std::size_t i : indicesWithPrefix("_worlds_ground")) {
        const cLevelNode& s = child(i);
        ++counts[s.name];
        EXPECT_EQ(s.type, "movie clip");
        EXPECT_EQ(s.b, 0) << i;
        EXPECT_GT(s.a, 0) << i;
        EXPECT_GT(s.d, 0) << i;
        // Two strips carry a skew of one 65536th. It is a power of two, so the double holds it
        // exactly and equality is sound.
        EXPECT_EQ(s.c, (i == 101 || i == 134) ? -1.0 / 65536 : 0.0) << i;
        // An ASSERT, because the next line reads children[0].
        ASSERT_EQ(s.children.size(), 1u);
        const cLevelNode& pic = s.children[0];
        // Position 14 is the end of "_worlds_ground", so "_worlds_ground1a" leaves "1a" and its
        // picture must be "_worlds__convertetBitmaps_gr1a".
        EXPECT_EQ(pic.name, "_worlds__convertetBitmaps_gr" + s.name.substr(14));
        EXPECT_EQ(pic.x, s.name == "_worlds_ground1d" ? 1.3 : 0.0);
        EXPECT_EQ(pic.y, 0);
        EXPECT_EQ(matrixClass(pic), eMatrixClass::IDENTITY);
        const bool back = startsWith(s.name, "_worlds_ground2");
        EXPECT_TRUE(back ? i <= 28 : (i >= 78 && i <= 232)) << i;
    }
    EXPECT_EQ(counts, expected);
}

TEST_F(cLevel04Scenery, TerrainStretches) {
    std::vector<double> mainA, mainD, backA, backD;
    int shrunk = 0, stretched = 0;
    for (std::size_t i : indicesWithPrefix("_worlds_ground")) {
        const cLevelNode& s = child(i);
        // The back strips go into their own lists and skip the rest of the loop, so shrunk and
        // stretched count main strips only.
        if (i <= 28) {
            backA.push_back(s.a);
            backD.push_back(s.d);
            continue;
        }
        mainA.push_back(s.a);
        mainD.push_back(s.d);
        // A strip below 1 on one axis and at or above 1 on the other counts in neither total: 155
        // - 33 - 63 leaves 59 of those.
        if (s.a < 1 && s.d < 1) ++shrunk;
        if (s.a >= 1 && s.d >= 1) ++stretched;
    }
    // Each main row adds up to 155 and each back row to 29, so no stretch fell outside the bins.
    // Changing one strip's stretch usually moves one count from one bin to another and may move
    // the median too.
    EXPECT_EQ(binsOf(mainA), (std::array<int, 9>{16, 29, 41, 18, 22, 8, 10, 9, 2}));
    EXPECT_EQ(binsOf(mainD), (std::array<int, 9>{17, 63, 33, 14, 8, 5, 12, 1, 2}));
    EXPECT_EQ(binsOf(backA), (std::array<int, 9>{2, 11, 7, 3, 4, 2, 0, 0, 0}));
    EXPECT_EQ(binsOf(backD), (std::array<int, 9>{0, 11, 8, 3, 3, 3, 1, 0, 0}));
    EXPECT_EQ(median(mainA), 1.33673095703125);
    EXPECT_EQ(median(mainD), 0.949615478515625);
    EXPECT_EQ(median(backA), 1.160003662109375);
    EXPECT_EQ(median(backD), 1.3094482421875);
    EXPECT_EQ(shrunk, 33);
    EXPECT_EQ(stretched, 63);
    EXPECT_EQ(*std::min_element(mainA.begin(), mainA.end()), child(210).a);
    EXPECT_EQ(*std::max_element(mainA.begin(), mainA.end()), 8.71392822265625);
    EXPECT_EQ(*std::min_element(mainD.begin(), mainD.end()), child(203).d);
    EXPECT_EQ(*std::max_element(mainD.begin(), mainD.end()), child(111).d);

    // The extremes of shape: smallest and largest area, tallest and flattest for their size.
    std::size_t smallest = 78, largest = 78, tallest = 78, flattest = 78;
    // With b at 0, a * d is the area factor and d / a the height relative to the width. The
    // divisions rely on a and d being above 0, which the first terrain test checks. Strict
    // comparisons keep the lowest index on a tie.
    for (std::size_t i = 78; i <= 232; ++i) {
        const cLevelNode& s = child(i);
        if (s.a * s.d < child(smallest).a * child(smallest).d) smallest = i;
        if (s.a * s.d > child(largest).a * child(largest).d) largest = i;
        if (s.d / s.a > child(tallest).d / child(tallest).a) tallest = i;
        if (s.a / s.d > child(flattest).a / child(flattest).d) flattest = i;
    }
    EXPECT_EQ(smallest, 203u);
    EXPECT_EQ(largest, 88u);
    EXPECT_EQ(tallest, 111u);
    EXPECT_EQ(flattest, 218u);

    // Strips left at exactly 1 on an axis; 153 and 165 stand in both lists, so they are not
    // stretched at all.
    std::vector<std::size_t> aOne, dOne;
    for (std::size_t i = 78; i <= 232; ++i) {
        if (child(i).a == 1) aOne.push_back(i);
        if (child(i).d == 1) dOne.push_back(i);
    }
    EXPECT_EQ(aOne, (std::vector<std::size_t>{105, 127, 146, 149, 153, 165, 223, 227}));
    EXPECT_EQ(dOne, (std::vector<std::size_t>{112, 131, 153, 165, 167}));
}

// Runs of the main terrain: symbols per run and the extents of their origins.
TEST_F(cLevel04Scenery, TerrainRuns) {
    // The range from-to is inclusive, and symbols is keyed by what follows "_worlds_ground" in the
    // name. The runs join without gaps from 104 to 232, so moving a strip across a border means
    // changing two rows.
    struct Run { std::size_t from, to; std::map<std::string, int> symbols; double minX, maxX, minY, maxY; };
    const std::vector<Run> runs = {
        {104, 111, {{"1a", 4}, {"1", 2}, {"1b", 1}, {"1c", 1}}, -4786.049, -3512.549, 109.6, 1122.6},
        {112, 124, {{"1", 4}, {"1c", 3}, {"1b", 2}, {"1d", 2}, {"1a", 2}}, -4819.299, -4031.349, 1139.5, 1664.85},
        {125, 130, {{"1a", 4}, {"1", 1}, {"1b", 1}}, -5744.099, -4275.349, 1317.5, 1713.7},
        {131, 141, {{"1a", 5}, {"1b", 5}, {"1", 1}}, -3862.849, -2383.199, 1417.65, 1805.7},
        {142, 144, {{"1d", 1}, {"1b", 1}, {"1a", 1}}, -2791.749, -2628.349, 1356.65, 1405},
        {145, 148, {{"1", 2}, {"1a", 2}}, -2025.999, -1770.749, 1474.75, 1527.15},
        {149, 164, {{"1b", 7}, {"1", 4}, {"1d", 3}, {"1c", 1}, {"1a", 1}}, -1876.099, -1278.699, 980.4, 1560.65},
        {165, 170, {{"1b", 3}, {"1", 1}, {"1c", 1}, {"1d", 1}}, -1257.999, -969.949, 588.35, 888.5},
        {171, 192, {{"1", 7}, {"1c", 5}, {"1d", 5}, {"1b", 3}, {"1a", 2}}, -3621.399, -2828.849, 959.3, 1695.2},
        {193, 197, {{"1", 2}, {"1c", 2}, {"1a", 1}}, -4311.399, -4046.649, 109.9, 1207.4},
        {198, 211, {{"1", 7}, {"1c", 3}, {"1b", 2}, {"1a", 2}}, -2606.099, -1802.849, 829.5, 1196.15},
        {212, 227, {{"1", 5}, {"1d", 4}, {"1a", 3}, {"1b", 2}, {"1c", 2}}, -2882.299, -1500.849, 668.45, 978.6},
        {228, 232, {{"1", 4}, {"1d", 1}}, -6605.049, -288.849, 600.15, 1656.85},
    };
    for (const Run& r : runs) {
        std::map<std::string, int> symbols;
        // The starting values lie far outside the level's coordinates, so the first node replaces
        // all four.
        double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
        for (std::size_t i = r.from; i <= r.to; ++i) {
            ++symbols[child(i).name.substr(14)];
            minX = std::min(minX, child(i).x);
            maxX = std::max(maxX, child(i).x);
            minY = std::min(minY, child(i).y);
            maxY = std::max(maxY, child(i).y);
        }
        // Compares whole maps, so a symbol that is missing, extra or miscounted fails alike.
        EXPECT_EQ(symbols, r.symbols) << "run from " << r.from;
        EXPECT_EQ(minX, r.minX) << "run from " << r.from;
        EXPECT_EQ(maxX, r.maxX) << "run from " << r.from;
        EXPECT_EQ(minY, r.minY) << "run from " << r.from;
        EXPECT_EQ(maxY, r.maxY) << "run from " << r.from;
    }
    // Rows that continue one another: the next origin lies so many units per unit of a further on.
    auto step = [&](std::size_t p, std::size_t q) { return (child(q).x - child(p).x) / child(p).a; };
    // Strips that join in a row need not follow in the tree: this row runs 102, 130, 129, 128,
    // 127. Dividing by the first strip's a gives the distance in its own unstretched units; a gap
    // of 198.6 at a = 2 would be 99.3.
    EXPECT_NEAR(step(102, 130), 99.3, 0.05);
    EXPECT_NEAR(step(130, 129), 96.9, 0.05);
    EXPECT_NEAR(step(129, 128), 94.9, 0.05);
    EXPECT_NEAR(step(128, 127), 146, 0.5);
    EXPECT_NEAR(step(147, 153), 190.2, 0.05);
    EXPECT_NEAR(step(176, 210), 202, 0.5);
    EXPECT_NEAR(step(177, 210), 293, 0.5);
    EXPECT_NEAR(step(226, 168), 514, 0.5);
}

TEST_F(cLevel04Scenery, GroundDecorationVocabularyAndMatrices) {
    std::map<std::string, int> counts;
    std::map<eKind, int> kinds;
    int clockwise = 0, counterclockwise = 0, upsideDown = 0, back = 0;
    for (std::size_t i : indicesWithPrefix("_worlds__Ground__")) {
        const cLevelNode& w = child(i);
        EXPECT_EQ(w.type, "graphic");
        ASSERT_EQ(w.children.size(), 1u);
        EXPECT_EQ(w.children[0].type, "bitmap");
        EXPECT_EQ(matrixClass(w.children[0]), eMatrixClass::IDENTITY);
        // Both axes must have length 1 within a hundredth: decoration is turned or mirrored but
        // not scaled, which kindOf itself would not notice.
        EXPECT_NEAR(std::hypot(w.a, w.b), 1.0, 0.01) << i;
        EXPECT_NEAR(std::hypot(w.c, w.d), 1.0, 0.01) << i;
        // Position 17 is the end of "_worlds__Ground__", so the counts are keyed by the bare piece
        // name.
        ++counts[w.name.substr(17)];
        const eKind k = kindOf(w);
        ++kinds[k];
        if (i < 78) ++back;
        // Mirrored pieces are left out because their angle mixes the mirror with the turn.
        if (k == eKind::TURNED) {
            (turnOf(w) > 0 ? clockwise : counterclockwise)++;
            // Pieces past a quarter turn are only counted, such as child 280 at -120 degrees. The
            // others must stay within the limits below, which children 293 (about -60) and 290
            // (about 89.248) nearly touch.
            if (std::fabs(turnOf(w)) > 90) ++upsideDown;
            else {
                EXPECT_GE(turnOf(w), -60.01) << i;
                EXPECT_LE(turnOf(w), 89.25) << i;
            }
        }
    }
    // The size has to be read before the lookups below, since operator[] on a map inserts a
    // missing name with count 0 and would raise it.
    EXPECT_EQ(counts.size(), 44u);
    EXPECT_EQ(counts["grnd_plant_4"], 32);
    EXPECT_EQ(counts["grnd_plant_4b"], 9);
    EXPECT_EQ(counts["grnd_rock_Symbol_36"], 39);
    EXPECT_EQ(counts["grnd_rock_Symbol_33"], 12);
    EXPECT_EQ(counts["grnd_dirt_Symbol_1845"], 12);
    EXPECT_EQ(counts["grnd_rock_Symbol_40"], 7);
    EXPECT_EQ(back, 18);
    int grass = 0, dirt = 0, rock = 0, stones = 0, wood = 0;
    // Sums the names by family. The five totals add up to 198, the same as the kinds below, so no
    // piece has a name outside these families.
    for (const auto& [name, n] : counts) {
        if (startsWith(name, "grnd_plant")) grass += n;
        else if (startsWith(name, "grnd_dirt")) dirt += n;
        else if (startsWith(name, "grnd_rock")) rock += n;
        else if (startsWith(name, "stones")) stones += n;
        else if (startsWith(name, "wood")) wood += n;
    }
    EXPECT_EQ(grass, 57);
    EXPECT_EQ(dirt, 36);
    EXPECT_EQ(rock, 89);
    EXPECT_EQ(stones, 14);
    EXPECT_EQ(wood, 2);
    EXPECT_EQ(kinds, (std::map<eKind, int>{{eKind::IDENTITY, 41}, {eKind::TURNED, 125}, {eKind::MIRROR, 7},
                                           {eKind::MIRRORED_TURNED, 22}, {eKind::FLIPPED, 2}, {eKind::NEAR_IDENTITY, 1}}));
    EXPECT_EQ(clockwise, 71);
    EXPECT_EQ(counterclockwise, 54);
    EXPECT_EQ(upsideDown, 9);
    // These seven are all the MIRROR pieces counted above, just as 365 and 367 are both of the
    // FLIPPED ones.
    for (std::size_t i : {54u, 266u, 301u, 309u, 313u, 340u, 341u}) EXPECT_EQ(kindOf(child(i)), eKind::MIRROR) << i;
    EXPECT_EQ(kindOf(child(365)), eKind::FLIPPED);
    EXPECT_EQ(kindOf(child(367)), eKind::FLIPPED);
    EXPECT_EQ(kindOf(child(396)), eKind::NEAR_IDENTITY);
}

// Telling rows of the ground decoration, value for value.
TEST_F(cLevel04Scenery, GroundDecorationTellingRows) {
    // Rows are found by index, not by their position in the table, so their order is free.
    struct Row { std::size_t index; const char* name; double x, y, a, b, c, d; };
    const Row rows[] = {
        {290, "grnd_dirt_Symbol_1853", -3030.849, 1529.9, 0.0131072998046875, 0.9985504150390625, -0.9985504150390625, 0.0131072998046875},
        {293, "grnd_rock_Symbol_36", -2882.599, 1690.1, 0.4994964599609375, -0.865142822265625, 0.865142822265625, 0.4994964599609375},
        {303, "grnd_dirt_Symbol_1845", -2638.849, 1695.8, -0.0211944580078125, -0.997467041015625, 0.997467041015625, -0.0211944580078125},
        {280, "grnd_rock_Symbol_33", -3095.949, 1870.1, -0.500030517578125, -0.8660125732421875, 0.8660125732421875, -0.500030517578125},
        {305, "grnd_dirt_Symbol_1845", -2875.149, 1397.6, -0.950439453125, 0.3092193603515625, -0.3092193603515625, -0.950439453125},
        {287, "grnd_dirt_Symbol_1845", -2632.399, 1581.85, -0.578125, -0.814453125, 0.8144683837890625, -0.578125},
        {54, "grnd_rock_Symbol_31", -2863.199, 1553.05, -1, 0, 0, 1},
        {49, "grnd_rock_Symbol_32", -4661.499, 1377.25, -0.9659271240234375, 0.258819580078125, 0.258819580078125, 0.9659271240234375},
        {263, "grnd_rock_Symbol_40", -3631.649, 1475.15, -0.34429931640625, 0.936492919921875, 0.936492919921875, 0.34429931640625},
        {261, "grnd_rock_Symbol_41", -3967.299, 1736.15, -0.92657470703125, -0.3703765869140625, -0.3703765869140625, 0.92657470703125},
        {365, "grnd_dirt_Symbol_1853", -1502.149, 1451.4, 0.68109130859375, 0.7292633056640625, 0.7292633056640625, -0.68109130859375},
        {367, "grnd_dirt_Symbol_1855", -1620.599, 1469.95, 0.9609375, -0.2636871337890625, -0.2636871337890625, -0.9609375},
        {396, "grnd_rock_Symbol_34", -1512.349, 802.95, 0.9999847412109375, 0.0000152587890625, 0, 1},
        {286, "grnd_dirt_Symbol_1845", -2714.299, 1792.2, 0.57611083984375, -0.8097076416015625, 0.8097076416015625, 0.57611083984375},
        {355, "grnd_rock_Symbol_34", -4291.599, 107.6, 1, 0, 0, 1},
        {249, "grnd_plant_Symbol_1944", -5064.699, 1675.95, 0.7830047607421875, 0.6181793212890625, -0.6181640625, 0.7830047607421875},
        {356, "grnd_rock_Symbol_34", -2858.049, 697.1, -0.86602783203125, 0.5, 0.5, 0.86602783203125},
    };
    for (const Row& r : rows) {
        const cLevelNode& w = child(r.index);
        EXPECT_EQ(w.name, std::string("_worlds__Ground__") + r.name) << r.index;
        EXPECT_EQ(w.x, r.x) << r.index;
        EXPECT_EQ(w.y, r.y) << r.index;
        // The matrix entries are multiples of 1/65536, so the decimal literals are exact and need
        // no tolerance. The four are checked as one, so a failure names the index but not the
        // entry that differs.
        EXPECT_TRUE(w.a == r.a && w.b == r.b && w.c == r.c && w.d == r.d) << r.index;
    }
    // The start and finish rows stand at one height with the identity matrix.
    for (std::size_t i = 237; i <= 242; ++i) {
        EXPECT_EQ(child(i).y, 1307.05);
        EXPECT_EQ(kindOf(child(i)), eKind::IDENTITY);
    }
    // In tree order, not from left to right; entry 0 belongs to child 411, so the table and the
    // loop bounds must change together.
    const double finishRow[] = {-792.149, -582.099, -688.399, -473.349, -263.299, -369.599, -170.699, 39.35, -66.949};
    for (std::size_t i = 411; i <= 419; ++i) {
        EXPECT_EQ(child(i).x, finishRow[i - 411]);
        EXPECT_EQ(child(i).y, 585.35);
        EXPECT_EQ(kindOf(child(i)), eKind::IDENTITY);
    }
    EXPECT_EQ(child(427).x, 263.4);
    EXPECT_EQ(child(428).x, 157.1);
    // One matrix for the six grass and wood pieces at the top run's start.
    for (std::size_t i = 357; i <= 362; ++i) {
        EXPECT_EQ(child(i).a, 0.995819091796875) << i;
        EXPECT_EQ(child(i).b, -0.0879669189453125) << i;
    }
}

// Each run holds its stated number of pieces within its stated extents.
TEST_F(cLevel04Scenery, GroundDecorationRuns) {
    // Only origins are measured, not the drawn edges of the pieces. Children 310, 311, 332 and 346
    // lie between the runs and are left out; the last test reads them.
    struct Run { std::size_t from, to; double minX, maxX, minY, maxY; };
    const Run runs[] = {
        {49, 52, -4775.849, -4645.499, 1310.65, 1457.25},  {53, 57, -2975.349, -2863.199, 1361.7, 1553.05},
        {58, 62, -2342.449, -2087.199, 1229.15, 1327.5},   {63, 64, -2536.549, -2495.549, 907, 1041.8},
        {237, 242, -6493.699, -5976.149, 1307.05, 1307.05}, {243, 249, -5851.049, -5064.699, 1301.2, 1675.95},
        {250, 265, -4962.649, -3631.649, 1475.15, 1738.55}, {266, 278, -4820.799, -4015.999, 1040.3, 1471.2},
        {279, 305, -3634.249, -2632.399, 1201, 1870.1},     {306, 309, -2662.449, -1846.799, 1347.5, 1432.85},
        {312, 331, -3307.299, -910.999, 715.3, 1847.55},    {333, 345, -3468.549, -1175.099, 766.8, 1222.1},
        {347, 355, -4343.399, -3630.899, 107.6, 753.1},     {356, 362, -3146.749, -2569.599, 659.5, 707.35},
        {363, 370, -1751.999, -1403.349, 1417.6, 1577.5},   {371, 377, -4019.849, -3334.849, 1095.65, 1217.8},
        {378, 388, -2784.599, -1895.499, 819.7, 1232.45},   {389, 393, -2441.849, -1853.499, 662.5, 796.75},
        {395, 410, -2162.499, -976.799, 613.7, 998.5},
    };
    for (const Run& r : runs) {
        double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
        for (std::size_t i = r.from; i <= r.to; ++i) {
            // Stops the test at the first node that is not ground decoration, since the extents of
            // a run holding a foreign node would mean nothing.
            ASSERT_TRUE(startsWith(child(i).name, "_worlds__Ground__")) << i;
            minX = std::min(minX, child(i).x);
            maxX = std::max(maxX, child(i).x);
            minY = std::min(minY, child(i).y);
            maxY = std::max(maxY, child(i).y);
        }
        EXPECT_EQ(minX, r.minX) << "run from " << r.from;
        EXPECT_EQ(maxX, r.maxX) << "run from " << r.from;
        EXPECT_EQ(minY, r.minY) << "run from " << r.from;
        EXPECT_EQ(maxY, r.maxY) << "run from " << r.from;
    }
    // Stones are never turned; the wood pieces never mirrored.
    for (std::size_t i : indicesWithPrefix("_worlds__Ground__stones")) {
        const eKind k = kindOf(child(i));
        EXPECT_TRUE(k == eKind::IDENTITY || k == eKind::MIRROR) << i;
    }
}

TEST_F(cLevel04Scenery, PlantsHouseShadesAndSigns) {
    // The range may hold other nodes as well; plants is how many must pass the name filter. The
    // first layer has 20 nodes but 18 plants, with the house at 34 among the rest, while the other
    // three layers are plants throughout.
    struct Layer { std::size_t from, to; int plants; };
    const Layer layers[] = {{29, 48, 18}, {66, 73, 8}, {421, 426, 6}, {432, 488, 57}};
    int turned = 0, mirrored = 0, tufts = 0, turnedTufts = 0;
    std::map<std::string, int> byName;
    for (const Layer& l : layers) {
        int plants = 0;
        for (std::size_t i = l.from; i <= l.to; ++i) {
            const cLevelNode& p = child(i);
            // A 24-character name with this prefix has just one character after the 2, and such
            // nodes are not counted as plants. "_worlds__plant_Symbol_2027" has 26 characters and
            // stays in.
            if (!startsWith(p.name, "_worlds__plant_") || (startsWith(p.name, "_worlds__plant_Symbol_2") && p.name.size() == 24)) continue;
            ++plants;
            ++byName[p.name];
            EXPECT_EQ(p.type, "graphic") << i;
            ASSERT_EQ(p.children.size(), 1u);
            EXPECT_EQ(matrixClass(p.children[0]), eMatrixClass::IDENTITY);
            EXPECT_NEAR(std::hypot(p.a, p.b), 1.0, 0.002) << i;
            // Anything but the exact identity counts as turned, mirrored plants included, so child
            // 487 adds to both turned and mirrored.
            if (kindOf(p) != eKind::IDENTITY) ++turned;
            if (det(p) < 0) ++mirrored;
            // A tuft has "trava" in its name or is a Symbol_20 with two more characters, such as
            // Symbol_2027. "_worlds__plant_derevo_Symbol_2094" is not one, because "derevo" comes
            // before "Symbol".
            const bool tuft = p.name.find("trava") != std::string::npos ||
                              (startsWith(p.name, "_worlds__plant_Symbol_20") && p.name.size() == 26);
            if (tuft) {
                ++tufts;
                if (kindOf(p) != eKind::IDENTITY) ++turnedTufts;
            }
        }
        EXPECT_EQ(plants, l.plants) << "layer from " << l.from;
    }
    EXPECT_EQ(turned, 34);
    EXPECT_EQ(mirrored, 1);
    EXPECT_EQ(tufts, 36);
    EXPECT_EQ(turnedTufts, 28);
    // Read before the lookups below for the same reason as in the decoration test: operator[]
    // would add missing names.
    EXPECT_EQ(byName.size(), 19u);
    EXPECT_EQ(byName["_worlds__plant_derevo_Symbol_2094"], 14);
    EXPECT_EQ(byName["_worlds__plant_3"], 16);
    EXPECT_EQ(byName["_worlds__plant_2"], 11);
    EXPECT_EQ(byName["_worlds__plant_Symbol_2027"], 12);
    EXPECT_EQ(kindOf(child(487)), eKind::MIRRORED_TURNED);
    EXPECT_EQ(child(488).name, "_worlds__plant_3");

    const cLevelNode& house = child(34);
    EXPECT_EQ(house.x, -6600.599);
    EXPECT_EQ(house.y, 797.5);
    // Guards the reads of children[11], the last of the twelve.
    ASSERT_EQ(house.children.size(), 12u);
    EXPECT_EQ(house.children[11].name, "_worlds__HOME_build_shadow01");
    EXPECT_EQ(house.children[11].d, 2.3370361328125);

    for (std::size_t i : {75u, 76u}) {
        ASSERT_EQ(child(i).children.size(), 1u);
        EXPECT_EQ(child(i).children[0].name, "_worlds__convertetBitmaps_fadeHalfCircle");
        EXPECT_EQ(child(i).children[0].x, -127.999);
        EXPECT_GT(det(child(i)), 0);
    }
    EXPECT_EQ(child(77).children.at(0).name, "_worlds__convertetBitmaps_fadeCircle");
    EXPECT_EQ(child(77).children.at(0).y, -127.999);

    // The root-level post and sign lie as the two children of a sign post 2.999 right of the post.
    const cLevelNode& post = child(310);
    const cLevelNode& sign = child(311);
    const cLevelNode& signPost = child(346);
    ASSERT_EQ(signPost.children.size(), 2u);
    // Comparing differences cancels the place of each pair, so only the offset from post to sign
    // counts. The coordinates carry three decimals, and the tolerance lets the two offsets differ
    // by one thousandth.
    EXPECT_NEAR(sign.x - post.x, signPost.children[1].x - signPost.children[0].x, 0.0011);
    EXPECT_NEAR(sign.y - post.y, signPost.children[1].y - signPost.children[0].y, 0.0011);
    EXPECT_EQ(sign.a, signPost.children[1].a);
    EXPECT_EQ(sign.c, signPost.children[1].c);
    EXPECT_EQ(child(332).children.at(1).a, -0.86602783203125);
}

}  // namespace
