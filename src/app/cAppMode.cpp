/*
 * Runs the life of a screen by swapping listeners: the constructor waits for the stage, init
 * trades that wait for a frame and a removal listener, and remove drops both. The layout helpers
 * place pictures through the cRovanel instance, so that root must exist before they are called.
 */
#include "cAppMode.h"

#include "cAssets.h"
#include "cMain.h"
#include "cRovanel.h"
#include "platform/display/cImage.h"
#include "platform/display/cStage.h"

cAppMode::cAppMode() {
    // A virtual call made from this constructor would not reach the derived modeInit, so the work
    // waits for the stage event.
    m_initListener = addEventListener(cEventType::AddedToStage, [this](const cEvent&) { init(); });
}

cAppMode::~cAppMode() = default;

void cAppMode::init() {
    removeEventListener(m_initListener);
    m_initListener = 0;
    m_updateListener = onEnterFrame([this](const cEvent&) { update(); });
    m_removeListener = addEventListener(cEventType::RemovedFromStage, [this](const cEvent&) { remove(); });
    // Runs last, so a mode that gets taken off the stage during modeInit already has its removal
    // listener.
    modeInit();
}

void cAppMode::update() { modeUpdate(); }

void cAppMode::remove() {
    // Both listeners go before modeRemove runs, so no frame update follows it.
    removeEventListener(m_removeListener);
    removeEventListener(m_updateListener);
    m_removeListener = 0;
    m_updateListener = 0;
    modeRemove();
}

void cAppMode::addScreenBackground() {
    cRovanel& root = *cRovanel::instance();
    auto back1 = std::make_shared<cImage>(cAssets::getTexture("MenuBackground01"));
    auto back2 = std::make_shared<cImage>(cAssets::getTexture("MenuBackground02"));
    // A picture 300 wide gets design x 250, which maps to the stage width minus 300 times the
    // scale, so it ends at the right edge.
    root.applyScaleFactor(*back2, cMain::m_originalWidth - back2->imageWidth(), 0.0);
    root.applyScaleFactor(*back1, 0.0, 0.0);
    back1->setX(back2->x() - back1->width() + 1.0);
    addChild(back1);
    addChild(back2);
}

std::shared_ptr<cButton> cAppMode::addRightColumnButton(const std::string& picture, double designY) {
    auto button = std::make_shared<cButton>(cAssets::getTexture(picture));
    cRovanel::instance()->applyScaleFactor(*button, 0.0, designY);
    button->setX(stageWidth() - button->width());
    addChild(button);
    return button;
}

std::shared_ptr<cImage> cAppMode::addScaledImage(const std::string& picture, double designX, double designY) {
    auto image = std::make_shared<cImage>(cAssets::getTexture(picture));
    cRovanel::instance()->applyScaleFactor(*image, designX, designY);
    addChild(image);
    return image;
}

// Off the stage there is no size to report and the result is 0, which would misplace anything laid
// out with it.
double cAppMode::stageWidth() const { return stage() ? stage()->stageWidth() : 0.0; }

double cAppMode::stageHeight() const { return stage() ? stage()->stageHeight() : 0.0; }
