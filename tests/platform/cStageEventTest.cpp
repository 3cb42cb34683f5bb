/*
 * Drives a stage by hand and checks which listeners run, in which order, and how long the display
 * objects live meanwhile. Listeners record into counters or a shared list of strings, which the
 * tests compare after calling advanceFrame() or one of the input methods. Much of it concerns
 * changes made to the tree or to the listeners while a frame is being handed out, since the game's
 * screens replace themselves in that way.
 */
#include <string>
#include <vector>

#include "PlatformTestUtil.h"
#include "platform/display/cQuad.h"
#include "platform/display/cSprite.h"
#include "platform/display/cStage.h"

namespace {
// A screen like the game's modes: listens for its stage events, and can be told to replace
// itself from inside its own frame handler.
class cScreen : public cSprite {
public:
    cScreen(std::vector<std::string>& log, std::string tag) : m_log(log), m_tag(std::move(tag)) {
        // The listeners capture this and belong to the same object, so a screen that is kept alive
        // during a call keeps them usable too.
        addEventListener(cEventType::AddedToStage, [this](const cEvent&) { m_log.push_back(m_tag + " init"); });
        addEventListener(cEventType::RemovedFromStage, [this](const cEvent&) {
            // Still attached while this runs.
            m_log.push_back(m_tag + (parent() ? " remove (attached)" : " remove (detached)"));
        });
        onEnterFrame([this](const cEvent&) { update(); });
    }
    // Marks the moment the last owner lets go, which the replacement test compares with the end of
    // the update.
    ~cScreen() override { m_log.push_back(m_tag + " destroyed"); }

    // Run in the middle of update(). It may remove this screen from the tree, so update() relies
    // on the stage to keep the object alive until it returns.
    std::function<void()> m_onUpdate;
    int m_updates = 0;

private:
    void update() {
        ++m_updates;
        m_log.push_back(m_tag + " update");
        if (m_onUpdate) m_onUpdate();
        // Reads its own fields after the handler may have replaced it.
        m_log.push_back(m_tag + " after " + std::to_string(m_updates));
    }
    // A reference, and the destructor writes through it, so the vector must be declared before
    // whatever owns the screens.
    std::vector<std::string>& m_log;
    std::string m_tag;
};
}  // namespace

TEST(cStageFrames, EveryListenerOnTheStageOncePerFrameAtAnyDepth) {
    auto stage = std::make_shared<cStage>(100, 100);
    auto a = std::make_shared<cSprite>();
    auto b = std::make_shared<cSprite>();
    auto deep = std::make_shared<cQuad>(1, 1);
    // Never added to the stage, so its listener must stay silent although it is registered.
    auto off = std::make_shared<cQuad>(1, 1);
    stage->addChild(a);
    a->addChild(b);
    b->addChild(deep);
    int deepFrames = 0, offFrames = 0, stageFrames = 0;
    deep->onEnterFrame([&](const cEvent& e) {
        ++deepFrames;
        // The stage runs at 24 frames a second here, and a frame passes that fixed step whatever
        // time has really gone by.
        EXPECT_NEAR(e.passedTime, 1.0 / 24.0, 1e-15);
    });
    off->onEnterFrame([&](const cEvent&) { ++offFrames; });
    stage->onEnterFrame([&](const cEvent&) { ++stageFrames; });
    for (int i = 0; i < 3; ++i) stage->advanceFrame();
    EXPECT_EQ(deepFrames, 3);
    EXPECT_EQ(offFrames, 0);
    EXPECT_EQ(stageFrames, 3);
    EXPECT_EQ(stage->frameCount(), 3u);

    // Taking out a also takes b and deep off the stage, so the count of the deepest object stays
    // at 3.
    a->removeFromParent();
    stage->advanceFrame();
    EXPECT_EQ(deepFrames, 3);
}

TEST(cStageFrames, ChangesDuringAFrameTakeEffectAtOnceForRemovalAndNextFrameForAdding) {
    auto stage = std::make_shared<cStage>(100, 100);
    auto first = std::make_shared<cQuad>(1, 1);
    auto second = std::make_shared<cQuad>(1, 1);
    auto late = std::make_shared<cQuad>(1, 1);
    stage->addChild(first);
    stage->addChild(second);
    int secondFrames = 0, lateFrames = 0, firstFrames = 0;
    cListenerId extra = 0;
    // In the first frame this handler changes the very lists being walked: one object leaves, one
    // arrives, and a second listener is added to the object whose event is running.
    first->onEnterFrame([&](const cEvent&) {
        ++firstFrames;
        if (firstFrames == 1) {
            stage->removeChild(second);   // leaves before its turn: no frame for it
            stage->addChild(late);        // arrives during the frame: waits for the next
            extra = first->onEnterFrame([&](const cEvent&) { ++firstFrames; });  // next event
        }
    });
    second->onEnterFrame([&](const cEvent&) { ++secondFrames; });
    late->onEnterFrame([&](const cEvent&) { ++lateFrames; });
    stage->advanceFrame();
    EXPECT_EQ(firstFrames, 1);
    EXPECT_EQ(secondFrames, 0);
    EXPECT_EQ(lateFrames, 0);
    stage->advanceFrame();
    // The first frame counted 1. In the second both listeners of first run, giving 1 + 2 = 3. With
    // the extra one removed, the third frame adds one more, giving 4.
    EXPECT_EQ(firstFrames, 3);
    EXPECT_EQ(lateFrames, 1);
    first->removeEventListener(extra);
    stage->advanceFrame();
    EXPECT_EQ(firstFrames, 4);
}

TEST(cStageFrames, ListenerRemovedByAnEarlierOneIsNotCalled) {
    auto stage = std::make_shared<cStage>(100, 100);
    int calls = 0;
    cListenerId second = 0;
    // Captures second by reference, because its id is assigned on the next line. Listeners run in
    // the order they were added, so this one removes the other before its turn in the same frame.
    stage->onEnterFrame([&](const cEvent&) { stage->removeEventListener(second); });
    second = stage->onEnterFrame([&](const cEvent&) { ++calls; });
    stage->advanceFrame();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(stage->hasEventListener(cEventType::Touch));
}

TEST(cStageModes, ReplacingTheScreenFromItsOwnHandlerKeepsItAliveUntilTheFrameEnds) {
    std::vector<std::string> log;
    auto stage = std::make_shared<cStage>(100, 100);
    auto root = std::make_shared<cSprite>();
    stage->addChild(root);
    {
        // The local pointer ends with this block, leaving the tree as the owner of the screen.
        // Otherwise the test itself would keep it alive and prove nothing.
        auto logo = std::make_shared<cScreen>(log, "logo");
        root->addChild(logo);
        // Takes root as a raw pointer, since a shared one would close a cycle from root to screen
        // to handler and back to root.
        logo->m_onUpdate = [&log, r = root.get()] {
            r->removeChildren();
            r->addChild(std::make_shared<cScreen>(log, "menu"));
        };
    }
    stage->advanceFrame();
    stage->advanceFrame();
    // Frame one runs up to "logo destroyed": the old screen finishes its update after the new one
    // is in place, and is freed after that. The menu was added during that frame, so its first
    // update comes in frame two.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "logo init", "logo update", "logo remove (attached)", "menu init", "logo after 1",
                       "logo destroyed", "menu update", "menu after 1"}));
}

TEST(cStageModes, StageEventsReachEveryObjectOfAnAddedOrRemovedTree) {
    auto stage = std::make_shared<cStage>(100, 100);
    auto group = std::make_shared<cSprite>();
    auto inner = std::make_shared<cSprite>();
    auto leaf = std::make_shared<cQuad>(1, 1);
    group->addChild(inner);
    inner->addChild(leaf);
    int added = 0, removed = 0;
    // The casts give the list a single element type, which the loop needs to deduce it.
    for (cDisplayObject* o : {static_cast<cDisplayObject*>(group.get()), static_cast<cDisplayObject*>(inner.get()),
                              static_cast<cDisplayObject*>(leaf.get())}) {
        o->addEventListener(cEventType::AddedToStage, [&](const cEvent&) { ++added; });
        o->addEventListener(cEventType::RemovedFromStage, [&](const cEvent&) { ++removed; });
    }
    auto offStage = std::make_shared<cSprite>();
    offStage->addChild(group);  // not on a stage: nothing
    EXPECT_EQ(added, 0);
    // Moving from a parent that is off the stage counts as an addition alone: three objects are
    // told they were added, none that it was removed.
    stage->addChild(group);     // taken from its old parent, put on the stage
    EXPECT_EQ(added, 3);
    EXPECT_EQ(removed, 0);
    stage->removeChildren();
    EXPECT_EQ(removed, 3);
    EXPECT_FALSE(leaf->isOnStage());
}

TEST(cStageKeys, KeyAndActivateEventsGoToStageListeners) {
    auto stage = std::make_shared<cStage>(100, 100);
    std::vector<std::string> got;
    stage->addEventListener(cEventType::KeyDown, [&](const cEvent& e) { got.push_back("down " + std::to_string(e.keyCode)); });
    stage->addEventListener(cEventType::KeyUp, [&](const cEvent& e) { got.push_back("up " + std::to_string(e.keyCode)); });
    stage->addEventListener(cEventType::Activate, [&](const cEvent&) { got.push_back("activate"); });
    stage->addEventListener(cEventType::Deactivate, [&](const cEvent&) { got.push_back("deactivate"); });
    stage->addEventListener(cEventType::Resize, [&](const cEvent&) { got.push_back("resize"); });
    stage->keyInput(true, 39);
    stage->keyInput(false, 39);
    stage->activateInput(false);
    stage->activateInput(true);
    // Same size as before, so no event. The next call changes the width and accounts for the
    // single "resize" in the list.
    stage->setStageSize(100, 100);
    stage->setStageSize(200, 100);
    EXPECT_EQ(got, (std::vector<std::string>{"down 39", "up 39", "deactivate", "activate", "resize"}));
    EXPECT_EQ(stage->stageWidth(), 200);
}
