// The application root: scale and shift, placing by the scale factor, random numbers and the
// mode switch.
#include <gtest/gtest.h>

#include <cmath>

#include "cAppFixture.h"
#include "cHelp.h"
#include "cLogo.h"
#include "cMainMenu.h"
#include "platform/display/cQuad.h"

namespace {

struct cScaleCase {
    int width, height;
    double scale, shiftX, spareBelow;
};

TEST(cRovanelTest, ScaleAndShiftFitTheDesignAreaAgainstTheRightEdge) {
    const cScaleCase cases[] = {
        {550, 413, 1.0, 0.0, 0.0},
        {960, 640, 640.0 / 413.0, 107.69975786924942, 0.0},
        {480, 800, 480.0 / 550.0, 0.0, 439.56363636363636},
    };
    for (const cScaleCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        cAppFixture app("scale", c.width, c.height);
        app.start();
        EXPECT_NEAR(app.root().scaleFactor(), c.scale, 1e-12);
        EXPECT_NEAR(app.root().shiftByX(), c.shiftX, 1e-9);
        EXPECT_EQ(app.root().shiftByY(), 0.0);
        EXPECT_NEAR(c.height - 413.0 * app.root().scaleFactor(), c.spareBelow, 1e-9);

        // A later change of the stage size leaves them as they are.
        app.host().stage().setStageSize(c.width * 2, c.height);
        app.step();
        EXPECT_NEAR(app.root().scaleFactor(), c.scale, 1e-12);
    }
}

TEST(cRovanelTest, ApplyScaleFactorSetsPositionAndReplacesTheScale) {
    cAppFixture app("apply");
    app.start();
    const double s = app.root().scaleFactor();
    const double shift = app.root().shiftByX();

    cQuad quad(10, 10);
    quad.setScaleX(3.0);
    quad.setScaleY(-2.0);
    quad.setRotation(0.5);
    app.root().applyScaleFactor(quad, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(quad.x(), shift);
    EXPECT_DOUBLE_EQ(quad.y(), 0.0);
    EXPECT_DOUBLE_EQ(quad.scaleX(), s);
    EXPECT_DOUBLE_EQ(quad.scaleY(), s);
    EXPECT_DOUBLE_EQ(quad.rotation(), 0.5);

    app.root().applyScaleFactor(quad, 100.0, 50.0);
    EXPECT_DOUBLE_EQ(quad.x(), 100.0 * s + shift);
    EXPECT_DOUBLE_EQ(quad.y(), 50.0 * s);
}

TEST(cRovanelTest, RandRangeAddsWholeStepsToTheLowerBound) {
    cAppFixture app("random");
    app.start();
    struct cCase {
        double min, max, r, expected;
    };
    const cCase cases[] = {
        {0, 1, 0.0, 0},       {0, 1, 0.49, 0},      {0, 1, 0.5, 1},       {0, 1, 0.999, 1},
        {2, 4, 0.33, 2},      {2, 4, 0.34, 3},      {2, 4, 0.67, 4},      {0.2, 1, 0.55, 0.2},
        {0.2, 1, 0.56, 1.2},  {0.2, 0.5, 0.76, 0.2}, {0.2, 0.5, 0.77, 1.2},
    };
    for (const cCase& c : cases) {
        app.root().setRandomSource([&c] { return c.r; });
        EXPECT_DOUBLE_EQ(app.root().randRange(c.min, c.max), c.expected) << c.min << ".." << c.max << " r " << c.r;
    }
    // The built-in source stays in range and gives both values.
    app.root().setRandomSource(nullptr);
    int seen[2] = {0, 0};
    for (int i = 0; i < 200; ++i) {
        const double v = app.root().randRange(0, 1);
        ASSERT_TRUE(v == 0.0 || v == 1.0) << v;
        ++seen[static_cast<int>(v)];
    }
    EXPECT_GT(seen[0], 50);
    EXPECT_GT(seen[1], 50);
}

// A mode of the test's own that records what it sees when it is taken off, and can change
// the mode from inside its own frame update and then go on using its fields.
class cProbeMode : public cAppMode {
public:
    std::string m_nextMode;
    std::vector<std::string> m_record;
    std::size_t m_rootChildrenAtRemove = 0;
    bool m_removed = false;
    int m_updatesAfterRemove = 0;

protected:
    void modeUpdate() override {
        if (m_removed) ++m_updatesAfterRemove;
        if (m_nextMode.empty()) return;
        const std::string next = m_nextMode;
        cRovanel::instance()->changeMode(next);
        // The object is off the stage now but still alive: its fields can be read and written.
        m_record.push_back("after change to " + m_nextMode);
        m_nextMode.clear();
    }
    void modeRemove() override {
        m_removed = true;
        m_rootChildrenAtRemove = cRovanel::instance()->numChildren();
    }
};

TEST(cRovanelTest, ChangeModeRemovesTheOldModeBeforeMakingTheNew) {
    cAppFixture app("modes");
    app.start();
    ASSERT_NE(app.modeAs<cLogo>(), nullptr);

    auto probe = std::make_shared<cProbeMode>();
    app.root().removeChildren();
    app.root().addChild(probe);
    std::weak_ptr<cProbeMode> weak = probe;
    probe->m_nextMode = "Help";
    cProbeMode* raw = probe.get();
    probe.reset();

    app.step();  // the probe's update changes the mode, then writes its own fields
    ASSERT_FALSE(weak.expired()) << "the replaced mode must live until its event is over";
    EXPECT_TRUE(raw->m_removed);
    EXPECT_EQ(raw->m_rootChildrenAtRemove, 1u) << "the new mode was made before the old one was taken off";
    EXPECT_EQ(raw->m_record, std::vector<std::string>{"after change to Help"});
    // The new mode ran its modeInit before changeMode returned.
    ASSERT_NE(app.modeAs<cHelp>(), nullptr);
    EXPECT_NE(app.modeAs<cHelp>()->buttonPlay(), nullptr);
    EXPECT_EQ(app.root().numChildren(), 1u);

    app.step();
    EXPECT_TRUE(weak.expired()) << "the replaced mode is dropped once its event is over";
}

TEST(cRovanelTest, EveryChangeMakesAFreshObjectAndUnknownNamesLeaveTheRootEmpty) {
    cAppFixture app("unknown");
    app.start();
    app.root().changeMode("MainMenu");
    cAppMode* first = app.mode();
    app.root().changeMode("MainMenu");
    EXPECT_NE(app.mode(), first);
    ASSERT_NE(app.modeAs<cMainMenu>(), nullptr);

    for (const char* name : {"mainmenu", "Nothing", ""}) {
        app.host().log().clear();
        app.root().changeMode(name);
        EXPECT_EQ(app.root().numChildren(), 0u) << name;
        EXPECT_TRUE(app.host().log().contains("Unknown mode!")) << name;
    }
    app.step(3);  // no mode, no updates, nothing breaks
    app.root().changeMode("Logo");
    EXPECT_NE(app.modeAs<cLogo>(), nullptr);
}

TEST(cRovanelTest, RemovedModeGetsNoMoreUpdates) {
    cAppFixture app("noupdate");
    app.start();
    auto probe = std::make_shared<cProbeMode>();
    app.root().removeChildren();
    app.root().addChild(probe);
    app.step();
    app.root().changeMode("Help");
    app.step(2);
    EXPECT_TRUE(probe->m_removed);
    EXPECT_EQ(probe->m_updatesAfterRemove, 0);
}

}  // namespace
