// The committed replays of one level, each played headless from the start exactly as
// `rovanel --headless --replay FILE` plays it, giving its committed JSON line; the three-star
// run through every save point without a wreck, and a wreck rebuilt at a save point that
// still finishes. A level's CMakeLists compiles this file in through rovanel_level_checks,
// with the level's play number (LEVEL_IN_PLAY_ORDER), the test suite's name
// (LEVEL_REPLAY_SUITE) and whether its two replays must be there (LEVEL_REPLAYS_REQUIRED).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "cCar.h"
#include "cGameTestEnv.h"

namespace {

const std::string LEVEL = "level" + std::to_string(LEVEL_IN_PLAY_ORDER);

std::string replayDir() { return cGameTestEnv::sourceDir() + "/tests/" + LEVEL + "/replays/"; }

std::string readLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    return line;
}

// A private storage folder for one run, gone afterwards.
class cStorage {
public:
    cStorage() : m_path((std::filesystem::temp_directory_path() / ("rovanel-" + LEVEL + "-XXXXXX")).string()) {
        m_made = mkdtemp(m_path.data()) != nullptr;
    }
    ~cStorage() {
        std::error_code ignored;
        if (m_made) std::filesystem::remove_all(m_path, ignored);
    }
    bool made() const { return m_made; }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
    bool m_made = false;
};

// The program's own sequence for a headless run with a replay.
std::string playAsTheProgram(const std::string& replay) {
    cStorage storage;
    if (!storage.made()) return "no storage";
    std::string json, error;
    cHeadlessHost host(cGameTestEnv::options(storage.path()));
    auto entry = std::make_shared<cMain>(host, cGameTestEnv::assetsDir());
    host.activate();
    cReplay r;
    if (!cReplay::load(replay, r, error)) return error;
    cRovanel::instance()->setCurrentLevel(r.level);
    cRovanel::instance()->changeMode("Game");
    cReplayRunner::runHeadless(host, replay, 0, "", 0, error, json);
    entry.reset();
    return json;
}

// The same run, frame by frame, with a look at the game mode after each frame.
void playWatching(const std::string& replay, const std::function<void(cGame&)>& watch) {
    cStorage storage;
    ASSERT_TRUE(storage.made());
    cHeadlessHost host(cGameTestEnv::options(storage.path()));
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

// A replay a done level must have; while a level is not done, its checks skip without it.
bool present(const std::string& path) {
    if (std::filesystem::exists(path)) return true;
    if (LEVEL_REPLAYS_REQUIRED) ADD_FAILURE() << "missing " << path;
    return false;
}

TEST(LEVEL_REPLAY_SUITE, EachGivesItsCommittedResult) {
    int played = 0;
    if (std::filesystem::is_directory(replayDir())) {
        for (const auto& file : std::filesystem::directory_iterator(replayDir())) {
            if (file.path().extension() != ".replay") continue;
            const std::filesystem::path json = file.path().parent_path() / (file.path().stem().string() + ".json");
            ASSERT_TRUE(std::filesystem::exists(json)) << json;
            EXPECT_EQ(playAsTheProgram(file.path().string()), readLine(json.string())) << file.path();
            ++played;
        }
    }
    if (played == 0 && !LEVEL_REPLAYS_REQUIRED) GTEST_SKIP() << "no replay of " << LEVEL << " committed yet";
    EXPECT_GE(played, 2);
}

// The level's save points, as the game builds it.
std::size_t savePointsOfTheLevel() {
    cGameTestEnv env(LEVEL_IN_PLAY_ORDER, false);
    env.step();
    return env.game() != nullptr ? env.game()->savePoints().size() - 1 : 0;  // the first is the start
}

// A result that finished, ran the level end, had no wreck and reached every save point once (in
// whatever order the course meets them; their numbers follow the tree).
void expectEverySavePointWithoutAWreck(const std::string& result) {
    EXPECT_NE(result.find("\"finished\":true"), std::string::npos) << result;
    EXPECT_NE(result.find("\"levelEnded\":true"), std::string::npos) << result;
    EXPECT_NE(result.find("\"wrecks\":0"), std::string::npos) << result;
    const std::size_t savePoints = savePointsOfTheLevel();
    ASSERT_GT(savePoints, 0u);
    const auto begin = result.find("\"savePoints\":[");
    ASSERT_NE(begin, std::string::npos);
    const std::string list = result.substr(begin + 14, result.find(']', begin) - begin - 14);
    std::vector<int> seen(savePoints + 1, 0);
    std::size_t at = 0;
    while (at < list.size()) {
        const std::size_t comma = list.find(',', at);
        const int n = std::stoi(list.substr(at, comma - at));
        ASSERT_GE(n, 1) << list;
        ASSERT_LE(static_cast<std::size_t>(n), savePoints) << list;
        ++seen[static_cast<std::size_t>(n)];
        at = comma == std::string::npos ? list.size() : comma + 1;
    }
    for (std::size_t n = 1; n <= savePoints; ++n) EXPECT_GE(seen[n], 1) << "save point " << n << " in " << list;
}

// Three stars, every save point reached, no wreck.
TEST(LEVEL_REPLAY_SUITE, ThreeStarsThroughEverySavePoint) {
    const std::string path = replayDir() + LEVEL + "-three-stars.replay";
    if (!present(path)) GTEST_SKIP() << "no three-star replay of " << LEVEL << " yet";
    const std::string stars = readLine(replayDir() + LEVEL + "-three-stars.json");
    EXPECT_NE(stars.find("\"stars\":3"), std::string::npos) << stars;
    expectEverySavePointWithoutAWreck(stars);
}

#if !LEVEL_REPLAYS_REQUIRED
// Until a level has its three-star run, the run through every save point that it has.
TEST(LEVEL_REPLAY_SUITE, EverySavePointWithoutAWreck) {
    const std::string path = replayDir() + LEVEL + "-every-save-point.replay";
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "no run through every save point of " << LEVEL << " yet";
    expectEverySavePointWithoutAWreck(readLine(replayDir() + LEVEL + "-every-save-point.json"));
}
#endif

TEST(LEVEL_REPLAY_SUITE, TheWreckIsRebuiltAtASavePointAndStillFinishes) {
    const std::string path = replayDir() + LEVEL + "-wreck.replay";
    if (!present(path)) GTEST_SKIP() << "no wreck replay of " << LEVEL << " yet";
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
