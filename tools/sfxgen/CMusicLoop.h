#pragma once

#include "CSampleBuffer.h"

#include <string>
#include <vector>

// The game's music: a cheerful loop in C major for bass, chords, a lead, a bell arpeggio and
// light drums. Every note is written into a looping buffer, so notes ringing past the end
// carry on at the start and the loop joins itself without a click.
class CMusicLoop {
public:
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int CHANNELS = 2;
    // 126 beats a minute: an eighth note is exactly 10500 frames.
    static constexpr int FRAMES_PER_EIGHTH = 10500;
    static constexpr int EIGHTHS_PER_BAR = 8;
    static constexpr int BARS = 24;
    static constexpr double PEAK_DB = -6.0;

    static CSampleBuffer make();

    struct Note {
        int m_pitch;     // MIDI note number
        double m_start;  // in eighths from the loop start
        double m_length; // in eighths
    };
    // Reads a line of notes such as "G4/1 C5/1 E5/2 -/1" (a name and octave, or "-" for a
    // rest, then the length in eighths) starting at a given eighth.
    static std::vector<Note> parseLine(const std::string& line, double startEighth);

private:
    static void addBass(CSampleBuffer& b, long long at, int pitch, double gateSeconds, double gain);
    static void addStab(CSampleBuffer& b, long long at, int pitch, double gateSeconds, double gain, double pan);
    static void addPad(CSampleBuffer& b, long long at, int pitch, double gateSeconds, double gain, double pan);
    static void addLead(CSampleBuffer& b, long long at, int pitch, double gateSeconds, double gain);
    static void addArp(CSampleBuffer& b, long long at, int pitch, double gain, double pan);
    static void addKick(CSampleBuffer& b, long long at, double gain);
    static void addSnare(CSampleBuffer& b, long long at, double gain, unsigned long long seed);
    static void addHat(CSampleBuffer& b, long long at, double decay, double gain, unsigned long long seed);
    static void addCrash(CSampleBuffer& b, long long at, double gain, unsigned long long seed);
    static void addEcho(CSampleBuffer& b, const CSampleBuffer& dry, long long delay, double feedback, double wet);
};
