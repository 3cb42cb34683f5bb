#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/display/cSprite.h"

// The root of the display tree, as large as the window (no automatic scaling; the origin is
// the window's top-left corner). The host feeds it input and frames:
//  - touchInput routes a touch: when it begins, to the topmost visible, touchable object under
//    it (the stage itself if there is none); every later phase of that touch goes to the same
//    object, wherever it is. The event goes to the target's listeners, then up through its
//    ancestors. With multitouch off, only one touch at a time is taken.
//  - keyInput, activate/deactivate and resize events go to the stage's own listeners.
//  - advanceFrame sends EnterFrame once to every listening object that is on the stage (at any
//    depth; objects that leave the stage during the frame get no more), in tree order.
//  - render draws the tree; what is invisible, fully transparent or wholly outside the stage
//    is skipped.
// Whatever is removed from the tree while one of these runs stays alive until it returns.
class cStage : public cSprite {
public:
    using Ptr = std::shared_ptr<cStage>;

    cStage(int width, int height);
    ~cStage() override;

    int stageWidth() const { return m_stageWidth; }
    int stageHeight() const { return m_stageHeight; }
    // Sets the size and sends Resize to the stage's listeners if it changed.
    void setStageSize(int width, int height);
    std::uint32_t color() const { return m_color; }  // background, 0xRRGGBB; black by default
    void setColor(std::uint32_t c) { m_color = c; }

    bool multitouchEnabled() const { return m_multitouch; }
    void setMultitouchEnabled(bool on) { m_multitouch = on; }

    // --- input and frames, called by the hosts (and by tests through the headless host)
    void touchInput(int id, cTouchPhase phase, double x, double y);
    // Ends every touch in progress where it was last (window focus lost, for example).
    void cancelTouches();
    void keyInput(bool down, int keyCode);
    void activateInput(bool active);
    void advanceFrame();
    std::uint64_t frameCount() const { return m_frameCount; }
    // Number of touches in progress.
    std::size_t activeTouches() const { return m_touches.size(); }

    void renderStage(IRenderer& renderer) const;

    // Keeps the object alive until the dispatch that is running ends (at once if none is).
    void keepAliveDuringDispatch(cDisplayObject::Ptr object);

    cDisplayObject* hitTest(const cPoint& local) override;

private:
    struct cTouchState {
        std::shared_ptr<cDisplayObject> target;
        double x, y;
    };
    class cDispatchScope;
    void sendTouch(const cTouch& touch);

    int m_stageWidth;
    int m_stageHeight;
    std::uint32_t m_color = 0x000000;
    bool m_multitouch = false;
    std::uint64_t m_frameCount = 0;
    std::map<int, cTouchState> m_touches;
    int m_dispatchDepth = 0;
    std::vector<cDisplayObject::Ptr> m_kept;
};
