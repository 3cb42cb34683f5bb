/*
 * Builds the menu's controls under a black cover, which modeUpdate thins out by one FADE_STEP per
 * call. Each button's listener calls a handler here, which plays the click sound first and then
 * passes the action on to the shared cRovanel object. The cover pointer doubles as the fade state:
 * the fade runs while it is set, and updates do nothing once it is cleared.
 */
#include "cMainMenu.h"

#include "cRovanel.h"
#include "platform/display/cQuad.h"

void cMainMenu::modeInit() {
    cRovanel& root = *cRovanel::instance();
    const double W = stageWidth();
    const double H = stageHeight();

    addScreenBackground();

    m_buttonNewGame = addRightColumnButton("buttonPlay", 120.0);
    m_buttonNewGame->addTriggeredListener([this](const cEvent&) { onNewGame(); });

    m_buttonMFG = addRightColumnButton("buttonMenuMFG", 264.0);
    m_buttonMFG->addTriggeredListener([this](const cEvent&) { onMFG(); });

    m_buttonSound = std::make_shared<cButton>(root.getTextureForSoundButton());
    m_buttonSound->setScale(root.scaleFactor());
    m_buttonSound->setX(0.01 * W);
    // The button's height comes off as well, to keep the margin below it: a stage height of 600
    // and a button height of 50 give 600 - 50 - 6 = 544.
    m_buttonSound->setY(H - m_buttonSound->height() - 0.01 * H);
    m_buttonSound->addTriggeredListener([this](const cEvent&) { toggleSound(); });
    addChild(m_buttonSound);

    m_buttonMusic = std::make_shared<cButton>(root.getTextureForMusicButton());
    m_buttonMusic->setScale(root.scaleFactor());
    m_buttonMusic->setX(m_buttonSound->x());
    // Placed from the sound button, which must have its position by now. Buttons of equal height
    // get a gap of a tenth of that height.
    m_buttonMusic->setY(m_buttonSound->y() - 1.1 * m_buttonMusic->height());
    m_buttonMusic->addTriggeredListener([this](const cEvent&) { toggleMusic(); });
    addChild(m_buttonMusic);

    // The black cover lies over every control and takes every touch until it is gone.
    m_splashScreen = std::make_shared<cSprite>();
    m_splashScreen->addChild(std::make_shared<cQuad>(W, H, 0x000000));
    addChild(m_splashScreen);

    root.setCurrentLevel(1);
}

void cMainMenu::modeUpdate() {
    if (!m_splashScreen) return;
    const double alpha = m_splashScreen->alpha() - FADE_STEP;
    m_splashScreen->setAlpha(alpha);
    if (alpha <= 0.0) {
        removeChild(m_splashScreen);
        // Clearing the pointer stops later updates at the guard above, so initMusic is called once
        // per fade.
        m_splashScreen.reset();
        cRovanel::instance()->initMusic();
    }
}

void cMainMenu::modeRemove() {
    // The listeners hold a raw this, so they must not outlive the screen. The pointers are used
    // unchecked, which requires that modeInit has run.
    for (const auto& button : {m_buttonNewGame, m_buttonMFG, m_buttonSound, m_buttonMusic}) {
        button->removeEventListeners(cEventType::Triggered);
    }
}

void cMainMenu::onNewGame() {
    cRovanel& root = *cRovanel::instance();
    root.playButtonSound();
    root.changeMode("Help");
}

void cMainMenu::onMFG() {
    cRovanel& root = *cRovanel::instance();
    root.playButtonSound();
    root.openUrl("Menu");
}

void cMainMenu::toggleSound() {
    cRovanel& root = *cRovanel::instance();
    root.playButtonSound();  // while the old setting still holds
    root.toggleSound();
    // Both states take the texture fetched after the switch, so the button shows the new setting
    // whether pressed or not.
    m_buttonSound->setUpState(root.getTextureForSoundButton());
    m_buttonSound->setDownState(root.getTextureForSoundButton());
}

void cMainMenu::toggleMusic() {
    cRovanel& root = *cRovanel::instance();
    root.playButtonSound();
    root.toggleMusic();
    m_buttonMusic->setUpState(root.getTextureForMusicButton());
    m_buttonMusic->setDownState(root.getTextureForMusicButton());
}
