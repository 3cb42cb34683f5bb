#pragma once

// Attack, decay, sustain, release. The gate is how long the note is held; the release
// starts from whatever level the note had reached when the gate closed.
class CEnvelope {
public:
    CEnvelope(double attack, double decay, double sustain, double release);

    double level(double t, double gate) const;
    // Time after the start at which the note has died away.
    double length(double gate) const;

private:
    double held(double t) const;

    double m_attack;
    double m_decay;
    double m_sustain;
    double m_release;
};
