// The entry object: arrow keys, the collision clip container, activation and deactivation.
#include <gtest/gtest.h>

#include <fstream>

#include "cAppFixture.h"
#include "cRateAPI.h"
#include "platform/services/cRatePrompt.h"

namespace {

TEST(cMainTest, ArrowKeysSetTheirEntriesUntilTheirOwnKeyUp) {
    cAppFixture app("keys");
    app.start();
    using P = std::array<bool, 5>;
    // The array is static and so outlives a single application; the exact comparisons below need
    // it to start all false.
    EXPECT_EQ(cMain::m_pressed, (P{false, false, false, false, false}));

    app.host().keyDown(39);  // right
    app.host().keyDown(37);  // left, both held
    app.step();
    // Entry 0 belongs to key 39 and entry 1 to key 37. Holding one does not release the other.
    EXPECT_EQ(cMain::m_pressed, (P{true, true, false, false, false}));

    app.host().keyUp(37);
    app.host().keyDown(38);
    app.host().keyDown(40);
    app.host().keyDown(32);  // space changes nothing
    app.step();
    // Key 37 went up and cleared only its own entry; 38 and 40 set entries 2 and 3, while the
    // fifth entry stays false throughout.
    EXPECT_EQ(cMain::m_pressed, (P{true, false, true, true, false}));

    // Neither a mode change nor a deactivation clears an entry.
    app.root().changeMode("Help");
    app.host().deactivate();
    app.step();
    EXPECT_EQ(cMain::m_pressed, (P{true, false, true, true, false}));

    // Releases the three keys still held, which also leaves the shared array clear.
    for (int code : {39, 38, 40}) app.host().keyUp(code);
    app.step();
    EXPECT_EQ(cMain::m_pressed, (P{false, false, false, false, false}));
}

TEST(cMainTest, CollisionContainerKeepsOnlyTheClipGivenLast) {
    cAppFixture app("container");
    app.start();
    auto container = cMain::container();
    ASSERT_TRUE(container);
    auto first = cVectorClip::create("first");
    auto second = cVectorClip::create("second");
    // A child added without addCollisionToContainer has to go as well, so the call must empty the
    // container and not just swap its own last clip.
    container->addChild(cVectorClip::create("stray"));
    cMain::addCollisionToContainer(first);
    ASSERT_EQ(container->numChildren(), 1u);
    EXPECT_EQ(container->childAt(0), first);
    cMain::addCollisionToContainer(second);
    ASSERT_EQ(container->numChildren(), 1u);
    EXPECT_EQ(container->childAt(0), second);
    // The replaced clip is detached, not merely hidden; the test's own pointer keeps it alive to
    // be asked.
    EXPECT_EQ(first->parent(), nullptr);
    // Mode changes leave it there.
    app.root().changeMode("MainMenu");
    EXPECT_EQ(container->childAt(0), second);
}

TEST(cMainTest, ActivationStartsASessionAndCountsALaunch) {
    cAppFixture app("activate");
    app.start();
    const cRatePrompt* prompt = cRateAPI::prompt();
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(prompt->created());
    // Taken after the start, so the checks below compare differences and do not depend on the
    // count the application begins with.
    const int launches = prompt->launchCount();

    app.host().activate();
    app.step();
    EXPECT_EQ(app.host().log().count("Analytics: session start"), 1u);
    EXPECT_EQ(prompt->launchCount(), launches + 1);

    app.host().deactivate();
    app.step();
    EXPECT_EQ(app.host().log().count("Analytics: session end"), 1u);

    app.host().activate();
    app.step();
    // The log keeps earlier lines, so the second session brings the total to 2.
    EXPECT_EQ(app.host().log().count("Analytics: session start"), 2u);
    EXPECT_EQ(prompt->launchCount(), launches + 2);
}

TEST(cMainTest, TheAnalyticsKeyNeverReachesTheLog) {
    const std::string dir = cAppFixture::freshStorage("secret");
    {
        // The inner block closes the stream, so the settings are on disk before the host and the
        // entry object are created.
        std::ofstream cfg(dir + "settings.cfg");
        cfg << "ROVANEL_ANALYTICS_KEY = K3Y5ECRETK3Y5ECRET00\n";
    }
    cHostOptions options;
    options.storageDirectory = dir;
    cHeadlessHost host(options);
    {
        cMain entry(host, cAppFixture::assetDirectory());
        host.activate();
        host.step(2);
        host.deactivate();
        host.step();
    }
    // Without a started session the missing key would prove nothing, so this is checked first.
    ASSERT_GT(host.log().count("Analytics: session start"), 0u);
    // Searches for the first nine characters only, so a key cut short after them would be found
    // too.
    EXPECT_EQ(host.log().count("K3Y5ECRET"), 0u);
}

}  // namespace
