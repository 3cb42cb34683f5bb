#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "CGameProcess.h"

// Distances along the ground of a level, for judging how far a play has still to go: over
// the cells of the level's ground grid that lie free and not too high above the ground (the
// band where the buggy drives and jumps), the length of the shortest way from any cell to a
// goal, a place where the buggy's box takes a coin or reaches the finish, or an area of
// body places (a save point's zone, a waypoint). A tunnel that opens only on one side is so
// reached from that side, round the block above it.
//
// Where the band does not join a place to the goal (a gap to jump, a roof reached only
// through the air), the way goes on through the free cells off the band, each counted
// AIR_COST times: so every free place has a way to every goal, and the band's own ways stay
// exactly what they are without the air.
class CCourseMap {
public:
    static constexpr double FAR = 1e9;
    static constexpr double BAND_HEIGHT = 260.0;  // how high above the ground the band reaches
    static constexpr double AIR_COST = 4.0;       // a cell of air off the band counts this many
    static constexpr int FINISH = -1;             // goal number of the finish
    static constexpr int AREA_BASE = 1 << 20;     // goal numbers of added areas begin here

    explicit CCourseMap(const CLevelFacts& facts);

    // An area of body places (left, top, right, bottom, level units) as a goal; its number.
    int addArea(double left, double top, double right, double bottom);
    // Way from the buggy's place (level units) to the goal: a bonus entry's number, FINISH
    // or an added area's number.
    double distance(int goal, double x, double y);
    bool inBand(int i, int j) const { return inside(i, j) && m_band[index(i, j)] != 0; }
    bool solid(int i, int j) const { return inside(i, j) && m_facts.solid[index(i, j)] != 0; }
    // The cell of a place (it may lie outside the grid).
    int column(double x) const;
    int row(double y) const;

private:
    struct CArea {
        double l, t, r, b;
    };
    bool inside(int i, int j) const { return i >= 0 && j >= 0 && i < m_facts.nx && j < m_facts.ny; }
    std::size_t index(int i, int j) const {
        return static_cast<std::size_t>(j) * static_cast<std::size_t>(m_facts.nx) + static_cast<std::size_t>(i);
    }
    const std::vector<float>& field(int goal);
    // Goal rectangle of buggy positions (left, top, right, bottom) for a goal number.
    void goalArea(int goal, double& l, double& t, double& r, double& b) const;

    const CLevelFacts& m_facts;
    std::vector<std::uint8_t> m_band;
    std::vector<CArea> m_areas;
    std::map<int, std::vector<float>> m_fields;
};
