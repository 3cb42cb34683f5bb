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
#include "levels/cLevel05.h"
#include "platform/vector/cClipLibrary.h"
#include "platform/vector/cVectorClip.h"

// Level 6's collision clip, exLevel5_collision, as committed, against the description of
// cLevel05 and the vehicle's body clip.
namespace {

const std::string LEVEL_DIR = std::string(ROVANEL_SOURCE_DIR) + "/assets/levels";
const std::string CLIP_FILE = LEVEL_DIR + "/exLevel5_collision.svg";

// The body origin above its wheels' contact on flat ground, as the game has it.
constexpr double BODY_ABOVE_GROUND = 35.0;  // wheel centres 22 below the origin, radius 13

struct Window {
    std::string what;
    double left, right;  // x range of body positions inside the window
    double top, bottom;  // y range of body positions inside the window
};

class Level6Collision : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        cClipLibrary library(LEVEL_DIR);
        std::string error;
        s_clip = library.create("exLevel5_collision", &error);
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

TEST_F(Level6Collision, LoadsWithGroundAndStartPlace) {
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

// The start lies on the plain at the left end of the course, left of the vehicle layer's stored
// place: the 250-coin of the first bonus group hangs 91 left of that place, past the plain's
// right edge, so the start stands before it and before the first save point, both wheels just
// clear of the plain.
TEST_F(Level6Collision, StartLiesBeforeTheFirstCoinJustAboveTheGround) {
    const cLevelNode root = cLevel05().getLevelDescription();
    double firstCoin = 1e9, firstSavePoint = 1e9, carContainer = 1e9;
    for (const auto& layer : root.children) {
        if (layer.name == "_FLD_BONUS__savePoint") firstSavePoint = std::min(firstSavePoint, layer.x);
        if (layer.name == "car_container") carContainer = layer.x;
        if (layer.name != "BONUS_CONTAINER") continue;
        for (const auto& bonus : layer.children) {
            if (bonus.name.rfind("_FLD_BONUS__new_bonuses_bonus", 0) == 0) firstCoin = std::min(firstCoin, layer.x + bonus.x);
        }
    }
    EXPECT_NEAR(firstCoin, -2905.599 - 1.799, 1e-9);
    EXPECT_NEAR(firstSavePoint, -2159.549, 1e-9);
    // The vehicle's box reaches 20 right of its origin: no coin may be taken at the start.
    EXPECT_LT(s_place->x() + 20.0 + 20.0, firstCoin);
    EXPECT_LT(s_place->x(), carContainer);
    // On the plain (the left-end row's top, 312.9), not on the lower ground beyond it.
    EXPECT_NEAR(groundBelow(s_place->x(), s_place->y()).value_or(0.0), 312.9, 1.0) << "the start stands on the plain";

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
// standing on it has its position inside the window. Save point 1 stands on the shelf at the
// foot of the coin column, save point 3 on the lower way and save point 2 on the upper way
// above it; the finish on the wall tops past the cement blocks.
TEST_F(Level6Collision, GroundUnderEverySavePointAndTheFinish) {
    const cLevelNode root = cLevel05().getLevelDescription();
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

// Along the course the ground's top is one surface: just below it there is solid ground (no
// slit between neighbouring strips, no notch a probe could fall into), and in the direction a
// stretch is ridden its top never rises by more than a wheel can take. The stretches are those
// on which the three-star replay's buggy keeps to the ground, in the order it rides them (the
// course turns back twice: left to the first save point and the coin column, and left along
// the upper way after the lower one); each is scanned from a line through the buggy's body
// places, lifted a little, so that an overhang above the way is never taken for its ground.
TEST_F(Level6Collision, NoSlitsPitsOrStepsAlongTheCourse) {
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
    constexpr double STEP = 2.0, MAX_RISE = 8.0, DEPTH = 10.0, HOLLOW = 20.0, LIFT = 15.0;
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
            ASSERT_FALSE(solid(x, from)) << s.what << ": the scan starts inside the ground at x " << x;
            const auto top = groundBelow(x, from, from + 200.0, 0.05);
            ASSERT_TRUE(top) << s.what << ": no ground at x " << x;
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
TEST_F(Level6Collision, StripsAgreeWithTheDescription) {
    const auto strips = CTerrainStrips::collect(cLevel05().getLevelDescription());
    ASSERT_EQ(strips.size(), 158u);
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
