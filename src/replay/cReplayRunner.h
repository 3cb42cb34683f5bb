#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cReplay.h"

class cGame;
class cHeadlessHost;
class cSprite;
class cStage;

// Plays recorded input into a headless run through the host's touch and key queues, the same
// paths a player's input takes: a held slot is a touch held on that bottom button (pressed at
// the button's centre when the slot comes on, released when it goes off), a key is an arrow
// key held down, a turn tap a touch that begins and ends on the turn button within one frame.
// While no built game mode is on the stage, touches wait (keys do not).
//
// It also watches the game mode frame by frame and sums up the play as one JSON line.
class cReplayRunner {
public:
    struct cResult {
        int level = 0;
        std::uint64_t frames = 0;
        bool finished = false;
        // The level end ran: results stored and the progress file written (a finished level
        // left for the main menu during its last frames has not ended).
        bool levelEnded = false;
        int coins = 0;
        int coinsInLevel = 0;
        int stars = 0;
        std::vector<int> savePoints;
        int wrecks = 0;
        std::string toJson() const;
    };

    explicit cReplayRunner(cHeadlessHost& host);

    // Queues what frame's input differs from the last one; call before the frame runs.
    void feed(const cReplay::cFrameInput& input);
    // Reads the game mode after a frame.
    void observe();
    const cResult& result() const { return m_result; }
    // Whether a finished level has ended (its game mode has left the stage).
    bool levelEnded() const { return m_levelEnded; }

    // Runs the replay (nullptr: no input) frame by frame, then goes on without input until the
    // finished level has ended; at most maxFrames frames in all (0: the replay's length plus
    // two seconds).
    cResult run(const cReplay* replay, std::uint64_t maxFrames);

    // Runs a headless session the way the program's command line asks: the replay (empty
    // path: no input), at most maxFrames frames (0: the replay's length plus two seconds, or
    // one minute without a replay), a snapshot after frame atFrame (0: at the end) when a path
    // is given; ends early once a finished level has ended. Prints the JSON line on out.
    // Returns the program's exit status.
    static int runHeadless(cHeadlessHost& host, const std::string& replayPath, std::uint64_t maxFrames,
                           const std::string& snapshotPath, std::uint64_t atFrame, std::string& error,
                           std::string& json);

    // The game mode on the stage, if any (searched a few levels deep).
    static cGame* findGame(cSprite& root);

private:
    static constexpr int TOUCH_ID_BASE = 9100;
    static constexpr int TAP_ID_BASE = 9200;

    cHeadlessHost& m_host;
    cGame* m_game = nullptr;
    cReplay::cFrameInput m_applied;
    std::vector<int> m_heldTouchIds;
    int m_tapCounter = 0;
    cResult m_result;
    bool m_levelEnded = false;
    std::uint64_t m_levelEndsBefore = 0;  // level ends counted when this play began
};

// Records a live session's input, one entry per frame, sampled from the game mode's held
// buttons, the entry object's arrow keys and the turn releases the game mode counted. It
// records the first play of a level in the session: from the frame its game mode first runs
// (the frame that builds the level, as the first frame of a run with --level) until that game
// mode leaves the stage; the replay names the level played.
class cReplayRecorder {
public:
    // Listens to the stage's frame event from now on.
    void attach(cStage& stage);
    const cReplay& replay() const { return m_replay; }

private:
    void sample(cStage& stage);

    cReplay m_replay;
    cGame* m_game = nullptr;
    bool m_started = false;
    bool m_done = false;
    int m_lastTurns = 0;
};
