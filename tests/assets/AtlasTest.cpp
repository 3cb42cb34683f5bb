// The texture atlas: every frame the levels name and every frame the game builds names
// for is on the one page, at a sensible size, without overlapping a neighbour.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "AssetFiles.h"

namespace {

using assettest::alphaAt;
using assettest::assetPath;
using assettest::loadPng;

// A frame's rectangle in page pixels. Its shown size is the pixel size divided by scale: 400
// pixels at scale 4 show as 100 units.
struct SFrame {
    int x = 0, y = 0, w = 0, h = 0;
    double scale = 1.0;  // page pixels per unit of the picture
};

// Pads the frame number to four digits: value 25, frame 7 gives "basic/coin25_0007".
std::string coinFrame(int value, int frame) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "basic/coin%d_%04d", value, frame);
    return buffer;
}

// Loads the frame list and its page once for the whole suite; the tests share them through the
// static members. Loading problems are only recorded here, and FrameListAndPageAreReadable reports
// them.
class AtlasTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_loaded = s_doc.load_file(assetPath("atlas/AtlasXml.xml").c_str());
        // After a failed parse these lookups give empty pugixml handles, so the loop does not run
        // and s_frames stays empty.
        const pugi::xml_node atlas = s_doc.child("TextureAtlas");
        s_imagePath = atlas.attribute("imagePath").as_string();
        for (pugi::xml_node sub = atlas.child("SubTexture"); sub; sub = sub.next_sibling("SubTexture")) {
            const std::string name = sub.attribute("name").as_string();
            // The map holds one entry per name and the assignment below replaces an earlier one,
            // so a repeated name has to be noted first.
            if (s_frames.count(name) != 0) {
                s_duplicates.push_back(name);
            }
            s_frames[name] = {sub.attribute("x").as_int(), sub.attribute("y").as_int(), sub.attribute("width").as_int(),
                              sub.attribute("height").as_int(), sub.attribute("scale").as_double(1.0)};
        }
        // Needs s_imagePath from the list. The raw static pointer takes over ownership, and
        // TearDownTestSuite gives the surface back.
        s_page = loadPng(assetPath("atlas/" + s_imagePath)).release();
    }
    static void TearDownTestSuite() {
        if (s_page != nullptr) {
            cairo_surface_destroy(s_page);
        }
    }

    // Counts every pixel that is not fully transparent, faint edge pixels included. Positions
    // outside the page add nothing, as alphaAt returns 0 there. The page must be loaded.
    static int opaquePixels(const SFrame& f) {
        int count = 0;
        for (int y = f.y; y < f.y + f.h; ++y) {
            for (int x = f.x; x < f.x + f.w; ++x) {
                count += alphaAt(s_page, x, y) > 0 ? 1 : 0;
            }
        }
        return count;
    }

    static pugi::xml_document s_doc;
    static pugi::xml_parse_result s_loaded;
    static std::string s_imagePath;
    static std::map<std::string, SFrame> s_frames;
    static std::vector<std::string> s_duplicates;
    static cairo_surface_t* s_page;
};

pugi::xml_document AtlasTest::s_doc;
pugi::xml_parse_result AtlasTest::s_loaded;
std::string AtlasTest::s_imagePath;
std::map<std::string, SFrame> AtlasTest::s_frames;
std::vector<std::string> AtlasTest::s_duplicates;
cairo_surface_t* AtlasTest::s_page = nullptr;

TEST_F(AtlasTest, FrameListAndPageAreReadable) {
    ASSERT_TRUE(s_loaded) << s_loaded.description();
    ASSERT_NE(s_page, nullptr) << "atlas page " << s_imagePath;
    // alphaAt answers 255 for other formats, so without this check the tests that look for empty
    // frames would pass on any picture.
    EXPECT_EQ(cairo_image_surface_get_format(s_page), CAIRO_FORMAT_ARGB32);
    EXPECT_LE(cairo_image_surface_get_width(s_page), 4096);
    EXPECT_LE(cairo_image_surface_get_height(s_page), 4096);
    // The message is built only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(s_duplicates.empty()) << "named twice: " << s_duplicates.front();
}

TEST_F(AtlasTest, EveryFrameTheLevelsNameIsThere) {
    const std::vector<std::string> listed = assettest::readLines(ART_FRAME_LIST);
    // An unreadable list comes back empty and the loop below would then check nothing; the minimum
    // count rules that out.
    ASSERT_GT(listed.size(), 300u);
    for (const std::string& name : listed) {
        EXPECT_EQ(s_frames.count(name), 1u) << name;
    }
}

TEST_F(AtlasTest, GameFramesHaveTheSizesThePlacesExpect) {
    std::vector<std::pair<std::string, int>> expected;  // name, side of the square
    for (int i = 0; i <= 20; ++i) {
        expected.emplace_back("basic/b1_" + std::to_string(i), 80);
    }
    expected.emplace_back("basic/wheel", 30);
    // Coin value and side of its square frame.
    const std::pair<int, int> coins[] = {{25, 30}, {50, 30}, {100, 34}, {250, 40}};
    for (const auto& [value, side] : coins) {
        for (int f = 1; f <= 24; ++f) {
            expected.emplace_back(coinFrame(value, f), side);
        }
        expected.emplace_back("_FLD_BONUS__new_bonuses_bitmaps_" + std::to_string(value) + "_" +
                                  std::to_string(value) + "_0000_png",
                              side);
    }
    for (const auto& [name, side] : expected) {
        auto it = s_frames.find(name);
        // Has to stop the test, because the iterator is dereferenced next.
        ASSERT_NE(it, s_frames.end()) << name;
        EXPECT_EQ(it->second.w, side) << name;
        EXPECT_EQ(it->second.h, side) << name;
    }
    // Coin frames are numbered 1 to 24; the numbers just outside that range must not exist.
    EXPECT_EQ(s_frames.count(coinFrame(100, 25)), 0u);
    EXPECT_EQ(s_frames.count(coinFrame(100, 0)), 0u);
}

TEST_F(AtlasTest, TerrainFillsAreDrawnFourTimesFinerThanTheyShow) {
    // The strips stretch their fill up to 13 times: the fills hold 4 pixels per unit and
    // still show 100 x 100. Every other frame shows at its pixel size.
    const std::string fill = "_worlds__convertetBitmaps_gr";
    int fills = 0;
    for (const auto& [name, f] : s_frames) {
        SCOPED_TRACE(name);
        // A fill is the prefix with at most two more characters, such as gr1 or gr12; a longer
        // name that starts the same way counts as an ordinary frame.
        const bool isFill = name.rfind(fill, 0) == 0 && name.size() <= fill.size() + 2;
        if (!isFill) {
            EXPECT_EQ(f.scale, 1.0);
            continue;
        }
        ++fills;
        EXPECT_EQ(f.scale, 4.0);
        EXPECT_EQ(f.w, 400);
        EXPECT_EQ(f.h, 400);
    }
    EXPECT_GE(fills, 9);
    // The full square of gr1 is opaque to its edge at the finer size too.
    const SFrame& gr1 = s_frames.at(fill + "1");
    // Of the 160000 pixels more than 159201 must show, so at most 798 may be fully transparent,
    // less than two edges' worth.
    EXPECT_GT(opaquePixels(gr1), 399 * 399);
}

TEST_F(AtlasTest, FramesStayOnThePageApartFromEachOther) {
    ASSERT_NE(s_page, nullptr);
    const int pageW = cairo_image_surface_get_width(s_page);
    const int pageH = cairo_image_surface_get_height(s_page);
    std::vector<std::pair<std::string, SFrame>> all(s_frames.begin(), s_frames.end());
    for (const auto& [name, f] : all) {
        EXPECT_GT(f.w, 0) << name;
        EXPECT_GT(f.h, 0) << name;
        // One free pixel is kept along each page border, here at the left and top, below at the
        // right and bottom.
        EXPECT_GE(f.x, 1) << name;
        EXPECT_GE(f.y, 1) << name;
        EXPECT_LE(f.x + f.w, pageW - 1) << name;
        EXPECT_LE(f.y + f.h, pageH - 1) << name;
    }
    // At least a one pixel gap between any two frames, so filtering never bleeds.
    for (std::size_t i = 0; i < all.size(); ++i) {
        const SFrame& a = all[i].second;
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            const SFrame& b = all[j].second;
            // A frame at x 1 and 30 wide covers columns 1 to 30; column 31 stays free and the next
            // frame may start at 32. A gap along one axis is enough.
            const bool apart = a.x + a.w + 1 <= b.x || b.x + b.w + 1 <= a.x || a.y + a.h + 1 <= b.y ||
                               b.y + b.h + 1 <= a.y;
            EXPECT_TRUE(apart) << all[i].first << " touches " << all[j].first;
        }
    }
}

TEST_F(AtlasTest, EveryFrameShowsSomething) {
    ASSERT_NE(s_page, nullptr);
    for (const auto& [name, f] : s_frames) {
        EXPECT_GT(opaquePixels(f), 0) << name << " is empty";
    }
}

TEST_F(AtlasTest, CoinsTurnAndTheBodyLeans) {
    ASSERT_NE(s_page, nullptr);
    // Seen edge-on a quarter turn in, a coin covers far less than face-on.
    for (const int value : {25, 50, 100, 250}) {
        const int faceOn = opaquePixels(s_frames[coinFrame(value, 1)]);
        // With 24 frames to a turn, frame 7 is six steps after frame 1, a quarter turn. Edge-on
        // must cover less than a third of face-on.
        const int edgeOn = opaquePixels(s_frames[coinFrame(value, 7)]);
        EXPECT_LT(edgeOn * 3, faceOn) << value;
        // The still bonus picture must cover as many pixels as the first turning frame, so the two
        // can be exchanged without a change in size.
        EXPECT_EQ(faceOn, opaquePixels(s_frames["_FLD_BONUS__new_bonuses_bitmaps_" + std::to_string(value) + "_" +
                                                std::to_string(value) + "_0000_png"]))
            << value;
    }
    // Neighbouring lean frames differ; the picture at 10 is not the one at 0 or 20.
    auto sameFrames = [](const SFrame& a, const SFrame& b) {
        // Compares outlines only: two frames that differ in colour but not in alpha count as the
        // same. The size of the first is used for both.
        for (int y = 0; y < a.h; ++y) {
            for (int x = 0; x < a.w; ++x) {
                if (alphaAt(s_page, a.x + x, a.y + y) != alphaAt(s_page, b.x + x, b.y + y)) {
                    return false;
                }
            }
        }
        return true;
    };
    // Covers the 20 neighbouring pairs, from 0 and 1 up to 19 and 20.
    for (int i = 0; i < 20; ++i) {
        EXPECT_FALSE(sameFrames(s_frames["basic/b1_" + std::to_string(i)], s_frames["basic/b1_" + std::to_string(i + 1)]))
            << i;
    }
}

}  // namespace
