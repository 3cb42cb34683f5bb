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
#include "levels/cLevel09.h"
#include "platform/vector/cClipLibrary.h"
#include "platform/vector/cVectorClip.h"

// Level 9's collision clip, exLevel9_collision, as committed, against the description of
// cLevel09 and the vehicle's body clip.
namespace {

const std::string LEVEL_DIR = std::string(ROVANEL_SOURCE_DIR) + "/assets/levels";
const std::string CLIP_FILE = LEVEL_DIR + "/exLevel9_collision.svg";

// The body origin above its wheels' contact on flat ground, as the game has it.
constexpr double BODY_ABOVE_GROUND = 35.0;  // wheel centres 22 below the origin, radius 13

struct Window {
    std::string what;
    double left, right;  // x range of body positions inside the window
    double top, bottom;  // y range of body positions inside the window
};

class Level9Collision : public ::testing::Test {
public:
    static void SetUpTestSuite() {
        cClipLibrary library(LEVEL_DIR);
        std::string error;
        s_clip = library.create("exLevel9_collision", &error);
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
    static std::optional<double> groundBelow(double x, double from, double to = 1300.0, double step = 0.25) {
        for (double y = from; y <= to; y += step) {
            if (solid(x, y)) return y;
        }
        return std::nullopt;
    }

    static inline cVectorClip::Ptr s_clip, s_hit, s_place;
};

}  // namespace

TEST_F(Level9Collision, LoadsWithGroundAndStartPlace) {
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

// The start lies on the first floor at the left end of the course, left of every coin, box and
// save point, with both wheels just clear of the ground beneath them.
TEST_F(Level9Collision, StartOnTheFirstFloorBeforeTheFirstCoinJustAboveTheGround) {
    const cLevelNode root = cLevel09().getLevelDescription();
    double firstBonus = 1e9, firstSavePoint = 1e9, firstStrip = 1e9;
    for (const auto& node : root.children) {
        if (node.name == "BONUS_CONTAINER") {
            for (const auto& bonus : node.children) firstBonus = std::min(firstBonus, node.x + bonus.x);
        } else if (node.name == "_FLD_BONUS__savePoint") {
            firstSavePoint = std::min(firstSavePoint, node.x);
        } else if (node.name.rfind("_worlds_ground1", 0) == 0) {
            firstStrip = std::min(firstStrip, node.x);
        }
    }
    EXPECT_NEAR(firstBonus, -1833.999, 1e-9);  // the box on the floor at 590.2
    EXPECT_NEAR(firstSavePoint, 837.05, 1e-9);
    // The vehicle's box reaches 20 right of its origin (and its picture 40): nothing is taken at
    // the start, and the start stands on the course's first strip.
    EXPECT_LT(s_place->x() + 40.0, firstBonus);
    EXPECT_GT(s_place->x(), firstStrip);

    std::string error;
    const auto markers = CStartPlace::readMarkers(std::string(ROVANEL_SOURCE_DIR) + "/assets/clips/dmCarBody.svg", error);
    ASSERT_TRUE(markers) << error;
    for (const cPoint& marker : {markers->back, markers->front}) {
        const double cx = s_place->x() + marker.x, cy = s_place->y() + marker.y;
        const auto rest = CStartPlace::wheelRestY(*s_hit, cx, cy - 200.0, cy + 200.0);
        ASSERT_TRUE(rest) << "no ground under the wheel at x " << cx;
        EXPECT_GT(*rest, cy) << "wheel at x " << cx << " starts in the ground";
        EXPECT_LT(*rest - cy, 3.0) << "wheel at x " << cx << " starts in the air";
        EXPECT_NEAR(*rest + 13.0, 599.5, 1.0) << "the first floor's top";
    }
}

// Ground carries the vehicle through every save point window and into the finish window:
// along each window's x range a vehicle standing on the first ground below the window's top
// has its position inside the window. The first and fourth save points stand over the lower
// floor; the first ground below their windows is the road from the cave's rim.
TEST_F(Level9Collision, GroundUnderEverySavePointAndTheFinish) {
    const cLevelNode root = cLevel09().getLevelDescription();
    std::vector<Window> windows;
    int savePoint = 0;
    for (const auto& node : root.children) {
        if (node.name == "_FLD_BONUS__savePoint") {
            windows.push_back({"save point " + std::to_string(++savePoint), node.x, node.x + 30.0, node.y - 100.0, node.y + 130.0});
        } else if (node.name == "_FLD_LEVEL_Finish") {
            // The box (x - 30 .. x + 20, y - 30 .. y + 40) must overlap 150 x 270 from the node
            // cut to whole numbers: strictly inside these bounds.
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

namespace {

// One stretch of the course, ridden from \p from to \p to (either way): the ground's top is one
// surface (just below it there is solid ground, no slit between neighbouring strips, except
// where a real hollow opens below a thin piece such as a plank), and in the direction of travel
// the top never rises by more than a wheel can take. The scan for the top starts on the line
// from (from, aboveFrom) to (to, aboveTo), below the ceilings and above the ground.
struct Stretch {
    const char* what;
    double from, to;               // x, in the direction of travel
    double aboveFrom, aboveTo;     // the scan line's y at either end
};

void checkStretches(const std::vector<Stretch>& stretches) {
    constexpr double STEP = 2.0, MAX_RISE = 8.0, DEPTH = 30.0, HOLLOW = 20.0;
    for (const auto& s : stretches) {
        const double dir = s.to >= s.from ? 1.0 : -1.0;
        std::optional<double> last;
        for (double x = s.from; dir * (s.to - x) >= 0.0; x += dir * STEP) {
            const double above = s.aboveFrom + (s.aboveTo - s.aboveFrom) * (x - s.from) / (s.to - s.from);
            const auto top = Level9Collision::groundBelow(x, above, 1300.0, 0.05);
            ASSERT_TRUE(top) << s.what << ": no ground at x " << x << " below " << above;
            for (double d = 0.1; d <= DEPTH; d += 0.5) {
                if (Level9Collision::solid(x, *top + d)) continue;
                // Air below the surface: it must be a hollow, not a slit between two grounds.
                for (double h = 0.0; h <= HOLLOW; h += 0.5) {
                    if (!Level9Collision::solid(x, *top + d + h)) continue;
                    ADD_FAILURE() << s.what << ": slit " << h << " high, " << d << " below the surface at (" << x << ", " << *top << ")";
                    break;
                }
                break;
            }
            if (last) {
                EXPECT_LT(*last - *top, MAX_RISE) << s.what << ": step up to " << *top << " at x " << x;
            }
            last = top;
        }
    }
}

}  // namespace

// The course as it is ridden, stretch by stretch: one surface without slits, and no step up that
// a wheel cannot take. The face at the second step after the trough is jumped off the kicker below
// it (the arc of 50-coins lies over it); the cave is a bowl ridden down and up its sides.
TEST_F(Level9Collision, NoSlitOrUnclimbableStepAlongTheCourse) {
    checkStretches({
        {"the first floors down into the trough", s_place->x() - 100.0, -1560.0, 450.0, 450.0},
        {"out of the trough up to the kicker", -1560.0, -1264.0, 500.0, 450.0},
        {"up the kicker at the second step", -1262.0, -1198.0, 400.0, 400.0},
        {"the floors at 424.7 and 403.05 to the rock", -1190.0, 30.0, 300.0, 300.0},
        {"the road from the cave's rim", 930.0, 1160.0, 200.0, 40.0},
        {"the road under the upper tier's right end", 1160.0, 1420.0, 40.0, -90.0},
        {"the road up to its lip", 1420.0, 1650.0, -90.0, -330.0},
        {"the second upper tier to the steep climb", 1740.0, 2050.0, -400.0, -400.0},
        {"the steep climb to the top of the fourth save point", 2050.0, 2640.0, -800.0, -800.0},
        {"over the high top and down the drop", 2640.0, 3090.0, -800.0, -800.0},
        {"the last climb", 3090.0, 3540.0, -800.0, -800.0},
        {"the highest top, the floor beneath it and the last steps", 3540.0, 4545.0, -820.0, -820.0},
        {"the upper tier, ridden left from its right end", 1410.0, 480.0, -330.0, -330.0},
        {"the upper tier, ridden right to its kicker", 480.0, 1410.0, -330.0, -330.0},
        {"the floor inside the rock, ridden right", 400.0, 1010.0, 50.0, 50.0},
    });
}

// The committed strips are exactly those that the description gives today: the clip and
// the tree agree, and writing the strips again changes nothing.
TEST_F(Level9Collision, StripsAgreeWithTheDescription) {
    const auto strips = CTerrainStrips::collect(cLevel09().getLevelDescription());
    ASSERT_EQ(strips.size(), 144u);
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
