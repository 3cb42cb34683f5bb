#pragma once

#include <cstdint>

// Milliseconds since the application started. In a window it is real time; headless it is
// derived from the frame count (frame * 1000 / 24), so that runs repeat exactly.
class IClock {
public:
    virtual ~IClock() = default;
    virtual std::int64_t getTimer() const = 0;
};
