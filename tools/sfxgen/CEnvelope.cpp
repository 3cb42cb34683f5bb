#include "CEnvelope.h"

#include <cmath>
#include <numbers>

CEnvelope::CEnvelope(double attack, double decay, double sustain, double release)
    : m_attack(attack), m_decay(decay), m_sustain(sustain), m_release(release)
{
}

double CEnvelope::held(double t) const
{
    if (t < 0.0) {
        return 0.0;
    }
    if (t < m_attack) {
        return t / m_attack;
    }
    // Exponential fall toward the sustain level; m_decay is its time constant.
    const double d = t - m_attack;
    return m_sustain + (1.0 - m_sustain) * std::exp(-d / m_decay);
}

double CEnvelope::level(double t, double gate) const
{
    if (t < gate) {
        return held(t);
    }
    const double r = t - gate;
    if (r >= m_release) {
        return 0.0;
    }
    // Raised-cosine release: reaches zero with zero slope, so no click at the note's end.
    const double x = r / m_release;
    return held(gate) * 0.5 * (1.0 + std::cos(std::numbers::pi * x));
}

double CEnvelope::length(double gate) const
{
    return gate + m_release;
}
