// Level 7's collision clip, exLevel6_collision, along its course (the checks every level's
// clip passes are in tests/common/LevelClipChecks.cpp).
#include <gtest/gtest.h>

#include "../common/LevelClip.h"

using namespace level_test;

// The stretches are the floors, plates and ramps of the shell in the order ridden (some
// leftwards), then the way from the storey 3 floor to the finish; each is scanned from just
// above its surface. Off the top of the second excavator's arm the buggy flies over its cab
// (through the coins there) and lands beyond its tracks' left end.
TEST(Level7Course, NoSlitsPitsOrStepsAlongTheCourse) {
    const cLevelClip clip(6);
    ASSERT_TRUE(clip.loaded()) << clip.error;
    const cCourseStretch stretches[] = {
        {"plate at the start and the pallet", -3500.0, -3285.0, -60.0, -60.0},
        {"storey 2 floor to the tilted plate", -3160.0, -2990.0, -30.0, -30.0},
        {"tilted plate up to the bags", -2975.0, -2780.0, -110.0, -110.0},
        {"storey 2 floor under the bags", -2650.0, -2425.0, -30.0, -30.0},
        {"top plate of the staircase", -2362.0, -2130.0, 0.0, 0.0},
        {"back along the top plate", -2130.0, -2362.0, 0.0, 0.0},
        {"middle plate to its left end", -2400.0, -2460.0, 95.0, 95.0},
        {"plate in storey 1 to the ramp over the gap", -2600.0, -2790.0, 150.0, 150.0},
        {"half floor back to the ramp", -2790.0, -3040.0, 120.0, 120.0},
        {"ramp to the pallet's high end", -3040.0, -3274.0, -40.0, -40.0},
        {"storey 3 floor, far ground, machines, high ground, garages, finish", -2420.0, 5044.0, -900.0, -900.0},
    };
    const cJump jumped[] = {{4322.0, 4400.0}};
    checkCourse(clip, stretches, jumped, 10.0);
}
