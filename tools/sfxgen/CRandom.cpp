/*
 * Advances a 64-bit state by a fixed odd constant and scrambles a copy into the result. The other
 * draws all go through next(), so call order decides which values a caller gets.
 */
#include "CRandom.h"

CRandom::CRandom(std::uint64_t seed) : m_state(seed) {}

std::uint64_t CRandom::next()
{
    m_state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = m_state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double CRandom::uniform()
{
    // Top 53 bits give every double in [0, 1) on the 2^-53 grid.
    return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
}

double CRandom::bipolar()
{
    return uniform() * 2.0 - 1.0;
}

double CRandom::range(double lo, double hi)
{
    return lo + (hi - lo) * uniform();
}
