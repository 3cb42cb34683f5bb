/*
 * Lays out the levels from the saved progress and starts the one whose button is released.
 * modeInit reads the save data once and makes buttons for opened levels and plain pictures for the
 * rest. The buttons share one handler, onPlay, which finds the touched one by its place in
 * m_buttonLvls and takes that place plus one as the level.
 */
#include "cLevelSelect.h"

#include <string>

#include "cAssets.h"
#include "cMain.h"
#include "cRovanel.h"
#include "cSaveData.h"
#include "platform/display/cImage.h"
#include "platform/services/cStatsClient.h"

void cLevelSelect::modeInit() {
    cRovanel& root = *cRovanel::instance();
    root.setGameScore(0);

    addScreenBackground();
    addScaledImage("WindowMenu", 8.0, 8.0);

    const cSaveData data = root.loadData();
    const int opened = data.numLevelsOpened();

    for (int k = 1; k <= root.numLevels(); ++k) {
        // Level 5 gives column 1 and row 1, so it stands at x 136 and y 144.
        const int column = (k - 1) % 3;
        const int row = (k - 1) / 3;
        const double x = 32.0 + 104.0 * column;
        const double y = 32.0 + 112.0 * row;
        const std::string picture = "buttonLvl0" + std::to_string(k);
        // Opened levels run from 1 without gaps, so index i in m_buttonLvls is level i + 1, as
        // onPlay expects.
        if (k <= opened) {
            auto button = std::make_shared<cButton>(cAssets::getTexture(picture));
            const double H = button->height();
            const int stars = data.getStars(k);
            for (int s = 1; s <= 3; ++s) {
                auto star = std::make_shared<cImage>(cAssets::getTexture(s <= stars ? "imageStarSmall" : "imageStarSmall_d"));
                const double w = star->width();
                const double h = star->height();
                // Measured before applyScaleFactor, in the button's own units. Stars 20 wide stand
                // at -1, 19 and 39.
                star->setX((s - 1) * w - 0.05 * w);
                star->setY(H - 1.1 * h);
                button->addChild(star);
            }
            root.applyScaleFactor(*button, x, y);
            // Turns off the button's own shrinking, since onPlay does it by hand.
            button->setScaleWhenDown(1.0);
            button->addTouchListener([this](const cEvent& event) { onPlay(event); });
            addChild(button);
            m_buttonLvls.push_back(button);
            // One value serves all the buttons, which holds while they share the same scale.
            m_buttonOriginalScale = button->scaleX();
        } else {
            addScaledImage(picture + "_d", x, y);
        }
    }

    root.log("levels opened: " + std::to_string(opened));
    for (int i = 1; i <= root.numLevels(); ++i) {
        root.log("level " + std::to_string(i) + " stars: " + std::to_string(data.getStars(i)));
    }

    m_buttonBack = addRightColumnButton("buttonMainMenu", 304.0);
    m_buttonBack->addTriggeredListener([this](const cEvent&) { onBack(); });
}

void cLevelSelect::modeRemove() {
    for (const auto& button : m_buttonLvls) button->removeEventListeners(cEventType::Touch);
    m_buttonBack->removeEventListeners(cEventType::Triggered);
}

void cLevelSelect::onPlay(const cEvent& event) {
    cRovanel& root = *cRovanel::instance();
    for (std::size_t i = 0; i < m_buttonLvls.size(); ++i) {
        // A copy of the pointer, so the button stays alive while this handler uses it.
        const std::shared_ptr<cButton> button = m_buttonLvls[i];
        if (event.getTouch(button.get(), cTouchPhase::Ended)) {
            root.playButtonSound();
            root.setCurrentLevel(static_cast<std::int32_t>(i) + 1);
            // The scale is restored before the shift back, so that both shifts use the full size
            // and cancel out.
            button->setScale(m_buttonOriginalScale);
            button->setX(button->x() - 0.05 * button->width());
            button->setY(button->y() - 0.05 * button->height());
            if (cMain::useStats()) {
                if (cStatsClient* stats = cMain::stats()) stats->logPlay();
            }
            root.changeMode("Game");
            // Leaves at once, as the mode has changed and the loop must not go on over this
            // screen's buttons.
            return;
        }
        if (event.getTouch(button.get(), cTouchPhase::Began)) {
            // Moved before shrinking: a button 100 wide shifts by 5 and shrinks to 90, which
            // leaves 5 on either side and keeps it centred.
            button->setX(button->x() + 0.05 * button->width());
            button->setY(button->y() + 0.05 * button->height());
            button->setScaleX(0.9 * button->scaleX());
            button->setScaleY(0.9 * button->scaleY());
        }
    }
}

void cLevelSelect::onBack() {
    cRovanel& root = *cRovanel::instance();
    root.playButtonSound();
    root.changeMode("MainMenu");
}
