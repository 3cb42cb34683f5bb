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
#include "levels/cLevel03.h"
#include "platform/vector/cClipLibrary.h"
#include "platform/vector/cVectorClip.h"

// Level 4's collision clip, exLevel3_collision, as committed, against the description of
// cLevel03 and the vehicle's body clip. The course runs over two bands: the upper one (the
// back terrain's band, the valley, the rise and the plateau with the stair to the roofs) and
// the lower one with the three rings of coins, joined in the valley.
namespace {

const std::string LEVEL_DIR = std::string(ROVANEL_SOURCE_DIR) + "/assets/levels";
const std::string CLIP_FILE = LEVEL_DIR + "/exLevel3_collision.svg";

// The body origin above its wheels' contact, as the game has it.
constexpr double BODY_ABOVE_GROUND = 35.0;  // wheel centres 22 below the origin, radius 13

struct Window {
    const char* what;
    double left, right;  // x range of vehicle positions inside the window
    double top, bottom;  // y range of vehicle positions inside the window
};

class Level4Collision : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        cClipLibrary library(LEVEL_DIR);
        std::string error;
        s_clip = library.create("exLevel3_collision", &error);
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

    // The first solid y at x scanning down from `from` in steps of `step`; none to 1100.
    static std::optional<double> groundBelow(double x, double from, double step = 0.25) {
        for (double y = from; y <= 1100.0; y += step) {
            if (solid(x, y)) return y;
        }
        return std::nullopt;
    }

    static inline cVectorClip::Ptr s_clip, s_hit, s_place;
};

}  // namespace

TEST_F(Level4Collision, LoadsWithGroundAndStartPlace) {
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

// The start lies on the start stretch at the left end of the course, before the first coin
// and the first save point along x, with both wheels just clear of the ground beneath them.
TEST_F(Level4Collision, StartLiesBeforeTheFirstCoinAndSavePointJustAboveTheGround) {
    const cLevelNode root = cLevel03().getLevelDescription();
    double firstCoin = 1e9, firstSavePoint = 1e9;
    for (const auto& layer : root.children) {
        if (layer.name == "_FLD_BONUS__savePoint") firstSavePoint = std::min(firstSavePoint, layer.x);
        if (layer.name != "BONUS_CONTAINER") continue;
        for (const auto& bonus : layer.children) {
            if (bonus.name.rfind("_FLD_BONUS__new_bonuses_bonus", 0) == 0) firstCoin = std::min(firstCoin, layer.x + bonus.x);
        }
    }
    EXPECT_NEAR(firstCoin, -1190.599, 1e-9);
    EXPECT_NEAR(firstSavePoint, 2450.95, 1e-9);
    // The vehicle's box reaches 20 right of its origin, a 25-coin 15 left of its centre: no
    // coin may be taken at the start.
    EXPECT_LT(s_place->x() + 20.0 + 15.0, firstCoin);
    // On the start stretch, whose top lies at y -230.749.
    EXPECT_GT(s_place->y(), -230.749 - 60.0);
    EXPECT_LT(s_place->y(), -230.749);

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

// Ground carries the vehicle through every save point window (save point 3's raised one over
// the cable drum of the yard pile included) and into the finish window: along each window's x
// range the first ground below the window's top lies so that a vehicle standing on it has its
// position inside the window.
TEST_F(Level4Collision, GroundUnderEverySavePointAndTheFinish) {
    const cLevelNode root = cLevel03().getLevelDescription();
    std::vector<Window> windows;
    for (const auto& node : root.children) {
        if (node.name == "_FLD_BONUS__savePoint") {
            windows.push_back({"save point", node.x, node.x + 30.0, node.y - 100.0, node.y + 130.0});
        } else if (node.name == "_FLD_LEVEL_Finish") {
            // The box (x - 30 .. x + 20, y - 30 .. y + 40) must overlap 150 x 270 from the
            // node cut to whole numbers: strictly inside these bounds.
            const double fx = std::trunc(node.x), fy = std::trunc(node.y);
            windows.push_back({"finish", fx - 20.0 + 1.0, fx + 150.0 + 30.0 - 1.0, fy - 40.0, fy + 270.0 + 30.0});
        }
    }
    ASSERT_EQ(windows.size(), 4u);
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

// Along the ways the course rides, the ground's top is one surface: just below it there is
// solid ground (no slit between neighbouring pieces, no notch a probe could fall into) unless
// a real hollow opens below a slab; and on the climbs, taken in the direction the course
// takes them, the top never rises by more than a wheel can take from one step to the next.
// Each way is found by scanning down from a height just under whatever lies above it.
TEST_F(Level4Collision, NoSlitsPitsOrStepsAlongTheCourse) {
    struct Way {
        const char* what;
        double from, to;  // x range
        double scanFrom;  // y to scan down from
        int climb;        // +1: taken rightward, -1: leftward, 0: both ways (no climb checked)
    };
    const Way ways[] = {
        {"start stretch, drop and upper band", s_place->x() - 100.0, 2768.0, -600.0, +1},
        {"the plank from the rim's lip over the dip, the face, rise, plateau, stair and roofs", 2840.0, 5780.0, -1100.0, +1},
        {"way from the dip over the rim down to the lower band", 2440.0, 2770.0, 160.0, 0},
        {"lower band under the arch of the first hollow", 2240.0, 2520.0, 360.0, 0},
        {"under the plank: the dip through save point 1 and on to the second hollow", 2780.0, 3150.0, 390.0, 0},
        {"the second hollow", 3180.0, 3575.0, 560.0, 0},
        {"the second hollow's lid", 3190.0, 3585.0, 360.0, 0},
        {"the lower band east of the lid and the ramp up to the third hollow", 3585.0, 3805.0, 200.0, 0},
        {"the third hollow", 3815.0, 4340.0, 200.0, 0},
    };
    constexpr double STEP = 2.0, MAX_RISE = 8.0, DEPTH = 30.0, HOLLOW = 20.0;
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        std::optional<double> last;
        for (double x = way.from; x <= way.to; x += STEP) {
            const auto top = groundBelow(x, way.scanFrom, 0.05);
            ASSERT_TRUE(top) << "no ground at x " << x;
            for (double d = 0.1; d <= DEPTH; d += 0.5) {
                if (solid(x, *top + d)) continue;
                // Air below the surface: it must be a hollow, not a slit between two grounds.
                for (double h = 0.0; h <= HOLLOW; h += 0.5) {
                    ASSERT_FALSE(solid(x, *top + d + h))
                        << "slit " << h << " high, " << d << " below the surface at (" << x << ", " << *top << ")";
                }
                break;
            }
            if (last && way.climb > 0) {
                EXPECT_LT(*last - *top, MAX_RISE) << "step up to " << *top << " at x " << x;
            }
            last = top;
        }
    }
}

// The committed strips are exactly those that the description gives today: the clip and
// the tree agree, and writing the strips again changes nothing.
TEST_F(Level4Collision, StripsAgreeWithTheDescription) {
    const auto strips = CTerrainStrips::collect(cLevel03().getLevelDescription());
    ASSERT_EQ(strips.size(), 63u);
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
