/*
 * Runs the headless host as a whole: frames, clock, injected input, snapshots, storage, settings
 * and textures. Each test creates a host on a 200 by 150 stage with a storage directory of its
 * own, puts objects or listeners on the stage, advances the frames with step() or run() where it
 * needs them and then looks at the recorded results. Helpers build textures and a font in memory,
 * so the picture test reads just its reference from disk. Bitmap fonts are registered by name
 * outside the host, so a test that registers one takes it out again.
 */
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <numbers>
#include <string>

#include "PlatformTestUtil.h"
#include "platform/display/cBitmapFont.h"
#include "platform/display/cButton.h"
#include "platform/display/cImage.h"
#include "platform/display/cKeyCode.h"
#include "platform/display/cTextField.h"
#include "platform/headless/cHeadlessHost.h"
#include "platform/sdl/cSdlImage.h"

namespace fs = std::filesystem;

namespace {
// The process id keeps parallel runs apart, and wiping the directory first removes what an earlier
// process with the same id left. Within one process every caller needs its own name, since a
// second call with the same name empties the directory of the first.
std::string tempDir(const std::string& name) {
    fs::path p = fs::temp_directory_path() / ("rovanel-platform-test-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p.string();
}

cHostOptions smallStage(const std::string& storage) {
    cHostOptions o;
    o.width = 200;
    o.height = 150;
    o.storageDirectory = storage;
    return o;
}

// A picture whose orientation shows: red left half, yellow right half, a white top band.
cTexture::Ptr markedTexture() {
    const int w = 60, h = 30;
    std::vector<std::uint8_t> px(w * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &px[(y * w + x) * 4];
            // The band is decided before the halves, so the top 6 of 30 rows are white across the
            // full width. Below it x < 30 gives (255, 0, 0) and the rest (255, 220, 0).
            bool band = y < 6;
            bool left = x < w / 2;
            p[0] = 255;
            p[1] = band ? 255 : left ? 0 : 220;
            p[2] = band ? 255 : 0;
            p[3] = 255;
        }
    }
    return cTexture::fromData(std::make_shared<cTextureData>(w, h, std::move(px), "marked"));
}

// A font page with three glyphs drawn as block shapes: '1' a bar, '2' a box with a hole,
// 'A' a triangle-ish stair; white on transparent.
cBitmapFont::Ptr blockFont() {
    const int w = 48, h = 16;
    std::vector<std::uint8_t> px(w * h * 4, 0);
    // White with full alpha lets the text colour come through unchanged when the glyph is tinted,
    // which the exact colour check in the snapshot test relies on.
    auto set = [&](int x, int y) {
        std::uint8_t* p = &px[(y * w + x) * 4];
        p[0] = p[1] = p[2] = p[3] = 255;
    };
    for (int y = 0; y < 16; ++y) {
        for (int x = 5; x < 9; ++x) set(x, y);                              // '1'
        for (int x = 16; x < 30; ++x) {
            // The box has walls 3 pixels thick, which leaves columns 19 to 26 of rows 3 to 12
            // transparent.
            if (y < 3 || y > 12 || x < 19 || x > 26) set(x, y);              // '2'
        }
        // The shape widens downwards by one pixel on each side every second row: row 0 covers
        // columns 39 and 40, row 15 covers 32 to 47.
        for (int x = 32 + (15 - y) / 2; x < 48 - (15 - y) / 2; ++x) set(x, y);  // 'A'
    }
    auto page = cTexture::fromData(std::make_shared<cTextureData>(w, h, std::move(px), "block font"));
    // The rectangles must match the columns drawn above. The ids are character codes: 49 is '1',
    // 50 is '2', 65 is 'A' and 32 the space, which has no pixels and just moves the pen on by 8.
    const char* xml = R"(<font><info face="Block" size="16"/><common lineHeight="18" base="16"/><chars>
<char id="49" x="0" y="0" width="14" height="16" xoffset="0" yoffset="1" xadvance="15"/>
<char id="50" x="16" y="0" width="14" height="16" xoffset="0" yoffset="1" xadvance="15"/>
<char id="65" x="32" y="0" width="16" height="16" xoffset="0" yoffset="1" xadvance="17"/>
<char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="8"/>
</chars></font>)";
    std::string err;
    auto f = cBitmapFont::parse(page, xml, "block font", &err);
    // EXPECT is used because ASSERT returns without a value and so cannot stand in a function that
    // returns one.
    EXPECT_NE(f, nullptr) << err;
    return f;
}
}  // namespace

TEST(cHeadlessHost, ClockFollowsTheFrameCount) {
    cHeadlessHost host(smallStage(tempDir("clock")));
    std::vector<std::int64_t> seen;
    // The listener notes the clock inside each frame. The times fit 24 frames a second cut down to
    // whole milliseconds: frame 1 is 1000 / 24 = 41, frame 12 is 500, frame 24 is 1000. They
    // depend on the frame number, not on how fast the test runs.
    host.stage().onEnterFrame([&](const cEvent&) { seen.push_back(host.runtime().clock->getTimer()); });
    host.step(25);
    ASSERT_EQ(seen.size(), 25u);
    EXPECT_EQ(seen[0], 0);
    EXPECT_EQ(seen[1], 41);
    EXPECT_EQ(seen[12], 500);
    EXPECT_EQ(seen[24], 1000);
    EXPECT_EQ(host.frameCount(), 25u);
    EXPECT_EQ(host.run(10), 10u);
    // The count runs on across step() and run(), so 25 and 10 make 35, while run() returns just
    // the frames of its own call.
    EXPECT_EQ(host.frameCount(), 35u);
}

TEST(cHeadlessHost, InjectedInputTakesTheRealRoutingAtTheNextFrame) {
    cHeadlessHost host(smallStage(tempDir("input")));
    host.stage().setMultitouchEnabled(true);
    auto button = std::make_shared<cButton>(solidTexture(40, 40));
    host.stage().addChild(button);
    std::vector<std::string> got;
    button->addTriggeredListener([&](const cEvent&) { got.push_back("triggered@" + std::to_string(host.frameCount())); });
    host.stage().addEventListener(cEventType::KeyDown, [&](const cEvent& e) { got.push_back("key " + std::to_string(e.keyCode)); });
    host.stage().addEventListener(cEventType::Activate, [&](const cEvent&) { got.push_back("activate"); });

    // Injected events wait in a queue and reach the stage in the order given, so the listeners
    // must see the activation before the key.
    host.activate();
    host.keyDown(cKeyCode::LEFT);
    host.touchBegan(3, 20, 20);
    EXPECT_TRUE(got.empty());  // nothing before the frame
    host.step();
    EXPECT_TRUE(button->isDown());
    host.touchMoved(3, 150, 100);
    host.touchEnded(3, 150, 100);
    host.step();
    // The trigger reads frame count 1 although it comes in the second step, because a frame is
    // counted after its events are delivered. The release at (150, 100) lies outside the 40 by 40
    // button and still triggers it here.
    EXPECT_EQ(got, (std::vector<std::string>{"activate", "key 37", "triggered@1"}));
    EXPECT_FALSE(button->isDown());
}

TEST(cHeadlessHost, QuitFromAFrameEndsTheRun) {
    cHeadlessHost host(smallStage(tempDir("quit")));
    host.stage().onEnterFrame([&](const cEvent&) {
        // Count 4 is seen during the fifth frame. That frame is still finished and counted, so
        // run() returns 5 and not 4.
        if (host.frameCount() == 4) host.quit();
    });
    EXPECT_EQ(host.run(100), 5u);
}

TEST(cHeadlessHost, SnapshotOfASmallStageMatchesTheReference) {
    const std::string dir = tempDir("snapshot");
    cHeadlessHost host(smallStage(dir));
    cStage& stage = host.stage();
    stage.setColor(0x2A4466);

    auto turned = std::make_shared<cImage>(markedTexture());
    turned->setPosition(40, 10);
    turned->setRotation(std::numbers::pi / 6);  // 30 degrees, clockwise on the screen
    stage.addChild(turned);

    auto mirrored = std::make_shared<cImage>(markedTexture());
    mirrored->setPosition(190, 20);
    // Mirroring runs the picture leftwards from its position, so it covers x 130 to 190.
    mirrored->setScaleX(-1);
    mirrored->setAlpha(0.75);
    stage.addChild(mirrored);

    cBitmapFont::registerFont("SnapFont", blockFont());
    auto text = std::make_shared<cTextField>(180, 40, "12 A21", "SnapFont", 24, 0xFFDD33);
    text->setPosition(10, 100);
    // Left alignment fixes the place of the first '1'. At size 24 the 16 pixel font is scaled by
    // 1.5, so its bar covers about x 17.5 to 23.5, and the check at x = 20 falls inside.
    text->setHAlign(cHAlign::Left);
    stage.addChild(text);

    const std::string out = dir + "/snapshot.png";
    std::string err;
    // No frame has been stepped before this; the snapshot draws the stage as it stands.
    ASSERT_TRUE(host.saveSnapshot(out, &err)) << err;
    cBitmapFont::unregisterFont("SnapFont");

    const std::string ref = std::string(ROVANEL_SOURCE_DIR) + "/tests/platform/data/snapshot_small.png";
    // With the variable set, the new picture replaces the reference and the comparison below then
    // matches itself. The single pixel checks further down still test the layout.
    if (std::getenv("ROVANEL_UPDATE_SNAPSHOTS")) fs::copy_file(out, ref, fs::copy_options::overwrite_existing);
    auto want = cSdlImage::load(ref, err);
    ASSERT_NE(want, nullptr) << err;
    auto got = cSdlImage::load(out, err);
    ASSERT_NE(got, nullptr) << err;
    ASSERT_EQ(got->width(), want->width());
    ASSERT_EQ(got->height(), want->height());

    // Within a small tolerance: a few edge pixels may round differently.
    int off = 0;
    for (int y = 0; y < got->height(); ++y) {
        for (int x = 0; x < got->width(); ++x) {
            std::uint32_t a = got->pixelAt(x, y), b = want->pixelAt(x, y);
            // Pixels are packed as red, green, blue, alpha from the top byte down. Shifts 8, 16
            // and 24 compare the colours and leave alpha out, and the break counts a pixel once
            // however many channels differ.
            for (int s = 8; s < 32; s += 8) {
                int da = static_cast<int>((a >> s) & 0xFF) - static_cast<int>((b >> s) & 0xFF);
                if (std::abs(da) > 12) {
                    ++off;
                    break;
                }
            }
        }
    }
    // Half a percent of the picture may differ: 200 * 150 / 200 = 150 pixels.
    EXPECT_LE(off, got->width() * got->height() / 200) << "pixels differing: " << off;

    // The pieces are where they should be: the turned picture's red corner, the mirrored
    // one's red half on the right, the text's yellow.
    auto red = [&](int x, int y) { return (got->pixelAt(x, y) >> 24) & 0xFF; };
    auto green = [&](int x, int y) { return (got->pixelAt(x, y) >> 16) & 0xFF; };
    auto rgb = [&](int x, int y) { return got->pixelAt(x, y) >> 8; };
    // Turned back by 30 degrees about (40, 10), this point is about (4.8, 20.3) in the picture,
    // left of 30 and below row 6.
    EXPECT_EQ(rgb(34, 30), 0xFF0000u);                       // turned picture: its red half below the band
    // Red is 0.75 * 255 + 0.25 * 0x2A, about 202, and green just a quarter of the background's
    // 0x44, that is 17.
    EXPECT_GT(red(185, 40), 0xB0u);                          // mirrored: the red half lies at the right now,
    EXPECT_LT(green(185, 40), 0x40u);                        //   three quarters opaque
    EXPECT_GT(green(140, 40), 0xA0u);                        //   and the yellow half to its left
    EXPECT_EQ(rgb(100, 5), 0x2A4466u);                       // background
    EXPECT_EQ(rgb(20, 120), 0xFFDD33u);                      // the '1' bar of the text, tinted
}

TEST(cHeadlessHost, StorageComesFromTheOptionAndSettingsFromItsFile) {
    const std::string dir = tempDir("storage");
    {
        // The inner scope closes the file, and so flushes it, before the host reads it at
        // creation.
        std::ofstream cfg(dir + "/settings.cfg");
        cfg << "# deployment\nROVANEL_PROMO_HOST = promo.test\nbroken line\n";
    }
    cHeadlessHost host(smallStage(dir));
    EXPECT_EQ(host.runtime().storage->directory(), dir + "/");
    // A value from the environment goes before the one in the file, so the expectation follows the
    // environment of the test run.
    EXPECT_EQ(host.runtime().settings->promoHost(), std::getenv("ROVANEL_PROMO_HOST") ? std::getenv("ROVANEL_PROMO_HOST") : "promo.test");
    // The bad line is reported by its number, and its text stays out of the log. It does not stop
    // the good line before it from counting.
    EXPECT_EQ(host.log().count("settings.cfg line 3"), 1u);
    EXPECT_EQ(host.log().count("broken"), 0u);
    ASSERT_NE(host.runtime().audio, nullptr);
    host.runtime().audio->playSound("Nothing");  // silent and harmless
    host.runtime().urls->openUrl("http://promo.test/x");
    // The headless host records addresses instead of opening them, so a test can read back what
    // was asked for.
    EXPECT_EQ(host.urls().opened(), std::vector<std::string>{"http://promo.test/x"});
}

TEST(cHeadlessHost, TextureCacheLoadsOnceAndNamesFilesItCannotRead) {
    const std::string dir = tempDir("textures");
    cHeadlessHost host(smallStage(dir));
    // A real PNG, written by our own snapshot path.
    ASSERT_TRUE(host.saveSnapshot(dir + "/good.png"));
    { std::ofstream(dir + "/garbage.png") << "this is not a picture"; }
    { std::ofstream(dir + "/empty.png"); }

    cTextureCache& cache = host.textures();
    auto good = cache.get(dir + "/good.png");
    ASSERT_NE(good, nullptr) << cache.lastError();
    EXPECT_EQ(good->width(), 200);
    EXPECT_EQ(good->height(), 150);
    // The second request must return the very same texture object, not an equal copy.
    EXPECT_EQ(cache.get(dir + "/good.png"), good);

    // Undecodable bytes, a file of no length and no file at all must end alike: null, an error
    // naming the path, and no entry left in the cache.
    for (const char* bad : {"/garbage.png", "/empty.png", "/missing.png"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(cache.get(dir + bad), nullptr);
        EXPECT_NE(cache.lastError().find(dir + bad), std::string::npos) << cache.lastError();
        EXPECT_FALSE(cache.contains(dir + bad));
    }
}
