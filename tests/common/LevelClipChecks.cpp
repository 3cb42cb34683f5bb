// One level's collision clip as committed, against the level's description and the vehicle's
// body clip: it loads with its ground and start place; the start takes nothing and stands just
// above the ground; ground carries the buggy through every save point window and into the
// finish window; the committed strips are those the description gives; every extra has its line
// in the level's table in tools/levelclip/NOTES.md. Built into a level's program through
// rovanel_level_checks (LEVEL_IN_PLAY_ORDER, LEVEL_CLIP_SUITE).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "CCollisionSvg.h"
#include "CStartPlace.h"
#include "CTerrainStrips.h"
#include "LevelClip.h"
#include "LevelTreeChecks.h"
#include "LevelTreeWalk.h"

namespace {

using namespace level_test;

int classNumber(const cLevelFigures& figures) { return std::stoi(std::string(figures.rootName).substr(5)); }

class LEVEL_CLIP_SUITE : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_clip = new cLevelClip(classNumber(levelFigures(LEVEL_IN_PLAY_ORDER))); }
    static void TearDownTestSuite() {
        delete s_clip;
        s_clip = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(s_clip->loaded()) << s_clip->file << ": " << s_clip->error; }

    const cLevelFigures& figures() const { return levelFigures(LEVEL_IN_PLAY_ORDER); }
    const cLevelClip& clip() const { return *s_clip; }
    static inline cLevelClip* s_clip = nullptr;
};

// The ids in the first column of the table rows of a notes section: "car1", "car2, car3",
// "block1..block8" and "garage1..5" (a run of numbered ids).
std::set<std::string> idsOfTheTable(const std::string& section) {
    std::set<std::string> ids;
    std::istringstream lines(section);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("| ", 0) != 0) continue;
        const std::size_t cell = line.find(" |", 2);
        if (cell == std::string::npos) continue;
        std::istringstream items(line.substr(2, cell - 2));
        for (std::string item; std::getline(items, item, ',');) {
            item.erase(0, item.find_first_not_of(' '));
            item.erase(item.find_last_not_of(' ') + 1);
            const std::size_t dots = item.find("..");
            if (dots == std::string::npos) {
                ids.insert(item);
                continue;
            }
            const std::string first = item.substr(0, dots);
            const std::size_t digits = first.find_last_not_of("0123456789") + 1;
            const std::string prefix = first.substr(0, digits);
            std::string last = item.substr(dots + 2);
            if (last.rfind(prefix, 0) == 0) last = last.substr(prefix.size());
            if (digits == first.size() || last.empty() || last.find_first_not_of("0123456789") != std::string::npos) {
                ids.insert(item);
                continue;
            }
            for (int n = std::stoi(first.substr(digits)); n <= std::stoi(last); ++n) ids.insert(prefix + std::to_string(n));
        }
    }
    return ids;
}

pugi::xml_node hitGroup(const pugi::xml_document& doc, const char* id) {
    return doc.child("svg").find_child_by_attribute("g", "id", "mcHit").find_child_by_attribute("g", "id", id);
}

TEST_F(LEVEL_CLIP_SUITE, LoadsWithGroundAndStartPlace) {
    EXPECT_TRUE(clip().hit->getChildByName("strips"));
    EXPECT_TRUE(clip().hit->getChildByName("extras"));
    // The place is a bare position: no turn or scale, nothing drawn in it.
    EXPECT_EQ(clip().place->rotation(), 0.0);
    EXPECT_EQ(clip().place->scaleX(), 1.0);
    EXPECT_EQ(clip().place->scaleY(), 1.0);
    EXPECT_EQ(clip().place->numChildren(), 0u);
    EXPECT_TRUE(clip().place->shapes().empty());
}

// The start lies left of every save point; the vehicle's box (x - 30 .. x + 20, y - 30 .. y + 40
// around its place) meets no coin and no save point window at the start, and both wheels stand just clear of the ground under them.
TEST_F(LEVEL_CLIP_SUITE, TheStartTakesNothingAndStandsJustAboveTheGround) {
    const double x = clip().place->x(), y = clip().place->y();
    const cLevelNode root = figures().tree();
    for (const cLevelNode& layer : root.children) {
        if (layer.name == "_FLD_BONUS__savePoint") {
            // The start is at the left end of the course, before every save point.
            EXPECT_LT(x + 20.0, layer.x) << "save point at x " << layer.x << " lies left of the start";
            const bool inZone = x + 20.0 > layer.x && x - 30.0 < layer.x + 30.0 && y + 40.0 > layer.y - 100.0 &&
                                y - 30.0 < layer.y + 130.0;
            EXPECT_FALSE(inZone) << "save point at x " << layer.x << " taken at the start";
        }
        if (layer.name != "BONUS_CONTAINER") continue;
        for (const cLevelNode& bonus : layer.children) {
            if (!startsWith(bonus.name, "_FLD_BONUS__new_bonuses_bonus")) continue;
            // The coin pictures stand 15, 17, 15 and 20 up and left of the coin's place.
            const char kind = bonus.name.back();
            const double half = kind == '2' ? 17.0 : kind == '4' ? 20.0 : 15.0;
            const double cx = layer.x + bonus.x, cy = layer.y + bonus.y;
            const bool inBox = x - 30.0 < cx + half && x + 20.0 > cx - half && y - 30.0 < cy + half && y + 40.0 > cy - half;
            EXPECT_FALSE(inBox) << "coin at (" << cx << ", " << cy << ") taken at the start";
        }
    }

    std::string error;
    const auto markers = CStartPlace::readMarkers(std::string(ROVANEL_SOURCE_DIR) + "/assets/clips/dmCarBody.svg", error);
    ASSERT_TRUE(markers) << error;
    for (const cPoint& marker : {markers->back, markers->front}) {
        const double cx = x + marker.x, cy = y + marker.y;
        const auto rest = CStartPlace::wheelRestY(*clip().hit, cx, cy - 30.0, cy + 100.0);
        ASSERT_TRUE(rest) << "no ground under the wheel at x " << cx;
        EXPECT_GT(*rest, cy) << "wheel at x " << cx << " starts in the ground";
        EXPECT_LT(*rest - cy, 3.0) << "wheel at x " << cx << " starts in the air";
    }
}

// Along each window's x range the first ground below the window's top lies so that a vehicle
// standing on it has its position inside the window: a save point's zone (x .. x + 30,
// y - 100 .. y + 130 from its node), and the finish, whose box must overlap 150 x 270 from the
// node cut to whole numbers.
TEST_F(LEVEL_CLIP_SUITE, GroundUnderEverySavePointAndTheFinish) {
    struct cWindow {
        std::string what;
        double left, right, top, bottom;
    };
    std::vector<cWindow> windows;
    int savePoint = 0;
    for (const cLevelNode& node : figures().tree().children) {
        if (node.name == "_FLD_BONUS__savePoint") {
            windows.push_back({"save point " + std::to_string(++savePoint), node.x, node.x + 30.0, node.y - 100.0,
                               node.y + 130.0});
        } else if (node.name == "_FLD_LEVEL_Finish") {
            const double fx = std::trunc(node.x), fy = std::trunc(node.y);
            windows.push_back({"finish", fx - 20.0 + 1.0, fx + 150.0 + 30.0 - 1.0, fy - 40.0, fy + 270.0 + 30.0});
        }
    }
    ASSERT_GE(windows.size(), 2u);
    for (const cWindow& w : windows) {
        for (double x = w.left; x <= w.right; x += 5.0) {
            // A ceiling that reaches into the window's top is passed first.
            double from = w.top;
            while (from < w.bottom && clip().solid(x, from)) from += 0.25;
            const auto ground = clip().groundBelow(x, from, from + 1500.0);
            ASSERT_TRUE(ground) << w.what << ": no ground at x " << x;
            const double body = *ground - BODY_ABOVE_GROUND;
            EXPECT_GT(body, w.top) << w.what << ": ground too high at x " << x;
            EXPECT_LT(body, w.bottom) << w.what << ": ground too low at x " << x;
        }
    }
}

// The committed strips are exactly those that the description gives today: the clip and the
// tree agree, and writing the strips again changes nothing.
TEST_F(LEVEL_CLIP_SUITE, StripsAgreeWithTheDescription) {
    const auto strips = CTerrainStrips::collect(figures().tree());
    ASSERT_FALSE(strips.empty());
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(clip().file.c_str()));
    const pugi::xml_node group = hitGroup(doc, "strips");
    ASSERT_TRUE(group);
    std::vector<std::string> committed;
    for (pugi::xml_node p = group.child("polygon"); p; p = p.next_sibling("polygon")) committed.push_back(p.attribute("points").value());
    ASSERT_EQ(committed.size(), strips.size());
    for (std::size_t i = 0; i < strips.size(); ++i) {
        EXPECT_EQ(committed[i], CCollisionSvg::formatPoints(strips[i].points)) << "strip of root child " << strips[i].rootChild;
    }
}

// Every hand-drawn extra has its id and a line in the level's table of the level tools' notes.
TEST_F(LEVEL_CLIP_SUITE, EveryExtraIsInTheNotesTable) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(clip().file.c_str()));
    const pugi::xml_node extras = hitGroup(doc, "extras");
    ASSERT_TRUE(extras);
    std::ifstream in(std::string(ROVANEL_SOURCE_DIR) + "/tools/levelclip/NOTES.md");
    std::stringstream text;
    text << in.rdbuf();
    const std::string notes = text.str();
    const std::string heading = "## Level " + std::to_string(LEVEL_IN_PLAY_ORDER) + " (class " +
                                std::to_string(classNumber(figures())) + ")";
    const std::size_t section = notes.find(heading);
    ASSERT_NE(section, std::string::npos) << heading;
    const std::size_t end = notes.find("\n## ", section + 1);
    const std::set<std::string> listed =
        idsOfTheTable(notes.substr(section, end == std::string::npos ? std::string::npos : end - section));
    int shapes = 0;
    for (pugi::xml_node p = extras.first_child(); p; p = p.next_sibling()) {
        if (p.type() != pugi::node_element) continue;
        ++shapes;
        const std::string id = p.attribute("id").value();
        ASSERT_FALSE(id.empty()) << "an extra " << p.name() << " without an id";
        EXPECT_EQ(listed.count(id), 1u) << id;
    }
    EXPECT_GT(shapes, 0);
}

}  // namespace
