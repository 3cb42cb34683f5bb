#pragma once

#include <cstdint>

// Small seeded generator (splitmix64) so that every run of the tool draws the same noise.
class CRandom {
public:
    explicit CRandom(std::uint64_t seed);

    std::uint64_t next();
    // Uniform in [0, 1).
    double uniform();
    // Uniform in [-1, 1).
    double bipolar();
    // Uniform in [lo, hi).
    double range(double lo, double hi);

private:
    std::uint64_t m_state;
};
