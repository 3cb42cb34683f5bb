/*
 * Checks a single particle without an engine: how it moves, what it exposes and how it carries a
 * display clip. Velocity is not stored but implied by pos() minus prevPos(), so the tests set it
 * by writing prevPos(). Both verlet() and moveTo() bring a tied clip to the new position, through
 * a virtual method that a derived particle can replace.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/vector/cVectorClip.h"
#include "tovrin/particle/CParticle.h"

namespace {

TEST(CParticle, VerletStepAddsDampedDisplacementAndAccelerationTimesDt) {
    CParticle p;
    p.initParticle(10, 0);
    p.prevPos().init(8, 0);
    p.accelerate().init(0, 3);
    // x is 10 + (10 - 8) * 0.9 = 11.8 and y is 0 + 3 * 0.5 = 1.5. The acceleration is multiplied
    // by dt once, not by its square, and the old position becomes the previous one.
    p.verlet(0.5, 0.9);
    EXPECT_DOUBLE_EQ(p.pos().x, 11.8);
    EXPECT_DOUBLE_EQ(p.pos().y, 1.5);
    EXPECT_EQ(p.prevPos().x, 10);
    EXPECT_EQ(p.prevPos().y, 0);
}

TEST(CParticle, DampingScalesTheDisplacementEveryStep) {
    struct Case {
        double damping;
    };
    for (Case c : {Case{1.0}, Case{0.995}}) {
        CParticle p;
        p.initParticle(0, 0);
        p.prevPos().init(-2, 0);  // displacement 2 per step
        double expected = 2;
        for (int i = 0; i < 5; ++i) {
            double before = p.pos().x;
            p.verlet(1.0 / 72, c.damping);
            // Damping compounds: with 0.995 the first step is 1.99 and the second 1.98005. No
            // acceleration is set, so dt has no influence.
            expected *= c.damping;
            EXPECT_NEAR(p.pos().x - before, expected, 1e-12) << "damping " << c.damping << " step " << i;
        }
    }
}

TEST(CParticle, MoveToStopsTheParticle) {
    CParticle p;
    p.initParticle(1, 1);
    p.prevPos().init(-5, 3);
    p.moveTo(40, -7);
    EXPECT_EQ(p.pos().x, p.prevPos().x);
    EXPECT_EQ(p.pos().y, p.prevPos().y);
    // moveTo() set both positions alike, which leaves no displacement for this step to carry on.
    p.verlet(1.0 / 72, 0.995);
    EXPECT_EQ(p.pos().x, 40);
    EXPECT_EQ(p.pos().y, -7);
}

TEST(CParticle, InitParticleDefaults) {
    CParticle p;
    CParticle& same = p.initParticle();
    EXPECT_EQ(&same, &p);
    EXPECT_EQ(p.pos().x, 0);
    EXPECT_EQ(p.pos().y, 0);
    EXPECT_EQ(p.mass(), 1);
    EXPECT_EQ(p.accelerate().x, 0);
    EXPECT_EQ(p.accelerate().y, 0);
    EXPECT_EQ(p.getMovie(), nullptr);
}

TEST(CParticle, PropertiesHandOutTheParticlesOwnVectors) {
    CParticle p;
    p.initParticle(1, 2, 3);
    p.pos().plusXY(1, 1);
    p.accelerate().plusXY(0, 5);
    EXPECT_EQ(p.pos().x, 2);
    EXPECT_EQ(p.accelerate().y, 5);
    EXPECT_EQ(&p.pos(), &p.pos());
    p.setPos(CVector2D(9, 9));
    EXPECT_EQ(p.pos().y, 9);
}

TEST(CParticle, TiedClipFollowsOnlyFromTheNextMoveUntilReleased) {
    auto clip = cVectorClip::create("ball");
    clip->setX(-1);
    clip->setY(-1);
    CParticle p;
    p.initParticle(5, 6, 1, clip);
    EXPECT_EQ(clip->x(), -1);  // tied after the move: not moved yet
    // The displacement is zero here, yet the step still brings the clip to the particle.
    p.verlet(1.0 / 72, 1);
    EXPECT_EQ(clip->x(), 5);
    EXPECT_EQ(clip->y(), 6);
    p.moveTo(20, 30);
    EXPECT_EQ(clip->x(), 20);
    EXPECT_EQ(clip->y(), 30);

    auto other = cVectorClip::create("other");
    p.setMovie(other);
    EXPECT_EQ(other->x(), 0);  // setMovie does not move it
    p.setMovie(nullptr);
    p.moveTo(1, 2);
    EXPECT_EQ(other->x(), 0);
    EXPECT_EQ(clip->x(), 20);
}

TEST(CParticle, KeepsItsClipAliveAfterTheClipLeavesTheDisplay) {
    auto parent = cVectorClip::create("place");
    std::weak_ptr<cVectorClip> watch;
    CParticle p;
    {
        auto clip = cVectorClip::create("c");
        parent->addChild(clip);
        p.initParticle(0, 0, 1, clip);
        watch = clip;
        // The parent and the local variable both let go of the clip, so only the particle's own
        // reference keeps it alive.
        parent->removeChild(clip);
    }
    EXPECT_FALSE(watch.expired());
    p.moveTo(3, 4);
    EXPECT_EQ(watch.lock()->x(), 3);
}

// A particle that puts its clip somewhere else: the slot must run the override.
class COffsetParticle : public CParticle {
protected:
    // Uses m_mc directly, so it must run only while a clip is tied.
    void moveMovieToCurentPosition() override {
        m_mc->setX(m_curPosition.x + 100);
        m_mc->setY(m_curPosition.y);
    }
};

TEST(CParticle, SlotRunsTheOverrideOfADerivedParticle) {
    auto clip = cVectorClip::create("c");
    COffsetParticle p;
    p.initParticle(1, 2, 1, clip);
    p.moveTo(3, 4);
    EXPECT_EQ(clip->x(), 103);
    EXPECT_EQ(clip->y(), 4);
}

}  // namespace
