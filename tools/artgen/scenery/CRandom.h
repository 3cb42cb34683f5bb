#pragma once

#include <cstdint>
#include <string>

namespace scenery {

// Small deterministic generator (xorshift64*) for texture details. Seeded from a frame
// name so that every run draws the same pixels.
class CRandom {
public:
    explicit CRandom(const std::string& seedText);
    explicit CRandom(std::uint64_t seed);

    std::uint64_t next();
    // Uniform in [0, 1).
    double unit();
    // Uniform in [lo, hi).
    double range(double lo, double hi);
    // Integer in [lo, hi].
    int integer(int lo, int hi);

private:
    std::uint64_t m_state;
};

}  // namespace scenery
