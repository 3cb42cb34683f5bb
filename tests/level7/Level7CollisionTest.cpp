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
#include "levels/cLevel06.h"
#include "platform/vector/cClipLibrary.h"
#include "platform/vector/cVectorClip.h"

// Level 7's collision clip, exLevel6_collision, as committed, against the description of
// cLevel06 and the vehicle's body clip.
namespace {

const std::string LEVEL_DIR = std::string(ROVANEL_SOURCE_DIR) + "/assets/levels";
const std::string CLIP_FILE = LEVEL_DIR + "/exLevel6_collision.svg";

// The body origin above its wheels' contact, as the game has it.
constexpr double BODY_ABOVE_GROUND = 35.0;  // wheel centres 22 below the origin, radius 13

struct Window {
    const char* what;
    double left, right;  // x range of body positions inside the window
    double top, bottom;  // y range of body positions inside the window
};

// A coin of the description in level space, with the half size of its picture.
struct Coin {
    double x, y, half;
};

std::vector<Coin> coinsOfTheLevel() {
    const cLevelNode root = cLevel06().getLevelDescription();
    std::vector<Coin> coins;
    for (const auto& layer : root.children) {
        if (layer.name != "BONUS_CONTAINER") continue;
        for (const auto& bonus : layer.children) {
            if (bonus.name.rfind("_FLD_BONUS__new_bonuses_bonus", 0) != 0) continue;
            // The coin pictures stand 15, 17 and 20 up and left of the coin's place.
            const double half = bonus.name.back() == '1' ? 15.0 : bonus.name.back() == '2' ? 17.0 : 20.0;
            coins.push_back({layer.x + bonus.x, layer.y + bonus.y, half});
        }
    }
    return coins;
}

class Level7Collision : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        cClipLibrary library(LEVEL_DIR);
        std::string error;
        s_clip = library.create("exLevel6_collision", &error);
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

TEST_F(Level7Collision, LoadsWithGroundAndStartPlace) {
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

// The start lies at the left end of the course inside the concrete shell, left of save point
// 2, on the plate at the left of storey 2: no coin is in the vehicle's box there, the first
// coin on that floor lies ahead of it, and both wheels stand just clear of the plate.
TEST_F(Level7Collision, StartLiesInTheShellLeftOfTheFirstSavePointAndCoin) {
    const double x = s_place->x(), y = s_place->y();
    // Inside the shell: right of the hill at the left edge, left of the shell's right end.
    EXPECT_GT(x - 38.0, -3535.9);
    EXPECT_LT(x, -2043.25);
    // Save point 2's zone begins at x -3068.399; the vehicle's box reaches 20 right of it.
    EXPECT_LT(x + 20.0, -3068.399);

    const auto coins = coinsOfTheLevel();
    ASSERT_EQ(coins.size(), 40u);
    double ahead = 1e9;
    for (const Coin& c : coins) {
        const bool inBox = x - 30.0 < c.x + c.half && x + 20.0 > c.x - c.half && y - 30.0 < c.y + c.half &&
                           y + 40.0 > c.y - c.half;
        EXPECT_FALSE(inBox) << "coin at (" << c.x << ", " << c.y << ") taken at the start";
        // The coins on the start's floor: within a storey's height of it.
        if (c.x > x && std::fabs(c.y - y) < 60.0) ahead = std::min(ahead, c.x);
    }
    EXPECT_NEAR(ahead, -3396.848, 1e-9);
    EXPECT_LT(x + 20.0, ahead - 15.0);

    std::string error;
    const auto markers = CStartPlace::readMarkers(std::string(ROVANEL_SOURCE_DIR) + "/assets/clips/dmCarBody.svg", error);
    ASSERT_TRUE(markers) << error;
    for (const cPoint& marker : {markers->back, markers->front}) {
        const double cx = x + marker.x, cy = y + marker.y;
        const auto rest = CStartPlace::wheelRestY(*s_hit, cx, cy - 30.0, cy + 100.0);
        ASSERT_TRUE(rest) << "no ground under the wheel at x " << cx;
        EXPECT_GT(*rest, cy) << "wheel at x " << cx << " starts in the ground";
        EXPECT_LT(*rest - cy, 3.0) << "wheel at x " << cx << " starts in the air";
    }
}

// Ground carries the vehicle through every save point window and into the finish window:
// along each window's x range the first ground below the window's top lies so that a vehicle
// standing on it has its position inside the window. Save point 2 stands on the storey 2
// floor of the shell and save point 1 on the truck's load, both far above the terrain strips.
TEST_F(Level7Collision, GroundUnderEverySavePointAndTheFinish) {
    const cLevelNode root = cLevel06().getLevelDescription();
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

// Along every stretch of the course the ground's top is one surface: just below it there is
// solid ground (no slit between neighbouring pieces, no notch a probe could fall into), and in
// the direction the stretch is ridden its top never rises by more than a wheel can take. The
// stretches are the floors, plates and ramps of the shell in the order ridden, then the way
// from the storey 3 floor to the finish; each is scanned from just above its surface.
TEST_F(Level7Collision, NoSlitsPitsOrStepsAlongTheCourse) {
    constexpr double STEP = 2.0, MAX_RISE = 8.0, DEPTH = 10.0, HOLLOW = 20.0;
    struct Stretch {
        const char* what;
        double from, to;  // ridden from `from` to `to`
        double scanFrom;  // y just above the surface
    };
    const Stretch stretches[] = {
        {"plate at the start and the pallet", -3500.0, -3285.0, -60.0},
        {"storey 2 floor to the tilted plate", -3160.0, -2990.0, -30.0},
        {"tilted plate up to the bags", -2975.0, -2780.0, -110.0},
        {"storey 2 floor under the bags", -2650.0, -2425.0, -30.0},
        {"top plate of the staircase", -2362.0, -2130.0, 0.0},
        {"back along the top plate", -2130.0, -2362.0, 0.0},
        {"middle plate to its left end", -2400.0, -2460.0, 95.0},
        {"plate in storey 1 to the ramp over the gap", -2600.0, -2790.0, 150.0},
        {"half floor back to the ramp", -2790.0, -3040.0, 120.0},
        {"ramp to the pallet's high end", -3040.0, -3274.0, -40.0},
        {"storey 3 floor, far ground, machines, high ground, garages, finish", -2420.0, 5044.0, -900.0},
    };
    // Where the course leaves the ground: off the top of the second excavator's arm the buggy
    // flies over its cab (through the coins there) and lands beyond its tracks' left end.
    struct Jumped {
        double left, right;
    };
    const Jumped jumped[] = {{4322.0, 4400.0}};
    for (const Stretch& s : stretches) {
        const double dir = s.to > s.from ? 1.0 : -1.0;
        std::optional<double> last;
        for (double x = s.from; dir * (s.to - x) >= 0.0; x += dir * STEP) {
            const auto top = groundBelow(x, s.scanFrom, 0.05);
            ASSERT_TRUE(top) << s.what << ": no ground at x " << x;
            for (double d = 0.1; d <= DEPTH; d += 0.5) {
                if (solid(x, *top + d)) continue;
                for (double h = 0.0; h <= HOLLOW; h += 0.5) {
                    if (!solid(x, *top + d + h)) continue;
                    ADD_FAILURE() << s.what << ": slit " << h << " high, " << d << " below the surface at (" << x
                                  << ", " << *top << ")";
                    break;
                }
                break;
            }
            const bool flown = std::any_of(std::begin(jumped), std::end(jumped),
                                           [x](const Jumped& j) { return x >= j.left && x <= j.right; });
            if (last && !flown) {
                EXPECT_LT(*last - *top, MAX_RISE) << s.what << ": step up to " << *top << " at x " << x;
            }
            last = top;
        }
    }
}

// The committed strips are exactly those that the description gives today: the clip and
// the tree agree, and writing the strips again changes nothing.
TEST_F(Level7Collision, StripsAgreeWithTheDescription) {
    const auto strips = CTerrainStrips::collect(cLevel06().getLevelDescription());
    ASSERT_EQ(strips.size(), 60u);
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
TEST_F(Level7Collision, EveryExtraIsInTheNotesTable) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(CLIP_FILE.c_str()));
    pugi::xml_node extras = doc.child("svg").find_child_by_attribute("g", "id", "mcHit").find_child_by_attribute("g", "id", "extras");
    ASSERT_TRUE(extras);
    std::ifstream in(std::string(ROVANEL_SOURCE_DIR) + "/tools/levelclip/NOTES.md");
    std::stringstream text;
    text << in.rdbuf();
    const std::string notes = text.str();
    const std::size_t section = notes.find("## Level 7 (class 6)");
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
