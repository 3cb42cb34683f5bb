/*
 * Holds each channel as its own array of doubles, so sounds can be summed past full scale and
 * brought down later by normalise(). Placed writes, panned writes and mixes all go through add(),
 * which alone decides between wrapping and dropping a frame. get() and set() index directly, so
 * their channel and frame must already be in range.
 */
#include "CSampleBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

CSampleBuffer::CSampleBuffer(int sampleRate, int channels, std::size_t frames, bool looping)
    : m_sampleRate(sampleRate),
      m_channels(channels),
      m_frames(frames),
      m_looping(looping),
      m_data(static_cast<std::size_t>(channels), std::vector<double>(frames, 0.0))
{
}

void CSampleBuffer::add(int channel, long long frame, double v)
{
    const long long n = static_cast<long long>(m_frames);
    if (n == 0) {
        return;
    }
    if (m_looping) {
        frame %= n;
        // The remainder keeps the sign of the frame: with n = 100, frame -30 stays -30 and becomes
        // 70 here.
        if (frame < 0) {
            frame += n;
        }
    } else if (frame < 0 || frame >= n) {
        return;
    }
    m_data[static_cast<std::size_t>(channel)][static_cast<std::size_t>(frame)] += v;
}

void CSampleBuffer::addPanned(long long frame, double v, double pan)
{
    if (m_channels == 1) {
        add(0, frame, v);
        return;
    }
    // Maps pan -1..1 to an angle of 0..pi/2. A hard pan silences one side and raises the other to
    // about 1.414 times v, so panned sounds can peak higher than centred ones.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * 0.25 * std::numbers::pi;
    // Centre gives cos(pi/4) on each side; scale so that centre is unity per side.
    add(0, frame, v * std::cos(angle) * std::numbers::sqrt2);
    add(1, frame, v * std::sin(angle) * std::numbers::sqrt2);
}

double CSampleBuffer::get(int channel, std::size_t frame) const
{
    return m_data[static_cast<std::size_t>(channel)][frame];
}

void CSampleBuffer::set(int channel, std::size_t frame, double v)
{
    m_data[static_cast<std::size_t>(channel)][frame] = v;
}

void CSampleBuffer::mix(const CSampleBuffer& other, long long atFrame, double gain)
{
    for (int c = 0; c < m_channels; ++c) {
        // When the source has fewer channels, its last one feeds the rest, so a mono source
        // reaches both sides of a stereo buffer.
        const int from = std::min(c, other.m_channels - 1);
        for (std::size_t i = 0; i < other.m_frames; ++i) {
            add(c, atFrame + static_cast<long long>(i), other.get(from, i) * gain);
        }
    }
}

double CSampleBuffer::peak() const
{
    double p = 0.0;
    for (const auto& channel : m_data) {
        for (double v : channel) {
            p = std::max(p, std::abs(v));
        }
    }
    return p;
}

void CSampleBuffer::scale(double factor)
{
    for (auto& channel : m_data) {
        for (double& v : channel) {
            v *= factor;
        }
    }
}

void CSampleBuffer::normalise(double peakDb)
{
    const double p = peak();
    // A silent or empty buffer has peak 0 and is left as it is, which avoids dividing by zero.
    // Otherwise a level of -6 dB gives a peak of about 0.501.
    if (p > 0.0) {
        scale(std::pow(10.0, peakDb / 20.0) / p);
    }
}

void CSampleBuffer::fadeIn(double seconds)
{
    // Capped at the buffer length, so a fade longer than the sound spans all of it. When n is 0
    // the loop never runs and nothing is divided by it.
    const std::size_t n = std::min(m_frames, static_cast<std::size_t>(seconds * m_sampleRate));
    for (auto& channel : m_data) {
        for (std::size_t i = 0; i < n; ++i) {
            const double x = static_cast<double>(i) / static_cast<double>(n);
            channel[i] *= 0.5 * (1.0 - std::cos(std::numbers::pi * x));
        }
    }
}

void CSampleBuffer::fadeOut(double seconds)
{
    const std::size_t n = std::min(m_frames, static_cast<std::size_t>(seconds * m_sampleRate));
    for (auto& channel : m_data) {
        for (std::size_t i = 0; i < n; ++i) {
            // i = 0 is the last frame, which ends at silence.
            const double x = static_cast<double>(i) / static_cast<double>(n);
            channel[m_frames - 1 - i] *= 0.5 * (1.0 - std::cos(std::numbers::pi * x));
        }
    }
}

void CSampleBuffer::removeOffset()
{
    if (m_frames == 0) {
        return;
    }
    for (auto& channel : m_data) {
        double sum = 0.0;
        for (double v : channel) {
            sum += v;
        }
        const double mean = sum / static_cast<double>(m_frames);
        for (double& v : channel) {
            v -= mean;
        }
    }
}

std::vector<std::int16_t> CSampleBuffer::toPcm16() const
{
    std::vector<std::int16_t> out;
    out.reserve(m_frames * static_cast<std::size_t>(m_channels));
    for (std::size_t i = 0; i < m_frames; ++i) {
        for (int c = 0; c < m_channels; ++c) {
            const double v = std::round(get(c, i) * 32767.0);
            // Clamp before the cast, because converting a double outside the 16-bit range is
            // undefined. The limits are symmetric, so -32768 never appears.
            out.push_back(static_cast<std::int16_t>(std::clamp(v, -32767.0, 32767.0)));
        }
    }
    return out;
}
