#pragma once

#include <memory>

#include "cAppMode.h"

// The main menu: fades in from black, makes and starts the music once the black is gone,
// and offers play, the cross-promotion page and the sound and music switches.
class cMainMenu : public cAppMode {
public:
    static constexpr double FADE_STEP = 0.05;

    const std::shared_ptr<cButton>& buttonNewGame() const { return m_buttonNewGame; }
    const std::shared_ptr<cButton>& buttonMFG() const { return m_buttonMFG; }
    const std::shared_ptr<cButton>& buttonSound() const { return m_buttonSound; }
    const std::shared_ptr<cButton>& buttonMusic() const { return m_buttonMusic; }
    const std::shared_ptr<cSprite>& splashScreen() const { return m_splashScreen; }

protected:
    void modeInit() override;
    void modeUpdate() override;
    void modeRemove() override;

private:
    void onNewGame();
    void onMFG();
    void toggleSound();
    void toggleMusic();

    std::shared_ptr<cButton> m_buttonNewGame;
    std::shared_ptr<cButton> m_buttonMFG;
    std::shared_ptr<cButton> m_buttonSound;
    std::shared_ptr<cButton> m_buttonMusic;
    std::shared_ptr<cSprite> m_splashScreen;
};
