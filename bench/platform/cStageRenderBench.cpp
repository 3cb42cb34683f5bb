// Drawing a level-sized stage: 1,200 atlas pictures over 10,000 units, the camera over one
// part of it, at 960 by 640, every frame read back so that the drawing is really done.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/display/IRenderer.h"
#include "platform/display/cImage.h"
#include "platform/display/cSprite.h"
#include "platform/display/cStage.h"
#include "platform/display/cTextureAtlas.h"
#include "platform/sdl/cSdlHost.h"
#include "platform/sdl/cSoftwareCanvas.h"

namespace {
constexpr int PICTURES = 1200;
constexpr double LEVEL_WIDTH = 10000.0;
// Must match the four-by-four grid that makeAtlas paints: a seventeenth frame would get y = (16 /
// 4) * 128 = 512, just below the last row of the picture.
constexpr int FRAMES_IN_ATLAS = 16;

// A 1024x512 atlas of 16 frames, each 256x128 with its own colour and a lighter border.
std::shared_ptr<cTextureAtlas> makeAtlas() {
    const int w = 1024, h = 512;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Frames count row by row: the pixel x = 300, y = 200 gives (200 / 128) * 4 + 300 /
            // 256 = 5. The XML below places its frames in the same order.
            int f = (y / 128) * 4 + x / 256;
            bool border = (x % 256) < 6 || (x % 256) > 249 || (y % 128) < 6 || (y % 128) > 121;
            std::uint8_t* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
            // With f at most 15, red stays at or below 235 and green at or above 65, so neither
            // wraps in its byte.
            p[0] = static_cast<std::uint8_t>(border ? 240 : 40 + f * 13);
            p[1] = static_cast<std::uint8_t>(border ? 240 : 200 - f * 9);
            p[2] = static_cast<std::uint8_t>(border ? 240 : (f * 37) % 255);
            // The lower right 55 by 27 pixels of each frame become transparent, border included,
            // so the pictures are not plain opaque rectangles.
            p[3] = static_cast<std::uint8_t>((x % 256) > 200 && (y % 128) > 100 ? 0 : 255);  // a cut corner
        }
    }
    auto tex = cTexture::fromData(std::make_shared<cTextureData>(w, h, std::move(px), "bench atlas"));
    std::string xml = "<TextureAtlas imagePath=\"bench.png\">";
    for (int f = 0; f < FRAMES_IN_ATLAS; ++f) {
        xml += "<SubTexture name=\"frame" + std::to_string(f) + "\" x=\"" + std::to_string((f % 4) * 256) + "\" y=\"" +
               std::to_string((f / 4) * 128) + "\" width=\"256\" height=\"128\"/>";
    }
    xml += "</TextureAtlas>";
    return cTextureAtlas::parse(tex, xml, "bench atlas");
}

// The level: pictures spread evenly over its width with varied turns and sizes (fixed seed).
std::shared_ptr<cSprite> makeLevel(const cTextureAtlas& atlas) {
    auto level = std::make_shared<cSprite>();
    std::uint32_t seed = 12345;
    auto rnd = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves a 24-bit number; divided by 2^24 it lies from 0 up to,
        // but not including, 1.
        return static_cast<double>(seed >> 8) / 16777216.0;
    };
    for (int i = 0; i < PICTURES; ++i) {
        auto img = std::make_shared<cImage>(atlas.getTexture("frame" + std::to_string(i % FRAMES_IN_ATLAS)));
        // Neighbours start about 8.3 units apart, far less than a frame's width, so pictures
        // overlap heavily. Picture 600 lands between 5000 and 5020.
        img->setPosition(LEVEL_WIDTH * i / PICTURES + rnd() * 20.0, rnd() * 600.0);
        img->setRotation((rnd() - 0.5) * 1.2);
        img->setScale(0.3 + rnd() * 0.6);
        // Every seventh picture is mirrored. This has to follow setScale, because it negates the
        // scale just chosen.
        if (i % 7 == 0) img->setScaleX(-img->scaleX());
        level->addChild(img);
    }
    return level;
}

// Has to run before the host is created, since SDL reads these variables when it starts its
// subsystems. Values already set by the caller are kept.
void ensureVideoDriver() {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
}

void drawInWindow(benchmark::State& state, const std::string& driver) {
    ensureVideoDriver();
    cHostOptions o;
    o.width = 960;
    o.height = 640;
    o.renderDriver = driver;
    o.storageDirectory = "/tmp/rovanel-bench-storage";
    std::string err;
    auto host = cSdlHost::create(o, &err);
    if (!host) {
        state.SkipWithError(("no window: " + err).c_str());
        return;
    }
    auto atlas = makeAtlas();
    auto level = makeLevel(*atlas);
    host->stage().addChild(level);
    double camera = 0.0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        // The camera wraps before its 960-unit view passes the level's end: 9028 + 37 = 9065
        // becomes 25.
        camera = std::fmod(camera + 37.0, LEVEL_WIDTH - 960.0);
        // Only the container moves; the pictures keep their own positions.
        level->setX(-camera);
        host->drawStage();
        // Read before present, because SDL does not guarantee the back buffer's contents
        // afterwards.
        std::vector<std::uint8_t> px = host->readPixels();
        host->present();
        bytes += px.size();
        benchmark::DoNotOptimize(px.data());
    }
    // An empty driver name does not tell which renderer was used, so the label records it.
    state.SetLabel(host->rendererName());
    state.counters["drawCalls"] = host->drawCalls();
    // A total over all iterations, in millions of bytes, so it grows with the length of the run.
    state.counters["readBackMB"] = static_cast<double>(bytes) / 1e6;
}

void BM_DrawLevelAccelerated(benchmark::State& state) { drawInWindow(state, ""); }
void BM_DrawLevelSdlSoftware(benchmark::State& state) { drawInWindow(state, "software"); }

// The stage walk alone, with a renderer that only counts: what leaving out the pictures off
// the screen costs.
class cCountingRenderer : public IRenderer {
public:
    // Restarting here keeps the count to one frame instead of the whole run.
    void beginFrame(int, int, std::uint32_t) override { quads = 0; }
    void drawTexturedQuad(const cTextureData&, const cPoint[4], double, double, double, double, std::uint32_t,
                          double) override {
        ++quads;
    }
    void drawColorQuad(const cPoint[4], std::uint32_t, double) override { ++quads; }
    void endFrame() override {}
    int quads = 0;
};

void BM_WalkLevelWithoutDrawing(benchmark::State& state) {
    auto stage = std::make_shared<cStage>(960, 640);
    auto atlas = makeAtlas();
    auto level = makeLevel(*atlas);
    stage->addChild(level);
    cCountingRenderer r;
    double camera = 0.0;
    for (auto _ : state) {
        // The same camera path as in drawInWindow, so the two timings cover the same views.
        camera = std::fmod(camera + 37.0, LEVEL_WIDTH - 960.0);
        level->setX(-camera);
        stage->renderStage(r);
        benchmark::DoNotOptimize(r.quads);
    }
    // Taken from the last camera position, not an average over the run.
    state.counters["quadsDrawn"] = r.quads;
}

// Snapshots use SDL's software renderer on a surface.
void BM_SnapshotCanvas(benchmark::State& state) {
    auto stage = std::make_shared<cStage>(960, 640);
    auto atlas = makeAtlas();
    auto level = makeLevel(*atlas);
    stage->addChild(level);
    cSoftwareCanvas canvas(960, 640);
    for (auto _ : state) {
        // The level stays at x = 0, so every iteration draws the same view.
        stage->renderStage(canvas);
        auto px = canvas.pixels();
        benchmark::DoNotOptimize(px.data());
    }
}
}  // namespace

// Frames take long here, so a longer minimum time gathers enough of them for a steady mean.
BENCHMARK(BM_DrawLevelAccelerated)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_DrawLevelSdlSoftware)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_WalkLevelWithoutDrawing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SnapshotCanvas)->Unit(benchmark::kMillisecond);

// Supplies main for the program; benchmark files linked with this one only register their cases.
BENCHMARK_MAIN();
