#pragma once

#include "cLevel.h"

// The seventh level played: a building site from the concrete shell at the left end over the
// rise with its excavator, the low ground and the high ground to the stacked crates and the
// garages after the third save point, and on to the finish beside the second excavator.
class cLevel06 : public cLevel {
public:
    cLevelNode getLevelDescription() override;
};
