#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "platform/vector/cVectorClip.h"
#include "platform/vector/cVectorHitIndex.h"
#include "platform/vector/cVectorShape.h"

namespace {

using Contour = cVectorShape::Contour;

// A long wavy ground strip cut into several shapes, as a level's terrain is drawn.
std::vector<std::shared_ptr<cVectorShape>> wavyGround(int pieces, int edgesPerPiece, double pieceWidth,
                                                     std::mt19937& rng) {
    std::uniform_real_distribution<double> jitter(-6.0, 6.0);
    std::vector<std::shared_ptr<cVectorShape>> shapes;
    for (int s = 0; s < pieces; ++s) {
        Contour c;
        double x0 = s * pieceWidth - 5.0;  // pieces overlap a little
        int top = edgesPerPiece - 3;
        for (int i = 0; i <= top; ++i) {
            double x = x0 + (pieceWidth + 10.0) * i / top;
            c.emplace_back(x, 300.0 + 80.0 * std::sin(x / 90.0) + 25.0 * std::sin(x / 17.0) + jitter(rng));
        }
        c.emplace_back(x0 + pieceWidth + 10.0, 600.0);
        c.emplace_back(x0, 600.0);
        shapes.push_back(cVectorShape::polygon(std::move(c)));
    }
    return shapes;
}

cVectorHitIndex indexOf(const std::vector<Contour>& contours) {
    std::vector<std::vector<cVectorHitIndex::Edge>> shapes(1);
    for (const Contour& c : contours) {
        for (std::size_t i = 0; i < c.size(); ++i) {
            const cPoint& a = c[i];
            const cPoint& b = c[(i + 1) % c.size()];
            shapes[0].push_back({a.x, a.y, b.x, b.y});
        }
    }
    return cVectorHitIndex(std::move(shapes));
}

}  // namespace

TEST(VectorHitTest, InsideOutsideHoleAndBay) {
    auto clip = cVectorClip::create("mcHit");
    // A square with a square hole (inner contour running the other way).
    Contour outer = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    Contour hole = {{30, 30}, {30, 70}, {70, 70}, {70, 30}};
    clip->addShape(std::make_shared<cVectorShape>(std::vector<Contour>{outer, hole}));
    // A U-shaped bay, open at the top.
    clip->addShape(cVectorShape::polygon({{200, 0}, {220, 0}, {220, 80}, {280, 80}, {280, 0}, {300, 0},
                                          {300, 100}, {200, 100}}));
    // The same contour drawn twice the same way stays solid inside (non-zero, not even-odd).
    Contour tri = {{400, 0}, {500, 0}, {450, 80}};
    clip->addShape(std::make_shared<cVectorShape>(std::vector<Contour>{tri, tri}));

    struct Case {
        double x, y;
        bool inside;
        const char* what;
    };
    const Case cases[] = {
        {10, 10, true, "square body"},         {50, 50, false, "in the hole"},
        {-1, 50, false, "left of all"},        {150, 50, false, "between shapes, inside the bounds"},
        {210, 50, true, "left arm of the U"},  {250, 40, false, "in the bay"},
        {250, 90, true, "floor of the U"},     {290, 10, true, "right arm"},
        {450, 40, true, "doubled contour"},    {450, 90, false, "under the triangle"},
        {250, -1, false, "above the bay"},     {1e9, 1e9, false, "far away"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(clip->hitTestLocal({c.x, c.y}), c.inside) << c.what;
        EXPECT_EQ(clip->hitTestPoint(c.x, c.y), c.inside) << c.what;
    }
    EXPECT_FALSE(clip->hitTestPoint(std::nan(""), 10));
}

TEST(VectorHitTest, BordersFollowTheNudgeRule) {
    // A point on the border counts as nudged a vanishing amount right, then down.
    auto square = cVectorShape::rect(0, 0, 10, 10);
    auto clip = cVectorClip::create();
    clip->addShape(square);
    struct Case {
        double x, y;
        bool inside;
    };
    const Case cases[] = {
        {0, 5, true},  {10, 5, false}, {5, 0, true}, {5, 10, false},
        {0, 0, true},  {10, 0, false}, {0, 10, false}, {10, 10, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(clip->hitTestLocal({c.x, c.y}), c.inside) << c.x << "," << c.y;
        EXPECT_EQ(square->contains({c.x, c.y}), c.inside) << c.x << "," << c.y;
    }
    // On a slanted outline what lies just right of the point decides: a ground rising to the
    // right (solid below) holds the point, one falling to the right does not.
    auto rising = cVectorShape::polygon({{0, 50}, {100, 0}, {100, 200}, {0, 200}});
    auto falling = cVectorShape::polygon({{0, 0}, {100, 50}, {100, 200}, {0, 200}});
    auto ground = cVectorClip::create();
    ground->addShape(rising);
    auto ground2 = cVectorClip::create();
    ground2->addShape(falling);
    EXPECT_TRUE(ground->hitTestLocal({50, 25}));
    EXPECT_TRUE(rising->contains({50, 25}));
    EXPECT_FALSE(ground2->hitTestLocal({50, 25}));
    EXPECT_FALSE(falling->contains({50, 25}));
    EXPECT_TRUE(ground2->hitTestLocal({50, 25.001}));
}

TEST(VectorHitTest, ThroughMovedRotatedAncestorsAndHidden) {
    auto level = cVectorClip::create("level");
    auto hit = cVectorClip::create("mcHit");
    auto part = cVectorClip::create("strip");
    level->addChild(hit);
    hit->addChild(part);
    part->addShape(cVectorShape::rect(0, 0, 40, 10));
    part->setX(100);
    part->setRotation(90);  // now covers x 90..100, y 0..40 in the hit clip's space
    EXPECT_TRUE(hit->hitTestPoint(95, 20));
    EXPECT_FALSE(hit->hitTestPoint(105, 20));

    level->setX(-1000);
    level->setY(300);
    level->setRotation(30);
    level->setScaleX(-1);  // mirrored camera
    level->setVisible(false);
    hit->setVisible(false);  // hidden clips answer as shown ones
    for (double y = 1; y < 40; y += 3) {
        for (double x = 85.3; x < 110; x += 2.5) {
            bool want = x >= 90 && x < 100;
            EXPECT_EQ(hit->hitTestPoint(hit->localToGlobal({x, y})), want) << x << "," << y;
        }
    }
    // The level itself answers for everything below it, in its own frame.
    EXPECT_TRUE(level->hitTestPoint(hit->localToGlobal({95, 20})));
    // Squashed flat, the ground covers nothing, wherever the point is.
    cPoint inside = hit->localToGlobal({95, 20});
    level->setScaleY(0);
    EXPECT_FALSE(hit->hitTestPoint(inside));
    EXPECT_FALSE(hit->hitTestPoint(level->localToGlobal({0, 0})));
}

TEST(VectorHitTest, IndexFollowsChangesBelow) {
    auto hit = cVectorClip::create("mcHit");
    auto group = cVectorClip::create("g");
    hit->addChild(group);
    EXPECT_FALSE(hit->hitTestLocal({5, 5}));  // empty: builds an empty index
    group->addShape(cVectorShape::rect(0, 0, 10, 10));
    EXPECT_TRUE(hit->hitTestLocal({5, 5}));  // a shape added below
    group->setX(100);
    EXPECT_FALSE(hit->hitTestLocal({5, 5}));  // a child moved
    EXPECT_TRUE(hit->hitTestLocal({105, 5}));
    group->setScaleY(-1);
    EXPECT_TRUE(hit->hitTestLocal({105, -5}));
    group->setMatrix(cMatrix(1, 0, 0, 1, 0, 0));
    EXPECT_TRUE(hit->hitTestLocal({5, 5}));
    auto deeper = cVectorClip::create("deep");
    deeper->addShape(cVectorShape::circle(50, 50, 5));
    auto holder = cVectorClip::create("holder");
    holder->addChild(deeper);
    group->addChild(holder);  // a subtree added two levels down
    EXPECT_TRUE(hit->hitTestLocal({50, 50}));
    deeper->setY(20);  // a grandchild moved
    EXPECT_FALSE(hit->hitTestLocal({50, 50}));
    EXPECT_TRUE(hit->hitTestLocal({50, 70}));
    auto other = cVectorClip::create("other");
    other->addChild(holder);  // taken away to another tree
    EXPECT_FALSE(hit->hitTestLocal({50, 70}));
    EXPECT_TRUE(other->hitTestLocal({50, 70}));
    hit->removeChild(group);
    EXPECT_FALSE(hit->hitTestLocal({5, 5}));
    // Moving the clip itself changes the stage answer but not the local one.
    hit->addChild(group);
    hit->setX(1000);
    EXPECT_TRUE(hit->hitTestLocal({5, 5}));
    EXPECT_TRUE(hit->hitTestPoint(1005, 5));
    EXPECT_FALSE(hit->hitTestPoint(5, 5));
}

TEST(VectorHitIndex, AgreesWithBruteForceOnALargeGround) {
    std::mt19937 rng(20240611);
    auto level = cVectorClip::create("level");
    auto hit = cVectorClip::create("mcHit");
    level->addChild(hit);
    auto strips = cVectorClip::create("strips");
    strips->setX(37.5);
    strips->setSkewX(3);
    hit->addChild(strips);
    for (auto& shape : wavyGround(8, 250, 1500.0, rng)) {
        strips->addShape(shape);
    }
    // Extra shapes above the strip: a slab, a crate stair, a ring with a hole.
    auto extras = cVectorClip::create("extras");
    hit->addChild(extras);
    extras->addShape(cVectorShape::rect(500, 100, 300, 20));
    extras->addShape(cVectorShape::polygon({{2000, 200}, {2100, 200}, {2100, 150}, {2200, 150}, {2200, 260}, {2000, 260}}));
    Contour ring = cVectorShape::circle(4000, 150, 60, 90)->contours()[0];
    Contour inner = cVectorShape::circle(4000, 150, 40, 70)->contours()[0];
    std::reverse(inner.begin(), inner.end());
    extras->addShape(std::make_shared<cVectorShape>(std::vector<Contour>{ring, inner}));

    cVectorHitIndex index = cVectorHitIndex::fromClip(*hit);
    ASSERT_GT(index.edgeCount(), 2000u);
    std::uniform_real_distribution<double> ux(-200.0, 12500.0), uy(-50.0, 700.0);
    int mismatches = 0, inside = 0;
    for (int i = 0; i < 200000; ++i) {
        double x = ux(rng), y = uy(rng);
        bool fast = index.contains(x, y);
        inside += fast;
        if (fast != index.containsBruteForce(x, y)) {
            ++mismatches;
        }
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(inside, 40000);  // the sample really covers both sides
    // Points on the grid lines, on vertices and on edges, where degenerate cases live.
    std::uniform_int_distribution<int> pick(0, 19);
    for (int i = 0; i < 20000; ++i) {
        double x = std::round(ux(rng)), y = std::round(uy(rng));
        if (pick(rng) == 0) {
            y = 600.0;  // along the flat bottoms
        }
        EXPECT_EQ(index.contains(x, y), index.containsBruteForce(x, y)) << x << "," << y;
    }
    // The clip's own answer is the index's.
    for (int i = 0; i < 2000; ++i) {
        double x = ux(rng), y = uy(rng);
        EXPECT_EQ(hit->hitTestLocal({x, y}), index.containsBruteForce(x, y));
        EXPECT_EQ(hit->hitTestPoint(hit->localToGlobal({x, y})), index.containsBruteForce(x, y));
    }
}

TEST(VectorHitIndex, DegenerateGroundsAgreeWithBruteForce) {
    // Axis-aligned stairs on whole numbers put edges and vertices on grid lines and corners;
    // a fan of thin slivers puts many edges through one point.
    std::vector<Contour> stairs = {{{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 20}, {30, 20}, {30, 40}, {0, 40}}};
    Contour fan;
    fan.emplace_back(50, 50);
    for (int i = 0; i <= 40; ++i) {
        double t = i * std::numbers::pi / 40;
        fan.emplace_back(50 + 30 * std::cos(t) * (i % 2 ? 1.0 : 0.3), 50 + 30 * std::sin(t) * (i % 2 ? 1.0 : 0.3));
    }
    std::vector<Contour> fans = {fan};
    for (const auto& contours : {stairs, fans}) {
        cVectorHitIndex index = indexOf(contours);
        for (double y = -2; y <= 82; y += 0.5) {
            for (double x = -2; x <= 82; x += 0.5) {
                EXPECT_EQ(index.contains(x, y), index.containsBruteForce(x, y)) << x << "," << y;
            }
        }
    }
}

TEST(VectorHitIndex, RandomTanglesAgreeWithBruteForce) {
    // Self-crossing random polygons of every size, overlapping one another, some of them
    // long thin slivers crossing the whole grid.
    std::mt19937 rng(99);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    for (int round = 0; round < 20; ++round) {
        std::vector<std::vector<cVectorHitIndex::Edge>> shapes;
        int count = 1 + static_cast<int>(u(rng) * 12);
        for (int s = 0; s < count; ++s) {
            double cx = u(rng) * 1000, cy = u(rng) * 300, size = 5 + u(rng) * (s % 3 == 0 ? 800 : 60);
            int n = 3 + static_cast<int>(u(rng) * 60);
            std::vector<cPoint> pts;
            for (int i = 0; i < n; ++i) {
                pts.emplace_back(cx + (u(rng) - 0.5) * size, cy + (u(rng) - 0.5) * size * 0.5);
            }
            std::vector<cVectorHitIndex::Edge> edges;
            for (int i = 0; i < n; ++i) {
                const cPoint& a = pts[static_cast<std::size_t>(i)];
                const cPoint& b = pts[static_cast<std::size_t>((i + 1) % n)];
                edges.push_back({a.x, a.y, b.x, b.y});
            }
            shapes.push_back(std::move(edges));
        }
        cVectorHitIndex index(std::move(shapes));
        int mismatches = 0;
        for (int i = 0; i < 20000; ++i) {
            double x = -300 + u(rng) * 1600, y = -300 + u(rng) * 900;
            mismatches += index.contains(x, y) != index.containsBruteForce(x, y);
        }
        EXPECT_EQ(mismatches, 0) << "round " << round;
    }
}

TEST(VectorHitIndex, ExtremeEdgesAreBuiltSafelyAndAgreeWithBruteForce) {
    // Each case is a unit square at the origin plus something a damaged file could hold.
    using Edges = std::vector<cVectorHitIndex::Edge>;
    const Edges square = {{0, 0, 1, 0}, {1, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 0, 0}};
    struct Case {
        const char* what;
        Edges extra;
    };
    const Case cases[] = {
        {"a span that overflows", {{5, 0, 1e308, 0}, {1e308, 0, -1e308, 0}, {-1e308, 0, 5, 0}}},
        {"beyond the largest coordinate", {{0, 0, 2e15, 3}, {2e15, 3, 0, 0}}},
        {"a rise of 1e-320", {{2, 1e-320, 4, 0}, {4, 0, 2, 1e-320}}},
        {"a rise so small its slope overflows", {{0, 0.5, 1e6, 0.5 + 1e-300}, {1e6, 0.5 + 1e-300, 0, 0.5}}},
        {"a sliver between subnormal heights", {{-3, 4e-308, 3, 4.5e-308}, {3, 4.5e-308, -3, 4e-308}}},
        {"far apart, each within reach", {{1e14, 0, 1e14 + 1, 0}, {1e14 + 1, 0, 1e14 + 1, 1}, {1e14 + 1, 1, 1e14, 0}}},
        {"a corner a subnormal step left of x 0",
         {{-1e-319, 0.766, -1416.982, -32.734}, {-1416.982, -32.734, -21.482, -4.234}, {-21.482, -4.234, -1e-319, 0.766}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Edges> shapes = {square, c.extra};
        std::unique_ptr<cVectorHitIndex> index;
        ASSERT_NO_THROW(index = std::make_unique<cVectorHitIndex>(shapes));
        EXPECT_TRUE(index->contains(0.5, 0.5));
        EXPECT_FALSE(index->contains(-0.5, 0.5));
        for (double y = -1.5; y <= 2.5; y += 0.25) {
            for (double x = -4.5; x <= 5.5; x += 0.25) {
                EXPECT_EQ(index->contains(x, y), index->containsBruteForce(x, y)) << x << "," << y;
            }
        }
        // And right at the corners, where a point may lie a subnormal step off a flushed edge.
        for (const cVectorHitIndex::Edge& e : c.extra) {
            EXPECT_EQ(index->contains(e.ax, e.ay), index->containsBruteForce(e.ax, e.ay)) << e.ax << "," << e.ay;
        }
    }
}
