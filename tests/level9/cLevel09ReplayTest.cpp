// The committed replays of level 9, each played headless from the start exactly as
// `rovanel --headless --replay FILE` plays it, giving its committed JSON line.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

#include "cCar.h"
#include "cGameTestEnv.h"

namespace {

std::string replayDir() { return cGameTestEnv::sourceDir() + "/tests/level9/replays/"; }

std::string readLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    return line;
}

std::string makeStorage() {
    std::string storage = (std::filesystem::temp_directory_path() / "rovanel-level9-XXXXXX").string();
    return mkdtemp(storage.data()) == nullptr ? std::string() : storage;
}

// The program's own sequence for a headless run with a replay.
std::string playAsTheProgram(const std::string& replay) {
    const std::string storage = makeStorage();
    if (storage.empty()) return "no storage";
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
    const std::string storage = makeStorage();
    ASSERT_FALSE(storage.empty());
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

TEST(Level9Replays, EachGivesItsCommittedResult) {
    int played = 0;
    if (std::filesystem::is_directory(replayDir())) {
        for (const auto& entry : std::filesystem::directory_iterator(replayDir())) {
            if (entry.path().extension() != ".replay") continue;
            const std::string json = entry.path().parent_path() / (entry.path().stem().string() + ".json");
            ASSERT_TRUE(std::filesystem::exists(json)) << json;
            EXPECT_EQ(playAsTheProgram(entry.path().string()), readLine(json)) << entry.path();
            ++played;
        }
    }
    if (played == 0) GTEST_SKIP() << "no replay of level 9 committed yet";
}

// Three stars, every save point reached (their numbers are the tree's, so the course meets them
// as 1, 4, 2, 3), no wreck, and the last level's end.
TEST(Level9Replays, ThreeStarsThroughEverySavePoint) {
    const std::string path = replayDir() + "level9-three-stars.replay";
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "no three-star replay of level 9 yet";
    const std::string stars = readLine(replayDir() + "level9-three-stars.json");
    EXPECT_NE(stars.find("\"finished\":true"), std::string::npos) << stars;
    EXPECT_NE(stars.find("\"levelEnded\":true"), std::string::npos) << stars;
    EXPECT_NE(stars.find("\"stars\":3"), std::string::npos) << stars;
    EXPECT_NE(stars.find("\"wrecks\":0"), std::string::npos) << stars;
    const auto list = stars.find("\"savePoints\":[");
    ASSERT_NE(list, std::string::npos);
    const std::string points = stars.substr(list, stars.find(']', list) - list);
    for (const char* savePoint : {"1", "2", "3", "4"}) {
        EXPECT_NE(points.find(savePoint), std::string::npos) << "save point " << savePoint << " in " << points;
    }
}

// The best play committed so far when three stars are out of reach: finished with two stars,
// every save point reached (1, 4 and 2 on the way up, 3 at the top of the steep climb), no wreck.
TEST(Level9Replays, EverySavePointWithoutAWreck) {
    const std::string path = replayDir() + "level9-every-save-point.replay";
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "no every-save-point replay of level 9 yet";
    const std::string result = readLine(replayDir() + "level9-every-save-point.json");
    EXPECT_NE(result.find("\"finished\":true"), std::string::npos) << result;
    EXPECT_NE(result.find("\"levelEnded\":true"), std::string::npos) << result;
    EXPECT_NE(result.find("\"stars\":2"), std::string::npos) << result;
    EXPECT_NE(result.find("\"wrecks\":0"), std::string::npos) << result;
    const auto list = result.find("\"savePoints\":[");
    ASSERT_NE(list, std::string::npos);
    const std::string points = result.substr(list, result.find(']', list) - list);
    for (const char* savePoint : {"1", "2", "3", "4"}) {
        EXPECT_NE(points.find(savePoint), std::string::npos) << "save point " << savePoint << " in " << points;
    }
}

// A wreck after a save point: the new buggy stands at that save point, and the play goes on to
// the finish with the coins taken before the wreck still taken.
TEST(Level9Replays, TheWreckIsRebuiltAtASavePointAndStillFinishes) {
    const std::string path = replayDir() + "level9-wreck.replay";
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "no wreck replay of level 9 yet";
    int wrecks = 0;
    int wrecksAtASavePoint = 0;
    int coinsBefore = -1;
    bool finished = false;
    playWatching(path, [&](cGame& game) {
        if (game.wrecks() > wrecks) {
            wrecks = game.wrecks();
            if (game.currentSavePointIndex() >= 1) {
                ++wrecksAtASavePoint;
                const cPoint at = game.savePoints()[static_cast<std::size_t>(game.currentSavePointIndex())];
                EXPECT_NEAR(game.car()->getCarPosX(), at.x, 60.0);
                EXPECT_NEAR(game.car()->getCarPosY(), at.y, 60.0);
                EXPECT_GE(game.levelScores(), coinsBefore) << "coins taken before the wreck stay taken";
            }
        }
        coinsBefore = game.levelScores();
        finished = finished || game.isLevelDone();
    });
    EXPECT_GE(wrecksAtASavePoint, 1);
    EXPECT_TRUE(finished);
}

}  // namespace
