/*
 * Checks a constraint that keeps a point p0 on one side of the line from p1 to p2. The side is
 * fixed as a sign when the constraint is built, and resolve() compares the current signed distance
 * with it. When p0 comes within 2 of the line or crosses it, only p1 is moved.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tovrin/constraint/CPenetrationConstraint.h"
#include "tovrin/particle/CParticle.h"

namespace {

std::shared_ptr<CParticle> makeParticle(double x, double y) {
    auto p = std::make_shared<CParticle>();
    p->initParticle(x, y, 1);
    return p;
}

TEST(CPenetrationConstraint, PushesTheFirstLinePointByDistancePlusOne) {
    struct Case {
        double p0y;
        double p1y;  // expected y of p1 after one resolve; x stays about 0
    };
    // The push is the absolute distance plus 1, directed away from the side p0 started on: at 1.5
    // it is 2.5, and at -1 it is 2. The margin of 2 is inclusive.
    const Case cases[] = {
        {3, 0},       // more than 2 away on its own side: nothing
        {2, -3},      // at the margin
        {1.5, -2.5},
        {0, -1},      // on the line
        {-1, -2},     // crossed
    };
    for (const Case& c : cases) {
        auto p0 = makeParticle(5, 5);
        auto p1 = makeParticle(0, 0);
        auto p2 = makeParticle(10, 0);
        CPenetrationConstraint pc(p0, p1, p2);
        EXPECT_EQ(pc.getSign(), 1);
        p0->moveTo(5, c.p0y);
        pc.resolve();
        EXPECT_NEAR(p1->pos().x, 0, 1e-15) << "p0 at y " << c.p0y;
        EXPECT_NEAR(p1->pos().y, c.p1y, 1e-15) << "p0 at y " << c.p0y;
        EXPECT_EQ(p0->pos().y, c.p0y);
        EXPECT_EQ(p2->pos().x, 10);
        EXPECT_EQ(p2->pos().y, 0);
        // The previous position stays, so the push also acts as velocity in the next verlet step.
        EXPECT_EQ(p1->prevPos().y, 0);
    }
}

TEST(CPenetrationConstraint, SideIsTakenFromThePositionsAtThatMoment) {
    struct Case {
        double p0y;
        double sign;
    };
    // A point exactly on the line counts as the positive side.
    for (Case c : {Case{5, 1}, Case{-5, -1}, Case{0, 1}}) {
        auto p0 = makeParticle(5, c.p0y);
        auto p1 = makeParticle(0, 0);
        auto p2 = makeParticle(10, 0);
        CPenetrationConstraint pc(p0, p1, p2);
        EXPECT_EQ(pc.getSign(), c.sign) << "p0 at y " << c.p0y;
    }
}

TEST(CPenetrationConstraint, NegativeSidePushesTheOtherWay) {
    auto p0 = makeParticle(5, -5);
    auto p1 = makeParticle(0, 0);
    auto p2 = makeParticle(10, 0);
    CPenetrationConstraint pc(p0, p1, p2);
    ASSERT_EQ(pc.getSign(), -1);
    p0->moveTo(5, 1);  // crossed to the positive side
    pc.resolve();
    // The distance is 1 on the wrong side, so p1 moves by 1 + 1 = 2, now toward positive y.
    EXPECT_NEAR(p1->pos().y, 2, 1e-15);
}

TEST(CPenetrationConstraint, CoincidingLinePointsMoveNothing) {
    auto p0 = makeParticle(0, 0);
    auto p1 = makeParticle(0, 0);
    auto p2 = makeParticle(0, 0);
    CPenetrationConstraint pc(p0, p1, p2);
    EXPECT_EQ(pc.getSign(), 1);  // not-a-number distance counts as +1
    p0->moveTo(1, 1);
    p1->moveTo(3, 3);
    p2->moveTo(3, 3);
    // The distance is not a number again, so the margin test fails and p1 stays where it is.
    pc.resolve();
    EXPECT_EQ(p1->pos().x, 3);
    EXPECT_EQ(p1->pos().y, 3);
}

}  // namespace
