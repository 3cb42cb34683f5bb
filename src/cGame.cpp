#include "cGame.h"

cGame::cGame() = default;
cGame::~cGame() = default;

void cGame::modeInit() {}
void cGame::modeUpdate() {}
void cGame::modeRemove() {}
