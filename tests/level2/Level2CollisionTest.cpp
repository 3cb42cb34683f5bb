// Level 2's collision clip, exLevel1_collision, along its course (the checks every level's
// clip passes are in tests/common/LevelClipChecks.cpp).
#include <gtest/gtest.h>

#include "../common/LevelClip.h"

using namespace level_test;

// The course in stretches, each ridden from left to right on the first ground below a
// height: the way up to the garage roof, the long building's roof, the low roof, the ground
// way from the garage's end to the second pit, the pipes across that pit, the deck over
// them and the way on to the finish. Between stretches the buggy jumps or drops. A real
// hollow opens below a slab (a roof, a pipe, the deck).
TEST(Level2Course, NoSlitsPitsOrStepsAlongTheCourse) {
    const cLevelClip clip(1);
    ASSERT_TRUE(clip.loaded()) << clip.error;
    const cCourseStretch course[] = {
        {"start, first pit, pipes up to the garage roof and the pallets", clip.place->x() - 80.0, 2860.0, -200.0, -200.0},
        {"long building's roof", 2869.5, 4557.0, -300.0, -300.0},
        {"low roof", 4460.5, 4966.0, -50.0, -50.0},
        {"ground way from the garage's end to the second pit", 3000.0, 8945.0, 95.0, 95.0},
        {"pipes across the second pit", 8955.0, 10115.0, 330.0, 330.0},
        {"deck over the second pit", 9096.0, 9603.0, 250.0, 250.0},
        {"from the second pit to beyond the finish", 10115.0, 11600.0, 95.0, 95.0},
    };
    checkCourse(clip, course);
}
