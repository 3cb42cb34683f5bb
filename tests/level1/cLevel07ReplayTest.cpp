// The committed replays of level 1, each played headless from the start exactly as
// `rovanel --headless --replay FILE` plays it, giving its committed JSON line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cGameTestEnv.h"

namespace {

std::string replayDir() { return cGameTestEnv::sourceDir() + "/tests/level1/replays/"; }

// Only the first line counts. getline takes off the newline, and the loop then strips a carriage
// return left by a checkout with CRLF endings. A file that cannot be opened gives an empty string.
std::string readLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    return line;
}

// The program's own sequence for a headless run with a replay.
std::string playAsTheProgram(const std::string& replay) {
    std::string storage = (std::filesystem::temp_directory_path() / "rovanel-level1-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so from here on storage holds the real name of a fresh
    // folder for this one run.
    if (mkdtemp(storage.data()) == nullptr) return "no storage";
    std::string json, error;
    {
        cHeadlessHost host(cGameTestEnv::options(storage));
        auto entry = std::make_shared<cMain>(host, cGameTestEnv::assetsDir());
        host.activate();
        cReplay r;
        if (!cReplay::load(replay, r, error)) return error;
        // The replay is loaded here for its level number, which has to be set before the mode
        // changes. The run below gets the path, not this object.
        cRovanel::instance()->setCurrentLevel(r.level);
        cRovanel::instance()->changeMode("Game");
        cReplayRunner::runHeadless(host, replay, 0, "", 0, error, json);
        // The program goes first and the host at the closing brace, so neither is alive when the
        // folder is removed.
        entry.reset();
    }
    std::error_code ignored;
    std::filesystem::remove_all(storage, ignored);
    return json;
}

TEST(Level1Replays, EachGivesItsCommittedResult) {
    int played = 0;
    for (const char* name : {"level1-three-stars", "level1-wreck"}) {
        const std::string path = replayDir() + name + ".replay";
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        EXPECT_EQ(playAsTheProgram(path), readLine(replayDir() + name + ".json")) << name;
        ++played;
    }
    EXPECT_EQ(played, 2);
}

// What the replays are for, read from their results.
TEST(Level1Replays, ThreeStarsThroughBothSavePointsAndAWreckRebuiltAtASavePoint) {
    const std::string stars = readLine(replayDir() + "level1-three-stars.json");
    EXPECT_NE(stars.find("\"finished\":true"), std::string::npos);
    EXPECT_NE(stars.find("\"stars\":3"), std::string::npos);
    EXPECT_NE(stars.find("\"savePoints\":[1,2]"), std::string::npos);
    EXPECT_NE(stars.find("\"wrecks\":0"), std::string::npos);

    const std::string wreck = readLine(replayDir() + "level1-wreck.json");
    EXPECT_NE(wreck.find("\"finished\":true"), std::string::npos);
    // These two checks are turned round: the text must be absent, so the count may not be 0 and
    // the list may not be empty, whatever the exact values are.
    EXPECT_EQ(wreck.find("\"wrecks\":0"), std::string::npos);
    EXPECT_EQ(wreck.find("\"savePoints\":[]"), std::string::npos);
}

}  // namespace
