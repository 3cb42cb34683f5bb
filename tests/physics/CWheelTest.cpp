#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "platform/vector/cVectorClip.h"
#include "platform/vector/cVectorShape.h"
#include "tovrin/particle/CWheel.h"

namespace {

constexpr double R = 13;
constexpr double DT = 1.0 / 72;

// A stage with a ground clip and a wheel clip side by side, in one space.
struct Ground {
    cVectorClip::Ptr stage = cVectorClip::create("stage");
    cVectorClip::Ptr hit = cVectorClip::create("mcHit");
    cVectorClip::Ptr wheelClip = cVectorClip::create("wheel");
    CWheel wheel;

    Ground() {
        stage->addChild(hit);
        stage->addChild(wheelClip);
        wheel.initWheel(0, 0, 6, R, 180, wheelClip);
    }
    void rect(double x, double y, double w, double h) { hit->addShape(cVectorShape::rect(x, y, w, h)); }
    // Places the wheel with the given velocity per substep.
    void place(double x, double y, double vx, double vy) {
        wheel.moveTo(x, y);
        wheel.prevPos().init(x - vx, y - vy);
    }
    bool inside(double x, double y) const { return hit->hitTestPoint(x, y); }
};

std::array<bool, CWheel::m_hitCount> probes(std::initializer_list<int> inside) {
    std::array<bool, CWheel::m_hitCount> a{};
    for (int i : inside) {
        a[static_cast<std::size_t>(i)] = true;
    }
    return a;
}

TEST(CWheel, InitWheelSetsUpAtRest) {
    auto clip = cVectorClip::create("w");
    auto rim = cVectorClip::create("mcSpoke");
    CWheel w;
    CWheel& same = w.initWheel(3, 4, 6, R, 180, clip, rim);
    EXPECT_EQ(&same, &w);
    EXPECT_EQ(w.pos().x, 3);
    EXPECT_EQ(w.prevPos().y, 4);
    EXPECT_EQ(w.mass(), 6);
    EXPECT_EQ(w.getMovie(), clip);
    EXPECT_EQ(w.getRotationMovie(), rim);
    EXPECT_EQ(clip->x(), 0);  // tied after the move
    EXPECT_FALSE(w.hasIntersection());
    EXPECT_EQ(w.speed(), 0);
    EXPECT_EQ(w.accSpeed(), 0);
    EXPECT_EQ(w.acceleration(), 0);
    EXPECT_EQ(w.getRot().x, 1);
    EXPECT_EQ(w.getLastN().x, 0);
    EXPECT_EQ(w.getLastN().y, 0);
}

TEST(CWheel, RunsOfNeighbouringProbes) {
    CWheel w;
    w.initWheel(0, 0, 6, R, 180);

    ASSERT_EQ(w.findRuns(probes({15, 0, 1})), 1);
    EXPECT_EQ(w.runAt(0).first, 15);
    EXPECT_EQ(w.runAt(0).last, 1);
    EXPECT_NEAR(w.runAt(0).normal.x, 0, 1e-12);
    EXPECT_GT(w.runAt(0).normal.y, 0);  // top probes push down

    ASSERT_EQ(w.findRuns(probes({3, 4, 6})), 2);
    // A stack: the last run found, (6, 6), is on top and handled first.
    EXPECT_EQ(w.runAt(0).first, 3);
    EXPECT_EQ(w.runAt(0).last, 4);
    EXPECT_EQ(w.runAt(1).first, 6);
    EXPECT_EQ(w.runAt(1).last, 6);

    ASSERT_EQ(w.findRuns(probes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})), 1);
    EXPECT_EQ(w.runAt(0).first, 1);
    EXPECT_EQ(w.runAt(0).last, 15);

    ASSERT_EQ(w.findRuns(probes({0, 2, 4, 6, 8, 10, 12, 14})), 8);
    EXPECT_EQ(w.runAt(7).first, 0);  // starts after probe 1, so probe 0 is found last
}

TEST(CWheel, PushOutHeightsByRunLength) {
    CWheel w;
    w.initWheel(0, 0, 6, R, 180);
    struct Case {
        int probes;
        double height;
    };
    const Case cases[] = {{2, 0.2498}, {3, 0.9896}, {9, 13}, {10, 10.4638}, {15, 0.9896}};
    for (Case c : cases) {
        // A run from probe 1 on, any start gives the same chord.
        EXPECT_NEAR(w.runHeight(1, c.probes % 16), c.height, 1e-4) << c.probes << " probes";
        EXPECT_NEAR(w.runHeight(5, (4 + c.probes) % 16), c.height, 1e-4) << c.probes << " probes";
    }
}

TEST(CWheel, AllProbesInsideSlowsTheSubstepToThirtyPercent) {
    Ground g;
    g.rect(-100, 0, 200, 200);
    g.place(0, 100, 4, 10);
    g.wheel.setAccSpeed(5);
    g.wheel.checkCollision(g.hit.get());
    EXPECT_NEAR(g.wheel.pos().x, -4 + 4 * 0.3, 1e-12);
    EXPECT_NEAR(g.wheel.pos().y, 90 + 10 * 0.3, 1e-12);
    EXPECT_EQ(g.wheel.prevPos().y, 90);
    EXPECT_FALSE(g.wheel.hasIntersection());
    EXPECT_EQ(g.wheel.accSpeed(), 5);
    EXPECT_EQ(g.wheel.speed(), 0);
    EXPECT_EQ(g.wheel.getLastN().y, 0);
    EXPECT_EQ(g.wheelClip->x(), g.wheel.pos().x);
    EXPECT_EQ(g.wheelClip->y(), g.wheel.pos().y);
}

TEST(CWheel, LandingOnOneProbeStepsOutAndBouncesATenth) {
    Ground g;
    g.rect(-100, 100, 200, 100);
    // Probe 8 reaches 0.5 into the ground, probes 7 and 9 (12.01 below the centre) not.
    const double y = 100 - R + 0.5;
    g.place(0, y, 0, 2);
    g.wheel.checkCollision(g.hit.get());

    EXPECT_TRUE(g.wheel.hasIntersection());
    EXPECT_NEAR(g.wheel.getLastN().x, 0, 1e-15);
    EXPECT_NEAR(g.wheel.getLastN().y, -1, 1e-15);
    // Count the steps the probe needs to leave the ground, one by one as the wheel does.
    int k = 0;
    while (g.inside(0, y + R - 0.03 * k)) {
        ++k;
    }
    ASSERT_GT(k, 1);
    EXPECT_NEAR(g.wheel.pos().y, y - 0.03 * (k - 1), 1e-9);
    EXPECT_TRUE(g.inside(g.wheel.pos().x, g.wheel.pos().y + R)) << "one step short of leaving";
    EXPECT_NEAR(g.wheel.pos().y - g.wheel.prevPos().y, -0.2, 1e-12);
    EXPECT_NEAR(g.wheel.pos().x - g.wheel.prevPos().x, 0, 1e-15);
    EXPECT_NEAR(g.wheel.speed(), 0, 1e-15);
    EXPECT_EQ(g.wheelClip->y(), g.wheel.pos().y);
}

TEST(CWheel, LandingIsTheSameWhereverTheTreeIsMoved) {
    // Ground and wheel in a level clip inside a container that a camera moves; the wheel
    // clip in a place clip of the level, as the game nests them.
    struct Case {
        double containerX, containerY, levelX, levelY;
    };
    const Case cases[] = {{0, 0, 0, 0}, {-1234.5, 77.25, 0, 0}, {-40, -300, 13.5, 2.25}};
    for (Case c : cases) {
        auto stage = cVectorClip::create("stage");
        auto container = cVectorClip::create("container");
        auto level = cVectorClip::create("level");
        auto hit = cVectorClip::create("mcHit");
        auto place = cVectorClip::create("mcVehiclePlace");
        auto clip = cVectorClip::create("wheel");
        stage->addChild(container);
        container->addChild(level);
        level->addChild(hit);
        level->addChild(place);
        place->addChild(clip);
        container->setX(c.containerX);
        container->setY(c.containerY);
        level->setX(c.levelX);
        level->setY(c.levelY);
        hit->addShape(cVectorShape::rect(-100, 100, 200, 100));
        CWheel w;
        w.initWheel(0, 100 - R + 0.5, 6, R, 180, clip);
        w.prevPos().plusXY(0, -2);
        w.checkCollision(hit.get());
        EXPECT_TRUE(w.hasIntersection());
        EXPECT_NEAR(w.pos().y, 100 - R + 0.5 - 0.03 * 16, 1e-9) << c.containerX;
        EXPECT_NEAR(w.pos().y - w.prevPos().y, -0.2, 1e-9) << c.containerX;
    }
}

TEST(CWheel, ThreeProbeRunPushesOutByItsChordHeight) {
    Ground g;
    g.rect(-100, 100, 200, 100);
    const double y = 100 - R + 1.5;  // probes 7, 8, 9 inside, 6 and 10 out
    g.place(0, y, 0, 1);
    g.wheel.checkCollision(g.hit.get());
    EXPECT_NEAR(g.wheel.pos().y, y - 0.98959, 1e-4);
    EXPECT_NEAR(g.wheel.pos().y - g.wheel.prevPos().y, -0.1, 1e-12);
    EXPECT_NEAR(g.wheel.pos().x, 0, 1e-12);
}

TEST(CWheel, FirstContactRulesOfTheDriveStep) {
    struct Case {
        double accSpeed;
        double moved;  // along t = (1, 0) for ground below
        double left;
    };
    const Case cases[] = {{1.79, 0, 0}, {1.8, 3.24, 0.36}, {-5, -3.24, -0.36}, {0.01, 0.009, 0.001}, {0, 0, 0}};
    for (Case c : cases) {
        CWheel w;
        w.initWheel(10, 20, 6, R, 180);
        w.setAccSpeed(c.accSpeed);
        w.validateRotation(CVector2D(0, -1), CVector2D(10, 20));
        EXPECT_NEAR(w.pos().x - 10, c.moved, 1e-12) << c.accSpeed;
        EXPECT_EQ(w.pos().y, 20);
        EXPECT_NEAR(w.accSpeed(), c.left, 1e-12) << c.accSpeed;
        EXPECT_NEAR(w.speed(), c.left * 10, 1e-12) << "the spin is the drive when the wheel stood";
        EXPECT_EQ(w.prevPos().x, 10);
    }
}

TEST(CWheel, DriveStepTakesFrictionFromTheMotionAlongTheGround) {
    CWheel w;
    w.initWheel(0, 0, 6, R, 180);
    w.moveTo(12, 5);  // moved by (2, 5) since the reference (10, 0)
    w.validateRotation(CVector2D(0, -1), CVector2D(10, 0));
    EXPECT_NEAR(w.speed(), 2, 1e-12);
    EXPECT_NEAR(w.pos().x, 12 - 0.03 * 2, 1e-12);
    EXPECT_NEAR(w.pos().y, 5, 1e-12);
}

TEST(CWheel, SpinStaysWithinItsBound) {
    auto clip = cVectorClip::create("w");
    auto rim = cVectorClip::create("mcSpoke");
    CWheel w;
    w.initWheel(0, 0, 6, R, 180, clip, rim);
    w.setAccelerate(100000);
    double lastAngle = 0;
    for (int i = 0; i < 200; ++i) {
        w.verlet(DT, 0.995);
        EXPECT_LE(std::fabs(w.speed()), 2.5 + 1e-12);
        EXPECT_LE(std::fabs(w.accSpeed()), 180);
        double turned = std::remainder(rim->rotation() - lastAngle, 360.0);
        EXPECT_LE(std::fabs(turned), 2.5 / R * 180 / std::numbers::pi + 1e-9);
        lastAngle = rim->rotation();
    }
    EXPECT_NEAR(w.speed(), 2.5, 1e-12);
    EXPECT_EQ(w.accSpeed(), 180);
    EXPECT_GT(rim->rotation(), -180.0 - 1e-9);
    EXPECT_LE(rim->rotation(), 180.0 + 1e-9);

    w.setAccelerate(-100000);
    for (int i = 0; i < 200; ++i) {
        w.verlet(DT, 0.995);
    }
    EXPECT_NEAR(w.speed(), -2.5, 1e-12);
    EXPECT_EQ(w.accSpeed(), -180);
}

TEST(CWheel, WithoutRimTheSpinTurnsNothing) {
    CWheel w;
    w.initWheel(0, 0, 6, R, 180, cVectorClip::create("w"));
    w.setAccelerate(72);
    w.verlet(DT, 1);
    EXPECT_NEAR(w.accSpeed(), 1, 1e-12);
    EXPECT_NEAR(w.speed(), 1, 1e-12);
    EXPECT_EQ(w.getRot().x, 1);
    EXPECT_EQ(w.getRot().y, 0);
}

TEST(CWheel, LeavingTheGroundRunsOneLastDriveStep) {
    Ground g;
    g.rect(-100, 100, 200, 100);
    g.place(0, 100 - R + 1.5, 0, 1);
    g.wheel.checkCollision(g.hit.get());
    ASSERT_TRUE(g.wheel.hasIntersection());

    g.place(0, 50, 0, -1);  // in the air
    g.wheel.setAccSpeed(1);
    g.wheel.checkCollision(g.hit.get());
    EXPECT_FALSE(g.wheel.hasIntersection());
    EXPECT_NEAR(g.wheel.accSpeed(), 0.1, 1e-12) << "a drive step with the last normal";
    EXPECT_NEAR(g.wheel.pos().x, 0.9, 1e-9);

    g.wheel.checkCollision(g.hit.get());
    EXPECT_NEAR(g.wheel.accSpeed(), 0.1, 1e-12) << "no drive step while in the air";
}

TEST(CWheel, SingleProbeAlreadyOutsideStepsBackAgainstItsNormal) {
    // Two narrow posts under probes 6 and 10. Probe 10 is handled first; stepping up and
    // right along its normal also lifts probe 6 off its post, which the next push-out
    // then finds outside at its first test.
    Ground g;
    const double off = R * std::sin(std::numbers::pi / 4);  // 9.19
    const double y = 100 - off + 0.2;                       // both probes 0.2 deep
    g.rect(off - 1, 100, 2, 50);
    g.rect(-off - 1, 100, 2, 50);
    g.place(0, y, 0, 0);
    ASSERT_TRUE(g.inside(off, y + off));
    ASSERT_TRUE(g.inside(-off, y + off));
    ASSERT_FALSE(g.inside(0, y + R));

    const double s2 = std::sqrt(0.5);
    int k = 0;  // steps of probe 10 along (s2, -s2)
    while (g.inside(-off + 0.03 * s2 * k, y + off - 0.03 * s2 * k)) {
        ++k;
    }
    g.wheel.checkCollision(g.hit.get());
    ASSERT_TRUE(g.wheel.hasIntersection());
    // The previous position took both push-outs and nothing else: probe 10 out by k - 1
    // steps, then probe 6 one step back against its normal (-s2, -s2).
    EXPECT_NEAR(g.wheel.prevPos().x, 0.03 * (k - 1) * s2 + 0.03 * s2, 1e-9);
    EXPECT_NEAR(g.wheel.prevPos().y, y - 0.03 * (k - 1) * s2 + 0.03 * s2, 1e-9);
    EXPECT_NEAR(g.wheel.getLastN().x, 0, 1e-12);
    EXPECT_NEAR(g.wheel.getLastN().y, -1, 1e-12);
}

TEST(CWheel, CancellingNormalsKeepTheWheelFinite) {
    struct Case {
        const char* what;
        double vx, vy;
        double nx, ny;  // expected contact normal
    };
    const Case cases[] = {
        {"at rest: ground taken as below", 0, 0, 0, -1},
        {"moving right: ground taken as ahead", 0.5, 0, -1, 0},
    };
    for (const Case& c : cases) {
        // A slot exactly as high as the wheel: only probes 0 and 8 touch, from above and below.
        Ground g;
        g.rect(-0.5, -100, 1, 100 - R + 0.1);
        g.rect(-0.5, R - 0.1, 1, 100);
        g.place(0, 0, c.vx, c.vy);
        g.wheel.checkCollision(g.hit.get());
        EXPECT_TRUE(g.wheel.hasIntersection()) << c.what;
        EXPECT_NEAR(g.wheel.getLastN().x, c.nx, 1e-12) << c.what;
        EXPECT_NEAR(g.wheel.getLastN().y, c.ny, 1e-12) << c.what;
        EXPECT_TRUE(std::isfinite(g.wheel.pos().x) && std::isfinite(g.wheel.pos().y)) << c.what;
        EXPECT_TRUE(std::isfinite(g.wheel.prevPos().x) && std::isfinite(g.wheel.speed())) << c.what;

        // In contact the last normal holds.
        g.place(g.wheel.pos().x, 0, 0, 0);
        g.wheel.checkCollision(g.hit.get());
        EXPECT_NEAR(g.wheel.getLastN().x, c.nx, 1e-12) << c.what;
        EXPECT_NEAR(g.wheel.getLastN().y, c.ny, 1e-12) << c.what;
    }
}

TEST(CWheel, PushOutGivesUpAfterItsBound) {
    // A post far deeper than the wheel's radius under probe 8 alone: the wheel can step
    // out a whole radius and no more.
    Ground g;
    g.rect(-0.5, 480, 1, 520);
    g.place(0, -R + 500, 0, 0);  // probe 8 20 deep in the post, 7 and 9 beside it, 0 above
    g.wheel.checkCollision(g.hit.get());
    int bound = g.wheel.maxPushSteps();
    EXPECT_GE(bound * 0.03, R);
    EXPECT_NEAR(g.wheel.prevPos().y, -R + 500 - 0.03 * (bound - 1), 1e-9);
    EXPECT_TRUE(std::isfinite(g.wheel.pos().y));
}

}  // namespace
