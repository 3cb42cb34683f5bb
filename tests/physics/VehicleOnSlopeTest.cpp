/*
 * Drives a whole vehicle over a slope drawn in SVG files, with the particle engine, springs, wheel
 * collision and clips all working together. SetUp() builds the clip tree and puts the vehicle into
 * it. Each frame() steps the world before the vehicle follows it and takes its keys, and
 * expectSane() then compares the particles with the clips. Particles live in the place clip's
 * space while hit tests take stage coordinates, so the checks convert between the two.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/vector/cClipLibrary.h"
#include "platform/vector/cVectorClip.h"
#include "tovrin/CParticleEngine.h"
#include "tovrin/CVehicle.h"
#include "tovrin/constraint/CBoxConstrainSkeleton.h"
#include "tovrin/constraint/CSpringConstraint.h"
#include "tovrin/particle/CParticle.h"
#include "tovrin/particle/CWheel.h"
#include "TestBuggy.h"

namespace {

bool finite(const CVector2D& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// The whole engine on drawn clips read from SVG, set up the way the game sets up a level:
// stage > container > collision clip > mcHit and mcVehiclePlace, the vehicle's clips in
// the place, gravity 6 and the game's drive values.
class VehicleOnSlope : public ::testing::Test {
protected:
    // A fatal ASSERT in here makes googletest skip the test body, so a test can rely on the clips,
    // engine and skeleton being there.
    void SetUp() override {
        cClipLibrary library(std::string(ROVANEL_SOURCE_DIR) + "/tests/physics/data");
        std::string error;
        collision = library.create("exTestSlope_collision", &error);
        ASSERT_TRUE(collision) << error;
        body = library.create("testCarBody", &error);
        ASSERT_TRUE(body) << error;
        backClip = library.create("testWheel", &error);
        frontClip = library.create("testWheel", &error);
        ASSERT_TRUE(backClip && frontClip) << error;

        stage->addChild(container);
        container->addChild(collision);
        hit = collision->getChildByName("mcHit");
        place = collision->getChildByName("mcVehiclePlace");
        ASSERT_TRUE(hit && place);

        // The start point has to be read before the place is zeroed. At the origin the place no
        // longer shifts its children, and the offset moves to the body instead: body x -300 plus
        // marker mcA's -22 puts the back wheel at -322.
        double startX = place->x();
        double startY = place->y();
        place->setX(0);
        place->setY(0);
        place->removeChildren();
        place->addChild(backClip);
        place->addChild(frontClip);
        place->addChild(body);
        body->setX(startX);
        body->setY(startY);

        engine = std::make_unique<CParticleEngine>(hit, 7);
        skeleton = testbuggy::makeSkeleton();
        vehicle.construct(skeleton, body, body, backClip, frontClip);
        // Gravity comes first because driveParam() derives the lean strength from it: 6 * 6 = 36.
        engine->setGravity(6);
        vehicle.setVehicleParam(testbuggy::driveParam(engine->gravity()));
        skeleton->addToEngine(*engine);
    }

    // One game frame: the world, then the vehicle with the mask.
    void frame(int mask) {
        // The vehicle works on particles the world has just moved, and whatever the mask changes
        // meets the world only in the next frame's step.
        engine->process();
        vehicle.process();
        vehicle.processKey(mask);
    }

    // The middle of markers mcB and mcC in the place's space.
    CVector2D markerMiddle() const {
        // Marker positions are in the body's own coordinates. Going up to the stage and down into
        // the place applies the body's shift and rotation, which makes them comparable with
        // particle positions.
        cPoint pb = place->globalToLocal(body->localToGlobal(markerPos("mcB")));
        cPoint pc = place->globalToLocal(body->localToGlobal(markerPos("mcC")));
        return CVector2D((pb.x + pc.x) / 2, (pb.y + pc.y) / 2);
    }
    cPoint markerPos(const char* name) const {
        auto m = body->getChildByName(name);
        return cPoint(m->x(), m->y());
    }
    CVector2D bodyMiddle() const {
        const CVector2D& b = skeleton->B()->pos();
        const CVector2D& c = skeleton->C()->pos();
        return CVector2D((b.x + c.x) / 2, (b.y + c.y) / 2);
    }
    void expectSane(int f) const {
        // A failed ASSERT leaves only this function; the calling loop goes on to its next frame.
        for (const auto& p : engine->getParticles()) {
            ASSERT_TRUE(finite(p->pos()) && finite(p->prevPos())) << "frame " << f;
        }
        ASSERT_TRUE(std::isfinite(body->x()) && std::isfinite(body->rotation())) << "frame " << f;
        for (const auto& w : {vehicle.getBackWheel(), vehicle.getForwardWheel()}) {
            cPoint centre = place->localToGlobal(w->pos().toPoint());
            EXPECT_FALSE(hit->hitTestPoint(centre)) << "a wheel centre sank into the ground, frame " << f;
            // Exact equality: the clip has to carry the particle's very coordinates. The marker
            // middle below passes through clip transforms and so gets a tolerance.
            EXPECT_EQ(w->getMovie()->x(), w->pos().x);
            EXPECT_EQ(w->getMovie()->y(), w->pos().y);
        }
        CVector2D m = markerMiddle();
        CVector2D b = bodyMiddle();
        EXPECT_NEAR(m.x, b.x, 1e-6) << "frame " << f;
        EXPECT_NEAR(m.y, b.y, 1e-6) << "frame " << f;
    }

    cVectorClip::Ptr stage = cVectorClip::create("stage");
    cVectorClip::Ptr container = cVectorClip::create("container");
    cVectorClip::Ptr collision, hit, place, body, backClip, frontClip;
    // Held by pointer because its constructor takes the hit clip, which is known only in SetUp().
    std::unique_ptr<CParticleEngine> engine;
    std::shared_ptr<CBoxConstrainSkeleton> skeleton;
    CVehicle vehicle;
};

TEST_F(VehicleOnSlope, FallsLandsRollsDownAndDrivesRight) {
    const double startX = vehicle.getBackWheel()->pos().x;
    EXPECT_NEAR(startX, -300 - 22, 1e-9);
    EXPECT_FALSE(vehicle.onGround());

    int landed = -1;
    for (int f = 0; f < 48 && landed < 0; ++f) {
        frame(CVehicle::KM_NONE);
        expectSane(f);
        if (vehicle.onGround()) {
            landed = f;
        }
    }
    // Fails both for -1, no contact within 48 frames, and for 0, contact already after the first
    // step.
    ASSERT_GE(landed, 1) << "the vehicle starts in the air and falls onto the slope";

    // Left alone on the slope it rolls down to the right.
    double before = vehicle.getBackWheel()->pos().x;
    for (int f = 0; f < 72; ++f) {
        frame(CVehicle::KM_NONE);
        expectSane(f);
    }
    EXPECT_GT(vehicle.getBackWheel()->pos().x, before + 20);

    // Then it drives on along the flat under the accelerator.
    int grounded = 0;
    for (int f = 0; f < 120; ++f) {
        frame(CVehicle::KM_ACCELERATE);
        expectSane(f);
        grounded += vehicle.onGround() ? 1 : 0;
    }
    // The upper bound catches a vehicle that runs away, which the lower one would let pass.
    EXPECT_GT(vehicle.getBackWheel()->pos().x, 1000);
    EXPECT_LT(vehicle.getBackWheel()->pos().x, 7000);
    // Leaves room for up to 19 of the 120 frames in the air.
    EXPECT_GT(grounded, 100);
    // It stays upright: the front wheel ahead of the back wheel, the body above them.
    EXPECT_GT(vehicle.getForwardWheel()->pos().x, vehicle.getBackWheel()->pos().x);
    // y grows downwards, so the smaller value is the higher point.
    EXPECT_LT(skeleton->B()->pos().y, vehicle.getBackWheel()->pos().y);
    const double x = vehicle.getBackWheel()->pos().x;
    for (int f = 0; f < 24; ++f) {
        frame(CVehicle::KM_ACCELERATE);
    }
    EXPECT_GT(vehicle.getBackWheel()->pos().x, x + 10) << "still driving";
}

}  // namespace
