/*
 * Checks the stored scenery of one level, read from the node tree of cLevel06 with no game
 * running. Each test takes a share of the root children, such as terrain, ground cover, houses,
 * building site or machines, and compares it with tables keyed by root index. The index also tells
 * the layer: below 76 lies behind the main terrain, 76 to 333 under the vehicle, later ones over
 * it. Stored values are mostly compared exactly, while sums and products get a small tolerance.
 * The ground row table is shared by two tests that address its rows by position, so its order must
 * stay.
 */
#include "levels/cLevel06.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "../common/LevelTreeWalk.h"

using namespace level_test;

namespace {

// Google Test makes a new fixture for each test, so each one reads the level description again and
// no test can see changes made by another.
class cLevel06Scenery : public ::testing::Test {
protected:
    cLevel06Scenery() : m_root(cLevel06().getLevelDescription()) {}
    // An index past the end throws through at(), which fails the running test instead of reading
    // beyond the children.
    const cLevelNode& child(std::size_t i) const { return m_root.children.at(i); }
    // The one picture of a one-picture symbol.
    static const cLevelNode& picture(const cLevelNode& n) { return n.children.at(0); }
    // Held by value, so references returned by child() and picture() stay valid for the whole
    // test.
    cLevelNode m_root;
};

// ----- terrain

TEST_F(cLevel06Scenery, TerrainStrips) {
    // Expected picture, number of placements and the smallest and largest scales of one symbol, a
    // across and d down. The extremes are stored values, so they are compared exactly.
    struct sSymbol {
        const char* name;
        const char* picture;
        int count;
        double aLo, aHi, dLo, dHi;
    };
    const sSymbol symbols[] = {
        {"_worlds_ground2", "_worlds__convertetBitmaps_gr2", 6, 1.3603515625, 4.8240203857421875, 1.4407958984375,
         2.7059173583984375},
        {"_worlds_ground1", "_worlds__convertetBitmaps_gr1", 49, 0.330413818359375, 5.7023773193359375,
         0.3596649169921875, 4.1878509521484375},
        {"_worlds_ground1a", "_worlds__convertetBitmaps_gr1a", 5, 0.7194976806640625, 3.8148040771484375,
         0.4000091552734375, 1.501007080078125},
        {"_worlds_ground1b", "_worlds__convertetBitmaps_gr1b", 6, 1.0334930419921875, 2.22650146484375,
         0.8899688720703125, 1.881500244140625},
    };
    // Counts main strips by their exact pair of scales. Doubles work as keys here because the
    // scales are read from the tree and never computed, so equal strips give equal keys.
    std::map<std::pair<double, double>, int> stretches;
    // The low ends start above any expected value and the high ends at 0, so the first strip
    // replaces both. Starting the high ends at 0 relies on scales being positive, which the loop
    // checks.
    double mainRatioLo = 1e9, mainRatioHi = 0, backRatioLo = 1e9, backRatioHi = 0;
    for (const sSymbol& s : symbols) {
        int count = 0;
        double aLo = 1e9, aHi = 0, dLo = 1e9, dHi = 0;
        // Strips are looked for among the first 136 root children, where the main terrain ends.
        // The expected counts add up to 66: six back strips at 0 to 5 and sixty main strips at 76
        // to 135.
        for (std::size_t i = 0; i < 136; ++i) {
            const cLevelNode& n = child(i);
            // Compares whole names. A prefix test would count "_worlds_ground1a" and
            // "_worlds_ground1b" as "_worlds_ground1" too and spoil the count of 49.
            if (n.name != s.name) continue;
            ++count;
            EXPECT_EQ(n.type, "movie clip");
            EXPECT_EQ(n.b, 0.0) << i;
            EXPECT_EQ(n.c, 0.0) << i;
            EXPECT_GT(n.a, 0.0) << i;
            EXPECT_GT(n.d, 0.0) << i;
            // With no turn or skew, unequal scales mean that the strip is stretched. A ratio of
            // exactly 1 would fail here.
            EXPECT_NE(n.a, n.d) << i;
            ASSERT_EQ(n.children.size(), 1u);
            EXPECT_EQ(picture(n).name, s.picture);
            EXPECT_EQ(picture(n).type, "bitmap");
            EXPECT_EQ(picture(n).x, 0.0);
            EXPECT_EQ(picture(n).y, 0.0);
            EXPECT_EQ(matrixClass(picture(n)), eMatrixClass::IDENTITY);
            aLo = std::min(aLo, n.a);
            aHi = std::max(aHi, n.a);
            dLo = std::min(dLo, n.d);
            dHi = std::max(dHi, n.d);
            const double ratio = n.a / n.d;
            // Back and main strips keep separate ratio ranges, as they stand in separate layers.
            // Back strip 5, for example, gives 1.36035 / 2.46576 = 0.552, the low end of its
            // range.
            if (i < 6) {
                backRatioLo = std::min(backRatioLo, ratio);
                backRatioHi = std::max(backRatioHi, ratio);
            } else {
                mainRatioLo = std::min(mainRatioLo, ratio);
                mainRatioHi = std::max(mainRatioHi, ratio);
                ++stretches[{n.a, n.d}];
            }
        }
        EXPECT_EQ(count, s.count) << s.name;
        EXPECT_EQ(aLo, s.aLo) << s.name;
        EXPECT_EQ(aHi, s.aHi) << s.name;
        EXPECT_EQ(dLo, s.dLo) << s.name;
        EXPECT_EQ(dHi, s.dHi) << s.name;
    }
    EXPECT_NEAR(mainRatioLo, 0.378, 5e-4);
    EXPECT_NEAR(mainRatioHi, 3.975, 5e-4);
    EXPECT_NEAR(backRatioLo, 0.552, 5e-4);
    EXPECT_NEAR(backRatioHi, 2.765, 5e-4);
    // Names the strips that hold the two extremes: 104 gives 0.63158 / 1.67130 = 0.378 and 117
    // gives 1.59003 / 0.40001 = 3.975. If another strip became more extreme, these lines would
    // fail along with the rounded limits.
    EXPECT_NEAR(child(104).a / child(104).d, mainRatioLo, 1e-12);
    EXPECT_NEAR(child(117).a / child(117).d, mainRatioHi, 1e-12);
    // The most common stretch, shared by ten main strips; no other is shared as widely.
    const std::pair<double, double> common{3.26348876953125, 3.16265869140625};
    EXPECT_EQ(stretches[common], 10);
    for (const auto& [stretch, n] : stretches) {
        if (stretch != common) { EXPECT_LT(n, 10); }
    }
    // Lists the ten strips behind the count. The count alone would still pass if one of them lost
    // the stretch and another strip took it on.
    for (std::size_t i : {76u, 83u, 84u, 85u, 86u, 87u, 88u, 89u, 90u, 91u}) {
        EXPECT_EQ(std::make_pair(child(i).a, child(i).d), common) << i;
    }
    // Symbols by root index.
    for (std::size_t i = 76; i <= 135; ++i) {
        // Of the sixty main strips, a picks 5 and b picks 6, so 49 are left for the plain symbol,
        // in line with the counts in the strip symbol table.
        const bool a = i == 113 || (i >= 116 && i <= 119);
        const bool b = i == 114 || i == 115 || i >= 132;
        EXPECT_EQ(child(i).name, a ? "_worlds_ground1a" : b ? "_worlds_ground1b" : "_worlds_ground1") << i;
    }
}

TEST_F(cLevel06Scenery, TerrainRowsAndPlaces) {
    // Rows of like strips: root index, x, y, a, d.
    struct sStrip {
        std::size_t index;
        double x, y, a, d;
    };
    // Scales that recur in the table. S and SD are the a and d of the most common stretch, F is
    // the d of the lowest row at y 312.8, and B is the a of the strips from 97 to 101 and of 131.
    const double S = 3.26348876953125, SD = 3.16265869140625, F = 3.485015869140625, B = 2.9334564208984375;
    const sStrip given[] = {
        {0, 1571.65, -422.049, 3.4031982421875, 1.4407958984375},     {1, 1887.1, -422.049, 3.4031982421875, 1.4407958984375},
        {2, 2196.55, -422.049, 3.4031982421875, 1.4407958984375},     {3, -2026.499, -185.699, 3.4031982421875, 2.7059173583984375},
        {4, -1713.049, -185.699, 4.8240203857421875, 1.74444580078125}, {5, -2033.499, 67.7, 1.3603515625, 2.46575927734375},
        {128, -3908.149, 312.8, 5.7023773193359375, F},                 {127, -3367.349, 312.8, 4.8704071044921875, F},
        {126, -2907.749, 312.8, 4.941925048828125, F},                  {125, -2455.099, 312.8, 4.180633544921875, F},
        {123, -2058.499, 312.8, 4.780792236328125, F},                  {129, -3906.799, -38.599, 3.710296630859375, 3.7864837646484375},
        {130, -3906.949, -434.149, 3.710296630859375, 4.1878509521484375}, {77, 402.4, -420.049, 3.54412841796875, 2.6824951171875},
        {78, 732.9, -420.049, S, 3.845367431640625},                    {79, 1039.05, -417.999, S, 3.8032073974609375},
        {80, 1347.55, -417.999, 2.0005340576171875, 2.21832275390625},  {82, 1347.55, -223.749, 2.0005340576171875, 2.21832275390625},
        {76, 1861.1, -274.049, S, SD},   {84, 2171.55, -274.049, S, SD}, {83, 2478.05, -274.049, S, SD},
        {86, 2788.45, -274.049, S, SD},  {85, 3110.95, -274.049, S, SD}, {88, 3423.3, -273.699, S, SD},
        {89, 3729.75, -273.699, S, SD},  {87, 4014.25, -353.649, S, SD}, {90, 4324.7, -353.649, S, SD},
        {91, 4635.15, -353.649, S, SD},  {92, 4939.6, -353.649, 2.181640625, SD},
        {97, 5144.1, -129.799, B, 2.9117431640625},  {98, 5428.5, -129.799, B, 2.92236328125},
        {99, 5704.9, -129.799, B, 2.911041259765625}, {100, 5987.3, -129.799, B, 2.911041259765625},
        {101, 6258.7, -129.799, B, 2.911041259765625}, {102, 375.45, -393.149, 0.330413818359375, 0.3596649169921875},
        {104, 352.85, -303.649, 0.6315765380859375, 1.671295166015625}, {113, -644.549, -177.849, 3.8148040771484375, 1.2079925537109375},
        {114, 41.95, -157.849, 2.22650146484375, 1}, {116, 1536.65, -421.199, 2.7725067138671875, 1.501007080078125},
        {117, 1778.8, -301.899, 1.59002685546875, 0.4000091552734375}, {121, -1545.899, -93.249, 0.8846893310546875, 0.3813629150390625},
        {131, 4868.9, -62.349, B, 2.269683837890625}, {135, -1366.299, -163.449, 1.2337493896484375, 0.9902496337890625},
    };
    for (const sStrip& s : given) {
        const cLevelNode& n = child(s.index);
        EXPECT_EQ(n.x, s.x) << s.index;
        EXPECT_EQ(n.y, s.y) << s.index;
        EXPECT_EQ(n.a, s.a) << s.index;
        EXPECT_EQ(n.d, s.d) << s.index;
    }
    // Strips of which only the place is fixed.
    const std::pair<std::size_t, std::pair<double, double>> places[] = {
        {81, {1532.6, NAN}},        {93, {5144.1, -336.649}}, {96, {5144.1, NAN}},     {107, {-71.449, -73.049}},
        {109, {-404.949, -67.049}}, {111, {-952.749, -187.899}}, {112, {-1251.199, -187.899}}, {115, {249.8, -294.099}},
        {118, {5278.1, -336.049}},  {119, {5328.15, NAN}},     {132, {-2038.949, 134.55}}, {134, {NAN, -70.399}}};
    for (const auto& [i, p] : places) {
        if (!std::isnan(p.first)) { EXPECT_EQ(child(i).x, p.first) << i; }
        if (!std::isnan(p.second)) { EXPECT_EQ(child(i).y, p.second) << i; }
    }
    // Extents of the main strips' origins, and 82 lies 194.25 under 80.
    double xLo = 1e9, xHi = -1e9, yLo = 1e9, yHi = -1e9;
    for (std::size_t i = 76; i <= 135; ++i) {
        xLo = std::min(xLo, child(i).x);
        xHi = std::max(xHi, child(i).x);
        yLo = std::min(yLo, child(i).y);
        yHi = std::max(yHi, child(i).y);
        // Y grows downwards, so a greater y means a lower strip. Strip 116 cannot lie below
        // itself, and 130 really lies higher, at -434.149 against -421.199, so both have to be
        // exempt.
        if (i != 129 && i != 130 && i != 116) { EXPECT_GT(child(i).y, child(116).y) << i; }
    }
    // The limits come from strip 128 on the left, 101 on the right, 130 at the top and the row at
    // 312.8 at the bottom. Moving one of those outwards changes the extent of the whole main
    // ground.
    EXPECT_EQ(xLo, -3908.149);
    EXPECT_EQ(xHi, 6258.7);
    EXPECT_EQ(yLo, -434.149);
    EXPECT_EQ(yHi, 312.8);
    // With a d of 2.218 and a picture 100 high, strip 80 reaches about 221.8 down. Strip 82 starts
    // 194.25 lower, so the two overlap by roughly 27.6 and no gap opens between them.
    EXPECT_NEAR(child(82).y - child(80).y, 194.25, 1e-9);
    // Three strips share x 5144.1 at three heights; the climb's three small strips stand one
    // above the other near x 364.
    EXPECT_LT(child(93).y, child(96).y);
    EXPECT_LT(child(96).y, child(97).y);
    // The farthest of those whose place is given is 102 at x 375.45, which is 11.45 from 364. A
    // tolerance of 15 therefore leaves little room for moving them.
    for (std::size_t i : {102u, 103u, 104u}) EXPECT_NEAR(child(i).x, 364, 15) << i;
    EXPECT_LT(child(102).y, child(103).y);
    EXPECT_LT(child(103).y, child(104).y);
}

// The upper edge of the main ground: per band of 250 of x, the strips that begin there and the
// highest origin among them.
TEST_F(cLevel06Scenery, UpperEdgeOfTheMainGroundPerBand) {
    // start is the left edge of the band, strips the number of origins in it, and index the strip
    // whose origin has the smallest y, given in highest.
    struct sBand {
        double start;
        int strips;
        double highest;
        std::size_t index;
    };
    const sBand bands[] = {
        {-4000, 3, -434.149, 130}, {-3500, 1, 312.8, 127},    {-3000, 1, 312.8, 126},    {-2500, 1, 312.8, 125},
        {-2250, 2, 134.55, 132},   {-2000, 4, -70.399, 134},  {-1750, 2, -93.249, 121},  {-1500, 2, -187.899, 112},
        {-1000, 2, -187.899, 111}, {-750, 1, -177.849, 113},  {-500, 1, -67.049, 109},   {-250, 1, -73.049, 107},
        {0, 2, -294.099, 115},     {250, 7, -420.049, 77},    {500, 1, -420.049, 78},    {1000, 1, -417.999, 79},
        {1250, 2, -417.999, 80},   {1500, 2, -421.199, 116},  {1750, 2, -301.899, 117},  {2000, 1, -274.049, 84},
        {2250, 1, -274.049, 83},   {2750, 1, -274.049, 86},   {3000, 1, -274.049, 85},   {3250, 1, -273.699, 88},
        {3500, 1, -273.699, 89},   {4000, 1, -353.649, 87},   {4250, 1, -353.649, 90},   {4500, 1, -353.649, 91},
        {4750, 2, -353.649, 92},   {5000, 3, -336.649, 93},   {5250, 5, -336.049, 118},  {5500, 1, -129.799, 99},
        {5750, 1, -129.799, 100},  {6250, 1, -129.799, 101},
    };
    // Floor is needed because x can be negative: -3908.149 / 250 is -15.63, which goes down to -16
    // and band -4000, while cutting off the fraction would give -3750. The results are exact
    // multiples of 250, so they match the table's starts as map keys.
    std::map<double, std::vector<std::size_t>> inBand;
    for (std::size_t i = 76; i <= 135; ++i) inBand[std::floor(child(i).x / 250.0) * 250.0].push_back(i);
    std::size_t total = 0;
    for (const sBand& b : bands) {
        SCOPED_TRACE(b.start);
        // Looking up a band with no strips creates an empty vector. The fatal size check right
        // after it then stops the test before strips[0] is read.
        const std::vector<std::size_t>& strips = inBand[b.start];
        ASSERT_EQ(strips.size(), static_cast<std::size_t>(b.strips));
        total += strips.size();
        std::size_t best = strips[0];
        for (std::size_t i : strips) {
            // Demands that the others lie strictly lower, so the highest strip is unique. Without
            // this, a tie would be settled by whichever index comes first in the band.
            if (i != b.index) { EXPECT_GT(child(i).y, b.highest) << i << " is as high as the band's highest"; }
            if (child(i).y < child(best).y) best = i;
        }
        EXPECT_EQ(best, b.index);
        EXPECT_EQ(child(best).y, b.highest);
    }
    EXPECT_EQ(total, 60u) << "no strip begins in a band not listed";
}

// ----- ground decoration and plants

struct sRow {
    // One line of equal ground pieces at the same y. The indices go from left to right, which is
    // not always draw order, and gapLo and gapHi limit the distance between neighbouring origins.
    const char* symbol;
    double y;
    bool row4Matrix;
    std::vector<std::size_t> indices;  // left to right
    double firstX, lastX, gapLo, gapHi;
};

// Built on the first call and shared by the tests that use it. Positions in this table serve as
// row numbers elsewhere: rows()[3] is the row with the near-identity matrix, and the strip table
// in the next test refers to rows 0 to 5.
const std::vector<sRow>& rows() {
    static const std::vector<sRow> table = {
        {"_worlds__Ground__grnd_dirt_4", -201.699, false, {12, 13, 193, 194, 195, 196, 197, 198, 199, 200, 201, 202, 203},
         -2277.249, -938.699, 107, 127.15},
        {"_worlds__Ground__grnd_dirt_4", -82.649, false, {224, 223, 225}, -285.799, -49.549, 117.5, 118.75},
        {"_worlds__Ground__grnd_plant_4", -428.199, false,
         {231, 232, 233, 234, 236, 237, 238, 239, 240, 241, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52}, 422.45, 2526.45,
         98.7, 111.35},
        {"_worlds__Ground__grnd_dirt_4", -293.549, true, {251, 252, 253, 254, 255, 256, 257, 271, 272, 274, 276, 275, 273, 277},
         1898.3, 3253.55, 55, 117.55},
        {"_worlds__Ground__grnd_plant_4", -371.099, false, {288, 290, 291, 292, 293, 294, 295, 296, 297}, 4051.4, 4886.45,
         101.25, 109.75},
        {"_worlds__Ground__grnd_plant_4", -143.099, false, {304, 305, 306, 307, 309, 310, 311, 312, 313, 314, 315}, 5399.35,
         6448.35, 101.25, 109.75},
    };
    return table;
}

TEST_F(cLevel06Scenery, GroundDecorationRows) {
    int pieces = 0;
    for (const sRow& row : rows()) {
        SCOPED_TRACE(row.y);
        std::vector<double> gaps;
        for (std::size_t k = 0; k < row.indices.size(); ++k) {
            const cLevelNode& n = child(row.indices[k]);
            EXPECT_EQ(n.name, row.symbol);
            EXPECT_EQ(n.type, "graphic");
            EXPECT_EQ(n.y, row.y);
            // This row is stored with a scale of 0.99899 and a turn of 1/65536, close to the
            // identity but not equal to it, so its four values are compared one by one.
            if (row.row4Matrix) {
                EXPECT_EQ(n.a, 0.998992919921875);
                EXPECT_EQ(n.b, -0.0000152587890625);
                EXPECT_EQ(n.c, 0.0000152587890625);
                EXPECT_EQ(n.d, 0.998992919921875);
            } else {
                EXPECT_EQ(matrixClass(n), eMatrixClass::IDENTITY);
            }
            // The first piece has no left neighbour, so a row of n pieces gives n - 1 gaps. A row
            // needs at least two pieces, because the minimum and maximum below are read straight
            // from the gap list.
            if (k > 0) gaps.push_back(n.x - child(row.indices[k - 1]).x);
            ++pieces;
        }
        EXPECT_EQ(child(row.indices.front()).x, row.firstX);
        EXPECT_EQ(child(row.indices.back()).x, row.lastX);
        EXPECT_NEAR(*std::min_element(gaps.begin(), gaps.end()), row.gapLo, 1e-9);
        EXPECT_NEAR(*std::max_element(gaps.begin(), gaps.end()), row.gapHi, 1e-9);
    }
    // The rows hold 13 + 3 + 21 + 14 + 9 + 11 = 71 pieces.
    EXPECT_EQ(pieces, 71);
    // Pieces the rows name, and the one short gap of row 4 between 275 and 273.
    const std::pair<std::size_t, double> named[] = {{12, -2277.249}, {13, -2166.249}, {193, -2039.099}, {241, 1368.85},
                                                    {42, 1477.6},    {43, 1578.85},   {275, 3104.8},    {273, 3159.8}};
    for (const auto& [i, x] : named) EXPECT_EQ(child(i).x, x) << i;
    const std::vector<double> row4Gaps = {55};
    EXPECT_NEAR(child(273).x - child(275).x, 55, 1e-9);
    for (std::size_t k = 1; k < rows()[3].indices.size(); ++k) {
        const double gap = child(rows()[3].indices[k]).x - child(rows()[3].indices[k - 1]).x;
        // The step onto 273 is 3159.8 - 3104.8 = 55 and is left out. The other steps of the row
        // must reach 93.75, less a tiny allowance for rounding in the subtraction.
        if (rows()[3].indices[k] != 273) { EXPECT_GE(gap, 93.75 - 1e-9); }
    }
}

// Each row runs just above the top edge of the strips under it, by the amount the level gives.
TEST_F(cLevel06Scenery, RowsRunJustAboveTheStripsUnderThem) {
    // A stretch of one row and the strips it runs over. firstPiece and lastPiece are positions in
    // the row, both inclusive, and not root indices: {0, 2, 9} means pieces 193 to 200. Positions
    // in no stretch, such as the first two of row 0, are not checked.
    struct sUnder {
        std::size_t row;
        std::size_t firstPiece, lastPiece;  // positions in the row
        std::vector<std::size_t> strips;
        double above;
    };
    const sUnder under[] = {
        {0, 2, 9, {3, 4}, 16},        {0, 10, 12, {112, 111}, 13.8}, {1, 0, 1, {109}, 15.6}, {1, 2, 2, {107}, 9.6},
        {2, 0, 5, {77, 78}, 8.15},    {2, 6, 9, {79, 80}, 10.2},     {2, 11, 20, {0, 1, 2}, 6.15},
        {3, 0, 13, {76, 84, 83, 86, 85}, 19.5}, {4, 0, 8, {87, 90, 91, 92}, 17.45}, {5, 0, 10, {97, 98, 99, 100, 101}, 13.3},
    };
    for (const sUnder& u : under) {
        const sRow& row = rows()[u.row];
        for (std::size_t k = u.firstPiece; k <= u.lastPiece; ++k) {
            const cLevelNode& piece = child(row.indices[k]);
            bool found = false;
            for (std::size_t s : u.strips) {
                const cLevelNode& strip = child(s);
                // Terrain fill pictures are 100 by 100, so the strip spans 100 a from its origin;
                // a ground piece is at least 120 wide.
                if (piece.x + 120 < strip.x || piece.x > strip.x + 100 * strip.a) continue;
                found = true;
                // The piece must keep the same distance to each listed strip it overlaps, so
                // strips under one stretch have to be level. For row 0 over strips 3 and 4 this is
                // -185.699 + 201.699 = 16.
                EXPECT_NEAR(strip.y - piece.y, u.above, 1e-9) << "piece " << row.indices[k] << " over strip " << s;
            }
            // Guards the distance check, which would pass silently for a piece that overlaps none
            // of its strips.
            EXPECT_TRUE(found) << "no strip under piece " << row.indices[k];
        }
    }
}

TEST_F(cLevel06Scenery, GroundPiecesAndPlantsPerSymbolLayerAndLeg) {
    struct sSymbol {
        const char* name;
        const char* picture;
        int behind, under, over;
    };
    // The numbers are placements behind the main terrain, under the vehicle and over it. A null
    // picture marks a symbol whose content is not compared in this test; its type and layer still
    // are.
    const sSymbol symbols[] = {
        {"_worlds__Ground__grnd_plant_4", "_worlds_bitmaps_grnd_grass04_png", 11, 30, 0},
        {"_worlds__Ground__grnd_plant_4b", "_worlds_bitmaps_grnd_grass04b_png", 0, 1, 0},
        {"_worlds__Ground__grnd_plant_Symbol_1948", "_worlds_bitmaps_grnd_grass01b_png", 0, 2, 0},
        {"_worlds__Ground__grnd_plant_Symbol_1950", "_worlds_bitmaps_grnd_grass02a_png", 0, 1, 0},
        {"_worlds__Ground__grnd_dirt_4", "_worlds_bitmaps_grnd_dirt04_png", 2, 30, 0},
        {"_worlds__Ground__grnd_dirt_4a", "_worlds_bitmaps_grnd_dirt04a_png", 0, 4, 0},
        {"_worlds__Ground__grnd_dirt_4b", "_worlds_bitmaps_grnd_dirt04b_png", 0, 3, 0},
        {"_worlds__Ground__grnd_dirt_Symbol_1840", "_worlds_bitmaps_grnd_dirt01b_png", 0, 1, 0},
        {"_worlds__Ground__grnd_dirt_Symbol_1841", "_worlds_bitmaps_grnd_dirt02_png", 0, 2, 0},
        {"_worlds__Ground__grnd_dirt_Symbol_1842", "_worlds_bitmaps_grnd_dirt02a_png", 0, 1, 0},
        {"_worlds__Ground__grnd_dirt_Symbol_1852", "_worlds_bitmaps_grnd_dirt06_png", 0, 1, 0},
        {"_worlds__Ground__grnd_dirt_Symbol_1853", "_worlds_bitmaps_grnd_dirt06a_png", 0, 1, 0},
        {"_worlds__Ground__grnd_dirt_Symbol_1855", "_worlds_bitmaps_grnd_dirt07a_png", 0, 1, 0},
        {"_worlds__Ground__grnd_dirt_Symbol_1943", "_worlds_bitmaps_grnd_dirt00_png", 0, 1, 0},
        {"_worlds__Ground__grnd_rock_Symbol_31", "_worlds_bitmaps_grnd_rock01b_png", 0, 1, 0},
        {"_worlds__Ground__grnd_rock_Symbol_40", "_worlds_bitmaps_grnd_rock03c_png", 0, 1, 0},
        {"_worlds__Ground__grnd_rock_Symbol_42", "_worlds_bitmaps_grnd_rock03e_png", 0, 1, 0},
        {"_worlds__Ground__stones_Stone_1", nullptr, 0, 1, 0},
        {"_worlds__plant_2", "_worlds_bitmaps_obj_bush3a_png", 3, 0, 6},
        {"_worlds__plant_3", "_worlds_bitmaps_obj_bush4_png", 9, 0, 3},
        {"_worlds__plant_derevo_Symbol_2094", "_worlds_bitmaps_tree01_png", 6, 0, 2},
        {"_worlds__plant_Symbol_20", nullptr, 1, 0, 0},
        {"_worlds__plant_Symbol_21", nullptr, 1, 0, 0},
        {"_worlds__plant_Symbol_22", nullptr, 1, 0, 0},
    };
    // Legs of x between the vehicle layer's stored place, the save points and the finish.
    const double legs[] = {-3384.599, -3068.399, -1059.299, 2211.4, 4894.9, 1e9};
    // Gives the leg that holds x, or -1 left of the first mark. Each leg includes its left end and
    // excludes its right one, so a piece exactly on a save point belongs to the leg that starts
    // there. The last mark, 1e9, leaves the final leg open to the right.
    auto legOf = [&](double x) {
        for (int k = 0; k < 5; ++k) {
            if (x >= legs[k] && x < legs[k + 1]) return k;
        }
        return -1;
    };
    // Per leg A to E: ground behind terrain, ground under vehicle, plants behind, plants over.
    int perLeg[5][4] = {};
    int total = 0;
    for (const sSymbol& s : symbols) {
        int behind = 0, under = 0, over = 0;
        for (std::size_t i = 0; i < m_root.children.size(); ++i) {
            const cLevelNode& n = child(i);
            if (n.name != s.name) continue;
            ++total;
            const bool plant = startsWith(n.name, "_worlds__plant");
            EXPECT_EQ(n.type, startsWith(n.name, "_worlds__plant_Symbol_") ? "movie clip" : "graphic") << i;
            if (s.picture != nullptr) {
                ASSERT_EQ(n.children.size(), 1u) << i;
                EXPECT_EQ(picture(n).name, s.picture);
                EXPECT_EQ(picture(n).x, 0.0);
                EXPECT_EQ(picture(n).y, 0.0);
                EXPECT_EQ(matrixClass(picture(n)), eMatrixClass::IDENTITY);
            }
            // Root child 76 is the first main strip, and 334 is the vehicle's place in the draw
            // order. Neither border can be moved without moving the expected counts of the table.
            const int layer = i < 76 ? 0 : i < 334 ? 1 : 2;
            (layer == 0 ? behind : layer == 1 ? under : over) += 1;
            const int leg = legOf(n.x);
            ASSERT_GE(leg, 0) << i;
            // Ground pieces use their layer as column, 0 or 1. Plants use column 2 behind and 3
            // otherwise. The two checks after this report a plant under the vehicle or a ground
            // piece over it, which would land in a column meant for others.
            ++perLeg[leg][plant ? (layer == 0 ? 2 : 3) : layer];
            if (plant) { EXPECT_NE(layer, 1) << "no plant under the vehicle: " << i; }
            if (!plant) { EXPECT_NE(layer, 2) << "no ground piece over the vehicle: " << i; }
        }
        EXPECT_EQ(behind, s.behind) << s.name;
        EXPECT_EQ(under, s.under) << s.name;
        EXPECT_EQ(over, s.over) << s.name;
    }
    EXPECT_EQ(total, 128);
    // One row per leg, 1 + 25 + 54 + 27 + 21 = 128 pieces in all. The columns match the symbol
    // table as well: the first adds up to 13, the 11 plants and 2 dirt pieces placed behind the
    // terrain.
    const int expected[5][4] = {{0, 0, 1, 0}, {2, 18, 2, 3}, {8, 30, 11, 5}, {3, 20, 4, 0}, {0, 15, 3, 3}};
    for (int k = 0; k < 5; ++k) {
        for (int j = 0; j < 4; ++j) EXPECT_EQ(perLeg[k][j], expected[k][j]) << "leg " << k << " column " << j;
    }
    // Only 64 (a bush) and 258 (the stone) are mirrored in this share.
    for (std::size_t i = 0; i < m_root.children.size(); ++i) {
        const cLevelNode& n = child(i);
        if (!startsWith(n.name, "_worlds__plant") && !startsWith(n.name, "_worlds__Ground__")) continue;
        // Compares two truth values, so it fails both when another piece is mirrored and when 64
        // or 258 no longer is.
        EXPECT_EQ(matrixClass(n) == eMatrixClass::MIRROR, i == 64 || i == 258) << i;
    }
}

TEST_F(cLevel06Scenery, ComposedGroundAndSignboards) {
    const cLevelNode& stone = child(258);
    EXPECT_EQ(stone.name, "_worlds__Ground__stones_Stone_1");
    EXPECT_EQ(stone.x, 2159.6);
    EXPECT_EQ(stone.y, -309.949);
    ASSERT_EQ(stone.children.size(), 2u);
    EXPECT_EQ(stone.children[0].name, "_worlds__convertetBitmaps_kamen2");
    EXPECT_EQ(stone.children[0].type, "bitmap");
    EXPECT_EQ(stone.children[0].y, 1.75);
    const cLevelNode& grass = stone.children[1];
    EXPECT_EQ(grass.name, "_worlds__plant_trava_Symbol_1993");
    EXPECT_EQ(grass.type, "graphic");
    EXPECT_EQ(grass.x, -15.999);
    EXPECT_EQ(grass.y, 7.0);
    ASSERT_EQ(grass.children.size(), 1u);
    EXPECT_EQ(grass.children[0].name, "_worlds_bitmaps_grass_dn06_png");
    // Mirrored, the grass lies right of the node's origin.
    EXPECT_NEAR(stone.x + stone.a * grass.x, 2175.599, 1e-9);

    struct sSign {
        std::size_t index;
        double x, y, a, b, c, d;
    };
    // The last four numbers are the matrix of the sign on its post. The first sign has a negative
    // a and d, yet it is turned and not mirrored: its b and c make it a turn of -150 degrees.
    const sSign signs[] = {
        {35, 8.6, 32.05, -0.86602783203125, -0.5, 0.5, -0.86602783203125},
        {36, -32.549, -5.749, 0.8183441162109375, -0.5742645263671875, 0.5742645263671875, 0.8183441162109375},
        {37, -23.349, 1.55, 1, 0.0000152587890625, -0.0000152587890625, 1},
    };
    for (const sSign& s : signs) {
        const cLevelNode& board = child(s.index);
        ASSERT_EQ(board.children.size(), 2u);
        const cLevelNode& post = board.children[0];
        EXPECT_EQ(post.name, "_worlds__machine_fiish_tube");
        EXPECT_EQ(post.type, "movie clip");
        EXPECT_EQ(post.x, -2.999);
        EXPECT_EQ(post.y, 0.0);
        EXPECT_EQ(picture(post).name, "_worlds_Back_sign_tube_jpg");
        const cLevelNode& sign = board.children[1];
        EXPECT_EQ(sign.name, "_worlds__machine_sign");
        EXPECT_EQ(sign.type, "movie clip");
        EXPECT_EQ(sign.x, s.x);
        EXPECT_EQ(sign.y, s.y);
        EXPECT_EQ(sign.a, s.a);
        EXPECT_EQ(sign.b, s.b);
        EXPECT_EQ(sign.c, s.c);
        EXPECT_EQ(sign.d, s.d);
        // The determinant tells a turn from a mirroring, which the signs of a and d alone cannot.
        // For board 35 it is 0.75 + 0.25 = 1, while a mirrored sign would give a negative value.
        EXPECT_GT(sign.a * sign.d - sign.b * sign.c, 0.0) << "no sign is mirrored";
        EXPECT_EQ(picture(sign).name, "_worlds_Back_sign4_png");
    }
}

// ----- houses, building site, machines

TEST_F(cLevel06Scenery, Houses) {
    // Place and number of parts of a house piece. Houses made of several parts have 10, 12 or 28
    // children, while walls, windows and the shadow are single pictures.
    struct sPlacement {
        std::size_t index;
        const char* name;
        double x, y;
        std::size_t children;
    };
    const sPlacement placements[] = {
        {11, "_worlds__HOME_DOM_2", -2393.449, -710.049, 28},     {39, "_worlds__HOME__DOM_1", 437.8, -937.499, 12},
        {41, "_worlds__HOME__GARAG_1", 917.85, -686.999, 10},     {70, "_worlds__HOME_wall03", 2667.35, -796.549, 1},
        {71, "_worlds__HOME_wall03", 3177.4, -796.699, 1},         {72, "_worlds__HOME_wall03", 3651.95, -574.149, 1},
        {73, "_worlds__HOME_wall03", 3651.7, -796.699, 1},         {74, "_worlds__HOME_build_shadow01", 4131.7, -796.549, 1},
        {75, "_worlds__HOME__DOM_1", -1404.749, -718.949, 12},    {287, "_worlds__HOME__GARAG_1", 2631.85, -544.499, 10},
        {289, "_worlds__HOME__GARAG_1", 3365.65, -544.499, 10},   {316, "_worlds__HOME_window04", 2717.05, -741.499, 1},
        {317, "_worlds__HOME_window04", 2824.55, -741.499, 1},    {318, "_worlds__HOME_window04", 2940.85, -741.499, 1},
        {319, "_worlds__HOME_window04", 3760.95, -741.499, 1},    {320, "_worlds__HOME_window04", 3868.45, -741.499, 1},
        {321, "_worlds__HOME_window04", 3984.75, -741.499, 1},    {322, "_worlds__HOME_window04", 3232.15, -741.499, 1},
        {323, "_worlds__HOME_window04", 3339.65, -741.499, 1},    {324, "_worlds__HOME_window04", 3455.95, -741.499, 1},
    };
    for (const sPlacement& p : placements) {
        const cLevelNode& n = child(p.index);
        EXPECT_EQ(n.name, p.name) << p.index;
        EXPECT_EQ(n.type, "movie clip");
        EXPECT_EQ(n.x, p.x) << p.index;
        EXPECT_EQ(n.y, p.y) << p.index;
        EXPECT_EQ(n.children.size(), p.children) << p.index;
        // Passes for each placement but 74 when it is unscaled, and for 74 when it is not. The two
        // scales of that shadow are checked right after the loop.
        EXPECT_EQ(matrixClass(n) == eMatrixClass::IDENTITY, p.index != 74) << p.index;
    }
    EXPECT_EQ(child(74).a, 1.39898681640625);
    EXPECT_EQ(child(74).d, 2.17364501953125);
    // World ranges of the picture origins of the composed houses.
    struct sRange {
        std::size_t index;
        double xLo, xHi, yLo, yHi;
    };
    const sRange ranges[] = {
        {11, -2393.449, -1402.399, -710.049, -259.949}, {75, -1404.599, -925.249, -710.899, -350.449},
        {39, 437.95, 917.3, -929.449, -568.999},        {41, 917.001, 1651, -686.998, -641.299},
        {287, 2631.001, 3365, -544.498, -498.799},     {289, 3364.801, 4098.8, -544.498, -498.799},
    };
    for (const sRange& r : ranges) {
        const cLevelNode& house = child(r.index);
        double xLo = 1e9, xHi = -1e9, yLo = 1e9, yHi = -1e9;
        for (const cLevelNode& part : house.children) {
            EXPECT_EQ(part.b, 0.0);
            EXPECT_EQ(part.c, 0.0);
            ASSERT_EQ(part.children.size(), 1u);
            const cLevelNode& pic = part.children[0];
            EXPECT_EQ(pic.type, "bitmap");
            // Adds up three levels: the house, the part in it and the picture in the part. The
            // short form without cross terms holds because each part is checked to have b and c of
            // 0, and the houses listed here have the identity matrix.
            xLo = std::min(xLo, house.x + part.x + part.a * pic.x);
            xHi = std::max(xHi, house.x + part.x + part.a * pic.x);
            yLo = std::min(yLo, house.y + part.y + part.d * pic.y);
            yHi = std::max(yHi, house.y + part.y + part.d * pic.y);
        }
        EXPECT_NEAR(xLo, r.xLo, 1e-6) << r.index;
        EXPECT_NEAR(xHi, r.xHi, 1e-6) << r.index;
        EXPECT_NEAR(yLo, r.yLo, 1e-6) << r.index;
        EXPECT_NEAR(yHi, r.yHi, 1e-6) << r.index;
    }
    // Parts by name inside the houses, with the roof edges as graphics.
    std::map<std::string, int> parts;
    // One house of each composed symbol is enough here: 75 repeats the symbol of 39, and 287 and
    // 289 repeat that of 41. Counting those too would raise the part totals.
    for (std::size_t i : {11u, 39u, 41u}) {
        for (const cLevelNode& part : child(i).children) ++parts[part.name];
    }
    EXPECT_EQ(parts["_worlds__HOME_window04"], 14);
    EXPECT_EQ(parts["_worlds__HOME_window01"], 13);
    EXPECT_EQ(parts["_worlds__HOME_window08"], 5);
    EXPECT_EQ(parts["_worlds__Walls_Symbol_853e"], 3);
    for (const cLevelNode& part : child(41).children) {
        EXPECT_EQ(part.type, part.name == "_worlds__Walls_Symbol_853e" ? "graphic" : "movie clip");
    }
    EXPECT_EQ(picture(child(39).children[9]).name, "_worlds_bitmaps_wl_win05b_png");
}

// Works from one table of root indices per symbol. First the tree is searched for each name and
// must give exactly the listed places, then matrices are compared, and last the same indices are
// regrouped by area and their extents checked.
TEST_F(cLevel06Scenery, BuildingSite) {
    // Placements per symbol, by root index.
    struct sSymbol {
        const char* name;
        const char* picture;
        double px, py;
        std::vector<std::size_t> indices;
    };
    // Lists the indices from a to b with both ends included, so span(16, 27) gives 12 of them.
    auto span = [](std::size_t a, std::size_t b) {
        std::vector<std::size_t> v;
        for (std::size_t i = a; i <= b; ++i) v.push_back(i);
        return v;
    };
    // Merges two lists and sorts the result, since the indices found in the tree come in rising
    // order and are compared as whole vectors. Duplicates are kept, so an index listed twice makes
    // that comparison fail.
    auto join = [](std::vector<std::size_t> a, const std::vector<std::size_t>& b) {
        a.insert(a.end(), b.begin(), b.end());
        std::sort(a.begin(), a.end());
        return a;
    };
    const std::vector<sSymbol> symbols = {
        {"_worlds__Walls_Symbol_853a", "_worlds__convertetBitmaps_concDet02", 0, 30, join({7, 8, 10}, span(16, 27))},
        {"_worlds__Walls_Symbol_853a_door", "_worlds__convertetBitmaps_concDet03", 0, 30, {9, 15}},
        {"_worlds__Walls_Symbol_853a_win", "_worlds__convertetBitmaps_concDet04", 0, 30, {14}},
        {"_worlds__Walls_Symbol_853c", "_worlds__convertetBitmaps_concStolb2", 240, 30, join({217, 346, 347}, span(337, 342))},
        {"_worlds__Walls_Symbol_853d", "_worlds__convertetBitmaps_concDet05", 241.35, 24, {139, 163, 185, 216, 343, 345}},
        {"_worlds__Walls_Symbol_853e", "_worlds__convertetBitmaps_building_top", 0, 24,
         join({153, 161, 162, 178, 179}, join(span(140, 144), join(span(173, 176), span(186, 188))))},
        {"_worlds__Walls_Symbol_853g", "_worlds__convertetBitmaps_concDet07", 171.5, 24, {344}},
        {"_worlds__Construct__boxes_Symbol_2013", "_worlds_bitmaps_obj_box2a_png", 0, 0, {328, 329}},
        {"_worlds__Construct__boxes_Symbol_2016", "_worlds_bitmaps_obj_box3a_png", 0, 0,
         join({259, 260, 278, 279, 331, 332}, join(span(263, 270), span(281, 286)))},
        {"_worlds__Construct__boxes_Symbol_2017", "_worlds_bitmaps_obj_box3b_png", 0, 0, {164, 165, 166}},
        {"_worlds__Construct__barrels_Symbol_2006", "_worlds_bitmaps_obj_barrel2_png", 0, 0, {325}},
        {"_worlds__Construct__Cement_Symbol_801", "_worlds_bitmaps_cembag06_png", 0, 0, {168, 192, 246}},
        {"_worlds__Construct__Cement_Symbol_802", "_worlds_bitmaps_cembag01_png", 0, 0, {183, 247}},
        {"_worlds__Construct__Cement_Symbol_804", "_worlds_bitmaps_cembag03_png", 0, 0, {248}},
        {"_worlds__Construct__Cement_Symbol_806", "_worlds_bitmaps_cembag05_png", 0, 0, {147, 181, 191, 244}},
        {"_worlds__Construct__Cabel_Symbol_808", "_worlds_bitmaps_cabel_weel01_png", 0, 0, {245}},
        {"_worlds__Construct__Palki_lestnica_Symbol_827", "_worlds_bitmaps_conc_plane01_png", 0, 0, {180, 261}},
        {"_worlds__Construct__Palki_lestnica_Symbol_828", "_worlds_bitmaps_conc_plane02_png", 0, 0, {167}},
        {"_worlds__Construct__Palki_lestnica_Symbol_829", "_worlds_bitmaps_conc_plane03_png", 0, 0, {171, 172, 220, 333}},
        {"_worlds__Construct__Palki_lestnica_Symbol_830", "_worlds_bitmaps_conc_plane04_png", 0, 0, {145, 149, 151, 152, 262}},
        {"_worlds__Construct__Palki_lestnica_Symbol_837", "_worlds_bitmaps_pallet00_png", 0, 0, {160}},
        {"_worlds__Construct__Palki_lestnica_Symbol_838", "_worlds_bitmaps_pallet01_png", 0, 0, {148}},
        {"_worlds__Construct__Palki_lestnica_Symbol_840", "_worlds_bitmaps_pallet03_png", 0, 0, {177, 280, 330}},
        {"_worlds__Construct__Palki_lestnica_Symbol_841", "_worlds_bitmaps_pallet04_png", 0, 0, {170, 326, 327}},
        {"_worlds__Construct_Symbol_833", "_worlds_bitmaps_ladder1_png", 0, 0, {159}},
        {"_worlds__Construct_Symbol_847", "_worlds_bitmaps_support02_png", 0, 0, {146, 150, 154, 155, 156, 157, 158, 169, 184, 190}},
        {"_worlds__Construct_Symbol_849", "_worlds_bitmaps_support_wood_png", 0, 0, {182, 189}},
    };
    std::size_t placements = 0;
    for (const sSymbol& s : symbols) {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < m_root.children.size(); ++i) {
            const cLevelNode& n = child(i);
            if (n.name != s.name) continue;
            found.push_back(i);
            EXPECT_EQ(n.type, "graphic") << i;
            ASSERT_EQ(n.children.size(), 1u);
            EXPECT_EQ(picture(n).name, s.picture);
            EXPECT_EQ(picture(n).x, s.px);
            EXPECT_EQ(picture(n).y, s.py);
            EXPECT_EQ(matrixClass(picture(n)), eMatrixClass::IDENTITY);
        }
        // Comparing the complete list catches a missing placement as well as an extra one,
        // anywhere among the root children.
        EXPECT_EQ(found, s.indices) << s.name;
        placements += found.size();
    }
    EXPECT_EQ(placements, 121u);
    // The 13 placements without the identity.
    const std::map<std::size_t, std::vector<double>> turned = {
        {149, {0.9609222412109375, 0.272125244140625, -0.272125244140625, 0.9609222412109375}},
        {164, {-1, 0, 0, 1}}, {165, {-1, 0, 0, 1}}, {166, {-1, 0, 0, 1}},
        {167, {1.175689697265625, 0.03594970703125, -0.0305633544921875, 0.999420166015625}},
        {170, {0.97039794921875, -0.238250732421875, 0.238250732421875, 0.97039794921875}},
        {171, {1.0983734130859375, 0.27020263671875, -0.288421630859375, 1.17242431640625}},
        {177, {0.981597900390625, 0.189697265625, -0.189697265625, 0.981597900390625}},
        {180, {0.9722442626953125, -0.230621337890625, 0.230621337890625, 0.9722442626953125}},
        {220, {-1, 0, 0, 1}},
        {247, {0.5, -0.86602783203125, 0.86602783203125, 0.5}},
        {261, {0.9999847412109375, 0, 0, 0.9999847412109375}},
        {333, {0.9863433837890625, -0.1646881103515625, 0.1646881103515625, 0.9863433837890625}},
    };
    // Goes through the listed indices, which the search above has matched with the tree. An index
    // missing from the map must have the identity matrix, so a newly turned piece fails until it
    // is added there.
    for (const sSymbol& s : symbols) {
        for (std::size_t i : s.indices) {
            const cLevelNode& n = child(i);
            auto it = turned.find(i);
            if (it == turned.end()) {
                EXPECT_EQ(matrixClass(n), eMatrixClass::IDENTITY) << i;
            } else {
                EXPECT_EQ((std::vector<double>{n.a, n.b, n.c, n.d}), it->second) << i;
            }
        }
    }
    // Group extents of the node origins.
    struct sGroup {
        std::vector<std::size_t> indices;
        double xLo, xHi, yLo, yHi;
    };
    // The 51 wall, pillar and roof pieces of the building frame. They are split over several index
    // ranges because other pieces are drawn between them, and some stand after the vehicle layer,
    // from 337 to 347.
    const std::vector<std::size_t> frame = join(
        join(span(7, 10), span(14, 27)),
        join({139, 140, 141, 142, 143, 144, 153, 161, 162, 163, 173, 174, 175, 176, 178, 179, 185, 186, 187, 188, 216, 217},
             span(337, 347)));
    // Divides the placements by area: 51 + 34 + 1 + 5 + 21 + 9 = 121, the same number the symbol
    // table gives. A piece added to one table has to be added to the other.
    const std::vector<sGroup> groups = {
        {frame, -3808.899, -2276.149, -468.499, 283.7},
        {join(span(145, 152), join(span(154, 160), join(span(164, 172), join({177}, join(span(180, 184), span(189, 192)))))),
         -3540.849, -2211.499, -212.749, 208.5},
        {{220}, -1589.399, -1589.399, -295.649, -295.649},
        {span(244, 248), 844.95, 950.05, -501.299, -454.399},
        {join(span(259, 270), span(278, 286)), 2255.6, 2589.3, -543.499, -326.449},
        {span(325, 333), 2918.55, 3410.15, -629.849, -569.499},
    };
    std::size_t grouped = 0;
    for (const sGroup& g : groups) {
        double xLo = 1e9, xHi = -1e9, yLo = 1e9, yHi = -1e9;
        for (std::size_t i : g.indices) {
            xLo = std::min(xLo, child(i).x);
            xHi = std::max(xHi, child(i).x);
            yLo = std::min(yLo, child(i).y);
            yHi = std::max(yHi, child(i).y);
        }
        grouped += g.indices.size();
        // Exact comparison works here because minimum and maximum pick a stored coordinate of a
        // root child, with no arithmetic on it.
        EXPECT_EQ(xLo, g.xLo);
        EXPECT_EQ(xHi, g.xHi);
        EXPECT_EQ(yLo, g.yLo);
        EXPECT_EQ(yHi, g.yHi);
    }
    EXPECT_EQ(grouped, 121u);
    EXPECT_EQ(frame.size(), 51u);
}

TEST_F(cLevel06Scenery, MachinesShadesAndTheBeam) {
    // Covers shades, vehicles and the beam, each with a single picture. The corner is listed apart
    // from the node's place because some pictures are offset inside their symbol.
    struct sPlacement {
        std::size_t index;
        const char* name;
        const char* picture;
        double x, y, a, d;
        double cornerX, cornerY;  // the picture's corner in level space
    };
    const sPlacement placements[] = {
        {28, "_worlds__tmp_black_half", "_worlds__convertetBitmaps_fadeHalfCircle", -2640.499, 12.45, 1.8922119140625, 1, -2882.7, 12.45},
        {29, "_worlds__tmp_black_half", "_worlds__convertetBitmaps_fadeHalfCircle", -2912.849, 12.45, 1.96270751953125, 1.4304656982421875, -3164.074, 12.45},
        {30, "_worlds__tmp_black_half", "_worlds__convertetBitmaps_fadeHalfCircle", -3013.299, -181.149, 2.01751708984375, 1.073486328125, -3271.539, -181.149},
        {31, "_worlds__tmp_black_half", "_worlds__convertetBitmaps_fadeHalfCircle", -3324.199, -181.149, 2.07611083984375, 1.5867156982421875, -3589.939, -181.149},
        {32, "_worlds__tmp_black_half", "_worlds__convertetBitmaps_fadeHalfCircle", -3319.199, 159.1, 2.07611083984375, 1.266021728515625, -3584.939, 159.1},
        {33, "_worlds__tmp_black_half", "_worlds__convertetBitmaps_fadeHalfCircle", -3031.949, 152.75, 2.07611083984375, 1.250396728515625, -3297.689, 152.75},
        {34, "_worlds__tmp_black_half", "_worlds__convertetBitmaps_fadeHalfCircle", -2219.549, -188.549, 1.96258544921875, 1.62615966796875, -2470.758, -188.549},
        {53, "_worlds__machine_Truck_Symbol_2228", "_worlds__machine_Truck__worlds_bitmaps_truck01_png", 1872.15, -630.049, -1, 1, 1872.15, -630.049},
        {204, "_worlds__machine_Excavator_Symbol_824", "_worlds_bitmaps_excavator_traks02_png", -1726.449, -260.949, 1, 1, -1726.449, -260.949},
        {205, "_worlds__machine_Excavator_Symbol_815_a", "_worlds__convertetBitmaps_eskavator", -1724.699, -483.899, 1, 1, -1724.699, -481.399},
        {206, "_worlds__machine_Excavator_Symbol_822", "_worlds_bitmaps_excavator_hand06_png", -1360.499, -478.399, 1, 1, -1360.499, -478.399},
        {208, "_worlds__machine_Truck_Symbol_2232", "_worlds__machine_Truck__worlds_bitmaps_truck05_png", -1246.449, -402.699, 1, 1, -1246.449, -402.699},
        {242, "_worlds__machine_Car_Symbol_2110", "_worlds_bitmaps_car01a_png", 676.45, -503.499, -1, 1, 676.45, -503.499},
        {243, "_worlds__machine_Car_Symbol_2127", "_worlds_bitmaps_car04c_png", 1022.45, -527.999, 1, 1, 1022.45, -527.999},
        {298, "_worlds__machine_Excavator_Symbol_824", "_worlds_bitmaps_excavator_traks02_png", 4384.5, -430.049, 1, 1, 4384.5, -430.049},
        {299, "_worlds__machine_Excavator_Symbol_816_a", "_worlds__convertetBitmaps_excavator_cut", 4192.75, -653.999, 1, 1, 4192.75, -651.999},
        {300, "_worlds__machine_Excavator_Symbol_821", "_worlds_bitmaps_excavator_hand05_png", 4067.85, -650.999, 1, 1, 4067.85, -650.999},
        {348, "_worlds_Symbol_12", "_worlds__convertetBitmaps_concDeto9", -2110.299, -318.499, 1, 1, -2110.299, -326.498},
    };
    for (const sPlacement& p : placements) {
        const cLevelNode& n = child(p.index);
        SCOPED_TRACE(p.index);
        EXPECT_EQ(n.name, p.name);
        // Shades (28 to 34) and the beam (348) are stored as movie clips, the machines between
        // them as graphics. A new row in the table has to fit this split, or the condition must
        // change.
        const bool clip = p.index <= 34 || p.index == 348;
        EXPECT_EQ(n.type, clip ? "movie clip" : "graphic");
        EXPECT_EQ(n.x, p.x);
        EXPECT_EQ(n.y, p.y);
        EXPECT_EQ(n.a, p.a);
        EXPECT_EQ(n.b, 0.0);
        EXPECT_EQ(n.c, 0.0);
        EXPECT_EQ(n.d, p.d);
        ASSERT_EQ(n.children.size(), 1u);
        const cLevelNode& pic = picture(n);
        EXPECT_EQ(pic.name, p.picture);
        EXPECT_EQ(matrixClass(pic), eMatrixClass::IDENTITY);
        // The picture's offset is scaled before it is added. For shade 28 the corner lies 242.2 to
        // the left of the node, an offset of about 128 times the scale of 1.892. The tolerance is
        // wider than for y because the table gives the scaled corners to three decimals.
        EXPECT_NEAR(n.x + n.a * pic.x, p.cornerX, 1e-3);
        // The height follows d in the same way. Shades keep the y of their node, while the picture
        // of 205 starts 2.5 lower and the beam's nearly 8 higher.
        EXPECT_NEAR(n.y + n.d * pic.y, p.cornerY, 1e-9);
    }
}

}  // namespace
