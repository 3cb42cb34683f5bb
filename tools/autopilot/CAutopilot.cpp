#include "CAutopilot.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>

namespace {
constexpr double COIN_WORTH = 10000.0;
constexpr double SAVE_POINT_WORTH = 3000.0;
constexpr double WRECK_WORTH = 1e6;
constexpr double FINISH_OFFSET = 2500.0;  // the finish counts this much farther than a coin
constexpr double UPSIDE_DOWN = 3000.0;
constexpr double PER_DEATH_FRAME = 2000.0;  // a wreck on the way costs more than a coin
constexpr double PLAN_WORTH = 20000.0;  // per plan item done: a play further on in the plan is better
constexpr double SPEED_WORTH = 3.0;   // per unit the buggy's speed would bring it nearer in LOOK_AHEAD frames
constexpr double LOOK_AHEAD = 6.0;
constexpr double AHEAD_WORTH = 0.7 * COIN_WORTH;

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}
}  // namespace

int CAutopilot::coinsForStars(int stars, int coinsInLevel) {
    if (stars <= 1 || coinsInLevel <= 0) return 0;
    for (int c = 0; c <= coinsInLevel; ++c) {
        const double p = 100.0 * c / coinsInLevel;
        const int got = p <= 75.0 ? 1 : (p <= 90.0 ? 2 : 3);
        if (got >= stars) return c;
    }
    return coinsInLevel + 1;
}

bool CAutopilot::CPlanItem::parse(const std::string& text, CPlanItem& out) {
    if (text.size() < 2) return false;
    const char kind = text[0];
    const char* rest = text.c_str() + 1;
    char* end = nullptr;
    out = CPlanItem();
    if (kind == 'c' || kind == 's') {
        const long n = std::strtol(rest, &end, 10);
        if (end == rest || *end != '\0' || n < 0) return false;
        out.kind = kind == 'c' ? COIN : SAVE_POINT;
        out.index = static_cast<int>(n);
        return true;
    }
    if (kind != 'w') return false;
    out.kind = WAYPOINT;
    out.x = std::strtod(rest, &end);
    if (end == rest || *end != ':') return false;
    rest = end + 1;
    out.y = std::strtod(rest, &end);
    if (end == rest) return false;
    if (*end == ':') {
        rest = end + 1;
        out.reach = std::strtod(rest, &end);
        if (end == rest || out.reach <= 0.0) return false;
    }
    return *end == '\0';
}

bool CAutopilot::CPlanItem::parseList(const std::string& text, std::vector<CPlanItem>& out) {
    std::string spaced = text;
    std::replace(spaced.begin(), spaced.end(), ',', ' ');
    std::istringstream in(spaced);
    std::string word;
    while (in >> word) {
        CPlanItem item;
        if (!parse(word, item)) return false;
        out.push_back(item);
    }
    return true;
}

CAutopilot::CAutopilot(COptions options) : m_options(std::move(options)) {}

int CAutopilot::savePointGoal(int savePoint) { return m_savePointGoals[static_cast<std::size_t>(savePoint)]; }

int CAutopilot::waypointGoal(std::size_t item) { return m_waypointGoals[item]; }

bool CAutopilot::planItemDone(std::size_t item, const CPlayState& s) const {
    const CPlanItem& p = m_options.plan[item];
    if (m_planGivenUp[item]) return true;
    switch (p.kind) {
        case CPlanItem::COIN:
            return p.index >= static_cast<int>(m_facts.entries.size()) || s.isTaken(p.index) ||
                   m_givenUp[static_cast<std::size_t>(p.index)];
        case CPlanItem::SAVE_POINT:
            return p.index <= 0 || p.index >= static_cast<int>(m_facts.savePoints.size()) || s.reached(p.index);
        case CPlanItem::WAYPOINT:
            return std::hypot(s.x - p.x, s.y - p.y) <= p.reach;
    }
    return true;
}

bool CAutopilot::accepted(const CPlayState& s) const {
    if (!s.finished || s.coins < m_coinsNeeded || s.wrecks != m_options.wrecks) return false;
    if (m_options.allSavePoints) {
        for (std::size_t i = 1; i < m_facts.savePoints.size(); ++i) {
            if (!s.reached(static_cast<int>(i))) return false;
        }
    }
    return true;
}

double CAutopilot::judge(CNode& node) {
    const CPlayState& s = node.state;
    if (!s.built) return -1e18;
    if (s.wrecks > m_options.wrecks) return -1e18;
    // The goal: the next step of the plan, else the nearest along the ground of a coin not
    // yet taken nor given up, a save point still wanted, or the finish.
    while (node.planStep < static_cast<int>(m_options.plan.size()) &&
           planItemDone(static_cast<std::size_t>(node.planStep), s)) {
        ++node.planStep;
    }
    double way = 0.0;
    double goalOffset = 0.0;
    if (node.planStep < static_cast<int>(m_options.plan.size())) {
        const CPlanItem& p = m_options.plan[static_cast<std::size_t>(node.planStep)];
        node.goal = p.kind == CPlanItem::COIN         ? p.index
                    : p.kind == CPlanItem::SAVE_POINT ? savePointGoal(p.index)
                                                      : waypointGoal(static_cast<std::size_t>(node.planStep));
        way = m_map->distance(node.goal, s.x, s.y);
    } else {
        way = m_map->distance(CCourseMap::FINISH, s.x, s.y) + FINISH_OFFSET;
        node.goal = CCourseMap::FINISH;
        goalOffset = FINISH_OFFSET;
        for (std::size_t i = 0; i < m_facts.entries.size() && !m_options.finishAfterPlan; ++i) {
            if (!m_facts.entries[i].coin || m_givenUp[i] || s.isTaken(static_cast<int>(i))) continue;
            const double d = m_map->distance(static_cast<int>(i), s.x, s.y);
            if (d < way) {
                way = d;
                node.goal = static_cast<int>(i);
                goalOffset = 0.0;
            }
        }
        // A save point still wanted counts like the finish: coins on the way come first.
        if (m_options.allSavePoints) {
            for (std::size_t i = 1; i < m_facts.savePoints.size(); ++i) {
                if (m_savePointGivenUp[i] || s.reached(static_cast<int>(i))) continue;
                const double d = m_map->distance(savePointGoal(static_cast<int>(i)), s.x, s.y) + FINISH_OFFSET;
                if (d < way) {
                    way = d;
                    node.goal = savePointGoal(static_cast<int>(i));
                    goalOffset = FINISH_OFFSET;
                }
            }
        }
        // A coin passed by and left behind is aimed at until it is taken or given up.
        if (m_forced != CCourseMap::FINISH && !goalDone(m_forced, s)) {
            node.goal = m_forced;
            goalOffset = 0.0;
            way = m_map->distance(m_forced, s.x, s.y);
        }
    }
    int savePoints = 0;
    for (std::size_t i = 1; i < m_facts.savePoints.size(); ++i) {
        savePoints += s.reached(static_cast<int>(i)) ? 1 : 0;
    }
    double score = COIN_WORTH * s.coins + SAVE_POINT_WORTH * savePoints + PLAN_WORTH * node.planStep;
    // Coins the same buttons held on would still take count nearly as much (a jump that is
    // under way), unless that look ahead ends in a wreck.
    if (s.aheadWrecks == s.wrecks && s.aheadCoins > s.coins) score += AHEAD_WORTH * (s.aheadCoins - s.coins);
    const double tilt = std::fabs(std::remainder(s.rotDegrees, 360.0));
    const bool wantWreck = s.wrecks < m_options.wrecks && s.currentSavePoint >= m_options.wreckAfterSavePoint;
    if (wantWreck) {
        // Looking for a wreck here: on its roof, death points in the ground.
        score += PER_DEATH_FRAME * s.waitBeforeDeath + 3.0 * tilt - 0.1 * std::min(way, 5000.0);
    } else {
        score -= way;
        // Speed toward the goal counts too: jumps want it.
        if (way < CCourseMap::FAR / 2) {
            const double ahead = m_map->distance(node.goal, s.x + LOOK_AHEAD * s.vx, s.y + LOOK_AHEAD * s.vy) + goalOffset;
            if (ahead < CCourseMap::FAR / 2) score += SPEED_WORTH * (way - ahead);
        }
        if (tilt > 100.0) score -= UPSIDE_DOWN;
        score -= PER_DEATH_FRAME * s.waitBeforeDeath;
    }
    score += WRECK_WORTH * s.wrecks;
    // A tiny tie-break of the seed's own.
    score += static_cast<double>(mix(m_options.seed, static_cast<std::uint64_t>(s.id)) % 1000) * 1e-6;
    return score;
}

std::vector<CBranchPool::CSegment> CAutopilot::actions(const CNode& node) const {
    // Slots: 0 drives right, 1 drives left, 2 leans forward, 3 leans back.
    static const std::uint8_t HELD[] = {0x0, 0x1, 0x1 | 0x4, 0x1 | 0x8, 0x2, 0x2 | 0x4, 0x2 | 0x8, 0x4, 0x8};
    std::vector<CBranchPool::CSegment> out;
    const auto frames = static_cast<std::uint8_t>(m_options.segmentFrames);
    for (std::uint8_t held : HELD) {
        out.push_back({held, 0, frames});
    }
    // The turn button, once its cool-down (500 ms: 12 frames) is surely over.
    if (node.state.frames - node.lastTurnFrame > 14) {
        out.push_back({0, 1, frames});
    }
    return out;
}

cReplay CAutopilot::replayOf(int id) const {
    std::vector<int> chain;
    for (int at = id; at > 0; at = m_nodes[static_cast<std::size_t>(at)].parent) {
        chain.push_back(at);
    }
    cReplay replay;
    replay.level = m_options.level;
    replay.frames = m_prefix;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const auto& seg = m_nodes[static_cast<std::size_t>(*it)].segment;
        for (int f = 0; f < seg.frames; ++f) {
            replay.frames.push_back(CBranchPool::frameInput(seg, f));
        }
    }
    return replay;
}

CAutopilot::CFound CAutopilot::run() {
    using clock = std::chrono::steady_clock;
    const auto began = clock::now();
    std::function<double()> seconds = [&] { return std::chrono::duration<double>(clock::now() - began).count(); };
    CFound found;
    while (!search(found, seconds)) {
        if (m_options.verbose) std::fprintf(stderr, "autopilot: %.1fs: again from the start\n", seconds());
    }
    found.seconds = seconds();
    if (m_options.verbose && found.ok) {
        std::string missed;
        for (std::size_t i = 0; i < m_facts.entries.size(); ++i) {
            if (m_facts.entries[i].coin && !found.last.isTaken(static_cast<int>(i))) {
                missed += ' ';
                missed += std::to_string(i);
            }
        }
        std::fprintf(stderr, "autopilot: coin entries left:%s\n", missed.c_str());
    }
    return found;
}

bool CAutopilot::goalDone(int goal, const CPlayState& s) const {
    if (goal >= 0 && goal < static_cast<int>(m_facts.entries.size())) {
        return m_givenUp[static_cast<std::size_t>(goal)] || s.isTaken(goal);
    }
    for (std::size_t i = 1; i < m_savePointGoals.size(); ++i) {
        if (m_savePointGoals[i] == goal) return m_savePointGivenUp[i] || s.reached(static_cast<int>(i));
    }
    return true;
}

std::string CAutopilot::giveUpGoal(const CNode& best) {
    const int goal = best.goal;
    const CPlayState& s = best.state;
    std::string what;
    if (best.planStep < static_cast<int>(m_options.plan.size())) {
        m_planGivenUp[static_cast<std::size_t>(best.planStep)] = true;
        const CPlanItem& p = m_options.plan[static_cast<std::size_t>(best.planStep)];
        if (p.kind != CPlanItem::COIN) {
            return (p.kind == CPlanItem::SAVE_POINT ? "plan step save point " : "plan step waypoint ") +
                   std::to_string(best.planStep);
        }
    }
    if (goal >= 0 && goal < static_cast<int>(m_facts.entries.size())) {
        // The coin, and those lying together with it (a row, an arc) that are farther from
        // the play: no play got to the nearer one, nor will it to those behind it.
        const double mine = m_map->distance(goal, s.x, s.y);
        for (std::size_t i = 0; i < m_facts.entries.size(); ++i) {
            const bool same = static_cast<int>(i) == goal;
            if (!same && (m_group[i] != m_group[static_cast<std::size_t>(goal)] || m_givenUp[i] ||
                          s.isTaken(static_cast<int>(i)) || m_map->distance(static_cast<int>(i), s.x, s.y) < mine)) {
                continue;
            }
            m_givenUp[i] = true;
            what += (what.empty() ? "coin entries " : " ") + std::to_string(i);
        }
        return what;
    }
    for (std::size_t i = 1; i < m_savePointGoals.size(); ++i) {
        if (m_savePointGoals[i] == goal) {
            m_savePointGivenUp[i] = true;
            return "save point " + std::to_string(i);
        }
    }
    return "nothing";
}

bool CAutopilot::search(CFound& found, const std::function<double()>& seconds) {
    CBranchPool pool(m_options.jobs);
    m_nodes.clear();
    // The first frame builds the level; no input can act in it.
    m_prefix = m_options.start;
    if (m_prefix.empty()) m_prefix.assign(1, cReplay::cFrameInput());
    CNode root;
    std::string error;
    if (!pool.start(m_options.makeGame, m_prefix, m_options.cell, root.state, m_facts, error)) {
        found.message = error;
        return true;
    }
    if (!m_map) {
        m_map = std::make_unique<CCourseMap>(m_facts);
        // A save point's zone: its respawn point and 30 across, 230 down.
        m_savePointGoals.clear();
        for (const auto& [x, y] : m_facts.savePoints) m_savePointGoals.push_back(m_map->addArea(x, y, x + 30.0, y + 230.0));
        m_waypointGoals.assign(m_options.plan.size(), CCourseMap::FINISH);
        for (std::size_t i = 0; i < m_options.plan.size(); ++i) {
            const CPlanItem& p = m_options.plan[i];
            if (p.kind == CPlanItem::WAYPOINT) {
                m_waypointGoals[i] = m_map->addArea(p.x - p.reach * 0.7, p.y - p.reach * 0.7, p.x + p.reach * 0.7, p.y + p.reach * 0.7);
            }
        }
        // Coins lying together: chains of coins each within reach of the next.
        const std::size_t n = m_facts.entries.size();
        m_group.resize(n);
        for (std::size_t i = 0; i < n; ++i) m_group[i] = static_cast<int>(i);
        std::function<int(int)> findGroup = [&](int i) {
            while (m_group[static_cast<std::size_t>(i)] != i) i = m_group[static_cast<std::size_t>(i)];
            return i;
        };
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t k = i + 1; k < n; ++k) {
                const auto& a = m_facts.entries[i];
                const auto& b = m_facts.entries[k];
                if (!a.coin || !b.coin) continue;
                if (std::hypot(a.x + a.w / 2 - b.x - b.w / 2, a.y + a.h / 2 - b.y - b.h / 2) <= m_options.groupReach) {
                    m_group[static_cast<std::size_t>(findGroup(static_cast<int>(k)))] = findGroup(static_cast<int>(i));
                }
            }
        }
        for (std::size_t i = 0; i < n; ++i) m_group[i] = findGroup(static_cast<int>(i));
        // How far each coin lies from the finish along the course.
        m_progress.assign(n, CCourseMap::FAR);
        for (std::size_t i = 0; i < n; ++i) {
            const auto& e = m_facts.entries[i];
            if (e.coin) m_progress[i] = m_map->distance(CCourseMap::FINISH, e.x + e.w / 2, e.y + e.h / 2);
        }
    }
    m_forced = CCourseMap::FINISH;
    m_forcedOnce.clear();
    if (m_givenUpAtStart.size() != m_facts.entries.size()) m_givenUpAtStart.assign(m_facts.entries.size(), false);
    m_givenUp = m_givenUpAtStart;
    m_savePointGivenUp.assign(m_facts.savePoints.size(), false);
    m_planGivenUp.assign(m_options.plan.size(), false);
    m_coinsNeeded = coinsForStars(m_options.stars, m_facts.numCoins);
    root.state.id = 0;
    m_nodes.push_back(root);
    std::vector<int> beam = {0};
    // Kept plays to go on from after a give-up (processes that are never dropped but by a
    // give-up that goes back before them).
    std::vector<int> anchors = {0};
    std::set<int> anchorSet = {0};
    // The best play's goal, and the frame from which on the best play has aimed at it.
    int aimedGoal = CCourseMap::FINISH - 1;
    int aimedSince = 0;
    double best = -1e18;
    int bestFrame = 0;
    bool resumed = false;
    // Goes on from a kept play: every later kept play and every other branch ends.
    auto resumeFrom = [&](int anchor) {
        const int anchorFrame = m_nodes[static_cast<std::size_t>(anchor)].state.frames;
        std::vector<int> kept;
        for (int a : anchors) {
            if (m_nodes[static_cast<std::size_t>(a)].state.frames <= anchorFrame) kept.push_back(a);
        }
        anchors = kept;
        anchorSet = std::set<int>(kept.begin(), kept.end());
        pool.dropAllBut(anchorSet);
        aimedGoal = CCourseMap::FINISH - 1;
        if (m_options.verbose) std::fprintf(stderr, "autopilot: on from the play kept at frame %d\n", anchorFrame);
        beam = {anchor};
        best = -1e18;
        bestFrame = anchorFrame;
        resumed = true;
    };
    // The latest kept play on the line of a play, made at or before a frame.
    auto keptBefore = [&](int id, int frame) {
        std::set<int> line;
        for (int at = id; at >= 0; at = m_nodes[static_cast<std::size_t>(at)].parent) line.insert(at);
        int anchor = anchors.front();
        for (int a : anchors) {
            if (line.count(a) && m_nodes[static_cast<std::size_t>(a)].state.frames <= frame) anchor = a;
        }
        return anchor;
    };
    // A play at the finish but short of coins or save points: back to a kept play on its
    // line from before the first goal it left behind along the course, aiming at that goal
    // first. A goal left behind a second time is given up.
    auto backFor = [&](const CNode& top) {
        const CPlayState& s = top.state;
        const double here = m_map->distance(CCourseMap::FINISH, s.x, s.y);
        int goal = CCourseMap::FINISH;
        double at = -1.0;
        auto consider = [&](int g, double progress) {
            if (goalDone(g, s) || progress <= here + 100.0 || progress >= CCourseMap::FAR / 2) return;
            if (m_forcedOnce.count(g)) {
                const std::string what = giveUpGoal([&] {
                    CNode n = top;
                    n.goal = g;
                    n.planStep = static_cast<int>(m_options.plan.size());
                    return n;
                }());
                if (m_options.verbose) std::fprintf(stderr, "autopilot: left behind again: %s given up\n", what.c_str());
                return;
            }
            if (progress > at) {
                at = progress;
                goal = g;
            }
        };
        if (s.coins < m_coinsNeeded) {
            for (std::size_t i = 0; i < m_facts.entries.size(); ++i) {
                if (m_facts.entries[i].coin) consider(static_cast<int>(i), m_progress[i]);
            }
        }
        if (m_options.allSavePoints) {
            for (std::size_t i = 1; i < m_facts.savePoints.size(); ++i) {
                const auto& [x, y] = m_facts.savePoints[i];
                consider(savePointGoal(static_cast<int>(i)), m_map->distance(CCourseMap::FINISH, x + 15.0, y + 115.0));
            }
        }
        if (goal == CCourseMap::FINISH) return false;
        m_forced = goal;
        m_forcedOnce.insert(goal);
        int anchor = anchors.front();
        for (int id = top.state.id; id >= 0; id = m_nodes[static_cast<std::size_t>(id)].parent) {
            if (!anchorSet.count(id)) continue;
            const CPlayState& as = m_nodes[static_cast<std::size_t>(id)].state;
            if (m_map->distance(CCourseMap::FINISH, as.x, as.y) >= at + 200.0) {
                anchor = id;
                break;
            }
        }
        if (m_options.verbose) std::fprintf(stderr, "autopilot: frame %d: back for goal %d\n", s.frames, goal);
        resumeFrom(anchor);
        return true;
    };
    while (!beam.empty()) {
        resumed = false;
        if (seconds() > m_options.budgetSeconds) {
            found.message = "out of time";
            break;
        }
        // Each play of the beam goes on from the kept play it came from, with every action.
        std::map<int, std::size_t> byCheckpoint;
        std::vector<CBranchPool::CRequest> requests;
        for (int id : beam) {
            const CNode& node = m_nodes[static_cast<std::size_t>(id)];
            auto [it, isNew] = byCheckpoint.emplace(node.checkpoint, requests.size());
            if (isNew) {
                CBranchPool::CRequest request;
                request.branch = node.checkpoint;
                request.lookAhead = m_options.lookAhead;
                requests.push_back(request);
            }
            (void)it;
        }
        std::vector<std::pair<int, CBranchPool::CSegment>> made;  // parent and segment, by request order
        int nextId = static_cast<int>(m_nodes.size());
        for (auto& request : requests) {
            request.firstId = nextId;
            for (int id : beam) {
                const CNode& node = m_nodes[static_cast<std::size_t>(id)];
                if (node.checkpoint != request.branch) continue;
                for (const auto& seg : actions(node)) {
                    auto play = node.sinceCheckpoint;
                    play.push_back(seg);
                    request.plays.push_back(std::move(play));
                    made.emplace_back(id, seg);
                    ++nextId;
                }
            }
        }
        std::vector<CPlayState> states;
        if (!pool.expand(requests, states, error)) {
            found.message = error;
            break;
        }
        ++found.rounds;
        const bool keep = found.rounds % std::max(1, m_options.checkpointEvery) == 0;
        std::vector<int> fresh;
        for (std::size_t k = 0; k < states.size(); ++k) {
            CNode node;
            node.parent = made[k].first;
            node.segment = made[k].second;
            node.state = states[k];
            const CNode& parent = m_nodes[static_cast<std::size_t>(node.parent)];
            node.lastTurnFrame = node.segment.turn ? parent.state.frames + 1 : parent.lastTurnFrame;
            if (node.state.wrecks > parent.state.wrecks) node.lastTurnFrame = node.state.frames;
            node.checkpoint = parent.checkpoint;
            node.sinceCheckpoint = parent.sinceCheckpoint;
            node.sinceCheckpoint.push_back(node.segment);
            node.planStep = parent.planStep;
            m_nodes.push_back(node);
            fresh.push_back(static_cast<int>(m_nodes.size() - 1));
        }
        // A play that has finished as asked ends the search; one that finished otherwise is
        // of no more use.
        int done = -1;
        std::vector<int> alive;
        for (int id : fresh) {
            CNode& node = m_nodes[static_cast<std::size_t>(id)];
            if (node.state.finished) {
                if (accepted(node.state) && (done < 0 || node.state.coins > m_nodes[static_cast<std::size_t>(done)].state.coins)) {
                    done = id;
                } else if (m_options.verbose && node.state.coins > m_bestRefused) {
                    m_bestRefused = node.state.coins;
                    std::string missed;
                    for (std::size_t i = 0; i < m_facts.entries.size(); ++i) {
                        if (m_facts.entries[i].coin && !node.state.isTaken(static_cast<int>(i))) {
                            missed += ' ';
                            missed += std::to_string(i);
                        }
                    }
                    std::fprintf(stderr, "autopilot: frame %d: finished, not as asked, coin entries left:%s\n",
                                 node.state.frames, missed.c_str());
                }
                continue;
            }
            if (node.state.frames >= m_options.maxFrames) continue;
            alive.push_back(id);
        }
        if (done >= 0) {
            found.ok = true;
            found.last = m_nodes[static_cast<std::size_t>(done)].state;
            found.replay = replayOf(done);
            break;
        }
        for (;;) {
            for (int id : alive) {
                CNode& node = m_nodes[static_cast<std::size_t>(id)];
                node.score = judge(node);
            }
            std::sort(alive.begin(), alive.end(), [&](int a, int b) {
                const double sa = m_nodes[static_cast<std::size_t>(a)].score, sb = m_nodes[static_cast<std::size_t>(b)].score;
                return sa != sb ? sa > sb : a < b;
            });
            // A stretch ends with the best play that has done the whole plan, its last step reached
            // (not given up).
            if (m_options.untilPlan && !m_options.plan.empty() && !m_planGivenUp.back()) {
                for (int id : alive) {
                    const CNode& node = m_nodes[static_cast<std::size_t>(id)];
                    if (node.score > -1e17 && node.state.wrecks == m_options.wrecks &&
                        node.planStep >= static_cast<int>(m_options.plan.size())) {
                        done = id;
                        break;
                    }
                }
                if (done >= 0) break;
            }
            const int frame = alive.empty() ? 0 : m_nodes[static_cast<std::size_t>(alive.front())].state.frames;
            if (!alive.empty() && m_nodes[static_cast<std::size_t>(alive.front())].goal != aimedGoal) {
                aimedGoal = m_nodes[static_cast<std::size_t>(alive.front())].goal;
                aimedSince = frame;
            }
            if (alive.empty() || m_nodes[static_cast<std::size_t>(alive.front())].score > best + 1.0) {
                if (!alive.empty()) best = m_nodes[static_cast<std::size_t>(alive.front())].score;
                bestFrame = frame;
                break;
            }
            if (frame - bestFrame < m_options.stallFrames) break;
            // No play has come nearer for a while: give up the goal of the best one.
            const CNode& top = m_nodes[static_cast<std::size_t>(alive.front())];
            const int goal = top.goal;
            bestFrame = frame;
            best = -1e18;
            if (goal == CCourseMap::FINISH && top.planStep >= static_cast<int>(m_options.plan.size())) {
                // At the finish, but short of what is asked: back to before the first goal it
                // left behind along the course, aiming at that first (a goal left behind a
                // second time is given up).
                if (m_options.giveUp == CGiveUp::FROM_KEPT_PLAY && backFor(top)) break;
                break;
            }
            if (!m_options.stallDir.empty()) {
                std::string ignored;
                replayOf(top.state.id).save(m_options.stallDir + "/stall" + std::to_string(++m_stalls) + ".replay", ignored);
            }
            const std::string what = giveUpGoal(top);
            if (m_options.verbose) std::fprintf(stderr, "autopilot: frame %d: %s given up\n", frame, what.c_str());
            if (m_options.giveUp == CGiveUp::FROM_START) {
                for (std::size_t i = 0; i < m_givenUp.size(); ++i) m_givenUpAtStart[i] = m_givenUpAtStart[i] || m_givenUp[i];
                pool.dropAll();
                return false;
            }
            if (m_options.giveUp == CGiveUp::FROM_KEPT_PLAY) {
                // Back to the last kept play made a run-up before the best play took up the goal.
                const int aim = (aimedGoal == goal ? aimedSince : frame) - m_options.runUpFrames;
                resumeFrom(keptBefore(alive.front(), aim));
                break;
            }
        }
        if (done >= 0) {
            found.ok = true;
            found.last = m_nodes[static_cast<std::size_t>(done)].state;
            found.replay = replayOf(done);
            break;
        }
        if (resumed) continue;
        // Like plays are merged: the best of each kind goes on.
        std::unordered_map<std::uint64_t, int> kinds;
        std::vector<int> next;
        for (int id : alive) {
            const CNode& node = m_nodes[static_cast<std::size_t>(id)];
            if (node.score < -1e17) continue;
            const CPlayState& s = node.state;
            std::uint64_t key = mix(0, static_cast<std::uint64_t>(std::floor(s.x / 10.0)));
            key = mix(key, static_cast<std::uint64_t>(std::floor(s.y / 10.0)));
            key = mix(key, static_cast<std::uint64_t>(std::lround(s.vx / 2.0)));
            key = mix(key, static_cast<std::uint64_t>(std::lround(s.rotDegrees / 15.0)));
            key = mix(key, static_cast<std::uint64_t>(s.turned));
            key = mix(key, static_cast<std::uint64_t>(s.wrecks));
            key = mix(key, static_cast<std::uint64_t>(node.planStep));
            for (auto t : s.taken) key = mix(key, t);
            if (!kinds.emplace(key, id).second) continue;
            next.push_back(id);
            if (static_cast<int>(next.size()) >= m_options.beam) break;
        }
        // Every few rounds the plays kept become the ones to branch from; otherwise they are
        // played again from their kept play in the next round. The plays kept stay on as plays
        // to go on from after a give-up, as long as they lie on the line of a play going on.
        std::set<int> checkpoints;
        for (int id : next) {
            CNode& node = m_nodes[static_cast<std::size_t>(id)];
            if (keep) {
                node.checkpoint = id;
                node.sinceCheckpoint.clear();
            }
            checkpoints.insert(node.checkpoint);
        }
        // Plays are kept to go back to after a give-up (`kept`) and when a whole round goes wrong
        // (`kept` and `go-on`; `start` begins again from the level's start instead).
        const bool keepsPlays = m_options.giveUp != CGiveUp::FROM_START;
        if (keep && !next.empty() && keepsPlays) {
            // Kept plays stay only while they lie on the line of a play still going on.
            std::set<int> lines;
            for (int id : next) {
                for (int at = id; at >= 0 && lines.insert(at).second; at = m_nodes[static_cast<std::size_t>(at)].parent) {
                }
            }
            std::vector<int> kept;
            for (int a : anchors) {
                if (a == 0 || lines.count(a)) {
                    kept.push_back(a);
                } else {
                    anchorSet.erase(a);
                    if (!checkpoints.count(a)) pool.drop(a);
                }
            }
            anchors = kept;
            for (int id : next) {
                anchors.push_back(id);
                anchorSet.insert(id);
            }
        }
        for (int id : fresh) {
            if (!checkpoints.count(id) && !anchorSet.count(id)) pool.drop(id);
        }
        for (int id : beam) {
            const int old = m_nodes[static_cast<std::size_t>(id)].checkpoint;
            if (!checkpoints.count(old) && !anchorSet.count(old)) pool.drop(old);
        }
        beam = next;
        bool tooLong = false;
        for (int id : fresh) tooLong = tooLong || m_nodes[static_cast<std::size_t>(id)].state.frames >= m_options.maxFrames;
        if (beam.empty() && !tooLong && anchors.size() > 1 && keepsPlays) {
            // Every play went wrong: on from the kept play before the last one.
            if (m_options.verbose) std::fprintf(stderr, "autopilot: frame %d: no play left\n", bestFrame);
            const int last = anchors.back();
            anchors.pop_back();
            anchorSet.erase(last);
            pool.drop(last);
            resumeFrom(anchors.back());
            continue;
        }
        if (beam.empty() && m_options.verbose) {
            std::fprintf(stderr, "autopilot: no play left (%zu new, %zu going on)\n", fresh.size(), alive.size());
        }
        if (m_options.verbose && found.rounds % 20 == 0 && !beam.empty()) {
            const CNode& top = m_nodes[static_cast<std::size_t>(beam.front())];
            std::fprintf(stderr, "autopilot: %.1fs frame %d at (%.0f, %.0f) coins %d wrecks %d goal %d plan %d score %.0f\n",
                         seconds(), top.state.frames, top.state.x, top.state.y, top.state.coins, top.state.wrecks,
                         top.goal, top.planStep, top.score);
        }
    }
    if (!found.ok && found.message.empty()) found.message = "no play reached the finish as asked";
    pool.dropAll();
    return true;
}
