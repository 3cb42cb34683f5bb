/*
 * Pins the tree that cLevel06 returns, so that a changed name, position or order of the root's
 * children makes a test fail. The expected values stand in tables here: runs of root children by
 * family, and bonus entries with their kinds. One test walks the tree recursively, adds up
 * positions on the way down, and then matches what it gathered by index against ENTRIES, whose
 * short labels lead through KINDS to full names and pictures. The order of the table rows
 * therefore matters as much as their values.
 */
#include "levels/cLevel06.h"

#include <gtest/gtest.h>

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

// GoogleTest makes a new fixture object for each test, so each test reads a freshly built tree.
// Nodes are handed out by reference or pointer into m_root, which must stay unmodified while a
// test holds them.
class cLevel06Tree : public ::testing::Test {
protected:
    cLevel06Tree() : m_root(cLevel06().getLevelDescription()) {}
    // at() throws on an index past the end, so a tree with too few root children fails the test
    // instead of reading outside the vector.
    const cLevelNode& child(std::size_t i) const { return m_root.children.at(i); }
    cLevelNode m_root;
};

TEST_F(cLevel06Tree, NamesAndStoredForms) {
    int nonAscii = 0;
    walk(m_root, [&](const cLevelNode& n, int) {
        // The bytes are read as unsigned char because a plain char may be signed; a byte such as
        // 0xC3 would then be negative and never reach 0x80.
        for (unsigned char ch : n.name) {
            if (ch >= 0x80) ++nonAscii;
        }
    });
    EXPECT_EQ(nonAscii, 0) << "this level has no name outside ASCII";
    // Stored forms that differ from their nominal values.
    EXPECT_EQ(child(6).y, -583.099);
    // Root child 336 is the bonus container, its first child a "coin 100", and the child of that
    // the coin's picture. The comparison is exact, so -17 would fail here.
    EXPECT_EQ(child(336).children[0].children[0].x, -16.999);
    EXPECT_EQ(child(28).children[0].x, -127.999);
}

// The root's children fall into 58 runs of one family each, back to front.
std::string familyOf(const std::string& s) {
    // The strip names have one underscore after "_worlds" and the ground pieces have two, with a
    // capital G, so the two groups cannot match each other's tests.
    if (s == "_worlds_ground2") return "back strip";
    if (s == "_worlds_ground1" || s == "_worlds_ground1a" || s == "_worlds_ground1b") return "main strip";
    if (startsWith(s, "_worlds__HOME")) return "house";
    if (startsWith(s, "_worlds__Construct")) return "construction";
    if (startsWith(s, "_worlds__Walls_")) return "wall";
    if (startsWith(s, "_worlds__Ground__")) return "ground";
    if (startsWith(s, "_worlds__plant")) return "plant";
    // Must come before the "_worlds__machine_" prefix test, which would also match this name and
    // turn the sign post at index 335 into a machine.
    if (s == "_worlds__machine_sign_tube") return "sign post";
    if (startsWith(s, "_worlds__machine_")) return "machine";
    if (s == "_worlds__tmp_black_half") return "shade";
    if (s == "_worlds_Symbol_12") return "other";
    if (s == "_FLD_LEVEL_Finish") return "finish";
    if (s == "_FLD_BONUS__savePoint") return "save point";
    if (s == "car_container") return "vehicle layer";
    if (s == "BONUS_CONTAINER") return "bonus container";
    // No run uses this family, so a root child with an unknown name fails both the run check and
    // the final count.
    return "?";
}

TEST_F(cLevel06Tree, DrawOrderOfTheRootChildren) {
    struct sRun {
        std::size_t first;
        // Inclusive: {0, 5} covers six children, and a run of one has first equal to last.
        std::size_t last;
        const char* family;
    };
    const sRun runs[] = {
        {0, 5, "back strip"},        {6, 6, "finish"},          {7, 10, "wall"},         {11, 11, "house"},
        {12, 13, "ground"},          {14, 27, "wall"},          {28, 34, "shade"},       {35, 38, "plant"},
        {39, 39, "house"},           {40, 40, "plant"},         {41, 41, "house"},       {42, 52, "ground"},
        {53, 53, "machine"},         {54, 69, "plant"},         {70, 75, "house"},       {76, 135, "main strip"},
        {136, 138, "save point"},    {139, 144, "wall"},        {145, 152, "construction"}, {153, 153, "wall"},
        {154, 160, "construction"},  {161, 163, "wall"},        {164, 172, "construction"}, {173, 176, "wall"},
        {177, 177, "construction"},  {178, 179, "wall"},        {180, 184, "construction"}, {185, 188, "wall"},
        {189, 192, "construction"},  {193, 203, "ground"},      {204, 206, "machine"},   {207, 207, "ground"},
        {208, 208, "machine"},       {209, 215, "ground"},      {216, 217, "wall"},      {218, 219, "ground"},
        {220, 220, "construction"},  {221, 241, "ground"},      {242, 243, "machine"},   {244, 248, "construction"},
        {249, 258, "ground"},        {259, 270, "construction"}, {271, 277, "ground"},   {278, 286, "construction"},
        {287, 287, "house"},         {288, 288, "ground"},      {289, 289, "house"},     {290, 297, "ground"},
        {298, 300, "machine"},       {301, 315, "ground"},      {316, 324, "house"},     {325, 333, "construction"},
        {334, 334, "vehicle layer"}, {335, 335, "sign post"},   {336, 336, "bonus container"}, {337, 347, "wall"},
        {348, 348, "other"},         {349, 359, "plant"},
    };
    ASSERT_EQ(std::size(runs), 58u);
    std::size_t next = 0;
    std::map<std::string, int> counts;
    for (const sRun& run : runs) {
        // Each run must start right after the previous one, which rules out gaps and overlaps.
        // After {0, 5} next is 6, so the following row has to begin with 6.
        ASSERT_EQ(run.first, next);
        for (std::size_t i = run.first; i <= run.last; ++i) {
            EXPECT_EQ(familyOf(child(i).name), run.family) << "root child " << i << " " << child(i).name;
            ++counts[familyOf(child(i).name)];
        }
        next = run.last + 1;
    }
    EXPECT_EQ(next, 360u);
    const std::map<std::string, int> expected = {
        {"back strip", 6}, {"main strip", 60}, {"house", 20},   {"construction", 70}, {"wall", 51},
        {"ground", 96},    {"plant", 32},      {"machine", 10}, {"shade", 7},         {"other", 1},
        {"finish", 1},     {"save point", 3},  {"vehicle layer", 1}, {"sign post", 1}, {"bonus container", 1}};
    // Comparing whole maps also catches a family that is missing from the expected list. The
    // expected numbers add up to the 360 children covered by the runs.
    EXPECT_EQ(counts, expected);
}

// The bonus entries in tree order (entry 8 inside entry 7) with their places in level space.
struct sEntry {
    const char* kind;
    // Position as stored in the node, relative to its parent clip. For entry 8 the parent is the
    // door, not the bonus container.
    double x;
    double y;
    // Sum of the positions from the root down. Entry 8 has 40.3 inside the door at -2185.498,
    // which gives -2145.198.
    double levelX;
    double levelY;
};

// Rows are matched by index with the walk, so a bonus added to or moved in the tree needs its row
// at the same place here.
const sEntry ENTRIES[] = {
    {"coin 100", -2733.499, 361.85, -3140.348, -34.849},   {"coin 100", -2375.649, 500.35, -2782.498, 103.651},
    {"coin 25", -3099.499, 261.8, -3506.348, -134.899},    {"coin 25", -2857.949, 383.4, -3264.798, -13.299},
    {"coin 25", -2989.999, 414.3, -3396.848, 17.601},      {"coin 25", -2341.899, 652.4, -2748.748, 255.701},
    {"door", -1778.649, 70.6, -2185.498, -326.099},        {"nested", 40.3, 74.95, -2145.198, -251.149},
    {"coin 25", -2039.849, 522.35, -2446.698, 125.651},    {"coin 25", -1869.849, 394.35, -2276.698, -2.349},
    {"coin 25", -2455.349, 305.8, -2862.198, -90.899},     {"coin 25", -2355.299, 281.8, -2762.148, -114.899},
    {"coin 25", -2277.299, 253.8, -2684.148, -142.899},    {"coin 25", -2215.249, 255.8, -2622.098, -140.899},
    {"coin 25", -2155.249, 223.8, -2562.098, -172.899},    {"coin 100", -743.249, -39.749, -1150.098, -436.448},
    {"coin 25", 1289.25, -97.699, 882.401, -494.398},      {"coin 100", -925.299, -121.749, -1332.148, -518.448},
    {"coin 25", 809.15, -47.699, 402.301, -444.398},       {"coin 25", 919.15, -99.699, 512.301, -496.398},
    {"coin 25", 1037.2, -115.699, 630.351, -512.398},      {"coin 25", 1407.3, -135.699, 1000.451, -532.398},
    {"coin 25", 1521.3, -155.699, 1114.451, -552.398},     {"coin 25", 2789.6, 28.35, 2382.751, -368.349},
    {"coin 25", 2871.65, -53.699, 2464.801, -450.398},     {"coin 25", 2917.65, -128.449, 2510.801, -525.148},
    {"coin 25", 3543.8, -219.749, 3136.951, -616.448},     {"coin 25", 3447.75, -199.749, 3040.901, -596.448},
    {"coin 25", 3641.8, -199.749, 3234.951, -596.448},     {"coin 25", 3713.8, -249.749, 3306.951, -646.448},
    {"coin 25", 3373.8, -206.999, 2966.951, -603.698},     {"coin 25", 2163.45, 14.35, 1756.601, -382.349},
    {"coin 25", 2245.5, 38.35, 1838.651, -358.349},        {"coin 25", 2331.45, 50.35, 1924.601, -346.349},
    {"coin 100", 5120, -11.749, 4713.151, -408.448},       {"coin 25", 4610.05, -269.749, 4203.201, -666.448},
    {"coin 25", 4534.05, -247.749, 4127.201, -644.448},    {"coin 25", 4708.1, -257.749, 4301.251, -654.448},
    {"coin 25", 4808.1, -223.749, 4401.251, -620.448},     {"coin 25", 4902.15, -173.699, 4495.301, -570.398},
    {"coin 100", -1079.349, -59.749, -1486.198, -456.448}, {"punk 1", 267.65, 237.9, -139.199, -158.799},
    {"box 4b", 3738.65, -276.199, 3331.801, -672.898},     {"box 5b", 3779.4, -275.949, 3372.551, -672.648},
    {"box 4b", 2951.75, -189.449, 2544.901, -586.148},     {"box 5b", 2996.75, -188.699, 2589.901, -585.398},
    {"box 4c", 3099.45, -227.299, 2692.601, -623.998},     {"box 4b", 3064.9, -185.049, 2658.051, -581.748},
    {"coin 250", -319.999, 158.25, -726.848, -238.449},
};

struct sKind {
    const char* label;
    const char* name;
    const char* picture;  // nullptr: no picture
    // Used for both x and y of the picture inside the clip.
    double offset;
    // How many rows of ENTRIES carry this label. The counts add up to 49, of which 40 are coins.
    int count;
    bool coin;
};

const sKind KINDS[] = {
    {"coin 25", "_FLD_BONUS__new_bonuses_bonus1", "_FLD_BONUS__new_bonuses_bitmaps_25_25_0000_png", -14.999, 33, true},
    {"coin 100", "_FLD_BONUS__new_bonuses_bonus2", "_FLD_BONUS__new_bonuses_bitmaps_100_100_0000_png", -16.999, 6, true},
    {"coin 250", "_FLD_BONUS__new_bonuses_bonus4", "_FLD_BONUS__new_bonuses_bitmaps_250_250_0000_png", -19.999, 1, true},
    {"box 4b", "_FLD_BONUS_breakeble_b_box04b", "_FLD_BONUS_breakeble_tmp_bitmaps_obj_box4b_png", 0, 3, false},
    {"box 5b", "_FLD_BONUS_breakeble_b_box05b", "_FLD_BONUS_breakeble_tmp_bitmaps_obj_box5b_png", 0, 2, false},
    {"box 4c", "_FLD_BONUS_breakeble_b_box04c", "_FLD_BONUS_breakeble_tmp_bitmaps_obj_box4c_png", 0, 1, false},
    {"punk 1", "_FLD_BONUS_breakeble_b_punk01", "_FLD_BONUS_breakeble_tmp_bitmaps_punk01_png", 0, 1, false},
    {"door", "_FLD_BONUS_breakeble_b_Door", nullptr, 0, 1, false},
    {"nested", "_FLD_BONUS_breakeble_tmp_tmp_expl_box", nullptr, 0, 1, false},
};

// The returned reference points into the static table and stays valid for the whole run.
const sKind& kindByLabel(const std::string& label) {
    for (const sKind& k : KINDS) {
        if (label == k.label) return k;
    }
    // A mistyped label in ENTRIES ends here, and GoogleTest reports the exception as a failure of
    // the running test.
    throw std::runtime_error("no kind " + label);
}

// What a depth-first walk finds, as the level builder walks the tree: the save points with the
// save point offset taken off, the finish cut to whole numbers, the bonus entries in walk order
// with their places in level space, the coins, and what is built at all.
TEST_F(cLevel06Tree, WalkAsTheLevelBuilderDoes) {
    struct sFound {
        std::string name;
        double x;
        double y;
        // Points into m_root, which allows the later check that two entries are the same nodes as
        // a parent and its child.
        const cLevelNode* node;
    };
    std::vector<std::pair<double, double>> savePoints;
    std::vector<sFound> bonuses;
    int finishes = 0, finishX = 0, finishY = 0, coins = 0, images = 0;
    // A std::function, because the lambda has to call itself by name. px and py are the parent's
    // place in level space, and inBonus tells whether a bonus container lies above the node.
    std::function<void(const cLevelNode&, bool, double, double)> build = [&](const cLevelNode& n, bool inBonus,
                                                                               double px, double py) {
        // Returning before the loop also keeps the pictures below this clip out of the image
        // count.
        if (n.name == "car_container") return;  // its children are not built
        // Takes the node's own position, not the summed one. The first save point is stored with y
        // -407.549 and is expected at -507.549.
        if (n.name == "_FLD_BONUS__savePoint") savePoints.emplace_back(n.x - 0, n.y - 100);
        if (n.name == "_FLD_LEVEL_Finish") {
            ++finishes;
            finishX = static_cast<int>(n.x);
            // The cast cuts towards zero: the stored -583.099 becomes -583, where rounding down
            // would give -584.
            finishY = static_cast<int>(n.y);
        }
        const double x = px + n.x, y = py + n.y;  // every clip on the way has the identity here
        // The container itself is not recorded, since the flag is still false when it is entered.
        // An entry is stored before its children, which puts the door directly ahead of its nested
        // clip.
        if (inBonus) {
            bonuses.push_back({n.name, x, y, &n});
            if (startsWith(n.name, "_FLD_BONUS__new_bonuses_bonus")) ++coins;
        }
        // Once set, the flag is passed down to all deeper levels, so a clip nested inside a bonus
        // is recorded as well.
        const bool below = inBonus || n.name == "BONUS_CONTAINER";
        for (const cLevelNode& k : n.children) {
            if (isClip(k)) build(k, below, x, y);
            if (k.type == "bitmap") ++images;
        }
    };
    build(m_root, false, 0, 0);

    // ASSERT ends the test on a wrong count, which keeps the indexing below within the vector.
    ASSERT_EQ(savePoints.size(), 3u);
    const std::pair<double, double> points[] = {{-1059.299, -507.549}, {-3068.399, -160.249}, {2211.4, -449.649}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(savePoints[i].first, points[i].first, 1e-9) << i;
        EXPECT_NEAR(savePoints[i].second, points[i].second, 1e-9) << i;
    }
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(finishX, 4894);
    EXPECT_EQ(finishY, -583);
    EXPECT_EQ(images, 488);

    // The loop below indexes ENTRIES by the walk's position, so the sizes must agree before it
    // starts.
    ASSERT_EQ(bonuses.size(), std::size(ENTRIES));
    ASSERT_EQ(bonuses.size(), 49u);
    EXPECT_EQ(coins, 40);
    std::map<std::string, int> counts;
    for (std::size_t i = 0; i < bonuses.size(); ++i) {
        const sEntry& e = ENTRIES[i];
        const sKind& kind = kindByLabel(e.kind);
        const cLevelNode& n = *bonuses[i].node;
        // Counts from 1, so a failure message that names 8 means bonuses[7].
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(bonuses[i].name, kind.name);
        EXPECT_EQ(n.type, "movie clip");
        // Stored coordinates must match exactly, while the level places below are sums of doubles
        // and may differ from the decimal literal in the last bits, hence the tolerance there.
        EXPECT_EQ(n.x, e.x);
        EXPECT_EQ(n.y, e.y);
        EXPECT_NEAR(bonuses[i].x, e.levelX, 1e-9);
        EXPECT_NEAR(bonuses[i].y, e.levelY, 1e-9);
        // The mirrored box does not upset the summed positions: its one child is a bitmap, and
        // build adds up places for clips only.
        EXPECT_EQ(matrixClass(n), std::string(e.kind) == "box 4c" ? eMatrixClass::MIRROR : eMatrixClass::IDENTITY);
        if (kind.picture != nullptr) {
            // Needed before children[0], which has no bounds check of its own.
            ASSERT_EQ(n.children.size(), 1u);
            const cLevelNode& picture = n.children[0];
            EXPECT_EQ(picture.name, kind.picture);
            EXPECT_EQ(picture.type, "bitmap");
            EXPECT_EQ(picture.x, kind.offset);
            EXPECT_EQ(picture.y, kind.offset);
            EXPECT_EQ(matrixClass(picture), eMatrixClass::IDENTITY);
        }
        ++counts[e.kind];
    }
    // A kind that was not found gets a zero from operator[] and so fails against its count.
    for (const sKind& k : KINDS) EXPECT_EQ(counts[k.label], k.count) << k.label;
    // The door holds only the empty clip, right after it in the list; together they are the
    // one pickup point where the empty clip lies.
    EXPECT_EQ(bonuses[6].node->children.size(), 1u);
    // Compares addresses, not contents: data() is the address of the door's first child, and it
    // must be the very node that the walk recorded next.
    EXPECT_EQ(bonuses[6].node->children.data(), bonuses[7].node);
    EXPECT_TRUE(bonuses[7].node->children.empty());
    // The entries lie along the whole course.
    double lo = 1e9, hi = -1e9;
    for (const sFound& b : bonuses) {
        lo = std::min(lo, b.x);
        hi = std::max(hi, b.x);
    }
    // The ends come from entry 3, a "coin 25", and entry 35, a "coin 100".
    EXPECT_NEAR(lo, -3506.348, 1e-9);
    EXPECT_NEAR(hi, 4713.151, 1e-9);
}

TEST_F(cLevel06Tree, PicturesAskedForAsWritten) {
    // A set, because one picture may be used many times and only its presence matters. count() is
    // then 0 or 1.
    std::set<std::string> used;
    walk(m_root, [&](const cLevelNode& n, int) {
        if (n.type == "bitmap") used.insert(n.name);
    });
    // Names that differ from their neighbours by one letter are asked for as written.
    for (const char* name : {"_worlds__convertetBitmaps_concDeto9", "_worlds_bitmaps_wl_win05b_png",
                             "_worlds__machine_Truck__worlds_bitmaps_truck01_png", "_worlds_Back_sign_tube_jpg"}) {
        EXPECT_EQ(used.count(name), 1u) << name;
    }
}

}  // namespace
