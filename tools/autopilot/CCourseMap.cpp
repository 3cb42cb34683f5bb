#include "CCourseMap.h"

#include <algorithm>
#include <cmath>
#include <queue>

CCourseMap::CCourseMap(const CLevelFacts& facts) : m_facts(facts) {
    m_band.assign(facts.solid.size(), 0);
    const int reach = static_cast<int>(BAND_HEIGHT / facts.cell);
    for (int i = 0; i < facts.nx; ++i) {
        int sinceGround = -1;  // cells since the last solid one below, scanning upward
        for (int j = facts.ny - 1; j >= 0; --j) {
            if (solid(i, j)) {
                sinceGround = 0;
                continue;
            }
            if (sinceGround >= 0) {
                ++sinceGround;
                if (sinceGround <= reach) {
                    m_band[index(i, j)] = 1;
                }
            }
        }
    }
}

int CCourseMap::addArea(double left, double top, double right, double bottom) {
    m_areas.push_back({left, top, right, bottom});
    return AREA_BASE + static_cast<int>(m_areas.size()) - 1;
}

int CCourseMap::column(double x) const { return static_cast<int>(std::floor((x - m_facts.x0) / m_facts.cell)); }
int CCourseMap::row(double y) const { return static_cast<int>(std::floor((y - m_facts.y0) / m_facts.cell)); }

void CCourseMap::goalArea(int goal, double& l, double& t, double& r, double& b) const {
    if (goal >= AREA_BASE) {
        const CArea& a = m_areas[static_cast<std::size_t>(goal - AREA_BASE)];
        l = a.l;
        t = a.t;
        r = a.r;
        b = a.b;
        return;
    }
    // The buggy's box reaches 30 left of and above its place, 20 right of it and 40 below.
    double x, y, w, h;
    if (goal == FINISH) {
        x = m_facts.finishX;
        y = m_facts.finishY;
        w = m_facts.finishW;
        h = m_facts.finishH;
    } else {
        const auto& e = m_facts.entries[static_cast<std::size_t>(goal)];
        x = e.x;
        y = e.y;
        w = e.w;
        h = e.h;
    }
    l = x - 20.0;
    r = x + w + 30.0;
    t = y - 40.0;
    b = y + h + 30.0;
}

const std::vector<float>& CCourseMap::field(int goal) {
    auto it = m_fields.find(goal);
    if (it != m_fields.end()) {
        return it->second;
    }
    const double cell = m_facts.cell;
    std::vector<float> dist(m_band.size(), static_cast<float>(FAR));
    using Item = std::pair<float, std::size_t>;
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
    double l, t, r, b;
    goalArea(goal, l, t, r, b);
    // Band cells in the goal area are goals; a goal out of the band (a coin high in the air)
    // is reached from the band cells near it, at their distance from it.
    for (double grow : {0.0, 80.0, 200.0, 400.0}) {
        for (int j = 0; j < m_facts.ny; ++j) {
            const double y = m_facts.y0 + (j + 0.5) * cell;
            if (y < t - grow || y > b + grow) continue;
            for (int i = 0; i < m_facts.nx; ++i) {
                const double x = m_facts.x0 + (i + 0.5) * cell;
                if (x < l - grow || x > r + grow || !inBand(i, j)) continue;
                const double dx = std::max({l - x, 0.0, x - r});
                const double dy = std::max({t - y, 0.0, y - b});
                const auto d = static_cast<float>(std::hypot(dx, dy));
                if (d < dist[index(i, j)]) {
                    dist[index(i, j)] = d;
                    open.push({d, index(i, j)});
                }
            }
        }
        if (!open.empty()) break;
    }
    const int di[8] = {1, -1, 0, 0, 1, 1, -1, -1};
    const int dj[8] = {0, 0, 1, -1, 1, -1, 1, -1};
    const float step[8] = {1, 1, 1, 1, static_cast<float>(M_SQRT2), static_cast<float>(M_SQRT2),
                           static_cast<float>(M_SQRT2), static_cast<float>(M_SQRT2)};
    while (!open.empty()) {
        auto [d, at] = open.top();
        open.pop();
        if (d > dist[at]) continue;
        const int i = static_cast<int>(at % static_cast<std::size_t>(m_facts.nx));
        const int j = static_cast<int>(at / static_cast<std::size_t>(m_facts.nx));
        for (int k = 0; k < 8; ++k) {
            const int ni = i + di[k], nj = j + dj[k];
            if (!inBand(ni, nj)) continue;
            const float nd = d + step[k] * static_cast<float>(cell);
            if (nd < dist[index(ni, nj)]) {
                dist[index(ni, nj)] = nd;
                open.push({nd, index(ni, nj)});
            }
        }
    }
    // Band cells that the band does not join to the goal: the way goes on through every free
    // cell, a cell off the band counted AIR_COST times; the ways found on the band stay.
    bool missing = false;
    for (std::size_t k = 0; k < m_band.size() && !missing; ++k) missing = m_band[k] != 0 && dist[k] >= FAR;
    if (missing) {
        std::vector<std::uint8_t> fixed(dist.size(), 0);
        for (std::size_t k = 0; k < dist.size(); ++k) {
            if (dist[k] < FAR) {
                fixed[k] = 1;
                open.push({dist[k], k});
            }
        }
        if (open.empty()) {
            // Not even the goal lies on the band: its own free cells, or those near it.
            for (double grow : {0.0, 80.0, 200.0, 400.0, 1000.0}) {
                for (int j = 0; j < m_facts.ny; ++j) {
                    const double y = m_facts.y0 + (j + 0.5) * cell;
                    if (y < t - grow || y > b + grow) continue;
                    for (int i = 0; i < m_facts.nx; ++i) {
                        const double x = m_facts.x0 + (i + 0.5) * cell;
                        if (x < l - grow || x > r + grow || solid(i, j)) continue;
                        const double dx = std::max({l - x, 0.0, x - r});
                        const double dy = std::max({t - y, 0.0, y - b});
                        const auto d = static_cast<float>(std::hypot(dx, dy));
                        if (d < dist[index(i, j)]) {
                            dist[index(i, j)] = d;
                            open.push({d, index(i, j)});
                        }
                    }
                }
                if (!open.empty()) break;
            }
        }
        while (!open.empty()) {
            auto [d, at] = open.top();
            open.pop();
            if (d > dist[at]) continue;
            const int i = static_cast<int>(at % static_cast<std::size_t>(m_facts.nx));
            const int j = static_cast<int>(at / static_cast<std::size_t>(m_facts.nx));
            for (int k = 0; k < 8; ++k) {
                const int ni = i + di[k], nj = j + dj[k];
                if (!inside(ni, nj) || solid(ni, nj) || fixed[index(ni, nj)]) continue;
                const double cost = inBand(ni, nj) ? 1.0 : AIR_COST;
                const float nd = d + step[k] * static_cast<float>(cell * cost);
                if (nd < dist[index(ni, nj)]) {
                    dist[index(ni, nj)] = nd;
                    open.push({nd, index(ni, nj)});
                }
            }
        }
    }
    return m_fields.emplace(goal, std::move(dist)).first->second;
}

double CCourseMap::distance(int goal, double x, double y) {
    const auto& dist = field(goal);
    const double cell = m_facts.cell;
    const int i = static_cast<int>(std::floor((x - m_facts.x0) / cell));
    const int j = static_cast<int>(std::floor((y - m_facts.y0) / cell));
    if (!inside(i, 0)) return FAR;
    const int jc = std::clamp(j, 0, m_facts.ny - 1);
    if (inBand(i, jc)) return dist[index(i, jc)];
    // Above the band (high in a jump) or in the ground (a wheel sunk in): the nearest band
    // cell of the same column, below first, plus the way to it.
    for (int k = 1; k < m_facts.ny; ++k) {
        if (inBand(i, jc + k) && dist[index(i, jc + k)] < FAR) return dist[index(i, jc + k)] + k * cell;
        if (inBand(i, jc - k) && dist[index(i, jc - k)] < FAR) return dist[index(i, jc - k)] + k * cell;
    }
    // No band in this column (over a gap): the way through the air from here.
    return dist[index(i, jc)] < FAR ? dist[index(i, jc)] : FAR;
}
