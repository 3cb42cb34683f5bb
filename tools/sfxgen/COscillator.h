#pragma once

// A phase-accumulating oscillator. Saw and pulse are band-limited with polyBLEP corrections
// so that high notes do not alias into a harsh buzz; the triangle and sine need none.
class COscillator {
public:
    enum EWave { WAVE_SINE, WAVE_TRIANGLE, WAVE_SAW, WAVE_PULSE };

    COscillator(EWave wave, double sampleRate);

    void setFrequency(double hz);
    void setPulseWidth(double width);  // 0..1, pulse only
    void setPhase(double phase);       // 0..1
    double next();

private:
    static double polyBlep(double t, double dt);

    EWave m_wave;
    double m_sampleRate;
    double m_phase = 0.0;
    double m_step = 0.0;
    double m_pulseWidth = 0.5;
};
