/*
 * Produces a waveform one sample per call: next() reads the wave at the current phase, then moves
 * the phase on by the step that setFrequency derived. Changing frequency leaves the phase alone,
 * so a pitch can glide between samples without a jump.
 */
#include "COscillator.h"

#include <cmath>
#include <numbers>

COscillator::COscillator(EWave wave, double sampleRate) : m_wave(wave), m_sampleRate(sampleRate) {}

void COscillator::setFrequency(double hz)
{
    m_step = hz / m_sampleRate;
}

void COscillator::setPulseWidth(double width)
{
    m_pulseWidth = width;
}

void COscillator::setPhase(double phase)
{
    m_phase = phase - std::floor(phase);
}

double COscillator::polyBlep(double t, double dt)
{
    if (dt <= 0.0) {
        return 0.0;
    }
    // Just after a jump the correction runs from -1 up to 0, and just before it from 0 up to 1.
    // The saw subtracts it, so both sides meet at 0 instead of leaping from 1 to -1.
    if (t < dt) {
        const double x = t / dt;
        return x + x - x * x - 1.0;
    }
    if (t > 1.0 - dt) {
        const double x = (t - 1.0) / dt;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

double COscillator::next()
{
    const double t = m_phase;
    double value = 0.0;
    switch (m_wave) {
    case WAVE_SINE:
        value = std::sin(2.0 * std::numbers::pi * t);
        break;
    case WAVE_TRIANGLE:
        value = t < 0.5 ? 4.0 * t - 1.0 : 3.0 - 4.0 * t;
        break;
    case WAVE_SAW:
        value = 2.0 * t - 1.0 - polyBlep(t, m_step);
        break;
    case WAVE_PULSE: {
        value = t < m_pulseWidth ? 1.0 : -1.0;
        value += polyBlep(t, m_step);
        // Phase since the falling edge, wrapped into [0, 1): with width 0.25, t = 0.1 gives -0.15,
        // then 0.85.
        double falling = t - m_pulseWidth;
        falling -= std::floor(falling);
        value -= polyBlep(falling, m_step);
        // A narrow pulse sits off centre; take its mean away so notes start and stop without a thump.
        value -= 2.0 * m_pulseWidth - 1.0;
        break;
    }
    }
    m_phase += m_step;
    m_phase -= std::floor(m_phase);
    return value;
}
