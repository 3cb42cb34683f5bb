/*
 * Parses texture lists written as strings and checks the frames they give, the errors for lists
 * that are refused, and the size of frames that carry a scale. A failed parse returns null and
 * leaves its reason in the error string, which is why the tests print that string when an atlas is
 * missing. A frame's region is in pixels of the shared image, while its width and height are the
 * size it shows at, and an image made from it takes over that size.
 */
#include <fstream>
#include <string>

#include "PlatformTestUtil.h"
#include "platform/display/cImage.h"
#include "platform/display/cTextureAtlas.h"

namespace {
// The wheel is trimmed: its 40 x 36 pixels sit in a 44 x 44 frame, 2 in from the left and 4 down
// from the top, which leaves 2 + 40 + 2 = 44 and 4 + 36 + 4 = 44.
const char* GOOD = R"(<?xml version="1.0" encoding="utf-8"?>
<TextureAtlas imagePath="atlas.png">
  <SubTexture name="basic/coin100_0001" x="0" y="0" width="30" height="30"/>
  <SubTexture name="basic/coin100_0002" x="30" y="0" width="30" height="30"/>
  <SubTexture name="basic/wheel" x="64" y="0" width="40" height="36" frameX="-2" frameY="-4" frameWidth="44" frameHeight="44"/>
</TextureAtlas>)";
}  // namespace

TEST(cTextureAtlas, FramesAreRegionsOfTheImageAndUnknownFramesAreNothing) {
    // The image is handed in ready-made and must be large enough for each region; the wheel
    // reaches furthest right, to 64 + 40 = 104 of 128. The list's imagePath is only read back as
    // text.
    auto tex = solidTexture(128, 64);
    std::string err;
    auto atlas = cTextureAtlas::parse(tex, GOOD, "atlas.xml", &err);
    ASSERT_NE(atlas, nullptr) << err;
    EXPECT_EQ(atlas->size(), 3u);
    EXPECT_EQ(atlas->imagePath(), "atlas.png");

    auto coin = atlas->getTexture("basic/coin100_0002");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->region(), cRectangle(30, 0, 30, 30));
    // A frame reports the data of the whole image, so its region is what tells it from other
    // frames.
    EXPECT_EQ(coin->data(), tex->data());

    // A trimmed frame: an image is as large as the frame.
    auto wheel = atlas->getTexture("basic/wheel");
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->width(), 44);
    EXPECT_EQ(wheel->height(), 44);
    cImage img(wheel);
    EXPECT_EQ(img.imageWidth(), 44);

    EXPECT_EQ(atlas->getTexture("basic/coin100_0003"), nullptr);
    EXPECT_EQ(atlas->getTexture(""), nullptr);
    EXPECT_EQ(atlas->getNames("basic/coin"), (std::vector<std::string>{"basic/coin100_0001", "basic/coin100_0002"}));
}

TEST(cTextureAtlas, MalformedListsGiveAClearErrorNamingTheFile) {
    // "what" labels the case in a failure, and "mentions" is a piece the message must contain, so
    // the wording around it is free to change.
    struct cCase {
        const char* what;
        const char* xml;
        const char* mentions;
    };
    // The image is 128 wide, so a frame from 100 to 150 falls outside. The "nan" case guards the
    // form of the range check: every ordered comparison with NaN is false, so a test that only
    // looks for values too small or too large would let it through.
    const cCase cases[] = {
        {"not XML", "<TextureAtlas><SubTexture name=", "malformed XML"},
        {"empty", "", "malformed XML"},
        {"wrong root", "<atlas/>", "<TextureAtlas>"},
        {"frame without name", R"(<TextureAtlas><SubTexture x="0" y="0" width="1" height="1"/></TextureAtlas>)", "without a name"},
        {"frame without size", R"(<TextureAtlas><SubTexture name="a" x="0" y="0"/></TextureAtlas>)", "lacks"},
        {"frame outside image", R"(<TextureAtlas><SubTexture name="a" x="100" y="0" width="50" height="10"/></TextureAtlas>)", "outside"},
        {"negative size", R"(<TextureAtlas><SubTexture name="a" x="0" y="0" width="-5" height="10"/></TextureAtlas>)", "outside"},
        {"not a number", R"(<TextureAtlas><SubTexture name="a" x="nan" y="0" width="5" height="10"/></TextureAtlas>)", "outside"},
        {"zero scale", R"(<TextureAtlas><SubTexture name="a" x="0" y="0" width="5" height="10" scale="0"/></TextureAtlas>)", "bad scale"},
        {"negative scale", R"(<TextureAtlas><SubTexture name="a" x="0" y="0" width="5" height="10" scale="-2"/></TextureAtlas>)", "bad scale"},
        {"scale not a number", R"(<TextureAtlas><SubTexture name="a" x="0" y="0" width="5" height="10" scale="fine"/></TextureAtlas>)", "bad scale"},
    };
    auto tex = solidTexture(128, 64);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string err;
        // The path is just a label for messages here, as the list itself comes from the string.
        EXPECT_EQ(cTextureAtlas::parse(tex, c.xml, "levels/atlas.xml", &err), nullptr);
        EXPECT_NE(err.find("levels/atlas.xml"), std::string::npos) << err;
        EXPECT_NE(err.find(c.mentions), std::string::npos) << err;
    }
    std::string err;
    // Even a good list is refused without an image.
    EXPECT_EQ(cTextureAtlas::parse(nullptr, GOOD, "x.xml", &err), nullptr);
    EXPECT_EQ(cTextureAtlas::loadFile(tex, "/nonexistent/atlas.xml", &err), nullptr);
    // The earlier call was given "x.xml", so this path can only come from the failed load.
    EXPECT_NE(err.find("/nonexistent/atlas.xml"), std::string::npos);
}

TEST(cTextureAtlas, AFrameDrawnFinerShowsAtItsOwnSize) {
    // 4 pixels per unit: the 64 x 32 pixel region is a 16 x 8 picture; a frame without a
    // scale and a scale of 1 show at their pixel size.
    auto tex = solidTexture(128, 64);
    std::string err;
    // Shown size is pixels divided by scale: 64 x 32 at 4 gives 16 x 8, and 30 x 20 at 2.5 gives
    // 12 x 8.
    auto atlas = cTextureAtlas::parse(tex, R"(<TextureAtlas>
        <SubTexture name="fine" x="64" y="0" width="64" height="32" scale="4"/>
        <SubTexture name="half" x="0" y="32" width="30" height="20" scale="2.5"/>
        <SubTexture name="plain" x="0" y="0" width="30" height="20" scale="1"/>
        </TextureAtlas>)", "fine.xml", &err);
    ASSERT_NE(atlas, nullptr) << err;
    struct cCase {
        const char* name;
        double width, height, scale;
        cRectangle region;
    };
    const cCase cases[] = {
        {"fine", 16, 8, 4, cRectangle(64, 0, 64, 32)},
        {"half", 12, 8, 2.5, cRectangle(0, 32, 30, 20)},
        {"plain", 30, 20, 1, cRectangle(0, 0, 30, 20)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto t = atlas->getTexture(c.name);
        ASSERT_NE(t, nullptr);
        EXPECT_DOUBLE_EQ(t->width(), c.width);
        EXPECT_DOUBLE_EQ(t->height(), c.height);
        EXPECT_DOUBLE_EQ(t->scale(), c.scale);
        // The scale leaves the region alone; it stays in pixels.
        EXPECT_EQ(t->region(), c.region);
        cImage img(t);
        EXPECT_DOUBLE_EQ(img.imageWidth(), c.width);
        EXPECT_DOUBLE_EQ(img.imageHeight(), c.height);
    }
}
