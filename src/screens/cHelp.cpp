/*
 * Shows the help window with two buttons, one leading to the level select and one opening a page;
 * modeInit connects them and modeRemove disconnects them.
 */
#include "cHelp.h"

#include "cRovanel.h"

void cHelp::modeInit() {
    addScreenBackground();
    addScaledImage("WindowHelp", 8.0, 16.0);

    m_buttonPlay = addRightColumnButton("buttonPlay", 120.0);
    m_buttonPlay->addTriggeredListener([this](const cEvent&) { onPlay(); });

    m_buttonMFG = addRightColumnButton("buttonMenuMFG", 264.0);
    m_buttonMFG->addTriggeredListener([this](const cEvent&) { onMFG(); });
}

void cHelp::modeRemove() {
    // The listeners capture this, so they must go when the screen does; both buttons must exist by
    // now.
    m_buttonPlay->removeEventListeners(cEventType::Triggered);
    m_buttonMFG->removeEventListeners(cEventType::Triggered);
}

void cHelp::onPlay() {
    cRovanel& root = *cRovanel::instance();
    root.playButtonSound();
    root.changeMode("LevelSelect");
}

void cHelp::onMFG() {
    cRovanel& root = *cRovanel::instance();
    root.playButtonSound();
    root.openUrl("Help");
}
