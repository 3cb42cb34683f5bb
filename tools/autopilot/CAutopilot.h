#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "CBranchPool.h"
#include "CCourseMap.h"
#include "cReplay.h"

// Finds input that plays a level to its finish: a beam search over held buttons, a short
// segment at a time, on real plays of the level branched in their own processes
// (CBranchPool). Each round every kept play is continued with every action; the new plays
// are judged by coins taken, save points reached and the way still to go along the ground
// to the next goal (the next step of a plan, else the nearest coin not yet taken, save point
// still wanted, or the finish), like plays are merged, and the best are kept. A goal that no
// play gets nearer to for a while is given up, with the coins lying together with it, and
// the search goes on from a play kept a little before the best play took up that goal.
class CAutopilot {
public:
    // One step of a plan: a coin to take (a bonus entry's number), a save point to reach (its
    // number; 0 is the start), or a waypoint, a place to drive to (within `reach` of it).
    struct CPlanItem {
        enum Kind { COIN, SAVE_POINT, WAYPOINT };
        Kind kind = COIN;
        int index = 0;
        double x = 0.0, y = 0.0, reach = 60.0;
        // "c12", "s3", "w1500:300" (a waypoint, optionally ":reach"); false when unreadable.
        static bool parse(const std::string& text, CPlanItem& out);
        // Items separated by spaces or commas.
        static bool parseList(const std::string& text, std::vector<CPlanItem>& out);
    };
    // What a give-up does: the search goes on as it stands, starts again from the level's
    // start, or goes on from a kept play made before the best play took up the goal.
    enum class CGiveUp { GO_ON, FROM_START, FROM_KEPT_PLAY };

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
        int stallFrames = 24 * 5;      // no play nearer to the goal for this long: give it up
        double cell = 8.0;
        bool verbose = false;
        CGiveUp giveUp = CGiveUp::FROM_KEPT_PLAY;
        int runUpFrames = 48;          // a kept play this many frames before the best play took up the goal
        double groupReach = 110.0;     // coins this near one another lie together (a row, an arc)
        int jobs = 0;                  // plays run at once (0: all of a round)
        std::vector<CPlanItem> plan;   // goals in this order first; then the nearest as usual
        bool untilPlan = false;        // end with the first play that has done the whole plan (a stretch)
        bool finishAfterPlan = false;  // once the plan is done, aim at the finish only (coins on the way still count)
        std::string stallDir;          // when set, the best play at each give-up is written here as a replay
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
        int planStep = 0;               // the first plan item it has not done
    };

    double judge(CNode& node);
    bool accepted(const CPlayState& s) const;
    cReplay replayOf(int node) const;
    std::vector<CBranchPool::CSegment> actions(const CNode& node) const;
    // Whether a plan item is done for this play (or given up).
    bool planItemDone(std::size_t item, const CPlayState& s) const;
    // Whether a goal (a coin entry or a save point's goal number) is taken, reached or given up.
    bool goalDone(int goal, const CPlayState& s) const;
    // Goal number of an unreached save point, or of a waypoint plan item.
    int savePointGoal(int savePoint);
    int waypointGoal(std::size_t item);
    // Gives up the goal (and, for a coin, the coins lying together with it that are farther
    // from the play); returns what was given up, for the log.
    std::string giveUpGoal(const CNode& best);

    COptions m_options;
    CLevelFacts m_facts;
    std::unique_ptr<CCourseMap> m_map;
    std::vector<CNode> m_nodes;  // every play made, by id
    std::vector<bool> m_givenUp;         // coin entries
    std::vector<bool> m_givenUpAtStart;
    std::vector<bool> m_savePointGivenUp;
    std::vector<bool> m_planGivenUp;
    std::vector<int> m_savePointGoals;   // goal numbers, by save point
    std::vector<int> m_waypointGoals;    // goal numbers, by plan item
    std::vector<int> m_group;            // coin entries: the group each lies in
    std::vector<double> m_progress;      // coin entries: way from each to the finish
    int m_forced = CCourseMap::FINISH;   // a goal left behind, aimed at first
    std::set<int> m_forcedOnce;
    int m_coinsNeeded = 0;
    int m_bestRefused = -1;
    int m_stalls = 0;
    std::vector<cReplay::cFrameInput> m_prefix;
};
