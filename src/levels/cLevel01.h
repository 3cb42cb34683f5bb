#pragma once

#include "cLevel.h"

// The second level played, the longest course: from a house and a garage over a sand pit,
// along a long flat past a two-storey building with a water tower, down a valley, up a
// stony climb and over a second sand pit to the finish among fences and bushes.
class cLevel01 : public cLevel {
public:
    cLevelNode getLevelDescription() override;
};
