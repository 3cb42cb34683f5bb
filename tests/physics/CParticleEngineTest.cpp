/*
 * Drives a particle world frame by frame and compares positions with numbers worked out by hand. A
 * call to process() runs three substeps, and in a substep the particles move first, then the
 * constraints resolve, then the particles are checked against the hit clip. The numeric tests use
 * real particles and read pos() and prevPos(), whose difference is the displacement of the last
 * substep. The order test swaps in logging doubles that share one list of strings. The remaining
 * tests cover the lists and the ownership of what they hold.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/vector/cVectorClip.h"
#include "tovrin/CParticleEngine.h"
#include "tovrin/constraint/IConstraint.h"
#include "tovrin/particle/CParticle.h"

namespace {

std::shared_ptr<CParticle> makeParticle(double x, double y, double mass) {
    auto p = std::make_shared<CParticle>();
    p->initParticle(x, y, mass);
    return p;
}

TEST(CParticleEngine, SubstepConstants) {
    EXPECT_EQ(CParticleEngine::REPEAT_COUNT, 3);
    EXPECT_DOUBLE_EQ(CParticleEngine::SEC_PER_FRAME, 1.0 / 24);
    EXPECT_DOUBLE_EQ(CParticleEngine::D_TIME, 1.0 / 72);
}

TEST(CParticleEngine, EmptyWorldDoesNothing) {
    CParticleEngine world(nullptr, 7);
    world.process();
    EXPECT_TRUE(world.getParticles().empty());
    EXPECT_TRUE(world.getConstraints().empty());
}

// The numbers fit a gain in displacement of 1 per substep for mass 1: steps of 1, 2 and 3 reach 6
// with 3 as the previous position, and the next frame's 4, 5 and 6 reach 21 from 15. Mass 2
// doubles each value, so here a heavier particle falls faster.
TEST(CParticleEngine, GravityPullsByMassInThreeSubsteps) {
    struct Case {
        double mass;
        int frames;
        double y, prevY;
    };
    const Case cases[] = {
        {1, 1, 6, 3},
        {1, 2, 21, 15},
        {2, 1, 12, 6},
        {2, 2, 42, 30},
    };
    for (const Case& c : cases) {
        // The third argument is the damping; 1 keeps the whole displacement, so the expected
        // values stay round.
        CParticleEngine world(nullptr, 216, 1);
        auto p = makeParticle(0, 0, c.mass);
        world.addParticle(p);
        for (int i = 0; i < c.frames; ++i) {
            world.process();
        }
        EXPECT_NEAR(p->pos().y, c.y, 1e-12) << "mass " << c.mass << " frames " << c.frames;
        EXPECT_NEAR(p->prevPos().y, c.prevY, 1e-12) << "mass " << c.mass << " frames " << c.frames;
        EXPECT_EQ(p->pos().x, 0);
    }
}

TEST(CParticleEngine, AddedAccelerationActsForOneFrameOnly) {
    CParticleEngine world(nullptr, 0, 1);
    auto p = makeParticle(0, 0, 1);
    world.addParticle(p);
    // With gravity 0 this is the sole push. The frame ends with a displacement of 3 per substep
    // and a cleared acceleration, so the second frame only coasts: 6 + 3 * 3 = 15.
    p->accelerate().plusXY(216, 0);
    world.process();
    EXPECT_NEAR(p->pos().x, 6, 1e-12);
    EXPECT_NEAR(p->prevPos().x, 3, 1e-12);
    EXPECT_EQ(p->accelerate().x, 0);
    EXPECT_EQ(p->accelerate().y, 0);
    world.process();
    EXPECT_NEAR(p->pos().x, 15, 1e-12);
    EXPECT_NEAR(p->prevPos().x, 12, 1e-12);
}

TEST(CParticleEngine, NewGravityCountsFromTheNextFrame) {
    CParticleEngine world(nullptr, 0, 1);
    auto p = makeParticle(0, 0, 1);
    world.addParticle(p);
    world.process();
    EXPECT_EQ(p->pos().y, 0);
    world.setGravity(216);
    EXPECT_EQ(world.gravity(), 216);
    world.process();
    EXPECT_NEAR(p->pos().y, 6, 1e-12);
}

TEST(CParticleEngine, DampingActsOncePerSubstep) {
    CParticleEngine world(nullptr, 0);
    auto p = makeParticle(0, 0, 1);
    // A previous position one unit behind gives a displacement of 1. The world is built without a
    // damping argument, so the default 0.995 is applied three times in the frame.
    p->prevPos().init(-1, 0);
    world.addParticle(p);
    world.process();
    EXPECT_NEAR(p->pos().x - p->prevPos().x, 0.995 * 0.995 * 0.995, 1e-15);
}

// Writes what the world asks of it into a shared log.
class CLoggingParticle : public CParticle {
public:
    // Keeps a reference to the log, so the log must outlive the particle; the tests declare it
    // before the world for that reason.
    CLoggingParticle(std::vector<std::string>& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    // Does not call the base method, so the particle stays put and only the call and its arguments
    // are checked.
    void verlet(double dt, double damping) override {
        m_log.push_back("verlet " + m_name);
        EXPECT_DOUBLE_EQ(dt, 1.0 / 72);
        EXPECT_EQ(damping, 0.5);
    }
    void checkCollision(const cVectorClip* hit) override {
        m_log.push_back("collide " + m_name + (hit != nullptr ? " " + hit->name() : std::string(" none")));
    }

private:
    std::vector<std::string>& m_log;
    std::string m_name;
};

class CLoggingConstraint : public IConstraint {
public:
    CLoggingConstraint(std::vector<std::string>& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    void resolve() override { m_log.push_back("resolve " + m_name); }

private:
    std::vector<std::string>& m_log;
    std::string m_name;
};

TEST(CParticleEngine, SubstepOrderIsMoveResolveCollide) {
    std::vector<std::string> log;
    auto hit = cVectorClip::create("mcHit");
    CParticleEngine world(hit, 1, 0.5);
    world.addParticle(std::make_shared<CLoggingParticle>(log, "a"));
    world.addParticle(std::make_shared<CLoggingParticle>(log, "b"));
    world.addConstraint(std::make_shared<CLoggingConstraint>(log, "s1"));
    world.addConstraint(std::make_shared<CLoggingConstraint>(log, "s2"));
    world.process();
    // Both lists are walked in the order of adding, and one stage finishes for the whole list
    // before the next begins.
    std::vector<std::string> substep = {"verlet a", "verlet b", "resolve s1", "resolve s2",
                                        "collide a mcHit", "collide b mcHit"};
    std::vector<std::string> expected;
    for (int i = 0; i < 3; ++i) {
        expected.insert(expected.end(), substep.begin(), substep.end());
    }
    EXPECT_EQ(log, expected);

    auto other = cVectorClip::create("other");
    world.setHitMovie(other);
    EXPECT_EQ(world.getHitMovie(), other);
    log.clear();
    world.process();
    // Two verlet and two resolve entries come first, so index 4 is the first collision of the
    // first substep.
    EXPECT_EQ(log[4], "collide a other");
}

TEST(CParticleEngine, ClearEmptiesBothListsAndClearConstraintsKeepsParticles) {
    std::vector<std::string> log;
    CParticleEngine world(nullptr, 1);
    auto a = makeParticle(0, 0, 1);
    auto b = makeParticle(1, 0, 1);
    world.addParticle(a);
    world.addParticle(b);
    world.addConstraint(std::make_shared<CLoggingConstraint>(log, "s"));
    world.clearConstraints();
    ASSERT_EQ(world.getParticles().size(), 2u);
    EXPECT_EQ(world.getParticles()[0], a);
    EXPECT_EQ(world.getParticles()[1], b);
    EXPECT_TRUE(world.getConstraints().empty());
    world.process();
    // An empty log after a full frame shows that the removed constraint is no longer resolved, not
    // just missing from the list.
    EXPECT_TRUE(log.empty());

    world.addConstraint(std::make_shared<CLoggingConstraint>(log, "s"));
    world.clear();
    EXPECT_TRUE(world.getParticles().empty());
    EXPECT_TRUE(world.getConstraints().empty());
}

TEST(CParticleEngine, KeepsItsParticlesAliveAfterTheirMakerLetsGo) {
    CParticleEngine world(nullptr, 216, 1);
    // A weak pointer watches without owning. Once the inner block ends, the world holds the only
    // strong reference, so clear() must destroy the particle.
    std::weak_ptr<CParticle> watch;
    {
        auto p = makeParticle(0, 0, 1);
        watch = p;
        world.addParticle(p);
    }
    world.process();
    ASSERT_FALSE(watch.expired());
    EXPECT_NEAR(watch.lock()->pos().y, 6, 1e-12);
    world.clear();
    EXPECT_TRUE(watch.expired());
}

}  // namespace
