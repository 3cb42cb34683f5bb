// One whole game frame without drawing: the headless host's frame delivers the frame event to
// the game mode (physics in three substeps, the vehicle, camera and pictures, controls, save
// point, bonus, finish and wreck tests) and to every spinning coin. The level is the test
// level with 60 bonus entries, none of which the buggy reaches, so every frame tests the
// bounds of all of them.
#include <benchmark/benchmark.h>

#include "cGameTestEnv.h"
#include "platform/display/cKeyCode.h"

namespace {
struct cSixtyEntries : cTestLevel {
    cLevelNode getLevelDescription() override {
        cLevelNode root = cTestLevel::getLevelDescription();
        for (cLevelNode& layer : root.children) {
            if (layer.name == "BONUS_CONTAINER") {
                layer.children.clear();
                for (int i = 0; i < 50; ++i) {
                    layer.children.push_back(coin(1 + i % 4, 40.0 * i, -300));
                }
                for (int i = 0; i < 10; ++i) {
                    layer.children.push_back(clip("_FLD_BONUS_breakeble_b_box", 100.0 * i, -400,
                                                  {bitmap("_FLD_BONUS_breakeble_tmp_bitmaps_obj_box4b_png", -20, -43)}));
                }
            }
        }
        return root;
    }
};

void BM_GameFrame(benchmark::State& state) {
    cGameTestEnv::useLevel([] { return std::make_unique<cSixtyEntries>(); });
    cGameTestEnv::keepOverride(true);
    cGameTestEnv env(1);
    cGameTestEnv::keepOverride(false);
    env.step(30);  // built, the cover gone, the buggy standing on the start flat
    if (env.game() == nullptr || env.game()->bonuses().size() != 60) {
        state.SkipWithError("the level was not built with 60 entries");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        // Drive back and forth on the start flat so that wheels roll and the camera moves.
        if (frame % 48 == 0) {
            env.host.keyUp(cKeyCode::LEFT);
            env.host.keyDown(cKeyCode::RIGHT);
        } else if (frame % 48 == 24) {
            env.host.keyUp(cKeyCode::RIGHT);
            env.host.keyDown(cKeyCode::LEFT);
        }
        ++frame;
        env.host.step();
    }
    state.counters["entries"] = static_cast<double>(env.game()->bonuses().size());
}
}  // namespace

BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond);
