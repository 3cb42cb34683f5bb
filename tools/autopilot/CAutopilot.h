#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CBranchPool.h"
#include "CCourseMap.h"
#include "cReplay.h"

// Finds input that plays a level to its finish: a beam search over held buttons, a short
// segment at a time, on real plays of the level branched in their own processes
// (CBranchPool). Each round every kept play is continued with every action; the new plays
// are judged by coins taken, save points reached and the way still to go along the ground
// to the nearest coin not yet taken (or to the finish), like plays are merged, and the best
// are kept. A coin that no play gets nearer to for a while is given up.
class CAutopilot {
public:
    struct COptions {
        int level = 1;
        int stars = 0;                 // finish with at least this many stars
        bool allSavePoints = false;    // finish having reached every save point
        int wrecks = 0;                // wrecks the play must have, exactly
        int wreckAfterSavePoint = 1;   // and only once this save point has been reached
        double budgetSeconds = 600.0;  // give up after this much real time
        std::uint32_t seed = 1;
        int beam = 32;
        int segmentFrames = 6;
        int checkpointEvery = 8;       // rounds between kept plays
        int lookAhead = 24;            // frames each new play's buttons are held on to see what they bring
        int maxFrames = 9000;
        double cell = 8.0;
        bool verbose = false;
        // When a coin is given up, start again from the level's start with it given up from
        // the first frame, so that no time (and no run-up) is lost on it.
        bool restartOnGiveUp = true;
        std::function<std::unique_ptr<CGameProcess>()> makeGame;
        // Input played before the search begins (a recorded or scripted start); empty: the
        // build frame only.
        std::vector<cReplay::cFrameInput> start;
    };
    struct CFound {
        bool ok = false;
        cReplay replay;
        CPlayState last;
        double seconds = 0.0;
        int rounds = 0;
        std::string message;
    };

    // The smallest coin count that gives the stars (1 star at 75 per cent or less, 2 above
    // 75 up to 90, 3 above 90).
    static int coinsForStars(int stars, int coinsInLevel);

    explicit CAutopilot(COptions options);
    CFound run();

private:
    // One search from the start; false when it stopped to start again.
    bool search(CFound& found, const std::function<double()>& seconds);
    struct CNode {
        int parent = -1;
        CBranchPool::CSegment segment;
        CPlayState state;
        int lastTurnFrame = -1000;
        int checkpoint = 0;                             // the kept play it branches from
        std::vector<CBranchPool::CSegment> sinceCheckpoint;  // and what it played since
        double score = 0.0;
        int goal = CCourseMap::FINISH;  // where it heads
    };

    double judge(CNode& node);
    bool accepted(const CPlayState& s) const;
    cReplay replayOf(int node) const;
    std::vector<CBranchPool::CSegment> actions(const CNode& node) const;

    COptions m_options;
    CLevelFacts m_facts;
    std::unique_ptr<CCourseMap> m_map;
    std::vector<CNode> m_nodes;  // every play made, by id
    std::vector<bool> m_givenUp;
    std::vector<bool> m_givenUpAtStart;
    int m_coinsNeeded = 0;
    int m_bestRefused = -1;
    std::vector<cReplay::cFrameInput> m_prefix;
};
