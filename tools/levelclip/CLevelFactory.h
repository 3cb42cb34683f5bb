#pragma once

#include <memory>
#include <vector>

#include "cLevel.h"

// The level classes that the tools can open, by their class number (7 for cLevel07, the
// first level played). A class is offered once its description has landed in the levels
// library; the CMake of this folder tells which ones have.
class CLevelFactory {
public:
    // A new level object, or nullptr for a class number that is not offered.
    static std::unique_ptr<cLevel> create(int classNumber);
    static std::vector<int> available();
    // "exLevel7_collision" for 7.
    static const char* collisionClipName(int classNumber);
};
