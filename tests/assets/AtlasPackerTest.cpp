// The atlas packer: frames never overlap or touch, stay on the page, and the same input
// gives the same page.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "CAtlasPacker.h"

namespace {

using artgen::CAtlasPacker;
using artgen::SPackRect;

// Builds frames with sides from 1 to maxSide, not yet placed (0, 0). The sequence depends only on
// the arguments, so a failing case can be repeated.
std::vector<SPackRect> randomRects(int count, int maxSide, std::uint32_t seed) {
    std::vector<SPackRect> rects;
    std::uint32_t state = seed;
    auto next = [&state](int n) {
        // Unsigned arithmetic wraps modulo 2^32 by definition. The low bits of such a generator
        // repeat quickly, so the lowest eight are dropped before the remainder is taken.
        state = state * 1664525u + 1013904223u;
        return 1 + static_cast<int>((state >> 8) % static_cast<std::uint32_t>(n));
    };
    for (int i = 0; i < count; ++i) {
        rects.push_back({next(maxSide), next(maxSide), 0, 0});
    }
    return rects;
}

// Checks each pair once. A failed ASSERT leaves this helper only; the calling test carries on.
void expectApart(const std::vector<SPackRect>& rects, int width, int height) {
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const SPackRect& a = rects[i];
        ASSERT_GE(a.x, CAtlasPacker::GAP);
        ASSERT_GE(a.y, CAtlasPacker::GAP);
        ASSERT_LE(a.x + a.width, width);
        ASSERT_LE(a.y + a.height, height);
        for (std::size_t j = i + 1; j < rects.size(); ++j) {
            const SPackRect& b = rects[j];
            const int g = CAtlasPacker::GAP;
            // One axis with a full GAP between the two is enough: a frame at x 10 and 20 wide
            // needs its right neighbour at x 30 + GAP or more, whatever their y.
            const bool apart = a.x + a.width + g <= b.x || b.x + b.width + g <= a.x || a.y + a.height + g <= b.y ||
                               b.y + b.height + g <= a.y;
            ASSERT_TRUE(apart) << i << " and " << j;
        }
    }
}

TEST(AtlasPackerTest, RandomFramesAreApartOnTheSmallestPage) {
    const struct {
        int count;
        int maxSide;
        std::uint32_t seed;
    } cases[] = {{1, 40, 1}, {50, 30, 2}, {300, 120, 3}, {120, 500, 4}, {40, 1000, 5}};
    for (const auto& c : cases) {
        std::vector<SPackRect> rects = randomRects(c.count, c.maxSide, c.seed);
        long long area = 0;
        for (const SPackRect& r : rects) {
            area += static_cast<long long>(r.width) * r.height;
        }
        int width = 0;
        int height = 0;
        ASSERT_TRUE(CAtlasPacker::packSmallest(rects, 4096, width, height)) << c.count;
        expectApart(rects, width, height);
        // Frames that do not overlap cannot cover more than the page, so their summed area is a
        // lower bound for it.
        EXPECT_GE(static_cast<long long>(width) * height, area);
    }
}

TEST(AtlasPackerTest, SameInputSamePlaces) {
    std::vector<SPackRect> a = randomRects(200, 90, 7);
    // Copied before packing, since packSmallest writes the places into the vector it is given.
    std::vector<SPackRect> b = a;
    int wa = 0, ha = 0, wb = 0, hb = 0;
    CAtlasPacker::packSmallest(a, 4096, wa, ha);
    CAtlasPacker::packSmallest(b, 4096, wb, hb);
    ASSERT_EQ(wa, wb);
    ASSERT_EQ(ha, hb);
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].x, b[i].x);
        EXPECT_EQ(a[i].y, b[i].y);
    }
}

TEST(AtlasPackerTest, TooMuchForOnePageIsReportedAndStillPlaced) {
    // Five 600 by 600 frames cannot share a 1024 page: the packer says so, and places them
    // on a taller page, still apart.
    std::vector<SPackRect> rects(5, SPackRect{600, 600, 0, 0});
    int width = 0;
    int height = 0;
    // Two frames side by side would need 1200 of the 1024 pixels, so all five must stack and the
    // height reaches at least 3000.
    EXPECT_FALSE(CAtlasPacker::packSmallest(rects, 1024, width, height));
    EXPECT_EQ(width, 1024);
    EXPECT_GT(height, 1024);
    expectApart(rects, width, height);
    // A frame wider than the page cannot be placed at all.
    std::vector<SPackRect> wide{{2000, 10, 0, 0}};
    EXPECT_EQ(CAtlasPacker::pack(wide, 1024), -1);
}

}  // namespace
