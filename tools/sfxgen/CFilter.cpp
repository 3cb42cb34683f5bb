/*
 * Turns a cutoff and a q into normalised biquad coefficients, then runs samples through them one
 * at a time, keeping the last two inputs and outputs. Until set is called the coefficients pass
 * the input through unchanged.
 */
#include "CFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

CFilter::CFilter(EType type, double sampleRate) : m_type(type), m_sampleRate(sampleRate) {}

void CFilter::set(double frequency, double q)
{
    // Keeps w0 below pi, where the formulas hold: at a rate of 44100 the ceiling is 19845 Hz. The
    // floor on q avoids a division by zero.
    const double f = std::clamp(frequency, 10.0, m_sampleRate * 0.45);
    const double w0 = 2.0 * std::numbers::pi * f / m_sampleRate;
    const double cosW = std::cos(w0);
    const double alpha = std::sin(w0) / (2.0 * std::max(q, 0.05));
    double b0 = 0.0, b1 = 0.0, b2 = 0.0;
    switch (m_type) {
    case TYPE_LOWPASS:
        b0 = (1.0 - cosW) * 0.5;
        b1 = 1.0 - cosW;
        b2 = b0;
        break;
    case TYPE_HIGHPASS:
        b0 = (1.0 + cosW) * 0.5;
        b1 = -(1.0 + cosW);
        b2 = b0;
        break;
    case TYPE_BANDPASS:  // peak gain 1
        b0 = alpha;
        b1 = 0.0;
        b2 = -alpha;
        break;
    }
    const double a0 = 1.0 + alpha;
    m_b0 = b0 / a0;
    m_b1 = b1 / a0;
    m_b2 = b2 / a0;
    m_a1 = -2.0 * cosW / a0;
    m_a2 = (1.0 - alpha) / a0;
}

double CFilter::process(double x)
{
    const double y = m_b0 * x + m_b1 * m_x1 + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
    m_x2 = m_x1;
    m_x1 = x;
    m_y2 = m_y1;
    m_y1 = y;
    return y;
}
