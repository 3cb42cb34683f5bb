/*
 * Plays replay frames into a headless host, sums up the result and records live sessions in the
 * same frame form. Within a frame the order is fixed: feed queues the input changes, the host
 * steps, and observe reads the game mode that results. The game mode is looked up on the stage
 * anew in these calls, and the remembered m_game serves for comparison, to notice a play that
 * began or left. run and runHeadless both drive this loop, while cReplayRecorder samples from the
 * stage's frame event.
 */
#include "cReplayRunner.h"

#include <cstdio>

#include "cGame.h"
#include "cGameServices.h"
#include "platform/display/cKeyCode.h"
#include "platform/display/cStage.h"
#include "platform/headless/cHeadlessHost.h"

namespace {
// Arrow keys by control slot: slot 0 drives right (Right arrow), 1 left, 2 up, 3 down.
const int SLOT_KEYS[4] = {cKeyCode::RIGHT, cKeyCode::LEFT, cKeyCode::UP, cKeyCode::DOWN};

// Depth first, returning the first match in child order. The node is tested before depth is, so a
// depth of 4 covers the root and four levels below it.
cGame* search(cSprite& node, int depth) {
    if (auto* game = dynamic_cast<cGame*>(&node)) {
        return game;
    }
    if (depth == 0) {
        return nullptr;
    }
    for (const auto& child : node.children()) {
        if (auto* sprite = dynamic_cast<cSprite*>(child.get())) {
            if (cGame* game = search(*sprite, depth - 1)) {
                return game;
            }
        }
    }
    return nullptr;
}

cPoint centreOf(const cDisplayObject& object) {
    cRectangle r = object.getBounds(nullptr);
    return cPoint(r.x + r.width / 2.0, r.y + r.height / 2.0);
}
}  // namespace

// Put together without any escaping, which holds as long as the fields are numbers and booleans.
// No save points give "[]".
std::string cReplayRunner::cResult::toJson() const {
    std::string points;
    for (std::size_t i = 0; i < savePoints.size(); ++i) {
        if (i > 0) {
            points += ',';
        }
        points += std::to_string(savePoints[i]);
    }
    return "{\"level\":" + std::to_string(level) + ",\"frames\":" + std::to_string(frames) +
           ",\"finished\":" + (finished ? "true" : "false") +
           ",\"levelEnded\":" + (levelEnded ? "true" : "false") + ",\"coins\":" + std::to_string(coins) +
           ",\"coinsInLevel\":" + std::to_string(coinsInLevel) + ",\"stars\":" + std::to_string(stars) +
           ",\"savePoints\":[" + points + "],\"wrecks\":" + std::to_string(wrecks) + "}";
}

// The zero ids are placeholders; feed reads a slot's id only after it has begun a touch there.
cReplayRunner::cReplayRunner(cHeadlessHost& host) : m_host(host), m_heldTouchIds(4, 0) {}

cGame* cReplayRunner::findGame(cSprite& root) { return search(root, 4); }

// Compares with m_applied, which holds what the host has been told, not with the previous frame. A
// slot held for 48 frames thus makes one touchBegan, and a press that could not be delivered stays
// a difference and is tried again.
void cReplayRunner::feed(const cReplay::cFrameInput& input) {
    for (std::size_t slot = 0; slot < 4; ++slot) {
        if (input.keys[slot] != m_applied.keys[slot]) {
            if (input.keys[slot]) {
                m_host.keyDown(SLOT_KEYS[slot]);
            } else {
                m_host.keyUp(SLOT_KEYS[slot]);
            }
            m_applied.keys[slot] = input.keys[slot];
        }
    }
    cGame* game = findGame(m_host.stage());
    const bool ready = game != nullptr && game->isBuilt();
    for (std::size_t slot = 0; slot < 4; ++slot) {
        if (input.touch[slot] == m_applied.touch[slot]) {
            continue;
        }
        // Handled before the ready check, so a held touch is also released once its game mode has
        // left the stage.
        if (!input.touch[slot]) {
            // Ends where it began; the touch belongs to the button it began on.
            m_host.touchEnded(m_heldTouchIds[slot], 0.0, 0.0);
            m_applied.touch[slot] = false;
            continue;
        }
        if (!ready || !game->button(static_cast<int>(slot))) {
            continue;  // no buttons yet: try again next frame
        }
        cPoint at = centreOf(*game->button(static_cast<int>(slot)));
        m_heldTouchIds[slot] = TOUCH_ID_BASE + static_cast<int>(slot);
        m_host.touchBegan(m_heldTouchIds[slot], at.x, at.y);
        m_applied.touch[slot] = true;
    }
    if (input.turnTaps > 0 && ready && game->button(cGame::eKeyTurn)) {
        cPoint at = centreOf(*game->button(cGame::eKeyTurn));
        for (int i = 0; i < input.turnTaps; ++i) {
            // Ids run from 9200 to 9249 and then repeat, apart from the held ids 9100 to 9103.
            int id = TAP_ID_BASE + (m_tapCounter++ % 50);
            m_host.touchBegan(id, at.x, at.y);
            m_host.touchEnded(id, at.x, at.y);
        }
    }
}

void cReplayRunner::observe() {
    cGame* game = findGame(m_host.stage());
    // A change of pointer marks the start or the end of a play. When the game mode leaves,
    // m_result still has the values of its last built frame, so finished tells whether the level
    // was done by then; leaving an unfinished level does not set m_levelEnded.
    if (game != m_game) {
        if (game != nullptr) {
            // A new play of a level (the first, or after a restart): its own account.
            m_result = cResult();
            m_levelEnded = false;
            m_levelEndsBefore = cGameServices::levelEnds();
        } else if (m_result.finished) {
            m_levelEnded = true;
            m_result.levelEnded = cGameServices::levelEnds() > m_levelEndsBefore;
            // The stored stars are taken only if a level end was counted during this play;
            // otherwise they could belong to an earlier one.
            m_result.stars = m_result.levelEnded ? cGameServices::lastLevelStars() : 0;
        }
        m_game = game;
    }
    // Set after the possible reset above, which would clear it, and before the return below, so
    // that frames without a game mode count too.
    m_result.frames = m_host.frameCount();
    if (game == nullptr || !game->isBuilt()) {
        return;
    }
    m_result.level = cGameServices::currentLevel();
    m_result.finished = game->isLevelDone();
    m_result.coins = game->levelScores();
    m_result.coinsInLevel = game->numCoins();
    m_result.savePoints = game->savePointsReached();
    m_result.wrecks = game->wrecks();
}

cReplayRunner::cResult cReplayRunner::run(const cReplay* replay, std::uint64_t maxFrames) {
    const std::uint64_t length = replay != nullptr ? replay->frames.size() : 0;
    if (maxFrames == 0) {
        // The extra 48 frames let a level finished by the last input come to its end: 100 recorded
        // frames run for at most 148.
        maxFrames = length + 48;
    }
    for (std::uint64_t frame = 0; frame < maxFrames; ++frame) {
        // Past the end of the replay an empty input makes feed release whatever was still held.
        feed(frame < length ? replay->frames[frame] : cReplay::cFrameInput());
        m_host.step();
        observe();
        if (m_levelEnded) {
            break;
        }
    }
    return m_result;
}

// Returns 2 if the replay cannot be loaded, before any frame runs and with json untouched. A
// failed snapshot gives 1, but the run goes on and json is still filled.
int cReplayRunner::runHeadless(cHeadlessHost& host, const std::string& replayPath, std::uint64_t maxFrames,
                               const std::string& snapshotPath, std::uint64_t atFrame, std::string& error,
                               std::string& json) {
    cReplay replay;
    const bool haveReplay = !replayPath.empty();
    if (haveReplay && !cReplay::load(replayPath, replay, error)) {
        return 2;
    }
    const std::uint64_t length = haveReplay ? replay.frames.size() : 0;
    if (maxFrames == 0) {
        maxFrames = haveReplay ? length + 48 : 24 * 60;
    }
    cReplayRunner runner(host);
    int status = 0;
    bool shot = false;
    auto snapshot = [&]() {
        // Set even if saving fails, so the snapshot is tried only once.
        shot = true;
        if (!host.saveSnapshot(snapshotPath, &error)) {
            status = 1;
        }
    };
    // Counts from 1, so that atFrame 0 matches no frame and leaves the snapshot to the check after
    // the loop.
    for (std::uint64_t frame = 1; frame <= maxFrames; ++frame) {
        runner.feed(frame <= length ? replay.frames[frame - 1] : cReplay::cFrameInput());
        host.step();
        runner.observe();
        if (!snapshotPath.empty() && frame == atFrame) {
            snapshot();
        }
        if (runner.levelEnded()) {
            break;
        }
    }
    // Also reached when the run stops early: with atFrame 500 and an end at frame 300, the picture
    // shows frame 300.
    if (!snapshotPath.empty() && !shot) {
        snapshot();
    }
    json = runner.result().toJson();
    return status;
}

void cReplayRecorder::attach(cStage& stage) {
    m_replay = cReplay();
    // The listener keeps this and a reference to the stage, so the recorder has to live as long as
    // frame events can arrive.
    stage.onEnterFrame([this, &stage](const cEvent&) { sample(stage); });
}

void cReplayRecorder::sample(cStage& stage) {
    if (m_done) {
        return;
    }
    cGame* game = cReplayRunner::findGame(stage);
    if (!m_started) {
        if (game == nullptr) {
            return;
        }
        m_started = true;
        m_game = game;
        m_replay.level = cGameServices::currentLevel();
    } else if (game != m_game) {
        m_done = true;
        return;
    }
    cReplay::cFrameInput input;
    input.keys = cGameServices::arrowKeys();
    for (int slot = 0; slot < 4; ++slot) {
        input.touch[static_cast<std::size_t>(slot)] = game->pressed(slot);
    }
    // turnReleases is a running total, so the frame's taps are the difference: 5 after 3 gives 2.
    input.turnTaps = game->turnReleases() - m_lastTurns;
    m_lastTurns = game->turnReleases();
    m_replay.frames.push_back(input);
}
