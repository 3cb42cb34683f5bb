#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "CGameProcess.h"

// Distances along the ground of a level, for judging how far a play has still to go: over
// the cells of the level's ground grid that lie free and not too high above the ground (the
// band where the buggy drives and jumps), the length of the shortest way from any cell to a
// goal, a place where the buggy's box takes a coin or reaches the finish. A tunnel that
// opens only on one side is so reached from that side, round the block above it.
class CCourseMap {
public:
    static constexpr double FAR = 1e9;
    static constexpr double BAND_HEIGHT = 260.0;  // how high above the ground the band reaches
    static constexpr int FINISH = -1;             // goal number of the finish

    explicit CCourseMap(const CLevelFacts& facts);

    // Way from the buggy's place (level units) to the goal: a bonus entry's number or FINISH.
    double distance(int goal, double x, double y);
    bool inBand(int i, int j) const { return inside(i, j) && m_band[index(i, j)] != 0; }
    bool solid(int i, int j) const { return inside(i, j) && m_facts.solid[index(i, j)] != 0; }

private:
    bool inside(int i, int j) const { return i >= 0 && j >= 0 && i < m_facts.nx && j < m_facts.ny; }
    std::size_t index(int i, int j) const {
        return static_cast<std::size_t>(j) * static_cast<std::size_t>(m_facts.nx) + static_cast<std::size_t>(i);
    }
    const std::vector<float>& field(int goal);
    // Goal rectangle of buggy positions (left, top, right, bottom) for an entry or the finish.
    void goalArea(int goal, double& l, double& t, double& r, double& b) const;

    const CLevelFacts& m_facts;
    std::vector<std::uint8_t> m_band;
    std::map<int, std::vector<float>> m_fields;
};
