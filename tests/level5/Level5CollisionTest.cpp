// Level 5's collision clip, exLevel4_collision, along its course (the checks every level's
// clip passes are in tests/common/LevelClipChecks.cpp).
#include <gtest/gtest.h>

#include "../common/LevelClip.h"

using namespace level_test;

// Along the bottom run, from the start to the pit and on over the ledges to the second save
// point. The cave and the valley lie under overhangs: each stretch scans from below them; the
// lips named here are left in the air.
TEST(Level5Course, NoSlitsOrStepsAlongTheBottomRun) {
    const cLevelClip clip(4);
    ASSERT_TRUE(clip.loaded()) << clip.error;
    const cCourseStretch stretches[] = {
        {"the plateau and the steps down to the cave mouth", clip.place->x() - 100.0, -4830.0, 1250.0, 1250.0},
        {"the cave floor, from the kicker's lip", -4820.0, -4160.0, 1545.0, 1545.0},
        {"the first save point", -4150.0, -3880.0, 1545.0, 1545.0},
        {"the rise to the plateau over the valley", -3865.0, -3400.0, 1400.0, 1400.0},
        {"down the valley's left wall", -3380.0, -3202.0, 1520.0, 1520.0},
        {"the foot of the valley's left wall", -3200.0, -3125.0, 1530.0, 1530.0},
        {"under the ledges inside the valley", -3125.0, -2965.0, 1680.0, 1680.0},
        {"the valley floor into the ramp", -2965.0, -2800.0, 1755.0, 1755.0},
        {"the ramp past the corner under the middle band", -2800.0, -2760.0, 1600.0, 1600.0},
        {"the ramp up to the save point's pillar", -2755.0, -2630.0, 1340.0, 1340.0},
        {"over the bank at its top, along the pillar to the lip", -2630.0, -2386.0, 1260.0, 1260.0},
        {"the route to the pit, under the plank to the ledges", -2368.0, -1890.0, 1405.0, 1405.0},
        {"under the ledges left of the pit", -1885.0, -1760.0, 1465.0, 1465.0},
        {"the ledges left of the pit, over 158 to 154", -1790.0, -1630.0, 1200.0, 1200.0},
        {"over the shelf and up the rise (160)", -1625.0, -1345.0, 1180.0, 1180.0},
        {"onto the second save point's block", -1345.0, -1188.0, 1000.0, 1000.0},
    };
    checkCourse(clip, stretches, {}, 30.0, true);
}

// The climb, back to the left from the second save point up to the ledge of the third, and
// the top run to the right from there to the finish plateau.
TEST(Level5Course, NoSlitsOrStepsAlongTheClimbAndTheTopRun) {
    const cLevelClip clip(4);
    ASSERT_TRUE(clip.loaded()) << clip.error;
    const cCourseStretch stretches[] = {
        {"the plank back over the rise and the ledges", -1482.0, -1800.0, 1050.0, 1050.0},
        {"up onto the middle hollow's shelves (201, 200, 199)", -1800.0, -2260.0, 955.0, 955.0},
        {"down its small staircase", -2275.0, -2606.0, 1060.0, 1060.0},
        {"the plank over the gap above the fourth save point", -2606.0, -2798.0, 1060.0, 1060.0},
        {"the middle band", -2800.0, -3180.0, 990.0, 990.0},
        {"up the planks to 105", -3180.0, -3412.0, 700.0, 700.0},
        {"up the staircase to its step 110", -3412.0, -3776.0, 480.0, 480.0},
        {"onto the ledge of the third save point", -3778.0, -4270.0, 380.0, 380.0},
        {"the plank after the arch", -3146.0, -2836.0, 640.0, 640.0},
        {"the upper route to its kicker", -2835.0, -1506.0, 640.0, 640.0},
        {"up onto the finish plateau", -1254.0, -780.0, 560.0, 560.0},
    };
    checkCourse(clip, stretches, {}, 30.0, true);
}
