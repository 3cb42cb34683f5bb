/*
 * Keeps an ordered list of children and passes bounds, touches and drawing down to them, combining
 * matrices on the way. The list owns the children through shared pointers, while each child points
 * back with a plain m_parent; both sides must change together. Stage events run listeners that may
 * alter the tree in the middle of an add or a removal, so the code looks at the state again after
 * sending them.
 */
#include "platform/display/cSprite.h"

#include <algorithm>
#include <limits>

#include "platform/display/IRenderer.h"
#include "platform/display/cStage.h"

namespace {
void collect(const cDisplayObject::Ptr& o, std::vector<cDisplayObject::Ptr>& out) {
    out.push_back(o);
    if (auto* s = dynamic_cast<cSprite*>(o.get())) {
        for (const auto& c : s->children()) collect(c, out);
    }
}

// Works on a copy of the subtree, parents before children, because listeners may change the child
// lists. The shared pointers in the copy keep every object alive until the loop ends.
void sendStageEvent(const cDisplayObject::Ptr& top, cEventType type) {
    std::vector<cDisplayObject::Ptr> all;
    collect(top, all);
    for (const auto& o : all) {
        if (!o->hasEventListener(type)) continue;
        // An object moved off the stage by an earlier listener hears no added-event.
        if (type == cEventType::AddedToStage && !o->isOnStage()) continue;
        cEvent e;
        e.type = type;
        o->dispatchEvent(e);
    }
}
}  // namespace

cSprite::cSprite() = default;

cSprite::~cSprite() {
    // Children held elsewhere outlive the container and must not keep a pointer to it.
    for (auto& c : m_children) c->m_parent = nullptr;
}

cDisplayObject::Ptr cSprite::addChild(const cDisplayObject::Ptr& child) {
    return addChildAt(child, m_children.size());
}

cDisplayObject::Ptr cSprite::addChildAt(const cDisplayObject::Ptr& child, std::size_t index) {
    // Refuse nothing to add, and anything that would make the tree a loop.
    if (!child || child->isSelfOrDescendant(this)) return child;
    // Already a child here: only the order changes, and no stage events are sent.
    if (child->m_parent == this) {
        setChildIndex(child.get(), index);
        return child;
    }
    cDisplayObject::Ptr keep = child;
    if (child->m_parent) child->m_parent->removeChild(child.get());
    if (child->m_parent) return child;  // a removal listener put it somewhere else
    // Clamped only now, since removal listeners may have changed the number of children.
    index = std::min(index, m_children.size());
    m_children.insert(m_children.begin() + static_cast<std::ptrdiff_t>(index), child);
    child->m_parent = this;
    // Sent after m_parent is set, because sendStageEvent skips objects that are not on the stage.
    if (isOnStage()) sendStageEvent(child, cEventType::AddedToStage);
    return child;
}

void cSprite::removeChild(const cDisplayObject* child) {
    int i = getChildIndex(child);
    if (i < 0) return;
    detach(static_cast<std::size_t>(i));
}

cDisplayObject::Ptr cSprite::removeChildAt(std::size_t index) {
    if (index >= m_children.size()) return nullptr;
    cDisplayObject::Ptr c = m_children[index];
    detach(index);
    return c;
}

// Sends the removal event while the child is still attached, so its listeners can still reach the
// parent and the stage.
void cSprite::detach(std::size_t index) {
    cDisplayObject::Ptr child = m_children[index];
    if (cStage* st = stage()) {
        st->keepAliveDuringDispatch(child);
        sendStageEvent(child, cEventType::RemovedFromStage);
    }
    // Listeners may have changed the list: find the child again.
    auto it = std::find(m_children.begin(), m_children.end(), child);
    // A listener has already removed it, and it may have a new parent by now, so m_parent is left
    // alone.
    if (it == m_children.end()) return;
    m_children.erase(it);
    child->m_parent = nullptr;
}

void cSprite::removeChildren() {
    // The guard ends the loop even if removal listeners keep adding children.
    std::size_t guard = m_children.size() + 1000000;
    while (!m_children.empty() && guard-- > 0) detach(0);
}

cDisplayObject::Ptr cSprite::getChildAt(std::size_t index) const {
    return index < m_children.size() ? m_children[index] : nullptr;
}

cDisplayObject::Ptr cSprite::getChildByName(const std::string& name) const {
    for (const auto& c : m_children) {
        if (c->name() == name) return c;
    }
    return nullptr;
}

int cSprite::getChildIndex(const cDisplayObject* child) const {
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        if (m_children[i].get() == child) return static_cast<int>(i);
    }
    return -1;
}

void cSprite::setChildIndex(const cDisplayObject* child, std::size_t index) {
    int i = getChildIndex(child);
    if (i < 0) return;
    cDisplayObject::Ptr c = m_children[static_cast<std::size_t>(i)];
    m_children.erase(m_children.begin() + i);
    // The index counts positions after the erase: in A B C, moving A to 1 gives B A C, and moving
    // it to 3 is clamped to 2, the end.
    index = std::min(index, m_children.size());
    m_children.insert(m_children.begin() + static_cast<std::ptrdiff_t>(index), c);
}

cRectangle cSprite::boundsIn(const cMatrix& toTarget) const {
    if (m_children.empty()) {
        cPoint p = toTarget.apply(cPoint(0, 0));
        return cRectangle(p.x, p.y, 0, 0);
    }
    // Starts from the first child's box, as an empty rectangle would pull the point (0, 0) into
    // the union.
    cRectangle r = m_children.front()->boundsIn(toTarget.times(m_children.front()->transformationMatrix()));
    for (std::size_t i = 1; i < m_children.size(); ++i) {
        r = r.united(m_children[i]->boundsIn(toTarget.times(m_children[i]->transformationMatrix())));
    }
    return r;
}

cDisplayObject* cSprite::hitTest(const cPoint& local) {
    if (!visible() || !touchable()) return nullptr;
    // Goes from last to first, so that the child drawn on top wins. The container itself is never
    // the result; a point that meets no child gives nullptr.
    for (std::size_t i = m_children.size(); i-- > 0;) {
        cDisplayObject* c = m_children[i].get();
        if (!c->visible() || !c->touchable()) continue;
        cMatrix m = c->transformationMatrix();
        // A child squashed to no area has no inverse matrix and cannot be hit.
        if (m.determinant() == 0.0) continue;
        if (cDisplayObject* hit = c->hitTest(m.inverted().apply(local))) return hit;
    }
    return nullptr;
}

void cSprite::render(IRenderer& renderer, const cMatrix& toStage, double parentAlpha, const cRectangle& viewport) const {
    double a = parentAlpha * alpha();
    if (!visible() || a <= 0.0) return;
    for (const auto& c : m_children) {
        if (!c->visible() || c->alpha() <= 0.0) continue;
        c->render(renderer, toStage.times(c->transformationMatrix()), a, viewport);
    }
}
