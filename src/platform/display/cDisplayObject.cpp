/*
 * Holds the transform arithmetic, the listener list and the event dispatch that display objects
 * share. Matrices are not cached: each query composes them from the fields and walks up the
 * parents, so setters need not invalidate anything. Sizes come from the subclass's boundsIn,
 * applied to such a matrix. A touch event climbs from its target to the root, passing handleTouch
 * and then the listeners at each object.
 */
#include "platform/display/cDisplayObject.h"

#include <algorithm>
#include <cmath>

#include "platform/display/cSprite.h"
#include "platform/display/cStage.h"

namespace {
// Starts at 1 because addEventListener returns 0 for an empty listener. The counter is shared by
// all objects, so an id used on the wrong object removes nothing.
cListenerId s_nextListenerId = 1;

// The matrix from the object's space to the space its topmost ancestor is placed in.
cMatrix chainToTop(const cDisplayObject* o) {
    // Each parent's matrix goes on the left, so a point passes through the object's own transform
    // first and the topmost one last.
    cMatrix m = o->transformationMatrix();
    for (const cDisplayObject* p = o->parent(); p; p = p->parent()) m = p->transformationMatrix().times(m);
    return m;
}
}  // namespace

cDisplayObject::cDisplayObject() = default;
cDisplayObject::~cDisplayObject() = default;

// std::clamp would let NaN through, so it is turned into 0 beforehand.
void cDisplayObject::setAlpha(double v) {
    if (std::isnan(v)) v = 0.0;
    m_alpha = std::clamp(v, 0.0, 1.0);
}

cMatrix cDisplayObject::transformationMatrix() const {
    cMatrix m = cMatrix::compose(m_x, m_y, m_scaleX, m_scaleY, m_skewX, m_skewY, m_rotation);
    // Shifts the translation so that the pivot lands on the position. With x 100, scaleX 2 and
    // pivotX 10, tx becomes 80, and local x 10 maps to 2 * 10 + 80 = 100.
    if (m_pivotX != 0.0 || m_pivotY != 0.0) {
        m.tx -= m.a * m_pivotX + m.c * m_pivotY;
        m.ty -= m.b * m_pivotX + m.d * m_pivotY;
    }
    return m;
}

void cDisplayObject::setTransformationMatrix(const cMatrix& m) {
    m_x = m.tx;
    m_y = m.ty;
    m_pivotX = m_pivotY = 0.0;
    m_rotation = 0.0;
    // Scales are the lengths of the axis vectors and thus never negative; a mirrored axis shows up
    // in the skew instead. For a = -1, b = 0 the result is scaleX 1 and skewY pi. An axis of
    // length 0 has no direction, so its skew is set to 0.
    m_scaleX = std::sqrt(m.a * m.a + m.b * m.b);
    m_scaleY = std::sqrt(m.c * m.c + m.d * m.d);
    m_skewY = m_scaleX == 0.0 ? 0.0 : std::atan2(m.b, m.a);
    m_skewX = m_scaleY == 0.0 ? 0.0 : std::atan2(-m.c, m.d);
}

cMatrix cDisplayObject::getTransformationMatrix(const cDisplayObject* targetSpace) const {
    if (targetSpace == this) return cMatrix();
    if (targetSpace == nullptr) return chainToTop(this);
    // Fast path: the target is an ancestor.
    cMatrix m = transformationMatrix();
    for (const cDisplayObject* p = parent(); p; p = p->parent()) {
        if (p == targetSpace) return m;
        m = p->transformationMatrix().times(m);
    }
    // The loop has run past the root, so m already leads to the top space; the inverse of the
    // target's chain leads down from there. This relates the two objects properly when they have
    // the same topmost ancestor.
    return chainToTop(targetSpace).inverted().times(m);
}

cRectangle cDisplayObject::getBounds(const cDisplayObject* targetSpace) const {
    return boundsIn(getTransformationMatrix(targetSpace));
}

// Without a parent the null target still applies the object's own transform, so its scale counts
// in either case.
double cDisplayObject::width() const { return getBounds(m_parent).width; }
double cDisplayObject::height() const { return getBounds(m_parent).height; }

void cDisplayObject::setWidth(double w) {
    // Measure at scale 1 on this axis so that turned objects come out right as well.
    double old = m_scaleX;
    m_scaleX = 1.0;
    double actual = width();
    // An unturned object measuring 50 at scale 1 gets scale 2 for a width of 100. One that
    // measures 0 keeps its old scale, which avoids a division by zero.
    m_scaleX = actual != 0.0 ? w / actual : old;
}

void cDisplayObject::setHeight(double h) {
    double old = m_scaleY;
    m_scaleY = 1.0;
    double actual = height();
    m_scaleY = actual != 0.0 ? h / actual : old;
}

cPoint cDisplayObject::localToGlobal(const cPoint& local) const { return chainToTop(this).apply(local); }
cPoint cDisplayObject::globalToLocal(const cPoint& global) const { return chainToTop(this).inverted().apply(global); }

const cDisplayObject* cDisplayObject::root() const {
    const cDisplayObject* o = this;
    while (o->parent()) o = o->parent();
    return o;
}

cStage* cDisplayObject::stage() const {
    // The cast yields nullptr when the topmost ancestor is not a stage.
    return dynamic_cast<cStage*>(const_cast<cDisplayObject*>(root()));
}

bool cDisplayObject::isSelfOrDescendant(const cDisplayObject* object) const {
    for (const cDisplayObject* o = object; o; o = o->parent()) {
        if (o == this) return true;
    }
    return false;
}

void cDisplayObject::removeFromParent() {
    // The parent may hold the last reference, so the object may be gone after this call; nothing
    // may touch its members afterwards.
    if (m_parent) m_parent->removeChild(this);
}

cDisplayObject* cDisplayObject::hitTest(const cPoint&) { return nullptr; }

cListenerId cDisplayObject::addEventListener(cEventType type, cEventListener listener) {
    if (!listener) return 0;
    cListenerId id = s_nextListenerId++;
    // The function sits behind a shared_ptr so that the snapshot in invokeListeners keeps it alive
    // even if the listener removes itself while running.
    m_listeners.push_back({id, type, std::make_shared<cEventListener>(std::move(listener))});
    return id;
}

void cDisplayObject::removeEventListener(cListenerId id) {
    std::erase_if(m_listeners, [id](const cListener& l) { return l.id == id; });
}

void cDisplayObject::removeEventListeners(cEventType type) {
    std::erase_if(m_listeners, [type](const cListener& l) { return l.type == type; });
}

void cDisplayObject::removeEventListeners() { m_listeners.clear(); }

bool cDisplayObject::hasEventListener(cEventType type) const {
    return std::any_of(m_listeners.begin(), m_listeners.end(), [type](const cListener& l) { return l.type == type; });
}

void cDisplayObject::invokeListeners(cEvent& event) {
    // Snapshot: listeners added now wait for the next event; removed ones are skipped.
    std::vector<std::pair<cListenerId, std::shared_ptr<cEventListener>>> list;
    for (const cListener& l : m_listeners) {
        if (l.type == event.type) list.emplace_back(l.id, l.fn);
    }
    if (list.empty()) return;
    auto self = weak_from_this().lock();  // keeps the object alive while its listeners run
    for (auto& [id, fn] : list) {
        // A copy of the binding: clang before 16 cannot capture a structured binding itself.
        bool still = std::any_of(m_listeners.begin(), m_listeners.end(), [id = id](const cListener& l) { return l.id == id; });
        if (!still) continue;
        event.currentTarget = this;
        (*fn)(event);
    }
}

void cDisplayObject::dispatchEvent(cEvent& event) {
    event.target = this;
    // Other events stay with this object: they neither bubble nor reach handleTouch.
    if (event.type != cEventType::Touch) {
        event.currentTarget = this;
        invokeListeners(event);
        return;
    }
    // Touches bubble: the chain is fixed before any listener runs.
    std::vector<std::shared_ptr<cDisplayObject>> chain;
    std::vector<cDisplayObject*> raw;
    for (cDisplayObject* o = this; o; o = o->parent()) {
        // The shared pointers only keep the objects alive. The loop below uses the raw ones,
        // because the lock gives null for an object that no shared_ptr owns.
        chain.push_back(o->weak_from_this().lock());
        raw.push_back(o);
    }
    for (cDisplayObject* o : raw) {
        event.currentTarget = o;
        // Runs before the listeners, so a button's Touch listeners already see its new pressed
        // state.
        o->handleTouch(event);
        o->invokeListeners(event);
        // Checked once per object, so stopping the event still lets the remaining listeners of the
        // same object run.
        if (event.propagationStopped()) break;
    }
}

bool cDisplayObject::transformQuad(const cMatrix& m, double x0, double y0, double x1, double y1, cPoint out[4],
                                   const cRectangle& viewport) {
    out[0] = m.apply(cPoint(x0, y0));
    out[1] = m.apply(cPoint(x1, y0));
    out[2] = m.apply(cPoint(x1, y1));
    out[3] = m.apply(cPoint(x0, y1));
    double minX = out[0].x, maxX = out[0].x, minY = out[0].y, maxY = out[0].y;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, out[i].x);
        maxX = std::max(maxX, out[i].x);
        minY = std::min(minY, out[i].y);
        maxY = std::max(maxY, out[i].y);
    }
    // Compares the box around the corners, so a turned quad may count as visible though only its
    // box overlaps the viewport. Touching an edge counts as inside, and out is filled in either
    // case.
    return !(maxX < viewport.x || minX > viewport.right() || maxY < viewport.y || minY > viewport.bottom());
}

// All four corners are needed once the matrix turns or skews: a 10 by 10 square turned by 45
// degrees gives a box about 14.14 wide and high.
cRectangle cDisplayObject::transformedBox(const cMatrix& m, double x0, double y0, double x1, double y1) {
    cPoint p[4] = {m.apply(cPoint(x0, y0)), m.apply(cPoint(x1, y0)), m.apply(cPoint(x1, y1)), m.apply(cPoint(x0, y1))};
    double minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, p[i].x);
        maxX = std::max(maxX, p[i].x);
        minY = std::min(minY, p[i].y);
        maxY = std::max(maxY, p[i].y);
    }
    return cRectangle(minX, minY, maxX - minX, maxY - minY);
}
