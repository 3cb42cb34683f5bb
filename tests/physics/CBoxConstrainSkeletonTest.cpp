/*
 * Tests a skeleton of four particles: six springs join every pair, and two penetration constraints
 * keep the outer points A and D on their side of the line through B and C. init wires the parts,
 * changeGeometry sets positions, rest lengths and sides, and addToEngine hands everything to a
 * CParticleEngine in a fixed order. The tests find constraints by their place in that order. The
 * last two calls are made in either order, since the engine shares the skeleton's objects.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/geom/cPoint.h"
#include "tovrin/CParticleEngine.h"
#include "tovrin/constraint/CBoxConstrainSkeleton.h"
#include "tovrin/constraint/CPenetrationConstraint.h"
#include "tovrin/constraint/CSpringConstraint.h"
#include "tovrin/particle/CParticle.h"

namespace {

// Keeps its own shared pointers to the parts, so the tests can compare identity and see moves made
// through the skeleton or the engine.
struct Skeleton {
    std::shared_ptr<CParticle> a, b, c, d;
    std::shared_ptr<CSpringConstraint> ab, ac, ad, bc, bd, cd;
    CBoxConstrainSkeleton skeleton;

    Skeleton() {
        a = make(6);
        b = make(4);
        c = make(4);
        d = make(6);
        ab = spring(0.4);
        ac = spring(0.7);
        ad = spring(0.9);
        bc = spring(0.8);
        bd = spring(0.7);
        cd = spring(0.4);
        skeleton.init(a, b, c, d, ab, ac, ad, bc, bd, cd);
    }
    static std::shared_ptr<CParticle> make(double mass) {
        auto p = std::make_shared<CParticle>();
        // All particles start at (0, 0), which is why the springs have a rest length of 0 right
        // after init.
        p->initParticle(0, 0, mass);
        return p;
    }
    static std::shared_ptr<CSpringConstraint> spring(double k) {
        auto s = std::make_shared<CSpringConstraint>();
        s->init(k, k);
        return s;
    }
};

TEST(CBoxConstrainSkeleton, InitJoinsEveryPairInNameOrder) {
    Skeleton s;
    EXPECT_EQ(s.skeleton.A(), s.a);
    EXPECT_EQ(s.skeleton.D(), s.d);
    EXPECT_EQ(s.skeleton.AB(), s.ab);
    const struct {
        std::shared_ptr<CSpringConstraint> spring;
        std::shared_ptr<CParticle> first, second;
    } pairs[] = {{s.ab, s.a, s.b}, {s.ac, s.a, s.c}, {s.ad, s.a, s.d},
                 {s.bc, s.b, s.c}, {s.bd, s.b, s.d}, {s.cd, s.c, s.d}};
    for (const auto& p : pairs) {
        EXPECT_EQ(p.spring->p1(), p.first);
        EXPECT_EQ(p.spring->p2(), p.second);
        EXPECT_EQ(p.spring->relaxLen(), 0);
    }
}

TEST(CBoxConstrainSkeleton, ChangeGeometryPlacesAtRestAndRelaxesEverything) {
    Skeleton s;
    // Back wheel, two body points above, front wheel, as the vehicle's markers lie.
    s.a->prevPos().init(-3, -3);  // some velocity that the move must stop
    s.skeleton.changeGeometry(cPoint(0, 30), cPoint(10, 0), CVector2D(40, 0), cPoint(50, 30));
    const std::shared_ptr<CParticle> points[] = {s.a, s.b, s.c, s.d};
    for (const auto& p : points) {
        // A began with a difference of 3 on both axes, so these checks fail if changeGeometry sets
        // just the current position.
        EXPECT_EQ(p->pos().x, p->prevPos().x);
        EXPECT_EQ(p->pos().y, p->prevPos().y);
    }
    EXPECT_EQ(s.a->pos().y, 30);
    EXPECT_EQ(s.c->pos().x, 40);
    // A (0, 30) to D (50, 30) is 50 and B (10, 0) to C (40, 0) is 30. A to B is slanted: the root
    // of 100 + 900, about 31.62.
    EXPECT_DOUBLE_EQ(s.ad->relaxLen(), 50);
    EXPECT_DOUBLE_EQ(s.bc->relaxLen(), 30);
    EXPECT_DOUBLE_EQ(s.ab->relaxLen(), CVector2D::getDistanceBetween(CVector2D(0, 30), CVector2D(10, 0)));

    CParticleEngine world(nullptr, 0, 1);
    s.skeleton.addToEngine(world);
    // Resolves the penetration constraints as well as the springs: the springs are at rest length
    // and both outer points are on their proper side.
    for (const auto& constraint : world.getConstraints()) {
        constraint->resolve();
    }
    for (const auto& p : points) {
        EXPECT_EQ(p->pos().x, p->prevPos().x) << "a relaxed skeleton moves nothing";
        EXPECT_EQ(p->pos().y, p->prevPos().y);
    }
}

TEST(CBoxConstrainSkeleton, AddToEngineKeepsTheStepOrder) {
    Skeleton s;
    s.skeleton.changeGeometry(cPoint(0, 30), cPoint(10, 0), cPoint(40, 0), cPoint(50, 30));
    CParticleEngine world(nullptr, 0, 1);
    s.skeleton.addToEngine(world);
    ASSERT_EQ(world.getParticles().size(), 4u);
    EXPECT_EQ(world.getParticles()[0], s.a);
    EXPECT_EQ(world.getParticles()[1], s.b);
    EXPECT_EQ(world.getParticles()[2], s.c);
    EXPECT_EQ(world.getParticles()[3], s.d);
    // Ends the test on a wrong size before the entries are indexed.
    ASSERT_EQ(world.getConstraints().size(), 8u);
    EXPECT_EQ(world.getConstraints()[0], s.ab);
    EXPECT_EQ(world.getConstraints()[1], s.ac);
    EXPECT_EQ(world.getConstraints()[2], s.ad);
    EXPECT_EQ(world.getConstraints()[3], s.bc);
    EXPECT_EQ(world.getConstraints()[4], s.bd);
    EXPECT_EQ(world.getConstraints()[5], s.cd);

    // The seventh keeps D on its side of C-B by moving C, the eighth A on its side of
    // B-C by moving B.
    auto seventh = std::dynamic_pointer_cast<CPenetrationConstraint>(world.getConstraints()[6]);
    auto eighth = std::dynamic_pointer_cast<CPenetrationConstraint>(world.getConstraints()[7]);
    // The cast gives null for a constraint of another type, so both are checked before use.
    ASSERT_TRUE(seventh);
    ASSERT_TRUE(eighth);
    s.d->moveTo(50, -10);  // D folded through the body line
    seventh->resolve();
    EXPECT_NE(s.c->pos().y, 0);
    // B is the other end of the same line and must not move yet; its turn comes with the eighth
    // constraint.
    EXPECT_EQ(s.b->pos().y, 0);
    s.a->moveTo(0, -10);
    eighth->resolve();
    EXPECT_NE(s.b->pos().y, 0);
    // D stays where it was put: the constraints move a point of the line, not the particle that
    // crossed it.
    EXPECT_EQ(s.d->pos().y, -10);
}

TEST(CBoxConstrainSkeleton, SidesMadeWhileAllPointsCoincideAreRetakenByChangeGeometry) {
    Skeleton s;  // made while all four points coincide: both sides +1
    CParticleEngine world(nullptr, 0, 1);
    // Added before the geometry is set, so the signs read at the end show that changeGeometry
    // updates the very constraints the engine already holds.
    s.skeleton.addToEngine(world);
    auto seventh = std::dynamic_pointer_cast<CPenetrationConstraint>(world.getConstraints()[6]);
    auto eighth = std::dynamic_pointer_cast<CPenetrationConstraint>(world.getConstraints()[7]);
    EXPECT_EQ(seventh->getSign(), 1);
    EXPECT_EQ(eighth->getSign(), 1);
    s.skeleton.changeGeometry(cPoint(0, 30), cPoint(10, 0), cPoint(40, 0), cPoint(50, 30));
    // D (50, 30) to the line C (40, 0) -> B (10, 0): direction (-30, 0) turned +90 deg
    // is (0, -30): D lies on the negative side. A to B (10, 0) -> C (40, 0): positive.
    EXPECT_EQ(seventh->getSign(), -1);
    // B to C is (30, 0), turned (0, 30), and A minus B is (-10, 30); their dot product is 900,
    // hence +1. That equals the starting value, so the seventh sign is the one that proves the
    // update.
    EXPECT_EQ(eighth->getSign(), 1);
}

}  // namespace
