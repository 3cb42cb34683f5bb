#include <cstdlib>
#include <string>
#include <vector>

#include "PlatformTestUtil.h"
#include "platform/display/cButton.h"
#include "platform/display/cKeyCode.h"
#include "platform/display/cQuad.h"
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
