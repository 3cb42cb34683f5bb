#include <cstdlib>
#include <string>

#include "PlatformTestUtil.h"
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
    auto px = host->readPixels();
    ASSERT_EQ(px.size(), 320u * 200u * 4u);
    std::size_t i = (30 * 320 + 50) * 4;
    EXPECT_EQ(px[i], 255);
    EXPECT_EQ(px[i + 1], 0);
    std::size_t bg = (150 * 320 + 300) * 4;
    EXPECT_EQ(px[bg], 0);
    EXPECT_GE(host->runtime().clock->getTimer(), 0);
}
