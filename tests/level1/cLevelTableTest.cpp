/*
 * Expands a small hand-written table of compositions into a tree of nodes and checks what comes
 * out. An expansion starts at the placement ROOT, looks a clip's name up among the compositions
 * and gives the clip the placements found there as its children, depth after depth. The arrays are
 * constant and shared by the tests, while each test makes its own table over them. The last test
 * calls the lookup and the type names directly, without expanding.
 */
#include "levels/cLevelTable.h"

#include <gtest/gtest.h>

#include "../common/LevelTreeWalk.h"

namespace {

constexpr eNodeType MC = eNodeType::MOVIE_CLIP;
constexpr eNodeType GR = eNodeType::GRAPHIC;
constexpr eNodeType BM = eNodeType::BITMAP;
constexpr eNodeType SH = eNodeType::SHAPE;

// A part clip used twice by a house, the house placed twice by the root, a clip without a
// composition and the node types that carry no children.
constexpr cLevelPlacement WINDOW_PARTS[] = {
    {"pic_window", BM, 0, 0, 1, 0, 0, 1},
};
// The two windows differ in x, y, a and d, so a tree that mixed up its placements or dropped a
// matrix would show it. They are expected with these same numbers under the mirrored house too: a
// child's values stay relative to its parent and are not multiplied through.
constexpr cLevelPlacement HOUSE_PARTS[] = {
    {"window", MC, 39.9, 75.55, 1, 0, 0, 1},
    {"window", MC, 117.9, -14.999, 1.4269256591796875, 0, 0, 2.3370361328125},
    {"pic_roof", BM, 0, 24, 1, 0, 0, 1},
};
constexpr cLevelPlacement ROOT_PARTS[] = {
    {"house", GR, -2567.649, -206.649, 1, 0, 0, 1},
    {"house", GR, 5191.25, -402.649, -1, 0, 0, 1},
    {"loose", MC, 3, 4, 1, 0, 0, 1},
    {"house", SH, 0, 0, 1, 0, 0, 1},
    {"window", BM, 7, 8, 0, 0, 0, 0},
};
constexpr cLevelComposition COMPOSITIONS[] = {
    {"root", ROOT_PARTS},
    {"house", HOUSE_PARTS},
    {"window", WINDOW_PARTS},
};
constexpr cLevelPlacement ROOT = {"root", MC, 0, 0, 0, 0, 0, 0};

TEST(cLevelTable, ExpandsCompositionsAtEveryDepthWithTheirValuesUnchanged) {
    const cLevelNode root = cLevelTable(COMPOSITIONS).expand(ROOT);
    EXPECT_EQ(root.name, "root");
    EXPECT_EQ(root.type, "movie clip");
    // The zeros of ROOT come through as they are: the expansion does not put an identity in place
    // of an all-zero matrix.
    EXPECT_EQ(root.a, 0.0);
    EXPECT_EQ(root.d, 0.0);
    ASSERT_EQ(root.children.size(), 5u);

    const cLevelNode& mirrored = root.children[1];
    EXPECT_EQ(mirrored.type, "graphic");
    EXPECT_EQ(mirrored.x, 5191.25);
    EXPECT_EQ(mirrored.y, -402.649);
    EXPECT_EQ(mirrored.a, -1.0);
    ASSERT_EQ(mirrored.children.size(), 3u);
    const cLevelNode& stretched = mirrored.children[1];
    EXPECT_EQ(stretched.name, "window");
    EXPECT_EQ(stretched.y, -14.999);
    EXPECT_EQ(stretched.a, 1.4269256591796875);
    EXPECT_EQ(stretched.d, 2.3370361328125);
    ASSERT_EQ(stretched.children.size(), 1u);
    EXPECT_EQ(stretched.children[0].name, "pic_window");
    EXPECT_EQ(stretched.children[0].type, "bitmap");
    EXPECT_TRUE(stretched.children[0].children.empty());
    EXPECT_EQ(mirrored.children[2].y, 24.0);

    // Both placements of one name hold the same subtree.
    ASSERT_EQ(root.children[0].children.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(level_test::sameTree(root.children[0].children[i], mirrored.children[i]));
    }
}

TEST(cLevelTable, OnlyClipsTakeChildren) {
    const cLevelNode root = cLevelTable(COMPOSITIONS).expand(ROOT);
    ASSERT_EQ(root.children.size(), 5u);
    EXPECT_EQ(root.children[2].type, "movie clip");
    EXPECT_TRUE(root.children[2].children.empty()) << "a clip without a composition stays empty";
    EXPECT_EQ(root.children[3].type, "shape");
    EXPECT_TRUE(root.children[3].children.empty()) << "a shape named like a composition takes nothing";
    EXPECT_EQ(root.children[4].type, "bitmap");
    // There is a composition named "window", so it is the bitmap type alone that keeps this child
    // empty.
    EXPECT_TRUE(root.children[4].children.empty());
    EXPECT_EQ(root.children[4].a, 0.0) << "a bitmap's all-zero matrix is kept";
}

TEST(cLevelTable, EveryExpansionIsAFreshTree) {
    const cLevelTable table(COMPOSITIONS);
    cLevelNode first = table.expand(ROOT);
    // The three changes touch the root, a grandchild's name and a child's list. A node shared
    // between two expansions would carry one of them into the second tree.
    first.a = 1.0;
    first.children[0].children[0].name = "changed";
    first.children[1].children.clear();
    const cLevelNode second = table.expand(ROOT);
    EXPECT_EQ(second.a, 0.0);
    EXPECT_EQ(second.children[0].children[0].name, "window");
    EXPECT_EQ(second.children[1].children.size(), 3u);
}

TEST(cLevelTable, TypeNamesAndLookup) {
    EXPECT_STREQ(cLevelTable::typeName(MC), "movie clip");
    EXPECT_STREQ(cLevelTable::typeName(GR), "graphic");
    EXPECT_STREQ(cLevelTable::typeName(BM), "bitmap");
    EXPECT_STREQ(cLevelTable::typeName(SH), "shape");
    const cLevelTable table(COMPOSITIONS);
    ASSERT_NE(table.findComposition("house"), nullptr);
    EXPECT_EQ(table.findComposition("house")->children.size(), 3u);
    // A prefix and a different case both miss, so names are compared whole and exactly, and a miss
    // gives a null pointer.
    EXPECT_EQ(table.findComposition("hous"), nullptr);
    EXPECT_EQ(table.findComposition("House"), nullptr);
}

}  // namespace
