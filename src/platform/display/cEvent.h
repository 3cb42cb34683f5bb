#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/geom/cPoint.h"

class cDisplayObject;

// What an event is about. Frame, stage, touch and trigger events are sent to display objects;
// key, activate, deactivate and resize events are sent to the stage only.
enum class cEventType {
    EnterFrame,        // once per frame to every listening object that is on the stage
    AddedToStage,      // the object (or an ancestor) was connected to the stage
    RemovedFromStage,  // the object (or an ancestor) is about to leave the stage
    Touch,             // a touch phase of a touch that began on the object or below it (bubbles)
    Triggered,         // a button: a touch that began on it ended (wherever it ended)
    KeyDown,           // stage only; keyCode set
    KeyUp,             // stage only; keyCode set
    Activate,          // stage only: window focused or restored; phone foreground
    Deactivate,        // stage only: focus lost or minimised; phone background
    Resize,            // stage only: the stage size changed
};

enum class cTouchPhase { Began, Moved, Ended };

// One touch (a finger, or the mouse as one touch). Coordinates are stage coordinates.
struct cTouch {
    int id = 0;
    cTouchPhase phase = cTouchPhase::Began;
    double globalX = 0.0;
    double globalY = 0.0;
    double previousGlobalX = 0.0;
    double previousGlobalY = 0.0;
    // The object that got the touch when it began; it keeps every later phase.
    std::shared_ptr<cDisplayObject> target;

    // The touch position in the space of the given object (nullptr: stage space).
    cPoint getLocation(const cDisplayObject* space) const;
    cPoint getPreviousLocation(const cDisplayObject* space) const;
    // Whether the touch's target is the object or lies below it.
    bool isTouching(const cDisplayObject* object) const;
};

// An event as listeners receive it. One struct for all kinds; the fields that do not belong
// to the event's type stay at their defaults.
struct cEvent {
    cEventType type = cEventType::EnterFrame;
    cDisplayObject* target = nullptr;         // where the event was sent first
    cDisplayObject* currentTarget = nullptr;  // whose listener runs now (bubbling touches)
    int keyCode = 0;                          // KeyDown, KeyUp
    double passedTime = 0.0;                  // EnterFrame: seconds per frame (1/24)
    std::vector<cTouch> touches;              // Touch: the touches that changed

    // The first touch of this event whose target is the object or lies below it, in the given
    // phase; nullptr if none. getTouch(obj) takes any phase.
    const cTouch* getTouch(const cDisplayObject* object) const;
    const cTouch* getTouch(const cDisplayObject* object, cTouchPhase phase) const;
    std::vector<const cTouch*> getTouches(const cDisplayObject* object) const;
    std::vector<const cTouch*> getTouches(const cDisplayObject* object, cTouchPhase phase) const;

    // Stops the event from going on to further ancestors (touch bubbling).
    void stopPropagation() const { m_stopped = true; }
    bool propagationStopped() const { return m_stopped; }

private:
    mutable bool m_stopped = false;
};

using cEventListener = std::function<void(const cEvent&)>;
// Handle of a registered listener, for removal. 0 is never a valid handle.
using cListenerId = std::uint64_t;
