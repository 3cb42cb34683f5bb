#pragma once

#include "cLevel.h"

// The third level played: a small town from the start plain past the house front, two
// cement-block walls and two grassy hills to the finish high up on the right.
class cLevel02 : public cLevel {
public:
    cLevelNode getLevelDescription() override;
};
