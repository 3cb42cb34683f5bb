// The buggy's hidden clips: the children the game looks up, markers that match the
// pictures, and death points that wreck a buggy on its back or nose but never one on its
// wheels.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "AssetFiles.h"
#include "CVehicleClips.h"

#ifdef ART_WITH_CLIP_LIBRARY
#include "platform/vector/cClipLibrary.h"
#endif

namespace {

using assettest::alphaAt;
using assettest::assetPath;

constexpr double WHEEL_RADIUS = 13.0;  // the physics' wheel radius

struct SPt {
    double x = 0.0;
    double y = 0.0;
};

// What the game reads of the clips.
struct SVehicleClips {
    bool loaded = false;
    std::string error;
    SPt a, b, c, d;
    std::vector<SPt> deathPoints;
    bool frontSpoke = false;
    bool backSpoke = false;
};

#ifdef ART_WITH_CLIP_LIBRARY
SVehicleClips readClips(const std::string& folder) {
    SVehicleClips out;
    cClipLibrary library(folder);
    std::string error;
    const cVectorClip::Ptr body = library.create("dmCarBody", &error);
    if (!body) {
        out.error = error;
        return out;
    }
    SPt* markers[] = {&out.a, &out.b, &out.c, &out.d};
    const char* names[] = {"mcA", "mcB", "mcC", "mcD"};
    for (int i = 0; i < 4; ++i) {
        const cVectorClip::Ptr marker = body->getChildByName(names[i]);
        if (!marker) {
            out.error = std::string("no ") + names[i];
            return out;
        }
        *markers[i] = {marker->x(), marker->y()};
    }
    const cVectorClip::Ptr points = body->getChildByName("mcDeathPoints");
    if (!points) {
        out.error = "no mcDeathPoints";
        return out;
    }
    for (const cVectorClip::Ptr& p : points->children()) {
        out.deathPoints.push_back({p->x(), p->y()});
    }
    for (const char* wheel : {"dmWheel", "dmWheel2"}) {
        const cVectorClip::Ptr clip = library.create(wheel, &error);
        if (!clip) {
            out.error = error;
            return out;
        }
        const cVectorClip::Ptr spoke = clip->getChildByName("mcSpoke");
        const bool drawn = spoke && !spoke->shapes().empty();
        (std::string(wheel) == "dmWheel" ? out.frontSpoke : out.backSpoke) = drawn;
    }
    out.loaded = true;
    return out;
}
#else
// Without the vector layer, read the same children with a plain XML parser.
bool translateOf(const pugi::xml_node& g, SPt& p) {
    return std::sscanf(g.attribute("transform").as_string(), "translate(%lf,%lf)", &p.x, &p.y) == 2;
}

pugi::xml_node group(const pugi::xml_node& parent, const std::string& id) {
    for (pugi::xml_node g = parent.child("g"); g; g = g.next_sibling("g")) {
        if (id == g.attribute("id").as_string()) {
            return g;
        }
    }
    return {};
}

SVehicleClips readClips(const std::string& folder) {
    SVehicleClips out;
    pugi::xml_document doc;
    if (!doc.load_file((folder + "/dmCarBody.svg").c_str())) {
        out.error = "dmCarBody.svg does not parse";
        return out;
    }
    const pugi::xml_node svg = doc.child("svg");
    if (!translateOf(group(svg, "mcA"), out.a) || !translateOf(group(svg, "mcB"), out.b) ||
        !translateOf(group(svg, "mcC"), out.c) || !translateOf(group(svg, "mcD"), out.d)) {
        out.error = "a marker is missing";
        return out;
    }
    for (pugi::xml_node g = group(svg, "mcDeathPoints").child("g"); g; g = g.next_sibling("g")) {
        SPt p;
        if (translateOf(g, p)) {
            out.deathPoints.push_back(p);
        }
    }
    for (const char* wheel : {"dmWheel", "dmWheel2"}) {
        pugi::xml_document w;
        w.load_file((folder + "/" + wheel + ".svg").c_str());
        const bool drawn = group(w.child("svg"), "mcSpoke").first_child();
        (std::string(wheel) == "dmWheel" ? out.frontSpoke : out.backSpoke) = drawn;
    }
    out.loaded = true;
    return out;
}
#endif

SPt rotate(const SPt& p, double degrees) {
    const double t = degrees * M_PI / 180.0;
    return {p.x * std::cos(t) - p.y * std::sin(t), p.x * std::sin(t) + p.y * std::cos(t)};
}

class VehicleClipsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_clips = readClips(assetPath("clips")); }

    // How deep the deepest death point lies in flat ground when the buggy, turned by the
    // angle, rests with its lower wheel on the ground. Only the wheels hold the buggy up;
    // the body sinks through the ground wherever the wheels let it.
    static double depthOnFlatGround(double degrees) {
        const double ground = std::max(rotate(s_clips.a, degrees).y, rotate(s_clips.d, degrees).y) + WHEEL_RADIUS;
        double depth = -1e9;
        for (const SPt& p : s_clips.deathPoints) {
            depth = std::max(depth, rotate(p, degrees).y - ground);
        }
        return depth;
    }

    static SVehicleClips s_clips;
};

SVehicleClips VehicleClipsTest::s_clips;

TEST_F(VehicleClipsTest, ClipsHaveTheChildrenTheGameLooksUp) {
    ASSERT_TRUE(s_clips.loaded) << s_clips.error;
    EXPECT_GE(s_clips.deathPoints.size(), 3u);
    EXPECT_TRUE(s_clips.frontSpoke) << "dmWheel needs a drawn mcSpoke";
    EXPECT_TRUE(s_clips.backSpoke) << "dmWheel2 needs a drawn mcSpoke";
}

TEST_F(VehicleClipsTest, MarkersMatchTheBodyAndWheelPictures) {
    ASSERT_TRUE(s_clips.loaded) << s_clips.error;
    const SVehicleClips& c = s_clips;
    // The body is drawn along the wheel axis: A behind D, at one height.
    EXPECT_DOUBLE_EQ(c.a.y, c.d.y);
    EXPECT_LT(c.a.x, c.d.x);
    EXPECT_GT(c.d.x - c.a.x, 2.0 * 15.0) << "the wheel pictures would overlap";
    // Both wheel pictures (30 by 30 about the centre) lie within the 80 by 80 body picture.
    for (const SPt& wheel : {c.a, c.d}) {
        EXPECT_GE(wheel.x - 15.0, -40.0);
        EXPECT_LE(wheel.x + 15.0, 40.0);
        EXPECT_LE(wheel.y + 15.0, 40.0);
    }
    // B and C are body points above the wheel axis, one behind the other.
    EXPECT_LT(c.b.x, c.c.x);
    EXPECT_LT(c.b.y, c.a.y);
    EXPECT_LT(c.c.y, c.d.y);

    // The wheel picture's tyre reaches the physics radius about the picture's centre.
    auto wheel = assettest::loadPng(assetPath("atlas/AtlasTexture.png"));
    pugi::xml_document atlas;
    ASSERT_TRUE(atlas.load_file(assetPath("atlas/AtlasXml.xml").c_str()));
    auto frameOf = [&atlas](const std::string& name, int& x, int& y) {
        const pugi::xml_node sub =
            atlas.child("TextureAtlas").find_child_by_attribute("SubTexture", "name", name.c_str());
        x = sub.attribute("x").as_int();
        y = sub.attribute("y").as_int();
        return static_cast<bool>(sub);
    };
    ASSERT_TRUE(wheel);
    int wx = 0, wy = 0;
    ASSERT_TRUE(frameOf("basic/wheel", wx, wy));
    double tyre = 0.0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            if (alphaAt(wheel.get(), wx + x, wy + y) > 128) {
                tyre = std::max(tyre, std::hypot(x + 0.5 - 15.0, y + 0.5 - 15.0));
            }
        }
    }
    EXPECT_NEAR(tyre, WHEEL_RADIUS, 1.0);

    // The level body picture: every death point lies on the drawn buggy, the highest one on
    // its top, and nothing is drawn below the wheel bottoms (the ground).
    int bx = 0, by = 0;
    ASSERT_TRUE(frameOf("basic/b1_10", bx, by));
    auto opaqueNear = [&](const SPt& p) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (alphaAt(wheel.get(), bx + static_cast<int>(std::floor(p.x + 40.0)) + dx,
                            by + static_cast<int>(std::floor(p.y + 40.0)) + dy) > 128) {
                    return true;
                }
            }
        }
        return false;
    };
    double highestDeathPoint = 1e9;
    for (const SPt& p : c.deathPoints) {
        EXPECT_TRUE(opaqueNear(p)) << "death point (" << p.x << ", " << p.y << ") is off the picture";
        highestDeathPoint = std::min(highestDeathPoint, p.y);
    }
    int top = 80;
    int bottom = -1;
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 80; ++x) {
            if (alphaAt(wheel.get(), bx + x, by + y) > 128) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    EXPECT_NEAR(highestDeathPoint, top - 40.0, 3.0);
    EXPECT_LE(bottom - 40.0, c.a.y + WHEEL_RADIUS);
}

TEST_F(VehicleClipsTest, DeathPointsWreckOnlyABuggyOnItsBackOrNose) {
    ASSERT_TRUE(s_clips.loaded) << s_clips.error;
    // Turned by the angle (positive: nose down) and resting on flat ground.
    const struct {
        double degrees;
        bool wrecked;
    } cases[] = {{0, false},    {20, false},   {-20, false},  {45, false},   {-45, false},   {70, false},
                 {-70, false},  {90, false},   {-90, false},  {110, true},   {-110, true},   {135, true},
                 {-135, true},  {160, true},   {-160, true},  {180, true}};
    for (const auto& c : cases) {
        const double depth = depthOnFlatGround(c.degrees);
        if (c.wrecked) {
            EXPECT_GT(depth, 0.5) << c.degrees << " degrees";
        } else {
            EXPECT_LT(depth, -0.5) << c.degrees << " degrees";
        }
    }
}

TEST_F(VehicleClipsTest, BuggyOnItsWheelsInValleysAndOnCrestsIsSafe) {
    ASSERT_TRUE(s_clips.loaded) << s_clips.error;
    const SVehicleClips& c = s_clips;
    const double half = (c.d.x - c.a.x) / 2.0;
    const double axle = c.a.y;
    for (const double slope : {10.0, 30.0, 45.0, 60.0, 75.0}) {
        const double t = std::tan(slope * M_PI / 180.0);
        const double lift = WHEEL_RADIUS / std::cos(slope * M_PI / 180.0);
        // A V valley y = v - t|x| and a crest y = p + t|x|, each touching both tyres, the
        // buggy's middle over the fold.
        const double valley = axle + t * half + lift;
        const double crest = axle - t * half + lift;
        for (const SPt& p : c.deathPoints) {
            const double x = std::fabs(p.x - (c.a.x + c.d.x) / 2.0);
            EXPECT_LT(p.y, valley - t * x) << "valley of " << slope << " degrees, point " << p.x << "," << p.y;
            EXPECT_LT(p.y, crest + t * x) << "crest of " << slope << " degrees, point " << p.x << "," << p.y;
        }
    }
    // Nose against a wall that stops the front tyre: the body does not reach into it.
    for (const SPt& p : c.deathPoints) {
        EXPECT_LT(p.x, c.d.x + WHEEL_RADIUS);
        EXPECT_GT(p.x, c.a.x - WHEEL_RADIUS);
    }
}

TEST(VehicleClipsCheckTest, CommittedClipsAgreeWithTheToolAndEditsAreCaught) {
    std::string error;
    EXPECT_TRUE(artgen::CVehicleClips::check(ART_CLIP_SOURCES, error)) << error;

    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("artgen-clip-check-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    ASSERT_TRUE(artgen::CVehicleClips::write(folder.string(), error)) << error;
    EXPECT_TRUE(artgen::CVehicleClips::check(folder.string(), error)) << error;

    auto edit = [&folder](const std::string& file, const std::string& from, const std::string& to) {
        std::ifstream in(folder / file);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::size_t at = text.find(from);
        if (at == std::string::npos) {
            return false;
        }
        text.replace(at, from.size(), to);
        std::ofstream(folder / file) << text;
        return true;
    };
    // A drawing program writing the same place as a matrix changes nothing.
    ASSERT_TRUE(edit("dmCarBody.svg", "id=\"mcA\" transform=\"translate(", "id=\"mcA\" transform=\"matrix(1,0,0,1,"));
    EXPECT_TRUE(artgen::CVehicleClips::check(folder.string(), error)) << error;
    // A marker moved by hand.
    ASSERT_TRUE(edit("dmCarBody.svg", "id=\"mcD\" transform=\"translate(", "id=\"mcD\" transform=\"translate(1"));
    EXPECT_FALSE(artgen::CVehicleClips::check(folder.string(), error));
    EXPECT_NE(error.find("dmCarBody.svg"), std::string::npos) << error;
    EXPECT_NE(error.find("mcD"), std::string::npos) << error;
    // A wheel without its rim.
    ASSERT_TRUE(artgen::CVehicleClips::write(folder.string(), error)) << error;
    ASSERT_TRUE(edit("dmWheel2.svg", "id=\"mcSpoke\"", "id=\"rim\""));
    EXPECT_FALSE(artgen::CVehicleClips::check(folder.string(), error));
    EXPECT_NE(error.find("dmWheel2.svg"), std::string::npos) << error;
    // A broken file.
    std::ofstream(folder / "dmCarBody.svg") << "<svg><g id=\"mcA\"";
    EXPECT_FALSE(artgen::CVehicleClips::check(folder.string(), error));
    EXPECT_NE(error.find("dmCarBody.svg"), std::string::npos) << error;
    fs::remove_all(folder);
}

}  // namespace
