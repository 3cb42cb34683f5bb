#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CGameProcess.h"

// Plays of one level held in separate processes, so that a play can be branched as often as
// the search likes: a branch is a process stopped between two frames with its whole game in
// memory, and branching it is fork(), which copies all of that state exactly and at once.
// Each branch is a process of its own, so the branches of one round play side by side on
// every core.
//
// The pool (the search's process) listens on a local socket; each branch connects once it
// has played its frames, reports its CPlayState and waits for orders: a list of plays (each
// a few segments), each played by a new branch forked from it, or the closing of its
// connection, which ends it. A branch stays until it is ended, so that it can be branched
// again. (Forking is cheap, but the kernel's cost of a fork grows with the number of forks
// that led to the process, so the search keeps few generations: it branches from a kept
// play and plays a few segments on, rather than forking at every segment.)
class CBranchPool {
public:
    // Held buttons for a few frames: touch slots 0 to 3 as bits, a tap on the turn button
    // in the first frame.
    struct CSegment {
        std::uint8_t touch = 0;
        std::uint8_t turn = 0;
        std::uint8_t frames = 1;
        bool operator==(const CSegment&) const = default;
    };
    struct CRequest {
        int branch = 0;
        std::vector<std::vector<CSegment>> plays;
        int firstId = 0;  // the new branches are numbered firstId, firstId + 1, ...
        int lookAhead = 0;  // frames the last buttons are held on in a throwaway copy
    };
    using CMakeGame = std::function<std::unique_ptr<CGameProcess>()>;

    static cReplay::cFrameInput frameInput(const CSegment& segment, int frame);

    // jobs: at most this many new branches play at once (0: every play of a request at once);
    // fewer leave more of the machine to other work and hold fewer processes at a time.
    explicit CBranchPool(int jobs = 0);
    ~CBranchPool();
    CBranchPool(const CBranchPool&) = delete;
    CBranchPool& operator=(const CBranchPool&) = delete;

    // Branch 0: a new process that makes the game and plays the given frames; its state and
    // the level's facts (with a ground grid of the given cell size) come back.
    bool start(const CMakeGame& make, const std::vector<cReplay::cFrameInput>& prefix, double cell,
               CPlayState& state, CLevelFacts& facts, std::string& error);
    // Every request's branch plays each of its plays in a new branch; the states of the new
    // branches come back in the order of the requests and their plays.
    bool expand(const std::vector<CRequest>& requests, std::vector<CPlayState>& states, std::string& error);
    // Ends a branch.
    void drop(int branch);
    void dropAll();
    // Ends every branch but those named.
    void dropAllBut(const std::set<int>& keep);
    int live() const { return static_cast<int>(m_branches.size()); }

private:
    bool collect(int expected, std::map<int, CPlayState>& got, std::vector<std::uint8_t>* extra, std::string& error);
    void reap();

    int m_jobs = 0;
    int m_listen = -1;
    std::string m_address;
    std::map<int, int> m_branches;  // branch id -> connection
};
