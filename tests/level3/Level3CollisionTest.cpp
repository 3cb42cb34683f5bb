// Level 3's collision clip, exLevel2_collision, along its course (the checks every level's
// clip passes are in tests/common/LevelClipChecks.cpp).
#include <gtest/gtest.h>

#include "../common/LevelClip.h"

using namespace level_test;

// The course in one stretch. A real hollow opens below a slab: the planks at the start, the
// cars' bellies, the span over the lower ground. The buggy flies over the second car's rear
// from the first car's hood.
TEST(Level3Course, NoSlitsPitsOrStepsAlongTheCourse) {
    const cLevelClip clip(2);
    ASSERT_TRUE(clip.loaded()) << clip.error;
    const cCourseStretch course[] = {{"start to finish", clip.place->x() - 50.0, 10700.0, -900.0, -900.0}};
    const cJump jumped[] = {{3925.0, 3936.0}};
    checkCourse(clip, course, jumped);
}

// Below the span the lower ground runs on under the row of 100-coins: a buggy there stands
// with its box over every one of them, and the span leaves it room.
TEST(Level3Course, LowerGroundUnderTheSpan) {
    const cLevelClip clip(2);
    ASSERT_TRUE(clip.loaded()) << clip.error;
    for (double x = 4500.0; x <= 4960.0; x += 10.0) {
        // The span's slab, 174.6 to 208.6 down (the third car stands on its left part).
        ASSERT_TRUE(clip.solid(x, 190.0)) << x;
        double below = 190.0;
        while (clip.solid(x, below)) below += 0.25;
        const auto lower = clip.groundBelow(x, below);
        ASSERT_TRUE(lower) << x;
        EXPECT_NEAR(*lower, 339.05, 1.0) << x;
        EXPECT_GT(*lower - below, 100.0) << "too low a gap under the span at x " << x;
        const double body = *lower - BODY_ABOVE_GROUND;
        // The 100-coins lie 267.851 to 290.351 down, 17 either way: the box reaches them.
        EXPECT_LE(body - 30.0, 267.851 + 17.0) << x;
        EXPECT_GE(body + 40.0, 290.351 - 17.0) << x;
    }
}
