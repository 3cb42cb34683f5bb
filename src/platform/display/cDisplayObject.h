#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/cEvent.h"
#include "platform/display/cRectangle.h"
#include "platform/geom/cMatrix.h"
#include "platform/geom/cPoint.h"

class cSprite;
class cStage;
class IRenderer;

// The base of everything on the display list: position, scales, skews, rotation (radians,
// clockwise on the screen since y grows downward), pivot, alpha, visibility, name and whether
// it takes touches; a parent; listeners.
//
// Transform: the x axis becomes scaleX*(cos skewY, sin skewY), the y axis
// scaleY*(-sin skewX, cos skewX), both are turned by the rotation, then the position is added
// (cMatrix::compose); the pivot is the local point that lands on the position.
//
// Objects are shared: make them with std::make_shared and hand them to containers as
// std::shared_ptr. A container keeps its children alive; while an event is being dispatched
// the stage keeps everything removed during it alive until the dispatch is over.
class cDisplayObject : public std::enable_shared_from_this<cDisplayObject> {
public:
    using Ptr = std::shared_ptr<cDisplayObject>;

    cDisplayObject();
    virtual ~cDisplayObject();
    cDisplayObject(const cDisplayObject&) = delete;
    cDisplayObject& operator=(const cDisplayObject&) = delete;

    // --- transform and look
    double x() const { return m_x; }
    double y() const { return m_y; }
    void setX(double v) { m_x = v; }
    void setY(double v) { m_y = v; }
    void setPosition(double px, double py) { m_x = px; m_y = py; }
    double scaleX() const { return m_scaleX; }
    double scaleY() const { return m_scaleY; }
    void setScaleX(double v) { m_scaleX = v; }
    void setScaleY(double v) { m_scaleY = v; }
    void setScale(double v) { m_scaleX = v; m_scaleY = v; }
    double skewX() const { return m_skewX; }  // radians
    double skewY() const { return m_skewY; }  // radians
    void setSkewX(double v) { m_skewX = v; }
    void setSkewY(double v) { m_skewY = v; }
    double rotation() const { return m_rotation; }  // radians
    void setRotation(double v) { m_rotation = v; }
    double pivotX() const { return m_pivotX; }
    double pivotY() const { return m_pivotY; }
    void setPivotX(double v) { m_pivotX = v; }
    void setPivotY(double v) { m_pivotY = v; }
    double alpha() const { return m_alpha; }
    void setAlpha(double v);  // clamped to 0..1
    bool visible() const { return m_visible; }
    void setVisible(bool v) { m_visible = v; }
    bool touchable() const { return m_touchable; }
    void setTouchable(bool v) { m_touchable = v; }
    const std::string& name() const { return m_name; }
    void setName(std::string n) { m_name = std::move(n); }

    // The matrix from this object's space to its parent's (parts composed, then the pivot).
    cMatrix transformationMatrix() const;
    // Replaces position, scales and skews by those of the matrix, rotation 0, pivot kept at 0:
    // afterwards transformationMatrix() gives back the matrix (up to rounding).
    void setTransformationMatrix(const cMatrix& m);
    // The matrix from this object's space to the target's. nullptr means the space the topmost
    // ancestor is placed in (stage space when the object is on the stage; for an object
    // without a parent, the space its own transform maps into).
    cMatrix getTransformationMatrix(const cDisplayObject* targetSpace) const;

    // --- size and bounds
    // The axis-aligned box around what the object shows, in the target's space (nullptr: see
    // getTransformationMatrix). A picture counts with all four of its corners as transformed; a container is the
    // union of its children (invisible ones included); a container without children is the
    // single point of its origin (width and height 0).
    cRectangle getBounds(const cDisplayObject* targetSpace) const;
    // The same box for a given matrix from this object's space to the target space.
    virtual cRectangle boundsIn(const cMatrix& toTarget) const = 0;
    // Width and height of the bounds in the parent's space.
    double width() const;
    double height() const;
    // Scales the object so that its width (height) in the parent's space becomes the value.
    // Text fields override this: they resize their area instead.
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    // --- coordinates
    cPoint localToGlobal(const cPoint& local) const;
    cPoint globalToLocal(const cPoint& global) const;

    // --- tree
    cSprite* parent() const { return m_parent; }
    // The topmost ancestor (this object if it has no parent).
    const cDisplayObject* root() const;
    // The stage this object is on, or nullptr.
    cStage* stage() const;
    bool isOnStage() const { return stage() != nullptr; }
    // Whether the object is this one or one of its descendants.
    bool isSelfOrDescendant(const cDisplayObject* object) const;
    void removeFromParent();

    // The topmost visible, touchable object under the point (in this object's space), or
    // nullptr. Pictures and quads test their bounds; containers ask their children, top first.
    virtual cDisplayObject* hitTest(const cPoint& local);

    // --- events
    cListenerId addEventListener(cEventType type, cEventListener listener);
    // Shorthands of addEventListener.
    cListenerId onEnterFrame(cEventListener listener) { return addEventListener(cEventType::EnterFrame, std::move(listener)); }
    cListenerId addTouchListener(cEventListener listener) { return addEventListener(cEventType::Touch, std::move(listener)); }
    void removeEventListener(cListenerId id);
    void removeEventListeners(cEventType type);
    void removeEventListeners();  // all types
    bool hasEventListener(cEventType type) const;
    // Sends the event to this object's listeners (type from the event); touch events then go on
    // to the ancestors unless stopped. target/currentTarget are filled in here. Listeners that
    // are added during the dispatch get the next event, not this one; a listener removed during
    // the dispatch is not called any more.
    void dispatchEvent(cEvent& event);

    // --- drawing (used by the stage)
    // Draws the object with the matrix from its space to the stage and the alpha of its parents.
    virtual void render(IRenderer& renderer, const cMatrix& toStage, double parentAlpha,
                        const cRectangle& viewport) const = 0;

protected:
    // Called before the listeners of a touch event that reaches this object (also when it
    // bubbles up from below); buttons keep their pressed state here.
    virtual void handleTouch(const cEvent& event) {}
    // Calls the object's own listeners of the event's type.
    void invokeListeners(cEvent& event);
    // The corners of the local rectangle (x0, y0)-(x1, y1) through m, in the order top-left,
    // top-right, bottom-right, bottom-left; false if they lie wholly outside the viewport.
    static bool transformQuad(const cMatrix& m, double x0, double y0, double x1, double y1, cPoint out[4],
                              const cRectangle& viewport);
    // The box around the local rectangle (x0, y0)-(x1, y1) through m.
    static cRectangle transformedBox(const cMatrix& m, double x0, double y0, double x1, double y1);

private:
    friend class cSprite;
    friend class cStage;

    struct cListener {
        cListenerId id;
        cEventType type;
        std::shared_ptr<cEventListener> fn;
    };

    double m_x = 0.0, m_y = 0.0;
    double m_scaleX = 1.0, m_scaleY = 1.0;
    double m_skewX = 0.0, m_skewY = 0.0;
    double m_rotation = 0.0;
    double m_pivotX = 0.0, m_pivotY = 0.0;
    double m_alpha = 1.0;
    bool m_visible = true;
    bool m_touchable = true;
    std::string m_name;
    cSprite* m_parent = nullptr;
    std::vector<cListener> m_listeners;
};
