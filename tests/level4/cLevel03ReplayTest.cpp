// The committed replays of level 4, each played headless from the start exactly as
// `rovanel --headless --replay FILE` plays it, giving its committed JSON line.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

#include "cCar.h"
#include "cGameTestEnv.h"

namespace {

std::string replayDir() { return cGameTestEnv::sourceDir() + "/tests/level4/replays/"; }

// Gives the first line without its line ending. getline has already taken the '\n', so the loop
// matters for the '\r' of a file with CRLF endings. A missing or empty file yields an empty string
// rather than an error.
std::string readLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    return line;
}

// The program's own sequence for a headless run with a replay.
std::string playAsTheProgram(const std::string& replay) {
    // mkdtemp writes over the six X's in place, so the template has to be a writable string.
    // Afterwards storage holds the real directory name, which both the host options and the
    // clean-up use.
    std::string storage = (std::filesystem::temp_directory_path() / "rovanel-level4-XXXXXX").string();
    if (mkdtemp(storage.data()) == nullptr) return "no storage";
    std::string json, error;
    {
        // The inner block ends the host's life before its storage directory is removed below.
        cHeadlessHost host(cGameTestEnv::options(storage));
        auto entry = std::make_shared<cMain>(host, cGameTestEnv::assetsDir());
        host.activate();
        cReplay r;
        // A replay that does not load returns its error text in place of the JSON, so the caller's
        // comparison fails and prints the reason.
        if (!cReplay::load(replay, r, error)) return error;
        cRovanel::instance()->setCurrentLevel(r.level);
        cRovanel::instance()->changeMode("Game");
        cReplayRunner::runHeadless(host, replay, 0, "", 0, error, json);
        entry.reset();
    }
    std::error_code ignored;
    // The error_code overload does not throw, so a directory that cannot be removed leaves the
    // result of the run alone.
    std::filesystem::remove_all(storage, ignored);
    return json;
}

// The same run, frame by frame, with a look at the game mode after each frame.
void playWatching(const std::string& replay, const std::function<void(cGame&)>& watch) {
    std::string storage = (std::filesystem::temp_directory_path() / "rovanel-level4-XXXXXX").string();
    // An ASSERT in here ends this helper and not the test that called it, so the caller needs
    // checks of its own that fail when no frame was watched.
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
        // Input goes in before the step and observe comes after it, so watch sees the game as this
        // frame left it. The game is looked up anew after each step, and frames without a built
        // game are passed over.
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

TEST(Level4Replays, EachGivesItsCommittedResult) {
    int played = 0;
    if (std::filesystem::is_directory(replayDir())) {
        for (const auto& entry : std::filesystem::directory_iterator(replayDir())) {
            if (entry.path().extension() != ".replay") continue;
            // level4-wreck.replay, for example, is paired with level4-wreck.json in the same
            // directory.
            const std::string json = entry.path().parent_path() / (entry.path().stem().string() + ".json");
            ASSERT_TRUE(std::filesystem::exists(json)) << json;
            EXPECT_EQ(playAsTheProgram(entry.path().string()), readLine(json)) << entry.path();
            ++played;
        }
    }
    if (played == 0) GTEST_SKIP() << "no replay of level 4 committed yet";
}

// Three stars, every save point reached (in the tree's numbering), no wreck.
TEST(Level4Replays, ThreeStarsThroughEverySavePoint) {
    ASSERT_TRUE(std::filesystem::exists(replayDir() + "level4-three-stars.replay"));
    const std::string stars = readLine(replayDir() + "level4-three-stars.json");
    EXPECT_NE(stars.find("\"finished\":true"), std::string::npos);
    EXPECT_NE(stars.find("\"stars\":3"), std::string::npos);
    EXPECT_NE(stars.find("\"wrecks\":0"), std::string::npos);
    for (const char* point : {"1", "2", "3"}) {
        const auto list = stars.find("\"savePoints\":[");
        ASSERT_NE(list, std::string::npos);
        // The slice stops before the closing bracket, so digits elsewhere in the JSON cannot count
        // as save points.
        const std::string reached = stars.substr(list, stars.find(']', list) - list);
        EXPECT_NE(reached.find(point), std::string::npos) << "save point " << point << " in " << reached;
    }
}

TEST(Level4Replays, TheWreckIsRebuiltAtASavePointAndStillFinishes) {
    const std::string path = replayDir() + "level4-wreck.replay";
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "no wreck replay of level 4 yet";
    int wrecks = 0;
    int wrecksAtASavePoint = 0;
    bool finished = false;
    playWatching(path, [&](cGame& game) {
        // Acts on the frame in which the count rises, since wrecks keeps the last count seen.
        // Index 0 is the start, so 1 and up are save points proper.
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
