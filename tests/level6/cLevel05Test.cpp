/*
 * Checks the stored scenery and bonus data of one level by reading the node tree that cLevel05
 * returns, with no game running. The fixture keeps the tree and hands out root children by index,
 * and since child order is draw order, the index tables here also describe layering. One test
 * folds names into families and compares the whole root list with a table of runs. The other stays
 * inside root child 472, the bonus container, and checks kinds, pictures, groups and turns. Adding
 * or removing a root child shifts every later index, so the tables must be renumbered from that
 * point on.
 */
#include "levels/cLevel05.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../common/LevelTreeWalk.h"

using namespace level_test;

namespace {

class cLevel05Tree : public ::testing::Test {
protected:
    cLevel05Tree() : m_root(cLevel05().getLevelDescription()) {}
    // Uses at(), so an index past the end throws and fails the test instead of reading beyond the
    // vector. The reference points into m_root and is valid as long as the fixture lives.
    const cLevelNode& child(std::size_t i) const { return m_root.children.at(i); }
    cLevelNode m_root;
};

// Maps a symbol name to the family label used in the run table. The first match wins, so order
// matters: names with the rock prefix also start with "_worlds__Ground__" and would be counted as
// cover if that test came first.
std::string familyOf(const std::string& s) {
    if (startsWith(s, "_worlds_ground2")) return "back";
    if (startsWith(s, "_worlds_ground1")) return "main";
    if (startsWith(s, "_worlds__Ground__grnd_rock_")) return "rock";
    if (startsWith(s, "_worlds__Ground__")) return "cover";
    if (startsWith(s, "_worlds__plant")) return "plant";
    if (startsWith(s, "_worlds__Walls_")) return "wall";
    if (s == "_worlds__tmp_black_half") return "shade";
    if (s == "_worlds_bitmaps_fill_conc_jpg") return "concrete";
    if (startsWith(s, "_worlds__machine_")) return "machine";
    if (s == "_FLD_LEVEL_Finish") return "finish";
    if (s == "_FLD_BONUS__savePoint") return "save point";
    if (s == "car_container") return "car";
    if (s == "BONUS_CONTAINER") return "bonus";
    // No run uses this label, so a name outside the known families fails the test at its index
    // instead of slipping into a neighbouring run.
    return "?";
}

// Root children in draw order, back to front: each run of one family.
TEST_F(cLevel05Tree, DrawOrderOfTheRootChildren) {
    struct sRun {
        int first;
        int last;
        const char* family;
    };
    // Both ends of a run are inclusive: {45, 46, "concrete"} covers two children. A family may
    // come back in many runs, since the table follows draw order and not kind.
    const sRun runs[] = {
        {0, 44, "back"},        {45, 46, "concrete"},   {47, 51, "plant"},     {52, 77, "rock"},     {78, 78, "plant"},
        {79, 82, "rock"},       {83, 94, "plant"},      {95, 108, "concrete"}, {109, 109, "shade"},  {110, 110, "finish"},
        {111, 114, "shade"},    {115, 115, "plant"},    {116, 117, "shade"},   {118, 275, "main"},   {276, 278, "save point"},
        {279, 287, "cover"},    {288, 288, "rock"},     {289, 289, "cover"},   {290, 290, "rock"},   {291, 292, "cover"},
        {293, 294, "machine"},  {295, 295, "rock"},     {296, 296, "cover"},   {297, 297, "rock"},   {298, 312, "cover"},
        {313, 313, "plant"},    {314, 316, "cover"},    {317, 317, "rock"},    {318, 320, "cover"},  {321, 321, "plant"},
        {322, 329, "cover"},    {330, 330, "rock"},     {331, 346, "cover"},   {347, 377, "rock"},   {378, 379, "cover"},
        {380, 386, "rock"},     {387, 387, "cover"},    {388, 396, "rock"},    {397, 397, "cover"},  {398, 399, "rock"},
        {400, 401, "cover"},    {402, 404, "rock"},     {405, 408, "wall"},    {409, 416, "cover"},  {417, 417, "rock"},
        {418, 424, "wall"},     {425, 437, "cover"},    {438, 438, "wall"},    {439, 440, "cover"},  {441, 448, "rock"},
        {449, 449, "cover"},    {450, 450, "machine"},  {451, 454, "wall"},    {455, 455, "machine"}, {456, 456, "rock"},
        {457, 459, "cover"},    {460, 468, "rock"},     {469, 470, "cover"},   {471, 471, "car"},    {472, 472, "bonus"},
        {473, 473, "wall"},     {474, 474, "machine"},  {475, 481, "plant"},   {482, 482, "wall"},
    };
    int next = 0;
    std::map<std::string, int> counts;
    for (const sRun& run : runs) {
        // Each run must start where the one before it ended, plus one, so the table can have
        // neither gaps nor overlaps. A mistake here is fatal to the test, as later indices would
        // mean nothing.
        ASSERT_EQ(run.first, next);
        for (int i = run.first; i <= run.last; ++i) {
            EXPECT_EQ(familyOf(child(static_cast<std::size_t>(i)).name), run.family) << "root child " << i;
            ++counts[run.family];
        }
        next = run.last + 1;
    }
    // Taken with the contiguity check, this fixes the length the table covers: indices 0 to 482.
    // The family totals below add up to the same 483.
    EXPECT_EQ(next, 483);
    const std::map<std::string, int> expected = {{"back", 45},  {"main", 158},    {"rock", 107},  {"cover", 93},
                                                 {"plant", 28}, {"wall", 18},     {"shade", 7},   {"concrete", 16},
                                                 {"machine", 5}, {"finish", 1},   {"save point", 3}, {"car", 1},
                                                 {"bonus", 1}};
    EXPECT_EQ(counts, expected);
}

TEST_F(cLevel05Tree, CollectablesByKindAndGroup) {
    const cLevelNode& bonus = child(472);
    // Every clip at any depth under the container is an entry, an outer one before those in it.
    struct sEntry {
        std::string name;
    };
    std::vector<sEntry> entries;
    walk(bonus, [&](const cLevelNode& n, int depth) {
        // The depth test keeps the container itself out of the list. The 52 entries are its 51
        // direct children plus the one clip nested in a box.
        if (depth > 0 && isClip(n)) entries.push_back({n.name});
    });
    ASSERT_EQ(entries.size(), 52u);
    std::map<std::string, int> byName;
    for (const sEntry& e : entries) ++byName[e.name];
    const std::map<std::string, int> expected = {
        {"_FLD_BONUS__new_bonuses_bonus1", 26},        {"_FLD_BONUS__new_bonuses_bonus2", 13},
        {"_FLD_BONUS__new_bonuses_bonus3", 1},         {"_FLD_BONUS__new_bonuses_bonus4", 4},
        {"_FLD_BONUS_breakeble_b_punk01", 2},          {"_FLD_BONUS_breakeble_b_punk02", 2},
        {"_FLD_BONUS_breakeble_b_box05a", 1},          {"_FLD_BONUS_breakeble_b_box04c", 1},
        {"_FLD_BONUS_breakeble_b_box04a", 1},          {"_FLD_BONUS_breakeble_tmp_tmp_expl_box", 1}};
    EXPECT_EQ(byName, expected);
    int coins = 0;
    // Adds a bool per entry, 1 for a coin. The double underscore in the prefix matters: breakables
    // are named "_FLD_BONUS_breakeble_", so they do not match. The sum is 26 + 13 + 1 + 4 = 44,
    // which leaves 8 other entries.
    for (const sEntry& e : entries) coins += startsWith(e.name, "_FLD_BONUS__new_bonuses_bonus");
    EXPECT_EQ(coins, 44) << "the level's coin total";

    // Each coin holds its picture first, offset up and left by its half size.
    const std::map<std::string, std::pair<std::string, double>> faces = {
        {"_FLD_BONUS__new_bonuses_bonus1", {"_FLD_BONUS__new_bonuses_bitmaps_25_25_0000_png", -14.999}},
        {"_FLD_BONUS__new_bonuses_bonus2", {"_FLD_BONUS__new_bonuses_bitmaps_100_100_0000_png", -16.999}},
        {"_FLD_BONUS__new_bonuses_bonus3", {"_FLD_BONUS__new_bonuses_bitmaps_50_50_0000_png", -14.999}},
        {"_FLD_BONUS__new_bonuses_bonus4", {"_FLD_BONUS__new_bonuses_bitmaps_250_250_0000_png", -19.999}}};
    // Visits direct children and skips names without a face, which are the breakables. The size
    // check is fatal because the lines after it read children[0].
    for (const cLevelNode& c : bonus.children) {
        auto it = faces.find(c.name);
        if (it == faces.end()) continue;
        ASSERT_EQ(c.children.size(), 1u) << c.name;
        EXPECT_EQ(c.children[0].name, it->second.first);
        EXPECT_EQ(c.children[0].type, "bitmap");
        EXPECT_EQ(c.children[0].x, it->second.second);
        EXPECT_EQ(c.children[0].y, it->second.second);
        EXPECT_EQ(matrixClass(c), eMatrixClass::IDENTITY) << "coins stand upright";
    }

    // The box without a picture: its only child is the empty clip, 19.85 right and 21.95 down in the
    // box's own turned frame, at level (414.803, -30.388).
    const cLevelNode& box = bonus.children.at(36);
    ASSERT_EQ(box.name, "_FLD_BONUS_breakeble_b_box04a");
    ASSERT_EQ(box.children.size(), 1u);
    const cLevelNode& nested = box.children[0];
    EXPECT_EQ(nested.name, "_FLD_BONUS_breakeble_tmp_tmp_expl_box");
    EXPECT_TRUE(nested.children.empty());
    // Carries the nested clip's offset through the box's matrix (a and c for x, b and d for y),
    // then adds the places of the box and the container. Dropping the matrix would put the clip at
    // the unturned offset.
    EXPECT_NEAR(bonus.x + box.x + box.a * nested.x + box.c * nested.y, 414.803, 0.001);
    EXPECT_NEAR(bonus.y + box.y + box.b * nested.x + box.d * nested.y, -30.388, 0.001);
    EXPECT_EQ(box.a, 0.921630859375);
    EXPECT_EQ(box.b, 0.3869171142578125);

    // The bonus groups along the course: the box of their level places and their size.
    struct sGroup {
        std::vector<int> children;
        double x0, x1, y0, y1;
    };
    const sGroup groups[] = {
        {{0}, -2907.398, -2907.398, 314.801, 314.801},
        {{1, 5, 6, 7, 8, 32}, -2473.198, -2397.748, -738.598, -466.048},
        {{2, 3, 4, 44, 33}, -2187.398, -1962.848, 520.201, 574.801},
        {{45, 46, 47}, -2057.398, -1937.398, -375.198, -305.198},
        {{9}, -1451.698, -1451.698, -84.498, -84.498},
        {{23}, -1059.798, -1059.798, -75.648, -75.648},
        {{39, 40, 41, 42, 43}, -967.398, -757.398, -345.198, -135.198},
        {{20, 21, 22}, -347.348, -207.348, -422.398, -330.348},
        {{15, 16, 17, 18, 19}, 132.751, 418.801, -410.448, -352.448},
        {{34, 35, 36}, 405.001, 487.301, -58.298, -26.848},
        {{37, 38}, 519.701, 608.851, -391.298, -381.898},
        {{10, 11, 12, 13, 14}, 576.851, 736.901, -52.298, 149.751},
        {{24, 25, 26, 27, 28, 29, 30, 31}, 792.801, 1913.001, -335.348, -105.298},
        {{48, 49, 50}, 952.301, 1113.551, 58.751, 79.751},
    };
    // Collects the indices used by the groups. A repeated index fails at the insert, and the final
    // size of 51 shows that no direct child was left out of the groups.
    std::set<int> seen;
    for (const sGroup& g : groups) {
        double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
        for (int i : g.children) {
            EXPECT_TRUE(seen.insert(i).second) << i;
            const cLevelNode& c = bonus.children.at(static_cast<std::size_t>(i));
            // Bonus places are stored relative to the container, so its own place is added to get
            // level coordinates. That addition can round, hence the 1e-9 tolerance below.
            x0 = std::min(x0, bonus.x + c.x);
            x1 = std::max(x1, bonus.x + c.x);
            y0 = std::min(y0, bonus.y + c.y);
            y1 = std::max(y1, bonus.y + c.y);
        }
        EXPECT_NEAR(x0, g.x0, 1e-9) << g.children[0];
        EXPECT_NEAR(x1, g.x1, 1e-9) << g.children[0];
        EXPECT_NEAR(y0, g.y0, 1e-9) << g.children[0];
        EXPECT_NEAR(y1, g.y1, 1e-9) << g.children[0];
    }
    EXPECT_EQ(seen.size(), 51u);

    // The breakables' turns, as stored.
    struct sTurn {
        std::size_t child;
        double degrees;
    };
    // The angle comes from the first matrix column, atan2(b, a). Child 36 has a = 0.92163 and b =
    // 0.38692, which gives 22.77 degrees. The tolerance of 0.01 matches the two decimals of the
    // table.
    for (const sTurn& t : {sTurn{32, 30}, sTurn{33, -7.78}, sTurn{35, 60.02}, sTurn{36, 22.77}, sTurn{37, -6.05}, sTurn{38, 15}}) {
        const cLevelNode& c = bonus.children.at(t.child);
        EXPECT_NEAR(std::atan2(c.b, c.a) * 180 / M_PI, t.degrees, 0.01) << t.child;
    }
    // Child 34 is turned by 1/65536 in matrix terms, about 0.0009 degrees. That is below the
    // tolerance used above, so its stored values are compared exactly instead.
    EXPECT_EQ(bonus.children.at(34).b, 0.0000152587890625);
    EXPECT_EQ(bonus.children.at(34).c, -0.0000152587890625);
}

}  // namespace
