#pragma once

#include <cstdint>

#include "platform/services/IClock.h"

// The headless clock: milliseconds derived from the frames run, frame * 1000 / fps.
class cFrameClock : public IClock {
public:
    explicit cFrameClock(int framesPerSecond = 24) : m_fps(framesPerSecond) {}
    std::int64_t getTimer() const override {
        return static_cast<std::int64_t>(m_frame * 1000 / static_cast<std::uint64_t>(m_fps));
    }
    void setFrame(std::uint64_t frame) { m_frame = frame; }
    std::uint64_t frame() const { return m_frame; }

private:
    int m_fps;
    std::uint64_t m_frame = 0;
};
