/*
 * Checks a spring that pulls two particles back toward a relaxed length. The length is measured
 * from the ends given to init(), or later by fixDistance(). Each resolve() scales the length error
 * by one of two stiffness values, press when too short and stretch when too long, and splits the
 * result between the ends by mass.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "tovrin/constraint/CSpringConstraint.h"
#include "tovrin/particle/CParticle.h"

namespace {

std::shared_ptr<CParticle> makeParticle(double x, double y, double mass) {
    auto p = std::make_shared<CParticle>();
    p->initParticle(x, y, mass);
    return p;
}

TEST(CSpringConstraint, ResolveSharesTheCorrectionByMass) {
    struct Case {
        const char* what;
        double relax;     // relaxed length, set by placing the ends first
        double press, stretch;
        double x1;        // first end (mass 6) on the x axis, second end (mass 4) at 0
        double expect1, expect2;
    };
    // Stretched: the error is 2, times 0.5 gives 1, and the ends take 6/10 and 4/10 of it, so 12
    // becomes 11.4 and 0 becomes 0.4. Each end moves by its own share of the mass, so the heavier
    // one moves further. The 0.1 in the first two rows would show if the wrong stiffness were
    // used.
    const Case cases[] = {
        {"stretched", 10, 0.1, 0.5, 12, 11.4, 0.4},
        {"compressed", 10, 0.5, 0.1, 8, 8.6, -0.4},
        {"relaxed", 10, 0.5, 0.5, 10, 10, 0},
        {"full stiffness restores in one go", 10, 1, 1, 15, 12, 2},
    };
    for (const Case& c : cases) {
        auto a = makeParticle(c.relax, 0, 6);
        auto b = makeParticle(0, 0, 4);
        CSpringConstraint spring;
        spring.init(c.press, c.stretch, a, b);
        EXPECT_EQ(spring.relaxLen(), c.relax);
        a->moveTo(c.x1, 0);
        spring.resolve();
        EXPECT_NEAR(a->pos().x, c.expect1, 1e-12) << c.what;
        EXPECT_NEAR(b->pos().x, c.expect2, 1e-12) << c.what;
        EXPECT_EQ(a->pos().y, 0) << c.what;
        EXPECT_EQ(a->prevPos().x, c.x1) << c.what << ": previous positions stay";
        EXPECT_EQ(b->prevPos().x, 0) << c.what;
    }
}

TEST(CSpringConstraint, ZeroRelaxedLengthWithFullStiffnessMeetsInTheMiddle) {
    auto a = makeParticle(0, 0, 2);
    auto b = makeParticle(0, 0, 2);
    CSpringConstraint spring;
    spring.init(1, 1, a, b);
    a->moveTo(4, 6);
    b->moveTo(-2, 2);
    // Equal masses take half each, so both ends land on the midpoint of (4, 6) and (-2, 2).
    spring.resolve();
    EXPECT_NEAR(a->pos().x, 1, 1e-12);
    EXPECT_NEAR(a->pos().y, 4, 1e-12);
    EXPECT_NEAR(b->pos().x, 1, 1e-12);
    EXPECT_NEAR(b->pos().y, 4, 1e-12);
}

TEST(CSpringConstraint, EndsSetLaterKeepTheRelaxedLengthUntilFixDistance) {
    CSpringConstraint spring;
    CSpringConstraint& same = spring.init(0.5, 0.5);
    EXPECT_EQ(&same, &spring);
    EXPECT_EQ(spring.relaxLen(), 0);
    spring.resolve();  // no ends: nothing to do, no crash

    auto a = makeParticle(3, 4, 1);
    auto b = makeParticle(0, 0, 1);
    spring.setP1(a);
    spring.setP2(b);
    EXPECT_EQ(spring.p1(), a);
    EXPECT_EQ(spring.p2(), b);
    // Setting the ends does not measure them; the length remains 0 until fixDistance() reads the
    // 3-4-5 distance.
    EXPECT_EQ(spring.relaxLen(), 0);
    spring.fixDistance();
    EXPECT_EQ(spring.relaxLen(), 5);
}

TEST(CSpringConstraint, EndsOnOneSpotAreLeftAlone) {
    auto a = makeParticle(0, 0, 6);
    auto b = makeParticle(10, 0, 4);
    CSpringConstraint spring;
    spring.init(0.5, 0.5, a, b);
    a->moveTo(3, 3);
    b->moveTo(3, 3);
    // With no distance between the ends there is no direction to push along, so both must stay
    // put.
    spring.resolve();
    EXPECT_EQ(a->pos().x, 3);
    EXPECT_EQ(a->pos().y, 3);
    EXPECT_EQ(b->pos().x, 3);
    EXPECT_EQ(b->pos().y, 3);
    // Once apart again the spring pushes them back toward length 10.
    b->moveTo(4, 3);
    spring.resolve();
    EXPECT_TRUE(std::isfinite(a->pos().x));
    // The gap of 1 is 9 short; half of that is corrected, so the ends finish about 5.5 apart.
    EXPECT_GT(b->pos().x - a->pos().x, 1);
}

}  // namespace
