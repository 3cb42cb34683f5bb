#pragma once

#include "cLevelNode.h"

// The base of the nine level classes. Each returns a freshly made description tree, owned
// by the caller, on every call.
class cLevel {
public:
    virtual ~cLevel() = default;
    virtual cLevelNode getLevelDescription() { return cLevelNode{}; }
};
