#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "CCollisionSvg.h"
#include "CStartPlace.h"
#include "CTerrainStrips.h"
#include "levels/cLevel02.h"
#include "platform/vector/cClipLibrary.h"
#include "platform/vector/cVectorClip.h"

// Level 3's collision clip, exLevel2_collision, as committed, against the description of
// cLevel02 and the vehicle's body clip.
namespace {

const std::string LEVEL_DIR = std::string(ROVANEL_SOURCE_DIR) + "/assets/levels";
const std::string CLIP_FILE = LEVEL_DIR + "/exLevel2_collision.svg";

// The body origin above its wheels' contact, as the game has it.
constexpr double BODY_ABOVE_GROUND = 35.0;  // wheel centres 22 below the origin, radius 13

struct Window {
    const char* what;
    double left, right;  // x range of body positions inside the window
    double top, bottom;  // y range of body positions inside the window
};

class Level3Collision : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        cClipLibrary library(LEVEL_DIR);
        std::string error;
        s_clip = library.create("exLevel2_collision", &error);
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

// Level x of the leftmost coin of the description.
double firstCoinX() {
    const cLevelNode root = cLevel02().getLevelDescription();
    double first = 1e9;
    for (const auto& layer : root.children) {
        if (layer.name != "BONUS_CONTAINER") continue;
        for (const auto& bonus : layer.children) {
            if (bonus.name.rfind("_FLD_BONUS__new_bonuses_bonus", 0) == 0) first = std::min(first, layer.x + bonus.x);
        }
    }
    return first;
}

}  // namespace

TEST_F(Level3Collision, LoadsWithGroundAndStartPlace) {
    ASSERT_TRUE(s_hit);
    ASSERT_TRUE(s_place);
    EXPECT_TRUE(s_hit->getChildByName("strips"));
    EXPECT_TRUE(s_hit->getChildByName("extras"));
    EXPECT_EQ(s_place->rotation(), 0.0);
    EXPECT_EQ(s_place->scaleX(), 1.0);
    EXPECT_EQ(s_place->scaleY(), 1.0);
    EXPECT_EQ(s_place->numChildren(), 0u);
    EXPECT_TRUE(s_place->shapes().empty());
}

// The start lies at the left end of the course, before the first coin and the first save
// point, with both wheels just clear of the ground beneath them.
TEST_F(Level3Collision, StartLiesBeforeTheFirstCoinJustAboveTheGround) {
    const double firstCoin = firstCoinX();
    EXPECT_NEAR(firstCoin, 254.801, 1e-9);
    // The vehicle's box reaches 20 right of its origin, a 25-coin 15 left of its point.
    EXPECT_LT(s_place->x() + 20.0 + 15.0, firstCoin);
    EXPECT_LT(s_place->x(), 2186.8);
    // On the first strip, the long low one at the left end.
    EXPECT_GT(s_place->x(), -465.799);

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

// Ground carries the vehicle through the three save point windows, the raised ones on the
// wall walkway and the first wall included, and into the finish window on the plateau.
TEST_F(Level3Collision, GroundUnderEverySavePointAndTheFinish) {
    const cLevelNode root = cLevel02().getLevelDescription();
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

// Along the course the ground's top is one surface: just below it there is solid ground (no
// slit between neighbouring pieces, no notch that a probe could fall into), except where a
// real hollow opens below a slab: the planks at the start, the cars' bellies, the span over
// the lower ground. Going right the top never rises by more than a wheel can take, except
// at the second car's rear, which the buggy flies over from the first car's hood.
TEST_F(Level3Collision, NoSlitsPitsOrStepsAlongTheCourse) {
    const double from = s_place->x() - 50.0, to = 10700.0;
    constexpr double STEP = 2.0, MAX_RISE = 8.0, DEPTH = 30.0, HOLLOW = 20.0;
    struct Jumped {
        double left, right;
    };
    const Jumped jumped[] = {{3925.0, 3936.0}};
    std::optional<double> last;
    for (double x = from; x <= to; x += STEP) {
        const auto top = groundBelow(x, -900.0, 0.05);
        ASSERT_TRUE(top) << "no ground at x " << x;
        for (double d = 0.1; d <= DEPTH; d += 0.5) {
            if (solid(x, *top + d)) continue;
            for (double h = 0.0; h <= HOLLOW; h += 0.5) {
                if (!solid(x, *top + d + h)) continue;
                ADD_FAILURE() << "slit " << h << " high, " << d << " below the surface at (" << x << ", " << *top << ")";
                break;
            }
            break;
        }
        const bool flown = std::any_of(std::begin(jumped), std::end(jumped),
                                       [x](const Jumped& j) { return x >= j.left && x <= j.right; });
        if (last && !flown) {
            EXPECT_LT(*last - *top, MAX_RISE) << "step up to " << *top << " at x " << x;
        }
        last = top;
    }
}

// Below the span the lower ground runs on under the row of 100-coins: a buggy there stands
// with its box over every one of them, and the span leaves it room.
TEST_F(Level3Collision, LowerGroundUnderTheSpan) {
    for (double x = 4500.0; x <= 4960.0; x += 10.0) {
        // The span's slab, 174.6 to 208.6 down (the third car stands on its left part).
        ASSERT_TRUE(solid(x, 190.0)) << x;
        double below = 190.0;
        while (solid(x, below)) below += 0.25;
        const auto lower = groundBelow(x, below);
        ASSERT_TRUE(lower) << x;
        EXPECT_NEAR(*lower, 339.05, 1.0) << x;
        EXPECT_GT(*lower - below, 100.0) << "too low a gap under the span at x " << x;
        const double body = *lower - BODY_ABOVE_GROUND;
        // The 100-coins lie 267.851 to 290.351 down, 17 either way: the box reaches them.
        EXPECT_LE(body - 30.0, 267.851 + 17.0) << x;
        EXPECT_GE(body + 40.0, 290.351 - 17.0) << x;
    }
}

// The committed strips are exactly those that the description gives today: the clip and
// the tree agree, and writing the strips again changes nothing.
TEST_F(Level3Collision, StripsAgreeWithTheDescription) {
    const auto strips = CTerrainStrips::collect(cLevel02().getLevelDescription());
    ASSERT_EQ(strips.size(), 56u);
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

// Every extra has an id, and the level's table in the level tools' notes says what it is.
TEST_F(Level3Collision, EveryExtraIsInTheNotesTable) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(CLIP_FILE.c_str()));
    pugi::xml_node extras = doc.child("svg").find_child_by_attribute("g", "id", "mcHit").find_child_by_attribute("g", "id", "extras");
    ASSERT_TRUE(extras);
    std::ifstream in(std::string(ROVANEL_SOURCE_DIR) + "/tools/levelclip/NOTES.md");
    std::stringstream text;
    text << in.rdbuf();
    const std::string notes = text.str();
    const std::size_t section = notes.find("## Level 3 (class 2)");
    ASSERT_NE(section, std::string::npos);
    const std::size_t end = notes.find("\n## ", section + 1);
    const std::string table = notes.substr(section, end == std::string::npos ? std::string::npos : end - section);
    int shapes = 0;
    for (pugi::xml_node p = extras.child("polygon"); p; p = p.next_sibling("polygon")) {
        ++shapes;
        const std::string id = p.attribute("id").value();
        ASSERT_FALSE(id.empty());
        EXPECT_NE(table.find("| " + id + " |"), std::string::npos) << id;
    }
    EXPECT_GT(shapes, 0);
}
