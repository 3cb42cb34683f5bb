#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "CCollisionSvg.h"
#include "CStartPlace.h"
#include "CTerrainStrips.h"
#include "levels/cLevel08.h"
#include "platform/vector/cClipLibrary.h"
#include "platform/vector/cVectorClip.h"

// Level 8's collision clip, exLevel8_collision, as committed, against the description of
// cLevel08 and the vehicle's body clip.
namespace {

const std::string LEVEL_DIR = std::string(ROVANEL_SOURCE_DIR) + "/assets/levels";
const std::string CLIP_FILE = LEVEL_DIR + "/exLevel8_collision.svg";

// The body origin above its wheels' contact on flat ground, as the game has it.
constexpr double BODY_ABOVE_GROUND = 35.0;  // wheel centres 22 below the origin, radius 13

struct Window {
    std::string what;
    double left, right;  // x range of body positions inside the window
    double top, bottom;  // y range of body positions inside the window
};

class Level8Collision : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        cClipLibrary library(LEVEL_DIR);
        std::string error;
        s_clip = library.create("exLevel8_collision", &error);
        ASSERT_TRUE(s_clip) << error;
        s_hit = s_clip->getChildByName("mcHit");
        s_place = s_clip->getChildByName("mcVehiclePlace");
    }
    static void TearDownTestSuite() {
        s_clip.reset();
        s_hit.reset();
        s_place.reset();
    }

    static bool solid(double x, double y) { return s_hit->hitTestLocal(cPoint(x, y)); }

    // The first solid y at x scanning down from `from` in steps of `step`, up to `to`.
    static std::optional<double> groundBelow(double x, double from, double to = 900.0, double step = 0.25) {
        for (double y = from; y <= to; y += step) {
            if (solid(x, y)) return y;
        }
        return std::nullopt;
    }

    static inline cVectorClip::Ptr s_clip, s_hit, s_place;
};

}  // namespace

TEST_F(Level8Collision, LoadsWithGroundAndStartPlace) {
    ASSERT_TRUE(s_hit);
    ASSERT_TRUE(s_place);
    EXPECT_TRUE(s_hit->getChildByName("strips"));
    EXPECT_TRUE(s_hit->getChildByName("extras"));
    // The place is a bare position: no turn or scale, nothing drawn in it.
    EXPECT_EQ(s_place->rotation(), 0.0);
    EXPECT_EQ(s_place->scaleX(), 1.0);
    EXPECT_EQ(s_place->scaleY(), 1.0);
    EXPECT_EQ(s_place->numChildren(), 0u);
    EXPECT_TRUE(s_place->shapes().empty());
}

// The start lies on the flat start where the vehicle layer's stored position is, before the
// first coin and the first save point, with both wheels just clear of the ground beneath them.
TEST_F(Level8Collision, StartLiesBeforeTheFirstCoinJustAboveTheGround) {
    const cLevelNode root = cLevel08().getLevelDescription();
    double firstCoin = 1e9, firstSavePoint = 1e9, carContainer = 1e9;
    for (const auto& layer : root.children) {
        if (layer.name == "_FLD_BONUS__savePoint") firstSavePoint = std::min(firstSavePoint, layer.x);
        if (layer.name == "car_container") carContainer = layer.x;
        if (layer.name != "BONUS_CONTAINER") continue;
        for (const auto& bonus : layer.children) {
            if (bonus.name.rfind("_FLD_BONUS__new_bonuses_bonus", 0) == 0) firstCoin = std::min(firstCoin, layer.x + bonus.x);
        }
    }
    EXPECT_NEAR(firstCoin, 220.45, 1e-9);
    EXPECT_NEAR(firstSavePoint, 1564.85, 1e-9);
    // The vehicle's box reaches 20 right of its origin: no coin may be taken at the start.
    EXPECT_LT(s_place->x() + 20.0 + 15.0, firstCoin);
    EXPECT_NEAR(s_place->x(), carContainer, 1.0);
    EXPECT_NEAR(groundBelow(s_place->x(), s_place->y()).value_or(0.0), 282.8, 0.5) << "the start stands on the flat start";

    std::string error;
    const auto markers = CStartPlace::readMarkers(std::string(ROVANEL_SOURCE_DIR) + "/assets/clips/dmCarBody.svg", error);
    ASSERT_TRUE(markers) << error;
    for (const cPoint& marker : {markers->back, markers->front}) {
        const double cx = s_place->x() + marker.x, cy = s_place->y() + marker.y;
        const auto rest = CStartPlace::wheelRestY(*s_hit, cx, cy - 200.0, cy + 200.0);
        ASSERT_TRUE(rest) << "no ground under the wheel at x " << cx;
        EXPECT_GT(*rest, cy) << "wheel at x " << cx << " starts in the ground";
        EXPECT_LT(*rest - cy, 3.0) << "wheel at x " << cx << " starts in the air";
    }
}

// Ground carries the vehicle through every save point window and into the finish window:
// along each window's x range, the first ground below the window's top lies so that a vehicle
// standing on it has its position inside the window. The fourth save point's window lies
// under the upper shelf: its ground is the lower band, found below the window's top.
TEST_F(Level8Collision, GroundUnderEverySavePointAndTheFinish) {
    const cLevelNode root = cLevel08().getLevelDescription();
    std::vector<Window> windows;
    int savePoint = 0;
    for (const auto& node : root.children) {
        if (node.name == "_FLD_BONUS__savePoint") {
            windows.push_back({"save point " + std::to_string(++savePoint), node.x, node.x + 30.0, node.y - 100.0, node.y + 130.0});
        } else if (node.name == "_FLD_LEVEL_Finish") {
            // The box (x - 30 .. x + 20, y - 30 .. y + 40) must overlap 150 x 270 from the
            // node cut to whole numbers: strictly inside these bounds.
            const double fx = std::trunc(node.x), fy = std::trunc(node.y);
            windows.push_back({"finish", fx - 20.0 + 1.0, fx + 150.0 + 30.0 - 1.0, fy - 40.0, fy + 270.0 + 30.0});
        }
    }
    ASSERT_EQ(windows.size(), 5u);
    for (const auto& w : windows) {
        for (double x = w.left; x <= w.right; x += 5.0) {
            const auto ground = groundBelow(x, w.top);
            ASSERT_TRUE(ground) << w.what << ": no ground at x " << x;
            const double body = *ground - BODY_ABOVE_GROUND;
            EXPECT_GT(body, w.top) << w.what << ": ground too high at x " << x;
            EXPECT_LT(body, w.bottom) << w.what << ": ground too low at x " << x;
        }
    }
}

// Along the course the ground's top is one surface: just below it there is solid ground (no
// slit between neighbouring pieces, no notch that a probe could fall into), except where a
// real hollow opens below a slab; and going right the top never rises by more than a wheel
// can take, but where the course jumps a gap (the gaps between the concrete blocks, the way
// off the first garage's roof, the gap between the two supports, the gap before the finish
// plateau). The course is walked stretch by stretch, each scanned from a line above the
// ridden surface: the lower band runs under the hill's saddle and the upper shelf, and the
// upper route runs back over the hill after the fourth save point.
TEST_F(Level8Collision, NoSlitsPitsOrStepsAlongTheCourse) {
    struct Stretch {
        const char* what;
        double from, to;            // x range
        double scanLeft, scanRight;  // the line the scan for the surface starts from
    };
    const Stretch stretches[] = {
        {"flat start, building site, pit, middle stretch", s_place->x() - 100.0, 6970.0, -300.0, -300.0},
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
    const struct {
        double from, to;
    } jumped[] = {
        {1428.0, 1560.0},  // off the first garage's roof onto the blocks
        {1484.0, 1548.0}, {1706.0, 1768.0}, {1926.0, 1992.0}, {2028.0, 2094.0}, {2150.0, 2215.0},
        {2373.0, 2438.0}, {2596.0, 2660.0}, {2818.0, 2879.0},  // between the blocks, and the upper row's two
        {6270.0, 6385.0},  // between the two supports
    };
    auto isJumped = [&](double x) {
        for (const auto& j : jumped) {
            if (x >= j.from && x <= j.to) return true;
        }
        return false;
    };
    constexpr double STEP = 2.0, MAX_RISE = 8.0, DEPTH = 20.0, HOLLOW = 20.0;
    for (const Stretch& s : stretches) {
        bool haveLast = false;
        double last = 0.0;
        for (double x = s.from; x <= s.to; x += STEP) {
            if (isJumped(x)) {
                haveLast = false;
                continue;
            }
            const double from = s.scanLeft + (s.scanRight - s.scanLeft) * (x - s.from) / (s.to - s.from);
            const auto top = groundBelow(x, from, 900.0, 0.05);
            ASSERT_TRUE(top) << s.what << ": no ground at x " << x;
            ASSERT_GT(*top, from) << s.what << ": the scan starts inside the ground at x " << x;
            for (double d = 0.1; d <= DEPTH; d += 0.5) {
                if (solid(x, *top + d)) continue;
                // Air below the surface: it must be a hollow, not a slit between two grounds.
                for (double h = 0.0; h <= HOLLOW; h += 0.5) {
                    ASSERT_FALSE(solid(x, *top + d + h))
                        << s.what << ": slit " << h << " high, " << d << " below the surface at (" << x << ", " << *top << ")";
                }
                break;
            }
            if (haveLast) {
                EXPECT_LT(last - *top, MAX_RISE) << s.what << ": step up to " << *top << " at x " << x;
            }
            last = *top;
            haveLast = true;
        }
    }
}

// The committed strips are exactly those that the description gives today: the clip and
// the tree agree, and writing the strips again changes nothing.
TEST_F(Level8Collision, StripsAgreeWithTheDescription) {
    const auto strips = CTerrainStrips::collect(cLevel08().getLevelDescription());
    ASSERT_EQ(strips.size(), 64u);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(CLIP_FILE.c_str()));
    pugi::xml_node group = doc.child("svg").find_child_by_attribute("g", "id", "mcHit").find_child_by_attribute("g", "id", "strips");
    ASSERT_TRUE(group);
    std::vector<std::string> committed;
    for (pugi::xml_node p = group.child("polygon"); p; p = p.next_sibling("polygon")) committed.push_back(p.attribute("points").value());
    ASSERT_EQ(committed.size(), strips.size());
    for (std::size_t i = 0; i < strips.size(); ++i) {
        EXPECT_EQ(committed[i], CCollisionSvg::formatPoints(strips[i].points)) << "strip of root child " << strips[i].rootChild;
    }
}
