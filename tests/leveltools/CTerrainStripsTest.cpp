#include <gtest/gtest.h>

#include "CTerrainStrips.h"

namespace {

cLevelNode clip(const std::string& name, double x, double y, double a, double b, double c, double d,
                std::vector<cLevelNode> children = {}) {
    return cLevelNode{name, "movie clip", x, y, a, b, c, d, std::move(children)};
}

cLevelNode bitmap(const std::string& name, double x, double y, double a = 1, double b = 0, double c = 0, double d = 1) {
    return cLevelNode{name, "bitmap", x, y, a, b, c, d, {}};
}

const char* GR1 = "_worlds__convertetBitmaps_gr1";
const char* GR1A = "_worlds__convertetBitmaps_gr1a";

}  // namespace

// A strip's silhouette goes through the picture's own matrix, the strip's and every clip's
// above it; the all-zero root counts as the identity, and the seam widens the sides and
// the bottom but never the top.
TEST(CTerrainStrips, CarriesTheSilhouetteThroughEveryMatrixWithTheSeam) {
    cLevelNode layer = clip("layer", 100, 50, 2, 0, 0, 1,
                            {clip("_worlds_ground1", 10, 20, 1.5, 0, 0, 0.5, {bitmap(GR1, 4, 0)})});
    cLevelNode root = clip("level07", 0, 0, 0, 0, 0, 0, {layer});
    const auto strips = CTerrainStrips::collect(root);
    ASSERT_EQ(strips.size(), 1u);
    EXPECT_EQ(strips[0].rootChild, 0);
    EXPECT_EQ(strips[0].frameName, GR1);
    const double s = CTerrainStrips::SEAM;
    // Picture corner (0, 0) -> (4, 0) -> strip (16, 20) -> layer (132, 70).
    const std::vector<cPoint> expected = {
        {132 - s, 70}, {132 + 300 + s, 70}, {132 + 300 + s, 70 + 50 + s}, {132 - s, 70 + 50 + s}};
    ASSERT_EQ(strips[0].points.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_DOUBLE_EQ(strips[0].points[i].x, expected[i].x) << i;
        EXPECT_DOUBLE_EQ(strips[0].points[i].y, expected[i].y) << i;
    }
}

// Mirrors and turns are applied, not only stretches: a strip mirrored about its origin
// reaches to the left of it, and a triangle keeps its slope.
TEST(CTerrainStrips, MirroredFallingStripReachesLeft) {
    cLevelNode root = clip("level07", 0, 0, 0, 0, 0, 0, {clip("_worlds_ground1a", 500, 100, -1, 0, 0, 1, {bitmap(GR1A, 0, 0)})});
    const auto strips = CTerrainStrips::collect(root);
    ASSERT_EQ(strips.size(), 1u);
    const double s = CTerrainStrips::SEAM;
    // (0,0) (100,100) (0,100) mirrored: (500,100) (400,200) (500,200); 500 is the right end.
    const std::vector<cPoint> expected = {{500 + s, 100}, {400 - s, 200 + s}, {500 + s, 200 + s}};
    ASSERT_EQ(strips[0].points.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_DOUBLE_EQ(strips[0].points[i].x, expected[i].x) << i;
        EXPECT_DOUBLE_EQ(strips[0].points[i].y, expected[i].y) << i;
    }
}

// Only clips named with the strip prefix count; a terrain picture elsewhere (a back run,
// a decoration) and pictures that are no terrain fill give nothing.
TEST(CTerrainStrips, TakesOnlyTerrainFillsInsideStripClips) {
    cLevelNode root = clip("level07", 0, 0, 0, 0, 0, 0,
                           {clip("_worlds_ground2", 0, 0, 1, 0, 0, 1, {bitmap("_worlds__convertetBitmaps_gr2", 0, 0)}),
                            clip("_worlds__plant_3", 0, 0, 1, 0, 0, 1, {bitmap(GR1, 0, 0)}),
                            clip("_worlds_ground1", 0, 0, 1, 0, 0, 1, {bitmap("_worlds_bitmaps_tree01_png", 0, 0)}),
                            clip("_worlds_ground1b", 7, 0, 1, 0, 0, 1, {bitmap("_worlds__convertetBitmaps_gr1b", 0, 0)})});
    const auto strips = CTerrainStrips::collect(root);
    ASSERT_EQ(strips.size(), 1u);
    EXPECT_EQ(strips[0].rootChild, 3);
    EXPECT_EQ(strips[0].stripName, "_worlds_ground1b");
    EXPECT_EQ(CTerrainStrips::collect(root, "_worlds_ground2").size(), 1u);
}
