#pragma once

#include <memory>
#include <string>

#include "platform/display/cButton.h"
#include "platform/display/cImage.h"
#include "platform/display/cEvent.h"
#include "platform/display/cSprite.h"

// The base of every screen (a mode). The root shows one mode object at a time; this class
// turns the stage and frame events into three overridable operations: modeInit when the
// mode is put on the stage, modeUpdate once per frame while it is there, modeRemove when it
// is taken off. A mode object is put on the stage once and never again.
class cAppMode : public cSprite {
public:
    cAppMode();
    ~cAppMode() override;

protected:
    virtual void modeInit() {}
    virtual void modeUpdate() {}
    virtual void modeRemove() {}

    // --- layout shared by the menu screens (call them from modeInit, on the stage)
    // The two background pieces at the scale factor, the right one against the stage's right
    // edge, the left one overlapping it by one stage unit.
    void addScreenBackground();
    // A button of the named picture, placed at the design y with its right edge on the
    // stage's right edge, added to this mode.
    std::shared_ptr<cButton> addRightColumnButton(const std::string& picture, double designY);
    // A picture placed by the scale factor at a design position, added to this mode.
    std::shared_ptr<cImage> addScaledImage(const std::string& picture, double designX, double designY);
    double stageWidth() const;
    double stageHeight() const;

private:
    void init();
    void update();
    void remove();

    // Handles of the three stage listeners, so that each can take itself off.
    cListenerId m_initListener = 0;
    cListenerId m_updateListener = 0;
    cListenerId m_removeListener = 0;
};
