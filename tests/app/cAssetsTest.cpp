// The asset catalogue on the pictures the build made.
#include <gtest/gtest.h>

#include <cstdio>

#include "cAppFixture.h"
#include "cLevelDone.h"
#include "platform/display/cTextField.h"

namespace {

class cAssetsTest : public ::testing::Test {
protected:
    void SetUp() override { m_app.start(); }
    cAppFixture m_app{"assets"};
};

TEST_F(cAssetsTest, EveryImageNameGivesItsOwnPictureOnce) {
    for (std::string_view name : cAssets::IMAGE_NAMES) {
        SCOPED_TRACE(std::string(name));
        const cTexture::Ptr texture = cAssets::getTexture(std::string(name));
        ASSERT_TRUE(texture);
        // A non-null texture does not prove that the file was found, since even an unknown name
        // gets one; a size above 1 is what tells them apart.
        EXPECT_GT(texture->width(), 1.0) << "the picture's file is missing";
        EXPECT_GT(texture->height(), 1.0);
        EXPECT_EQ(cAssets::getTexture(std::string(name)), texture) << "asked twice, the same texture";
    }
    // Holds only while the listed names are all different and nothing outside the list has been
    // loaded, so a picture requested under an unlisted name fails here.
    EXPECT_EQ(cAssets::textures().size(), std::size(cAssets::IMAGE_NAMES));
    EXPECT_FALSE(m_app.host().log().contains("Missing image: logoCompany"));
}

TEST_F(cAssetsTest, UnknownImageIsLoggedOnceAndDrawsNothing) {
    const cTexture::Ptr t = cAssets::getTexture("noSuchPicture");
    ASSERT_TRUE(t);
    EXPECT_EQ(cAssets::getTexture("noSuchPicture"), t);
    // Two requests but one log line: the second must be answered from what the first one left
    // behind.
    EXPECT_EQ(m_app.host().log().count("Missing image: noSuchPicture"), 1u);
}

TEST_F(cAssetsTest, AtlasIsMadeOnceOnTheAtlasTexture) {
    const cTextureAtlas::Ptr atlas = cAssets::getAtlas();
    ASSERT_TRUE(atlas);
    EXPECT_EQ(cAssets::getAtlas(), atlas);
    EXPECT_EQ(atlas->texture(), cAssets::getTexture("AtlasTexture"));
    EXPECT_EQ(atlas->getTexture("basic/noSuchFrame"), nullptr);
    EXPECT_EQ(atlas->getTexture("basic/coin100_0025"), nullptr);
}

TEST_F(cAssetsTest, EveryFrameTheGameAsksForIsInTheAtlas) {
    const cTextureAtlas::Ptr atlas = cAssets::getAtlas();
    // The list grows to 118 names: the wheel, 21 pictures b1_0 to b1_20, and 4 coins with 24
    // frames each.
    std::vector<std::string> names = {"basic/wheel"};
    for (int i = 0; i <= 20; ++i) names.push_back("basic/b1_" + std::to_string(i));
    for (const char* coin : {"coin25_", "coin50_", "coin100_", "coin250_"}) {
        for (int frame = 1; frame <= 24; ++frame) {
            char digits[8];
            // Frame numbers are padded to four digits, so frame 7 gives 0007; with the closing
            // zero byte that takes five of the eight bytes.
            std::snprintf(digits, sizeof digits, "%04d", frame);
            names.push_back(std::string("basic/") + coin + digits);
        }
    }
    for (const std::string& name : names) EXPECT_NE(atlas->getTexture(name), nullptr) << name;
    // Ties the names built by cLevelDone to the list above at both ends of the coin100 run.
    EXPECT_EQ(cLevelDone::coinFrameName(1), "basic/coin100_0001");
    EXPECT_EQ(cLevelDone::coinFrameName(24), "basic/coin100_0024");
}

TEST_F(cAssetsTest, FontDrawsTheCoinCounter) {
    cAppFixture::registerGameFont();
    const auto font = cBitmapFont::find("GameFont");
    ASSERT_TRUE(font);
    // Covers the digits, the space and the slash, which is all that a counter text such as the one
    // below is made of.
    for (char c : std::string("0123456789 /")) EXPECT_NE(font->glyph(c), nullptr) << "'" << c << "'";
    cTextField field(400, 40, "12 / 39", "GameFont", 30);
    EXPECT_GT(field.textBounds().width, 30.0);
}

TEST_F(cAssetsTest, VehicleClipsComeFromTheirFiles) {
    for (const char* name : {"dmCarBody", "dmWheel", "dmWheel2"}) {
        const cVectorClip::Ptr a = cAssets::createClip(name);
        ASSERT_TRUE(a) << name;
        const cVectorClip::Ptr b = cAssets::createClip(name);
        // Compares the pointers, not the contents: two requests must not share one clip, or moving
        // one would move the other.
        EXPECT_NE(a, b) << "each clip is a fresh copy";
    }
    EXPECT_EQ(cAssets::createClip("noSuchClip"), nullptr);
}

}  // namespace

namespace {

// Without any asset files every screen still opens and runs, with nothing to show.
TEST(cMissingAssetsTest, EveryScreenOpensWithoutItsFiles) {
    const std::string dir = cAppFixture::freshStorage("noassets");
    cHostOptions options;
    options.storageDirectory = dir;
    cHeadlessHost host(options);
    {
        // The storage folder has just been emptied, so this subfolder cannot exist and no asset
        // can be loaded from it.
        cMain entry(host, dir + "no-such-folder");
        cRovanel& root = *cRovanel::instance();
        for (const char* mode : {"Logo", "MainMenu", "Help", "LevelSelect", "LevelDone"}) {
            root.changeMode(mode);
            ASSERT_NE(root.currentMode(), nullptr) << mode;
            host.step(30);
        }
        // LevelDone was already opened by the loop; it is entered again here with the current
        // level set to 9.
        root.setCurrentLevel(9);
        root.changeMode("LevelDone");
        host.step(30);
        EXPECT_TRUE(host.log().contains("Missing image: logoCompany"));
        // Counted after all the mode changes, so any repeated request for the picture must have
        // stayed silent.
        EXPECT_EQ(host.log().count("Missing image: MenuBackground01"), 1u);
        std::string error;
        EXPECT_TRUE(host.saveSnapshot(dir + "empty.png", &error)) << error;
    }
}

}  // namespace
