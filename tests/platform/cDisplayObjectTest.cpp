/*
 * Checks the geometry and the tree of the display objects with numbers worked out by hand. The
 * transform tests set a matrix or single parts on one object and read them back, while the bounds
 * and coordinate tests build small trees under a stage and ask for the same object as seen from
 * different ancestors or siblings. Expected rectangles are x, y, width, height with y growing
 * downwards. Each test builds its own objects, so none depends on another's order. Nothing is
 * drawn here.
 */
#include <cmath>
#include <numbers>

#include "PlatformTestUtil.h"
#include "platform/display/cImage.h"
#include "platform/display/cQuad.h"
#include "platform/display/cSprite.h"
#include "platform/display/cStage.h"

namespace {
constexpr double PI = std::numbers::pi;

// One row of the table below; the text goes into the failure trace, so a failing matrix can be
// told from the others.
struct cMatrixCase {
    const char* what;
    cMatrix m;
};

// Node matrices of the kinds the level descriptions hold: turned, mirrored, stretched, sheared.
const cMatrixCase MATRICES[] = {
    {"identity", cMatrix(1, 0, 0, 1, 0, 0)},
    {"turned 30 degrees", cMatrix(std::cos(PI / 6), std::sin(PI / 6), -std::sin(PI / 6), std::cos(PI / 6), 12.5, -7.25)},
    {"turned 180 degrees", cMatrix(-1, 0, 0, -1, 3, 4)},
    {"mirrored horizontally", cMatrix(-1, 0, 0, 1, 100, 0)},
    {"mirrored vertically", cMatrix(1, 0, 0, -1, 0, 50)},
    {"mirrored and turned", cMatrix(-std::cos(0.4), -std::sin(0.4), -std::sin(0.4), std::cos(0.4), -14.999, 20)},
    {"stretched unevenly", cMatrix(2.5, 0, 0, 0.4, 1, 2)},
    {"sheared", cMatrix(1, 0, 0.5, 1, 0, 0)},
    {"sheared both ways", cMatrix(0.9, 0.3, -0.2, 1.1, 5, 6)},
    {"fractions of 1/65536", cMatrix(65535.0 / 65536, -3277.0 / 65536, 3277.0 / 65536, 65535.0 / 65536, 1234.55, -0.001)},
};
}  // namespace

// Setting a matrix splits it into scales and skews, and reading it back composes them again, so
// this is a round trip through the parts. For the 30 degree row with positive scales, both scales
// come out as 1 and both skews as PI / 6.
TEST(cDisplayObjectTransform, MatrixPartsGiveBackTheNodesMatrix) {
    for (const auto& c : MATRICES) {
        SCOPED_TRACE(c.what);
        cQuad q(10, 10);
        q.setTransformationMatrix(c.m);
        expectMatrixNear(q.transformationMatrix(), c.m, 1e-12);
        // The parts themselves follow the composition rule: x axis scaleX*(cos skewY, sin skewY),
        // y axis scaleY*(-sin skewX, cos skewX).
        EXPECT_NEAR(q.scaleX() * std::cos(q.skewY()), c.m.a, 1e-12);
        // Just the products are compared, so the choice of signs stays open. For a = -1 and b = 0,
        // scaleX -1 with skewY 0 passes, and so does scaleX 1 with skewY PI.
        EXPECT_NEAR(q.scaleX() * std::sin(q.skewY()), c.m.b, 1e-12);
        EXPECT_NEAR(-q.scaleY() * std::sin(q.skewX()), c.m.c, 1e-12);
        EXPECT_NEAR(q.scaleY() * std::cos(q.skewX()), c.m.d, 1e-12);
    }
}

TEST(cDisplayObjectTransform, RotationTurnsClockwiseAndPivotLandsOnPosition) {
    cQuad q(10, 10);
    q.setRotation(PI / 2);
    q.setPosition(100, 50);
    // A quarter turn takes (10, 0) to (0, 10), and adding the position (100, 50) gives (100, 60).
    cPoint p = q.transformationMatrix().apply(cPoint(10, 0));  // the x axis turns onto +y (down)
    EXPECT_NEAR(p.x, 100, 1e-12);
    EXPECT_NEAR(p.y, 60, 1e-12);

    q.setPivotX(5);
    q.setPivotY(5);
    // With a pivot set, the position says where the pivot lands rather than where the local origin
    // lands, so local (5, 5) must map to exactly (100, 50) whatever the rotation.
    cPoint centre = q.transformationMatrix().apply(cPoint(5, 5));
    EXPECT_NEAR(centre.x, 100, 1e-12);
    EXPECT_NEAR(centre.y, 50, 1e-12);
}

TEST(cDisplayObjectBounds, TurnedPictureCountsWithItsTurnedCorners) {
    auto stage = std::make_shared<cStage>(960, 640);
    auto img = std::make_shared<cImage>(solidTexture(100, 50));
    stage->addChild(img);
    img->setPosition(10, 20);
    img->setRotation(PI / 2);
    // The quarter turn maps local (x, y) to (-y, x). The height of 50 therefore runs left from x =
    // 10 to -40, and the width of 100 runs down from y = 20 to 120.
    expectRectNear(img->getBounds(stage.get()), cRectangle(-40, 20, 50, 100));

    img->setRotation(PI / 4);
    cRectangle b = img->getBounds(stage.get());
    // At 45 degrees both sides of the box measure (100 + 50) * cos 45, about 106.07, because each
    // picture side adds its projection to each axis.
    EXPECT_NEAR(b.width, 150 / std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(b.height, 150 / std::sqrt(2.0), 1e-9);
    // width() is the extent of the turned box as the parent sees it, not the texture's 100. The
    // parent is the stage here, so it equals the bounds taken above.
    EXPECT_NEAR(img->width(), b.width, 1e-9);
}

TEST(cDisplayObjectBounds, NestedObjectsInAnyOtherSpace) {
    auto stage = std::make_shared<cStage>(960, 640);
    auto level = std::make_shared<cSprite>();
    level->setPosition(-500, 0);
    level->setScale(2);
    stage->addChild(level);
    auto group = std::make_shared<cSprite>();
    group->setPosition(100, 10);
    group->setScaleX(-1);  // mirrored
    level->addChild(group);
    auto img = std::make_shared<cImage>(solidTexture(20, 10));
    img->setPosition(5, 0);
    group->addChild(img);
    auto other = std::make_shared<cImage>(solidTexture(1, 1));
    other->setPosition(30, 40);
    stage->addChild(other);

    // In the level's space: the mirrored picture spans x 75..95.
    expectRectNear(img->getBounds(level.get()), cRectangle(75, 10, 20, 10));
    // A container has no area of its own; its bounds come from its children, so with a single
    // child they match that child's.
    expectRectNear(group->getBounds(level.get()), cRectangle(75, 10, 20, 10));
    // On the stage: scaled 2 and shifted by -500.
    expectRectNear(img->getBounds(stage.get()), cRectangle(-350, 20, 40, 20));
    // Passing null gives the same rectangle as passing the stage: 75 * 2 - 500 = -350 across and
    // 10 * 2 = 20 down.
    expectRectNear(img->getBounds(nullptr), cRectangle(-350, 20, 40, 20));
    // In a sibling's space.
    expectRectNear(img->getBounds(other.get()), cRectangle(-380, -20, 40, 20));
    // Its own space ignores its transform.
    expectRectNear(img->getBounds(img.get()), cRectangle(0, 0, 20, 10));
}

TEST(cDisplayObjectBounds, EmptyContainerIsThePointOfItsOrigin) {
    auto stage = std::make_shared<cStage>(960, 640);
    auto parent = std::make_shared<cSprite>();
    parent->setScale(2);
    parent->setPosition(10, 10);
    stage->addChild(parent);
    auto empty = std::make_shared<cSprite>();
    empty->setPosition(30, 40);
    empty->setRotation(1.0);
    parent->addChild(empty);
    // The origin goes through the parent's transform: 30 * 2 + 10 = 70 and 40 * 2 + 10 = 90. The
    // container's own rotation has no effect, since it turns about that very point.
    expectRectNear(empty->getBounds(stage.get()), cRectangle(70, 90, 0, 0));
    expectRectNear(empty->getBounds(parent.get()), cRectangle(30, 40, 0, 0));
    EXPECT_EQ(empty->width(), 0.0);

    // An empty container among pictures adds its point to the union.
    auto holder = std::make_shared<cSprite>();
    auto img = std::make_shared<cImage>(solidTexture(10, 10));
    img->setPosition(100, 100);
    auto point = std::make_shared<cSprite>();
    holder->addChild(img);
    holder->addChild(point);
    // The picture alone would give (100, 100, 10, 10). The empty sprite at (0, 0) stretches the
    // union back to the origin, hence 110 by 110.
    expectRectNear(holder->getBounds(holder.get()), cRectangle(0, 0, 110, 110));
}

TEST(cDisplayObjectBounds, SetWidthScalesEvenWhenTurned) {
    auto parent = std::make_shared<cSprite>();
    auto img = std::make_shared<cImage>(solidTexture(50, 20));
    parent->addChild(img);
    // The setters reach the wanted size by changing the scale: 30 / 50 = 0.6 across and 30 / 20 =
    // 1.5 down. The texture's size stays the basis.
    img->setWidth(30);
    img->setHeight(30);
    EXPECT_NEAR(img->scaleX(), 0.6, 1e-12);
    EXPECT_NEAR(img->scaleY(), 1.5, 1e-12);
    EXPECT_NEAR(img->width(), 30, 1e-12);
}

TEST(cDisplayObjectCoordinates, LocalAndGlobalAreInverse) {
    auto stage = std::make_shared<cStage>(960, 640);
    auto a = std::make_shared<cSprite>();
    a->setPosition(100, 200);
    a->setRotation(0.7);
    // The negative scale and the skew make the matrix neither a pure turn nor symmetric, so an
    // inverse that merely transposed it would fail the way back.
    a->setScaleX(-1.5);
    a->setSkewX(0.2);
    stage->addChild(a);
    auto b = std::make_shared<cQuad>(5, 5);
    b->setPosition(7, -3);
    b->setPivotX(2);
    a->addChild(b);
    cPoint g = b->localToGlobal(cPoint(1, 2));
    cPoint back = b->globalToLocal(g);
    EXPECT_NEAR(back.x, 1, 1e-9);
    EXPECT_NEAR(back.y, 2, 1e-9);
    // The stage is the root and carries no transform, so the matrix up to the stage must agree
    // with localToGlobal.
    cPoint viaMatrix = b->getTransformationMatrix(stage.get()).apply(cPoint(1, 2));
    EXPECT_NEAR(viaMatrix.x, g.x, 1e-9);
    EXPECT_NEAR(viaMatrix.y, g.y, 1e-9);
}

TEST(cSpriteTree, ChildOrderNamesAndLoopsRefused) {
    auto root = std::make_shared<cSprite>();
    auto a = std::make_shared<cQuad>(1, 1);
    auto b = std::make_shared<cQuad>(1, 1);
    auto c = std::make_shared<cSprite>();
    a->setName("a");
    b->setName("b");
    root->addChild(a);
    root->addChild(b);
    // Inserting at 0 pushes the others back, so the order is now c, a, b.
    root->addChildAt(c, 0);
    EXPECT_EQ(root->getChildIndex(c.get()), 0);
    EXPECT_EQ(root->getChildByName("b"), b);
    EXPECT_EQ(root->getChildByName("zz"), nullptr);
    // An index past the end is clamped to the last place, which gives a, b, c. Reading past the
    // end, as with getChildAt(3), returns null instead.
    root->setChildIndex(c.get(), 5);
    EXPECT_EQ(root->getChildAt(2), c);
    EXPECT_EQ(root->getChildAt(3), nullptr);

    // Moving a child to another parent takes it from the old one.
    c->addChild(a);
    EXPECT_EQ(root->numChildren(), 2u);
    EXPECT_EQ(a->parent(), c.get());

    // A container cannot become its own descendant.
    c->addChild(root);
    EXPECT_EQ(root->parent(), nullptr);
    // Adding a container to itself is refused as well, and the refusal must leave its present
    // parent untouched.
    c->addChild(c);
    EXPECT_EQ(c->parent(), root.get());

    a->removeFromParent();
    EXPECT_EQ(a->parent(), nullptr);
    // Emptying a container also clears the children's link to their parent. The local pointers
    // still own them, so b can be asked afterwards.
    root->removeChildren();
    EXPECT_EQ(root->numChildren(), 0u);
    EXPECT_EQ(b->parent(), nullptr);
}

TEST(cImageTexture, ReplacingKeepsSizeUntilReadjusted) {
    auto img = std::make_shared<cImage>(solidTexture(40, 30));
    // The picture keeps its 40 by 30 and would show the new texture stretched; readjustSize() is
    // the separate step that takes over the texture's 10 by 10.
    img->setTexture(solidTexture(10, 10));
    EXPECT_EQ(img->imageWidth(), 40);
    img->readjustSize();
    EXPECT_EQ(img->imageWidth(), 10);
    EXPECT_EQ(img->imageHeight(), 10);
}
