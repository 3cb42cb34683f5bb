/*
 * Pins the node tree that cLevel08 describes to literal numbers: terrain strips, scenery rows,
 * turns, mirrors and composite symbols. The fixture takes the description anew for each test, and
 * the tests pick root children by position through its small accessors. Those positions are the
 * shared key: 0-36 back terrain, 38-128 background, 129-192 main terrain, 197-385 ground props,
 * 389-440 foreground. One child put in or taken out therefore shifts every check behind it. Stored
 * coordinates and matrix values are compared exactly; tolerances appear where a step, length or
 * angle is computed from them.
 */
#include "levels/cLevel08.h"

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

// The name ends in two bytes given as hex escapes, so the match does not depend on how the
// compiler reads the source's encoding. It has to equal the node's name byte for byte.
const char* const MESH = "_worlds__Construct__Zabor_Symbol_932_\xd1\x81";

// GoogleTest makes a new fixture object for each test, so no test can see a tree that another one
// touched.
class cLevel08Scenery : public ::testing::Test {
protected:
    // The tree is held by value, so it outlives the temporary cLevel08 and the pointers from
    // range() stay good for the whole test.
    cLevel08Scenery() : m_root(cLevel08().getLevelDescription()) {}
    // at() throws on a position past the end, so a tree that is too short fails the test instead
    // of being read out of bounds.
    const cLevelNode& child(std::size_t i) const { return m_root.children.at(i); }
    // Both ends are included: range(0, 36) gives 37 nodes. The pointers refer into m_root and hold
    // as long as its children are not changed.
    std::vector<const cLevelNode*> range(std::size_t first, std::size_t last) const {
        std::vector<const cLevelNode*> out;
        for (std::size_t i = first; i <= last; ++i) out.push_back(&child(i));
        return out;
    }
    // The map has an entry just for names that occur, so comparing it whole with an expected map
    // also catches a symbol that should not be there.
    std::map<std::string, int> countNames(std::size_t first, std::size_t last) const {
        std::map<std::string, int> out;
        for (const cLevelNode* n : range(first, last)) ++out[n->name];
        return out;
    }
    cLevelNode m_root;
};

// Exact on purpose, and the position plays no part. A matrix off by as little as 1/65536, like
// that of child 80, does not count as the identity.
bool isIdentity(const cLevelNode& n) { return n.a == 1 && n.b == 0 && n.c == 0 && n.d == 1; }
// The sign tells a mirror from a turn: (-1, 0, 0, 1) gives -1, a mirror, while (-1, 0, 0, -1)
// gives 1, a half turn.
double det(const cLevelNode& n) { return n.a * n.d - n.b * n.c; }
double angleOf(const cLevelNode& n) { return std::atan2(-n.c, n.d) * 180.0 / M_PI; }
// This also holds for an upright node that is merely stretched, so it tells turns only in layers
// whose placements are unscaled, not among the terrain strips.
bool isTurned(const cLevelNode& n) { return !isIdentity(n) && det(n) > 0; }

// Strip counts per symbol and layer, with the least and greatest stretch of each.
TEST_F(cLevel08Scenery, TerrainStripsByFamily) {
    // The flag back picks the layer to search: children 0-36 when true, 129-192 when false.
    struct Family {
        bool back;
        const char* symbol;
        int count;
        double aMin, aMax, dMin, dMax;
    };
    // The counts add up to the full layers, 19 + 9 + 6 + 1 + 2 = 37 and 44 + 3 + 14 + 3 = 64, so
    // no strip of another symbol can hide among them. The family with a single strip has equal
    // least and greatest values.
    const Family families[] = {
        {true, "_worlds_ground2", 19, 1, 5.3696136474609375, 0.5906829833984375, 3.3763885498046875},
        {true, "_worlds_ground2a", 9, 0.6897430419921875, 2.5625, 0.769500732421875, 1.250091552734375},
        {true, "_worlds_ground2b", 6, 1.1304931640625, 1.61151123046875, 0.619598388671875, 1.660186767578125},
        {true, "_worlds_ground2c", 1, 0.629425048828125, 0.629425048828125, 1.9116058349609375, 1.9116058349609375},
        {true, "_worlds_ground2d", 2, 0.83984375, 1.440826416015625, 0.5294952392578125, 0.909942626953125},
        {false, "_worlds_ground1", 44, 0.2146148681640625, 5.84637451171875, 0.29803466796875, 4.725494384765625},
        {false, "_worlds_ground1a", 3, 1, 1, 0.389007568359375, 0.9095001220703125},
        {false, "_worlds_ground1b", 14, 1.0294189453125, 2.84375, 0.5789947509765625, 1.90411376953125},
        {false, "_worlds_ground1c", 3, 1.310546875, 1.5808563232421875, 0.4084625244140625, 1.2104949951171875},
    };
    for (const Family& f : families) {
        const auto strips = f.back ? range(0, 36) : range(129, 192);
        int count = 0;
        // Starting values outside the range of real stretches: the first matching strip replaces
        // them, and a family with no strip keeps them and fails the comparisons below.
        double aMin = 1e9, aMax = -1e9, dMin = 1e9, dMax = -1e9;
        for (const cLevelNode* n : strips) {
            // The whole name is compared, so the plain _worlds_ground2 does not take in
            // _worlds_ground2a.
            if (n->name != f.symbol) continue;
            ++count;
            aMin = std::min(aMin, n->a);
            aMax = std::max(aMax, n->a);
            dMin = std::min(dMin, n->d);
            dMax = std::max(dMax, n->d);
            // Stops the test here if the count is wrong, because the next checks index
            // children[0].
            ASSERT_EQ(n->children.size(), 1u);
            // The strip and its picture share the ending: _worlds_ground2a leaves 2a, which gives
            // _worlds__convertetBitmaps_gr2a.
            const std::string suffix = std::string(f.symbol).substr(std::string("_worlds_ground").size());
            EXPECT_EQ(n->children[0].name, "_worlds__convertetBitmaps_gr" + suffix);
            // With the picture unmoved and unscaled inside its strip, the strip's own values are
            // the whole of the stretch measured here.
            EXPECT_TRUE(n->children[0].x == 0 && n->children[0].y == 0 && isIdentity(n->children[0]));
        }
        EXPECT_EQ(count, f.count) << f.symbol;
        // Exact equality works because the stretches are whole multiples of 1/65536, which a
        // double holds without rounding.
        EXPECT_EQ(aMin, f.aMin) << f.symbol;
        EXPECT_EQ(aMax, f.aMax) << f.symbol;
        EXPECT_EQ(dMin, f.dMin) << f.symbol;
        EXPECT_EQ(dMax, f.dMax) << f.symbol;
    }
}

TEST_F(cLevel08Scenery, TerrainStripsAreUprightAndStretchedAsLaid) {
    // Expected figures for one layer: how many strips lie below 1 in a and in d, and the range of
    // their x and y.
    struct Layer {
        std::size_t first, last;
        int narrower, shorter;
        double leftMin, leftMax, topMin, topMax;
    };
    const Layer layers[] = {
        {0, 36, 5, 13, 5533.35, 8099.2, -797.799, 67.1},
        {129, 192, 3, 19, -650.549, 9746.6, -622.599, 533.15},
    };
    for (const Layer& l : layers) {
        int narrower = 0, shorter = 0, unscaled = 0, unitHeight = 0;
        double leftMin = 1e9, leftMax = -1e9, topMin = 1e9, topMax = -1e9;
        for (const cLevelNode* n : range(l.first, l.last)) {
            EXPECT_EQ(n->b, 0.0) << n->name;
            EXPECT_EQ(n->c, 0.0) << n->name;
            EXPECT_GT(n->a, 0.0);
            EXPECT_GT(n->d, 0.0);
            // Each comparison adds 0 or 1. The test is strict, so a strip at exactly 1 is not
            // counted as narrower or shorter.
            narrower += n->a < 1;
            shorter += n->d < 1;
            unscaled += n->a == 1 && n->d == 1;
            unitHeight += n->d == 1;
            leftMin = std::min(leftMin, n->x);
            leftMax = std::max(leftMax, n->x);
            topMin = std::min(topMin, n->y);
            topMax = std::max(topMax, n->y);
        }
        EXPECT_EQ(narrower, l.narrower) << l.first;
        EXPECT_EQ(shorter, l.shorter) << l.first;
        EXPECT_EQ(leftMin, l.leftMin);
        EXPECT_EQ(leftMax, l.leftMax);
        EXPECT_EQ(topMin, l.topMin);
        EXPECT_EQ(topMax, l.topMax);
        // In the back terrain child 2 is the one strip with both values at 1. Child 14 has d = 1
        // too, but its a is 1.89, so it does not count as unscaled.
        if (l.first == 0) {
            EXPECT_EQ(unscaled, 1);
            EXPECT_TRUE(child(2).a == 1 && child(2).d == 1);
        } else {
            // No strip with d = 1 also means no unscaled strip, so that count needs no check of
            // its own here.
            EXPECT_EQ(unitHeight, 0) << "no main strip keeps its picture's height";
        }
    }
    // Shared left edges: three pairs in the back terrain, none in the main terrain.
    std::map<double, std::vector<std::size_t>> backEdges, mainEdges;
    // Grouping by a double key finds only edges that are exactly equal; two edges a thousandth
    // apart stay separate.
    for (std::size_t i = 0; i <= 36; ++i) backEdges[child(i).x].push_back(i);
    for (std::size_t i = 129; i <= 192; ++i) mainEdges[child(i).x].push_back(i);
    std::vector<std::vector<std::size_t>> pairs;
    for (const auto& [x, list] : backEdges) {
        if (list.size() > 1) pairs.push_back(list);
    }
    // The pairs come in order of rising left edge, since the map is sorted by its key, and inside
    // a pair the lower position is first.
    EXPECT_EQ(pairs, (std::vector<std::vector<std::size_t>>{{15, 32}, {27, 28}, {33, 34}}));
    // 64 different edges for 64 strips means that no two are shared.
    EXPECT_EQ(mainEdges.size(), 64u);
    std::map<double, int> tops;
    for (std::size_t i = 129; i <= 192; ++i) ++tops[child(i).y];
    // operator[] yields 0 for a top that no strip has, so a moved row shows up as a wrong count.
    // The four tops cover 24 of the 64 strips.
    EXPECT_EQ(tops[282.8], 11);
    EXPECT_EQ(tops[-553.999], 5);
    EXPECT_EQ(tops[533.15], 4);
    EXPECT_EQ(tops[150.6], 4);
}

TEST_F(cLevel08Scenery, RegularRunsAndTellingStrips) {
    // Positions are listed from left to right, as each strip is measured against the one before it
    // in the list.
    struct Run {
        std::vector<std::size_t> children;
        double top;
    };
    const Run runs[] = {
        {{129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139}, 282.8},
        {{141, 142, 143, 144}, 533.15},
        {{145, 153, 154, 155, 157}, 150.6},
        {{169, 170, 171, 172, 173}, -553.999},
    };
    for (const Run& r : runs) {
        for (std::size_t k = 0; k < r.children.size(); ++k) {
            const cLevelNode& n = child(r.children[k]);
            EXPECT_EQ(n.name, "_worlds_ground1");
            // Child 155 belongs to the third run by its step but lies 6 higher, at 144.6 instead
            // of 150.6, so its height is checked after the loop.
            if (r.children[k] != 155) {
                EXPECT_EQ(n.y, r.top) << r.children[k];
            }
            if (k == 0) continue;
            const cLevelNode& left = child(r.children[k - 1]);
            // Dividing by the left strip's own a turns the distance into picture units, so strips
            // of different stretch share one limit. A neighbour 190 further right of a strip with
            // a = 2 gives a step of 95.
            const double step = (n.x - left.x) / left.a;
            EXPECT_GE(step, 91.3) << r.children[k];
            // The middle stretch's last step (from the strip at 6975.9 to the one at 7371.5) is 96.01
            // pictures wide as the level lays it; the strips still overlap, being 412 wide.
            EXPECT_LE(step, r.children[k] == 157 ? 96.02 : 95.8) << r.children[k];
        }
    }
    EXPECT_EQ(child(155).y, 144.6);
    // Only four values are held, because TerrainStripsAreUprightAndStretchedAsLaid already
    // requires b and c to be 0 for every strip.
    struct Telling {
        std::size_t index;
        const char* symbol;
        double x, y, a, d;
    };
    // Several rows say which strip carries an extreme that the family and layer tests find only as
    // a number: child 34 has the greatest a and d of _worlds_ground2, child 182 the least a of
    // _worlds_ground1, child 189 its least d, and child 14 the highest top of the back terrain.
    const Telling strips[] = {
        {0, "_worlds_ground2d", 7697.65, -271.999, 1.440826416015625, 0.5294952392578125},
        {2, "_worlds_ground2a", 8099.2, -344.099, 1, 1},
        {13, "_worlds_ground2c", 6911.6, -705.649, 0.629425048828125, 1.9116058349609375},
        {14, "_worlds_ground2a", 6778.55, -797.799, 1.8914794921875, 1},
        {24, "_worlds_ground2", 5533.35, 67.1, 2.3332977294921875, 3.3675537109375},
        {34, "_worlds_ground2", 6904.55, -186.949, 5.3696136474609375, 3.3763885498046875},
        {36, "_worlds_ground2", 7426.9, -197.099, 1.67333984375, 2.4744873046875},
        {140, "_worlds_ground1", 4689.3, 314.85, 0.944183349609375, 2.3619232177734375},
        {146, "_worlds_ground1a", 4696.25, 290.8, 1, 0.389007568359375},
        {147, "_worlds_ground1a", 4774.35, 448.7, 1, 0.9095001220703125},
        {175, "_worlds_ground1b", 8343.3, -556.799, 1.782958984375, 0.5789947509765625},
        {176, "_worlds_ground1", 8352.8, -238.649, 5.3517303466796875, 2.529754638671875},
        {177, "_worlds_ground1", 8137.5, -6.699, 4.941436767578125, 2.7906951904296875},
        {178, "_worlds_ground1", 8308.75, -498.499, 0.3245086669921875, 0.7166595458984375},
        {179, "_worlds_ground1b", 7554.65, -521.949, 2.84375, 1.90411376953125},
        {181, "_worlds_ground1b", 8114.15, -622.599, 1.083465576171875, 0.596405029296875},
        {182, "_worlds_ground1", 8217.75, -614.199, 0.2146148681640625, 0.7166595458984375},
        {189, "_worlds_ground1", 7564.25, -337.999, 2.62957763671875, 0.29803466796875},
        {192, "_worlds_ground1", 5503.65, 482.1, 1.108978271484375, 0.65234375},
    };
    for (const Telling& t : strips) {
        const cLevelNode& n = child(t.index);
        EXPECT_EQ(n.name, t.symbol) << t.index;
        EXPECT_EQ(n.x, t.x) << t.index;
        EXPECT_EQ(n.y, t.y) << t.index;
        EXPECT_EQ(n.a, t.a) << t.index;
        EXPECT_EQ(n.d, t.d) << t.index;
    }
}

// Neighbouring strips overlap, so the order of the children decides which one covers the other;
// the order is therefore checked along with the positions.
TEST_F(cLevel08Scenery, TerrainDrawingOrder) {
    // Back terrain: 0-2 rightwards, 3-20 leftwards with one step back at 7, 21-24 leftwards;
    // the lettered strips all among 0-20, plain ones 3-5 and 21-36.
    for (std::size_t i = 1; i <= 2; ++i) EXPECT_GT(child(i).x, child(i - 1).x) << i;
    // Starts at 4 because child 3 opens a new run and has no neighbour to follow. The comparisons
    // are strict, so two equal left edges next to each other would fail.
    for (std::size_t i = 4; i <= 20; ++i) {
        if (i == 7) {
            EXPECT_GT(child(i).x, child(i - 1).x);
        } else {
            EXPECT_LT(child(i).x, child(i - 1).x) << i;
        }
    }
    EXPECT_EQ(child(3).x, 7959.05);
    EXPECT_EQ(child(20).x, 5650.3);
    // Child 21 opens the next run, hence the start at 22. The run ends at child 24, whose 5533.35
    // is the leftmost edge of the back terrain.
    for (std::size_t i = 22; i <= 24; ++i) EXPECT_LT(child(i).x, child(i - 1).x) << i;
    for (std::size_t i = 0; i <= 36; ++i) {
        const bool plain = child(i).name == "_worlds_ground2";
        // The plain positions are 3 + 16 = 19, the count that TerrainStripsByFamily gives for this
        // symbol.
        EXPECT_EQ(plain, (i >= 3 && i <= 5) || i >= 21) << i;
    }
    // Main terrain: 129-145 left to right but for 140 and 141; 146-156 left to right.
    for (std::size_t i = 130; i <= 145; ++i) {
        // Child 140 still lies right of 139, so it passes the ordinary check; the step back comes
        // at 141, which starts left of 140's 4689.3.
        if (i == 141) {
            EXPECT_LT(child(i).x, child(i - 1).x);
        } else {
            EXPECT_GT(child(i).x, child(i - 1).x) << i;
        }
    }
    // Child 146 starts over at 4696.25, so the second run is compared from 147 on.
    for (std::size_t i = 147; i <= 156; ++i) EXPECT_GT(child(i).x, child(i - 1).x) << i;
    EXPECT_EQ(child(156).x, 7559.75);
    // The upper shelf (left edges 7554.65 to 8352.8, tops from -337.999 up): 12 of its 14 strips are
    // 178-189, drawn after the lower band but for 190.
    int shelf = 0, shelfLate = 0;
    for (std::size_t i = 129; i <= 192; ++i) {
        const cLevelNode& n = child(i);
        // The limits have to include their ends: child 179 lies exactly on the left limit and
        // child 189 exactly on the lower one. Heights grow downwards, so a smaller y is higher up,
        // and child 176 at -238.649 falls outside.
        if (n.x >= 7554.65 && n.x <= 8352.8 && n.y <= -337.999) {
            ++shelf;
            shelfLate += i >= 178 && i <= 189;
        } else if (i >= 178) {
            EXPECT_TRUE(i == 190 || i == 191 || i == 192) << i;
        }
    }
    EXPECT_EQ(shelf, 14);
    // 178 to 189 are twelve positions, so a count of 12 means that each of them lies on the shelf.
    // The other two shelf strips come earlier, child 175 being one of them.
    EXPECT_EQ(shelfLate, 12);
}

// The composition of each scenery layer: placements per symbol.
TEST_F(cLevel08Scenery, SceneryLayersBySymbol) {
    // The counts add up to 91, the number of children from 38 to 128, so each placement of the
    // layer is covered by name.
    const std::map<std::string, int> background = {
        {"_worlds__Construct__Zabor_Symbol_933", 34}, {"_worlds__Construct__Zabor_Symbol_934", 4}, {MESH, 7},
        {"_worlds__HOME__DOM_1", 2}, {"_worlds__HOME__GARAG_1", 3}, {"_worlds__plant_derevo_Symbol_2094", 8},
        {"_worlds__plant_3", 8}, {"_worlds__plant_S_3", 5}, {"_worlds__plant_S_2", 4},
        {"_worlds__Ground__grnd_plant_4", 2}, {"_worlds__Ground__grnd_plant_4a", 1},
        {"_worlds__Ground__grnd_plant_Symbol_1944", 2}, {"_worlds__Ground__grnd_plant_Symbol_1953", 1},
        {"_worlds__Ground__grnd_plant_Symbol_1960", 1}, {"_worlds__Ground__grnd_dirt_Symbol_1843", 1},
        {"_worlds__Ground__grnd_rock_Symbol_29", 2}, {"_worlds__Ground__grnd_rock_Symbol_31", 2},
        {"_worlds__Ground__grnd_rock_Symbol_32", 2}, {"_worlds__Ground__grnd_rock_Symbol_33", 1},
        {"_worlds__Ground__grnd_rock_Symbol_36", 1},
    };
    EXPECT_EQ(countNames(38, 128), background);
    // These add up to 52, which is all of 389 to 440.
    const std::map<std::string, int> foreground = {
        {"_worlds__plant_Symbol_2026", 16}, {MESH, 11}, {"_worlds__plant_trava_Symbol_1993", 5},
        {"_worlds__plant_Symbol_2027", 5}, {"_worlds__plant_trava_Symbol_1987", 4},
        {"_worlds__plant_trava_Symbol_1992", 3}, {"_worlds__plant_S_1", 2}, {"_worlds__plant_Symbol_2028", 2},
        {"_worlds__plant_derevo_Symbol_2094", 1}, {"_worlds__plant_S_3", 1}, {"_worlds__plant_S_2", 1},
        {"_worlds__machine_Truck_Symbol_2229", 1},
    };
    EXPECT_EQ(countNames(389, 440), foreground);
    // Ground props by family.
    const std::map<std::string, int> props = countNames(197, 385);
    // Adds up a group of names and takes a missing one as 0, since at() would throw. Only the
    // total is tested, so a placement swapped between two names of one group goes unnoticed.
    auto sum = [&](std::initializer_list<const char*> names) {
        int total = 0;
        for (const char* n : names) total += props.count(n) ? props.at(n) : 0;
        return total;
    };
    int grass = 0;
    for (const auto& [name, count] : props) {
        if (startsWith(name, "_worlds__Ground__grnd_plant_")) grass += count;
    }
    EXPECT_EQ(grass, 113);
    // GrassRows finds 51 + 4 + 13 + 12 = 80 of these pieces in its four rows; the other five, such
    // as the tilted child 352, lie outside them.
    EXPECT_EQ(props.at("_worlds__Ground__grnd_plant_4"), 85);
    EXPECT_EQ(sum({"_worlds__Ground__grnd_dirt_4", "_worlds__Ground__grnd_dirt_Symbol_1838",
                   "_worlds__Ground__grnd_dirt_Symbol_1845", "_worlds__Ground__grnd_dirt_Symbol_1852"}), 4);
    EXPECT_EQ(sum({"_worlds__Ground__grnd_rock_Symbol_29", "_worlds__Ground__grnd_rock_Symbol_32",
                   "_worlds__Ground__grnd_rock_Symbol_34", "_worlds__Ground__grnd_rock_Symbol_36"}), 12);
    EXPECT_EQ(props.at("_worlds__Ground__grnd_rock_Symbol_32"), 5);
    EXPECT_EQ(props.at("_worlds__Ground__grnd_rock_Symbol_36"), 5);
    EXPECT_EQ(sum({"_worlds__Ground__stones_Stone_2", "_worlds__Ground__stones_Symbol_2034",
                   "_worlds__Ground__stones_Symbol_2035"}), 4);
    EXPECT_EQ(props.at("_worlds__Construct_Symbol_832"), 10);
    EXPECT_EQ(sum({"_worlds__Construct__boxes_Symbol_2014", "_worlds__Construct__boxes_Symbol_2015",
                   "_worlds__Construct__boxes_Symbol_2017", "_worlds__Construct__boxes_Symbol_2018"}), 14);
    EXPECT_EQ(props.at("_worlds__Construct__barrels_Symbol_2006"), 5);
    EXPECT_EQ(sum({"_worlds__plant_Symbol_20", "_worlds__plant_Symbol_21", "_worlds__plant_Symbol_22"}), 3);
    EXPECT_EQ(props.at("_worlds__HOME__DOM_1"), 1);
    // Counts the distinct names of the layer, so a new symbol is noticed even when no group above
    // mentions it.
    EXPECT_EQ(props.size(), 53u);
}

// Turns and mirrors per layer: identity, turned, mirrored, mirrored and turned.
TEST_F(cLevel08Scenery, MatrixClassesPerLayer) {
    struct Classes {
        std::size_t first, last;
        int identity, turned, mirrored, mirroredTurned;
    };
    // Each row adds up to its layer's size: 91, 189 and 52 placements.
    const Classes layers[] = {
        {38, 128, 67, 21, 0, 3},  // 20 turned and the tuft within 1/65536 of the identity
        {197, 385, 121, 47, 19, 2},
        {389, 440, 36, 16, 0, 0},
    };
    for (const Classes& l : layers) {
        int identity = 0, turned = 0, mirrored = 0, mirroredTurned = 0;
        for (const cLevelNode* n : range(l.first, l.last)) {
            // The order of these branches matters. A plain mirror has a negative determinant as
            // well, so it must be taken out before the determinant test or it would count as
            // mirrored and turned.
            if (isIdentity(*n)) {
                ++identity;
            } else if (matrixClass(*n) == eMatrixClass::MIRROR) {
                ++mirrored;
            } else if (det(*n) < 0) {
                ++mirroredTurned;
            } else {
                ++turned;
            }
            // No placement is stretched.
            EXPECT_NEAR(std::hypot(n->a, n->b), 1.0, 0.0045) << n->name;
            // The length of each pair of values is its scale, whatever the turn. Child 317 gives
            // about 0.9994 for (-0.9841, 0.1745), well within the margin.
            EXPECT_NEAR(std::hypot(n->c, n->d), 1.0, 0.0045) << n->name;
        }
        EXPECT_EQ(identity, l.identity) << l.first;
        EXPECT_EQ(turned, l.turned) << l.first;
        EXPECT_EQ(mirrored, l.mirrored) << l.first;
        EXPECT_EQ(mirroredTurned, l.mirroredTurned) << l.first;
    }
    // The foreground's turns, in whole hundredths of a degree.
    std::multiset<long> angles;
    // A multiset ignores the drawing order but keeps repeated angles. Rounding to hundredths
    // absorbs the coarse matrix values: child 435 comes to about -15.0009 degrees and is stored as
    // -1500.
    for (const cLevelNode* n : range(389, 440)) {
        if (!isIdentity(*n)) {
            angles.insert(std::lround(angleOf(*n) * 100));
            EXPECT_GE(n->x, 6851.15);
            EXPECT_LE(n->x, 8147.5);
        }
    }
    EXPECT_EQ(angles, (std::multiset<long>{5597, 3684, 3000, 3000, 3000, 1500, 1500, 1500, -1359, -1500, -1500,
                                           -3000, -3000, -3000, -3403, -4500}));
    // The background's turned placements other than the two upside-down rocks.
    std::multiset<long> bgAngles;
    for (std::size_t i = 38; i <= 128; ++i) {
        const cLevelNode& n = child(i);
        // Child 80, the tuft that is almost the identity, is left out as well, since it would add
        // an angle of 0. That leaves 18 of the layer's 21 turned placements.
        if (isTurned(n) && i != 78 && i != 79 && i != 80) bgAngles.insert(std::lround(angleOf(n) * 100));
        if (!isIdentity(n)) {
            // These limits apply to the mirrored placements too, not just to the angles collected
            // above. Child 107 lies exactly on the lower one.
            EXPECT_GE(n.x, 4830) << i;
            EXPECT_LE(n.x, 8220) << i;
        }
    }
    EXPECT_EQ(bgAngles, (std::multiset<long>{-4500, -4500, -3418, -3000, -2756, -2159, -1929, -1882, -1500, -1500,
                                             -794, -726, 1500, 1678, 2081, 2930, 3000, 3909}));
}

// Each row is a list of positions from left to right, which is not always the drawing order: the
// third row ends with child 68, drawn long before 114 to 116.
TEST_F(cLevel08Scenery, FenceRows) {
    struct Row {
        const char* symbol;
        std::vector<std::size_t> children;
        double y;
        double stepMin, stepMax;
    };
    // The steps agree with the end positions checked below: the first row runs from -140.149 to
    // 387.55 in six steps, about 87.95 each, and the last from -552.699 to 1208.95 in ten, about
    // 176.2 each.
    const Row rows[] = {
        {"_worlds__Construct__Zabor_Symbol_933", {47, 48, 50, 51, 52, 53, 54}, 102, 87.3, 88.5},
        {"_worlds__Construct__Zabor_Symbol_933", {41, 42, 43, 44, 45, 46, 55, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67},
         102, 87.3, 88.5},
        {"_worlds__Construct__Zabor_Symbol_933", {114, 115, 116, 68}, 102, 86.15, 88.4},
        {"_worlds__Construct__Zabor_Symbol_933", {72, 73, 74, 75, 77}, -33.449, 87.3, 88.5},
        {"_worlds__Construct__Zabor_Symbol_934", {111, 83, 84}, 381.95, 223, 223},
        {MESH, {118, 119, 121, 122, 124, 125, 127}, -674.399, 170.25, 172.25},
        {MESH, {389, 390, 391, 392, 393, 394, 395, 396, 397, 398, 399}, 155.9, 174.8, 177},
    };
    for (const Row& r : rows) {
        for (std::size_t k = 0; k < r.children.size(); ++k) {
            const cLevelNode& n = child(r.children[k]);
            EXPECT_EQ(n.name, r.symbol) << r.children[k];
            EXPECT_EQ(n.y, r.y) << r.children[k];
            EXPECT_TRUE(isIdentity(n));
            if (k == 0) continue;
            const double step = n.x - child(r.children[k - 1]).x;
            // The difference of two decimal coordinates is rounded in binary, so a step right on a
            // limit could miss it by a hair; the 1e-9 allows for that.
            EXPECT_GE(step, r.stepMin - 1e-9) << r.children[k];
            EXPECT_LE(step, r.stepMax + 1e-9) << r.children[k];
        }
    }
    EXPECT_EQ(child(47).x, -140.149);
    EXPECT_EQ(child(54).x, 387.55);
    EXPECT_EQ(child(41).x, 1428.05);
    EXPECT_EQ(child(114).x, 3004.65);
    EXPECT_EQ(child(68).x, 3267.2);
    // Child 112 lies 0.6 above the row at 381.95, whose height check is exact, so it is checked by
    // itself.
    EXPECT_EQ(child(112).x, 5450.7);
    EXPECT_EQ(child(112).y, 381.35);
    EXPECT_EQ(child(389).x, -552.699);
    EXPECT_EQ(child(399).x, 1208.95);
    EXPECT_EQ(child(127).x, 9580);
}

TEST_F(cLevel08Scenery, GrassRows) {
    struct Row {
        double y;
        int pieces;
        double from, to, stepMin, stepMax;
    };
    // The limits bracket the average step: 51 pieces from -673.649 to 4542.25 make 50 steps of
    // about 104.3.
    const Row rows[] = {
        {275.35, 51, -673.649, 4542.25, 85, 118},
        {519.35, 4, 4851.2, 5182.2, 109.5, 111.5},
        {139.9, 13, 5819.15, 7118.15, 100, 110.1},
        {-562.949, 12, 8500.25, 9721.9, 106.3, 119.85},
    };
    for (const Row& r : rows) {
        std::vector<double> xs;
        for (std::size_t i = 197; i <= 385; ++i) {
            const cLevelNode& n = child(i);
            // The exact height decides which row a piece belongs to. A piece moved up or down
            // drops out of its row and shows as a missing one in the count below.
            if (n.name == "_worlds__Ground__grnd_plant_4" && n.y == r.y) {
                EXPECT_TRUE(isIdentity(n)) << i;
                xs.push_back(n.x);
            }
        }
        // The layer does not draw the first row from left to right, so the positions must be
        // sorted before neighbours can be compared.
        std::sort(xs.begin(), xs.end());
        // Ends the test on a wrong count, so front() and back() are never called on an empty list.
        ASSERT_EQ(static_cast<int>(xs.size()), r.pieces) << r.y;
        EXPECT_EQ(xs.front(), r.from);
        EXPECT_EQ(xs.back(), r.to);
        for (std::size_t k = 1; k < xs.size(); ++k) {
            EXPECT_GE(xs[k] - xs[k - 1], r.stepMin - 1e-9) << r.y << " at " << xs[k];
            EXPECT_LE(xs[k] - xs[k - 1], r.stepMax + 1e-9) << r.y << " at " << xs[k];
        }
    }
    // Row 4 runs left to right in its own run of the layer; row 1's leftmost piece is drawn last.
    for (std::size_t i = 369; i <= 379; ++i) EXPECT_GT(child(i).x, child(i - 1).x);
    // Positions 368 to 379 are twelve children, as many as the fourth row has pieces.
    EXPECT_EQ(child(368).x, 8500.25);
    EXPECT_EQ(child(385).x, -673.649);
    // The finish plateau's foreground row: 16 pieces 41.1 above its strips.
    std::vector<double> front;
    // These 17 positions hold the 16 tufts and the truck at 409, hence the filter by name.
    for (std::size_t i = 406; i <= 422; ++i) {
        if (child(i).name == "_worlds__plant_Symbol_2026") {
            EXPECT_EQ(child(i).y, -595.099);
            front.push_back(child(i).x);
        }
    }
    std::sort(front.begin(), front.end());
    ASSERT_EQ(front.size(), 16u);
    EXPECT_EQ(front.front(), 8508.3);
    EXPECT_EQ(front.back(), 9763.1);
    for (std::size_t k = 1; k < front.size(); ++k) {
        EXPECT_GE(front[k] - front[k - 1], 81.25 - 1e-9);
        EXPECT_LE(front[k] - front[k - 1], 90.4 + 1e-9);
    }
    EXPECT_EQ(child(409).name, "_worlds__machine_Truck_Symbol_2229");
    // These three come before the truck in the drawing order, while the rest of the row comes
    // after it.
    for (std::size_t i : {406, 407, 408}) EXPECT_LT(child(i).x, 9010) << i;
}

TEST_F(cLevel08Scenery, LayerExtents) {
    struct Extent {
        std::size_t first, last;
        double xMin, xMax, yMin, yMax;
    };
    // The last row spans the whole tree. Its limits come from single placements: grass piece 385
    // on the left, the last foreground tuft on the right, tree 123 at the top and strips 141 to
    // 144 at the bottom. They are the nodes' own positions, not the edges of their pictures.
    const Extent extents[] = {
        {38, 128, -140.149, 9654.25, -950.449, 435.7},
        {197, 385, -673.649, 9721.9, -809.649, 519.95},
        {389, 440, -552.699, 9763.1, -826.749, 155.9},
        {0, 440, -673.649, 9763.1, -950.449, 533.15},
    };
    for (const Extent& e : extents) {
        double xMin = 1e9, xMax = -1e9, yMin = 1e9, yMax = -1e9;
        for (const cLevelNode* n : range(e.first, e.last)) {
            xMin = std::min(xMin, n->x);
            xMax = std::max(xMax, n->x);
            yMin = std::min(yMin, n->y);
            yMax = std::max(yMax, n->y);
        }
        EXPECT_EQ(xMin, e.xMin) << e.first;
        EXPECT_EQ(xMax, e.xMax) << e.first;
        EXPECT_EQ(yMin, e.yMin) << e.first;
        EXPECT_EQ(yMax, e.yMax) << e.first;
    }
}

// Placements the level gives one by one, in their places in the draw order.
TEST_F(cLevel08Scenery, TellingPlacements) {
    struct Placement {
        std::size_t index;
        const char* symbol;
        double x, y, a, b, c, d;
    };
    // All six values are compared, so each kind of placement has a sample: child 256 is a plain
    // mirror, 383 a half turn, 107 mirrored and turned, and 80 the tuft just off the identity.
    const Placement placements[] = {
        {40, "_worlds__HOME__GARAG_1", 693.3, 22.1, 1, 0, 0, 1},
        {69, "_worlds__HOME__DOM_1", 3347.05, -234.149, 1, 0, 0, 1},
        {70, "_worlds__HOME__GARAG_1", 3828, 24.05, 1, 0, 0, 1},
        {82, "_worlds__HOME__DOM_1", 5027.55, 21.05, 1, 0, 0, 1},
        {87, "_worlds__HOME__GARAG_1", 5973.4, -119.699, 1, 0, 0, 1},
        {38, "_worlds__plant_derevo_Symbol_2094", 3133.1, -94.699, 1, 0, 0, 1},
        {113, "_worlds__plant_derevo_Symbol_2094", 5402.5, 56.85, 1, 0, 0, 1},
        {123, "_worlds__plant_derevo_Symbol_2094", 9285.85, -950.449, 1, 0, 0, 1},
        {128, "_worlds__plant_3", 404, 126.85, 1, 0, 0, 1},
        {78, "_worlds__Ground__grnd_rock_Symbol_32", 5817.7, 1.4, -0.86602783203125, -0.499969482421875,
         0.499969482421875, -0.86602783203125},
        {80, "_worlds__Ground__grnd_plant_4", 5509.1, 62.3, 0.9999847412109375, 0, 0.0000152587890625,
         0.9999847412109375},
        {98, "_worlds__Ground__grnd_rock_Symbol_33", 7886.8, -283.649, -0.7071075439453125, 0.7071075439453125,
         0.7071075439453125, 0.707122802734375},
        {107, "_worlds__plant_3", 4830, 182.3, -0.9322967529296875, -0.358642578125, -0.358642578125,
         0.9322967529296875},
        {197, "_worlds__HOME__DOM_1", -650.699, -237.649, 1, 0, 0, 1},
        {226, "_worlds__machine_Excavator_Symbol_822", 1278.8, -10.549, 0.9114837646484375, 0.4113311767578125,
         -0.4113311767578125, 0.9114837646484375},
        {256, "_worlds__Construct__boxes_Symbol_2014", 2889, 147.05, -1, 0, 0, 1},
        {317, "_worlds__Construct__Palki_lestnica_Symbol_828", 6246.15, 38.5, -0.9840850830078125,
         0.174468994140625, 0.174468994140625, 0.9840850830078125},
        {330, "_worlds__plant_Symbol_20", 7727.55, -156.399, 1, 0, 0, 1},
        {338, "_worlds__Ground__grnd_dirt_Symbol_1838", 8318.5, -398.349, -0.3952484130859375, -0.917266845703125,
         0.917266845703125, -0.3952484130859375},
        {352, "_worlds__Ground__grnd_plant_4", 6653.45, -809.649, 0.995025634765625, 0.0962982177734375,
         -0.0962982177734375, 0.995025634765625},
        {383, "_worlds__Ground__grnd_rock_Symbol_32", 6700.6, -527.799, -1, 0, 0, -1},
        {401, "_worlds__plant_derevo_Symbol_2094", 6837.7, -826.749, 1, 0, 0, 1},
        {409, "_worlds__machine_Truck_Symbol_2229", 8720.35, -759.499, 1, 0, 0, 1},
        {435, "_worlds__plant_Symbol_2027", 7295.95, -219.349, 0.9659423828125, -0.258819580078125,
         0.2588348388671875, 0.9659423828125},
    };
    for (const Placement& p : placements) {
        const cLevelNode& n = child(p.index);
        EXPECT_EQ(n.name, p.symbol) << p.index;
        EXPECT_EQ(n.x, p.x) << p.index;
        EXPECT_EQ(n.y, p.y) << p.index;
        EXPECT_EQ(n.a, p.a) << p.index;
        EXPECT_EQ(n.b, p.b) << p.index;
        EXPECT_EQ(n.c, p.c) << p.index;
        EXPECT_EQ(n.d, p.d) << p.index;
    }
}

// The composites hold their parts exactly, at every placement.
TEST_F(cLevel08Scenery, CompositeSymbols) {
    const cLevelNode& house = child(69);
    // The parts are read by position, so a wrong count has to stop the test before the indexing.
    ASSERT_EQ(house.children.size(), 12u);
    EXPECT_EQ(house.children[0].name, "_worlds__HOME_wall03a");
    EXPECT_EQ(house.children[5].x, 272.85);
    EXPECT_EQ(house.children[9].children[0].name, "_worlds_bitmaps_wl_win05b_png");
    EXPECT_EQ(house.children[11].a, 1.4269256591796875);
    const cLevelNode& garage = child(40);
    ASSERT_EQ(garage.children.size(), 10u);
    EXPECT_EQ(garage.children[3].name, "_worlds__Walls_Symbol_853e");
    EXPECT_EQ(garage.children[3].y, -23.999);
    // The part's offset of 24.0 nearly cancels the -23.999 of the symbol that holds it, so both
    // must be kept together.
    EXPECT_EQ(garage.children[3].children[0].y, 24.0);
    const cLevelNode& sign20 = child(330);
    ASSERT_EQ(sign20.children.size(), 2u);
    EXPECT_EQ(sign20.children[0].children[0].name, "_worlds_Back_sign_tube_jpg");
    EXPECT_EQ(sign20.children[1].a, -0.86602783203125);
    // A negative a alone fits a mirror as well as a turn past 90 degrees; the determinant settles
    // which it is.
    EXPECT_GT(det(sign20.children[1]), 0) << "a turn, not a mirror";
    const cLevelNode& sign22 = child(381);
    // Opposite signs of 1/65536 make a turn of about 0.0009 degrees, so this part is not exactly
    // the identity and must not be tidied to it.
    EXPECT_EQ(sign22.children[1].b, 0.0000152587890625);
    EXPECT_EQ(sign22.children[1].c, -0.0000152587890625);
    int stones = 0;
    // Searches the whole tree, as the symbol may sit at any depth. A failed ASSERT in here leaves
    // only the lambda, so the walk goes on to the next node.
    walk(m_root, [&](const cLevelNode& n, int) {
        if (n.name != "_worlds__Ground__stones_Stone_2") return;
        ++stones;
        ASSERT_EQ(n.children.size(), 3u);
        EXPECT_EQ(n.children[0].name, "_worlds__plant_trava_Symbol_1987");
        EXPECT_EQ(n.children[2].name, "_worlds__convertetBitmaps_kamen");
        EXPECT_EQ(n.children[2].y, -2.499);
    });
    // Without this count the checks in the lambda would pass unseen if the symbol were absent.
    EXPECT_EQ(stones, 1);
}

}  // namespace

// Where the scenery is laid by rules rather than one by one: every background placement lies in
// one of its six stretches and every foreground placement in one of its rows, each with its
// stated number of placements; of the ground props' 49 turns, 18 are whole multiples of 15
// degrees and 28 carry a uniform scale of 0.9974 to 0.9999.
TEST_F(cLevel08Scenery, StretchesRowsAndTurnsAsStated) {
    // The limits are included, and a box may shrink to a line or a point, as for a row at one
    // height or a single placement.
    struct Box {
        double xMin, xMax, yMin, yMax;
        int placements;
    };
    // The expected counts add up to 91 and 52, the full layers. Boxes may share a span of x if
    // their heights differ: the truck's point at 8720.35 lies within the front row's x range but
    // far above its -595.099.
    const struct {
        std::size_t first, last;
        std::vector<Box> boxes;
    } layers[] = {
        {38, 128,
         {{-140.149, 3828, -234.149, 126.85, 37},
          {4781.7, 5450.7, 21.05, 435.7, 8},
          {5509.1, 6535, -353.999, 93.45, 14},
          {6718.85, 7199.05, -591.699, -33.449, 8},
          {7538.35, 8220, -879.249, -128.199, 13},
          {8360.45, 9654.25, -950.449, -674.399, 11}}},
        {389, 440,
         {{-552.699, 1208.95, 155.9, 155.9, 11},
          {6673.2, 6673.2, 61.9, 61.9, 1},
          {6837.7, 6955.3, -826.749, -471.149, 3},
          {7129.15, 7660.45, -436.649, -211.399, 12},
          {7539.25, 7788.55, -90.849, -32.249, 4},
          {7857.95, 8147.5, -622.449, -595.949, 4},
          {8508.3, 9763.1, -595.099, -595.099, 16},
          {8720.35, 8720.35, -759.499, -759.499, 1}}},
    };
    for (const auto& layer : layers) {
        std::vector<int> counts(layer.boxes.size(), 0);
        for (std::size_t i = layer.first; i <= layer.last; ++i) {
            const cLevelNode& n = child(i);
            int inside = 0;
            for (std::size_t k = 0; k < layer.boxes.size(); ++k) {
                const Box& b = layer.boxes[k];
                if (n.x >= b.xMin && n.x <= b.xMax && n.y >= b.yMin && n.y <= b.yMax) {
                    ++counts[k];
                    ++inside;
                }
            }
            // 0 means a placement outside every box, and 2 means that boxes overlap and one
            // placement was counted twice.
            EXPECT_EQ(inside, 1) << "root child " << i << " at (" << n.x << ", " << n.y << ")";
        }
        for (std::size_t k = 0; k < layer.boxes.size(); ++k) {
            EXPECT_EQ(counts[k], layer.boxes[k].placements) << "root children " << layer.first << ", box " << k;
        }
    }
    // Stretch 5 of the background: six rocks, six bushes and a tree.
    std::map<std::string, int> stretch5;
    for (std::size_t i = 38; i <= 128; ++i) {
        const cLevelNode& n = child(i);
        // Testing x is enough, as no other background box reaches into this span: the one before
        // ends at 7199.05 and the next begins at 8360.45.
        if (n.x < 7538.35 || n.x > 8220) continue;
        // Whatever is neither rock nor tree falls into bush, so a new kind of symbol would raise
        // that number. The three add up to the 13 placements of the fifth box.
        const std::string kind = n.name.find("grnd_rock") != std::string::npos ? "rock"
                                 : n.name.find("derevo") != std::string::npos  ? "tree"
                                                                               : "bush";
        ++stretch5[kind];
    }
    EXPECT_EQ(stretch5, (std::map<std::string, int>{{"bush", 6}, {"rock", 6}, {"tree", 1}}));

    int turns = 0, wholeFifteens = 0, scaled = 0;
    for (std::size_t i = 197; i <= 385; ++i) {
        const cLevelNode& n = child(i);
        // Only plain placements and plain mirrors are skipped. The 47 turned and the 2 mirrored
        // and turned ones of MatrixClassesPerLayer remain, which makes 49.
        if (isIdentity(n) || matrixClass(n) == eMatrixClass::MIRROR) continue;
        ++turns;
        const double angle = angleOf(n);
        // Measures how far the angle is from the nearest multiple, in units of 15 degrees, so 1e-3
        // allows 0.015 degrees. The half turn of child 383 counts, while the 24.3 degrees of child
        // 226 are far off.
        wholeFifteens += std::fabs(angle / 15.0 - std::round(angle / 15.0)) < 1e-3;
        const double sx = std::hypot(n.a, n.b), sy = std::hypot(n.c, n.d);
        // Both lengths must agree before the scale counts as uniform, and 1e-5 widens the limits
        // for rounding. Child 352, at about 0.99967, is counted; child 226, at about 0.999998, is
        // above the range and is not.
        if (std::fabs(sx - sy) <= 1e-4 && sx >= 0.9974 - 1e-5 && sx <= 0.9999 + 1e-5) ++scaled;
    }
    EXPECT_EQ(turns, 49);
    EXPECT_EQ(wholeFifteens, 18);
    EXPECT_EQ(scaled, 28);
}
