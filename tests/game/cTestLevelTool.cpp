// The game mode's test level as a tool:
//
//   game_test_level replays <folder>              the committed replays, made again
//   game_test_level snapshots <folder> <frame>... pictures of the clean replay at those frames
//   game_test_level play [--record FILE]         the test level in a window (touch and keys)
//   game_test_level replay FILE                  a replay of the test level, headless: its JSON
//   game_test_level dialogs <folder>             pictures of the pause and restart dialogs
//
// The replays come from a scripted driver that looks at the buggy's place and speed each frame
// and holds buttons and keys like a player would. The input it holds is recorded frame by
// frame into a replay; the run's result is written next to it. Make them again only when the
// physics or the rules changed on purpose.
#include <cstdio>
#include <cstdlib>
#include <vector>
#include <string>

#include "cCar.h"
#include "cGameTestEnv.h"
#include "platform/sdl/cSdlHost.h"

namespace {
struct cDriver {
    bool careless = false;  // flies into the hanging wall at full speed
    bool useKeys = false;   // drives with the arrow keys instead of the buttons
    bool turnAtStart = false;
    double lastX = 0.0;
    int frame = 0;

    cReplay::cFrameInput decide(cGame* game) {
        cReplay::cFrameInput in;
        ++frame;
        if (game == nullptr || !game->isBuilt() || game->car() == nullptr) {
            return in;
        }
        const double x = game->car()->getCarPosX();
        const double v = x - lastX;
        lastX = x;
        // Taps on the turn button while waiting at the start: the first comes within the
        // cool-down and is refused, the second turns the buggy round, the third back.
        if (turnAtStart && (frame == 5 || frame == 20 || frame == 34)) {
            in.turnTaps = 1;
        }
        if (turnAtStart && frame < 40) {
            return in;
        }
        bool careful = !careless || game->wrecks() > 0;
        double target = 1e9;
        if (careful && x >= 1700 && x < 2330) {
            target = 6;
        }
        int drive = 0;  // 0 slot 0 (drive right), 1 slot 1 (drive left), -1 nothing
        if (v > target + 2) {
            drive = 1;
        } else if (v > target) {
            drive = -1;
        }
        if (drive >= 0) {
            (useKeys ? in.keys : in.touch)[static_cast<std::size_t>(drive)] = true;
        }
        return in;
    }
};

bool make(const std::string& folder, const std::string& name, cDriver driver) {
    cGameTestEnv env(1);
    cReplayRunner runner(env.host);
    cReplay replay;
    replay.level = 1;
    for (int frame = 0; frame < 2400 && !runner.levelEnded(); ++frame) {
        cReplay::cFrameInput in = driver.decide(env.game());
        if (runner.result().finished) {
            in = cReplay::cFrameInput();
        }
        replay.frames.push_back(in);
        runner.feed(in);
        env.host.step();
        runner.observe();
    }
    std::string error;
    if (!replay.save(folder + "/" + name + ".replay", error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    std::FILE* json = std::fopen((folder + "/" + name + ".json").c_str(), "w");
    if (json == nullptr) {
        return false;
    }
    std::fprintf(json, "%s\n", runner.result().toJson().c_str());
    std::fclose(json);
    std::printf("%s: %s\n", name.c_str(), runner.result().toJson().c_str());
    return true;
}
}  // namespace

int snapshots(const std::string& folder, const std::vector<int>& frames) {
    cGameTestEnv env(1);
    cReplay replay;
    std::string error;
    if (!cReplay::load(cGameTestEnv::sourceDir() + "/tests/game/replays/test-clean.replay", replay, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    cReplayRunner runner(env.host);
    for (std::size_t f = 0; f < replay.frames.size(); ++f) {
        runner.feed(replay.frames[f]);
        env.host.step();
        for (int wanted : frames) {
            if (static_cast<int>(f) == wanted) {
                std::string path = folder + "/test-level-" + std::to_string(wanted) + ".png";
                if (!env.host.saveSnapshot(path, &error)) {
                    std::fprintf(stderr, "%s\n", error.c_str());
                    return 1;
                }
            }
        }
    }
    return 0;
}

int dialogs(const std::string& folder) {
    std::string error;
    for (bool pause : {true, false}) {
        cGameTestEnv env(1);
        env.step(20);
        cGame* game = env.game();
        if (pause) {
            game->showMenu(true);
        } else {
            game->showMenuRestartLevel(true);
        }
        env.step();
        const std::string path = folder + (pause ? "/test-level-pause.png" : "/test-level-restart.png");
        if (!env.host.saveSnapshot(path, &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}

int play(const std::string& recordPath) {
    cGameTestEnv::useLevel();
    cHostOptions options;
    std::string error;
    std::unique_ptr<IHost> host = cSdlHost::create(options, &error);
    if (!host) {
        std::fprintf(stderr, "no window: %s\n", error.c_str());
        return 1;
    }
    auto entry = std::make_shared<cMain>(*host, cGameTestEnv::assetsDir());
    cReplayRecorder recorder;
    if (!recordPath.empty()) {
        recorder.attach(host->stage());
    }
    cRovanel::instance()->setCurrentLevel(1);
    cRovanel::instance()->changeMode("Game");
    host->run();
    if (!recordPath.empty() && !recorder.replay().save(recordPath, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    entry.reset();
    return 0;
}

int main(int argc, char** argv) {
    const std::string command = argc >= 2 ? argv[1] : "";
    if (command == "snapshots" && argc >= 3) {
        std::vector<int> frames;
        for (int i = 3; i < argc; ++i) {
            frames.push_back(std::atoi(argv[i]));
        }
        return snapshots(argv[2], frames);
    }
    if (command == "dialogs" && argc >= 3) {
        return dialogs(argv[2]);
    }
    if (command == "replay" && argc >= 3) {
        cGameTestEnv env(1);
        cReplay replay;
        std::string error;
        if (!cReplay::load(argv[2], replay, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
        cReplayRunner runner(env.host);
        std::printf("%s\n", runner.run(&replay, 0).toJson().c_str());
        return 0;
    }
    if (command == "play") {
        return play(argc >= 4 && std::string(argv[2]) == "--record" ? argv[3] : "");
    }
    if (command != "replays" || argc < 3) {
        std::fprintf(stderr,
                     "usage: game_test_level replays <folder> | snapshots <folder> <frame>... | play [--record FILE]"
                     " | replay FILE | dialogs <folder>\n");
        return 2;
    }
    const std::string folder = argv[2];
    cDriver clean;
    clean.turnAtStart = true;
    cDriver wreck;
    wreck.careless = true;
    cDriver keys;
    keys.useKeys = true;
    bool ok = make(folder, "test-clean", clean) && make(folder, "test-wreck", wreck) && make(folder, "test-keys", keys);
    return ok ? 0 : 1;
}
