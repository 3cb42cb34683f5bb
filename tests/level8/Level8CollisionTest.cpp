// Level 8's collision clip, exLevel8_collision, along its course (the checks every level's
// clip passes are in tests/common/LevelClipChecks.cpp).
#include <gtest/gtest.h>

#include "../common/LevelClip.h"

using namespace level_test;

// Along the course the ground's top is one surface: just below it there is solid ground (no
// slit between neighbouring pieces, no notch that a probe could fall into), except where a
// real hollow opens below a slab; and going right the top never rises by more than a wheel
// can take, but where the course jumps a gap (the gaps between the concrete blocks, the way
// off the first garage's roof, the gap between the two supports, the gap before the finish
// plateau). The course is walked stretch by stretch, each scanned from a line above the
// ridden surface: the lower band runs under the hill's saddle and the upper shelf, and the
// upper route runs back over the hill after the fourth save point.
TEST(Level8Course, NoSlitsPitsOrStepsAlongTheCourse) {
    const cLevelClip clip(8);
    ASSERT_TRUE(clip.loaded()) << clip.error;
    const cCourseStretch stretches[] = {
        {"flat start, building site, pit, middle stretch", clip.place->x() - 100.0, 6970.0, -300.0, -300.0},
        {"middle stretch under the hill", 6970.0, 7300.0, -50.0, -50.0},
        {"foot of the long climb", 7300.0, 7556.0, -140.0, -140.0},
        {"lower band under the shelf's left end", 7556.0, 7830.0, -200.0, -200.0},
        {"lower band under the shelf", 7830.0, 8140.0, -110.0, -300.0},
        {"lower band to the wall", 8140.0, 8326.0, -300.0, -330.0},
        {"hill: descent, dip, kicker, ridge", 6984.0, 7552.0, -600.0, -600.0},
        {"saddle under the shelf's left end", 7552.0, 7592.0, -300.0, -300.0},
        {"upper shelf up to its end", 7560.0, 8238.0, -700.0, -700.0},
        {"ledge and finish plateau", 8310.0, 9000.0, -700.0, -700.0},
    };
    const cJump jumped[] = {
        {1428.0, 1560.0},  // off the first garage's roof onto the blocks
        {1484.0, 1548.0}, {1706.0, 1768.0}, {1926.0, 1992.0}, {2028.0, 2094.0}, {2150.0, 2215.0},
        {2373.0, 2438.0}, {2596.0, 2660.0}, {2818.0, 2879.0},  // between the blocks, and the upper row's two
        {6270.0, 6385.0},  // between the two supports
    };
    checkCourse(clip, stretches, jumped, 20.0);
}
