/*
 * Answers where a touch is and which touches of an event belong to an object. Locations are worked
 * out on each call from the stored stage coordinates, and the lookups all rely on isTouching,
 * which climbs from the touch's target towards the root.
 */
#include "platform/display/cEvent.h"

#include "platform/display/cDisplayObject.h"

cPoint cTouch::getLocation(const cDisplayObject* space) const {
    cPoint g(globalX, globalY);
    return space ? space->globalToLocal(g) : g;
}

// Uses the space's present transform for the old point too, so movement of the object itself since
// then is not reflected.
cPoint cTouch::getPreviousLocation(const cDisplayObject* space) const {
    cPoint g(previousGlobalX, previousGlobalY);
    return space ? space->globalToLocal(g) : g;
}

// A null object or a touch without a target matches nothing.
bool cTouch::isTouching(const cDisplayObject* object) const {
    return object && target && object->isSelfOrDescendant(target.get());
}

// The result points into touches, so it is valid only while the event lives and that vector is
// unchanged.
const cTouch* cEvent::getTouch(const cDisplayObject* object) const {
    for (const cTouch& t : touches) {
        if (t.isTouching(object)) return &t;
    }
    return nullptr;
}

const cTouch* cEvent::getTouch(const cDisplayObject* object, cTouchPhase phase) const {
    for (const cTouch& t : touches) {
        if (t.phase == phase && t.isTouching(object)) return &t;
    }
    return nullptr;
}

std::vector<const cTouch*> cEvent::getTouches(const cDisplayObject* object) const {
    std::vector<const cTouch*> out;
    for (const cTouch& t : touches) {
        if (t.isTouching(object)) out.push_back(&t);
    }
    return out;
}

std::vector<const cTouch*> cEvent::getTouches(const cDisplayObject* object, cTouchPhase phase) const {
    std::vector<const cTouch*> out;
    for (const cTouch& t : touches) {
        if (t.phase == phase && t.isTouching(object)) out.push_back(&t);
    }
    return out;
}
