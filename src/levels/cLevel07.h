#pragma once

#include "cLevel.h"

// The first level played: a construction site from a left plain over the first save
// point, a dip and the raised block of the second save point to the garages of the finish.
class cLevel07 : public cLevel {
public:
    cLevelNode getLevelDescription() override;
};
