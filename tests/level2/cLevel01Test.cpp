/*
 * Compares cLevel01's description tree with fixed tables: which bonus entries it holds and where,
 * what a depth-first walk in the manner of the level builder meets, and which names its nodes and
 * pictures carry. The fixture holds the tree, and the tests reach into it by root child index, so
 * inserting or removing a root child shifts the indices they expect. KINDS holds what the entries
 * of one kind share and ENTRIES what differs between them; the short label joins the two. The
 * placement test and the walk test both compare ENTRIES by position, so its rows have to stay in
 * tree order.
 */
#include "levels/cLevel01.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Level2Matrices.h"

using namespace level_test;

namespace {

// GoogleTest constructs a new fixture for each TEST_F, so no test sees another's tree. The root is
// held by value, which keeps the node references taken through child() valid until the test ends.
class cLevel01Tree : public ::testing::Test {
protected:
    cLevel01Tree() : m_root(cLevel01().getLevelDescription()) {}
    // at() throws std::out_of_range for an index past the last child, so a shortened tree fails
    // the test instead of being read beyond its end.
    const cLevelNode& child(std::size_t i) const { return m_root.children.at(i); }
    cLevelNode m_root;
};

// What the entries of one kind have in common. The label is the key used by ENTRIES, while name is
// the clip's name in the tree.
struct sKind {
    const char* label;
    const char* name;
    const char* picture;  // nullptr: the box whose one child is the empty clip
    // One value serves for both x and y of the picture inside its clip.
    double offset;
    // How many rows of ENTRIES carry this label.
    int entries;
    bool coin;
};

// The counts have to add up to the rows of ENTRIES: 32 + 21 + 8 + 1 = 62 coins and 1 + 3 + 1 + 1 +
// 1 = 7 breakables make 69. A row added there needs its count raised here, and a new coin also
// changes the 62 expected by two tests.
const sKind KINDS[] = {
    {"c25", "_FLD_BONUS__new_bonuses_bonus1", "_FLD_BONUS__new_bonuses_bitmaps_25_25_0000_png", -14.999, 32, true},
    {"c100", "_FLD_BONUS__new_bonuses_bonus2", "_FLD_BONUS__new_bonuses_bitmaps_100_100_0000_png", -16.999, 21, true},
    {"c50", "_FLD_BONUS__new_bonuses_bonus3", "_FLD_BONUS__new_bonuses_bitmaps_50_50_0000_png", -14.999, 8, true},
    {"c250", "_FLD_BONUS__new_bonuses_bonus4", "_FLD_BONUS__new_bonuses_bitmaps_250_250_0000_png", -19.999, 1, true},
    {"box4b", "_FLD_BONUS_breakeble_b_box04b", "_FLD_BONUS_breakeble_tmp_bitmaps_obj_box4b_png", 0, 1, false},
    {"box5a", "_FLD_BONUS_breakeble_b_box05a", "_FLD_BONUS_breakeble_tmp_bitmaps_obj_box5a_png", 0, 3, false},
    {"box5c", "_FLD_BONUS_breakeble_b_box05c", nullptr, 0, 1, false},
    {"punk1", "_FLD_BONUS_breakeble_b_punk01", "_FLD_BONUS_breakeble_tmp_bitmaps_punk01_png", 0, 1, false},
    {"punk2", "_FLD_BONUS_breakeble_b_punk02", "_FLD_BONUS_breakeble_tmp_bitmaps_punk02_png", 0, 1, false},
};

// Scans the table and compares characters, not pointers, because one side is a std::string. The
// reference points into the static table and so outlives the call. A label without a kind throws,
// so a typing error in ENTRIES fails the test that reads it.
const sKind& kindByLabel(const std::string& label) {
    for (const sKind& k : KINDS) {
        if (label == k.label) return k;
    }
    throw std::runtime_error("no kind " + label);
}

// The entries in tree order with their level positions (the entry plus the container's place).
struct sEntry {
    const char* kind;
    double levelX;
    double levelY;
};

// A row's index is the entry's child index in the bonus container: row 0 is the c100 at x
// 2754.251, and row 67 is the punk2 for which the placement test expects a turned matrix.
const sEntry ENTRIES[] = {
    {"c100", 2754.251, -122.398}, {"c25", 139.751, 200.951},   {"c100", -103.698, 233.951},
    {"c100", 1504.051, 218.901},  {"c25", 863.601, 376.001},   {"c25", 923.601, 376.001},
    {"c25", 988.401, 376.001},    {"c25", 2920.151, -120.298}, {"c25", 2972.701, -120.298},
    {"c25", 3026.451, -120.298},  {"c25", 2911.401, 32.201},   {"c25", 2990.251, 65.701},
    {"c25", 3068.951, 122.001},   {"c100", 3530.451, -312.448}, {"c25", 3680.601, -288.348},
    {"c25", 3630.601, -248.348},  {"c25", 3726.651, -248.348}, {"c25", 3789.651, -200.348},
    {"c25", 3858.651, -200.348},  {"c25", 3865.101, 263.551},  {"c100", 3960.451, 239.701},
    {"c25", 4131.201, 219.501},   {"c100", 4598.601, -84.398}, {"c100", 4496.551, -114.398},
    {"c100", 4678.601, -40.399},  {"c25", 4837.151, 34.501},   {"c25", 4887.151, 34.501},
    {"c25", 4783.151, 34.501},    {"c25", 4721.151, 211.501},  {"c25", 4847.151, 168.501},
    {"c25", 4537.151, 253.501},   {"c100", 6014.951, 149.651}, {"c100", 6096.951, 173.651},
    {"c100", 6178.951, 216.651},  {"c50", 7473.301, 295.701},  {"c25", 7668.751, 376.551},
    {"c25", 7752.751, 328.551},   {"c25", 7809.751, 283.551},  {"c25", 7869.751, 216.551},
    {"c25", 7965.751, 184.551},   {"c50", 9160.751, 193.651},  {"c50", 8860.701, 162.651},
    {"c50", 8954.901, 131.651},   {"c50", 9053.951, 152.651},  {"c100", 9390.251, 352.001},
    {"c50", 7443.301, 345.701},   {"c50", 7510.301, 253.701},  {"c50", 9229.751, 248.651},
    {"c100", 9460.251, 352.001},  {"c100", 9538.251, 352.001}, {"c100", 9623.251, 352.001},
    {"c100", 9707.201, 352.001},  {"c100", 8980.301, 352.001}, {"c100", 9060.301, 352.001},
    {"c100", 9138.301, 352.001},  {"c100", 9223.301, 352.001}, {"c100", 9307.251, 352.001},
    {"c25", 1048.901, 376.001},   {"c25", 1116.851, 376.001},  {"c25", 2835.401, 26.201},
    {"c25", 2743.401, -12.799},   {"box4b", 5427.901, 142.251}, {"box5a", 5679.201, 146.751},
    {"box5c", 5630.851, 107.251}, {"box5a", 5594.701, 146.751}, {"box5a", 5749.201, 146.751},
    {"punk1", 10633.701, 438.601}, {"punk2", 7073.051, 492.151}, {"c250", 5996.951, 273.701},
};

// Goes through the container's children and the table in step, checking name, place, matrix and
// the one child of each entry, then the totals per kind and the spacing.
TEST_F(cLevel01Tree, CollectablesWithTheirKindsAndLevelPositions) {
    const cLevelNode& container = child(395);
    // Fatal on purpose: the loop below indexes both sequences with the same i, so a shorter
    // container must stop the test here.
    ASSERT_EQ(container.children.size(), std::size(ENTRIES));
    std::map<std::string, int> counts;
    int coins = 0;
    for (std::size_t i = 0; i < std::size(ENTRIES); ++i) {
        SCOPED_TRACE(i);
        const sEntry& e = ENTRIES[i];
        const sKind& kind = kindByLabel(e.kind);
        const cLevelNode& n = container.children[i];
        EXPECT_EQ(n.name, kind.name);
        EXPECT_EQ(n.type, "movie clip");
        // The table holds level positions but the nodes hold positions inside the container, so
        // the container's place is added first. The sum is rounded in binary, hence a tolerance
        // where the stored literals further down are compared exactly.
        EXPECT_NEAR(container.x + n.x, e.levelX, 1e-9);
        EXPECT_NEAR(container.y + n.y, e.levelY, 1e-9);
        // The one entry with a matrix of its own; its four values are multiples of 1/65536, which
        // a double holds exactly, so plain equality works.
        if (i == 67) {
            // The pumpkin turned by 30 degrees, clockwise on the screen.
            EXPECT_EQ(n.a, 0.86602783203125);
            EXPECT_EQ(n.b, 0.5);
            EXPECT_EQ(n.c, -0.5);
            EXPECT_EQ(n.d, 0.86602783203125);
        } else {
            EXPECT_EQ(level2MatrixClass(n), eLevel2Matrix::IDENTITY);
        }
        // Fatal because children[0] is read next.
        ASSERT_EQ(n.children.size(), 1u);
        const cLevelNode& only = n.children[0];
        EXPECT_EQ(level2MatrixClass(only), eLevel2Matrix::IDENTITY);
        if (kind.picture != nullptr) {
            EXPECT_EQ(only.name, kind.picture);
            EXPECT_EQ(only.type, "bitmap");
            EXPECT_EQ(only.x, kind.offset);
            EXPECT_EQ(only.y, kind.offset);
        } else {
            EXPECT_EQ(only.name, "_FLD_BONUS_breakeble_tmp_tmp_expl_box");
            EXPECT_EQ(only.type, "movie clip");
            // With the box5c row this gives 5630.851 + 36.85 = 5667.701 and 107.251 + 37.45 =
            // 144.701, the point checked below.
            EXPECT_EQ(only.x, 36.85);
            EXPECT_EQ(only.y, 37.45);
            EXPECT_TRUE(only.children.empty());
            // Both entries' pick-up point: the empty clip's origin in level space.
            EXPECT_NEAR(container.x + n.x + only.x, 5667.701, 1e-9);
            EXPECT_NEAR(container.y + n.y + only.y, 144.701, 1e-9);
        }
        ++counts[e.kind];
        if (kind.coin) ++coins;
    }
    // operator[] yields 0 for a kind that was not met, so a missing kind shows up as a wrong
    // count.
    for (const sKind& k : KINDS) EXPECT_EQ(counts[k.label], k.entries) << k.label;
    EXPECT_EQ(coins, 62);

    // No two entries share a place; the closest two (25 and 26) lie 50 apart.
    double closest = 1e9;
    // Compares each unordered pair once, 69 * 68 / 2 = 2346 of them. The table stands in for the
    // tree here, as the loop above has already matched the two.
    for (std::size_t i = 0; i < std::size(ENTRIES); ++i) {
        for (std::size_t j = i + 1; j < std::size(ENTRIES); ++j) {
            closest = std::min(closest, std::hypot(ENTRIES[i].levelX - ENTRIES[j].levelX,
                                                   ENTRIES[i].levelY - ENTRIES[j].levelY));
        }
    }
    EXPECT_NEAR(closest, 50.0, 1e-9);
}

// What a depth-first walk finds, as the level builder walks the tree: the save points (less the
// offset of 100 in y), the finish cut toward zero, the bonus entries in walk order with the
// coins among them, and the display objects made.
TEST_F(cLevel01Tree, WalkOrderOfTheSpecialNodes) {
    // Filled by the walk below and compared only after it has finished.
    std::vector<std::pair<double, double>> savePoints;
    std::vector<std::string> bonuses;
    int finishes = 0;
    int finishX = 0, finishY = 0;
    int containers = 0;
    int images = 0;
    int carContainers = 0;
    // A std::function, because the lambda has to call itself by name. The results gather in the
    // captured locals. inBonus says whether an ancestor is the bonus container, and isRoot keeps
    // the root out of the container count.
    std::function<void(const cLevelNode&, bool, bool)> build = [&](const cLevelNode& n, bool inBonus, bool isRoot) {
        if (!isRoot) ++containers;
        // The car container was counted one line earlier, so it adds 1 to the containers while
        // nothing below it adds to any tally.
        if (n.name == "car_container") {
            ++carContainers;
            return;  // its children are not built
        }
        if (n.name == "_FLD_BONUS__savePoint") savePoints.emplace_back(n.x, n.y - 100);
        if (n.name == "_FLD_LEVEL_Finish") {
            // A second finish would overwrite the position, so the count is checked along with it.
            ++finishes;
            finishX = static_cast<int>(n.x);
            finishY = static_cast<int>(n.y);
        }
        // The name is stored before the children are visited, so a nested clip follows its parent
        // directly. Bitmaps do not get here, since the walk recurses into clips alone.
        if (inBonus) bonuses.push_back(n.name);
        // The container itself is not a bonus; the flag starts with its children and then holds
        // for the clips below them too.
        const bool childrenInBonus = inBonus || n.name == "BONUS_CONTAINER";
        for (const cLevelNode& k : n.children) {
            if (isClip(k)) {
                build(k, childrenInBonus, false);
            } else if (k.type == "bitmap") {
                ++images;
            }
        }
    };
    build(m_root, false, true);
    // These y values already have the 100 taken off: a node at y -20.349 gives -120.349.
    const std::vector<std::pair<double, double>> expected = {
        {2465.45, -120.349}, {3609.2, 169.55}, {5303.45, 20.55}, {8198.9, 115.5}, {3831.55, -335.099}};
    ASSERT_EQ(savePoints.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(savePoints[i].first, expected[i].first, 1e-9) << i;
        EXPECT_NEAR(savePoints[i].second, expected[i].second, 1e-9) << i;
    }
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(finishX, 11259);
    EXPECT_EQ(finishY, 313);
    EXPECT_EQ(carContainers, 1);

    // The 69 rows of ENTRIES plus the empty clip inside the one box5c.
    ASSERT_EQ(bonuses.size(), 70u);
    std::vector<std::string> expectedBonuses;
    for (const sEntry& e : ENTRIES) {
        expectedBonuses.emplace_back(kindByLabel(e.kind).name);
        // The box without a picture brings its empty clip as the next entry.
        if (std::string(e.kind) == "box5c") expectedBonuses.emplace_back("_FLD_BONUS_breakeble_tmp_tmp_expl_box");
    }
    EXPECT_EQ(bonuses, expectedBonuses);
    // The four coin kinds share this prefix; the breakables and the empty clip do not.
    const int coins = static_cast<int>(std::count_if(bonuses.begin(), bonuses.end(), [](const std::string& s) {
        return startsWith(s, "_FLD_BONUS__new_bonuses_bonus");
    }));
    EXPECT_EQ(coins, 62);
    EXPECT_EQ(images, 561);
    EXPECT_EQ(containers, 569);
}

TEST_F(cLevel01Tree, TheMeshFenceNameEndsInTheCyrillicEs) {
    // The name ends in the two UTF-8 bytes d1 81, written as escapes because the letter looks just
    // like a Latin c. They also have to stay last in the literal: a hex digit right after \x81
    // would be read as part of the escape.
    const std::string fence = "_worlds__Construct__Zabor_Symbol_932_\xd1\x81";
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < m_root.children.size(); ++i) {
        if (child(i).name == fence) at.push_back(i);
    }
    // The list stands for 3 + 1 + 1 + 8 = 13 root children, the 13 used in the byte count below.
    EXPECT_EQ(at, indexList("70-72,399,401,417-424"));
    int nonAscii = 0;
    walk(m_root, [&](const cLevelNode& n, int) {
        // The loop variable is unsigned char because plain char may be signed, and then a byte
        // such as 0xd1 would be negative and fail the comparison with 0x80.
        for (unsigned char ch : n.name) nonAscii += ch >= 0x80 ? 1 : 0;
    });
    EXPECT_EQ(nonAscii, 13 * 2) << "the two UTF-8 bytes of U+0441 in the 13 fence names, nothing else";
}

// The 101 frames the level's pictures name.
const char* const FRAMES[] = {
    "_worlds_bitmaps_car01a_png", "_worlds_bitmaps_car02c_png", "_worlds_bitmaps_conc_plane02_png",
    "_worlds_bitmaps_conc_plane03_png", "_worlds_bitmaps_fence03_png", "_worlds_bitmaps_fill_wall02_jpg",
    "_worlds_bitmaps_fill_wall02a_jpg", "_worlds_bitmaps_grass_dn01_png", "_worlds_bitmaps_grass_dn02_png",
    "_worlds_bitmaps_grass_dn05_png", "_worlds_bitmaps_grass_dn06_png", "_worlds_bitmaps_grass_dn07_png",
    "_worlds_bitmaps_grnd_dirt01b_png", "_worlds_bitmaps_grnd_dirt02_png", "_worlds_bitmaps_grnd_dirt04_png",
    "_worlds_bitmaps_grnd_dirt04a_png", "_worlds_bitmaps_grnd_dirt04b_png", "_worlds_bitmaps_grnd_grass02b_png",
    "_worlds_bitmaps_grnd_grass04_png", "_worlds_bitmaps_grnd_grass04a_png", "_worlds_bitmaps_grnd_grass04b_png",
    "_worlds_bitmaps_grnd_rock01b_png", "_worlds_bitmaps_grnd_rock01c_png", "_worlds_bitmaps_grnd_rock03d_png",
    "_worlds_bitmaps_grnd_rock03e_png", "_worlds_bitmaps_grnd_sand00_png", "_worlds_bitmaps_grnd_sand03a_png",
    "_worlds_bitmaps_grnd_sand04_png", "_worlds_bitmaps_grnd_sand05_png", "_worlds_bitmaps_obj_barrel2_png",
    "_worlds_bitmaps_obj_barrel5_png", "_worlds_bitmaps_obj_box2a_png", "_worlds_bitmaps_obj_box2b_png",
    "_worlds_bitmaps_obj_box2c_png", "_worlds_bitmaps_obj_box3a_png", "_worlds_bitmaps_obj_box3b_png",
    "_worlds_bitmaps_obj_box3c_png", "_worlds_bitmaps_obj_bush1a_png", "_worlds_bitmaps_obj_bush1b_png",
    "_worlds_bitmaps_obj_bush1c_png", "_worlds_bitmaps_obj_bush2_png", "_worlds_bitmaps_obj_bush3a_png",
    "_worlds_bitmaps_obj_bush3b_png", "_worlds_bitmaps_obj_bush4_png", "_worlds_bitmaps_obj_grass1_png",
    "_worlds_bitmaps_obj_grass2_png", "_worlds_bitmaps_obj_grass4_png", "_worlds_bitmaps_obj_grass5_png",
    "_worlds_bitmaps_obj_grass6_png", "_worlds_bitmaps_obj_stone1_png", "_worlds_bitmaps_obj_stone2_png",
    "_worlds_bitmaps_obj_stone3_png", "_worlds_bitmaps_obj_stone4_png", "_worlds_bitmaps_obj_stone5_png",
    "_worlds_bitmaps_obj_stone6_png", "_worlds_bitmaps_obj_stone7_png", "_worlds_bitmaps_pallet01_png",
    "_worlds_bitmaps_pallet03_png", "_worlds_bitmaps_pallet04_png", "_worlds_bitmaps_palm01_png",
    "_worlds_bitmaps_palm02_png", "_worlds_bitmaps_palm03_png", "_worlds_bitmaps_sign_save_png",
    "_worlds_bitmaps_sign_tube_jpg", "_worlds_bitmaps_tree01_png", "_worlds_bitmaps_tube01_png",
    "_worlds_bitmaps_wall_fill00_jpg", "_worlds_bitmaps_wall_fill01_jpg", "_worlds_bitmaps_wall_fill01a_jpg",
    "_worlds_bitmaps_watertower1_png", "_worlds_bitmaps_watertower2_png", "_worlds_bitmaps_wl_door01_png",
    "_worlds_bitmaps_wl_door02_png", "_worlds_bitmaps_wl_gates01_png", "_worlds_bitmaps_wl_vent_png",
    "_worlds_bitmaps_wl_win01_png", "_worlds_bitmaps_wl_win02_png", "_worlds_bitmaps_wl_win04_png",
    "_worlds_bitmaps_wl_win05a_png", "_worlds_bitmaps_wl_win05b_png", "_worlds_bitmaps_wl_win06a_png",
    "_worlds_bitmaps_wl_win06b_png", "_worlds__convertetBitmaps_building_side",
    "_worlds__convertetBitmaps_building_top", "_worlds__convertetBitmaps_cement_block",
    "_worlds__convertetBitmaps_concStolb", "_worlds__convertetBitmaps_gr1", "_worlds__convertetBitmaps_gr1a",
    "_worlds__convertetBitmaps_gr1b", "_worlds__convertetBitmaps_kamen", "_worlds__convertetBitmaps_setka",
    "_worlds__machine_Truck__worlds_bitmaps_truck06_png", "_FLD_BONUS__new_bonuses_bitmaps_100_100_0000_png",
    "_FLD_BONUS__new_bonuses_bitmaps_250_250_0000_png", "_FLD_BONUS__new_bonuses_bitmaps_25_25_0000_png",
    "_FLD_BONUS__new_bonuses_bitmaps_50_50_0000_png", "_FLD_BONUS_breakeble_tmp_bitmaps_obj_box4b_png",
    "_FLD_BONUS_breakeble_tmp_bitmaps_obj_box5a_png", "_FLD_BONUS_breakeble_tmp_bitmaps_punk01_png",
    "_FLD_BONUS_breakeble_tmp_bitmaps_punk02_png", "_FLD_INTERFACE_bitmaps_finish_png",
};

// Collects the names of the bitmap nodes in the whole tree, car container included, and compares
// them as a set. A picture used many times counts once, and both an unlisted frame and a listed
// but unused one fail.
TEST_F(cLevel01Tree, ThePicturesAreTheListedFrames) {
    std::set<std::string> used;
    walk(m_root, [&](const cLevelNode& n, int) {
        if (n.type == "bitmap") used.insert(n.name);
    });
    EXPECT_EQ(used, std::set<std::string>(std::begin(FRAMES), std::end(FRAMES)));
}

}  // namespace
