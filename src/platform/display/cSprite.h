#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/cDisplayObject.h"

// A container of display objects, drawn in child order (the last on top).
//
// Adding a child to a container that is on the stage sends AddedToStage to the child and to
// every object below it; removing one sends RemovedFromStage the same way, before it is
// detached. A child added elsewhere leaves its old parent first.
class cSprite : public cDisplayObject {
public:
    using Ptr = std::shared_ptr<cSprite>;

    cSprite();
    ~cSprite() override;

    // Both return the child. An index past the end appends; a negative index is refused.
    cDisplayObject::Ptr addChild(const cDisplayObject::Ptr& child);
    cDisplayObject::Ptr addChildAt(const cDisplayObject::Ptr& child, std::size_t index);
    // Does nothing if it is not a child.
    void removeChild(const cDisplayObject* child);
    void removeChild(const cDisplayObject::Ptr& child) { removeChild(child.get()); }
    cDisplayObject::Ptr removeChildAt(std::size_t index);  // nullptr if out of range
    void removeChildren();                                 // always the first, until none is left
    cDisplayObject::Ptr getChildAt(std::size_t index) const;  // nullptr if out of range
    cDisplayObject::Ptr getChildByName(const std::string& name) const;  // first of that name
    int getChildIndex(const cDisplayObject* child) const;  // -1 if not a child
    void setChildIndex(const cDisplayObject* child, std::size_t index);
    std::size_t numChildren() const { return m_children.size(); }
    bool contains(const cDisplayObject* object) const { return isSelfOrDescendant(object); }
    const std::vector<cDisplayObject::Ptr>& children() const { return m_children; }

    cRectangle boundsIn(const cMatrix& toTarget) const override;
    cDisplayObject* hitTest(const cPoint& local) override;
    void render(IRenderer& renderer, const cMatrix& toStage, double parentAlpha,
                const cRectangle& viewport) const override;

private:
    void detach(std::size_t index);
    std::vector<cDisplayObject::Ptr> m_children;
};
