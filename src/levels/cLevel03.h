#pragma once

#include "cLevel.h"

// The fourth level played: from the start stretch over a drop into a lower band with three
// hollows of coins under an upper band, up onto the plateau of crate stacks, a garage and
// houses to the finish at the level's highest point.
class cLevel03 : public cLevel {
public:
    cLevelNode getLevelDescription() override;
};
