#pragma once

#include <span>

#include "cLevelPlacement.h"

// What every clip of one name holds: its children in draw order, back to front. Each
// clip name of a level stands for exactly one composition.
struct cLevelComposition {
    const char* name;
    std::span<const cLevelPlacement> children;
};
