// One world frame of the vehicle driving over a long wavy ground of about 2,000 edges,
// the clips nested as in a level: stage > container > collision clip > mcHit (ground
// shapes) and mcVehiclePlace (the vehicle's clips).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/vector/cVectorClip.h"
#include "platform/vector/cVectorShape.h"
#include "tovrin/CParticleEngine.h"
#include "tovrin/CVehicle.h"
#include "tovrin/constraint/CBoxConstrainSkeleton.h"
#include "tovrin/constraint/CSpringConstraint.h"
#include "tovrin/particle/CParticle.h"
#include "tovrin/particle/CWheel.h"
#include "../../tests/physics/TestBuggy.h"

namespace {

constexpr int SHAPES = 8;
constexpr int TOP_EDGES = 247;  // plus three closing edges: 250 per shape, 2,000 in all
constexpr double STEP = 10;
constexpr double GROUND_END = SHAPES * TOP_EDGES * STEP;

double groundY(double x) { return 300 + 10 * std::sin(x / 160) + 1.5 * std::sin(x / 37); }

struct Scene {
    cVectorClip::Ptr stage = cVectorClip::create("stage");
    cVectorClip::Ptr container = cVectorClip::create("container");
    cVectorClip::Ptr collision = cVectorClip::create("exBench_collision");
    cVectorClip::Ptr hit = cVectorClip::create("mcHit");
    cVectorClip::Ptr place = cVectorClip::create("mcVehiclePlace");
    cVectorClip::Ptr body = cVectorClip::create("_dmCarBody");
    std::unique_ptr<CParticleEngine> engine;
    std::shared_ptr<CBoxConstrainSkeleton> skeleton;
    CVehicle vehicle;

    Scene() {
        stage->addChild(container);
        container->setX(-120);  // a camera offset
        container->setY(35);
        container->addChild(collision);
        collision->addChild(hit);
        collision->addChild(place);
        for (int s = 0; s < SHAPES; ++s) {
            std::vector<cPoint> points;
            double x0 = s * TOP_EDGES * STEP;
            for (int i = 0; i <= TOP_EDGES; ++i) {
                double x = x0 + i * STEP;
                points.emplace_back(x, groundY(x));
            }
            double x1 = x0 + TOP_EDGES * STEP;
            points.emplace_back(x1, 800);
            points.emplace_back(x0, 800);
            auto strip = cVectorClip::create("strip");
            strip->addShape(cVectorShape::polygon(points));
            hit->addChild(strip);
        }

        auto back = cVectorClip::create("_dmWheel1");
        auto front = cVectorClip::create("_dmWheel2");
        back->addChild(cVectorClip::create("mcSpoke"));
        front->addChild(cVectorClip::create("mcSpoke"));
        place->addChild(back);
        place->addChild(front);
        place->addChild(body);
        testbuggy::addMarkers(body);
        body->setX(100);
        body->setY(groundY(100) - 40);

        engine = std::make_unique<CParticleEngine>(hit, 6);
        skeleton = testbuggy::makeSkeleton();
        vehicle.construct(skeleton, body, body, back, front);
        vehicle.setVehicleParam(testbuggy::driveParam(6));
        skeleton->addToEngine(*engine);
        // Warm the hit index and settle the vehicle on the ground.
        for (int i = 0; i < 24; ++i) {
            frame();
        }
    }
    void frame() {
        engine->process();
        vehicle.process();
        vehicle.processKey(CVehicle::KM_ACCELERATE);
    }
    // Back to the start of the ground once the vehicle nears its end.
    void restart() {
        body->setRotation(0);
        body->setX(100);
        body->setY(groundY(100) - 40);
        const CVector2D a(78, groundY(100) - 26), b(88, groundY(100) - 48), c(114, groundY(100) - 48),
            d(122, groundY(100) - 26);
        skeleton->changeGeometry(a, b, c, d);
    }
};

void BM_EngineFrameDriving(benchmark::State& state) {
    Scene scene;
    // The wheels hold their drive until it is set again, so the world alone keeps driving.
    scene.vehicle.processKey(CVehicle::KM_ACCELERATE);
    for (auto _ : state) {
        scene.engine->process();
        if (scene.vehicle.getForwardWheel()->pos().x > GROUND_END - 500) {
            scene.restart();
        }
    }
}
BENCHMARK(BM_EngineFrameDriving);

// The whole game-frame share of the physics: the world step, the body alignment and the key mask.
void BM_VehicleFrameDriving(benchmark::State& state) {
    Scene scene;
    double grounded = 0;
    for (auto _ : state) {
        scene.frame();
        grounded += scene.vehicle.onGround() ? 1 : 0;
        if (scene.vehicle.getForwardWheel()->pos().x > GROUND_END - 500) {
            scene.restart();
        }
    }
    // Share of frames with a wheel on the ground: the scene really drives on the ground.
    state.counters["onGround"] = grounded / static_cast<double>(state.iterations());
}
BENCHMARK(BM_VehicleFrameDriving);

}  // namespace
