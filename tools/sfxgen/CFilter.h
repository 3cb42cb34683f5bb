#pragma once

// Second-order filter (the common audio biquad forms). Coefficients may be changed on every
// sample for sweeps; the state carries over.
class CFilter {
public:
    enum EType { TYPE_LOWPASS, TYPE_HIGHPASS, TYPE_BANDPASS };

    CFilter(EType type, double sampleRate);

    void set(double frequency, double q);
    double process(double x);

private:
    EType m_type;
    double m_sampleRate;
    double m_b0 = 1.0, m_b1 = 0.0, m_b2 = 0.0, m_a1 = 0.0, m_a2 = 0.0;
    double m_x1 = 0.0, m_x2 = 0.0, m_y1 = 0.0, m_y2 = 0.0;
};
