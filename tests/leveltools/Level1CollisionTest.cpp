// Level 1's collision clip, exLevel7_collision, along its course (the checks every level's
// clip passes are in tests/common/LevelClipChecks.cpp).
#include <gtest/gtest.h>

#include "../common/LevelClip.h"

using namespace level_test;

// The course in one stretch from the start to beyond the finish. Where a real hollow opens
// below a thin slab, such as the tunnel under the second save point's block, there is air
// below the surface.
TEST(Level1Course, NoSlitsPitsOrStepsAlongTheCourse) {
    const cLevelClip clip(7);
    ASSERT_TRUE(clip.loaded()) << clip.error;
    const cCourseStretch course[] = {{"start to finish", clip.place->x() - 100.0, 7400.0, -600.0, -600.0}};
    checkCourse(clip, course);
}
