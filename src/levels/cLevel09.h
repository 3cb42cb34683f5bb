#pragma once

#include "cLevel.h"

// The ninth and last level played: floors rising in steps past a trough to a rock with a lower
// cave, an upper tier and a lower floor, a second upper tier, a steep climb, a drop, and the
// last climb to the final floor.
class cLevel09 : public cLevel {
public:
    cLevelNode getLevelDescription() override;
};
