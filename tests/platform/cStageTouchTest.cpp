/*
 * Sends hand-made touches into a 400 x 300 stage and checks which display object hears them and
 * what buttons make of them. The fixture's quads write "name:phase" into one shared log, so an
 * expected log fixes both the receiver and the order. A touch id ties a Began to the Moved and
 * Ended that follow it. Positions are in stage units with y growing downwards, and objects added
 * later lie on top.
 */
#include <string>
#include <vector>

#include "PlatformTestUtil.h"
#include "platform/display/cButton.h"
#include "platform/display/cImage.h"
#include "platform/display/cQuad.h"
#include "platform/display/cStage.h"

namespace {
// Whatever is neither Began nor Moved reads as "ended", so a further phase would be logged under
// that name until it gets a case here.
const char* phaseName(cTouchPhase p) {
    return p == cTouchPhase::Began ? "began" : p == cTouchPhase::Moved ? "moved" : "ended";
}

// Records every touch phase that reaches an object's listener, as "name:phase".
void record(const cDisplayObject::Ptr& o, std::vector<std::string>& log) {
    // The listener is kept by the object itself, so it holds a plain pointer; capturing the shared
    // pointer would let the object keep itself alive. The log is held by reference and must
    // outlive the last touch sent.
    cDisplayObject* self = o.get();
    o->addTouchListener([self, &log](const cEvent& e) {
        for (const cTouch* t : e.getTouches(self)) log.push_back(self->name() + ":" + phaseName(t->phase));
    });
}

// A new fixture is built for each test, so every test starts with an empty log and a stage without
// quads.
struct cTouchFixture : ::testing::Test {
    std::shared_ptr<cStage> stage = std::make_shared<cStage>(400, 300);
    std::vector<std::string> log;

    // The order of calls matters: where two quads overlap, the one made later takes the touch.
    std::shared_ptr<cQuad> quad(const char* name, double x, double y, double w, double h) {
        auto q = std::make_shared<cQuad>(w, h);
        q->setName(name);
        q->setPosition(x, y);
        stage->addChild(q);
        record(q, log);
        return q;
    }
};
}  // namespace

// The quads overlap from 50 to 100 on both axes, so (75, 75) lies in both, while (10, 10) lies in
// "below" alone.
TEST_F(cTouchFixture, BeganGoesToTheTopmostObjectUnderIt) {
    quad("below", 0, 0, 100, 100);
    quad("above", 50, 50, 100, 100);
    stage->touchInput(1, cTouchPhase::Began, 75, 75);
    stage->touchInput(1, cTouchPhase::Ended, 75, 75);
    stage->touchInput(2, cTouchPhase::Began, 10, 10);
    stage->touchInput(2, cTouchPhase::Ended, 10, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"above:began", "above:ended", "below:began", "below:ended"}));
}

TEST_F(cTouchFixture, TouchStaysWithItsObjectUntilItEndsElsewhere) {
    quad("a", 0, 0, 100, 100);
    quad("b", 200, 0, 100, 100);
    stage->touchInput(7, cTouchPhase::Began, 50, 50);
    // x = 250 is inside "b", which spans 200 to 300, yet "b" must log nothing: the target is
    // chosen at Began and kept.
    stage->touchInput(7, cTouchPhase::Moved, 250, 50);
    stage->touchInput(7, cTouchPhase::Ended, 250, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"a:began", "a:moved", "a:ended"}));
    EXPECT_EQ(stage->activeTouches(), 0u);
}

TEST_F(cTouchFixture, TranslucentFullStageQuadTakesTouchesAimedBelow) {
    quad("button", 10, 10, 50, 50);
    // Added after the button and as large as the stage, so it covers the button's 10 to 60 square,
    // where (20, 20) lies.
    auto dim = quad("dim", 0, 0, 400, 300);
    dim->setColor(0x000000);
    dim->setAlpha(0.7);
    stage->touchInput(1, cTouchPhase::Began, 20, 20);
    stage->touchInput(1, cTouchPhase::Ended, 20, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"dim:began", "dim:ended"}));

    // Fully transparent still blocks; hidden or untouchable does not.
    log.clear();
    dim->setAlpha(0.0);
    stage->touchInput(2, cTouchPhase::Began, 20, 20);
    stage->touchInput(2, cTouchPhase::Ended, 20, 20);
    // Drops "dim:ended", so the last comparison holds just one Began for each of the two cases.
    log.pop_back();
    // Opaque again, so being hidden is the only reason left for the touch to pass through.
    dim->setAlpha(1.0);
    dim->setVisible(false);
    stage->touchInput(3, cTouchPhase::Began, 20, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"dim:began", "button:began"}));
}

TEST_F(cTouchFixture, TouchesOnNothingGoToTheStageAndMovesOfUnknownTouchesAreIgnored) {
    std::vector<int> stageTouches;
    stage->addTouchListener([&](const cEvent& e) {
        // The target is the object that was hit, so a touch that merely bubbled up from a child
        // would not be counted.
        if (e.touches[0].target.get() == stage.get()) stageTouches.push_back(e.touches[0].id);
    });
    // Id 4 never began, so neither its move nor its end may reach the listener; only id 5 is
    // noted.
    stage->touchInput(4, cTouchPhase::Moved, 1, 1);
    stage->touchInput(4, cTouchPhase::Ended, 1, 1);
    stage->touchInput(5, cTouchPhase::Began, 1, 1);
    EXPECT_EQ(stageTouches, std::vector<int>{5});
}

TEST_F(cTouchFixture, EventsBubbleToAncestorsAndNameTheirTarget) {
    auto group = std::make_shared<cSprite>();
    group->setName("group");
    stage->addChild(group);
    auto child = std::make_shared<cQuad>(10, 10);
    child->setName("child");
    group->addChild(child);
    auto sibling = std::make_shared<cQuad>(10, 10);
    sibling->setPosition(50, 0);
    group->addChild(sibling);
    // Only the group gets listeners, so its log entry shows that the touch on the child bubbled
    // up.
    record(group, log);
    const cTouch* seen = nullptr;
    // Starts as true, so the check below passes only if the listener ran and found no touch on the
    // sibling.
    bool siblingSeen = true;
    group->addTouchListener([&](const cEvent& e) {
        seen = e.getTouch(child.get(), cTouchPhase::Began);
        siblingSeen = e.getTouch(sibling.get()) != nullptr;
    });
    stage->touchInput(1, cTouchPhase::Began, 5, 5);
    EXPECT_EQ(log, std::vector<std::string>{"group:began"});
    EXPECT_NE(seen, nullptr);
    EXPECT_FALSE(siblingSeen);
}

TEST_F(cTouchFixture, TwoFingersHoldTwoButtonsAtOnce) {
    stage->setMultitouchEnabled(true);
    auto left = std::make_shared<cButton>(solidTexture(50, 50));
    auto right = std::make_shared<cButton>(solidTexture(50, 50));
    right->setPosition(300, 0);
    stage->addChild(left);
    stage->addChild(right);
    stage->touchInput(1, cTouchPhase::Began, 25, 25);
    stage->touchInput(2, cTouchPhase::Began, 325, 25);
    EXPECT_TRUE(left->isDown());
    EXPECT_TRUE(right->isDown());
    stage->touchInput(1, cTouchPhase::Ended, 25, 25);
    EXPECT_FALSE(left->isDown());
    EXPECT_TRUE(right->isDown());

    // With multitouch off a second finger is not taken while the first is down.
    stage->setMultitouchEnabled(false);
    // Finger 2 still holds the right button and has to end first. Then finger 3 is the only one
    // down, and finger 4 is the one refused.
    stage->touchInput(2, cTouchPhase::Ended, 325, 25);
    stage->touchInput(3, cTouchPhase::Began, 25, 25);
    stage->touchInput(4, cTouchPhase::Began, 325, 25);
    EXPECT_TRUE(left->isDown());
    EXPECT_FALSE(right->isDown());
}

TEST_F(cTouchFixture, ButtonTriggersOnceWhenTheTouchEndsWhereverItEnds) {
    auto up = solidTexture(100, 40, 0x00FF00);
    auto down = solidTexture(100, 40, 0xFF0000);
    auto button = std::make_shared<cButton>(up, down);
    // The 100 x 40 picture at (10, 10) has its centre at (60, 30). At 0.9 it is 90 x 36, so its
    // corner moves to (60 - 45, 30 - 18) = (15, 12).
    button->setPosition(10, 10);
    stage->addChild(button);
    int triggered = 0;
    button->addTriggeredListener([&](const cEvent&) { ++triggered; });

    stage->touchInput(1, cTouchPhase::Began, 50, 30);
    EXPECT_TRUE(button->isDown());
    // Pressed: shrinks to 0.9 about its centre.
    expectRectNear(button->getBounds(stage.get()), cRectangle(15, 12, 90, 36));
    stage->touchInput(1, cTouchPhase::Moved, 390, 290);
    EXPECT_EQ(triggered, 0);
    stage->touchInput(1, cTouchPhase::Ended, 390, 290);
    EXPECT_EQ(triggered, 1);
    EXPECT_FALSE(button->isDown());
    expectRectNear(button->getBounds(stage.get()), cRectangle(10, 10, 100, 40));

    // A touch that begins elsewhere and ends on the button does nothing.
    stage->touchInput(2, cTouchPhase::Began, 300, 200);
    stage->touchInput(2, cTouchPhase::Moved, 50, 30);
    stage->touchInput(2, cTouchPhase::Ended, 50, 30);
    EXPECT_EQ(triggered, 1);
}

TEST_F(cTouchFixture, ButtonChildrenCountAsTheButtonAndShrinkFactorOneKeepsSize) {
    auto button = std::make_shared<cButton>(solidTexture(60, 60));
    auto star = std::make_shared<cImage>(solidTexture(20, 20));
    // The star covers x from -3 to 17 and y from 50 to 70. Joined with the 60 x 60 picture, that
    // gives bounds from (-3, 0) to (60, 70), which is 63 x 70.
    star->setPosition(-3, 50);  // sticks out below the picture
    button->addChild(star);
    button->setScaleWhenDown(1.0);
    stage->addChild(button);
    const cTouch* got = nullptr;
    // The star is what gets hit, but asking for touches on the button must find it too, since a
    // child counts as part of its parent.
    button->addTouchListener([&](const cEvent& e) { got = e.getTouch(button.get(), cTouchPhase::Began); });
    stage->touchInput(1, cTouchPhase::Began, 5, 65);  // on the star, below the picture
    ASSERT_NE(got, nullptr);
    EXPECT_TRUE(button->isDown());
    expectRectNear(button->getBounds(stage.get()), cRectangle(-3, 0, 63, 70));

    // Pictures can be replaced while shown.
    auto other = solidTexture(80, 80);
    button->setUpState(other);
    button->setDownState(other);
    EXPECT_EQ(button->upState(), other);
}
