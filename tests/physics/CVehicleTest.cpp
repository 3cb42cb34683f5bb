/*
 * Builds a complete vehicle from clips, particles and springs and checks how it is set up, driven,
 * leaned and drawn. construct() moves the skeleton onto the body's markers and ties the wheel
 * clips. process() then derives the axis and its normal from the two wheels and lays the body clip
 * over the skeleton. Leaning through processKey() or turnTo() uses that stored normal, so
 * process() has to run first. The tests read the result from the wheels' accelerations and from
 * the position and rotation of the body.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

#include "platform/vector/cVectorClip.h"
#include "platform/vector/cVectorShape.h"
#include "tovrin/CParticleEngine.h"
#include "tovrin/CVehicle.h"
#include "tovrin/constraint/CBoxConstrainSkeleton.h"
#include "tovrin/constraint/CSpringConstraint.h"
#include "tovrin/particle/CParticle.h"
#include "tovrin/particle/CWheel.h"

namespace {

// A vehicle as the game builds it: stage > level > place > wheel clips and body clip,
// with the level moved as a camera would move it.
struct Rig {
    cVectorClip::Ptr stage = cVectorClip::create("stage");
    cVectorClip::Ptr level = cVectorClip::create("level");
    cVectorClip::Ptr hit = cVectorClip::create("mcHit");
    cVectorClip::Ptr place = cVectorClip::create("mcVehiclePlace");
    cVectorClip::Ptr backClip = cVectorClip::create("_dmWheel1");
    cVectorClip::Ptr frontClip = cVectorClip::create("_dmWheel2");
    cVectorClip::Ptr body = cVectorClip::create("_dmCarBody");
    std::shared_ptr<CWheel> a = std::make_shared<CWheel>();
    std::shared_ptr<CParticle> b = std::make_shared<CParticle>();
    std::shared_ptr<CParticle> c = std::make_shared<CParticle>();
    std::shared_ptr<CWheel> d = std::make_shared<CWheel>();
    std::shared_ptr<CBoxConstrainSkeleton> skeleton = std::make_shared<CBoxConstrainSkeleton>();
    CVehicle vehicle;

    // The level is shifted, yet the expected positions ignore it: particles live in the space of
    // the place clip. Passing false leaves out the front wheel's mcSpoke to test a wheel without a
    // rim.
    explicit Rig(bool frontSpoke = true) {
        stage->addChild(level);
        level->setX(-30);
        level->setY(20);
        level->addChild(hit);
        level->addChild(place);
        place->addChild(backClip);
        place->addChild(frontClip);
        place->addChild(body);
        backClip->addChild(cVectorClip::create("mcSpoke"));
        if (frontSpoke) {
            frontClip->addChild(cVectorClip::create("mcSpoke"));
        }
        body->setX(100);
        body->setY(50);
        // With the body at (100, 50) the markers fall on (80, 60), (90, 40), (115, 40) and (120,
        // 60) in the place's space.
        marker("mcA", -20, 10);
        marker("mcB", -10, -10);
        marker("mcC", 15, -10);
        marker("mcD", 20, 10);

        // The particles start on one spot on purpose; construct() is what moves them to the
        // markers.
        a->initWheel(0, 0, 6, 13, 180);
        b->initParticle(0, 0, 4);
        c->initParticle(0, 0, 4);
        d->initWheel(0, 0, 6, 13, 180);
        skeleton->init(a, b, c, d, spring(0.4), spring(0.7), spring(0.9), spring(0.8), spring(0.7), spring(0.4));
    }
    void marker(const char* name, double x, double y) {
        auto m = cVectorClip::create(name);
        m->setX(x);
        m->setY(y);
        body->addChild(m);
    }
    // The spring gets no ends here, so its relaxed length is 0 until the skeleton has been placed.
    static std::shared_ptr<CSpringConstraint> spring(double k) {
        auto s = std::make_shared<CSpringConstraint>();
        s->init(k, k);
        return s;
    }
    // The body is passed twice because the same clip also holds the markers.
    void construct() { vehicle.construct(skeleton, body, body, backClip, frontClip); }
    // Puts the front wheel at (x, y) and aligns the body with the skeleton.
    void frontAt(double x, double y) {
        d->moveTo(x, y);
        vehicle.process();
    }
};

TEST(CVehicle, ConstructPlacesTheSkeletonOnTheMarkersAndTiesTheWheels) {
    Rig r(false);
    r.place->setX(7);  // the place and the level both off the stage origin
    r.place->setY(3);
    r.construct();
    EXPECT_NEAR(r.a->pos().x, 80, 1e-12);
    EXPECT_NEAR(r.a->pos().y, 60, 1e-12);
    EXPECT_NEAR(r.b->pos().x, 90, 1e-12);
    EXPECT_NEAR(r.c->pos().x, 115, 1e-12);
    EXPECT_NEAR(r.d->pos().x, 120, 1e-12);
    EXPECT_NEAR(r.d->pos().y, 60, 1e-12);
    EXPECT_EQ(r.d->prevPos().x, r.d->pos().x);
    // The wheels stand at x 80 and 120. A length of 40 shows that the springs are measured after
    // the placing, not when all points were at the origin.
    EXPECT_NEAR(r.skeleton->AD()->relaxLen(), 40, 1e-12);
    EXPECT_EQ(r.vehicle.getBackWheel(), r.a);
    EXPECT_EQ(r.vehicle.getForwardWheel(), r.d);
    EXPECT_EQ(r.a->getMovie(), r.backClip);
    EXPECT_EQ(r.d->getMovie(), r.frontClip);
    EXPECT_EQ(r.a->getRotationMovie(), r.backClip->getChildByName("mcSpoke"));
    EXPECT_EQ(r.d->getRotationMovie(), nullptr);  // no mcSpoke: no rim
    EXPECT_EQ(r.backClip->x(), 0);  // wheel clips wait for the first move
    // The normal stays zero until the first process().
    EXPECT_EQ(r.vehicle.getVehicleNormal().x, 0);
    EXPECT_EQ(r.vehicle.getVehicleNormal().y, 0);
}

TEST(CVehicle, ConstructRefusesASkeletonWithoutWheelsAndABodyWithoutMarkers) {
    Rig r;
    auto plain = std::make_shared<CParticle>();
    plain->initParticle(0, 0, 6);
    // A plain particle in the place of the back wheel has no drive, so construct() must refuse the
    // skeleton.
    r.skeleton->init(plain, r.b, r.c, r.d, Rig::spring(1), Rig::spring(1), Rig::spring(1), Rig::spring(1),
                     Rig::spring(1), Rig::spring(1));
    EXPECT_THROW(r.construct(), std::invalid_argument);

    Rig noMarker;
    noMarker.body->removeChild(noMarker.body->getChildByName("mcC"));
    EXPECT_THROW(noMarker.construct(), std::invalid_argument);
}

TEST(CVehicle, KeyMaskDrivesAndLeans) {
    struct Case {
        int mask;
        double backDrive, frontDrive;
        double frontPushY, backPushY;
    };
    // Axis level, front wheel on the right, both in the air: a forward lean pushes the
    // front wheel down by 39.2 * 1.3 and the back wheel up by 39.2 * 0.7.
    const Case cases[] = {
        {CVehicle::KM_NONE, 0, 0, 0, 0},
        {CVehicle::KM_ACCELERATE, 12, 11, 0, 0},
        {CVehicle::KM_BRAKE, 22, 21, 0, 0},
        {CVehicle::KM_ACCELERATE | CVehicle::KM_BRAKE, 12, 11, 0, 0},
        {CVehicle::KM_MOVE_BODY_FORWARD, 0, 0, 50.96, -27.44},
        {CVehicle::KM_MOVE_BODY_BACK, 0, 0, -27.44, 50.96},
        {CVehicle::KM_MOVE_BODY_FORWARD | CVehicle::KM_MOVE_BODY_BACK, 0, 0, 50.96, -27.44},
        {15, 12, 11, 50.96, -27.44},
    };
    for (const Case& c : cases) {
        Rig r;
        r.construct();
        CVehicleParam param = CVehicle::getDefaultVehicleParam();
        // Four different values, so that a mix-up of wheels or of drive and brake shows.
        param.accelerateForwardWheel = 11;
        param.accelerateBackWheel = 12;
        param.brakeForwardWheel = 21;
        param.brakeBackWheel = 22;
        r.vehicle.setVehicleParam(param);
        r.vehicle.process();
        // Stale drive values prove that processKey() writes both wheels each time, including the 0
        // for a mask without drive keys.
        r.a->setAccelerate(99.0);
        r.d->setAccelerate(99.0);
        r.vehicle.processKey(c.mask);
        EXPECT_EQ(r.a->acceleration(), c.backDrive) << "mask " << c.mask;
        EXPECT_EQ(r.d->acceleration(), c.frontDrive) << "mask " << c.mask;
        EXPECT_NEAR(r.d->accelerate().y, c.frontPushY, 1e-12) << "mask " << c.mask;
        EXPECT_NEAR(r.a->accelerate().y, c.backPushY, 1e-12) << "mask " << c.mask;
        EXPECT_NEAR(r.d->accelerate().x, 0, 1e-12) << "mask " << c.mask;
    }
}

TEST(CVehicle, DefaultValues) {
    CVehicleParam p = CVehicle::getDefaultVehicleParam();
    EXPECT_DOUBLE_EQ(p.accPercMult, 39.2);
    EXPECT_EQ(p.normalYLimit, 0.4);
    EXPECT_EQ(p.koeffPrimary, 1.3);
    EXPECT_EQ(p.koeffSecondary, 0.7);
    EXPECT_EQ(p.accPercBase, 0.6);
    EXPECT_EQ(p.accelerateForwardWheel, 0);
    EXPECT_EQ(p.accelerateBackWheel, 50);
    EXPECT_EQ(p.brakeForwardWheel, 0);
    EXPECT_EQ(p.brakeBackWheel, 0);
}

TEST(CVehicle, LeadingWheelOnTheGroundGetsNoPush) {
    Rig r;
    r.construct();
    r.vehicle.process();
    // Ground under the front wheel only (in the place's space, which the hit clip shares).
    r.hit->addShape(cVectorShape::rect(105, 60 + 13 - 1.5, 30, 50));
    r.d->checkCollision(r.hit.get());
    r.a->checkCollision(r.hit.get());
    ASSERT_TRUE(r.d->hasIntersection());
    ASSERT_FALSE(r.a->hasIntersection());
    EXPECT_TRUE(r.vehicle.onGround());
    // Clears what the collision may have left, so that the next check sees only the push from
    // turnTo().
    r.d->accelerate().init(0, 0);

    // Leaning right makes the front wheel the leading one. It stands on the ground and gets
    // nothing, while the back wheel still receives its 39.2 * 0.7 upward.
    r.vehicle.turnTo(CVehicle::DIR_RIGHT, 39.2);
    EXPECT_EQ(r.d->accelerate().y, 0);
    EXPECT_NEAR(r.a->accelerate().y, -27.44, 1e-12);

    r.a->accelerate().init(0, 0);
    r.vehicle.turnTo(CVehicle::DIR_LEFT, 39.2);  // the back wheel leads and is in the air
    // The front wheel is still on the ground but no longer leads, so it is pushed: the ground rule
    // applies to the leading wheel alone.
    EXPECT_NEAR(r.d->accelerate().y, -27.44, 1e-12);
    EXPECT_NEAR(r.a->accelerate().y, 50.96, 1e-12);
}

TEST(CVehicle, UprightAxisLeansSideways) {
    Rig r;
    r.construct();
    r.frontAt(80, 20);  // straight above the back wheel: N = (1, 0)
    EXPECT_NEAR(r.vehicle.getVehicleNormal().x, 1, 1e-15);
    EXPECT_NEAR(r.vehicle.getVehicleAngle(), -90, 1e-12);
    r.vehicle.turnTo(CVehicle::DIR_RIGHT, 39.2);
    // The pushes follow the normal, which is now horizontal. An upright axis gets only 0.6 of the
    // strength, 39.2 * 0.6 = 23.52, where a level one gets the full 39.2.
    EXPECT_NEAR(r.d->accelerate().x, 23.52 * 1.3, 1e-12);
    EXPECT_NEAR(r.a->accelerate().x, -23.52 * 0.7, 1e-12);
    EXPECT_NEAR(r.d->accelerate().y, 0, 1e-12);
}

TEST(CVehicle, NoLeanOnItsBack) {
    struct Case {
        const char* what;
        double fx, fy;      // front wheel
        double limit;       // normalYLimit; below 0 means exactly -N.y
        bool leans;
    };
    // Leaning needs N.y strictly above -limit. With the front wheel at (90, 20) the axis is (10,
    // -40) and N.y about 0.24, so a limit of exactly -N.y blocks the lean and 0.3 allows it.
    const Case cases[] = {
        {"front wheel left of the back wheel, limit 0.4", 40, 60, 0.4, false},
        {"front wheel left of the back wheel, limit 0.9", 40, 60, 0.9, false},
        {"tilted, N.y exactly -limit", 90, 20, -1, false},
        {"tilted, limit a little wider", 90, 20, 0.3, true},
    };
    for (const Case& c : cases) {
        Rig r;
        r.construct();
        r.frontAt(c.fx, c.fy);
        CVehicleParam param = CVehicle::getDefaultVehicleParam();
        param.normalYLimit = c.limit < 0 ? -r.vehicle.getVehicleNormal().y : c.limit;
        r.vehicle.setVehicleParam(param);
        r.vehicle.turnTo(CVehicle::DIR_RIGHT, 39.2);
        // Leaning both ways does not cancel out: each wheel keeps 1.3 - 0.7 = 0.6 of the strength,
        // so a push is still visible afterwards.
        r.vehicle.turnTo(CVehicle::DIR_LEFT, 39.2);
        bool pushed = r.a->accelerate().modul() > 0 || r.d->accelerate().modul() > 0;
        EXPECT_EQ(pushed, c.leans) << c.what;
    }
    Rig r;
    r.construct();
    r.frontAt(40, 60);
    // A half turn may be reported as 180 or -180, so the sign is ignored.
    EXPECT_NEAR(std::fabs(r.body->rotation()), 180, 1e-12);
    EXPECT_NEAR(r.vehicle.getVehicleNormal().y, -1, 1e-15);
}

TEST(CVehicle, ProcessTurnsAndMovesTheBodyOntoTheBodyPoints) {
    Rig r;
    r.construct();
    r.vehicle.process();
    EXPECT_NEAR(r.body->rotation(), 0, 1e-12);
    EXPECT_NEAR(r.body->x(), 100, 1e-12);
    EXPECT_NEAR(r.body->y(), 50, 1e-12);

    // Turn the whole skeleton by 30 degrees about the body origin: only the rotation changes.
    const double angle = std::numbers::pi / 6;
    const CVector2D origin(100, 50);
    // Turning the four points together keeps their distances, so the body origin, which is the
    // pivot, must stay in place.
    for (const auto& p : {r.skeleton->A(), r.skeleton->B(), r.skeleton->C(), r.skeleton->D()}) {
        CVector2D v = p->pos().minusNew(origin).rotateNew(angle).plusNew(origin);
        p->moveTo(v.x, v.y);
    }
    r.vehicle.process();
    EXPECT_NEAR(r.body->rotation(), 30, 1e-9);
    EXPECT_NEAR(r.body->x(), 100, 1e-9);
    EXPECT_NEAR(r.body->y(), 50, 1e-9);

    // Move the body points alone: the place follows their middle, the wheels set the angle.
    r.b->pos().plusXY(4, 6);
    r.c->pos().plusXY(6, 8);
    r.vehicle.process();
    EXPECT_NEAR(r.body->rotation(), 30, 1e-9);
    EXPECT_NEAR(r.body->x(), 105, 1e-9);
    EXPECT_NEAR(r.body->y(), 57, 1e-9);
}

TEST(CVehicle, MirroredBodyReadsItsMarkersMirrored) {
    Rig r;
    r.construct();
    r.body->setScaleX(-1);
    // Mirrored, mcB lies at +10 and mcC at -15 from the origin; their middle moves from
    // +2.5 to -2.5, so the body shifts by +5 to keep it on the body points.
    r.vehicle.process();
    EXPECT_NEAR(r.body->x(), 105, 1e-9);
    EXPECT_NEAR(r.body->y(), 50, 1e-9);
    // Setting the rotation must not undo the mirroring.
    EXPECT_EQ(r.body->scaleX(), -1);
}

TEST(CVehicle, LeanBeforeTheFirstProcessPushesNothing) {
    Rig r;
    r.construct();
    // The normal is still zero, so any strength multiplied by it gives no push.
    r.vehicle.processKey(CVehicle::KM_MOVE_BODY_FORWARD);
    EXPECT_EQ(r.a->accelerate().modul(), 0);
    EXPECT_EQ(r.d->accelerate().modul(), 0);
}

TEST(CVehicle, CoincidingWheelsKeepTheLastAxis) {
    Rig r;
    r.construct();
    r.frontAt(80, 20);
    // With both wheels on one spot the axis has no direction. The last angle and normal are kept,
    // which stops not-a-number from reaching the body clip.
    r.frontAt(80, 60);  // on the back wheel
    EXPECT_NEAR(r.vehicle.getVehicleAngle(), -90, 1e-12);
    EXPECT_NEAR(r.vehicle.getVehicleNormal().x, 1, 1e-15);
    EXPECT_TRUE(std::isfinite(r.body->x()));
}

}  // namespace
