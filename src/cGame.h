#pragma once

#include "cAppMode.h"

// The game-play mode: builds the current level and runs its play.
class cGame : public cAppMode {
public:
    cGame();
    ~cGame() override;

protected:
    void modeInit() override;
    void modeUpdate() override;
    void modeRemove() override;
};
