// The pause and restart dialogs and their buttons.
#include "cGame.h"

#include "cGameServices.h"

void cGame::onMenu() {
    cGameServices::playButtonSound();
    // If a dialog is already up, showMenu() leaves it as it is and only the click is requested.
    showMenu(true);
}

void cGame::onMenuRestart() {
    cGameServices::playButtonSound();
    showMenuRestartLevel(true);
}

void cGame::onResume() {
    cGameServices::playButtonSound();
    showMenu(false);
}

void cGame::onMainMenu() {
    // The restart dialog puts its OK button in the same member, but connects it to
    // onRestartLevel() instead.
    cGameServices::playButtonSound();
    cGameServices::changeMode("MainMenu");
}

void cGame::onMoreFreeGames2() { cGameServices::openUrl("Ingame_Menu"); }

void cGame::toggleSound() {
    cGameServices::playButtonSound();
    // Toggle before asking for the texture, so that the picture matches the new setting. The click
    // is requested before the toggle, under the old setting.
    cGameServices::toggleSound();
    cTexture::Ptr t = cGameServices::getTextureForSoundButton();
    // Both states get the same picture, or a press would bring back the one from before the
    // toggle.
    m_buttonSound->setUpState(t);
    m_buttonSound->setDownState(t);
}

void cGame::toggleMusic() {
    // Same order as in toggleSound(). Only showMenu() makes m_buttonMusic and connects this
    // handler, so the button exists whenever the handler is called by it.
    cGameServices::playButtonSound();
    cGameServices::toggleMusic();
    cTexture::Ptr t = cGameServices::getTextureForMusicButton();
    m_buttonMusic->setUpState(t);
    m_buttonMusic->setDownState(t);
}

void cGame::onResumeRestart() {
    cGameServices::playButtonSound();
    showMenuRestartLevel(false);
}

void cGame::onRestartLevel() {
    cGameServices::playButtonSound();
    // Closes the dialog, then enters the "Game" mode anew; the level is not reset in place.
    showMenuRestartLevel(false);
    cGameServices::changeMode("Game");
}

void cGame::closeDialog() {
    // Serves both dialogs. The list holds pointers to the members, so reset() empties the members
    // themselves; the restart dialog leaves three of them null and these are skipped. With no
    // dialog open, nothing happens.
    for (auto* button : {&m_buttonResume, &m_buttonMainMenu, &m_buttonMFGMenu, &m_buttonSound, &m_buttonMusic}) {
        if (*button) {
            (*button)->removeEventListeners(cEventType::Triggered);
            removeChild(*button);
            button->reset();
        }
    }
    if (m_menuWindow) {
        removeChild(m_menuWindow);
        m_menuWindow.reset();
    }
    if (m_menuFade) {
        removeChild(m_menuFade);
        // This is what lets modeUpdate() run the play again and lets another dialog open.
        m_menuFade.reset();
    }
}

void cGame::showMenu(bool show) {
    // Closes whichever dialog is open, not just the pause menu.
    if (!show) {
        closeDialog();
        return;
    }
    if (m_menuFade) {
        return;  // one dialog at a time
    }
    const double W = cGameServices::stageWidth();
    const double H = cGameServices::stageHeight();
    // Covers the whole stage at 70 percent black. While this pointer is set, it also marks a
    // dialog as open for modeUpdate() and isDialogOpen().
    m_menuFade = std::make_shared<cQuad>(W, H, 0x000000);
    m_menuFade->setAlpha(0.7);
    m_menuWindow = std::make_shared<cImage>(cGameServices::getTexture("WindowMenu"));
    m_buttonMainMenu = std::make_shared<cButton>(cGameServices::getTexture("buttonMainMenu_v2"));
    m_buttonResume = std::make_shared<cButton>(cGameServices::getTexture("buttonResume"));
    m_buttonMFGMenu = std::make_shared<cButton>(cGameServices::getTexture("buttonMenuMFG"));
    m_buttonSound = std::make_shared<cButton>(cGameServices::getTextureForSoundButton());
    m_buttonMusic = std::make_shared<cButton>(cGameServices::getTextureForMusicButton());
    // All parts are scaled before any width or height is read, because the layout below works with
    // drawn sizes. The raw pointers serve this loop only; the members own the objects.
    for (cDisplayObject* o : std::initializer_list<cDisplayObject*>{m_menuWindow.get(), m_buttonMainMenu.get(),
                                                                    m_buttonResume.get(), m_buttonMFGMenu.get(),
                                                                    m_buttonSound.get(), m_buttonMusic.get()}) {
        o->setScale(cGameServices::scaleFactor());
    }
    const double winW = m_menuWindow->width();
    const double winH = m_menuWindow->height();
    const double X = (W - winW) / 2.0;
    const double Y = (H - winH) / 2.0;
    // One button width spaces both pairs around the window's centre. With sw 100 and the centre at
    // 400, the left button starts at 290 and the right one at 410, which leaves a gap of 20
    // between buttons of that width.
    const double sw = m_buttonSound->width();
    m_menuWindow->setPosition(X, Y);
    m_buttonMFGMenu->setPosition(X + winW / 2.0 - m_buttonMFGMenu->width() / 2.0, Y + 0.08 * winH);
    // The middle row starts 5 percent of the window height below the top button. With Y 100, winH
    // 400 and a button 50 high, that button sits at 132 and the row at 202.
    const double T = m_buttonMFGMenu->y() + 0.05 * winH + m_buttonMFGMenu->height();
    m_buttonResume->setPosition(X + winW / 2.0 - 1.1 * sw, T);
    m_buttonMainMenu->setPosition(X + winW / 2.0 + 0.1 * sw, T);
    m_buttonSound->setPosition(X + winW / 2.0 - 1.1 * sw, Y + winH - m_buttonSound->height() - 0.08 * winH);
    m_buttonMusic->setPosition(X + winW / 2.0 + 0.1 * sw, m_buttonSound->y());

    // The order of adding is the order of drawing: fade over the play, window over the fade,
    // buttons on top.
    addChild(m_menuFade);
    addChild(m_menuWindow);
    addChild(m_buttonMainMenu);
    addChild(m_buttonResume);
    addChild(m_buttonMFGMenu);
    addChild(m_buttonSound);
    addChild(m_buttonMusic);
    // The handlers capture this; closeDialog() removes them before it drops the buttons.
    m_buttonMainMenu->addTriggeredListener([this](const cEvent&) { onMainMenu(); });
    m_buttonResume->addTriggeredListener([this](const cEvent&) { onResume(); });
    m_buttonMFGMenu->addTriggeredListener([this](const cEvent&) { onMoreFreeGames2(); });
    m_buttonSound->addTriggeredListener([this](const cEvent&) { toggleSound(); });
    m_buttonMusic->addTriggeredListener([this](const cEvent&) { toggleMusic(); });
}

void cGame::showMenuRestartLevel(bool show) {
    if (!show) {
        closeDialog();
        return;
    }
    // Shared with the pause menu, so neither dialog can open over the other.
    if (m_menuFade) {
        return;
    }
    const double W = cGameServices::stageWidth();
    const double H = cGameServices::stageHeight();
    const double s = cGameServices::scaleFactor();
    m_menuFade = std::make_shared<cQuad>(W, H, 0x000000);
    m_menuFade->setAlpha(0.7);
    m_menuWindow = std::make_shared<cImage>(cGameServices::getTexture("windowReplay"));
    // The pause menu's members are reused: m_buttonMainMenu holds OK and m_buttonResume holds
    // Cancel, so closeDialog() needs no second list.
    m_buttonMainMenu = std::make_shared<cButton>(cGameServices::getTexture("buttonOk"));
    m_buttonResume = std::make_shared<cButton>(cGameServices::getTexture("buttonCancel"));
    m_menuWindow->setScale(s);
    m_buttonMainMenu->setScale(s);
    m_buttonResume->setScale(s);
    const double winW = m_menuWindow->width();
    const double winH = m_menuWindow->height();
    const double X = (W - winW) / 2.0;
    const double Y = (H - winH) / 2.0;
    m_menuWindow->setPosition(X, Y);
    // Each button stays 0.15 of its own width away from the centre. At 100 wide, OK spans -115 to
    // -15 and Cancel 15 to 115 around it.
    m_buttonMainMenu->setPosition(X + winW / 2.0 - 1.15 * m_buttonMainMenu->width(), Y + 0.5 * winH);
    m_buttonResume->setPosition(X + winW / 2.0 + 0.15 * m_buttonResume->width(), Y + 0.5 * winH);
    addChild(m_menuFade);
    addChild(m_menuWindow);
    addChild(m_buttonMainMenu);
    addChild(m_buttonResume);
    m_buttonMainMenu->addTriggeredListener([this](const cEvent&) { onRestartLevel(); });
    m_buttonResume->addTriggeredListener([this](const cEvent&) { onResumeRestart(); });
}
