/*
 * Loads a level's collision clip and probes its solid area point by point. checkCourse walks each
 * stretch in steps of x, takes the ground's top from groundBelow and has expectNoSlitBelow probe
 * under it. The probes go through hit, so loaded() must hold first. The two checks report what
 * they find as test failures and return nothing.
 */
#include "LevelClip.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/vector/cClipLibrary.h"

namespace level_test {

cLevelClip::cLevelClip(int classNumber)
    : name("exLevel" + std::to_string(classNumber) + "_collision"),
      file(std::string(ROVANEL_SOURCE_DIR) + "/assets/levels/" + name + ".svg") {
    cClipLibrary library(std::string(ROVANEL_SOURCE_DIR) + "/assets/levels");
    clip = library.create(name, &error);
    // hit and place stay null here, which loaded() reports.
    if (!clip) return;
    hit = clip->getChildByName("mcHit");
    place = clip->getChildByName("mcVehiclePlace");
}

std::optional<double> cLevelClip::groundBelow(double x, double from, double to, double step) const {
    for (double y = from; y <= to; y += step) {
        if (solid(x, y)) return y;
    }
    return std::nullopt;
}

void expectNoSlitBelow(const cLevelClip& clip, const char* what, double x, double top, double depth) {
    constexpr double HOLLOW = 20.0;
    // The first air found settles it: with air at d = 5.1, the probes from 5.1 to 25.1 below the
    // top must all meet air, and nothing deeper is looked at.
    for (double d = 0.1; d <= depth; d += 0.5) {
        if (clip.solid(x, top + d)) continue;
        // Air below the surface: it must be a hollow, not a slit between two grounds.
        for (double h = 0.0; h <= HOLLOW; h += 0.5) {
            ASSERT_FALSE(clip.solid(x, top + d + h))
                << what << ": slit " << h << " high, " << d << " below the surface at (" << x << ", " << top << ")";
        }
        return;
    }
}

void checkCourse(const cLevelClip& clip, std::span<const cCourseStretch> stretches, std::span<const cJump> jumps,
                 double depth, bool mayStartOnTheGround) {
    constexpr double STEP = 2.0, MAX_RISE = 8.0;
    auto jumped = [&](double x) {
        for (const cJump& j : jumps) {
            if (x >= j.from && x <= j.to) return true;
        }
        return false;
    };
    for (const cCourseStretch& s : stretches) {
        // A stretch may be ridden leftwards (from > to); a rise counts in the riding direction.
        const double dir = s.to >= s.from ? 1.0 : -1.0;
        bool haveLast = false;
        double last = 0.0;
        for (double x = s.from; dir * (s.to - x) >= 0.0; x += dir * STEP) {
            if (jumped(x)) {
                haveLast = false;
                continue;
            }
            // The scan height is interpolated: from 0 to 200 with heights 100 and 300, x = 50
            // starts at 150. Equal ends would divide by zero.
            const double from = s.to != s.from ? s.scanLeft + (s.scanRight - s.scanLeft) * (x - s.from) / (s.to - s.from)
                                               : s.scanLeft;
            const auto top = clip.groundBelow(x, from, std::max(1000.0, from + 1500.0), 0.05);
            ASSERT_TRUE(top) << s.what << ": no ground at x " << x;
            if (!mayStartOnTheGround) {
                ASSERT_GT(*top, from) << s.what << ": the scan starts inside the ground at x " << x;
            }
            expectNoSlitBelow(clip, s.what, x, *top, depth);
            // A failed ASSERT in the helper leaves only the helper, so the walk has to stop
            // itself.
            if (::testing::Test::HasFatalFailure()) return;
            if (haveLast) {
                // y grows downwards: last 500 and top 490 make a rise of 10 and fail, while a drop
                // of any size passes.
                EXPECT_LT(last - *top, MAX_RISE) << s.what << ": step up to " << *top << " at x " << x;
            }
            last = *top;
            haveLast = true;
        }
    }
}

}  // namespace level_test
