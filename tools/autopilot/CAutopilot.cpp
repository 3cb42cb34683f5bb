#include "CAutopilot.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <unordered_map>

namespace {
constexpr double COIN_WORTH = 10000.0;
constexpr double SAVE_POINT_WORTH = 3000.0;
constexpr double WRECK_WORTH = 1e6;
constexpr double FINISH_OFFSET = 2500.0;  // the finish counts this much farther than a coin
constexpr double UPSIDE_DOWN = 3000.0;
constexpr double PER_DEATH_FRAME = 2000.0;  // a wreck on the way costs more than a coin
constexpr int STALL_FRAMES = 24 * 5;  // no better play for this long: give up the goal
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

CAutopilot::CAutopilot(COptions options) : m_options(std::move(options)) {}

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
    // The nearest goal along the ground: a coin not yet taken nor given up, or the finish.
    double way = m_map->distance(CCourseMap::FINISH, s.x, s.y) + FINISH_OFFSET;
    node.goal = CCourseMap::FINISH;
    for (std::size_t i = 0; i < m_facts.entries.size(); ++i) {
        if (!m_facts.entries[i].coin || m_givenUp[i] || s.isTaken(static_cast<int>(i))) continue;
        const double d = m_map->distance(static_cast<int>(i), s.x, s.y);
        if (d < way) {
            way = d;
            node.goal = static_cast<int>(i);
        }
    }
    int savePoints = 0;
    for (std::size_t i = 1; i < m_facts.savePoints.size(); ++i) {
        savePoints += s.reached(static_cast<int>(i)) ? 1 : 0;
    }
    double score = COIN_WORTH * s.coins + SAVE_POINT_WORTH * savePoints;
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
            const double ahead = node.goal == CCourseMap::FINISH
                                     ? m_map->distance(CCourseMap::FINISH, s.x + LOOK_AHEAD * s.vx, s.y + LOOK_AHEAD * s.vy) + FINISH_OFFSET
                                     : m_map->distance(node.goal, s.x + LOOK_AHEAD * s.vx, s.y + LOOK_AHEAD * s.vy);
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

bool CAutopilot::search(CFound& found, const std::function<double()>& seconds) {
    CBranchPool pool;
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
    if (!m_map) m_map = std::make_unique<CCourseMap>(m_facts);
    if (m_givenUpAtStart.size() != m_facts.entries.size()) m_givenUpAtStart.assign(m_facts.entries.size(), false);
    m_givenUp = m_givenUpAtStart;
    m_coinsNeeded = coinsForStars(m_options.stars, m_facts.numCoins);
    root.state.id = 0;
    m_nodes.push_back(root);
    std::vector<int> beam = {0};
    double best = -1e18;
    int bestFrame = 0;
    while (!beam.empty()) {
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
            const int frame = alive.empty() ? 0 : m_nodes[static_cast<std::size_t>(alive.front())].state.frames;
            if (alive.empty() || m_nodes[static_cast<std::size_t>(alive.front())].score > best + 1.0) {
                if (!alive.empty()) best = m_nodes[static_cast<std::size_t>(alive.front())].score;
                bestFrame = frame;
                break;
            }
            if (frame - bestFrame < STALL_FRAMES) break;
            // No play has come nearer for a while: give up the goal of the best one.
            const int goal = m_nodes[static_cast<std::size_t>(alive.front())].goal;
            bestFrame = frame;
            best = -1e18;
            if (goal == CCourseMap::FINISH) break;
            m_givenUp[static_cast<std::size_t>(goal)] = true;
            if (m_options.verbose) {
                std::fprintf(stderr, "autopilot: frame %d: coin entry %d given up\n", frame, goal);
            }
            if (m_options.restartOnGiveUp) {
                m_givenUpAtStart[static_cast<std::size_t>(goal)] = true;
                pool.dropAll();
                return false;
            }
        }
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
            for (auto t : s.taken) key = mix(key, t);
            if (!kinds.emplace(key, id).second) continue;
            next.push_back(id);
            if (static_cast<int>(next.size()) >= m_options.beam) break;
        }
        // Every few rounds the plays kept become the ones to branch from; otherwise they are
        // played again from their kept play in the next round.
        std::set<int> checkpoints;
        for (int id : next) {
            CNode& node = m_nodes[static_cast<std::size_t>(id)];
            if (keep) {
                node.checkpoint = id;
                node.sinceCheckpoint.clear();
            }
            checkpoints.insert(node.checkpoint);
        }
        for (int id : fresh) {
            if (!checkpoints.count(id)) pool.drop(id);
        }
        for (int id : beam) {
            const int old = m_nodes[static_cast<std::size_t>(id)].checkpoint;
            if (!checkpoints.count(old)) pool.drop(old);
        }
        beam = next;
        if (m_options.verbose && found.rounds % 20 == 0 && !beam.empty()) {
            const CNode& top = m_nodes[static_cast<std::size_t>(beam.front())];
            std::fprintf(stderr, "autopilot: %.1fs frame %d at (%.0f, %.0f) coins %d wrecks %d goal %d score %.0f\n",
                         seconds(), top.state.frames, top.state.x, top.state.y, top.state.coins, top.state.wrecks,
                         top.goal, top.score);
        }
    }
    if (!found.ok && found.message.empty()) found.message = "no play reached the finish as asked";
    pool.dropAll();
    return true;
}
