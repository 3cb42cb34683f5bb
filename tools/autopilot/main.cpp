// autopilot: finds input that plays a level to its finish, with the headless game itself,
// and writes it as a replay; then plays that replay once more from the start, exactly as
// `rovanel --headless --replay` does, and prints that run's JSON line.
//
//   autopilot --level N --out FILE.replay [--stars S] [--all-save-points] [--wrecks W]
//             [--wreck-after-save-point I] [--budget SECONDS] [--seed N] [--beam B]
//             [--segment FRAMES] [--max-frames N] [--path FILE] [--json FILE]
//             [--assets DIR] [--start FILE] [--plan "c12 s3 w1500:300 ..."] [--jobs N]
//             [--give-up kept|start|go-on] [--run-up FRAMES] [--stall FRAMES] [--stalls DIR]
//             [--until-plan] [--finish-after-plan] [--verbose]
//   autopilot --replay FILE.replay --path FILE     the path of a replay, without a search
//
// --start FILE.replay plays that input first (from the build frame on) and searches on from
// where it leaves the buggy. --plan gives goals to take in that order before the nearest
// ones: coin entries (c), save points (s) and waypoints (w x:y[:reach]). --jobs limits the
// plays run at once. --give-up says where a search goes on when it gives a goal up: from a
// play kept --run-up frames before the best play took up the goal (kept, the default), from
// the level's start, or from where it stands. --stalls DIR writes the best play at each
// give-up there as a replay (stall1.replay, ...), to look at where the search got stuck.
// --until-plan ends the search with the first play that has done every item of the plan and
// writes it (a stretch of the course, to go on from with --start). --finish-after-plan aims
// at the finish (and the save points still wanted) once the plan is done, instead of at the
// nearest coin left: for the last stretch of a course searched in stretches.
//
// --path writes the buggy's place in every frame of the clean run ("x y" lines) for the
// overview tool; --json writes the clean run's JSON line. The exit status is 0 when the
// clean run finished as asked, 1 when no such play was found, 2 on bad options.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "CAutopilot.h"
#include "CGameProcess.h"
#include "cCar.h"
#include "cGame.h"
#include "cMain.h"
#include "cRovanel.h"

#ifndef ROVANEL_BINARY_DIR
#define ROVANEL_BINARY_DIR "."
#endif

namespace {
int usage() {
    std::cerr << "usage: autopilot --level N --out FILE.replay [--stars S] [--all-save-points] [--wrecks W]\n"
                 "                 [--wreck-after-save-point I] [--budget SECONDS] [--seed N] [--beam B]\n"
                 "                 [--segment FRAMES] [--max-frames N] [--path FILE] [--json FILE]\n"
                 "                 [--assets DIR] [--start FILE] [--plan ITEMS] [--jobs N]\n"
                 "                 [--give-up kept|start|go-on] [--run-up FRAMES] [--stall FRAMES] [--stalls DIR]\n"
                 "                 [--until-plan] [--finish-after-plan] [--verbose]\n";
    return 2;
}

std::string makeStorage() {
    std::string base = (std::filesystem::temp_directory_path() / "rovanel-autopilot-XXXXXX").string();
    char* made = ::mkdtemp(base.data());
    return made != nullptr ? std::string(made) : base;
}
}  // namespace

int main(int argc, char** argv) {
    CAutopilot::COptions options;
    std::string out, pathFile, jsonFile, replayFile, startFile;
    std::string assets = std::string(ROVANEL_BINARY_DIR) + "/assets";
    if (const char* env = std::getenv("ROVANEL_ASSETS"); env && *env) assets = env;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (arg == "--level" && (v = next())) options.level = std::atoi(v);
        else if (arg == "--out" && (v = next())) out = v;
        else if (arg == "--stars" && (v = next())) options.stars = std::atoi(v);
        else if (arg == "--all-save-points") options.allSavePoints = true;
        else if (arg == "--wrecks" && (v = next())) options.wrecks = std::atoi(v);
        else if (arg == "--wreck-after-save-point" && (v = next())) options.wreckAfterSavePoint = std::atoi(v);
        else if (arg == "--budget" && (v = next())) options.budgetSeconds = std::strtod(v, nullptr);
        else if (arg == "--seed" && (v = next())) options.seed = static_cast<std::uint32_t>(std::strtoul(v, nullptr, 10));
        else if (arg == "--beam" && (v = next())) options.beam = std::atoi(v);
        else if (arg == "--segment" && (v = next())) options.segmentFrames = std::atoi(v);
        else if (arg == "--max-frames" && (v = next())) options.maxFrames = std::atoi(v);
        else if (arg == "--path" && (v = next())) pathFile = v;
        else if (arg == "--json" && (v = next())) jsonFile = v;
        else if (arg == "--assets" && (v = next())) assets = v;
        else if (arg == "--verbose") options.verbose = true;
        else if (arg == "--until-plan") options.untilPlan = true;
        else if (arg == "--finish-after-plan") options.finishAfterPlan = true;
        else if (arg == "--replay" && (v = next())) replayFile = v;
        else if (arg == "--start" && (v = next())) startFile = v;
        else if (arg == "--jobs" && (v = next())) options.jobs = std::atoi(v);
        else if (arg == "--stalls" && (v = next())) options.stallDir = v;
        else if (arg == "--run-up" && (v = next())) options.runUpFrames = std::atoi(v);
        else if (arg == "--stall" && (v = next())) options.stallFrames = std::atoi(v);
        else if (arg == "--plan" && (v = next())) {
            if (!CAutopilot::CPlanItem::parseList(v, options.plan)) return usage();
        } else if (arg == "--give-up" && (v = next())) {
            const std::string how = v;
            if (how == "kept") options.giveUp = CAutopilot::CGiveUp::FROM_KEPT_PLAY;
            else if (how == "start") options.giveUp = CAutopilot::CGiveUp::FROM_START;
            else if (how == "go-on") options.giveUp = CAutopilot::CGiveUp::GO_ON;
            else return usage();
        }
        else return usage();
    }
    auto writePath = [&](const cReplay& replay, const std::string& storageDir) {
        CGameProcess play(replay.level, assets, storageDir);
        std::ofstream path(pathFile);
        for (const auto& input : replay.frames) {
            play.step(input);
            if (cGame* g = play.game(); g != nullptr && g->isBuilt() && g->car() != nullptr) {
                path << g->car()->getCarPosX() << " " << g->car()->getCarPosY() << "\n";
            }
        }
    };
    if (!replayFile.empty()) {
        cReplay replay;
        std::string error;
        if (pathFile.empty()) return usage();
        if (!cReplay::load(replayFile, replay, error)) {
            std::cerr << "autopilot: " << error << "\n";
            return 2;
        }
        const std::string storageDir = makeStorage();
        writePath(replay, storageDir);
        std::error_code ignored;
        std::filesystem::remove_all(storageDir, ignored);
        return 0;
    }
    if (out.empty() || options.level < 1 || options.level > 9 || options.beam < 1 || options.segmentFrames < 1 ||
        options.segmentFrames > 200 || options.stars < 0 || options.stars > 3 || options.wrecks < 0 || options.jobs < 0 ||
        options.stallFrames < 1 || options.runUpFrames < 0) {
        return usage();
    }
    if (!startFile.empty()) {
        cReplay start;
        std::string error;
        if (!cReplay::load(startFile, start, error) || start.level != options.level) {
            std::cerr << "autopilot: " << (error.empty() ? "the start replay is of another level" : error) << "\n";
            return 2;
        }
        options.start = start.frames;
    }
    const std::string storage = makeStorage();
    options.makeGame = [&]() { return std::make_unique<CGameProcess>(options.level, assets, storage); };

    CAutopilot autopilot(options);
    CAutopilot::CFound found = autopilot.run();
    std::fprintf(stderr, "autopilot: %d rounds in %.1f s: %s\n", found.rounds, found.seconds,
                 found.ok ? "found" : found.message.c_str());
    std::error_code ignored;
    if (!found.ok) {
        std::filesystem::remove_all(storage, ignored);
        return 1;
    }
    std::string error;
    if (!found.replay.save(out, error)) {
        std::cerr << "autopilot: " << error << "\n";
        return 1;
    }
    // The clean run, as the program makes it.
    std::string json;
    int status = 0;
    {
        cHostOptions hostOptions;
        hostOptions.width = 960;
        hostOptions.height = 640;
        hostOptions.storageDirectory = storage;
        cHeadlessHost host(hostOptions);
        auto entry = std::make_shared<cMain>(host, assets);
        host.activate();
        cRovanel::instance()->setCurrentLevel(options.level);
        cRovanel::instance()->changeMode("Game");
        status = cReplayRunner::runHeadless(host, out, 0, "", 0, error, json);
        entry.reset();
    }
    std::cout << json << std::endl;
    if (!jsonFile.empty()) {
        std::ofstream(jsonFile) << json << "\n";
    }
    if (!pathFile.empty()) writePath(found.replay, storage);
    std::filesystem::remove_all(storage, ignored);
    const bool asked = options.untilPlan || (json.find("\"finished\":true") != std::string::npos && status == 0);
    return asked ? 0 : 1;
}
