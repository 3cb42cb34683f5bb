#include <cstdlib>
#include <string>
#include <vector>

#include "PlatformTestUtil.h"
#include "platform/display/cButton.h"
#include "platform/display/cKeyCode.h"
#include "platform/display/cQuad.h"
#include "platform/sdl/cLetterbox.h"
#include "platform/sdl/cSdlHost.h"

// Sanitizer builds: the drivers' own allocations are not ours to report.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }

// The window backend where a video driver exists (a desktop, Xvfb, or SDL's offscreen
// driver); skipped elsewhere.
TEST(cSdlHost, OpensAWindowTheStageFillsAndDrawsIt) {
    cHostOptions o;
    o.width = 320;
    o.height = 200;
    o.storageDirectory = (std::string(ROVANEL_BINARY_DIR) + "/platform-test-storage");
    std::string err;
    auto host = cSdlHost::create(o, &err);
    if (!host) GTEST_SKIP() << "no video: " << err;
    EXPECT_EQ(host->stage().stageWidth(), 320);
    EXPECT_EQ(host->stage().stageHeight(), 200);
    auto q = std::make_shared<cQuad>(100, 50, 0xFF0000);
    q->setPosition(10, 10);
    host->stage().addChild(q);
    int frames = 0;
    host->stage().onEnterFrame([&](const cEvent&) { ++frames; });
    EXPECT_EQ(host->run(3), 3u);
    EXPECT_EQ(frames, 3);
    host->drawStage();
    auto px = host->readPixels();
    host->present();
    ASSERT_EQ(px.size(), 320u * 200u * 4u);
    std::size_t i = (30 * 320 + 50) * 4;
    EXPECT_EQ(px[i], 255);
    EXPECT_EQ(px[i + 1], 0);
    std::size_t bg = (150 * 320 + 300) * 4;
    EXPECT_EQ(px[bg], 0);
    EXPECT_GE(host->runtime().clock->getTimer(), 0);
}

TEST(cSdlHost, EachPressCountsOnceForMouseAndFingers) {
    cHostOptions o;
    o.width = 320;
    o.height = 200;
    o.storageDirectory = (std::string(ROVANEL_BINARY_DIR) + "/platform-test-storage");
    std::string err;
    auto host = cSdlHost::create(o, &err);
    if (!host) GTEST_SKIP() << "no video: " << err;
    cStage& stage = host->stage();
    stage.setMultitouchEnabled(true);
    auto left = std::make_shared<cButton>(cTexture::fromColor(100, 100, 0x00FF00));
    auto right = std::make_shared<cButton>(cTexture::fromColor(100, 100, 0x0000FF));
    right->setPosition(200, 0);
    stage.addChild(left);
    stage.addChild(right);
    int began = 0, triggered = 0;
    left->addTouchListener([&](const cEvent& e) { began += static_cast<int>(e.getTouches(left.get(), cTouchPhase::Began).size()); });
    left->addTriggeredListener([&](const cEvent&) { ++triggered; });

    using R = cSdlHost::cRawInput;
    host->pushRawInput(R::MouseDown, 50, 50);
    host->run(1);
    EXPECT_TRUE(left->isDown());
    EXPECT_EQ(stage.activeTouches(), 1u);
    host->pushRawInput(R::MouseMove, 250, 50);
    host->pushRawInput(R::MouseUp, 250, 50);
    host->run(1);
    EXPECT_EQ(began, 1);
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(stage.activeTouches(), 0u);

    // Two fingers on two buttons at once, each taken once.
    host->pushRawInput(R::FingerDown, 50, 50, 11);
    host->pushRawInput(R::FingerDown, 250, 50, 12);
    host->run(1);
    EXPECT_TRUE(left->isDown());
    EXPECT_TRUE(right->isDown());
    EXPECT_EQ(stage.activeTouches(), 2u);
    host->pushRawInput(R::FingerUp, 50, 50, 11);
    host->run(1);
    EXPECT_FALSE(left->isDown());
    EXPECT_TRUE(right->isDown());
    host->pushRawInput(R::FingerUp, 250, 50, 12);
    host->run(1);
    EXPECT_EQ(began, 2);
    EXPECT_EQ(triggered, 2);
    EXPECT_EQ(stage.activeTouches(), 0u);
}

TEST(cSdlHost, KeysAndFocusReachTheStage) {
    cHostOptions o;
    o.width = 320;
    o.height = 200;
    o.storageDirectory = (std::string(ROVANEL_BINARY_DIR) + "/platform-test-storage");
    std::string err;
    auto host = cSdlHost::create(o, &err);
    if (!host) GTEST_SKIP() << "no video: " << err;
    cStage& stage = host->stage();
    std::vector<std::string> got;
    stage.addEventListener(cEventType::KeyDown, [&](const cEvent& e) { got.push_back("down " + std::to_string(e.keyCode)); });
    stage.addEventListener(cEventType::KeyUp, [&](const cEvent& e) { got.push_back("up " + std::to_string(e.keyCode)); });
    stage.addEventListener(cEventType::Activate, [&](const cEvent&) { got.push_back("activate"); });
    stage.addEventListener(cEventType::Deactivate, [&](const cEvent&) { got.push_back("deactivate"); });
    auto quad = std::make_shared<cQuad>(100, 100);
    stage.addChild(quad);
    int ended = 0;
    quad->addTouchListener([&](const cEvent& e) { ended += e.getTouch(quad.get(), cTouchPhase::Ended) ? 1 : 0; });

    host->run(1);  // settles the focus the window may or may not have
    got.clear();
    host->pushRawFocus(true);
    for (int code : {cKeyCode::LEFT, cKeyCode::UP, cKeyCode::RIGHT, cKeyCode::DOWN}) host->pushRawKey(code, true);
    host->pushRawKey(cKeyCode::RIGHT, false);
    host->pushRawKey('A', true);
    host->run(1);
    // The focus event may find the window active already; the keys come once each, repeats left out.
    if (!got.empty() && got.front() == "activate") got.erase(got.begin());
    EXPECT_EQ(got, (std::vector<std::string>{"down 37", "down 38", "down 39", "down 40", "up 39", "down 65"}));

    // Losing the focus deactivates and ends a touch that is held.
    host->pushRawInput(cSdlHost::cRawInput::MouseDown, 50, 50);
    host->run(1);
    got.clear();
    host->pushRawFocus(false);
    host->run(1);
    EXPECT_EQ(got, std::vector<std::string>{"deactivate"});
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(stage.activeTouches(), 0u);
}

// The fit of a fixed stage in a window of any shape: bars on the spare sides only.
TEST(cLetterbox, FitsTheStageCentredAndMapsWindowPointsBack) {
    struct cCase {
        int stageW, stageH, windowW, windowH;
        double scale, offsetX, offsetY;
    };
    const cCase cases[] = {
        {320, 200, 320, 200, 1.0, 0.0, 0.0},       // as opened
        {320, 200, 640, 300, 1.5, 80.0, 0.0},      // wider: bars left and right
        {320, 200, 300, 600, 0.9375, 0.0, 206.25}, // taller: bars above and below
        {960, 640, 1920, 1280, 2.0, 0.0, 0.0},     // same shape, larger
        {480, 800, 1000, 800, 1.0, 260.0, 0.0},    // a portrait stage in a landscape window
    };
    for (const cCase& c : cases) {
        const cLetterbox box = cLetterbox::fit(c.stageW, c.stageH, c.windowW, c.windowH);
        SCOPED_TRACE(std::to_string(c.windowW) + "x" + std::to_string(c.windowH));
        EXPECT_DOUBLE_EQ(box.scale, c.scale);
        EXPECT_DOUBLE_EQ(box.offsetX, c.offsetX);
        EXPECT_DOUBLE_EQ(box.offsetY, c.offsetY);
        // The stage's corners land on the window's edges or on the bars' inner edges.
        const cPoint farCorner = box.toWindow(c.stageW, c.stageH);
        EXPECT_DOUBLE_EQ(farCorner.x, c.windowW - c.offsetX);
        EXPECT_DOUBLE_EQ(farCorner.y, c.windowH - c.offsetY);
        const cPoint back = box.toStage(c.offsetX + 30.0 * c.scale, c.offsetY + 20.0 * c.scale);
        EXPECT_NEAR(back.x, 30.0, 1e-9);
        EXPECT_NEAR(back.y, 20.0, 1e-9);
    }
    // A window without area (minimised) leaves the stage unscaled.
    EXPECT_TRUE(cLetterbox::fit(320, 200, 0, 0).identity());
}

TEST(cSdlHost, ResizedWindowShowsTheWholeStageLetterboxedAndClicksLandOnTheStagePoint) {
    cHostOptions o;
    o.width = 320;
    o.height = 200;
    o.storageDirectory = (std::string(ROVANEL_BINARY_DIR) + "/platform-test-storage");
    std::string err;
    // SDL's software renderer draws into the window's own surface, which follows a resize on
    // every video driver (the offscreen driver's GL surface keeps its first size).
    o.renderDriver = "software";
    auto host = cSdlHost::create(o, &err);
    if (!host) GTEST_SKIP() << "no video: " << err;
    cStage& stage = host->stage();
    stage.setMultitouchEnabled(true);
    int resizes = 0;
    stage.addEventListener(cEventType::Resize, [&](const cEvent&) { ++resizes; });
    // A red picture inside the stage, a blue one half off its left edge, a button.
    auto red = std::make_shared<cQuad>(100, 50, 0xFF0000);
    red->setPosition(10, 10);
    auto blue = std::make_shared<cQuad>(100, 50, 0x0000FF);
    blue->setPosition(-50, 120);
    auto button = std::make_shared<cButton>(cTexture::fromColor(100, 50, 0x00FF00));
    button->setPosition(200, 100);
    stage.addChild(red);
    stage.addChild(blue);
    stage.addChild(button);
    int triggered = 0;
    button->addTriggeredListener([&](const cEvent&) { ++triggered; });
    struct cSeen {
        int id;
        double x, y;
        bool onStageItself;
    };
    std::vector<cSeen> seen;
    stage.addTouchListener([&](const cEvent& e) {
        for (const cTouch& t : e.touches) {
            if (t.phase == cTouchPhase::Began) seen.push_back({t.id, t.globalX, t.globalY, t.target.get() == &stage});
        }
    });

    // 640 by 300: the stage shows 1.5 times as large, 480 wide, between bars 80 wide.
    host->resizeWindow(640, 300);
    host->run(1);
    EXPECT_EQ(stage.stageWidth(), 320);
    EXPECT_EQ(stage.stageHeight(), 200);
    EXPECT_EQ(resizes, 0);

    host->drawStage();
    auto px = host->readPixels();
    host->present();
    ASSERT_EQ(px.size(), 640u * 300u * 4u) << "the window did not take its new size";
    auto at = [&](int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(y) * 640 + x) * 4;
        return (px[i] << 16) | (px[i + 1] << 8) | px[i + 2];
    };
    EXPECT_EQ(at(80 + 15 + 75, 15 + 37), 0xFF0000);     // inside the red picture, scaled
    EXPECT_EQ(at(80 + 15 + 160, 15 + 37), 0x000000);    // right of it, unscaled it would still be red
    EXPECT_EQ(at(80 + 20, 180 + 37), 0x0000FF);         // the blue picture's part on the stage
    EXPECT_EQ(at(80 - 20, 180 + 37), 0x000000);         // its part off the stage stays out of the bar
    EXPECT_EQ(at(80 + 300 + 75, 150 + 37), 0x00FF00);   // the button

    using R = cSdlHost::cRawInput;
    // A click on the button's window place, which is left of where it lies on the stage.
    host->pushRawInput(R::MouseDown, 80 + 1.5 * 250, 1.5 * 120);
    host->pushRawInput(R::MouseUp, 80 + 1.5 * 250, 1.5 * 120);
    host->run(1);
    EXPECT_EQ(triggered, 1);
    // A finger near the stage's bottom-left corner, and a click in the left bar.
    host->pushRawInput(R::FingerDown, 80 + 1.5 * 10, 1.5 * 190, 7);
    host->pushRawInput(R::FingerUp, 80 + 1.5 * 10, 1.5 * 190, 7);
    host->pushRawInput(R::MouseDown, 40, 150);
    host->pushRawInput(R::MouseUp, 40, 150);
    host->run(1);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[0].x, 250.0, 0.7);
    EXPECT_NEAR(seen[0].y, 120.0, 0.7);
    EXPECT_FALSE(seen[0].onStageItself);
    EXPECT_NEAR(seen[1].x, 10.0, 0.7);
    EXPECT_NEAR(seen[1].y, 190.0, 0.7);
    EXPECT_NEAR(seen[2].x, -40.0 / 1.5, 0.7);
    EXPECT_NEAR(seen[2].y, 100.0, 0.7);
    EXPECT_TRUE(seen[2].onStageItself);
    EXPECT_EQ(triggered, 1);

    // Taller than the stage: bars above and below, the button still under its picture.
    host->resizeWindow(300, 600);
    host->run(1);
    const double s = 300.0 / 320.0, top = (600.0 - 200.0 * s) / 2.0;
    host->pushRawInput(R::MouseDown, s * 210, top + s * 110);
    host->pushRawInput(R::MouseUp, s * 210, top + s * 110);
    host->run(1);
    EXPECT_EQ(triggered, 2);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_NEAR(seen[3].x, 210.0, 1.1);
    EXPECT_NEAR(seen[3].y, 110.0, 1.1);
    EXPECT_EQ(stage.stageWidth(), 320);
    EXPECT_EQ(resizes, 0);
}
