/*
 * Runs each play in a forked process of its own and talks to it over a local stream socket, in
 * messages that carry their length first. start forks branch 0, which plays the prefix and enters
 * serve; from then on a branch only reports, waits for an order and forks. expand writes the
 * orders, and collect accepts one new connection per new play, reads the report and files the
 * connection in m_branches. That map is the pool's hold on its branches: closing a connection is
 * what ends the process behind it, so an entry must stay for as long as its branch is wanted.
 */
#include "CBranchPool.h"

#include <malloc.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

namespace {
// The wait is counted afresh for each connection, not for a whole round: two minutes may pass
// between one report and the next.
constexpr int ANSWER_TIMEOUT_MS = 120000;
constexpr std::uint32_t MAX_MESSAGE = 64u << 20;

// A stream socket may take fewer bytes than offered, so this goes on from where the last write
// stopped. A size of 0 succeeds without a call.
bool writeAll(int fd, const void* data, std::size_t size) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    while (size > 0) {
        ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Also false when the other end closes before all bytes have come; serve relies on that to notice
// that its branch was dropped.
bool readAll(int fd, void* data, std::size_t size) {
    auto* p = static_cast<std::uint8_t*>(data);
    while (size > 0) {
        ssize_t n = ::read(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The length goes out in the machine's own byte order, and bodies hold plain copies of structs.
// That works because both ends are forks of one program and share its layouts.
bool sendMessage(int fd, const std::vector<std::uint8_t>& body) {
    const auto size = static_cast<std::uint32_t>(body.size());
    return writeAll(fd, &size, sizeof size) && writeAll(fd, body.data(), body.size());
}

bool readMessage(int fd, std::vector<std::uint8_t>& body) {
    std::uint32_t size = 0;
    // The length is checked before the resize, so a garbled one cannot ask for a huge buffer.
    if (!readAll(fd, &size, sizeof size) || size > MAX_MESSAGE) return false;
    body.resize(size);
    return readAll(fd, body.data(), size);
}

int connectTo(const std::string& address) {
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, address.data(), address.size());
    // The name begins with a zero byte and every byte counted in len belongs to it, so the length
    // must cover exactly the address. The constructor binds with the same sum; a different length
    // would name another socket.
    const auto len = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + address.size());
    while (::connect(fd, reinterpret_cast<sockaddr*>(&addr), len) != 0) {
        if (errno == EINTR || errno == EAGAIN) {
            ::usleep(1000);
            continue;
        }
        ::close(fd);
        return -1;
    }
    return fd;
}

// Sends this branch's state (and extra bytes), then follows orders until told to end.
[[noreturn]] void serve(const std::string& address, std::int32_t id, CGameProcess& game,
                        std::vector<std::uint8_t> extra) {
    int fd = connectTo(address);
    std::pair<std::int32_t, std::int32_t> ahead{0, 0};
    // One pass per generation: the process that reports stays in the inner loop for its whole
    // life, while a child forked there breaks out, plays its frames and comes round to report as a
    // branch of its own.
    for (;;) {
        if (fd < 0) ::_exit(3);
        CPlayState state = game.state();
        state.id = id;
        // With no look-ahead result, or one of zero coins, both ahead fields repeat the present
        // counts.
        state.aheadCoins = ahead.first > 0 ? ahead.first : state.coins;
        state.aheadWrecks = ahead.first > 0 ? ahead.second : state.wrecks;
        std::vector<std::uint8_t> body(sizeof state);
        std::memcpy(body.data(), &state, sizeof state);
        body.insert(body.end(), extra.begin(), extra.end());
        if (!sendMessage(fd, body)) ::_exit(3);
        std::vector<std::uint8_t> order;
        int mine = -1;
        std::int32_t lookAhead = 0;
        std::vector<CBranchPool::CSegment> play;
        for (;;) {
            // An order is three 32-bit numbers (first id, count, look-ahead), then for each play
            // its segment count and the segments at 3 bytes each. Two plays of 2 and 1 segments
            // make 12 + (4 + 6) + (4 + 3) = 29 bytes.
            if (!readMessage(fd, order) || order.size() < 3 * sizeof(std::int32_t)) ::_exit(0);  // closed: the branch ends
            std::int32_t firstId = 0, count = 0;
            std::memcpy(&firstId, order.data(), sizeof firstId);
            std::memcpy(&count, order.data() + sizeof firstId, sizeof count);
            std::memcpy(&lookAhead, order.data() + 2 * sizeof firstId, sizeof lookAhead);
            std::size_t at = 3 * sizeof(std::int32_t);
            // The test on mine stops a new child from forking the plays that follow its own; those
            // are left to the parent. With firstId 40 and count 2, the parent forks 40 and 41 and
            // keeps its own id.
            for (std::int32_t i = 0; i < count && mine < 0; ++i) {
                std::int32_t n = 0;
                if (at + sizeof n > order.size()) ::_exit(5);
                std::memcpy(&n, order.data() + at, sizeof n);
                at += sizeof n;
                const std::size_t bytes = static_cast<std::size_t>(n) * sizeof(CBranchPool::CSegment);
                if (n < 0 || at + bytes > order.size()) ::_exit(5);
                pid_t pid = ::fork();
                if (pid < 0) ::_exit(4);
                if (pid == 0) {
                    mine = static_cast<int>(i);
                    id = firstId + i;
                    play.resize(static_cast<std::size_t>(n));
                    if (n > 0) std::memcpy(play.data(), order.data() + at, bytes);
                }
                at += bytes;
            }
            if (mine >= 0) break;
            // Every play has its branch; this one waits for its next order.
        }
        ::close(fd);
        // The connection inherited from the parent has been closed, as its orders are the parent's
        // to read. The branch connects anew only after its frames, so a connection reaching the
        // pool means that the play is done.
        for (const auto& segment : play) {
            for (int f = 0; f < segment.frames; ++f) {
                game.step(CBranchPool::frameInput(segment, f));
            }
        }
        // The level's facts belong to the first report only, and the parent's look-ahead must not
        // be passed off as this branch's.
        extra.clear();
        ahead = {0, 0};
        // An empty play is allowed and leaves the game as the parent had it, but it has no last
        // segment to hold on.
        if (lookAhead > 0 && !play.empty()) {
            // A throwaway copy holds the last buttons on and tells what that would bring.
            int pipeFds[2];
            if (::pipe(pipeFds) == 0) {
                pid_t pid = ::fork();
                if (pid == 0) {
                    ::close(pipeFds[0]);
                    CBranchPool::CSegment held = play.back();
                    // frameInput taps in frame 0 when turn is set, so without this the copy would
                    // turn a second time. Only the touch buttons are held on.
                    held.turn = 0;
                    for (int f = 0; f < lookAhead; ++f) game.step(CBranchPool::frameInput(held, f));
                    const CPlayState after = game.state();
                    const std::int32_t out[2] = {after.coins, after.wrecks};
                    (void)!::write(pipeFds[1], out, sizeof out);
                    ::_exit(0);
                }
                ::close(pipeFds[1]);
                // The copy now holds the only write end of the pipe. Should it end without
                // writing, the read meets the end of the file instead of waiting for good, and
                // ahead stays at zero.
                std::int32_t in[2] = {0, 0};
                if (pid > 0 && readAll(pipeFds[0], in, sizeof in)) ahead = {in[0], in[1]};
                ::close(pipeFds[0]);
            }
        }
        fd = connectTo(address);
    }
}
}  // namespace

// A touch of 5 (binary 101) holds slots 0 and 2. The frame is not checked against segment.frames,
// which lets the look-ahead hold buttons for longer than the segment lasts.
cReplay::cFrameInput CBranchPool::frameInput(const CSegment& segment, int frame) {
    cReplay::cFrameInput in;
    for (std::size_t slot = 0; slot < 4; ++slot) {
        in.touch[slot] = ((segment.touch >> slot) & 1u) != 0;
    }
    in.turnTaps = (frame == 0 && segment.turn != 0) ? 1 : 0;
    return in;
}

CBranchPool::CBranchPool(int jobs) : m_jobs(jobs) {
    // Together with the process id in the name, the counter keeps several pools in one process
    // from binding the same address.
    static std::atomic<int> counter{0};
    // Orphaned branches come to this process, which reaps them.
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    // Each live branch costs the pool one descriptor, so the soft limit is raised as far as the
    // hard one allows.
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &files);
    }
    // An abstract socket name: nothing on disk to clean up.
    m_address = std::string(1, '\0') + "rovanel-autopilot-" + std::to_string(::getpid()) + "-" +
                std::to_string(counter++);
    m_listen = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, m_address.data(), m_address.size());
    const auto len = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + m_address.size());
    // Many branches can connect before collect accepts the first, hence the long queue. A failure
    // here leaves m_listen at -1, which start reports as an error.
    if (m_listen >= 0 && (::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), len) != 0 || ::listen(m_listen, 4096) != 0)) {
        ::close(m_listen);
        m_listen = -1;
    }
}

CBranchPool::~CBranchPool() {
    // The connections must be closed before the wait below: a branch exits only on finding its
    // connection closed, and the wait would otherwise not end.
    dropAll();
    if (m_listen >= 0) ::close(m_listen);
    // Wait for the branches that are still ending.
    while (::waitpid(-1, nullptr, 0) > 0) {
    }
}

// Takes in the children that have already ended and does not wait for others; a branch just
// dropped may still be ending and is left for a later call.
void CBranchPool::reap() {
    while (::waitpid(-1, nullptr, WNOHANG) > 0) {
    }
}

// Closing is the whole order to end, and the process goes in its own time. An id that is not live
// is ignored.
void CBranchPool::drop(int branch) {
    auto it = m_branches.find(branch);
    if (it != m_branches.end()) {
        ::close(it->second);
        m_branches.erase(it);
    }
}

void CBranchPool::dropAllBut(const std::set<int>& keep) {
    for (auto it = m_branches.begin(); it != m_branches.end();) {
        if (keep.count(it->first)) {
            ++it;
            continue;
        }
        ::close(it->second);
        it = m_branches.erase(it);
    }
    reap();
}

void CBranchPool::dropAll() {
    for (auto& [id, fd] : m_branches) {
        ::close(fd);
    }
    m_branches.clear();
    reap();
}

// expected is the size got must reach, counting what it held before, so expand can pass the same
// map for wave after wave. Reports come in the order the plays finish and are told apart by id
// alone, so ids must differ from each other and from those of live branches.
bool CBranchPool::collect(int expected, std::map<int, CPlayState>& got, std::vector<std::uint8_t>* extra,
                          std::string& error) {
    while (static_cast<int>(got.size()) < expected) {
        pollfd p{m_listen, POLLIN, 0};
        int ready = ::poll(&p, 1, ANSWER_TIMEOUT_MS);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) {
            error = "a branch did not answer (" + std::to_string(got.size()) + " of " + std::to_string(expected) + ")";
            return false;
        }
        int fd = ::accept(m_listen, nullptr, nullptr);
        if (fd < 0) continue;
        std::vector<std::uint8_t> body;
        if (!readMessage(fd, body) || body.size() < sizeof(CPlayState)) {
            ::close(fd);
            error = "a branch sent a broken report";
            return false;
        }
        CPlayState state;
        std::memcpy(&state, body.data(), sizeof state);
        if (extra != nullptr) {
            extra->assign(body.begin() + sizeof state, body.end());
        }
        got[state.id] = state;
        // The accepted connection stays open: later orders to this branch go out on it.
        m_branches[state.id] = fd;
    }
    reap();
    return true;
}

bool CBranchPool::start(const CMakeGame& make, const std::vector<cReplay::cFrameInput>& prefix, double cell,
                        CPlayState& state, CLevelFacts& facts, std::string& error) {
    if (m_listen < 0) {
        error = "no local socket for the branches";
        return false;
    }
    // Output still buffered would be copied into the new process and could be printed twice.
    std::fflush(nullptr);
    pid_t pid = ::fork();
    if (pid < 0) {
        error = "fork failed";
        return false;
    }
    if (pid == 0) {
        ::close(m_listen);
        // A connection counts as closed only when every copy of it is. If this process kept its
        // copies, dropping one of those branches would not end it.
        for (auto& [id, fd] : m_branches) ::close(fd);
        // A branch's own branches are reaped by the system.
        ::signal(SIGCHLD, SIG_IGN);
        // Memory given back to the system would be asked for again, page by page, in every
        // branch: keep it.
        ::mallopt(M_TRIM_THRESHOLD, 1 << 30);
        ::mallopt(M_MMAP_THRESHOLD, 1 << 30);
        std::unique_ptr<CGameProcess> game = make();
        for (const auto& input : prefix) {
            game->step(input);
        }
        // The facts travel as the extra bytes behind the first state, and serve does not return,
        // so the child never reaches the code below.
        serve(m_address, 0, *game, game->facts(cell).serialize());
    }
    std::map<int, CPlayState> got;
    std::vector<std::uint8_t> extra;
    if (!collect(1, got, &extra, error)) return false;
    state = got.begin()->second;
    if (!CLevelFacts::deserialize(extra, facts)) {
        error = "the first branch sent no level facts";
        return false;
    }
    return true;
}

bool CBranchPool::expand(const std::vector<CRequest>& requests, std::vector<CPlayState>& states, std::string& error) {
    // Orders, each a run of one request's plays; with a limit on jobs, sent a wave at a time.
    struct COrder {
        const CRequest* request;
        std::size_t from, to;
    };
    const std::size_t wave = m_jobs > 0 ? static_cast<std::size_t>(m_jobs) : std::numeric_limits<std::size_t>::max();
    std::vector<COrder> orders;
    for (const auto& request : requests) {
        if (m_branches.find(request.branch) == m_branches.end()) {
            error = "no branch " + std::to_string(request.branch);
            return false;
        }
        for (std::size_t from = 0; from < request.plays.size(); from += wave) {
            // With 8 jobs, a request of 20 plays becomes the runs 0 to 8, 8 to 16 and 16 to 20,
            // the end not included. Without a limit it is a single run.
            orders.push_back({&request, from, std::min(request.plays.size(), from + std::min(wave, request.plays.size() - from))});
        }
    }
    std::map<int, CPlayState> got;
    std::size_t next = 0;
    while (next < orders.size()) {
        std::size_t inFlight = 0;
        // Small runs share a wave while they fit: with 8 jobs, a run of 4 and one of 3 go out
        // together, and a further run of 2 waits. The next wave starts only after collect has
        // every report of this one, which is what keeps the limit.
        while (next < orders.size() && (inFlight == 0 || inFlight + (orders[next].to - orders[next].from) <= wave)) {
            const COrder& o = orders[next++];
            std::vector<std::uint8_t> order;
            auto put32 = [&](std::int32_t v) {
                const auto* p = reinterpret_cast<const std::uint8_t*>(&v);
                order.insert(order.end(), p, p + sizeof v);
            };
            // Ids follow a play's place in the request, not in the run: with firstId 100, the run
            // 8 to 16 gets 108 to 115.
            put32(o.request->firstId + static_cast<std::int32_t>(o.from));
            put32(static_cast<std::int32_t>(o.to - o.from));
            put32(o.request->lookAhead);
            for (std::size_t i = o.from; i < o.to; ++i) {
                const auto& play = o.request->plays[i];
                put32(static_cast<std::int32_t>(play.size()));
                const auto* p = reinterpret_cast<const std::uint8_t*>(play.data());
                order.insert(order.end(), p, p + play.size() * sizeof(CSegment));
            }
            if (!sendMessage(m_branches[o.request->branch], order)) {
                error = "branch " + std::to_string(o.request->branch) + " has gone";
                return false;
            }
            inFlight += o.to - o.from;
        }
        if (!collect(static_cast<int>(got.size() + inFlight), got, nullptr, error)) return false;
    }
    // states is touched only once every report is in, and is put back into request order by
    // looking up each id.
    states.clear();
    for (const auto& request : requests) {
        for (std::size_t i = 0; i < request.plays.size(); ++i) {
            auto it = got.find(request.firstId + static_cast<int>(i));
            if (it == got.end()) {
                error = "a branch answered with an unknown number";
                return false;
            }
            states.push_back(it->second);
        }
    }
    return true;
}
