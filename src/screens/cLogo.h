#pragma once

#include <cstdint>
#include <memory>

#include "cAppMode.h"

// The first screen: the company logo on white for five seconds, then a fade to black and on
// to the main menu.
class cLogo : public cAppMode {
public:
    static constexpr std::int32_t WAIT_FRAMES = 24 * 5;
    static constexpr double FADE_STEP = 0.05;

    int wait() const { return m_wait; }
    const std::shared_ptr<cSprite>& splashScreen() const { return m_splashScreen; }

protected:
    void modeInit() override;
    void modeUpdate() override;
    void modeRemove() override;

private:
    std::int32_t m_wait = WAIT_FRAMES;
    std::shared_ptr<cSprite> m_splashScreen;
};
