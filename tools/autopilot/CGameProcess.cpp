/*
 * Runs one play of a level headlessly and reports on it frame by frame. The constructor builds the
 * host, the entry object and the replay runner; step then moves all three on by one frame and
 * notes the buggy's place. The first step that finds the level built also records its bonus
 * entries, and both state and facts number entries by that record. facts samples the ground into a
 * grid, which serialize and deserialize carry as bytes in one fixed field order.
 */
#include "CGameProcess.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "cBonus.h"
#include "cCar.h"
#include "cGame.h"
#include "cMain.h"
#include "cRovanel.h"
#include "platform/vector/cVectorClip.h"

// Bounded by the array size as well as the count, so a count above 16 can't read past the array.
bool CPlayState::reached(int savePoint) const {
    for (int i = 0; i < numSavePointsReached && i < MAX_SAVE_POINTS; ++i) {
        if (savePointsReached[i] == savePoint) {
            return true;
        }
    }
    return false;
}

namespace {
// Copies the value's bytes as they lie in memory, so T must be plain data, and writer and reader
// must share its layout and byte order.
template <typename T>
void put(std::vector<std::uint8_t>& out, const T& value) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&value);
    out.insert(out.end(), p, p + sizeof(T));
}
// On too few bytes it leaves both the position and the value untouched.
template <typename T>
bool get(const std::vector<std::uint8_t>& in, std::size_t& at, T& value) {
    if (at + sizeof(T) > in.size()) {
        return false;
    }
    std::memcpy(&value, in.data() + at, sizeof(T));
    at += sizeof(T);
    return true;
}
}  // namespace

// The two lists carry a 32-bit count in front. The grid has none: its length follows from nx and
// ny, so it has to stay last. Any change of order here must be made in deserialize too.
std::vector<std::uint8_t> CLevelFacts::serialize() const {
    std::vector<std::uint8_t> out;
    put(out, level);
    put(out, numCoins);
    put(out, static_cast<std::int32_t>(entries.size()));
    for (const auto& e : entries) {
        put(out, e);
    }
    put(out, static_cast<std::int32_t>(savePoints.size()));
    for (const auto& p : savePoints) {
        put(out, p.first);
        put(out, p.second);
    }
    put(out, finishX);
    put(out, finishY);
    put(out, finishW);
    put(out, finishH);
    put(out, x0);
    put(out, y0);
    put(out, cell);
    put(out, nx);
    put(out, ny);
    out.insert(out.end(), solid.begin(), solid.end());
    return out;
}

// Fills out as it reads, so after a false return it may hold part of the data and must not be
// used.
bool CLevelFacts::deserialize(const std::vector<std::uint8_t>& in, CLevelFacts& out) {
    std::size_t at = 0;
    std::int32_t n = 0;
    // The count is checked before the resize, so broken bytes can't ask for a huge list.
    if (!get(in, at, out.level) || !get(in, at, out.numCoins) || !get(in, at, n) || n < 0 || n > 100000) {
        return false;
    }
    out.entries.resize(static_cast<std::size_t>(n));
    for (auto& e : out.entries) {
        if (!get(in, at, e)) return false;
    }
    if (!get(in, at, n) || n < 0 || n > 1000) return false;
    out.savePoints.resize(static_cast<std::size_t>(n));
    for (auto& p : out.savePoints) {
        if (!get(in, at, p.first) || !get(in, at, p.second)) return false;
    }
    if (!get(in, at, out.finishX) || !get(in, at, out.finishY) || !get(in, at, out.finishW) ||
        !get(in, at, out.finishH) || !get(in, at, out.x0) || !get(in, at, out.y0) || !get(in, at, out.cell) ||
        !get(in, at, out.nx) || !get(in, at, out.ny)) {
        return false;
    }
    const std::size_t cells = static_cast<std::size_t>(out.nx) * static_cast<std::size_t>(out.ny);
    // The grid must take up exactly the bytes left: nx 3 and ny 2 need 6, and 5 or 7 are refused.
    if (out.nx < 0 || out.ny < 0 || in.size() - at != cells) return false;
    out.solid.assign(in.begin() + static_cast<std::ptrdiff_t>(at), in.end());
    return true;
}

CGameProcess::CGameProcess(int level, const std::string& assetsDir, const std::string& storageDir)
    : m_level(level) {
    // As the program sets up a headless run with --level.
    cHostOptions options;
    // Same size and same calls as main makes for its clean run, which has to play the found input
    // alike.
    options.width = 960;
    options.height = 640;
    options.storageDirectory = storageDir;
    m_host = std::make_unique<cHeadlessHost>(options);
    m_main = std::make_shared<cMain>(*m_host, assetsDir);
    m_host->activate();
    cRovanel& root = *cRovanel::instance();
    root.setCurrentLevel(level);
    root.changeMode("Game");
    m_runner = std::make_unique<cReplayRunner>(*m_host);
}

// The runner and the entry object were both built on the host, so the host goes last.
CGameProcess::~CGameProcess() {
    m_runner.reset();
    m_main.reset();
    m_host.reset();
}

// Looked up afresh on each call and may be null, which the callers here test for.
cGame* CGameProcess::game() const { return cReplayRunner::findGame(m_host->stage()); }

// Called after every frame, but a filled list is never taken again, since entries gone later could
// no longer be numbered. The pointers serve only as identities and are not followed.
void CGameProcess::rememberBonuses() {
    cGame* g = game();
    if (!m_initialBonuses.empty() || g == nullptr || !g->isBuilt()) {
        return;
    }
    for (const auto& bonus : g->bonuses()) {
        m_initialBonuses.push_back(bonus.get());
        cRectangle r = bonus->getBounds(g->level().get());
        m_initialEntries.push_back({r.x, r.y, r.width, r.height, bonus->getNumFrames() > 0});
    }
}

void CGameProcess::step(const cReplay::cFrameInput& input) {
    // The input has to be in before the host runs the frame, and the runner looks at the result
    // afterwards.
    m_runner->feed(input);
    m_host->step();
    m_runner->observe();
    rememberBonuses();
    cGame* g = game();
    if (g != nullptr && g->isBuilt() && g->car() != nullptr) {
        // The old place is kept before the new one is read, so state can give the motion per
        // frame: x 100, then 104, makes vx 4.
        m_lastX = m_x;
        m_lastY = m_y;
        m_x = g->car()->getCarPosX();
        m_y = g->car()->getCarPosY();
    }
}

CPlayState CGameProcess::state() const {
    CPlayState s;
    s.frames = static_cast<std::int32_t>(m_host->frameCount());
    cGame* g = game();
    // Without a built game only the frame count and the runner's finished flag are filled in; the
    // rest stays zero.
    if (g == nullptr || !g->isBuilt() || g->car() == nullptr) {
        s.finished = m_runner->result().finished ? 1 : 0;
        return s;
    }
    s.built = 1;
    s.x = m_x;
    s.y = m_y;
    s.vx = m_x - m_lastX;
    s.vy = m_y - m_lastY;
    s.rotDegrees = g->car()->getCarRot() * 180.0 / M_PI;
    s.turned = g->car()->isTurned() ? 1 : 0;
    s.coins = g->levelScores();
    s.wrecks = g->wrecks();
    s.waitBeforeDeath = g->waitBeforeDeath();
    s.finished = g->isLevelDone() ? 1 : 0;
    s.currentSavePoint = g->currentSavePointIndex();
    const auto& reached = g->savePointsReached();
    s.numSavePointsReached = static_cast<std::int32_t>(std::min<std::size_t>(reached.size(), CPlayState::MAX_SAVE_POINTS));
    for (int i = 0; i < s.numSavePointsReached; ++i) {
        s.savePointsReached[i] = reached[static_cast<std::size_t>(i)];
    }
    // An entry is taken once it has left the bonus list.
    std::vector<const void*> present;
    for (const auto& bonus : g->bonuses()) {
        present.push_back(bonus.get());
    }
    // Sorted for the binary search below.
    std::sort(present.begin(), present.end());
    for (std::size_t i = 0; i < m_initialBonuses.size() && i < CPlayState::MAX_BONUSES; ++i) {
        if (!std::binary_search(present.begin(), present.end(), m_initialBonuses[i])) {
            // One bit per entry, as isTaken reads it: entry 70 is bit 6 of taken[1].
            s.taken[i / 64] |= std::uint64_t{1} << (i % 64);
        }
    }
    return s;
}

// Before the build only the level number is set and the grid is empty. The cell size must be above
// zero.
CLevelFacts CGameProcess::facts(double cell) const {
    CLevelFacts f;
    f.level = m_level;
    cGame* g = game();
    if (g == nullptr || !g->isBuilt()) {
        return f;
    }
    f.numCoins = g->numCoins();
    f.entries = m_initialEntries;
    for (const auto& p : g->savePoints()) {
        f.savePoints.emplace_back(p.x, p.y);
    }
    const cRectangle finish = g->finishRect();
    f.finishX = finish.x;
    f.finishY = finish.y;
    f.finishW = finish.width;
    f.finishH = finish.height;

    // The grid spans everything the play is about, with a margin.
    double left = f.savePoints.empty() ? 0.0 : f.savePoints[0].first, right = left;
    // Without save points the box starts as the point (0, 0) and so always contains it.
    double top = f.savePoints.empty() ? 0.0 : f.savePoints[0].second, bottom = top;
    auto take = [&](double x, double y) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    };
    for (const auto& e : f.entries) take(e.x, e.y);
    for (const auto& p : f.savePoints) take(p.first, p.second);
    // A finish without width is left out, or a rectangle of zeros would stretch the box to the
    // origin.
    if (finish.width > 0) {
        take(finish.x, finish.y);
        take(finish.x + finish.width, finish.y + finish.height);
    }
    const double margin = 600.0;
    f.cell = cell;
    // Rounded down to a whole multiple of the cell: left 1003 and cell 8 give 403, then 400.
    f.x0 = std::floor((left - margin) / cell) * cell;
    f.y0 = std::floor((top - margin) / cell) * cell;
    f.nx = static_cast<int>(std::ceil((right + margin - f.x0) / cell));
    f.ny = static_cast<int>(std::ceil((bottom + margin - f.y0) / cell));
    f.solid.assign(static_cast<std::size_t>(f.nx) * static_cast<std::size_t>(f.ny), 0);
    const auto& collision = g->levelCollision();
    // Without this child every cell stays free.
    auto hit = collision ? collision->getChildByName("mcHit") : nullptr;
    if (hit) {
        for (int j = 0; j < f.ny; ++j) {
            for (int i = 0; i < f.nx; ++i) {
                // Only the cell's centre is tested, so ground thinner than a cell can fall between
                // two centres. With x0 400 and cell 8 the first column tests x 404.
                cPoint level(f.x0 + (i + 0.5) * cell, f.y0 + (j + 0.5) * cell);
                if (hit->hitTestPoint(collision->localToGlobal(level))) {
                    f.solid[static_cast<std::size_t>(j) * static_cast<std::size_t>(f.nx) + static_cast<std::size_t>(i)] = 1;
                }
            }
        }
    }
    return f;
}
