// Level 9's collision clip, exLevel9_collision, along its course (the checks every level's
// clip passes are in tests/common/LevelClipChecks.cpp).
#include <gtest/gtest.h>

#include "../common/LevelClip.h"

using namespace level_test;

// The course as it is ridden, stretch by stretch: one surface without slits, and no step up that
// a wheel cannot take. The face at the second step after the trough is flown over off the slope's
// top, or thrown up by the kicker below it when slow (the arc of 50-coins lies over it); the cave
// is a bowl ridden down and up its sides. The lower floor is checked from past the thin end of the
// cave's rim, whose slit the buggy passes over; the turn's lip at the pillar is jumped off both ways.
TEST(Level9Course, NoSlitOrUnclimbableStepAlongTheCourse) {
    const cLevelClip clip(9);
    ASSERT_TRUE(clip.loaded()) << clip.error;
    const cCourseStretch stretches[] = {
        {"the first floors down into the trough", clip.place->x() - 100.0, -1560.0, 450.0, 450.0},
        {"out of the trough up to the kicker", -1560.0, -1264.0, 500.0, 450.0},
        {"up the kicker at the second step", -1262.0, -1198.0, 400.0, 400.0},
        {"the floors at 424.7 and 403.05 to the rock", -1190.0, 30.0, 300.0, 300.0},
        {"the lower floor from the cave's rim to the pillar", 952.0, 2250.0, 250.0, 250.0},
        {"the turn at the pillar, ridden left to its lip", 2262.0, 2141.0, 250.0, 250.0},
        {"the road from its foot up to the upper tier's lip", 2068.0, 1470.0, 150.0, -290.0},
        {"the second upper tier to the steep climb", 1740.0, 2050.0, -400.0, -400.0},
        {"the steep climb to the top of the fourth save point", 2050.0, 2640.0, -800.0, -800.0},
        {"over the high top and down the drop", 2640.0, 3090.0, -800.0, -800.0},
        {"the last climb", 3090.0, 3540.0, -800.0, -800.0},
        {"the highest top, the floor beneath it and the last steps", 3540.0, 4545.0, -820.0, -820.0},
        {"the upper tier, ridden left from its right end", 1410.0, 480.0, -330.0, -330.0},
        {"the upper tier, ridden right to its kicker", 480.0, 1410.0, -330.0, -330.0},
        {"the floor inside the rock, ridden right", 400.0, 1010.0, 50.0, 50.0},
        {"the plank past the fourth save point", 1010.0, 1766.0, 80.0, 120.0},
    };
    checkCourse(clip, stretches, {}, 30.0, true);
}
