/*
 * Implements a tree of clips in which a parent owns its children through shared pointers and a
 * child points back with a raw one. Two caches are filled on demand: the local matrix, and a hit
 * index over the shapes at or below a clip. Changes to a transform, to shapes or to the child list
 * drop the caches they affect, walking up the parent links. A hit test takes a stage point back
 * through the combined matrices, then asks the index.
 */
#include "platform/vector/cVectorClip.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/vector/cVectorHitIndex.h"
#include "platform/vector/cVectorShape.h"

namespace {
constexpr double DEG_TO_RAD = std::numbers::pi / 180.0;
constexpr double RAD_TO_DEG = 180.0 / std::numbers::pi;
}  // namespace

cVectorClip::cVectorClip(std::string name) : m_name(std::move(name)) {}

cVectorClip::~cVectorClip() {
    // Children held elsewhere can outlive this clip, so their raw back pointers are cleared here.
    for (const Ptr& child : m_children) {
        child->m_parent = nullptr;
    }
}

cVectorClip::Ptr cVectorClip::create(std::string name) { return std::make_shared<cVectorClip>(std::move(name)); }

cVectorClip::Ptr cVectorClip::clone() const {
    // The hit index is not copied: the new clip starts without one and builds its own at its first
    // hit test.
    Ptr copy = create(m_name);
    copy->m_shapes = m_shapes;
    copy->m_values = m_values;
    copy->m_x = m_x;
    copy->m_y = m_y;
    copy->m_rotation = m_rotation;
    copy->m_scaleX = m_scaleX;
    copy->m_scaleY = m_scaleY;
    copy->m_skewX = m_skewX;
    copy->m_skewY = m_skewY;
    copy->m_visible = m_visible;
    copy->m_matrix = m_matrix;
    copy->m_matrixDirty = m_matrixDirty;
    copy->m_children.reserve(m_children.size());
    for (const Ptr& child : m_children) {
        Ptr c = child->clone();
        c->m_parent = copy.get();
        copy->m_children.push_back(std::move(c));
    }
    return copy;
}

void cVectorClip::setX(double v) {
    m_x = v;
    // The position does not enter the linear part: move the cached matrix along.
    m_matrix.tx = v;
    // This clip's own index stays valid because it is kept in local space; only ancestors have
    // this position baked into their edges.
    if (m_parent) {
        m_parent->invalidateGeometry();
    }
}

void cVectorClip::setY(double v) {
    m_y = v;
    m_matrix.ty = v;
    if (m_parent) {
        m_parent->invalidateGeometry();
    }
}

void cVectorClip::setRotation(double degrees) {
    m_rotation = degrees;
    invalidateTransform();
}

void cVectorClip::setScaleX(double v) {
    m_scaleX = v;
    invalidateTransform();
}

void cVectorClip::setScaleY(double v) {
    m_scaleY = v;
    invalidateTransform();
}

void cVectorClip::setSkewX(double degrees) {
    m_skewX = degrees;
    invalidateTransform();
}

void cVectorClip::setSkewY(double degrees) {
    m_skewY = degrees;
    invalidateTransform();
}

void cVectorClip::setMatrix(const cMatrix& m) {
    m_x = m.tx;
    m_y = m.ty;
    m_rotation = 0.0;
    // Lengths are never negative, so a mirror ends up in the skews: a = -1, b = 0, c = 0, d = 1
    // gives scaleX 1, skewY 180 and skewX 0.
    m_scaleX = std::hypot(m.a, m.b);
    m_scaleY = std::hypot(m.c, m.d);
    m_skewY = std::atan2(m.b, m.a) * RAD_TO_DEG;
    m_skewX = (std::atan2(m.d, m.c) - std::numbers::pi / 2.0) * RAD_TO_DEG;
    // Must come before the flag is cleared below, since this call sets it; it also drops the
    // ancestors' indexes.
    invalidateTransform();
    // Keep the matrix exactly as given rather than its recomposition from the parts, until a
    // part is set again.
    m_matrix = m;
    m_matrixDirty = false;
}

void cVectorClip::updateMatrix() const {
    m_matrix = cMatrix::compose(m_x, m_y, m_scaleX, m_scaleY, m_skewX * DEG_TO_RAD, m_skewY * DEG_TO_RAD,
                                m_rotation * DEG_TO_RAD);
    m_matrixDirty = false;
}

const cMatrix& cVectorClip::matrix() const {
    if (m_matrixDirty) {
        updateMatrix();
    }
    return m_matrix;
}

cMatrix cVectorClip::concatenatedMatrix() const {
    cMatrix m = matrix();
    // The topmost ancestor's own matrix is included. With this clip at x = 5 under a root at x =
    // 10 and scaleX 2, local x = 1 becomes 6, then 22.
    for (const cVectorClip* p = m_parent; p; p = p->m_parent) {
        m = p->matrix().times(m);
    }
    return m;
}

void cVectorClip::invalidateTransform() {
    m_matrixDirty = true;
    if (m_parent) {
        m_parent->invalidateGeometry();
    }
}

void cVectorClip::invalidateGeometry() {
    // Every ancestor indexes this clip's content too.
    for (cVectorClip* c = this; c; c = c->m_parent) {
        c->m_hitIndex.reset();
    }
}

void cVectorClip::setValue(const std::string& key, double value) { m_values[key] = value; }

bool cVectorClip::hasValue(const std::string& key) const { return m_values.count(key) != 0; }

double cVectorClip::value(const std::string& key, double fallback) const {
    auto it = m_values.find(key);
    return it == m_values.end() ? fallback : it->second;
}

void cVectorClip::addChild(const Ptr& child) {
    if (!child) {
        throw std::invalid_argument("cVectorClip::addChild: no clip given");
    }
    // For the first of three children the index becomes 2, which is the end of the list once the
    // clip has been taken out.
    std::size_t index = m_children.size();
    if (child->m_parent == this) {
        --index;  // moving it to the end of its own list
    }
    addChildAt(child, index);
}

void cVectorClip::addChildAt(const Ptr& child, std::size_t index) {
    if (!child) {
        throw std::invalid_argument("cVectorClip::addChildAt: no clip given");
    }
    // A cycle would make every walk along the parent links endless. All checks run before anything
    // changes, so a throw leaves both trees as they were.
    for (const cVectorClip* c = this; c; c = c->m_parent) {
        if (c == child.get()) {
            throw std::invalid_argument("cVectorClip::addChild: a clip cannot hold itself or an ancestor");
        }
    }
    // The index counts positions after removal from this same list: moving A to 1 in A, B, C gives
    // B, A, C.
    std::size_t size = m_children.size() - (child->m_parent == this ? 1 : 0);
    if (index > size) {
        throw std::out_of_range("cVectorClip::addChildAt: index past the end of the child list");
    }
    Ptr keep = child;  // the old parent may hold the only other reference
    if (child->m_parent) {
        // Use keep from here on: child may be a reference into the old parent's own list, as
        // childAt() returns, and the erase disturbs that element.
        child->m_parent->removeChild(keep);
    }
    m_children.insert(m_children.begin() + static_cast<std::ptrdiff_t>(index), keep);
    keep->m_parent = this;
    invalidateGeometry();
}

void cVectorClip::removeChild(const Ptr& child) {
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) {
        return;
    }
    (*it)->m_parent = nullptr;
    m_children.erase(it);
    invalidateGeometry();
}

void cVectorClip::removeChildren() {
    if (m_children.empty()) {
        return;
    }
    for (const Ptr& child : m_children) {
        child->m_parent = nullptr;
    }
    m_children.clear();
    invalidateGeometry();
}

cVectorClip::Ptr cVectorClip::getChildByName(const std::string& name) const {
    for (const Ptr& child : m_children) {
        if (child->m_name == name) {
            return child;
        }
    }
    return nullptr;
}

cPoint cVectorClip::localToGlobal(const cPoint& local) const { return concatenatedMatrix().apply(local); }

cPoint cVectorClip::globalToLocal(const cPoint& global) const {
    return concatenatedMatrix().inverted().apply(global);
}

void cVectorClip::addShape(std::shared_ptr<const cVectorShape> shape) {
    if (!shape) {
        return;
    }
    m_shapes.push_back(std::move(shape));
    invalidateGeometry();
}

bool cVectorClip::hitTestPoint(double stageX, double stageY) const {
    cMatrix m = concatenatedMatrix();
    double det = m.determinant();
    // The finite test also catches not-a-number, which would pass the comparison with zero.
    if (det == 0.0 || !std::isfinite(det)) {
        return false;  // flattened to a line or a point on the stage: it covers nothing
    }
    return hitTestLocal(m.inverted().apply(cPoint(stageX, stageY)));
}

bool cVectorClip::hitTestLocal(const cPoint& local) const {
    // Built from everything at or below this clip without its own matrix, then reused until
    // invalidateGeometry() resets it.
    if (!m_hitIndex) {
        m_hitIndex = std::make_unique<cVectorHitIndex>(cVectorHitIndex::fromClip(*this));
    }
    return m_hitIndex->contains(local.x, local.y);
}
