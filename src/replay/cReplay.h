#pragma once

#include <array>
#include <string>
#include <vector>

// Recorded input of one play: the level, then per frame the held touch slots 0 to 3 (the
// drive and lean buttons), the held arrow keys (by the same slots: 0 the Right arrow, 1 the
// Left, 2 Up, 3 Down) and the number of taps on the turn button.
//
// Text form, one frame per line after the header; a line may end in "xN" for N equal frames:
//   rovanel-replay 1
//   level 1
//   t0 x48        (48 frames holding slot 0, the button that drives right)
//   t0 t3 kU      (slot 0 and 3 held on the screen, the Up arrow held)
//   T             (a tap on the turn button)
//   -             (nothing held)
// Lines starting with '#' are comments.
class cReplay {
public:
    struct cFrameInput {
        std::array<bool, 4> touch{};
        std::array<bool, 4> keys{};
        int turnTaps = 0;
        bool operator==(const cFrameInput&) const = default;
    };

    // The levels a replay may name.
    static constexpr int FIRST_LEVEL = 1;
    static constexpr int LAST_LEVEL = 9;

    int level = 1;
    std::vector<cFrameInput> frames;

    // False with a message naming the line on malformed text, and on a level outside
    // FIRST_LEVEL to LAST_LEVEL.
    static bool parse(const std::string& text, cReplay& out, std::string& error);
    std::string toText() const;
    static bool load(const std::string& path, cReplay& out, std::string& error);
    bool save(const std::string& path, std::string& error) const;

    static std::string frameText(const cFrameInput& input);
};
