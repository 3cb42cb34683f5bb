#pragma once

#include "cLevel.h"

// Level 9. Its road and scenery are not laid yet: only the root of the tree.
class cLevel09 : public cLevel {
public:
    cLevelNode getLevelDescription() override {
        cLevelNode root;
        root.name = "level09";
        root.type = "movie clip";
        return root;
    }
};
