#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/vector/cVectorClip.h"
#include "platform/vector/cVectorShape.h"

namespace {

void expectNear(const cPoint& got, const cPoint& want, double tol = 1e-9) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
}

void expectMatrixNear(const cMatrix& got, const cMatrix& want, double tol = 1e-12) {
    EXPECT_NEAR(got.a, want.a, tol);
    EXPECT_NEAR(got.b, want.b, tol);
    EXPECT_NEAR(got.c, want.c, tol);
    EXPECT_NEAR(got.d, want.d, tol);
    EXPECT_NEAR(got.tx, want.tx, tol);
    EXPECT_NEAR(got.ty, want.ty, tol);
}

}  // namespace

TEST(VectorClipTransform, PartsComposeAsDocumented) {
    auto clip = cVectorClip::create();
    clip->setX(10);
    clip->setY(-4);
    clip->setRotation(90);
    // Turned a quarter clockwise on the screen: the x axis points down (+y).
    expectNear(clip->localToGlobal({1, 0}), {10, -3});
    expectNear(clip->localToGlobal({0, 1}), {9, -4});
    clip->setRotation(0);
    clip->setScaleX(-2);
    expectNear(clip->localToGlobal({3, 1}), {4, -3});
    clip->setScaleX(1);
    clip->setSkewX(45);
    // The y axis leans to -x by skewX.
    expectNear(clip->localToGlobal({0, 1}), {10 - std::sin(std::numbers::pi / 4), -4 + std::cos(std::numbers::pi / 4)});
}

TEST(VectorClipTransform, MatrixAndPartsRoundTrip) {
    const cMatrix cases[] = {
        {1, 0, 0, 1, 0, 0},
        {0, 1, -1, 0, 5, 6},                 // quarter turn
        {-1, 0, 0, 1, -3, 2},                // mirror
        {2, 0.5, -0.25, 3, 1, 1},            // true skew, unequal scales
        {-0.7, 0.3, 0.2, -1.5, 100, -50},    // mirrored both ways
        {0.866, -0.5, 0.5, 0.866, 0, 0},     // turn the other way
    };
    for (const cMatrix& m : cases) {
        auto clip = cVectorClip::create();
        clip->setMatrix(m);
        EXPECT_EQ(clip->matrix(), m);  // kept exactly
        EXPECT_DOUBLE_EQ(clip->rotation(), 0.0);
        // Recomposed from its parts, the same matrix comes back.
        cMatrix again = cMatrix::compose(clip->x(), clip->y(), clip->scaleX(), clip->scaleY(),
                                         clip->skewX() * std::numbers::pi / 180, clip->skewY() * std::numbers::pi / 180, 0);
        expectMatrixNear(again, m);
        clip->setRotation(0);  // forces recomposition from the parts
        expectMatrixNear(clip->matrix(), m);
    }
}

TEST(VectorClipTransform, NestedConversionsRoundTrip) {
    auto root = cVectorClip::create("root");
    auto mid = cVectorClip::create("mid");
    auto leaf = cVectorClip::create("leaf");
    root->addChild(mid);
    mid->addChild(leaf);
    root->setX(-120);
    root->setY(35);
    root->setRotation(17);
    mid->setScaleX(-1.5);  // mirrored
    mid->setSkewY(12);
    mid->setX(40);
    leaf->setRotation(-63);
    leaf->setSkewX(8);
    leaf->setScaleY(0.75);
    leaf->setY(9);

    const cPoint points[] = {{0, 0}, {13, 0}, {-4.5, 7.25}, {1000, -250}};
    for (const cPoint& p : points) {
        cPoint g = leaf->localToGlobal(p);
        expectNear(leaf->globalToLocal(g), p, 1e-9);
        // The stage point equals the product of the three matrices applied by hand.
        cPoint byHand = root->matrix().apply(mid->matrix().apply(leaf->matrix().apply(p)));
        expectNear(g, byHand, 1e-9);
        // Converting into a sibling frame through the stage, as the vehicle's markers do.
        cPoint inMid = mid->globalToLocal(g);
        expectNear(inMid, leaf->matrix().apply(p), 1e-9);
    }
    // Mirroring by a negative horizontal scale flips the marker across the parent's y axis.
    auto marker = cVectorClip::create("mcA");
    marker->setX(-30);
    marker->setY(5);
    leaf->addChild(marker);
    cPoint before = leaf->globalToLocal(marker->localToGlobal({0, 0}));
    leaf->setScaleX(-leaf->scaleX());
    cPoint after = leaf->globalToLocal(marker->localToGlobal({0, 0}));
    expectNear(before, {-30, 5});
    expectNear(after, {-30, 5});  // unchanged in the leaf's own frame
    expectNear(mid->globalToLocal(marker->localToGlobal({0, 0})), leaf->matrix().apply({-30, 5}));
}

TEST(VectorClipTree, ChildrenParentsAndValues) {
    auto a = cVectorClip::create("a");
    auto b = cVectorClip::create("b");
    auto c1 = cVectorClip::create("c");
    auto c2 = cVectorClip::create("c");
    a->addChild(c1);
    a->addChild(c2);
    EXPECT_EQ(a->getChildByName("c"), c1);  // first of the name
    EXPECT_EQ(a->getChildByName("none"), nullptr);
    b->addChild(c1);  // taken from its old parent
    EXPECT_EQ(a->numChildren(), 1u);
    EXPECT_EQ(c1->parent(), b.get());
    a->addChildAt(c1, 0);
    EXPECT_EQ(a->childAt(0), c1);
    EXPECT_EQ(a->childAt(1), c2);
    a->addChild(c1);  // to the end of its own list
    EXPECT_EQ(a->childAt(1), c1);
    EXPECT_EQ(b->numChildren(), 0u);
    EXPECT_THROW(c1->addChild(a), std::invalid_argument);
    EXPECT_THROW(a->addChild(a), std::invalid_argument);
    EXPECT_THROW(a->addChildAt(b, 3), std::out_of_range);
    a->removeChild(b);  // not a child: nothing happens
    EXPECT_EQ(a->numChildren(), 2u);
    a->removeChildren();
    EXPECT_EQ(a->numChildren(), 0u);
    EXPECT_EQ(c1->parent(), nullptr);

    EXPECT_FALSE(a->hasValue("xx"));
    EXPECT_EQ(a->value("xx", 7.5), 7.5);
    a->setValue("xx", 12.25);
    EXPECT_TRUE(a->hasValue("xx"));
    EXPECT_EQ(a->value("xx"), 12.25);
}

TEST(VectorClipTree, ChildOutlivesParent) {
    auto child = cVectorClip::create("child");
    {
        auto parent = cVectorClip::create("parent");
        parent->setX(50);
        parent->addChild(child);
        EXPECT_EQ(child->localToGlobal({0, 0}).x, 50);
    }
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(child->localToGlobal({1, 2}), cPoint(1, 2));
}
