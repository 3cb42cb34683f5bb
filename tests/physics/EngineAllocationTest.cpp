// The world step allocates nothing once the scene is built: every operator new between
// two marks is counted.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "platform/vector/cVectorClip.h"
#include "platform/vector/cVectorShape.h"
#include "tovrin/CParticleEngine.h"
#include "tovrin/CVehicle.h"
#include "tovrin/constraint/CBoxConstrainSkeleton.h"
#include "tovrin/constraint/CSpringConstraint.h"
#include "tovrin/particle/CParticle.h"
#include "tovrin/particle/CWheel.h"
#include "TestBuggy.h"

namespace {
std::atomic<long>& allocations() {
    static std::atomic<long> count{0};
    return count;
}
}  // namespace

// g++ 12 sees the free() inside these replacements, inlined into callers, as a mismatch
// with the operator new that they replace.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    allocations().fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

TEST(EngineAllocation, DrivingFramesAllocateNothing) {
    auto stage = cVectorClip::create("stage");
    auto hit = cVectorClip::create("mcHit");
    auto place = cVectorClip::create("mcVehiclePlace");
    stage->addChild(hit);
    stage->addChild(place);
    hit->addShape(cVectorShape::polygon({{-500, 100}, {0, 150}, {3000, 150}, {3000, 400}, {-500, 400}}));
    auto back = cVectorClip::create("_dmWheel1");
    auto front = cVectorClip::create("_dmWheel2");
    auto body = cVectorClip::create("_dmCarBody");
    back->addChild(cVectorClip::create("mcSpoke"));
    front->addChild(cVectorClip::create("mcSpoke"));
    place->addChild(back);
    place->addChild(front);
    place->addChild(body);
    testbuggy::addMarkers(body);
    body->setX(-300);
    body->setY(60);

    CParticleEngine engine(hit, 6);
    auto skeleton = testbuggy::makeSkeleton();
    CVehicle vehicle;
    vehicle.construct(skeleton, body, body, back, front);
    skeleton->addToEngine(engine);
    engine.process();  // the hit clip builds its index on its first test

    long before = allocations().load();
    bool touched = false;
    for (int f = 0; f < 200; ++f) {
        engine.process();
        vehicle.process();
        vehicle.processKey(f % 3 == 0 ? CVehicle::KM_ACCELERATE | CVehicle::KM_MOVE_BODY_FORWARD
                                      : CVehicle::KM_ACCELERATE);
        touched = touched || vehicle.onGround();
    }
    long made = allocations().load() - before;
    EXPECT_TRUE(touched);
    EXPECT_EQ(made, 0);
}

}  // namespace
