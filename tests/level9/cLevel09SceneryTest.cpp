/*
 * Pins the scenery of level 9 to known numbers: names, positions and matrices of strips,
 * decorations, ground props and signs. The fixture builds the level's tree, and the tests read the
 * root's children by index, so their order is part of what is checked. Index ranges stand for
 * layers and include both ends, such as 0 to 35 and 98 to 241 for the two strip layers. y grows
 * downwards, so a larger y lies lower in the level.
 */
#include "levels/cLevel09.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../common/LevelTreeWalk.h"

using namespace level_test;

namespace {

// The test framework makes a new fixture for each test, so the tree is built afresh every time.
// m_root holds it by value and outlives the temporary cLevel09.
class cLevel09Scenery : public ::testing::Test {
protected:
    cLevel09Scenery() : m_root(cLevel09().getLevelDescription()) {}
    // at() throws on an index past the end, so a tree that is too short fails the test instead of
    // reading beyond the vector.
    const cLevelNode& child(std::size_t i) const { return m_root.children.at(i); }
    // Both ends are included: namesIn(436, 483) looks at 48 children.
    std::map<std::string, int> namesIn(std::size_t first, std::size_t last) const {
        std::map<std::string, int> names;
        for (std::size_t i = first; i <= last; ++i) ++names[child(i).name];
        return names;
    }
    cLevelNode m_root;
};

TEST_F(cLevel09Scenery, StripFamiliesAndStretches) {
    struct Family {
        const char* symbol;
        std::size_t first, last;  // the layer's root children
        int count;
        double aMin, aMax, dMin, dMax;
    };
    // The counts add up to the layers: 14 + 6 + 5 + 6 + 5 = 36 for children 0 to 35, and 71 + 17 +
    // 28 + 14 + 14 = 144 for 98 to 241. When they are met, no strip can carry a name outside the
    // table.
    const Family families[] = {
        {"_worlds_ground2", 0, 35, 14, 0.3104095458984375, 4.545501708984375, 0.309295654296875, 4.16448974609375},
        {"_worlds_ground2a", 0, 35, 6, 0.519500732421875, 2.05120849609375, 0.69000244140625, 1.230499267578125},
        {"_worlds_ground2b", 0, 35, 5, 0.218505859375, 1.17059326171875, 0.569000244140625, 1.740692138671875},
        {"_worlds_ground2c", 0, 35, 6, 0.335418701171875, 1.32049560546875, 0.80792236328125, 2.2792816162109375},
        {"_worlds_ground2d", 0, 35, 5, 0.4290008544921875, 1.350494384765625, 0.720001220703125, 1.18115234375},
        {"_worlds_ground1", 98, 241, 71, 0.1978912353515625, 8.171676635742188, 0.156768798828125, 5.6250457763671875},
        {"_worlds_ground1a", 98, 241, 17, 0.579498291015625, 5.235992431640625, 0.3290252685546875, 2.94207763671875},
        {"_worlds_ground1b", 98, 241, 28, 0.3589935302734375, 4.17413330078125, 0.308502197265625, 3.694244384765625},
        {"_worlds_ground1c", 98, 241, 14, 0.434539794921875, 3.204833984375, 0.284027099609375, 1.76068115234375},
        {"_worlds_ground1d", 98, 241, 14, 0.3292999267578125, 3.93927001953125, 0.259002685546875, 1.92132568359375},
    };
    for (const Family& f : families) {
        int count = 0;
        // A family without a match keeps these start values and fails on its limits as well as on
        // its count.
        double aMin = 1e9, aMax = -1e9, dMin = 1e9, dMax = -1e9;
        for (std::size_t i = f.first; i <= f.last; ++i) {
            const cLevelNode& n = child(i);
            // The whole name must match: _worlds_ground2 also begins _worlds_ground2a to
            // _worlds_ground2d, so a prefix test would count all 36 back strips in the first row.
            if (n.name != f.symbol) continue;
            ++count;
            // With b and c at zero, a is purely the width factor and d the height factor, which
            // the limits below depend on.
            EXPECT_TRUE(n.b == 0 && n.c == 0 && n.a > 0 && n.d > 0) << "strip " << i << " is upright";
            aMin = std::min(aMin, n.a);
            aMax = std::max(aMax, n.a);
            dMin = std::min(dMin, n.d);
            dMax = std::max(dMax, n.d);
        }
        EXPECT_EQ(count, f.count) << f.symbol;
        // Exact equality works because the limits are picked from stored values without
        // arithmetic.
        EXPECT_EQ(aMin, f.aMin) << f.symbol;
        EXPECT_EQ(aMax, f.aMax) << f.symbol;
        EXPECT_EQ(dMin, f.dMin) << f.symbol;
        EXPECT_EQ(dMax, f.dMax) << f.symbol;
    }
    // Narrower, wider and kept widths and heights; only 132 keeps its width, only back strips
    // 15, 23 and 25 their height.
    struct Shares {
        std::size_t first, last;
        int aBelow, aOne, aAbove, dBelow, dOne, dAbove;
    };
    for (const Shares& s : {Shares{0, 35, 18, 0, 18, 12, 3, 21}, Shares{98, 241, 47, 1, 96, 67, 0, 77}}) {
        int counts[6] = {};
        for (std::size_t i = s.first; i <= s.last; ++i) {
            const cLevelNode& n = child(i);
            // Slots 0 to 2 take the width and slots 3 to 5 the height, so each strip adds to two
            // slots. Strip 22, with a about 4.55 and d about 4.16, goes to slots 2 and 5.
            ++counts[n.a < 1 ? 0 : n.a == 1 ? 1 : 2];
            ++counts[n.d < 1 ? 3 : n.d == 1 ? 4 : 5];
        }
        EXPECT_EQ(counts[0], s.aBelow);
        EXPECT_EQ(counts[1], s.aOne);
        EXPECT_EQ(counts[2], s.aAbove);
        EXPECT_EQ(counts[3], s.dBelow);
        EXPECT_EQ(counts[4], s.dOne);
        EXPECT_EQ(counts[5], s.dAbove);
    }
    EXPECT_EQ(child(132).a, 1.0);
    for (std::size_t i : {15, 23, 25}) EXPECT_EQ(child(i).d, 1.0) << i;
}

TEST_F(cLevel09Scenery, TellingStripsAndExtents) {
    struct Strip {
        std::size_t index;
        const char* symbol;
        double x, y, a, d;
    };
    // Includes the strips that set the layer extents below. In the back layer 33 has the smallest
    // x, 22 the largest, 4 the smallest y and 32 the largest; in the main layer these are 153,
    // 231, 227 and 165.
    const Strip strips[] = {
        {0, "_worlds_ground2a", 661.5, -301.249, 1.3404998779296875, 0.8000030517578125},
        {4, "_worlds_ground2", 445, -413.199, 1.17999267578125, 1.550994873046875},
        {22, "_worlds_ground2", 2210.65, -99.749, 4.545501708984375, 4.16448974609375},
        {32, "_worlds_ground2", 258.5, 663.05, 4.17205810546875, 1.7515869140625},
        {33, "_worlds_ground2", 238.9, 608.2, 1.5269622802734375, 0.8707427978515625},
        {98, "_worlds_ground1", 632.4, 289.85, 0.33966064453125, 0.4694976806640625},
        {105, "_worlds_ground1d", 296.5, 427.05, 0.673736572265625, 0},
        {122, "_worlds_ground1", 386.1, -550.749, 1.87109375, 0.1973114013671875},
        {127, "_worlds_ground1", 168.6, 19.4, 0.1978912353515625, 1.01812744140625},
        {137, "_worlds_ground1d", 455.4, -108.049, 3.93927001953125, 0.65289306640625},
        {142, "_worlds_ground1a", 844.6, -250.999, 5.235992431640625, 0.969696044921875},
        {153, "_worlds_ground1", -2798.049, 599.5, 3.833984375, 3.4331512451171875},
        {165, "_worlds_ground1", 22.3, 823.2, 4.24688720703125, 3.993682861328125},
        {168, "_worlds_ground1", 934.1, 319.15, 3.1851654052734375, 5.35552978515625},
        {199, "_worlds_ground1a", 2643.55, -753.449, 1.2047576904296875, 2.94207763671875},
        {201, "_worlds_ground1", 2457.15, -725.549, 1.9947967529296875, 1.859619140625},
        {202, "_worlds_ground1b", 2057.15, -678.299, 4.17413330078125, 3.694244384765625},
        {208, "_worlds_ground1", 1726.8, -205.749, 0.8731231689453125, 0.156768798828125},
        {227, "_worlds_ground1a", 3534.45, -760.899, 2.5770263671875, 2.622711181640625},
        {228, "_worlds_ground1", 3525.8, -509.549, 4.59930419921875, 5.6250457763671875},
        {230, "_worlds_ground1", 4338, -744.199, 4.59930419921875, 5.50604248046875},
        {231, "_worlds_ground1", 4747.65, -742.199, 8.171676635742188, 4.102874755859375},
        {241, "_worlds_ground1b", 651.05, -257.399, 2.00225830078125, 0.46978759765625},
    };
    for (const Strip& s : strips) {
        const cLevelNode& n = child(s.index);
        EXPECT_EQ(n.name, s.symbol) << s.index;
        EXPECT_EQ(n.x, s.x) << s.index;
        EXPECT_EQ(n.y, s.y) << s.index;
        EXPECT_EQ(n.a, s.a) << s.index;
        // A d of 0 in the table leaves the height unchecked, as for strip 105. It cannot be
        // mistaken for a real height, since strips must have a positive d.
        if (s.d != 0) {
            EXPECT_EQ(n.d, s.d) << s.index;
        }
    }
    // The gr1d picture of 105 begins 1.3·a right of the strip's x.
    EXPECT_DOUBLE_EQ(child(105).x + child(105).a * child(105).children[0].x, 297.3758575439453);
    // Strips that share an x.
    for (std::vector<std::size_t> same : {std::vector<std::size_t>{150, 152, 155}, {176, 179, 237}, {145, 163}, {114, 164}, {201, 203}}) {
        for (std::size_t i : same) EXPECT_EQ(child(i).x, child(same[0]).x) << i;
    }
    EXPECT_EQ(child(32).x, child(147).x);
    // Extents of the two layers: x and tops.
    auto extent = [&](std::size_t first, std::size_t last) {
        // Order of the numbers: smallest x, largest x, smallest y, largest y. They come from the
        // nodes' own positions, so a strip's width does not count towards the right end.
        std::vector<double> e = {1e9, -1e9, 1e9, -1e9};
        for (std::size_t i = first; i <= last; ++i) {
            e[0] = std::min(e[0], child(i).x);
            e[1] = std::max(e[1], child(i).x);
            e[2] = std::min(e[2], child(i).y);
            e[3] = std::max(e[3], child(i).y);
        }
        return e;
    };
    EXPECT_EQ(extent(0, 35), (std::vector<double>{238.9, 2210.65, -413.199, 663.05}));
    EXPECT_EQ(extent(98, 241), (std::vector<double>{-2798.049, 4747.65, -760.899, 823.2}));
    double lowest = -1e9;
    // Runs over all root children, not just the strips, and takes the largest y because y grows
    // downwards.
    for (const cLevelNode& n : m_root.children) lowest = std::max(lowest, n.y);
    EXPECT_EQ(lowest, 823.2) << "the lowest root child is main strip 165";
}

// The symbols each scenery layer places, by count.
TEST_F(cLevel09Scenery, SceneryLayersBySymbol) {
    // The maps are compared whole, so a symbol missing from the table fails just as a wrong count
    // does.
    const std::map<std::string, int> background = namesIn(37, 97);
    const std::map<std::string, int> expectedBackground = {
        {"_worlds__HOME__DOM_1", 2}, {"_worlds__Construct__Zabor_Symbol_934", 3},
        {"_worlds__plant_derevo_Symbol_2093", 5}, {"_worlds__plant_derevo_Symbol_2092", 4},
        {"_worlds__plant_derevo_Symbol_2091", 2}, {"_worlds__plant_S_3", 8}, {"_worlds__plant_3", 5},
        {"_worlds__plant_S_2", 4}, {"_worlds__plant_S_1", 3}, {"_worlds__plant_2", 2},
        {"_worlds__Ground__grnd_rock_Symbol_32", 6}, {"_worlds__Ground__grnd_rock_Symbol_33", 3},
        {"_worlds__Ground__grnd_rock_Symbol_34", 3}, {"_worlds__Ground__grnd_rock_Symbol_31", 2},
        {"_worlds__Ground__grnd_rock_Symbol_36", 1}, {"_worlds__Ground__grnd_rock_Symbol_35", 2},
        {"_worlds__Ground__grnd_rock_Symbol_39", 2}, {"_worlds__Ground__grnd_rock_Symbol_41", 2},
        {"_worlds__Ground__grnd_rock_Symbol_30", 1}, {"_worlds__Ground__grnd_rock_Symbol_40", 1},
    };
    EXPECT_EQ(background, expectedBackground);
    const std::map<std::string, int> foreground = namesIn(436, 483);
    const std::map<std::string, int> expectedForeground = {
        {"_worlds__plant_S_2", 10}, {"_worlds__plant_Symbol_2026", 7}, {"_worlds__plant_S_1", 6},
        {"_worlds__plant_trava_Symbol_1987", 6}, {"_worlds__plant_derevo_Symbol_2091", 4},
        {"_worlds__plant_trava_Symbol_1992", 3}, {"_worlds__plant_trava_Symbol_1993", 3},
        {"_worlds__plant_Symbol_2022", 2}, {"_worlds__plant_derevo_Symbol_2092", 1},
        {"_worlds__plant_derevo_Symbol_2093", 1}, {"_worlds__plant_trava_Symbol_1991", 1},
        {"_worlds__plant_Symbol_2030", 1}, {"_worlds__plant_S_3", 1}, {"_worlds__plant_1", 1},
        {"_worlds__machine_sign_tube", 1},
    };
    EXPECT_EQ(foreground, expectedForeground);
    // Ground props by family.
    std::map<std::string, int> families;
    std::set<std::string> symbols;
    for (std::size_t i = 246; i <= 433; ++i) {
        const std::string& name = child(i).name;
        symbols.insert(name);
        // The first matching prefix decides. A name with none of them is counted under its full
        // name, so an unexpected prop becomes a new key and breaks the comparison.
        if (startsWith(name, "_worlds__Ground__grnd_plant_")) ++families["tufts"];
        else if (startsWith(name, "_worlds__Ground__grnd_rock_")) ++families["rocks"];
        else if (startsWith(name, "_worlds__Ground__stones_")) ++families["stones"];
        else if (startsWith(name, "_worlds__Ground__grnd_dirt_")) ++families["dirt"];
        else if (startsWith(name, "_worlds__Ground__wood_")) ++families["wood"];
        else ++families[name];
    }
    const std::map<std::string, int> expectedFamilies = {
        {"tufts", 61}, {"rocks", 55}, {"stones", 29}, {"dirt", 26}, {"wood", 9},
        {"_worlds__machine_sign", 4}, {"_worlds__machine_Car_Symbol_2121", 1}, {"_worlds__plant_S_1", 1},
        {"_worlds__plant_S_3", 1}, {"_worlds__plant_Symbol_20", 1},
    };
    EXPECT_EQ(families, expectedFamilies);
    EXPECT_EQ(symbols.size(), 60u);
    // The palm symbols do not follow their pictures' numbers.
    for (const cLevelNode& n : m_root.children) {
        // Searches the whole root, since this symbol stands in both the background (twice) and the
        // foreground (four times).
        if (n.name == "_worlds__plant_derevo_Symbol_2091") {
            EXPECT_EQ(n.children.at(0).name, "_worlds_bitmaps_palm03_png");
        }
        if (n.name == "_worlds__plant_1") {
            EXPECT_EQ(n.children.at(0).name, "_worlds_bitmaps_obj_bush3b_png");
        }
    }
}

// The order matters: the values index the four counts in the matrix class test.
enum eKind { IDENT, MIRRORED, TURNED, MIRRORED_TURNED };
eKind kindOf(const cLevelNode& n) {
    // A negative determinant means the matrix flips the picture; a turn alone leaves it positive.
    // So (-1, 0, 0, 1) gives -1 and is mirrored.
    const bool mirrored = n.a * n.d - n.b * n.c < 0;
    // d < 0 catches what b and c miss. A half turn (-1, 0, 0, -1) has determinant 1 and zero b and
    // c, yet is TURNED through its d. An upside-down flip (1, 0, 0, -1) comes out as
    // MIRRORED_TURNED.
    const bool turned = n.b != 0 || n.c != 0 || n.d < 0;
    if (mirrored) return turned ? MIRRORED_TURNED : MIRRORED;
    if (turned) return TURNED;
    // Here b and c are zero, so just the scale factors can still differ from the identity. The
    // check does not end the test: a stretched node is reported by name and still returned as
    // IDENT.
    EXPECT_TRUE(n.a == 1 && n.d == 1) << n.name;
    return IDENT;
}

TEST_F(cLevel09Scenery, GroundPropMatrixClasses) {
    std::map<std::string, std::vector<int>> classes;
    for (std::size_t i = 246; i <= 433; ++i) {
        const cLevelNode& n = child(i);
        std::string family = "other";
        // Searched anywhere in the name, because the names begin with longer prefixes. The car and
        // three plants match nothing and stay in "other".
        for (const char* f : {"grnd_plant_", "grnd_rock_", "stones_", "grnd_dirt_", "wood_", "machine_sign"}) {
            if (n.name.find(f) != std::string::npos) family = f;
        }
        // Gives a new family four zero counts before the next line indexes them. Later passes find
        // the size already at 4 and change nothing.
        classes[family].resize(4);
        ++classes[family][kindOf(n)];
        // No piece is stretched.
        EXPECT_NEAR(std::hypot(n.a, n.b), 1.0, 0.006) << i;
        EXPECT_NEAR(std::hypot(n.c, n.d), 1.0, 0.006) << i;
    }
    // The slots follow eKind. Each row adds up to its family's size, as 27 + 0 + 32 + 2 = 61
    // tufts.
    EXPECT_EQ(classes["grnd_plant_"], (std::vector<int>{27, 0, 32, 2}));
    EXPECT_EQ(classes["grnd_rock_"], (std::vector<int>{6, 2, 37, 10}));
    EXPECT_EQ(classes["stones_"], (std::vector<int>{15, 9, 1, 4}));
    EXPECT_EQ(classes["grnd_dirt_"], (std::vector<int>{0, 0, 22, 4}));
    EXPECT_EQ(classes["wood_"], (std::vector<int>{2, 0, 7, 0}));
    EXPECT_EQ(classes["machine_sign"], (std::vector<int>{3, 1, 0, 0}));
    EXPECT_EQ(classes["other"], (std::vector<int>{3, 0, 1, 0}));
}

// The rows of tufts on level ground stand unturned at one height above the strips beneath.
TEST_F(cLevel09Scenery, LevelGroundRows) {
    struct Row {
        // Listed from left to right, not by index, because the step below is measured from the
        // entry before; hence 428 stands before 427.
        std::vector<std::size_t> children;
        double top;  // the strips' top edge beneath
    };
    const Row rows[] = {
        {{340, 341, 342, 424, 428, 427}, 599.5},
        {{256, 257, 350, 351, 352, 353}, 424.7},
        {{359, 360, 358}, 403.05},
        {{374, 375}, 311.45},
        {{414, 415, 416, 417, 418, 419, 420, 421, 422, 423}, -744.199},
    };
    for (const Row& row : rows) {
        for (std::size_t k = 0; k < row.children.size(); ++k) {
            const cLevelNode& n = child(row.children[k]);
            EXPECT_EQ(n.name, "_worlds__Ground__grnd_plant_4") << row.children[k];
            EXPECT_EQ(kindOf(n), IDENT) << row.children[k];
            // Positive when the tuft's origin lies above the strips' top edge. For a top of 599.5
            // the limits accept a y of about 580.6 to 591.
            const double above = nominal(row.top) - nominal(n.y);
            EXPECT_GE(above, 8.5) << row.children[k];
            EXPECT_LE(above, 18.9) << row.children[k];
            // The first tuft has no left neighbour. A pair listed in the wrong order gives a
            // negative step and fails the lower limit.
            if (k > 0) {
                const double step = n.x - child(row.children[k - 1]).x;
                EXPECT_GE(step, 109.1) << row.children[k];  // 257 to 350, the closest pair as laid
                EXPECT_LE(step, 127.5) << row.children[k];
            }
        }
    }
    // The leftmost and rightmost root children of the level are tufts of these rows.
    double left = 1e9, right = -1e9;
    // Covers all layers, not just these rows: 340 opens the first row of the table and 423 closes
    // the last.
    for (const cLevelNode& n : m_root.children) {
        left = std::min(left, n.x);
        right = std::max(right, n.x);
    }
    EXPECT_EQ(left, child(340).x);
    EXPECT_EQ(right, child(423).x);
    EXPECT_EQ(left, -2817.199);
    EXPECT_EQ(right, 5427.05);
}

TEST_F(cLevel09Scenery, SignsBesideTheSavePoints) {
    struct Sign {
        std::size_t sign, savePoint;
        double dx, dy;
    };
    // The signs run against the save points: 430 belongs to 245 and 433 to 242. A negative dy puts
    // the sign higher than its save point.
    for (const Sign& s : {Sign{430, 245, 37.7, -34.15}, Sign{431, 244, -10.25, -11.6}, Sign{432, 243, -6.25, -7.15},
                          Sign{433, 242, -6.7, -6.4}}) {
        EXPECT_EQ(child(s.sign).name, "_worlds__machine_sign");
        // Subtracting decimals leaves a small rounding error, hence a tolerance instead of exact
        // equality.
        EXPECT_NEAR(nominal(child(s.sign).x) - nominal(child(s.savePoint).x), s.dx, 1e-9) << s.sign;
        EXPECT_NEAR(nominal(child(s.sign).y) - nominal(child(s.savePoint).y), s.dy, 1e-9) << s.sign;
    }
    // The class counts allow one mirrored sign out of four; this says which one it is.
    EXPECT_EQ(kindOf(child(430)), MIRRORED);
}

// Layer extents: background and foreground stay within their stated stretches.
TEST_F(cLevel09Scenery, BackgroundAndForegroundExtents) {
    struct Extent {
        std::size_t first, last;
        double xMin, xMax, yMin, yMax;
    };
    // The limits apply to the nodes' own x and y, so a picture may reach beyond them.
    for (const Extent& e : {Extent{37, 97, -2794.449, 4948.1, -1016.349, 728.9}, Extent{436, 483, -1813.749, 4657.65, -909.749, 761.5}}) {
        double xMin = 1e9, xMax = -1e9, yMin = 1e9, yMax = -1e9;
        for (std::size_t i = e.first; i <= e.last; ++i) {
            xMin = std::min(xMin, child(i).x);
            xMax = std::max(xMax, child(i).x);
            yMin = std::min(yMin, child(i).y);
            yMax = std::max(yMax, child(i).y);
        }
        EXPECT_EQ(xMin, e.xMin) << e.first;
        EXPECT_EQ(xMax, e.xMax) << e.first;
        EXPECT_EQ(yMin, e.yMin) << e.first;
        EXPECT_EQ(yMax, e.yMax) << e.first;
    }
    // No background placement in the empty stretches between its groups.
    for (std::size_t i = 37; i <= 97; ++i) {
        const double x = child(i).x;
        // Strict comparisons let a placement stand exactly on the edge of a gap, such as x =
        // -1719.299.
        EXPECT_FALSE(x > -1719.299 && x < -923.649) << i;
        EXPECT_FALSE(x > -383.999 && x < 94.9) << i;
        EXPECT_FALSE(x > 2831.1 && x < 3774.25) << i;
    }
}

}  // namespace
