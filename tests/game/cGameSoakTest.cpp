// One hour of game time of random play on the test level and on every level whose collision
// clip is drawn: held buttons and keys, turns, dialogs opened and closed, restarts. Nothing may
// crash, no position may become not-a-number, and memory may not grow after the first minute.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>

#include "cCar.h"
#include "cGameTestEnv.h"
#include "platform/display/cKeyCode.h"
#include "tovrin/CParticleEngine.h"

namespace {
long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return 0;
}

void tap(cGameTestEnv& env, const cDisplayObject& button, int id) {
    cRectangle r = button.getBounds(nullptr);
    env.host.touchBegan(id, r.x + r.width / 2, r.y + r.height / 2);
    env.host.touchEnded(id, r.x + r.width / 2, r.y + r.height / 2);
}
}  // namespace

namespace {
// The collision clip of each level in play order, by its class number.
const char* const LEVEL_CLIPS[10] = {"",
                                     "exLevel7_collision",
                                     "exLevel1_collision",
                                     "exLevel2_collision",
                                     "exLevel3_collision",
                                     "exLevel4_collision",
                                     "exLevel5_collision",
                                     "exLevel6_collision",
                                     "exLevel8_collision",
                                     "exLevel9_collision"};

// 0: the test level; 1 to 9: the levels in play order.
class GameSoak : public ::testing::TestWithParam<int> {};
}  // namespace

INSTANTIATE_TEST_SUITE_P(Levels, GameSoak, ::testing::Range(0, 10), [](const ::testing::TestParamInfo<int>& param) {
    return param.param == 0 ? std::string("testLevel") : "level" + std::to_string(param.param);
});

TEST_P(GameSoak, AnHourOfRandomPlay) {
    constexpr int FRAMES = 24 * 3600;
    constexpr int MINUTE = 24 * 60;
    const int level = GetParam();
    if (level > 0 &&
        !std::filesystem::exists(cGameTestEnv::assetsDir() + "clips/" + LEVEL_CLIPS[level] + ".svg")) {
        GTEST_SKIP() << "level " << level << " has no collision clip yet";
    }
    cGameTestEnv env(level == 0 ? 1 : level, level == 0);
    std::mt19937 random(20261226);
    cReplayRunner runner(env.host);
    cReplay::cFrameInput held;
    long afterFirstMinute = 0;
    long peak = 0;
    int restarts = 0, dialogs = 0, levelEnds = 0;
    for (int frame = 0; frame < FRAMES; ++frame) {
        cGame* game = env.game();
        if (game == nullptr) {
            // The level ended or the main menu came up: back into the game.
            levelEnds += 1;
            env.root()->changeMode("Game");
            env.step();
            continue;
        }
        if (frame % 12 == 0) {
            for (std::size_t i = 0; i < 4; ++i) {
                held.touch[i] = random() % 3 == 0;
                held.keys[i] = random() % 5 == 0;
            }
            held.turnTaps = random() % 8 == 0 ? 1 : 0;
        } else {
            held.turnTaps = 0;
        }
        runner.feed(held);
        if (game->isBuilt() && random() % 400 == 0) {
            if (!game->isDialogOpen()) {
                tap(env, random() % 2 ? *game->buttonMenu() : *game->buttonRestart(), 501);
                dialogs += 1;
            } else if (game->dialogButtonResume()) {
                bool leave = random() % 4 == 0;
                tap(env, leave ? *game->dialogButtonMainMenu() : *game->dialogButtonResume(), 502);
                restarts += leave ? 1 : 0;
            }
        }
        env.step();
        game = env.game();
        if (game != nullptr && game->isBuilt()) {
            for (const auto& p : game->engine()->getParticles()) {
                ASSERT_TRUE(std::isfinite(p->pos().x) && std::isfinite(p->pos().y)) << "frame " << frame;
            }
            ASSERT_TRUE(std::isfinite(game->car()->getCarPosX()) && std::isfinite(game->car()->getCarPosY()));
        }
        if (frame == MINUTE) {
            afterFirstMinute = residentKilobytes();
        }
        if (frame > MINUTE) {
            peak = std::max(peak, residentKilobytes());
        }
    }
    std::printf("soak of %s: %d dialogs, %d left or restarted, %d new plays; memory %ld kB after a minute, %ld kB at most\n",
                level == 0 ? "the test level" : ("level " + std::to_string(level)).c_str(), dialogs, restarts,
                levelEnds, afterFirstMinute, peak);
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer keeps freed memory in quarantine, so the resident size grows without a
    // leak; its leak checker at exit speaks for memory instead.
    (void)peak;
#else
    // A few hundred kilobytes of slack for the allocator; a leak per frame or per play would
    // show as many megabytes over the hour.
    EXPECT_LE(peak, afterFirstMinute + 2048);
#endif
}
