#pragma once

#include "cLevel.h"

// The sixth level played: a short course over rock and grass that climbs steeply after the
// start, past three save points and along concrete slabs to the finish.
class cLevel05 : public cLevel {
public:
    cLevelNode getLevelDescription() override;
};
