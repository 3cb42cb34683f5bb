#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cReplay.h"
#include "cReplayRunner.h"
#include "platform/headless/cHeadlessHost.h"

class cGame;
class cMain;

// What the search needs to know of a play after some frames: the buggy's place and motion,
// the rule counters and which bonus entries are gone. Plain data, sent between processes.
struct CPlayState {
    static constexpr int MAX_BONUSES = 256;
    static constexpr int MAX_SAVE_POINTS = 16;

    std::int32_t id = 0;
    std::int32_t frames = 0;
    double x = 0.0, y = 0.0;
    double vx = 0.0, vy = 0.0;
    double rotDegrees = 0.0;
    std::int32_t built = 0;
    std::int32_t turned = 0;
    std::int32_t coins = 0;
    std::int32_t wrecks = 0;
    std::int32_t waitBeforeDeath = 0;
    std::int32_t finished = 0;
    std::int32_t currentSavePoint = 0;
    std::int32_t numSavePointsReached = 0;
    std::int32_t savePointsReached[MAX_SAVE_POINTS] = {};
    std::uint64_t taken[MAX_BONUSES / 64] = {};
    // Coins and wrecks after a look ahead: the same buttons held on for some frames.
    std::int32_t aheadCoins = 0;
    std::int32_t aheadWrecks = 0;

    bool isTaken(int index) const { return (taken[index / 64] >> (index % 64)) & 1u; }
    bool reached(int savePoint) const;
};

// The level as the search sees it once it is built: its bonus entries (bounds in level
// space), save points, finish and a grid of where its ground is.
struct CLevelFacts {
    struct CEntry {
        double x, y, w, h;
        bool coin;
    };
    int level = 0;
    int numCoins = 0;
    std::vector<CEntry> entries;
    std::vector<std::pair<double, double>> savePoints;
    double finishX = 0, finishY = 0, finishW = 0, finishH = 0;
    // Ground grid: cell (i, j) covers [x0 + i * cell, +cell) x [y0 + j * cell, +cell); solid
    // when its centre lies on the drawn ground of mcHit.
    double x0 = 0, y0 = 0, cell = 8;
    int nx = 0, ny = 0;
    std::vector<std::uint8_t> solid;

    std::vector<std::uint8_t> serialize() const;
    static bool deserialize(const std::vector<std::uint8_t>& bytes, CLevelFacts& out);
};

// One headless play of a level in this process, driven frame by frame exactly as
// `rovanel --headless --replay` drives it: the same host, entry object and replay runner.
class CGameProcess {
public:
    CGameProcess(int level, const std::string& assetsDir, const std::string& storageDir);
    ~CGameProcess();
    CGameProcess(const CGameProcess&) = delete;
    CGameProcess& operator=(const CGameProcess&) = delete;

    // One frame with this input (feed, step, observe).
    void step(const cReplay::cFrameInput& input);
    // The play now. Bonus entries are numbered as right after the build.
    CPlayState state() const;
    // The level's facts, its bonus entries as built; call once the level is built.
    CLevelFacts facts(double cell) const;

    cGame* game() const;
    const cReplayRunner::cResult& result() const { return m_runner->result(); }
    bool levelEnded() const { return m_runner->levelEnded(); }
    std::uint64_t frameCount() const { return m_host->frameCount(); }
    cHeadlessHost& host() { return *m_host; }

private:
    void rememberBonuses();

    int m_level;
    std::unique_ptr<cHeadlessHost> m_host;
    std::shared_ptr<cMain> m_main;
    std::unique_ptr<cReplayRunner> m_runner;
    std::vector<const void*> m_initialBonuses;
    std::vector<CLevelFacts::CEntry> m_initialEntries;
    double m_lastX = 0.0, m_lastY = 0.0;
    double m_x = 0.0, m_y = 0.0;
};
