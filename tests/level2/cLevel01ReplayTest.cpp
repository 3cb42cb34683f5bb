// The committed replays of level 2, each played headless from the start exactly as
// `rovanel --headless --replay FILE` plays it, giving its committed JSON line.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <set>
#include <sstream>

#include "cCar.h"
#include "cGameTestEnv.h"

namespace {

std::string replayDir() { return cGameTestEnv::sourceDir() + "/tests/level2/replays/"; }

std::string readLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    return line;
}

// The program's own sequence for a headless run with a replay.
std::string playAsTheProgram(const std::string& replay) {
    std::string storage = (std::filesystem::temp_directory_path() / "rovanel-level2-XXXXXX").string();
    if (mkdtemp(storage.data()) == nullptr) return "no storage";
    std::string json, error;
    {
        cHeadlessHost host(cGameTestEnv::options(storage));
        auto entry = std::make_shared<cMain>(host, cGameTestEnv::assetsDir());
        host.activate();
        cReplay r;
        if (!cReplay::load(replay, r, error)) return error;
        cRovanel::instance()->setCurrentLevel(r.level);
        cRovanel::instance()->changeMode("Game");
        cReplayRunner::runHeadless(host, replay, 0, "", 0, error, json);
        entry.reset();
    }
    std::error_code ignored;
    std::filesystem::remove_all(storage, ignored);
    return json;
}

// The same run, frame by frame, with a look at the game mode after each frame.
void playWatching(const std::string& replay, const std::function<void(cGame&)>& watch) {
    std::string storage = (std::filesystem::temp_directory_path() / "rovanel-level2-XXXXXX").string();
    ASSERT_NE(mkdtemp(storage.data()), nullptr);
    {
        cHeadlessHost host(cGameTestEnv::options(storage));
        auto entry = std::make_shared<cMain>(host, cGameTestEnv::assetsDir());
        host.activate();
        cReplay r;
        std::string error;
        ASSERT_TRUE(cReplay::load(replay, r, error)) << error;
        cRovanel::instance()->setCurrentLevel(r.level);
        cRovanel::instance()->changeMode("Game");
        cReplayRunner runner(host);
        for (const auto& input : r.frames) {
            runner.feed(input);
            host.step();
            runner.observe();
            if (cGame* game = cReplayRunner::findGame(host.stage()); game != nullptr && game->isBuilt()) watch(*game);
        }
        entry.reset();
    }
    std::error_code ignored;
    std::filesystem::remove_all(storage, ignored);
}

const char* const REPLAYS[] = {"level2-three-stars", "level2-wreck"};

TEST(Level2Replays, EachGivesItsCommittedResult) {
    for (const char* name : REPLAYS) {
        const std::string path = replayDir() + name + ".replay";
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        EXPECT_EQ(playAsTheProgram(path), readLine(replayDir() + name + ".json")) << name;
    }
}

// Three stars, every save point reached (the raised ones on the roofs and the wall among
// them), no wreck, and the level end ran.
TEST(Level2Replays, ThreeStarsThroughEverySavePoint) {
    const std::string json = readLine(replayDir() + "level2-three-stars.json");
    EXPECT_NE(json.find("\"finished\":true"), std::string::npos);
    EXPECT_NE(json.find("\"levelEnded\":true"), std::string::npos);
    EXPECT_NE(json.find("\"stars\":3"), std::string::npos);
    EXPECT_NE(json.find("\"coinsInLevel\":62"), std::string::npos);
    EXPECT_NE(json.find("\"wrecks\":0"), std::string::npos);
    std::set<int> reached;
    playWatching(replayDir() + "level2-three-stars.replay", [&](cGame& game) {
        EXPECT_EQ(game.wrecks(), 0);
        reached.insert(game.currentSavePointIndex());
    });
    EXPECT_EQ(reached, (std::set<int>{0, 1, 2, 3, 4, 5}));
}

TEST(Level2Replays, TheWreckIsRebuiltAtASavePointAndStillFinishes) {
    const std::string path = replayDir() + "level2-wreck.replay";
    int wrecks = 0;
    int wrecksAtASavePoint = 0;
    bool finished = false;
    playWatching(path, [&](cGame& game) {
        if (game.wrecks() > wrecks) {
            wrecks = game.wrecks();
            if (game.currentSavePointIndex() >= 1) {
                ++wrecksAtASavePoint;
                // The new buggy stands at the save point: 100 above its node, on the ground there.
                const cPoint at = game.savePoints()[static_cast<std::size_t>(game.currentSavePointIndex())];
                EXPECT_NEAR(game.car()->getCarPosX(), at.x, 60.0);
            }
        }
        finished = finished || game.isLevelDone();
    });
    EXPECT_GE(wrecksAtASavePoint, 1);
    EXPECT_TRUE(finished);
}

}  // namespace
