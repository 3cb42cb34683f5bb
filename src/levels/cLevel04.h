#pragma once

#include "cLevel.h"

// The fifth level played: from a start plateau through a cave, a valley and a pit, back up a
// staircase to a ledge beside a tall rock and along an upper route to the finish plateau.
class cLevel04 : public cLevel {
public:
    cLevelNode getLevelDescription() override;
};
