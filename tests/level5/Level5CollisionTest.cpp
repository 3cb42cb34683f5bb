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
#include "levels/cLevel04.h"
#include "platform/vector/cClipLibrary.h"
#include "platform/vector/cVectorClip.h"

// Level 5's collision clip, exLevel4_collision, as committed, against the description of
// cLevel04 and the vehicle's body clip.
namespace {

const std::string LEVEL_DIR = std::string(ROVANEL_SOURCE_DIR) + "/assets/levels";
const std::string CLIP_FILE = LEVEL_DIR + "/exLevel4_collision.svg";

// The body origin above its wheels' contact on flat ground, as the game has it.
constexpr double BODY_ABOVE_GROUND = 35.0;  // wheel centres 22 below the origin, radius 13

struct Window {
    std::string what;
    double left, right;  // x range of body positions inside the window
    double top, bottom;  // y range of body positions inside the window
};

class Level5Collision : public ::testing::Test {
public:
    static void SetUpTestSuite() {
        cClipLibrary library(LEVEL_DIR);
        std::string error;
        s_clip = library.create("exLevel4_collision", &error);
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
    static std::optional<double> groundBelow(double x, double from, double to = 2400.0, double step = 0.25) {
        for (double y = from; y <= to; y += step) {
            if (solid(x, y)) return y;
        }
        return std::nullopt;
    }

    static inline cVectorClip::Ptr s_clip, s_hit, s_place;
};

}  // namespace

TEST_F(Level5Collision, LoadsWithGroundAndStartPlace) {
    ASSERT_TRUE(s_hit);
    ASSERT_TRUE(s_place);
    EXPECT_TRUE(s_hit->getChildByName("strips"));
    EXPECT_TRUE(s_hit->getChildByName("extras"));
    // The hand-drawn shapes the course is ridden over, each under its own id.
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(CLIP_FILE.c_str()));
    const pugi::xml_node extras = doc.child("svg").find_child_by_attribute("g", "id", "mcHit").find_child_by_attribute("g", "id", "extras");
    for (const char* extra : {"dipPlank", "caveKicker", "caveSteps", "riseRamp", "pillarRamp", "ledgePlank", "pitRamp", "pitPipe",
                              "saveKicker", "rockKicker", "upperPlank", "gapBridge", "bandRamp", "stairRamp", "stairWall", "archLip",
                              "archPlank", "finalKicker", "plateauRamp"}) {
        EXPECT_TRUE(extras.find_child_by_attribute("polygon", "id", extra)) << extra;
    }
    // The place is a bare position: no turn or scale, nothing drawn in it.
    EXPECT_EQ(s_place->rotation(), 0.0);
    EXPECT_EQ(s_place->scaleX(), 1.0);
    EXPECT_EQ(s_place->scaleY(), 1.0);
    EXPECT_EQ(s_place->numChildren(), 0u);
    EXPECT_TRUE(s_place->shapes().empty());
}

// The start lies on the start plateau at the left end of the course, left of every coin and
// save point, with both wheels just clear of the ground beneath them.
TEST_F(Level5Collision, StartOnThePlateauBeforeTheFirstCoinJustAboveTheGround) {
    const cLevelNode root = cLevel04().getLevelDescription();
    double firstCoin = 1e9, firstSavePoint = 1e9;
    for (const auto& layer : root.children) {
        if (layer.name == "_FLD_BONUS__savePoint") firstSavePoint = std::min(firstSavePoint, layer.x);
        if (layer.name != "BONUS_CONTAINER") continue;
        for (const auto& bonus : layer.children) {
            if (bonus.name.rfind("_FLD_BONUS__new_bonuses_bonus", 0) == 0) firstCoin = std::min(firstCoin, layer.x + bonus.x);
        }
    }
    EXPECT_NEAR(firstCoin, -4831.748, 1e-6);
    EXPECT_NEAR(firstSavePoint, -4085.199, 1e-6);
    // The vehicle's box reaches 20 right of its origin.
    EXPECT_LT(s_place->x() + 20.0, firstCoin);
    // On the plateau's top strip (102, from x -6609.049 at y 1316.1), right of the house.
    EXPECT_GT(s_place->x(), -6609.049 + 100.0);
    EXPECT_LT(s_place->y(), 1316.1);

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
// along each window's x range a vehicle standing on the first ground below the window's top
// has its position inside the window.
TEST_F(Level5Collision, GroundUnderEverySavePointAndTheFinish) {
    const cLevelNode root = cLevel04().getLevelDescription();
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
            // A ceiling that reaches into the window's top is passed first.
            double from = w.top;
            while (from < w.bottom && solid(x, from)) from += 0.25;
            const auto ground = groundBelow(x, from);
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
// where a real hollow opens below a thin piece), and in the direction of travel the top never
// rises by more than a wheel can take.
struct Stretch {
    double from, to;  // x, in the direction of travel
    double above;     // the scan for the top starts here, below the ceilings
};

void checkStretches(const std::vector<Stretch>& stretches) {
    constexpr double STEP = 2.0, MAX_RISE = 8.0, DEPTH = 30.0, HOLLOW = 20.0;
    for (const auto& s : stretches) {
        const double dir = s.to >= s.from ? 1.0 : -1.0;
        std::optional<double> last;
        for (double x = s.from; dir * (s.to - x) >= 0.0; x += dir * STEP) {
            const auto top = Level5Collision::groundBelow(x, s.above, 2400.0, 0.05);
            ASSERT_TRUE(top) << "no ground at x " << x;
            for (double d = 0.1; d <= DEPTH; d += 0.5) {
                if (Level5Collision::solid(x, *top + d)) continue;
                // Air below the surface: it must be a hollow, not a slit between two grounds.
                for (double h = 0.0; h <= HOLLOW; h += 0.5) {
                    if (!Level5Collision::solid(x, *top + d + h)) continue;
                    ADD_FAILURE() << "slit " << h << " high, " << d << " below the surface at (" << x << ", " << *top << ")";
                    break;
                }
                break;
            }
            if (last) {
                EXPECT_LT(*last - *top, MAX_RISE) << "step up to " << *top << " at x " << x;
            }
            last = top;
        }
    }
}

}  // namespace

// Along the bottom run, from the start to the pit and on over the ledges to the second save
// point. The cave and the valley lie under overhangs: each stretch scans from below them; the
// lips named here are left in the air.
TEST_F(Level5Collision, NoSlitsOrStepsAlongTheBottomRun) {
    checkStretches({
        {s_place->x() - 100.0, -4830.0, 1250.0},  // the plateau and the steps down to the cave mouth
        {-4820.0, -4160.0, 1545.0},               // the cave floor, from the kicker's lip
        {-4150.0, -3880.0, 1545.0},               // the first save point
        {-3865.0, -3400.0, 1400.0},               // the rise to the plateau over the valley
        {-3380.0, -3202.0, 1520.0},               // down the valley's left wall
        {-3200.0, -3125.0, 1530.0},
        {-3125.0, -2965.0, 1680.0},               // under the ledges inside the valley
        {-2965.0, -2800.0, 1755.0},               // the valley floor into the ramp
        {-2800.0, -2760.0, 1600.0},               // the ramp past the corner under the middle band
        {-2755.0, -2630.0, 1340.0},               // the ramp up to the save point's pillar
        {-2630.0, -2386.0, 1260.0},               // over the bank at its top, along the pillar to the lip
        {-2368.0, -1890.0, 1405.0},               // the route to the pit, under the plank to the ledges
        {-1885.0, -1760.0, 1465.0},               // under the ledges left of the pit
        {-1790.0, -1630.0, 1200.0},               // the ledges left of the pit, over 158 to 154
        {-1625.0, -1345.0, 1180.0},               // over the shelf and up the rise (160)
        {-1345.0, -1188.0, 1000.0},               // onto the second save point's block
    });
}

// The climb, back to the left from the second save point up to the ledge of the third, and
// the top run to the right from there to the finish plateau.
TEST_F(Level5Collision, NoSlitsOrStepsAlongTheClimbAndTheTopRun) {
    checkStretches({
        {-1482.0, -1800.0, 1050.0},  // the plank back over the rise and the ledges
        {-1800.0, -2260.0, 955.0},   // up onto the middle hollow's shelves (201, 200, 199)
        {-2275.0, -2606.0, 1060.0},  // down its small staircase
        {-2606.0, -2798.0, 1060.0},  // the plank over the gap above the fourth save point
        {-2800.0, -3180.0, 990.0},   // the middle band
        {-3180.0, -3412.0, 700.0},   // up the planks to 105
        {-3412.0, -3776.0, 480.0},   // up the staircase to its step 110
        {-3778.0, -4270.0, 380.0},   // onto the ledge of the third save point
        {-3146.0, -2836.0, 640.0},   // the plank after the arch
        {-2835.0, -1506.0, 640.0},   // the upper route to its kicker
        {-1254.0, -780.0, 560.0},    // up onto the finish plateau
    });
}

// The committed strips are exactly those that the description gives today: the clip and
// the tree agree, and writing the strips again changes nothing.
TEST_F(Level5Collision, StripsAgreeWithTheDescription) {
    const auto strips = CTerrainStrips::collect(cLevel04().getLevelDescription());
    ASSERT_EQ(strips.size(), 155u);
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
