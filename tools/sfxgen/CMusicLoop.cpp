/*
 * Synthesises a looping piece of music from tables of chords, bass steps and melody text. One pass
 * over the bars adds bass, chords, bells and drums straight to the stereo mix, while the melody is
 * parsed and rendered into a mono buffer of its own so that it alone can feed the echo. Every
 * instrument adds to what is already in its buffer, so their order hardly matters, but the
 * levelling and soft limit must come after all of them. Times are counted in eighths and turned
 * into frames only when a note is placed.
 */
#include "CMusicLoop.h"

#include "CEnvelope.h"
#include "CFilter.h"
#include "COscillator.h"
#include "CRandom.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

namespace {

constexpr double RATE = CMusicLoop::SAMPLE_RATE;
constexpr double TWO_PI = 2.0 * std::numbers::pi;
constexpr double EIGHTH_SECONDS = CMusicLoop::FRAMES_PER_EIGHTH / RATE;

// Equal temperament around A4, note 69 at 440 Hz; twelve notes double the frequency, so 81 gives
// 880 and 57 gives 220.
double midiToHz(int note)
{
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// Takes fractions of an eighth, which the drum roll needs. Rounding from the absolute position
// keeps errors from adding up over the piece.
long long eighthFrame(double eighth)
{
    return static_cast<long long>(std::llround(eighth * CMusicLoop::FRAMES_PER_EIGHTH));
}

std::size_t framesFor(double seconds)
{
    return static_cast<std::size_t>(std::llround(seconds * RATE));
}

// The voices are absolute notes, not offsets from the root, so a new chord needs all four numbers.
// Pads play them an octave lower and the bells two octaves higher.
struct Chord {
    int root;       // bass note, MIDI
    int voices[3];  // close voicing around middle C
};

const Chord C_MAJ = {36, {60, 64, 67}};
const Chord G_MAJ = {43, {59, 62, 67}};
const Chord A_MIN = {45, {60, 64, 69}};
const Chord F_MAJ = {41, {60, 65, 69}};
const Chord D_MIN = {38, {62, 65, 69}};

// One chord a bar: verse, chorus, verse again with a turn back to the top.
const Chord* const PROGRESSION[CMusicLoop::BARS] = {
    &C_MAJ, &G_MAJ, &A_MIN, &F_MAJ, &C_MAJ, &G_MAJ, &A_MIN, &F_MAJ,
    &F_MAJ, &C_MAJ, &G_MAJ, &A_MIN, &F_MAJ, &C_MAJ, &D_MIN, &G_MAJ,
    &C_MAJ, &G_MAJ, &A_MIN, &F_MAJ, &C_MAJ, &G_MAJ, &F_MAJ, &G_MAJ,
};

// The tune, two bars a line.
const char* const MELODY[] = {
    "G4/1 C5/1 E5/2 D5/1 C5/1 E5/2   D5/3 B4/1 G4/4",
    "A4/1 C5/1 E5/2 D5/1 C5/1 A4/2   C5/3 A4/1 F4/2 G4/2",
    "G4/1 C5/1 E5/2 G5/2 E5/2        D5/2 G5/2 B4/2 D5/2",
    "C5/2 A4/1 C5/1 E5/2 C5/2        F5/2 E5/2 D5/2 C5/2",

    "A5/3 G5/1 F5/2 A5/2             G5/3 E5/1 C5/4",
    "D5/1 G5/1 B5/2 A5/2 G5/2        E5/3 C5/1 A4/4",
    "F5/1 G5/1 A5/2 C6/2 A5/2        G5/2 E5/2 C5/2 E5/2",
    "F5/2 E5/2 D5/2 A4/2             B4/2 D5/2 F5/3 -/1",

    "G4/1 C5/1 E5/2 D5/1 C5/1 E5/2   D5/3 B4/1 G4/4",
    "A4/1 C5/1 E5/2 D5/1 C5/1 A4/2   C5/3 A4/1 F4/2 G4/2",
    "G4/1 C5/1 E5/2 G5/2 C6/2        B5/2 A5/1 G5/1 D5/4",
    "C6/2 A5/1 F5/1 A5/2 C6/2        B5/3 A5/1 G5/2 -/2",
};

// Bass line over one bar, in semitones above the chord's root: octave jumps with a fifth.
const int BASS_STEPS[CMusicLoop::EIGHTHS_PER_BAR] = {0, 12, 0, 12, 0, 12, 7, 12};

}  // namespace

// Reads tokens of the form name/length, with the length in eighths, and places each note where the
// one before it ended. In "G4/1 C5/1" from eighth 16, G4 is 12 * 5 + 7 = 67 at 16 and C5 is 12 * 6
// + 0 = 72 at 17. A length that is not a number makes std::stod throw.
std::vector<CMusicLoop::Note> CMusicLoop::parseLine(const std::string& line, double startEighth)
{
    // Counted from C, because octave numbers change at C and not at A: B4 is 71 and the next note
    // up, C5, is 72.
    static const int SEMITONES[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    std::vector<Note> notes;
    std::istringstream in(line);
    std::string token;
    double at = startEighth;
    while (in >> token) {
        const std::size_t slash = token.find('/');
        // A token without a slash takes no time at all.
        if (slash == std::string::npos) {
            continue;
        }
        const double length = std::stod(token.substr(slash + 1));
        const std::string name = token.substr(0, slash);
        if (name != "-" && name.size() >= 2 && name[0] >= 'A' && name[0] <= 'G') {
            int semitone = SEMITONES[name[0] - 'A'];
            // The accidental is optional, and the octave starts after it: "Bb3" gives 11 - 1 = 10,
            // then 12 * 4 + 10 = 58.
            std::size_t i = 1;
            if (name[i] == '#') {
                ++semitone;
                ++i;
            } else if (name[i] == 'b') {
                --semitone;
                ++i;
            }
            const int octave = std::stoi(name.substr(i));
            notes.push_back({12 * (octave + 1) + semitone, at, length});
        }
        // Rests advance the time as well, so "-/1" leaves a gap of one eighth.
        at += length;
    }
    return notes;
}

CSampleBuffer CMusicLoop::make()
{
    const std::size_t frames = static_cast<std::size_t>(BARS) * EIGHTHS_PER_BAR * FRAMES_PER_EIGHTH;
    CSampleBuffer mix(SAMPLE_RATE, CHANNELS, frames, true);
    CSampleBuffer lead(SAMPLE_RATE, 1, frames, true);
    // One generator supplies the hat levels and the seeds of the noise drums, so adding, removing
    // or moving a draw changes the drum hits that follow it.
    CRandom rnd(0x4D75736963ull);

    for (int bar = 0; bar < BARS; ++bar) {
        const Chord& chord = *PROGRESSION[bar];
        const double barStart = static_cast<double>(bar * EIGHTHS_PER_BAR);
        const bool chorus = bar >= 8 && bar < 16;
        const bool lastVerse = bar >= 16;
        // The last bar of each group of eight: 7, 15 and 23.
        const bool fill = bar % 8 == 7;

        for (int e = 0; e < EIGHTHS_PER_BAR; ++e) {
            const long long at = eighthFrame(barStart + e);
            // Bass: plucked, a little short of each eighth so the notes bounce.
            addBass(mix, at, chord.root + BASS_STEPS[e], EIGHTH_SECONDS * 0.75, e % 2 == 0 ? 0.5 : 0.4);
            // Chords on the off-beats.
            if (e % 2 == 1) {
                for (int v = 0; v < 3; ++v) {
                    addStab(mix, at, chord.voices[v], EIGHTH_SECONDS * 0.45, 0.12, -0.35);
                }
            }
            // Hi-hat on every eighth, stronger off the beat; open on the last off-beat from the
            // chorus on.
            const double hatGain = (e % 2 == 1 ? 0.13 : 0.08) * rnd.range(0.85, 1.0);
            // The open hat stays out of the fill bars, where the snare roll takes the end of the
            // bar.
            const bool open = (chorus || lastVerse) && e == 7 && !fill;
            addHat(mix, at, open ? 0.09 : 0.018, open ? 0.09 : hatGain, rnd.next());
            // Bells: the chord broken upwards, two octaves up, in the last verse.
            if (lastVerse) {
                static const int ARP[EIGHTHS_PER_BAR] = {0, 1, 2, 1, 0, 1, 2, 1};
                // The table picks low, middle, high, middle from the three voices: over C_MAJ that
                // is 84, 88, 91, 88.
                addArp(mix, at, chord.voices[ARP[e]] + 24, 0.07, 0.55);
            }
        }
        // One held chord a bar, let go at 95 per cent of it so the release leads into the next
        // chord.
        for (int v = 0; v < 3; ++v) {
            addPad(mix, eighthFrame(barStart), chord.voices[v] - 12, EIGHTHS_PER_BAR * EIGHTH_SECONDS * 0.95, 0.045,
                   v == 1 ? 0.4 : -0.2);
        }

        // Drums: kick on one, the and of two, and three; snare on two and four.
        addKick(mix, eighthFrame(barStart + 0), 0.7);
        // Offsets are in eighths from zero, so the "and" of beat two is 3 and beat three is 4.
        addKick(mix, eighthFrame(barStart + 3), 0.5);
        addKick(mix, eighthFrame(barStart + 4), 0.65);
        addSnare(mix, eighthFrame(barStart + 2), 0.42, rnd.next());
        if (fill) {
            // A short roll into the next section.
            const double roll[] = {6.0, 6.5, 7.0, 7.5};
            for (int k = 0; k < 4; ++k) {
                // The roll grows from 0.22 to 0.43 and replaces the snare on beat four.
                addSnare(mix, eighthFrame(barStart + roll[k]), 0.22 + 0.07 * k, rnd.next());
            }
        } else {
            addSnare(mix, eighthFrame(barStart + 6), 0.42, rnd.next());
        }
        if (bar % 8 == 0) {
            addCrash(mix, eighthFrame(barStart), 0.12, rnd.next());
        }
    }

    int lineIndex = 0;
    for (const char* line : MELODY) {
        for (const Note& n : parseLine(line, lineIndex * 2.0 * EIGHTHS_PER_BAR)) {
            // Sounding for nine tenths of the written length separates repeated notes.
            addLead(lead, eighthFrame(n.m_start), n.m_pitch, n.m_length * EIGHTH_SECONDS * 0.9, 0.36);
        }
        ++lineIndex;
    }
    for (std::size_t i = 0; i < frames; ++i) {
        mix.addPanned(static_cast<long long>(i), lead.get(0, i), 0.1);
    }
    // A dotted-quarter echo on the lead, kept quiet.
    addEcho(mix, lead, 3LL * FRAMES_PER_EIGHTH, 0.3, 0.22);

    // A gentle soft limit on the whole mix rounds off the drum peaks so the tune sits a little
    // louder under the same peak level.
    mix.normalise(0.0);
    // The drive bends loud samples more than quiet ones: 1.0 becomes 0.885 and 0.3 becomes 0.397,
    // so the quieter one rises from 30 to about 45 per cent of the louder. The levelling before it
    // fixes where on the curve the mix sits, and the one after it is needed because tanh has moved
    // the peak.
    const double drive = 1.4;
    for (int c = 0; c < CHANNELS; ++c) {
        for (std::size_t i = 0; i < frames; ++i) {
            mix.set(c, i, std::tanh(mix.get(c, i) * drive));
        }
    }
    mix.normalise(PEAK_DB);
    return mix;
}

void CMusicLoop::addBass(CSampleBuffer& b, long long at, int pitch, double gateSeconds, double gain)
{
    const double f = midiToHz(pitch);
    COscillator saw(COscillator::WAVE_SAW, RATE);
    COscillator sub(COscillator::WAVE_SINE, RATE);
    saw.setFrequency(f);
    sub.setFrequency(f);
    CFilter filter(CFilter::TYPE_LOWPASS, RATE);
    const CEnvelope amp(0.004, 0.2, 0.6, 0.03);
    // The envelope's length includes the release, so the loop runs until the note has faded to
    // zero; the other enveloped instruments do the same.
    const std::size_t n = framesFor(amp.length(gateSeconds));
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / RATE;
        // The cutoff falls from 1650 Hz toward 250 Hz and has reached about 765 Hz after 0.06
        // seconds, which gives the pluck. The sine bypasses the filter, so the low end stays
        // steady.
        filter.set(250.0 + 1400.0 * std::exp(-t / 0.06), 1.4);
        const double v = filter.process(saw.next()) * 0.6 + sub.next() * 0.5;
        b.addPanned(at + static_cast<long long>(i), v * amp.level(t, gateSeconds) * gain, 0.0);
    }
}

void CMusicLoop::addStab(CSampleBuffer& b, long long at, int pitch, double gateSeconds, double gain, double pan)
{
    const double f = midiToHz(pitch);
    COscillator a(COscillator::WAVE_SAW, RATE);
    COscillator c(COscillator::WAVE_SAW, RATE);
    // Two saws 0.7 per cent apart beat slowly against each other: at 440 Hz they run at 441.54 and
    // 438.46, about three beats a second. The different starting phase keeps them from beginning
    // in step.
    a.setFrequency(f * 1.0035);
    c.setFrequency(f * 0.9965);
    c.setPhase(0.5);
    CFilter filter(CFilter::TYPE_LOWPASS, RATE);
    const CEnvelope amp(0.003, 0.09, 0.35, 0.05);
    const std::size_t n = framesFor(amp.length(gateSeconds));
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / RATE;
        filter.set(900.0 + 2200.0 * std::exp(-t / 0.05), 0.8);
        const double v = filter.process(0.5 * (a.next() + c.next()));
        b.addPanned(at + static_cast<long long>(i), v * amp.level(t, gateSeconds) * gain, pan);
    }
}

void CMusicLoop::addPad(CSampleBuffer& b, long long at, int pitch, double gateSeconds, double gain, double pan)
{
    const double f = midiToHz(pitch);
    COscillator a(COscillator::WAVE_TRIANGLE, RATE);
    COscillator c(COscillator::WAVE_TRIANGLE, RATE);
    a.setFrequency(f * 1.002);
    c.setFrequency(f * 0.998);
    c.setPhase(0.25);
    // The quarter-second attack lets the chord swell in rather than strike.
    const CEnvelope amp(0.25, 0.6, 0.7, 0.35);
    const std::size_t n = framesFor(amp.length(gateSeconds));
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double v = 0.5 * (a.next() + c.next());
        b.addPanned(at + static_cast<long long>(i), v * amp.level(t, gateSeconds) * gain, pan);
    }
}

void CMusicLoop::addLead(CSampleBuffer& b, long long at, int pitch, double gateSeconds, double gain)
{
    const double f = midiToHz(pitch);
    COscillator pulse(COscillator::WAVE_PULSE, RATE);
    COscillator body(COscillator::WAVE_TRIANGLE, RATE);
    pulse.setPulseWidth(0.3);
    CFilter filter(CFilter::TYPE_LOWPASS, RATE);
    filter.set(3200.0, 0.8);
    const CEnvelope amp(0.006, 0.12, 0.7, 0.07);
    const std::size_t n = framesFor(amp.length(gateSeconds));
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / RATE;
        // Vibrato fades in on held notes only.
        const double depth = 0.004 * std::clamp((t - 0.18) / 0.2, 0.0, 1.0);
        const double vib = 1.0 + depth * std::sin(TWO_PI * 5.6 * t);
        pulse.setFrequency(f * vib);
        body.setFrequency(f * vib);
        const double v = filter.process(0.55 * pulse.next() + 0.45 * body.next());
        // The lead buffer has a single channel; make pans it into the mix later.
        b.add(0, at + static_cast<long long>(i), v * amp.level(t, gateSeconds) * gain);
    }
}

void CMusicLoop::addArp(CSampleBuffer& b, long long at, int pitch, double gain, double pan)
{
    const double f = midiToHz(pitch);
    const std::size_t n = framesFor(0.6);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / RATE;
        // A 2 ms rise avoids a click at the start. The exponential alone would still be above 1
        // per cent at the cut, so the linear factor takes it down to zero; the drums end the same
        // way.
        const double a = std::min(1.0, t / 0.002) * std::exp(-t / 0.14) * (1.0 - static_cast<double>(i) / static_cast<double>(n));
        // The octave partial dies away sooner than the note, so the bell starts bright and ends
        // nearly pure.
        const double v = std::sin(TWO_PI * f * t) + 0.25 * std::sin(TWO_PI * 2.0 * f * t) * std::exp(-t / 0.05);
        b.addPanned(at + static_cast<long long>(i), v * a * gain, pan);
    }
}

void CMusicLoop::addKick(CSampleBuffer& b, long long at, double gain)
{
    const std::size_t n = framesFor(0.35);
    double phase = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double f = 48.0 + 110.0 * std::exp(-t / 0.035);
        const double a = std::min(1.0, t / 0.0015) * std::exp(-t / 0.13) * (1.0 - static_cast<double>(i) / static_cast<double>(n));
        b.addPanned(at + static_cast<long long>(i), std::sin(phase) * a * gain, 0.0);
        // The pitch drops from 158 Hz toward 48 Hz, so the phase is summed step by step;
        // sin(TWO_PI * f * t) with a changing f would give the wrong pitch.
        phase += TWO_PI * f / RATE;
    }
}

void CMusicLoop::addSnare(CSampleBuffer& b, long long at, double gain, unsigned long long seed)
{
    CRandom rnd(seed);
    CFilter band(CFilter::TYPE_BANDPASS, RATE);
    band.set(2000.0, 0.7);
    CFilter high(CFilter::TYPE_HIGHPASS, RATE);
    high.set(700.0, 0.7);
    const std::size_t n = framesFor(0.25);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double end = 1.0 - static_cast<double>(i) / static_cast<double>(n);
        // Both filters carry state from sample to sample, so each must see every noise sample once
        // and in order.
        const double noise = high.process(band.process(rnd.bipolar())) * std::exp(-t / 0.06);
        const double tone = std::sin(TWO_PI * 190.0 * t) * std::exp(-t / 0.04) * 0.6;
        const double a = std::min(1.0, t / 0.001) * end;
        b.addPanned(at + static_cast<long long>(i), (noise * 1.6 + tone) * a * gain, 0.1);
    }
}

void CMusicLoop::addHat(CSampleBuffer& b, long long at, double decay, double gain, unsigned long long seed)
{
    CRandom rnd(seed);
    CFilter high(CFilter::TYPE_HIGHPASS, RATE);
    high.set(7500.0, 0.8);
    // Six time constants bring the decay to about 0.25 per cent: 0.108 seconds for the closed hat
    // and 0.54 for the open one.
    const std::size_t n = framesFor(decay * 6.0);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double end = 1.0 - static_cast<double>(i) / static_cast<double>(n);
        const double a = std::min(1.0, t / 0.0005) * std::exp(-t / decay) * end;
        b.addPanned(at + static_cast<long long>(i), high.process(rnd.bipolar()) * a * gain, 0.35);
    }
}

void CMusicLoop::addCrash(CSampleBuffer& b, long long at, double gain, unsigned long long seed)
{
    CRandom rnd(seed);
    CFilter high(CFilter::TYPE_HIGHPASS, RATE);
    high.set(5000.0, 0.6);
    const std::size_t n = framesFor(1.6);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double end = 1.0 - static_cast<double>(i) / static_cast<double>(n);
        const double a = std::min(1.0, t / 0.001) * std::exp(-t / 0.45) * end;
        b.addPanned(at + static_cast<long long>(i), high.process(rnd.bipolar()) * a * gain, -0.3);
    }
}

// The buffer needs two channels and as many frames as the dry signal. Only repeats are added, not
// the dry sound: with feedback 0.3 and wet 0.22 they come in at 0.22, 0.066 and about 0.02.
void CMusicLoop::addEcho(CSampleBuffer& b, const CSampleBuffer& dry, long long delay, double feedback, double wet)
{
    // The echo of a loop is itself a loop: run the feedback round twice so that the echoes
    // of the last bars have reached the first ones, then mix it in (left, and one eighth
    // later on the right for width).
    const std::size_t n = dry.frames();
    std::vector<double> echo(n, 0.0);
    const auto wrap = [n](long long i) {
        const long long m = static_cast<long long>(n);
        // The remainder of a negative number is negative in C++, hence the second step: with n =
        // 10, index -3 gives -3, then 7.
        return static_cast<std::size_t>(((i % m) + m) % m);
    };
    for (int pass = 0; pass < 3; ++pass) {
        for (std::size_t i = 0; i < n; ++i) {
            // In the first pass the opening samples read an end of the buffer that is still zero;
            // later passes find the echoes there. Going upwards in place lets each repeat feed the
            // next within one pass.
            const std::size_t from = wrap(static_cast<long long>(i) - delay);
            echo[i] = dry.get(0, from) + feedback * echo[from];
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        b.add(0, static_cast<long long>(i), echo[i] * wet);
        b.add(1, static_cast<long long>(i), echo[wrap(static_cast<long long>(i) - FRAMES_PER_EIGHTH)] * wet);
    }
}
