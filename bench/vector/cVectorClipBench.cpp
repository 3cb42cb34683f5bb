#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/vector/cVectorClip.h"
#include "platform/vector/cVectorShape.h"

namespace {

// A level-like collision clip: a moved level holding mcHit, which holds the terrain strips,
// a long wavy ground of about 2,000 edges cut into eight shapes.
struct cLevelFixture {
    cVectorClip::Ptr level = cVectorClip::create("level");
    cVectorClip::Ptr hit = cVectorClip::create("mcHit");
    cVectorClip::Ptr strips = cVectorClip::create("strips");
    std::vector<cPoint> probes;

    cLevelFixture() {
        level->addChild(hit);
        hit->addChild(strips);
        level->setX(-3200.0);
        level->setY(-140.0);
        constexpr int PIECES = 8, EDGES = 250;
        constexpr double WIDTH = 1500.0;
        for (int s = 0; s < PIECES; ++s) {
            cVectorShape::Contour c;
            double x0 = s * WIDTH - 5.0;
            int top = EDGES - 3;
            for (int i = 0; i <= top; ++i) {
                double x = x0 + (WIDTH + 10.0) * i / top;
                c.emplace_back(x, 300.0 + 80.0 * std::sin(x / 90.0) + 25.0 * std::sin(x / 17.0));
            }
            c.emplace_back(x0 + WIDTH + 10.0, 600.0);
            c.emplace_back(x0, 600.0);
            strips->addShape(cVectorShape::polygon(std::move(c)));
        }
        // Probe points near the ground line, where the wheels test, in stage coordinates.
        std::mt19937 rng(7);
        std::uniform_real_distribution<double> ux(0.0, 12000.0), dy(-40.0, 40.0);
        for (int i = 0; i < 4096; ++i) {
            double x = ux(rng);
            probes.push_back(hit->localToGlobal({x, 300.0 + 80.0 * std::sin(x / 90.0) + dy(rng)}));
        }
        hit->hitTestPoint(0, 0);  // builds the index
    }
};

void BM_HitTestPointOnGround(benchmark::State& state) {
    cLevelFixture f;
    std::size_t i = 0, inside = 0;
    for (auto _ : state) {
        const cPoint& p = f.probes[i++ & 4095];
        inside += f.hit->hitTestPoint(p.x, p.y);
    }
    benchmark::DoNotOptimize(inside);
}
BENCHMARK(BM_HitTestPointOnGround);

void BM_HitTestPointAfterCameraMove(benchmark::State& state) {
    // The camera moves the level every frame: the index must not be rebuilt.
    cLevelFixture f;
    std::size_t i = 0, inside = 0;
    for (auto _ : state) {
        f.level->setX(-3200.0 + static_cast<double>(i & 63));
        const cPoint& p = f.probes[i++ & 4095];
        inside += f.hit->hitTestPoint(p.x, p.y);
    }
    benchmark::DoNotOptimize(inside);
}
BENCHMARK(BM_HitTestPointAfterCameraMove);

void BM_LocalToGlobalThreeDeep(benchmark::State& state) {
    auto level = cVectorClip::create("level");
    auto place = cVectorClip::create("mcVehiclePlace");
    auto body = cVectorClip::create("_dmCarBody");
    auto marker = cVectorClip::create("mcA");
    level->addChild(place);
    place->addChild(body);
    body->addChild(marker);
    level->setX(-500);
    place->setY(20);
    body->setRotation(12.5);
    body->setScaleX(-1);
    marker->setX(-30);
    marker->setY(22);
    double x = 0.0;
    for (auto _ : state) {
        cPoint p = marker->localToGlobal(cPoint(x, 1.0));
        benchmark::DoNotOptimize(p);
        x += 0.25;
    }
}
BENCHMARK(BM_LocalToGlobalThreeDeep);

void BM_IndexRebuild(benchmark::State& state) {
    // What a change below mcHit costs once: the next test builds the index again.
    cLevelFixture f;
    double x = 0.0;
    for (auto _ : state) {
        f.strips->setX(x);
        x += 1.0;
        benchmark::DoNotOptimize(f.hit->hitTestPoint(f.probes[0].x, f.probes[0].y));
    }
}
BENCHMARK(BM_IndexRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace
