#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Sound being made: one or two channels of real samples at a fixed rate, full scale +-1.
// A looping buffer wraps every write around its end, so that a note still ringing when the
// loop ends rings on at its start and the two ends join without a step.
class CSampleBuffer {
public:
    CSampleBuffer(int sampleRate, int channels, std::size_t frames, bool looping = false);

    int sampleRate() const { return m_sampleRate; }
    int channels() const { return m_channels; }
    std::size_t frames() const { return m_frames; }
    bool looping() const { return m_looping; }

    // Adds v at a frame; a looping buffer wraps the frame, a plain one drops frames outside.
    void add(int channel, long long frame, double v);
    // Adds v to both channels with a pan of -1 (left) .. 1 (right); equal power.
    void addPanned(long long frame, double v, double pan);
    double get(int channel, std::size_t frame) const;
    void set(int channel, std::size_t frame, double v);
    // Mixes another buffer of the same rate and channels in, scaled, starting at a frame.
    void mix(const CSampleBuffer& other, long long atFrame, double gain);

    double peak() const;
    void scale(double factor);
    // Scales so that the largest magnitude is exactly the given level in dBFS.
    void normalise(double peakDb);
    // Raised-cosine fades at the ends (plain buffers; a loop needs none).
    void fadeIn(double seconds);
    void fadeOut(double seconds);
    // Removes the mean of each channel (a constant offset would click at start and stop).
    void removeOffset();

    // Interleaved 16-bit samples, rounded to nearest, held inside the 16-bit range.
    std::vector<std::int16_t> toPcm16() const;

private:
    int m_sampleRate;
    int m_channels;
    std::size_t m_frames;
    bool m_looping;
    std::vector<std::vector<double>> m_data;
};
