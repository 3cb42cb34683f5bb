// Level 6's collision clip, exLevel5_collision, along its course (the checks every level's
// clip passes are in tests/common/LevelClipChecks.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "../common/LevelClip.h"

using namespace level_test;

// Along the course the ground's top is one surface: just below it there is solid ground (no
// slit between neighbouring strips, no notch a probe could fall into), and in the direction a
// stretch is ridden its top never rises by more than a wheel can take. The stretches are those
// on which the three-star replay's buggy keeps to the ground, in the order it rides them (the
// course turns back twice: left to the first save point and the coin column, and left along
// the upper way after the lower one); each is scanned from a line through the buggy's body
// places, lifted a little, so that an overhang above the way is never taken for its ground.
TEST(Level6Course, NoSlitsPitsOrStepsAlongTheCourse) {
    const cLevelClip clip(5);
    ASSERT_TRUE(clip.loaded()) << clip.error;
    struct Knot {
        double x, y;  // a body place on the way
    };
    struct Stretch {
        const char* what;
        std::vector<Knot> knots;  // in the order ridden
    };
    const Stretch stretches[] = {
        {"the plain at the start", {{-3450, 279}, {-3388, 278}, {-3314, 278}, {-3239, 278}, {-3175, 277}, {-3108, 267}, {-3042, 261}, {-2980, 269}}},
        {"the lower ground past the plain", {{-2715, 427}, {-2637, 452}, {-2566, 443}, {-2493, 443}, {-2421, 453}, {-2375, 458}}},
        {"the dip of the 100-coins and the foot of the climb", {{-2146, 550}, {-2072, 591}, {-2003, 581}, {-1943, 580}, {-1877, 524}, {-1817, 469}, {-1752, 409}, {-1691, 353}, {-1629, 276}, {-1565, 189}, {-1504, 111}, {-1443, 26}, {-1397, -46}}},
        {"up the climb and over the peak", {{-1416, -12}, {-1354, -93}, {-1293, -174}, {-1226, -259}, {-1159, -343}, {-1099, -418}, {-1032, -415}, {-970, -371}, {-902, -294}}},
        {"down the descent through the 25-coins", {{-875, -264}, {-811, -168}, {-751, -120}, {-735, -113}}},
        {"back up the descent to the peak", {{-735, -113}, {-802, -163}, {-868, -240}, {-935, -322}, {-997, -382}, {-1061, -447}, {-1071, -454}}},
        {"left along the upper shelf to save point 1 and the pipe curve", {{-1158, -450}, {-1220, -437}, {-1281, -437}, {-1355, -413}, {-1421, -362}, {-1483, -332}, {-1560, -304}, {-1644, -306}, {-1735, -308}, {-1798, -313}, {-1883, -317}, {-1958, -322}, {-2030, -361}, {-2096, -384}, {-2169, -386}, {-2238, -375}, {-2316, -379}, {-2386, -409}, {-2425, -470}}},
        {"back right along the shelf", {{-2411, -447}, {-2340, -382}, {-2258, -376}, {-2186, -377}, {-2100, -377}, {-2037, -377}, {-2005, -377}}},
        {"the shelf up to the peak again", {{-1789, -341}, {-1702, -308}, {-1615, -305}, {-1554, -310}, {-1466, -338}, {-1380, -379}, {-1294, -416}, {-1219, -448}, {-1171, -462}}},
        {"the lower way through save point 3", {{-631, -142}, {-570, -114}, {-507, -134}, {-442, -113}, {-380, -110}, {-303, -109}, {-235, -109}}},
        {"the lowest ground and the launch ramp", {{140, 100}, {216, 168}, {300, 189}, {361, 190}, {424, 186}, {488, 187}, {549, 187}, {624, 145}, {657, 109}}},
        {"the column after the launch", {{809, -101}, {873, -97}, {896, -87}}},
        {"past the three 25-coins and up the big ramp", {{1000, 39}, {1071, 64}, {1141, 33}, {1207, -1}, {1277, -35}, {1349, -72}, {1424, -110}, {1503, -140}, {1542, -147}}},
        {"over the cement blocks", {{1598, -148}, {1669, -130}, {1741, -118}, {1813, -117}, {1887, -107}, {1949, -109}, {1956, -107}}},
        {"back left over the cement blocks", {{1956, -107}, {1895, -109}, {1830, -108}, {1769, -109}, {1700, -109}, {1625, -108}, {1542, -109}, {1461, -114}, {1410, -128}}},
        {"left up the upper way's steps and through the arch", {{1311, -138}, {1234, -162}, {1164, -195}, {1093, -235}, {1020, -264}, {950, -279}, {885, -292}, {820, -305}, {750, -322}, {676, -336}, {600, -339}, {527, -331}, {456, -320}, {376, -325}, {294, -326}, {213, -318}, {140, -315}, {86, -339}}},
        {"up the slope of the three 25-coins", {{-82, -317}, {-154, -293}, {-219, -335}, {-280, -372}, {-305, -387}}},
        {"down that slope through save point 2 to the stone", {{-305, -387}, {-242, -348}, {-181, -310}, {-106, -280}, {-36, -292}, {34, -296}, {101, -320}, {141, -348}}},
        {"the upper way after the arch, down its steps", {{364, -359}, {436, -317}, {513, -326}, {580, -328}, {650, -331}, {723, -327}, {801, -325}, {877, -310}, {951, -283}, {1027, -253}, {1115, -229}, {1203, -197}, {1285, -154}, {1314, -140}}},
        {"the crest and the cement blocks to the finish", {{1398, -108}, {1471, -98}, {1543, -125}, {1610, -135}, {1673, -134}, {1733, -122}, {1807, -118}, {1881, -109}, {1948, -108}, {1972, -109}}},
    };
    constexpr double STEP = 2.0, MAX_RISE = 8.0, DEPTH = 10.0, LIFT = 15.0;
    for (const Stretch& s : stretches) {
        ASSERT_GE(s.knots.size(), 2u) << s.what;
        const double dir = s.knots.back().x > s.knots.front().x ? 1.0 : -1.0;
        std::optional<double> last;
        std::size_t k = 0;
        for (double x = s.knots.front().x; dir * (s.knots.back().x - x) >= 0.0; x += dir * STEP) {
            while (k + 2 < s.knots.size() && dir * (x - s.knots[k + 1].x) > 0.0) ++k;
            const Knot& p = s.knots[k];
            const Knot& q = s.knots[k + 1];
            const double t = q.x == p.x ? 0.0 : std::clamp((x - p.x) / (q.x - p.x), 0.0, 1.0);
            const double from = p.y + (q.y - p.y) * t - LIFT;
            ASSERT_FALSE(clip.solid(x, from)) << s.what << ": the scan starts inside the ground at x " << x;
            const auto top = clip.groundBelow(x, from, from + 200.0, 0.05);
            ASSERT_TRUE(top) << s.what << ": no ground at x " << x;
            expectNoSlitBelow(clip, s.what, x, *top, DEPTH);
            if (HasFatalFailure()) return;
            if (last) {
                EXPECT_LT(*last - *top, MAX_RISE) << s.what << ": step up to " << *top << " at x " << x;
            }
            last = top;
        }
    }
}
