// Level 4's collision clip, exLevel3_collision, along its course (the checks every level's
// clip passes are in tests/common/LevelClipChecks.cpp).
#include <gtest/gtest.h>

#include <optional>

#include "../common/LevelClip.h"

using namespace level_test;

// Along the ways the course rides, the ground's top is one surface: just below it there is
// solid ground (no slit between neighbouring pieces, no notch a probe could fall into) unless
// a real hollow opens below a slab; and on the climbs, taken in the direction the course
// takes them, the top never rises by more than a wheel can take from one step to the next.
// Each way is found by scanning down from a height just under whatever lies above it.
TEST(Level4Course, NoSlitsPitsOrStepsAlongTheCourse) {
    const cLevelClip clip(3);
    ASSERT_TRUE(clip.loaded()) << clip.error;
    struct Way {
        const char* what;
        double from, to;  // x range
        double scanFrom;  // y to scan down from
        int climb;        // +1: taken rightward, -1: leftward, 0: both ways (no climb checked)
    };
    const Way ways[] = {
        {"start stretch, drop and upper band", clip.place->x() - 100.0, 2768.0, -600.0, +1},
        {"the plank from the rim's lip over the dip, the face, rise, plateau, stair and roofs", 2840.0, 5780.0, -1100.0, +1},
        {"way from the dip over the rim down to the lower band", 2440.0, 2770.0, 160.0, 0},
        {"lower band under the arch of the first hollow", 2240.0, 2520.0, 360.0, 0},
        {"under the plank: the dip through save point 1 and on to the second hollow", 2780.0, 3150.0, 390.0, 0},
        {"the second hollow", 3180.0, 3575.0, 560.0, 0},
        {"the second hollow's lid", 3190.0, 3585.0, 360.0, 0},
        {"the lower band east of the lid and the ramp up to the third hollow", 3585.0, 3805.0, 200.0, 0},
        {"the third hollow", 3815.0, 4340.0, 200.0, 0},
    };
    constexpr double STEP = 2.0, MAX_RISE = 8.0, DEPTH = 30.0;
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        std::optional<double> last;
        for (double x = way.from; x <= way.to; x += STEP) {
            const auto top = clip.groundBelow(x, way.scanFrom, 1100.0, 0.05);
            ASSERT_TRUE(top) << "no ground at x " << x;
            expectNoSlitBelow(clip, way.what, x, *top, DEPTH);
            if (HasFatalFailure()) return;
            if (last && way.climb > 0) {
                EXPECT_LT(*last - *top, MAX_RISE) << "step up to " << *top << " at x " << x;
            }
            last = top;
        }
    }
}
