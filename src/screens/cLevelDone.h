#pragma once

#include <memory>
#include <string>

#include "cAppMode.h"
#include "platform/display/cImage.h"
#include "platform/display/cTextField.h"

// The level done screen: the stars and coins of the level just finished, then on to the next
// level, or after the last level back to the main menu.
class cLevelDone : public cAppMode {
public:
    static constexpr int COIN_FRAMES = 24;

    // "basic/coin100_" and the frame number in four digits.
    static std::string coinFrameName(int frame);

    const std::shared_ptr<cButton>& buttonPlay() const { return m_buttonPlay; }
    const std::shared_ptr<cButton>& buttonMenu() const { return m_buttonMenu; }
    const std::shared_ptr<cButton>& buttonMFG() const { return m_buttonMFG; }
    const std::shared_ptr<cImage>& coinGUI() const { return m_coinGUI; }
    int coinGUIFrame() const { return m_coinGUIFrame; }
    const std::shared_ptr<cTextField>& tfCoins() const { return m_tfCoins; }
    const std::shared_ptr<cSprite>& coinLine() const { return m_coinLine; }

protected:
    void modeInit() override;
    void modeUpdate() override;
    void modeRemove() override;

private:
    void addCoinLine(const cImage& panel);
    void onPlay();
    void onMenu();
    void onMFG();

    std::shared_ptr<cButton> m_buttonPlay;
    std::shared_ptr<cButton> m_buttonMenu;
    std::shared_ptr<cButton> m_buttonMFG;
    std::shared_ptr<cImage> m_coinGUI;
    int m_coinGUIFrame = 1;
    std::shared_ptr<cTextField> m_tfCoins;
    std::shared_ptr<cSprite> m_coinLine;
};
