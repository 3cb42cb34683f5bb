/*
 * Builds the result screen from the figures cRovanel keeps for the last level, and turns a coin
 * while it is shown. modeInit chooses the picture and button by whether this was the last level,
 * then has addCoinLine lay out the coin count over the stats panel. modeUpdate changes the texture
 * of the coin made there, so modeInit must have run first.
 */
#include "cLevelDone.h"

#include <cstdio>

#include "cAssets.h"
#include "cRateAPI.h"
#include "cRovanel.h"

std::string cLevelDone::coinFrameName(int frame) {
    // Padded with zeros, so 7 gives "basic/coin100_0007"; 16 characters hold any 32-bit int.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04d", frame);
    return std::string("basic/coin100_") + digits;
}

void cLevelDone::modeInit() {
    cRovanel& root = *cRovanel::instance();

    addScreenBackground();
    addScaledImage("WindowMenu", 8.0, 8.0);
    const std::shared_ptr<cImage> panel = addScaledImage("imageStats", 24.0, 112.0);

    // Only one of m_buttonMenu and m_buttonPlay is made, and the other stays null, which
    // modeRemove allows for. onPlay adds 1 to the level without a check of its own and relies on
    // this branch to keep it off the last level.
    if (root.currentLevel() == root.numLevels()) {
        addScaledImage("imageYouWon", 16.0, 48.0);
        m_buttonMenu = addRightColumnButton("buttonMainMenu", 120.0);
        m_buttonMenu->addTriggeredListener([this](const cEvent&) { onMenu(); });
    } else {
        addScaledImage("imageDone", 16.0, 48.0);
        m_buttonPlay = addRightColumnButton("buttonPlay", 120.0);
        m_buttonPlay->addTriggeredListener([this](const cEvent&) { onPlay(); });
    }

    for (int i = 0; i < 3; ++i) {
        // With 2 stars, those at x 48 and 128 are lit and the one at 208 is dim.
        addScaledImage(i < root.lastLevelStars() ? "imageStarBig" : "imageStarBig_d", 48.0 + 80.0 * i, 271.0);
    }

    m_buttonMFG = addRightColumnButton("buttonMenuMFG", 255.0);
    m_buttonMFG->addTriggeredListener([this](const cEvent&) { onMFG(); });

    addCoinLine(*panel);

    const int level = root.currentLevel();
    if (level == 3 || level == 6 || level == 8) cRateAPI::customEvent();
}

void cLevelDone::addCoinLine(const cImage& panel) {
    cRovanel& root = *cRovanel::instance();
    const double s = root.scaleFactor();

    m_coinLine = std::make_shared<cSprite>();

    m_coinGUIFrame = 1;
    m_coinGUI = std::make_shared<cImage>(cAssets::getAtlas()->getTexture(coinFrameName(m_coinGUIFrame)));
    if (m_coinGUI->imageWidth() > 0.0 && m_coinGUI->imageHeight() > 0.0) {
        m_coinGUI->setWidth(30.0 * s);
        m_coinGUI->setHeight(30.0 * s);
    }
    m_coinLine->addChild(m_coinGUI);

    auto guiX = std::make_shared<cImage>(cAssets::getTexture("guiX"));
    guiX->setScale(s);
    guiX->setX(1.1 * m_coinGUI->width());
    // Half of the coin's 30 units is 15, so the sign is centred on the coin's height.
    guiX->setY(15.0 * s - guiX->height() / 2.0);
    m_coinLine->addChild(guiX);

    const std::string text =
        std::to_string(root.lastLevelScores()) + " / " + std::to_string(root.lastLevelCoinsTotal());
    // The text follows the coin's height: a coin 30 high gives a font size of 27.
    const double h = m_coinGUI->height();
    // A wide field first, to measure the laid-out text; then a tenth more than the text.
    m_tfCoins = std::make_shared<cTextField>(1000.0 * h, h, text, "GameFont", 0.9 * h, 0xFFFFFF);
    m_tfCoins->setHAlign(cHAlign::Left);
    m_tfCoins->setVAlign(cVAlign::Center);
    m_tfCoins->setBorder(false);
    m_tfCoins->setWidth(1.1 * m_tfCoins->textBounds().width);
    m_tfCoins->setX(guiX->x() + 1.1 * guiX->width());
    m_tfCoins->setY(0.0);
    m_coinLine->addChild(m_tfCoins);

    m_coinLine->setX(panel.x() + panel.width() / 2.0 - m_coinLine->width() / 2.0);
    m_coinLine->setY(panel.y() + panel.height() / 3.0 - m_coinLine->height() / 2.0);
    addChild(m_coinLine);
}

void cLevelDone::modeUpdate() {
    ++m_coinGUIFrame;
    // Frames run from 1 to COIN_FRAMES, so 24 is still shown and 25 becomes 1.
    if (m_coinGUIFrame >= COIN_FRAMES + 1) m_coinGUIFrame = 1;
    m_coinGUI->setTexture(cAssets::getAtlas()->getTexture(coinFrameName(m_coinGUIFrame)));
}

void cLevelDone::modeRemove() {
    for (const auto& button : {m_buttonPlay, m_buttonMenu, m_buttonMFG}) {
        if (button) button->removeEventListeners(cEventType::Triggered);
    }
}

void cLevelDone::onPlay() {
    cRovanel& root = *cRovanel::instance();
    root.playButtonSound();
    root.setCurrentLevel(root.currentLevel() + 1);
    root.changeMode("Game");
}

void cLevelDone::onMenu() {
    cRovanel& root = *cRovanel::instance();
    root.playButtonSound();
    root.changeMode("MainMenu");
}

void cLevelDone::onMFG() {
    cRovanel& root = *cRovanel::instance();
    root.playButtonSound();
    root.openUrl("LvL_complete");
}
