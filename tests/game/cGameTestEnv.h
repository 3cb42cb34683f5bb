#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "cAssets.h"
#include "cGame.h"
#include "cMain.h"
#include "cReplayRunner.h"
#include "cRovanel.h"
#include "cTestLevel.h"
#include "platform/headless/cHeadlessHost.h"
#include "platform/vector/cSvgReader.h"

// A headless run of the whole application, put straight into the game mode. By default it
// plays the test level (tests/game/data/exTest_collision.svg with cTestLevel); a test may
// give its own description instead.
class cGameTestEnv {
public:
    static std::string sourceDir() { return ROVANEL_SOURCE_DIR; }
    static std::string assetsDir() { return std::string(ROVANEL_BINARY_DIR) + "/assets/"; }

    static std::shared_ptr<cVectorClip> loadClip(const std::string& path) {
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        std::string error;
        return cSvgReader::read(text.str(), path, error);
    }
    static std::shared_ptr<cVectorClip> testCollision() {
        return loadClip(sourceDir() + "/tests/game/data/exTest_collision.svg");
    }

    // Uses the test level, or the given level class, on the test ground.
    static void useLevel(std::function<std::unique_ptr<cLevel>()> makeLevel = nullptr) {
        cGame::cLevelChoice choice;
        choice.makeLevel = makeLevel ? std::move(makeLevel) : [] { return std::make_unique<cTestLevel>(); };
        choice.makeCollision = [] { return testCollision(); };
        cGame::setLevelOverride(choice);
    }

    static cHostOptions options(const std::string& storage) {
        cHostOptions o;
        o.width = 960;
        o.height = 640;
        o.storageDirectory = storage;
        return o;
    }

    // level: the play number set as the current level.
    explicit cGameTestEnv(int level = 1, bool overrideLevel = true)
        : m_storage(makeStorage()), host(options(m_storage)) {
        if (overrideLevel && !m_keepOverride) {
            useLevel();
        }
        main = std::make_shared<cMain>(host, assetsDir());
        host.step();  // the root starts on its first screen
        root()->setCurrentLevel(level);
        root()->changeMode("Game");
    }
    ~cGameTestEnv() {
        main.reset();
        cGame::setLevelOverride(std::nullopt);
        std::error_code ignored;
        std::filesystem::remove_all(m_storage, ignored);
    }

    // Keeps a level chosen with useLevel for the next environments made.
    static void keepOverride(bool keep) { m_keepOverride = keep; }

    cRovanel* root() { return cRovanel::instance(); }
    cGame* game() { return cReplayRunner::findGame(host.stage()); }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            host.step();
        }
    }
    const std::string& storage() const { return m_storage; }
    std::string progressPath() const { return m_storage + "/saveRV"; }

private:
    static std::string makeStorage() {
        std::string base = (std::filesystem::temp_directory_path() / "rovanel-game-XXXXXX").string();
        char* made = mkdtemp(base.data());
        return made != nullptr ? std::string(made) : base;
    }
    static inline bool m_keepOverride = false;
    std::string m_storage;

public:
    cHeadlessHost host;
    std::shared_ptr<cMain> main;
};
