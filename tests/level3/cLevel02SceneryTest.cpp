/*
 * Checks the scenery of cLevel02's description tree against fixed tables: which symbols stand in
 * each layer, where they stand and how their matrices turn, mirror or stretch them. The layers are
 * ranges of root child indices: 0 to 55 is the background, 115 to 283 the middle layer with the
 * ground decoration, and 286 to 354 the foreground. Nearly every expectation rests on these
 * indices, so inserting a root child moves whatever follows it. The first test accounts for each
 * child of the three layers, and the later ones look closer at matrices, rows, slopes and the
 * places of pictures.
 */
#include "levels/cLevel02.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "../common/LevelTreeWalk.h"

using namespace level_test;

namespace {

constexpr double PI = 3.14159265358979323846;

// Holds the tree by value and offers the measures that the tests share. In a node's matrix, a and
// b are where the x axis goes, so the turn and the scale are both read from that pair.
class cLevel02Scenery : public ::testing::Test {
protected:
    cLevel02Scenery() : m_root(cLevel02().getLevelDescription()) {}
    const cLevelNode& child(std::size_t i) const { return m_root.children.at(i); }
    // Angle of a turned matrix in degrees, positive clockwise on screen.
    static double turn(const cLevelNode& n) { return std::atan2(n.b, n.a) * 180.0 / PI; }
    // The length of the turned x axis. For a = 0.6 and b = 0.8 it is 1, a turn without scaling.
    static double scale(const cLevelNode& n) { return std::hypot(n.a, n.b); }
    // A turn has equal a and d, and c opposite to b. The sum b + c may miss zero by one step of
    // 1/65536, which lets in matrices whose two entries were rounded apart. Identity fails because
    // its b is 0, and so would a half turn.
    static bool isTurned(const cLevelNode& n) { return n.a == n.d && n.b != 0 && std::fabs(n.b + n.c) <= 1.0 / 65536.0; }
    cLevelNode m_root;
};

// Every scenery symbol of a layer: its placements among the layer's root children, and the extents
// of their positions.
TEST_F(cLevel02Scenery, SymbolsOfEachLayerWithTheirCountsAndExtents) {
    // One row per symbol and layer. A symbol that stands in two layers has two rows, as
    // _worlds__plant_3 has for the background and the foreground.
    struct sSymbol {
        std::size_t first;  // the layer's root indices
        std::size_t last;
        const char* name;
        int count;
        // The smallest and largest x and y among the placements; with a single placement both ends
        // are equal.
        double xLo, xHi, yLo, yHi;
    };
    const sSymbol symbols[] = {
        // background
        {0, 55, "_worlds__plant_derevo_Symbol_2094", 6, -109.099, 9386.6, -733.799, 75.4},
        {0, 55, "_worlds__Walls_Symbol_853_fundament", 6, 7143.7, 9331.6, -97.149, 203.6},
        {0, 55, "_worlds__Construct_Symbol_851_a", 4, 9259.8, 9446.8, 207.5, 207.5},
        {0, 55, "_worlds__plant_3", 5, -78.649, 1193.5, 240.65, 280.65},
        {0, 55, "_worlds__plant_2", 2, 655.35, 1143.6, 343.45, 345.4},
        {0, 55, "_worlds__machine_Car_Symbol_2125", 1, 68.9, 68.9, 319.85, 319.85},
        {0, 55, "_worlds__plant_derevo_Symbol_2092", 1, 2411.7, 2411.7, -14.899, -14.899},
        {0, 55, "_worlds__plant_derevo_Symbol_2091", 3, 2286.65, 5947.85, -577.249, 46.3},
        {0, 55, "_worlds__HOME__DOM_1", 2, 2579.85, 5257.25, -338.699, -212.599},
        {0, 55, "_worlds__HOME_wall03", 1, 1680.95, 1680.95, 280.35, 280.35},
        {0, 55, "_worlds__Walls_Symbol_853e", 2, 1678.8, 1932.8, 254.85, 254.85},
        {0, 55, "_worlds__Walls_Symbol_853c_1", 2, 4253.85, 4779.5, 120.7, 120.7},
        {0, 55, "_worlds__plant_derevo_Symbol_2093", 1, 4374.05, 4374.05, -145.849, -145.849},
        {0, 55, "_worlds__plant_S_3", 1, 4335.25, 4335.25, 42.7, 42.7},
        {0, 55, "_worlds__HOME_DOM_2", 2, 3357.4, 10393.2, -826.949, -347.199},
        {0, 55, "_worlds__plant_S_2", 2, 3224.55, 4286.6, 70.6, 76.7},
        {0, 55, "_worlds__convertetBitmaps_setka", 14, 4510.6, 9844.35, -205.399, 193.9},
        // ground decoration (middle layer)
        {115, 283, "_worlds__Ground__grnd_plant_4", 53, -473.149, 11337.15, -323.549, 531.55},
        {115, 283, "_worlds__Ground__grnd_plant_Symbol_1953", 2, 2913.6, 7531.85, -25.149, 283.8},
        {115, 283, "_worlds__Ground__grnd_dirt_4", 13, 3107.15, 4364.4, 158.5, 160.35},
        {115, 283, "_worlds__Ground__grnd_plant_Symbol_1951", 1, 3018.85, 3018.85, 205.15, 205.15},
        {115, 283, "_worlds__Ground__grnd_plant_4a", 3, 5263.35, 10108.85, 2.9, 171.95},
        {115, 283, "_worlds__Ground__grnd_plant_4b", 13, 5576.45, 8576.25, -461.449, 45.35},
        {115, 283, "_worlds__Ground__grnd_plant_Symbol_1944", 2, 5896.6, 7396.5, -213.849, -113.899},
        {115, 283, "_worlds__Ground__stones_Stone_1", 2, 3138.05, 6511.95, -468.849, 147.95},
        {115, 283, "_worlds__Ground__grnd_rock_Symbol_32", 1, 6910.4, 6910.4, -331.249, -331.249},
        {115, 283, "_worlds__Ground__grnd_plant_Symbol_1947", 2, 6925.25, 8745.65, -364.899, -95.949},
        {115, 283, "_worlds__Ground__grnd_plant_Symbol_1949", 1, 8318.1, 8318.1, -237.549, -237.549},
        {115, 283, "_worlds__Ground__grnd_rock_Symbol_31", 1, 8708.25, 8708.25, -41.749, -41.749},
        {115, 283, "_worlds__Ground__stones_Symbol_2004", 2, 485.35, 684.85, 330.9, 345.3},
        {115, 283, "_worlds__Ground__stones_Symbol_2035", 2, 826.35, 8331.45, -253.599, 397.1},
        {115, 283, "_worlds__Ground__wood_Symbol_2046", 1, 432.75, 432.75, 290.85, 290.85},
        {115, 283, "_worlds__Ground__wood_Symbol_2039", 1, 219.45, 219.45, 375.45, 375.45},
        {115, 283, "_worlds__Ground__stones_Symbol_2034", 2, 1564.25, 8240, -290.949, 365.85},
        {115, 283, "_worlds__Ground__wood_Symbol_2040", 1, 1242.9, 1242.9, 387.5, 387.5},
        {115, 283, "_worlds__Ground__stones_Stone_2", 3, 1284.8, 8200.05, -456.149, 405.7},
        {115, 283, "_worlds__Ground__Beton_4b", 2, 8792.55, 8972.6, 26.4, 87.15},
        {115, 283, "_worlds__Ground__Beton_4a", 3, 9120.1, 9852.05, 145.85, 288.95},
        {115, 283, "_worlds__Ground__stones_Symbol_2032", 1, 8256.25, 8256.25, -278.799, -278.799},
        {115, 283, "_worlds__Ground__Beton_Symbol_799", 1, 9432.95, 9432.95, 227.65, 227.65},
        {115, 283, "_worlds__Ground__Beton_Symbol_783", 1, 9591.3, 9591.3, 163.05, 163.05},
        {115, 283, "_worlds__Ground__Beton_4", 2, 9620.3, 9730.35, 144.65, 144.65},
        {115, 283, "_worlds__Ground__grnd_dirt_Symbol_1844", 1, 10202.95, 10202.95, -139.799, -139.799},
        {115, 283, "_worlds__Ground__grnd_plant_Symbol_1960", 1, 10224.4, 10224.4, -323.399, -323.399},
        // house pieces, walls, constructions and cars of the middle layer
        {115, 283, "_worlds__HOME_wall03", 2, 2373.6, 2885.6, 278.35, 278.35},
        {115, 283, "_worlds__Walls_Symbol_853e", 12, 2097.85, 4988.5, 150.6, 306.6},
        {115, 283, "_worlds__Walls_Symbol_853_fundament", 16, 3207.5, 5745.8, 144.85, 231.85},
        {115, 283, "_worlds__Construct__Palki_lestnica_Symbol_845", 4, 1866.45, 5115.8, 183.5, 353.45},
        {115, 283, "_worlds__Walls_Symbol_852_a_fund", 2, 2097.85, 2098.35, 264.25, 344},
        {115, 283, "_worlds__Walls_Symbol_852_d", 1, 2113.85, 2113.85, 263.45, 263.45},
        {115, 283, "_worlds__HOME_build_shadow01", 1, 3364.8, 3364.8, 277.95, 277.95},
        {115, 283, "_worlds__machine_Car_Symbol_2124", 1, 4699.05, 4699.05, 78.5, 78.5},
        {115, 283, "_worlds__machine_Car_Symbol_2117", 1, 3931.75, 3931.75, 81, 81},
        {115, 283, "_worlds__machine_Car_Symbol_2127", 1, 3651.85, 3651.85, 63.4, 63.4},
        {115, 283, "_worlds__Construct__boxes_Symbol_2011", 5, 3400.85, 3606.3, 124, 124},
        {115, 283, "_worlds__Construct__boxes_Symbol_2012", 1, 3566.75, 3566.75, 90.6, 90.6},
        {115, 283, "_worlds__Construct__barrels_Symbol_2009", 2, 2389.55, 3358.15, 140.35, 259.35},
        {115, 283, "_worlds__Construct__Palki_lestnica_Symbol_838", 2, 2433.2, 3401.8, 127.5, 246.5},
        // foreground
        {286, 354, "_worlds__Construct__Zabor_Symbol_932_\xd1\x81", 8, -405.749, 819.1, 303.5, 303.5},
        {286, 354, "_worlds__plant_derevo_Symbol_2094", 4, -604.199, 9857.35, -300.999, 55.45},
        {286, 354, "_worlds__plant_3", 2, -438.699, 1960.3, 242.95, 280.15},
        {286, 354, "_worlds__plant_2", 6, -483.249, 10048.45, -331.099, 382.1},
        {286, 354, "_worlds__machine_Car_Symbol_2125", 1, 5728.5, 5728.5, 66.4, 66.4},
        {286, 354, "_worlds__plant_1", 6, 112.3, 10213.75, -283.649, 423.85},
        {286, 354, "_worlds__plant_S_3", 3, 2149.75, 3280.35, 344.7, 422.3},
        {286, 354, "_worlds__plant_derevo_Symbol_2092", 2, 3068.3, 5651.9, -379.749, 214.7},
        {286, 354, "_worlds__machine_sign_tube", 1, 10618.15, 10618.15, -484.799, -484.799},
        {286, 354, "_worlds__plant_derevo_Symbol_2093", 1, 5769.45, 5769.45, -393.699, -393.699},
        {286, 354, "_worlds__plant_Symbol_2026", 23, 5850.45, 8663.35, -490.249, -113.199},
        {286, 354, "_worlds__plant_Symbol_2030", 1, 6364.45, 6364.45, -467.599, -467.599},
        {286, 354, "_worlds__plant_Symbol_2027", 5, 5931, 7492.2, -185.999, -43.349},
        {286, 354, "_worlds__plant_Symbol_2028", 1, 7387.5, 7387.5, -65.899, -65.899},
        {286, 354, "_worlds__plant_Symbol_2029", 1, 8336.8, 8336.8, -279.649, -279.649},
        {286, 354, "_worlds__plant_trava_Symbol_1989", 1, 8361.3, 8361.3, -230.649, -230.649},
        {286, 354, "_worlds__plant_trava_Symbol_1987", 1, 8715.2, 8715.2, -114.349, -114.349},
        {286, 354, "_worlds__Walls_Symbol_853c_1", 2, 4214.6, 4739.25, 128.45, 128.45},
    };
    // Keyed by the layer's first index and the name together, so a symbol listed for one layer
    // does not excuse a stray copy in another.
    std::map<std::pair<std::size_t, std::string>, bool> listed;
    for (const sSymbol& s : symbols) {
        listed[{s.first, s.name}] = true;
        int count = 0;
        // Starting values outside any level position. A symbol that is absent leaves them in
        // place, so its extents fail along with its count.
        double xLo = 1e9, xHi = -1e9, yLo = 1e9, yHi = -1e9;
        for (std::size_t i = s.first; i <= s.last; ++i) {
            const cLevelNode& n = child(i);
            if (n.name != s.name) continue;
            ++count;
            xLo = std::min(xLo, n.x);
            xHi = std::max(xHi, n.x);
            yLo = std::min(yLo, n.y);
            yHi = std::max(yHi, n.y);
        }
        SCOPED_TRACE(std::string(s.name) + " from root index " + std::to_string(s.first));
        EXPECT_EQ(count, s.count);
        // Exact comparison is fine here, because the extents are stored coordinates picked out by
        // min and max, with no arithmetic on them.
        EXPECT_EQ(xLo, s.xLo);
        EXPECT_EQ(xHi, s.xHi);
        EXPECT_EQ(yLo, s.yLo);
        EXPECT_EQ(yHi, s.yHi);
    }
    // Nothing else stands in those layers but the finish.
    for (std::size_t i = 0; i < m_root.children.size(); ++i) {
        // Maps a root index to the first index of its layer, the same number that the table rows
        // carry: 60 lies between the layers and gives 999, 200 gives 115 and 300 gives 286. The
        // car and bonus containers at 284 and 285 also give 999 and are skipped.
        const std::size_t layer = i <= 55 ? 0 : i >= 115 && i <= 283 ? 115 : i >= 286 ? 286 : 999;
        if (layer == 999 || i == 39) continue;
        EXPECT_TRUE(listed.count({layer, child(i).name})) << "root child " << i << " " << child(i).name;
    }
}

// Counts what the background holds, then checks its fence rows, its matrices and the parts of its
// houses. Child 39, the finish, is left out of the counts.
TEST_F(cLevel02Scenery, BackgroundBuildsItsContainersAndImages) {
    int containers = 0, images = 0, bare = 0;
    for (std::size_t i = 0; i <= 55; ++i) {
        if (i == 39) continue;
        walk(child(i), [&](const cLevelNode& n, int depth) {
            if (isClip(n)) ++containers;
            if (n.type == "bitmap") ++images;
            // Depth 0 is the root child itself, so this counts pictures placed directly in the
            // level without a clip around them. They are the 14 pieces of the three fence rows
            // below, 4 + 4 + 6.
            if (depth == 0 && n.type == "bitmap") ++bare;
        });
    }
    EXPECT_EQ(containers, 121);
    EXPECT_EQ(images, 131);
    EXPECT_EQ(bare, 14);
    // The fence rows, in tree order.
    struct sRow {
        std::size_t first;
        double y;
        std::vector<double> xs;
    };
    for (const sRow& row : {sRow{42, 193.9, {4510.6, 4683.6, 4856.6, 5029.6}},
                            sRow{46, -205.399, {7315.25, 7488.25, 7661.25, 7144.25}},
                            sRow{50, 48.5, {9153.25, 9326.25, 9499.25, 8982.25, 9671.35, 9844.35}}}) {
        // The x values do not rise steadily: the westernmost piece of the second row, at 7144.25,
        // comes last in the tree. Sorting the list would break the match with first + k.
        for (std::size_t k = 0; k < row.xs.size(); ++k) {
            const cLevelNode& n = child(row.first + k);
            EXPECT_EQ(n.x, row.xs[k]) << row.first + k;
            EXPECT_EQ(n.y, row.y) << row.first + k;
            EXPECT_EQ(matrixClass(n), eMatrixClass::IDENTITY);
        }
    }
    // Matrices of the layer: 50 identity, two mirrors, three turned palms.
    int identity = 0;
    std::vector<std::size_t> mirrored, turned;
    for (std::size_t i = 0; i <= 55; ++i) {
        if (i == 39) continue;
        const cLevelNode& n = child(i);
        if (matrixClass(n) == eMatrixClass::IDENTITY) ++identity;
        if (matrixClass(n) == eMatrixClass::MIRROR) mirrored.push_back(i);
        if (isTurned(n)) turned.push_back(i);
    }
    // 50 + 2 + 3 = 55, the 56 root children of the layer less the finish, so no child has a matrix
    // of another sort.
    EXPECT_EQ(identity, 50);
    EXPECT_EQ(mirrored, (std::vector<std::size_t>{18, 22}));
    EXPECT_EQ(turned, (std::vector<std::size_t>{23, 24, 34}));
    // Both placements of each house hold the same parts.
    EXPECT_EQ(child(25).children.size(), 12u);
    EXPECT_EQ(child(33).children.size(), 28u);
    // The parts are compared, not the two house nodes. The size check comes first and is fatal,
    // because both lists are read with the same k.
    for (auto [p, q] : {std::pair<std::size_t, std::size_t>{25, 36}, {33, 38}}) {
        ASSERT_EQ(child(p).children.size(), child(q).children.size());
        for (std::size_t k = 0; k < child(p).children.size(); ++k) {
            EXPECT_TRUE(sameTree(child(p).children[k], child(q).children[k])) << p << " part " << k;
        }
    }
}

// Sorts the ground pieces of the middle layer into matrix kinds and measures the turned ones. The
// counts 71 + 39 + 3 + 4 + 1 add up to the 118 pieces.
TEST_F(cLevel02Scenery, GroundDecorationMatrixVariants) {
    int identity = 0, turned = 0, mirrorTurned = 0, mirrored = 0, scaled = 0, pieces = 0;
    double loTurn = 1e9, hiTurn = -1e9, loScale = 1e9, hiScale = -1e9;
    std::vector<std::size_t> skewed;
    for (std::size_t i = 115; i <= 283; ++i) {
        const cLevelNode& n = child(i);
        // The middle layer also holds walls, cars and boxes, which have a test of their own; the
        // name prefix separates the two groups.
        if (!startsWith(n.name, "_worlds__Ground__")) continue;
        ++pieces;
        EXPECT_EQ(n.type, "graphic");
        if (matrixClass(n) == eMatrixClass::IDENTITY) {
            ++identity;
        } else if (matrixClass(n) == eMatrixClass::MIRROR) {
            // Has to come before the next two tests: a plain mirror has zero b and c and opposite
            // a and d, so it would pass either of them.
            ++mirrored;
        } else if (n.b == 0 && n.c == 0) {
            ++scaled;
            EXPECT_EQ(i, 209u);
        } else if (n.a == -n.d && n.b == n.c) {
            // Mirrored and turned at once: a and d are opposite and b equals c, where a plain turn
            // has a and d equal and b opposite to c.
            ++mirrorTurned;
        } else if (isTurned(n)) {
            ++turned;
            loTurn = std::min(loTurn, turn(n));
            hiTurn = std::max(hiTurn, turn(n));
            loScale = std::min(loScale, scale(n));
            hiScale = std::max(hiScale, scale(n));
            // These passed isTurned() but miss c = -b by up to 1/65536. They are listed so that a
            // rounded or tidied value in the tree is noticed.
            if (n.c != -n.b) skewed.push_back(i);
        } else {
            // A matrix that fits no kind fails with its root index, so nothing drops out of the
            // counts silently.
            ADD_FAILURE() << i;
        }
    }
    EXPECT_EQ(pieces, 118);
    EXPECT_EQ(identity, 71);
    EXPECT_EQ(turned, 39);
    EXPECT_EQ(mirrorTurned, 3);
    EXPECT_EQ(mirrored, 4);
    EXPECT_EQ(scaled, 1);
    EXPECT_NEAR(loTurn, -80.4, 0.05);
    EXPECT_NEAR(hiTurn, 52.0, 0.05);
    EXPECT_GE(loScale, 0.9935);
    EXPECT_LE(hiScale, 1.0005);
    EXPECT_EQ(skewed, (std::vector<std::size_t>{139, 233, 243}));
}

// The rows of grass and dirt: their pieces by x, the steps between neighbours and their heights.
TEST_F(cLevel02Scenery, RowsOfTheGroundDecoration) {
    // The indices may come in any order, since the pieces are sorted by x before they are
    // measured.
    struct sRow {
        const char* label;
        std::vector<std::size_t> indices;
        double xLo, xHi;
        double stepLo, stepHi;
        std::vector<double> heights;  // the distinct y of the row, from west to east
    };
    // Both ends are included: range(115, 128) gives 14 indices.
    auto range = [](std::size_t a, std::size_t b) {
        std::vector<std::size_t> v;
        for (std::size_t i = a; i <= b; ++i) v.push_back(i);
        return v;
    };
    // The start row is spread over the tree: 14 consecutive pieces plus the 13 listed singly make
    // 27.
    std::vector<std::size_t> start = range(115, 128);
    for (std::size_t i : {149, 150, 151, 152, 153, 154, 156, 206, 207, 215, 216, 217, 229}) start.push_back(i);
    std::vector<std::size_t> dirt = range(133, 136);
    for (std::size_t i : {157, 158, 159, 160, 161, 162, 164, 165, 166}) dirt.push_back(i);
    const sRow rows[] = {
        {"start row", start, -473.149, 2254.4, 70.4, 111, {424.05, 423.6, 422.55, 422.3, 420.05}},
        {"lower row", range(274, 283), 2352.5, 3299.45, 88.1, 116.4, {531.55}},
        {"dirt strip", dirt, 3107.15, 4364.4, 98, 110, {160.35, 158.5}},
        {"finish row", range(244, 254), 10358.5, 11337.15, 92.5, 105, {-323.549}},
    };
    for (const sRow& row : rows) {
        SCOPED_TRACE(row.label);
        std::vector<const cLevelNode*> pieces;
        for (std::size_t i : row.indices) pieces.push_back(&child(i));
        // Sorts pointers, so the tree keeps its order.
        std::sort(pieces.begin(), pieces.end(), [](const cLevelNode* p, const cLevelNode* q) { return p->x < q->x; });
        EXPECT_EQ(pieces.front()->x, row.xLo);
        EXPECT_EQ(pieces.back()->x, row.xHi);
        double lo = 1e9, hi = -1e9;
        std::vector<double> heights;
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            if (k > 0) {
                const double step = nominal(pieces[k]->x) - nominal(pieces[k - 1]->x);
                lo = std::min(lo, step);
                hi = std::max(hi, step);
            }
            // A height is added just when it differs from the piece before. The list therefore
            // shows runs from west to east, and a height that came back after another one would
            // appear twice and fail.
            if (heights.empty() || heights.back() != pieces[k]->y) heights.push_back(pieces[k]->y);
        }
        EXPECT_NEAR(lo, row.stepLo, 0.5);
        EXPECT_NEAR(hi, row.stepHi, 0.5);
        // Together with the two lines above, this makes the table's steps outer limits: for the
        // start row the smallest step has to lie between 70.4 and 70.9, and the largest between
        // 110.5 and 111.
        EXPECT_GE(lo, row.stepLo - 1e-6);
        EXPECT_LE(hi, row.stepHi + 1e-6);
        EXPECT_EQ(heights, row.heights);
    }
    // The start row's heights: 13, 5, 7, 1 and 1 pieces; one step of 70.4 from 1650.15 to 1720.55.
    std::map<double, int> perHeight;
    for (std::size_t i : start) ++perHeight[child(i).y];
    EXPECT_EQ(perHeight, (std::map<double, int>{{424.05, 13}, {423.6, 5}, {422.55, 7}, {422.3, 1}, {420.05, 1}}));
    int narrow = 0;
    // Tries every ordered pair, so exactly one match also proves that neither x occurs twice in
    // the row.
    for (std::size_t i : start) {
        for (std::size_t j : start) {
            if (child(i).x == 1650.15 && child(j).x == 1720.55) ++narrow;
        }
    }
    EXPECT_EQ(narrow, 1);
    // Every other step of the finish row is 92.5.
    std::vector<double> fx;
    for (std::size_t i = 244; i <= 254; ++i) fx.push_back(child(i).x);
    // Takes the pieces in tree order, not sorted, and steps k by two: 244 to 245, 246 to 247 and
    // so on, five pairs in all.
    for (std::size_t k = 1; k < fx.size(); k += 2) EXPECT_NEAR(fx[k] - fx[k - 1], 92.5, 1e-9) << k;
}

// The grass, rock, dirt and concrete pieces of the slopes lie end to end: of the 40, 39 have a next
// piece to their east, and for 29 of them the direction to it is their own turn within 4 degrees.
TEST_F(cLevel02Scenery, SlopePiecesLieEndToEnd) {
    // Gathers the ground pieces whose x lies within the slopes, both limits included, and leaves
    // the stones aside because they do not form the surface line.
    std::vector<const cLevelNode*> pieces;
    int stones = 0;
    for (std::size_t i = 115; i <= 283; ++i) {
        const cLevelNode& n = child(i);
        if (!startsWith(n.name, "_worlds__Ground__") || n.x < 5263.35 || n.x > 10224.4) continue;
        if (startsWith(n.name, "_worlds__Ground__stones_")) {
            ++stones;
            continue;
        }
        pieces.push_back(&n);
    }
    EXPECT_EQ(stones, 6);
    ASSERT_EQ(pieces.size(), 40u);
    std::sort(pieces.begin(), pieces.end(), [](const cLevelNode* p, const cLevelNode* q) { return p->x < q->x; });
    int along = 0;
    // Written as k + 1 < size so that the last piece, which has no neighbour to the east, is not
    // read past. That gives 39 comparisons for 40 pieces.
    for (std::size_t k = 0; k + 1 < pieces.size(); ++k) {
        const double direction =
            std::atan2(pieces[k + 1]->y - pieces[k]->y, pieces[k + 1]->x - pieces[k]->x) * 180.0 / PI;
        // The y axis points down, so both angles are positive when falling to the east: a
        // neighbour 100 right and 100 down is at 45 degrees, and a piece turned by 41 to 49
        // degrees counts as lying along it.
        if (std::fabs(direction - turn(*pieces[k])) <= 4.0) ++along;
    }
    EXPECT_EQ(along, 29);
    // Root children 197 and 199 share one matrix, as do 231 and 232.
    for (auto [p, q] : {std::pair<std::size_t, std::size_t>{197, 199}, {231, 232}}) {
        EXPECT_EQ(child(p).a, child(q).a);
        EXPECT_EQ(child(p).b, child(q).b);
        EXPECT_EQ(child(p).c, child(q).c);
        EXPECT_EQ(child(p).d, child(q).d);
    }
    // The two angles stand for both pairs, as their matrices were just found equal.
    EXPECT_NEAR(turn(child(197)), 22.8, 0.05);
    EXPECT_NEAR(turn(child(231)), 30.0, 0.001);
    // The 4b grass pieces turn from -40.7 to +29.8 degrees.
    double lo = 1e9, hi = -1e9;
    for (std::size_t i = 115; i <= 283; ++i) {
        if (child(i).name != "_worlds__Ground__grnd_plant_4b") continue;
        lo = std::min(lo, turn(child(i)));
        hi = std::max(hi, turn(child(i)));
    }
    EXPECT_NEAR(lo, -40.7, 0.05);
    EXPECT_NEAR(hi, 29.8, 0.05);
}

// Covers what the ground test skips, the houses, walls, cars and boxes. None of them is turned, so
// b and c are 0 and the matrix can just mirror or stretch: 42 + 3 + 6 = 51 pieces.
TEST_F(cLevel02Scenery, MiddleLayerPiecesAndTheirMatrices) {
    int pieces = 0, identity = 0;
    std::vector<std::size_t> mirrored, stretched;
    for (std::size_t i = 115; i <= 283; ++i) {
        const cLevelNode& n = child(i);
        if (startsWith(n.name, "_worlds__Ground__")) continue;
        ++pieces;
        EXPECT_EQ(n.b, 0.0) << i;
        EXPECT_EQ(n.c, 0.0) << i;
        if (matrixClass(n) == eMatrixClass::IDENTITY) ++identity;
        else if (matrixClass(n) == eMatrixClass::MIRROR) mirrored.push_back(i);
        else stretched.push_back(i);
    }
    EXPECT_EQ(pieces, 51);
    EXPECT_EQ(identity, 42);
    EXPECT_EQ(mirrored, (std::vector<std::size_t>{176, 227, 239}));
    EXPECT_EQ(stretched, (std::vector<std::size_t>{155, 183, 184, 185, 187, 255}));
    EXPECT_EQ(child(155).d, 1.1990966796875);
    EXPECT_EQ(child(183).d, 1.1999969482421875);
    // The lower cement blocks scale their picture's offset: it begins at y 249.832.
    for (std::size_t i : {185u, 187u, 255u}) {
        const cLevelNode& block = child(i);
        const cLevelNode& picture = block.children.at(0);
        EXPECT_EQ(block.d, 1.06591796875);
        // A node's d scales the offsets of its children as well as the picture, so the picture's
        // top is the node's y plus d times the offset. An offset of 24 becomes 25.582 at this
        // scale, and adding it unscaled would miss by about 1.58.
        EXPECT_NEAR(block.y + block.d * picture.y, 249.832, 0.0005) << i;
        EXPECT_EQ(block.x + picture.x, block.x + 1) << i;
    }
    // Where the pictures lie from their nodes.
    struct sOffset {
        const char* name;
        double u, v;
    };
    for (const sOffset& o : {sOffset{"_worlds__Walls_Symbol_852_d", 240, 24}, sOffset{"_worlds__Walls_Symbol_853_fundament", 1, 24},
                             sOffset{"_worlds__Walls_Symbol_853e", 0, 24}, sOffset{"_worlds__Walls_Symbol_852_a_fund", 0, 29.25},
                             sOffset{"_worlds__Walls_Symbol_853c_1", 240, 29.5}, sOffset{"_worlds__Ground__stones_Stone_1", 0, 1.75}}) {
        bool found = false;
        walk(m_root, [&](const cLevelNode& n, int) {
            // The callback returns nothing and so cannot end the walk; the flag makes it ignore
            // the placements after the first.
            if (n.name != o.name || found) return;
            found = true;
            const cLevelNode& picture = n.children.at(0);
            EXPECT_EQ(picture.x, o.u) << o.name;
            EXPECT_EQ(picture.y, o.v) << o.name;
        });
        // Without this a symbol missing from the tree would pass, as the checks inside the
        // callback would not run.
        EXPECT_TRUE(found) << o.name;
    }
}

// Sorts the foreground by matrix, looks at the tufts on the hills, and then ties the sign post and
// the two front posts to the places they have to meet.
TEST_F(cLevel02Scenery, ForegroundMatricesAndTheHillTufts) {
    int identity = 0, turnedCount = 0;
    std::vector<std::size_t> mirrored;
    for (std::size_t i = 286; i <= 354; ++i) {
        const cLevelNode& n = child(i);
        if (matrixClass(n) == eMatrixClass::IDENTITY) ++identity;
        else if (matrixClass(n) == eMatrixClass::MIRROR) mirrored.push_back(i);
        else if (isTurned(n)) ++turnedCount;
        else ADD_FAILURE() << i;
    }
    EXPECT_EQ(identity, 35);
    EXPECT_EQ(mirrored, (std::vector<std::size_t>{298}));
    // 35 + 1 + 33 = 69, the whole layer. This 33 is not the 33 tufts below: three of those stand
    // upright, so 30 turned nodes are tufts and three are other plants or pieces.
    EXPECT_EQ(turnedCount, 33);
    // The 33 tufts of the hills, 314 to 349: all turned but three; they lean from -36.05 to 30.64
    // degrees with a scale of 0.9956 to 1.
    int tufts = 0, upright = 0;
    double lo = 1e9, hi = -1e9, loScale = 1e9;
    for (std::size_t i = 314; i <= 349; ++i) {
        const cLevelNode& n = child(i);
        // The range has 36 children, and the three bushes of these two names that stand among the
        // tufts are not counted, which leaves 33.
        if (n.name == "_worlds__plant_1" || n.name == "_worlds__plant_2") continue;
        ++tufts;
        EXPECT_GE(n.x, 5770.7);
        EXPECT_LE(n.x, 8715.2);
        if (matrixClass(n) == eMatrixClass::IDENTITY) {
            ++upright;
            // Upright tufts are left out of the extents, which describe the turned ones.
            continue;
        }
        lo = std::min(lo, turn(n));
        hi = std::max(hi, turn(n));
        loScale = std::min(loScale, scale(n));
        EXPECT_LE(scale(n), 1.00001) << i;
    }
    EXPECT_EQ(tufts, 33);
    EXPECT_EQ(upright, 3);
    EXPECT_NEAR(lo, -36.05, 0.01);
    EXPECT_NEAR(hi, 30.64, 0.01);
    EXPECT_NEAR(loScale, 0.9956, 0.0001);
    // The sign post's picture begins 0.249 above the top of the finish picture, 1.75 times its height.
    const cLevelNode& post = child(311);
    const cLevelNode& pole = post.children.at(0);
    // Adding the two y values is enough for a post that does not scale its child; the picture's
    // own d stretches it downward from this point.
    EXPECT_NEAR(post.y + pole.y, -532.798, 1e-9);
    EXPECT_EQ(pole.d, 1.75);
    // y grows downward, so a positive difference means that the post begins higher than the finish
    // picture, whose y comes out at -532.549.
    EXPECT_NEAR(child(39).y - (post.y + pole.y), 0.249, 1e-9);
    // The two front posts' pictures at the ends of the span.
    EXPECT_NEAR(child(354).x + 240, 4454.6, 1e-9);
    EXPECT_NEAR(child(353).x + 240, 4979.25, 1e-9);
    EXPECT_NEAR(child(354).y + 29.5, 157.95, 1e-9);
}

}  // namespace
