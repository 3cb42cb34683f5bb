/*
 * Turns a text or a number into a nonzero 64-bit state that next() steps with shifts and xors, so
 * equal seeds give equal sequences as long as the calls come in the same order.
 */
#include "CRandom.h"

namespace scenery {

namespace {
constexpr std::uint64_t FNV_OFFSET = 1469598103934665603ULL;
constexpr std::uint64_t FNV_PRIME = 1099511628211ULL;
constexpr std::uint64_t NONZERO_SEED = 0x9E3779B97F4A7C15ULL;
}  // namespace

CRandom::CRandom(const std::string& seedText) : m_state(FNV_OFFSET) {
    for (unsigned char c : seedText) {
        m_state ^= c;
        m_state *= FNV_PRIME;
    }
    // Shifts and xors keep a zero state at zero forever, hence the replacement.
    if (m_state == 0) m_state = NONZERO_SEED;
}

CRandom::CRandom(std::uint64_t seed) : m_state(seed == 0 ? NONZERO_SEED : seed) {}

std::uint64_t CRandom::next() {
    m_state ^= m_state >> 12;
    m_state ^= m_state << 25;
    m_state ^= m_state >> 27;
    return m_state * 2685821657736338717ULL;
}

double CRandom::unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

double CRandom::range(double lo, double hi) { return lo + (hi - lo) * unit(); }

// A range with hi at or below lo returns lo without advancing the state.
int CRandom::integer(int lo, int hi) {
    if (hi <= lo) return lo;
    const auto span = static_cast<std::uint64_t>(hi - lo + 1);
    return lo + static_cast<int>(next() % span);
}

}  // namespace scenery
