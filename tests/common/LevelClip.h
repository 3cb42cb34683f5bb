#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/vector/cVectorClip.h"

// A level's collision clip as committed (assets/levels/exLevelK_collision.svg), with the probes
// the clip tests use: what is solid, the first ground below a point, and the walk along the
// course that finds slits, pits and steps.
namespace level_test {

// The body origin stands this far above the ground under its wheels (wheel centres 22 below
// the origin, radius 13).
inline constexpr double BODY_ABOVE_GROUND = 35.0;

class cLevelClip {
public:
    // classNumber: K of the level class cLevel0K (the clip's own number).
    explicit cLevelClip(int classNumber);

    bool loaded() const { return hit != nullptr && place != nullptr; }
    bool solid(double x, double y) const { return hit->hitTestLocal(cPoint(x, y)); }
    // The first solid y at x scanning down from `from` in steps of `step`, up to `to`.
    std::optional<double> groundBelow(double x, double from, double to = 1000.0, double step = 0.25) const;

    std::string name;   // "exLevel8_collision"
    std::string file;   // its path
    std::string error;  // why it did not load
    cVectorClip::Ptr clip, hit, place;
};

// Just below a surface top found at x there is solid ground within `depth`, except where a real
// hollow (20 high at least) opens below a slab: no slit between neighbouring pieces.
void expectNoSlitBelow(const cLevelClip& clip, const char* what, double x, double top, double depth);

// A stretch of the course, ridden from `from` to `to` (leftwards where to < from) on the first
// ground below a line from (from, scanLeft) to (to, scanRight).
struct cCourseStretch {
    const char* what;
    double from, to;
    double scanLeft, scanRight;
};

// An x range the course jumps: no ground is looked for there.
struct cJump {
    double from, to;
};

// Along each stretch the ground's top is one surface: within `depth` below it there is solid
// ground, except where a real hollow opens below a slab (no slit between neighbouring pieces,
// no notch a probe could fall into), and in the riding direction the top never rises by more
// than a wheel can take (8). Over a jump nothing is looked for. The scan line must lie above
// the ground, unless `mayStartOnTheGround` (a line drawn just under the ceilings of a cave may
// meet the ground where the way rises to them).
void checkCourse(const cLevelClip& clip, std::span<const cCourseStretch> stretches, std::span<const cJump> jumps = {},
                 double depth = 30.0, bool mayStartOnTheGround = false);

}  // namespace level_test
