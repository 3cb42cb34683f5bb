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
#include "levels/cLevel01.h"
#include "platform/vector/cClipLibrary.h"
#include "platform/vector/cVectorClip.h"

// Level 2's collision clip, exLevel1_collision, as committed, against the description of
// cLevel01 and the vehicle's body clip.
namespace {

const std::string LEVEL_DIR = std::string(ROVANEL_SOURCE_DIR) + "/assets/levels";
const std::string CLIP_FILE = LEVEL_DIR + "/exLevel1_collision.svg";

// The body origin stands this far above the ground under its wheels (wheel centres 22
// below the origin, radius 13).
constexpr double BODY_ABOVE_GROUND = 35.0;

struct Window {
    std::string what;
    double left, right;  // x range of body positions inside the window
    double top, bottom;  // y range of body positions inside the window
};

class Level2Collision : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        cClipLibrary library(LEVEL_DIR);
        std::string error;
        s_clip = library.create("exLevel1_collision", &error);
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

    // The first solid y at x scanning down from `from` in steps of `step`; none to 1000.
    static std::optional<double> groundBelow(double x, double from, double step = 0.25) {
        for (double y = from; y <= 1000.0; y += step) {
            if (solid(x, y)) return y;
        }
        return std::nullopt;
    }

    static inline cVectorClip::Ptr s_clip, s_hit, s_place;
};

}  // namespace

TEST_F(Level2Collision, LoadsWithGroundAndStartPlace) {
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

// The start lies at the left end of the course, on the first strip, before the first coin
// and the first save point, with both wheels just clear of the ground beneath them.
TEST_F(Level2Collision, StartLiesAtTheLeftEndBeforeTheFirstCoinJustAboveTheGround) {
    const cLevelNode root = cLevel01().getLevelDescription();
    double firstCoin = 1e9, firstSavePoint = 1e9, leftmostStrip = 1e9;
    for (const auto& node : root.children) {
        if (node.name == "BONUS_CONTAINER") {
            for (const auto& bonus : node.children) {
                if (bonus.name.rfind("_FLD_BONUS__new_bonuses_bonus", 0) == 0) firstCoin = std::min(firstCoin, node.x + bonus.x);
            }
        } else if (node.name == "_FLD_BONUS__savePoint") {
            firstSavePoint = std::min(firstSavePoint, node.x);
        } else if (node.name.rfind("_worlds_ground1", 0) == 0) {
            leftmostStrip = std::min(leftmostStrip, node.x);
        }
    }
    EXPECT_NEAR(firstCoin, -103.698, 1e-9);
    EXPECT_DOUBLE_EQ(firstSavePoint, 2465.45);
    EXPECT_DOUBLE_EQ(leftmostStrip, -939.199);
    // The vehicle's box reaches 20 right of its origin and a 100-coin 17 left of its centre:
    // nothing is taken at the start; the buggy stands over the first strip.
    EXPECT_LT(s_place->x() + 20.0 + 17.0, firstCoin);
    EXPECT_GT(s_place->x() - 40.0, leftmostStrip);
    EXPECT_LT(s_place->x(), -700.0);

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

// Ground carries the vehicle through every save point window, the raised ones on the roofs
// and walls included, and into the finish window: along each window's x range the first
// ground below the window's top lies so that a vehicle standing on it has its position
// inside the window.
TEST_F(Level2Collision, GroundUnderEverySavePointAndTheFinish) {
    const cLevelNode root = cLevel01().getLevelDescription();
    std::vector<Window> windows;
    for (const auto& node : root.children) {
        if (node.name == "_FLD_BONUS__savePoint") {
            windows.push_back({"save point " + std::to_string(windows.size() + 1), node.x, node.x + 30.0, node.y - 100.0,
                               node.y + 130.0});
        }
    }
    ASSERT_EQ(windows.size(), 5u);
    for (const auto& node : root.children) {
        if (node.name == "_FLD_LEVEL_Finish") {
            // The box (x - 30 .. x + 20, y - 30 .. y + 40) must overlap 150 x 270 from the
            // node cut to whole numbers: strictly inside these bounds.
            const double fx = std::trunc(node.x), fy = std::trunc(node.y);
            windows.push_back({"finish", fx - 20.0 + 1.0, fx + 150.0 + 30.0 - 1.0, fy - 40.0, fy + 270.0 + 30.0});
        }
    }
    ASSERT_EQ(windows.size(), 6u);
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

// The course in stretches, each ridden from left to right on the first ground below a
// height: the way up to the garage roof, the long building's roof, the low roof, the ground
// way from the garage's end to the second pit, the pipes across that pit, the deck over
// them and the way on to the finish. Between stretches the buggy jumps or drops. Along each
// stretch the top is one surface: just below it there is solid ground (no slit between
// neighbouring pieces, no notch a probe could fall into), except where a real hollow opens
// below a slab (a roof, a pipe, the deck); and going right the top never rises by more than
// a wheel can take.
TEST_F(Level2Collision, NoSlitsPitsOrStepsAlongTheCourse) {
    struct Stretch {
        const char* what;
        double from, to;  // x range
        double scanFrom;  // the stretch's ground is the first one below this height
    };
    const Stretch course[] = {
        {"start, first pit, pipes up to the garage roof and the pallets", s_place->x() - 80.0, 2860.0, -200.0},
        {"long building's roof", 2869.5, 4557.0, -300.0},
        {"low roof", 4460.5, 4966.0, -50.0},
        {"ground way from the garage's end to the second pit", 3000.0, 8945.0, 95.0},
        {"pipes across the second pit", 8955.0, 10115.0, 330.0},
        {"deck over the second pit", 9096.0, 9603.0, 250.0},
        {"from the second pit to beyond the finish", 10115.0, 11600.0, 95.0},
    };
    constexpr double STEP = 2.0, MAX_RISE = 8.0, DEPTH = 30.0, HOLLOW = 20.0;
    for (const Stretch& s : course) {
        std::optional<double> last;
        for (double x = s.from; x <= s.to; x += STEP) {
            const auto top = groundBelow(x, s.scanFrom, 0.05);
            ASSERT_TRUE(top) << s.what << ": no ground at x " << x;
            ASSERT_GT(*top, s.scanFrom) << s.what << ": the stretch's height lies inside the ground at x " << x;
            for (double d = 0.1; d <= DEPTH; d += 0.5) {
                if (solid(x, *top + d)) continue;
                // Air below the surface: it must be a hollow, not a slit between two grounds.
                for (double h = 0.0; h <= HOLLOW; h += 0.5) {
                    ASSERT_FALSE(solid(x, *top + d + h))
                        << s.what << ": slit " << h << " high, " << d << " below the surface at (" << x << ", " << *top << ")";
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

// The committed strips are exactly those that the description gives today: the clip and
// the tree agree, and writing the strips again changes nothing.
TEST_F(Level2Collision, StripsAgreeWithTheDescription) {
    const auto strips = CTerrainStrips::collect(cLevel01().getLevelDescription());
    ASSERT_EQ(strips.size(), 68u);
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
