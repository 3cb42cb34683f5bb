#include "CSoundEffects.h"

#include "CEnvelope.h"
#include "CFilter.h"
#include "COscillator.h"
#include "CRandom.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double RATE = CSoundEffects::SAMPLE_RATE;
constexpr double TWO_PI = 2.0 * std::numbers::pi;

long long frameAt(double seconds)
{
    return static_cast<long long>(std::llround(seconds * RATE));
}

std::size_t framesFor(double seconds)
{
    return static_cast<std::size_t>(frameAt(seconds));
}

double midiToHz(double note)
{
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// Rises from 0 to 1 over the last `seconds` of n frames (raised cosine), so a sound cut to a
// fixed length still ends at silence instead of with a click.
double endTaper(std::size_t i, std::size_t n, double seconds)
{
    const double x = static_cast<double>(n - i) / (seconds * RATE);
    return x < 1.0 ? 0.5 * (1.0 - std::cos(std::numbers::pi * x)) : 1.0;
}

// One sine partial of a struck or plucked tone.
struct Partial {
    double ratio;  // of the fundamental
    double gain;
    double decay;  // time constant in seconds
};

// A struck tone: sine partials, each fading at its own rate, after a short attack.
void addBell(CSampleBuffer& b, double start, double freq, const std::vector<Partial>& partials,
             double attack, double length, double gain)
{
    const long long s = frameAt(start);
    const std::size_t n = framesFor(length);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double a = t < attack ? t / attack : 1.0;
        const double end = endTaper(i, n, 0.01);
        double v = 0.0;
        for (const Partial& p : partials) {
            v += p.gain * std::exp(-t / p.decay) * std::sin(TWO_PI * freq * p.ratio * t);
        }
        b.add(0, s + static_cast<long long>(i), v * a * end * gain);
    }
}

// A sine whose pitch glides exponentially from f0 toward f1 (kicks, thumps, booms, clicks).
void addGlide(CSampleBuffer& b, double start, double f0, double f1, double glideTau, double ampTau,
              double length, double gain)
{
    const long long s = frameAt(start);
    const std::size_t n = framesFor(length);
    double phase = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double f = f1 + (f0 - f1) * std::exp(-t / glideTau);
        const double a = std::min(1.0, t / 0.001) * std::exp(-t / ampTau) * endTaper(i, n, 0.005);
        b.add(0, s + static_cast<long long>(i), std::sin(phase) * a * gain);
        phase += TWO_PI * f / RATE;
    }
}

// A burst of noise through a filter, with a short attack and an exponential fall.
void addNoise(CSampleBuffer& b, CRandom& rnd, double start, double length, CFilter::EType type,
              double freq, double q, double attack, double decay, double gain)
{
    CFilter filter(type, RATE);
    filter.set(freq, q);
    const long long s = frameAt(start);
    const std::size_t n = framesFor(length);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double a = (t < attack ? t / attack : 1.0) * std::exp(-t / decay) * endTaper(i, n, 0.005);
        b.add(0, s + static_cast<long long>(i), filter.process(rnd.bipolar()) * a * gain);
    }
}

// A resonant body (wood, metal) rung by a short noise knock: a few narrow band-passes in parallel.
void addKnock(CSampleBuffer& b, CRandom& rnd, double start, const std::vector<Partial>& modes,
              double freq, double q, double length, double gain)
{
    std::vector<CFilter> filters;
    for (const Partial& m : modes) {
        filters.emplace_back(CFilter::TYPE_BANDPASS, RATE);
        filters.back().set(freq * m.ratio, q);
    }
    const long long s = frameAt(start);
    const std::size_t n = framesFor(length);
    const std::size_t knock = framesFor(0.004);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double x = i < knock ? rnd.bipolar() * (1.0 - static_cast<double>(i) / static_cast<double>(knock)) : 0.0;
        double v = 0.0;
        for (std::size_t k = 0; k < modes.size(); ++k) {
            v += filters[k].process(x) * modes[k].gain * std::exp(-t / modes[k].decay);
        }
        b.add(0, s + static_cast<long long>(i), v * gain * endTaper(i, n, 0.005));
    }
}

// A brass-like note: two slightly detuned saws through a low-pass that opens with the attack.
void addBrass(CSampleBuffer& b, double start, double freq, double gate, double gain)
{
    COscillator a(COscillator::WAVE_SAW, RATE);
    COscillator c(COscillator::WAVE_SAW, RATE);
    c.setPhase(0.37);
    CFilter filter(CFilter::TYPE_LOWPASS, RATE);
    const CEnvelope amp(0.02, 0.25, 0.75, 0.12);
    const CEnvelope bright(0.035, 0.18, 0.55, 0.12);
    const long long s = frameAt(start);
    const std::size_t n = framesFor(amp.length(gate));
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / RATE;
        // A little vibrato once the note has settled.
        const double vib = 1.0 + 0.004 * std::min(1.0, std::max(0.0, (t - 0.15) / 0.2)) * std::sin(TWO_PI * 5.5 * t);
        a.setFrequency(freq * vib * 1.003);
        c.setFrequency(freq * vib * 0.997);
        filter.set(freq * (1.2 + 5.0 * bright.level(t, gate)), 0.9);
        const double v = filter.process(0.5 * (a.next() + c.next()));
        b.add(0, s + static_cast<long long>(i), v * amp.level(t, gate) * gain);
    }
}

// A chiptune beep: a narrow pulse, softened by a low-pass.
void addBeep(CSampleBuffer& b, double start, double freq, double gate, double width, double gain)
{
    COscillator osc(COscillator::WAVE_PULSE, RATE);
    osc.setPulseWidth(width);
    osc.setFrequency(freq);
    CFilter filter(CFilter::TYPE_LOWPASS, RATE);
    filter.set(5000.0, 0.7);
    const CEnvelope amp(0.004, 0.12, 0.6, 0.04);
    const long long s = frameAt(start);
    const std::size_t n = framesFor(amp.length(gate));
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / RATE;
        b.add(0, s + static_cast<long long>(i), filter.process(osc.next()) * amp.level(t, gate) * gain);
    }
}

// Gentle soft saturation that adds grit to loud crashes without hard clipping.
void saturate(CSampleBuffer& b, double drive)
{
    for (std::size_t i = 0; i < b.frames(); ++i) {
        b.set(0, i, std::tanh(b.get(0, i) * drive) / drive);
    }
}

CSampleBuffer plain(double seconds)
{
    return CSampleBuffer(CSoundEffects::SAMPLE_RATE, 1, framesFor(seconds));
}

}  // namespace

const std::vector<std::string>& CSoundEffects::names()
{
    static const std::vector<std::string> NAMES = {"Bonus2", "Wood1", "SavePoint", "Finish", "Die1",
                                                   "Die2", "Clanck", "ButtonSound", "Start"};
    return NAMES;
}

CSampleBuffer CSoundEffects::make(const std::string& name)
{
    CSampleBuffer b(SAMPLE_RATE, 1, 0);
    if (name == "Bonus2") {
        b = makeBonus2();
    } else if (name == "Wood1") {
        b = makeWood1();
    } else if (name == "SavePoint") {
        b = makeSavePoint();
    } else if (name == "Finish") {
        b = makeFinish();
    } else if (name == "Die1") {
        b = makeDie1();
    } else if (name == "Die2") {
        b = makeDie2();
    } else if (name == "Clanck") {
        b = makeClanck();
    } else if (name == "ButtonSound") {
        b = makeButtonSound();
    } else if (name == "Start") {
        b = makeStart();
    } else {
        return b;
    }
    finish(b);
    return b;
}

void CSoundEffects::finish(CSampleBuffer& buffer)
{
    // Take away any offset and rumble below hearing, then let both ends meet silence.
    CFilter lowCut(CFilter::TYPE_HIGHPASS, RATE);
    lowCut.set(30.0, 0.7);
    for (std::size_t i = 0; i < buffer.frames(); ++i) {
        buffer.set(0, i, lowCut.process(buffer.get(0, i)));
    }
    buffer.fadeIn(0.0005);
    buffer.fadeOut(0.015);
    buffer.normalise(PEAK_DB);
}

CSampleBuffer CSoundEffects::makeBonus2()
{
    // B5 then E6: the short first note makes the second one sparkle.
    CSampleBuffer b = plain(0.6);
    const std::vector<Partial> chime = {
        {1.0, 1.0, 0.16}, {2.0, 0.35, 0.08}, {3.0, 0.18, 0.05}, {4.16, 0.12, 0.025}, {5.43, 0.06, 0.015}};
    addBell(b, 0.0, midiToHz(83), chime, 0.002, 0.085, 0.8);
    addBeep(b, 0.0, midiToHz(83), 0.06, 0.5, 0.18);
    addBell(b, 0.075, midiToHz(88), chime, 0.002, 0.52, 1.0);
    addBeep(b, 0.075, midiToHz(88), 0.08, 0.5, 0.2);
    return b;
}

CSampleBuffer CSoundEffects::makeWood1()
{
    CRandom rnd(0x57006D31ull);
    CSampleBuffer b = plain(0.46);
    // The first blow: a dull thump and the hollow knock of the crate's planks.
    addGlide(b, 0.0, 180.0, 70.0, 0.03, 0.06, 0.2, 0.7);
    const std::vector<Partial> plank = {{1.0, 1.0, 0.05}, {1.9, 0.8, 0.04}, {3.05, 0.5, 0.03}, {4.7, 0.3, 0.02}};
    addKnock(b, rnd, 0.0, plank, 390.0, 9.0, 0.25, 9.0);
    addNoise(b, rnd, 0.0, 0.03, CFilter::TYPE_BANDPASS, 2400.0, 0.9, 0.0005, 0.006, 1.1);
    // Splitting: a dense crunch of splinters that thins out into single cracks.
    double t = 0.004;
    while (t < 0.36) {
        const double fade = 1.0 - t / 0.4;
        addNoise(b, rnd, t, 0.02, CFilter::TYPE_BANDPASS, rnd.range(700.0, 2800.0), rnd.range(2.0, 5.0), 0.0002,
                 rnd.range(0.0015, 0.005), rnd.range(0.5, 1.0) * fade * 1.4);
        if (rnd.uniform() < 0.3) {
            addKnock(b, rnd, t, plank, rnd.range(450.0, 900.0), 12.0, 0.06, 2.0 * fade);
        }
        t += rnd.range(0.002, 0.012) * (1.0 + 14.0 * t);
    }
    // Bits of the crate landing.
    addKnock(b, rnd, 0.19, plank, 620.0, 10.0, 0.12, 3.5);
    addKnock(b, rnd, 0.29, plank, 540.0, 10.0, 0.12, 2.5);
    addKnock(b, rnd, 0.37, plank, 700.0, 10.0, 0.12, 1.6);
    return b;
}

CSampleBuffer CSoundEffects::makeSavePoint()
{
    // C5 E5 G5 C6, quick and bright, the last one left to ring.
    CSampleBuffer b = plain(1.0);
    const std::vector<Partial> bell = {{1.0, 1.0, 0.22}, {2.0, 0.3, 0.12}, {3.0, 0.12, 0.06}, {4.2, 0.06, 0.03}};
    const double notes[] = {72, 76, 79, 84};
    for (int k = 0; k < 4; ++k) {
        const double start = 0.085 * k;
        const double length = k == 3 ? 0.66 : 0.4;
        addBell(b, start, midiToHz(notes[k]), bell, 0.003, length, k == 3 ? 0.9 : 0.7);
        addBeep(b, start, midiToHz(notes[k]), k == 3 ? 0.22 : 0.07, 0.25, 0.12);
    }
    // A soft octave shimmer over the last note.
    const std::vector<Partial> shimmer = {{1.0, 1.0, 0.3}, {2.0, 0.2, 0.1}};
    addBell(b, 0.255, midiToHz(91), shimmer, 0.01, 0.66, 0.22);
    return b;
}

CSampleBuffer CSoundEffects::makeFinish()
{
    CRandom rnd(0xF1415EDull);
    // G4 C5 E5 on the beat, then a held G5 over a C major chord, with a timpani and a cymbal.
    CSampleBuffer b = plain(1.75);
    const double step = 0.13;
    addBrass(b, 0.0, midiToHz(67), 0.1, 0.6);
    addBrass(b, step, midiToHz(72), 0.1, 0.6);
    addBrass(b, 2 * step, midiToHz(76), 0.1, 0.6);
    const double hold = 3 * step;
    addBrass(b, hold, midiToHz(79), 0.95, 0.65);
    addBrass(b, hold, midiToHz(72), 0.95, 0.3);
    addBrass(b, hold, midiToHz(64), 0.95, 0.3);
    addBrass(b, hold, midiToHz(55), 0.95, 0.3);
    addGlide(b, hold, 120.0, 95.0, 0.1, 0.35, 1.0, 0.5);
    addNoise(b, rnd, hold, 0.3, CFilter::TYPE_LOWPASS, 900.0, 0.7, 0.001, 0.05, 0.5);
    addNoise(b, rnd, hold, 1.3, CFilter::TYPE_HIGHPASS, 6000.0, 0.7, 0.002, 0.25, 0.12);
    return b;
}

CSampleBuffer CSoundEffects::makeDie1()
{
    CRandom rnd(0xD1E1ull);
    CSampleBuffer b = plain(1.5);
    // The blast: noise through a low-pass that closes as it dies, over a deep boom.
    CFilter blast(CFilter::TYPE_LOWPASS, RATE);
    const std::size_t n = b.frames();
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / RATE;
        blast.set(150.0 + 5000.0 * std::exp(-t / 0.18), 1.1);
        const double a = std::min(1.0, t / 0.004) * std::exp(-t / 0.38);
        b.add(0, static_cast<long long>(i), blast.process(rnd.bipolar()) * a * 1.6);
    }
    addGlide(b, 0.0, 90.0, 32.0, 0.15, 0.35, 1.4, 1.0);
    // Bits flying and coming down.
    for (int k = 0; k < 14; ++k) {
        const double t = rnd.range(0.08, 0.9);
        addNoise(b, rnd, t, 0.04, CFilter::TYPE_BANDPASS, rnd.range(1200.0, 4000.0), 3.0, 0.0003, 0.005,
                 rnd.range(0.2, 0.45) * (1.1 - t));
    }
    saturate(b, 1.8);
    return b;
}

CSampleBuffer CSoundEffects::makeDie2()
{
    CRandom rnd(0xD1E2ull);
    CSampleBuffer b = plain(1.3);
    // The hit: a hard thump and a bang of bent sheet metal.
    addGlide(b, 0.0, 140.0, 45.0, 0.05, 0.12, 0.5, 1.0);
    addNoise(b, rnd, 0.0, 0.25, CFilter::TYPE_BANDPASS, 1500.0, 0.8, 0.0005, 0.04, 1.6);
    const std::vector<Partial> panel = {
        {1.0, 1.0, 0.3}, {2.31, 0.7, 0.22}, {3.87, 0.55, 0.16}, {5.62, 0.4, 0.1}, {7.9, 0.3, 0.07}};
    addKnock(b, rnd, 0.0, panel, 237.0, 30.0, 1.2, 14.0);
    // Scraping and crunching after the hit.
    CFilter scrape(CFilter::TYPE_BANDPASS, RATE);
    const std::size_t start = framesFor(0.05);
    const std::size_t end = framesFor(0.8);
    for (std::size_t i = start; i < end; ++i) {
        const double t = static_cast<double>(i) / RATE;
        scrape.set(2200.0 + 900.0 * std::sin(TWO_PI * 7.0 * t), 4.0);
        const double left = static_cast<double>(end - i) / static_cast<double>(end - start);
        const double a = std::exp(-(t - 0.05) / 0.2) * (0.6 + 0.4 * std::sin(TWO_PI * 23.0 * t)) * left;
        b.add(0, static_cast<long long>(i), scrape.process(rnd.bipolar()) * a * 0.8);
    }
    // Loose parts rattling down.
    double t = 0.15;
    while (t < 1.0) {
        addKnock(b, rnd, t, panel, rnd.range(500.0, 1100.0), 25.0, 0.2, 3.0 * (1.15 - t));
        t += rnd.range(0.05, 0.14);
    }
    saturate(b, 1.5);
    return b;
}

CSampleBuffer CSoundEffects::makeClanck()
{
    CRandom rnd(0xC1A4Cull);
    CSampleBuffer b = plain(0.5);
    // A steel frame struck: the inharmonic modes of a bar, a thud under it, one small bounce.
    const std::vector<Partial> bar = {
        {1.0, 1.0, 0.16}, {2.76, 0.7, 0.09}, {5.40, 0.45, 0.05}, {8.93, 0.3, 0.03}};
    addBell(b, 0.0, 410.0, bar, 0.0005, 0.48, 0.8);
    addGlide(b, 0.0, 160.0, 70.0, 0.02, 0.05, 0.2, 0.8);
    addNoise(b, rnd, 0.0, 0.02, CFilter::TYPE_HIGHPASS, 3000.0, 0.7, 0.0002, 0.003, 0.9);
    addBell(b, 0.085, 446.0, bar, 0.0005, 0.3, 0.3);
    addNoise(b, rnd, 0.085, 0.02, CFilter::TYPE_HIGHPASS, 3500.0, 0.7, 0.0002, 0.002, 0.3);
    return b;
}

CSampleBuffer CSoundEffects::makeButtonSound()
{
    CRandom rnd(0xB7703ull);
    // A soft, short tick: a falling sine blip over a tiny muffled tap.
    CSampleBuffer b = plain(0.07);
    addGlide(b, 0.0, 1900.0, 1100.0, 0.012, 0.009, 0.06, 1.0);
    addNoise(b, rnd, 0.0, 0.01, CFilter::TYPE_LOWPASS, 3000.0, 0.7, 0.0003, 0.0015, 0.5);
    return b;
}

CSampleBuffer CSoundEffects::makeStart()
{
    // Two low beeps, then a bright high one over a major chord: ready, steady, go.
    CSampleBuffer b = plain(1.1);
    addBeep(b, 0.0, midiToHz(72), 0.11, 0.25, 0.5);
    addBeep(b, 0.22, midiToHz(72), 0.11, 0.25, 0.5);
    const double go = 0.44;
    addBeep(b, go, midiToHz(84), 0.38, 0.25, 0.5);
    addBeep(b, go, midiToHz(79), 0.38, 0.5, 0.22);
    addBeep(b, go, midiToHz(76), 0.38, 0.5, 0.22);
    const std::vector<Partial> bell = {{1.0, 1.0, 0.3}, {2.0, 0.25, 0.12}, {3.0, 0.1, 0.05}};
    addBell(b, go, midiToHz(84), bell, 0.003, 0.62, 0.45);
    addBell(b, 0.0, midiToHz(72), bell, 0.003, 0.2, 0.25);
    addBell(b, 0.22, midiToHz(72), bell, 0.003, 0.2, 0.25);
    return b;
}
