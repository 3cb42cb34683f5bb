#include "platform/display/cStage.h"

#include "platform/display/IRenderer.h"

// Counts nested dispatches; what was kept alive during them is let go when the outermost ends.
class cStage::cDispatchScope {
public:
    explicit cDispatchScope(cStage& s) : m_stage(s) { ++m_stage.m_dispatchDepth; }
    ~cDispatchScope() {
        if (--m_stage.m_dispatchDepth == 0) {
            std::vector<cDisplayObject::Ptr> gone;
            gone.swap(m_stage.m_kept);
            // Destroyed here, after every listener of the event has run.
        }
    }
    cDispatchScope(const cDispatchScope&) = delete;
    cDispatchScope& operator=(const cDispatchScope&) = delete;

private:
    cStage& m_stage;
};

cStage::cStage(int width, int height) : m_stageWidth(width), m_stageHeight(height) {}
cStage::~cStage() = default;

void cStage::setStageSize(int width, int height) {
    if (width == m_stageWidth && height == m_stageHeight) return;
    m_stageWidth = width;
    m_stageHeight = height;
    cDispatchScope scope(*this);
    cEvent e;
    e.type = cEventType::Resize;
    dispatchEvent(e);
}

void cStage::keepAliveDuringDispatch(cDisplayObject::Ptr object) {
    if (m_dispatchDepth > 0 && object) m_kept.push_back(std::move(object));
}

cDisplayObject* cStage::hitTest(const cPoint& local) {
    cDisplayObject* hit = cSprite::hitTest(local);
    return hit ? hit : this;
}

void cStage::sendTouch(const cTouch& touch) {
    cEvent e;
    e.type = cEventType::Touch;
    e.touches.push_back(touch);
    touch.target->dispatchEvent(e);
}

void cStage::touchInput(int id, cTouchPhase phase, double x, double y) {
    cDispatchScope scope(*this);
    auto it = m_touches.find(id);
    cTouch t;
    t.id = id;
    t.phase = phase;
    t.globalX = x;
    t.globalY = y;
    if (phase == cTouchPhase::Began) {
        // A second press of a touch that is already down is the same press: taken once.
        if (it != m_touches.end()) return;
        if (!m_multitouch && !m_touches.empty()) return;
        cDisplayObject* hit = hitTest(cPoint(x, y));
        std::shared_ptr<cDisplayObject> target = hit ? hit->weak_from_this().lock() : nullptr;
        if (!target) target = weak_from_this().lock();
        if (!target) return;  // a stage not held by a shared pointer routes nothing
        // The stage does not hold itself: a touch on nothing keeps an empty target here.
        m_touches[id] = {target.get() == this ? nullptr : target, x, y};
        t.previousGlobalX = x;
        t.previousGlobalY = y;
        t.target = target;
        sendTouch(t);
        return;
    }
    if (it == m_touches.end()) return;  // a move or end of a touch that never began here
    t.previousGlobalX = it->second.x;
    t.previousGlobalY = it->second.y;
    t.target = it->second.target ? it->second.target : weak_from_this().lock();
    if (!t.target) return;
    if (phase == cTouchPhase::Ended) {
        m_touches.erase(it);
    } else {
        it->second.x = x;
        it->second.y = y;
    }
    sendTouch(t);
}

void cStage::cancelTouches() {
    std::vector<std::pair<int, cTouchState>> open(m_touches.begin(), m_touches.end());
    for (auto& [id, st] : open) touchInput(id, cTouchPhase::Ended, st.x, st.y);
}

void cStage::keyInput(bool down, int keyCode) {
    cDispatchScope scope(*this);
    cEvent e;
    e.type = down ? cEventType::KeyDown : cEventType::KeyUp;
    e.keyCode = keyCode;
    dispatchEvent(e);
}

void cStage::activateInput(bool active) {
    cDispatchScope scope(*this);
    cEvent e;
    e.type = active ? cEventType::Activate : cEventType::Deactivate;
    dispatchEvent(e);
}

namespace {
void collectListening(const cDisplayObject::Ptr& o, std::vector<cDisplayObject::Ptr>& out) {
    if (o->hasEventListener(cEventType::EnterFrame)) out.push_back(o);
    if (auto* s = dynamic_cast<cSprite*>(o.get())) {
        for (const auto& c : s->children()) collectListening(c, out);
    }
}
}  // namespace

void cStage::advanceFrame() {
    cDispatchScope scope(*this);
    std::vector<cDisplayObject::Ptr> listening;
    if (hasEventListener(cEventType::EnterFrame)) {
        if (auto self = weak_from_this().lock()) listening.push_back(self);
    }
    for (const auto& c : children()) collectListening(c, listening);
    for (const auto& o : listening) {
        if (o->stage() != this) continue;  // left the stage earlier in this frame
        cEvent e;
        e.type = cEventType::EnterFrame;
        e.passedTime = 1.0 / 24.0;
        o->dispatchEvent(e);
    }
    ++m_frameCount;
}

void cStage::renderStage(IRenderer& renderer) const {
    renderer.beginFrame(m_stageWidth, m_stageHeight, m_color);
    cRectangle viewport(0, 0, m_stageWidth, m_stageHeight);
    render(renderer, transformationMatrix(), 1.0, viewport);
    renderer.endFrame();
}
