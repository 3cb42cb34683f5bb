#pragma once

#include "cLevel.h"

// Level 6. Its road and scenery are not laid yet: only the root of the tree.
class cLevel06 : public cLevel {
public:
    cLevelNode getLevelDescription() override {
        cLevelNode root;
        root.name = "level06";
        root.type = "movie clip";
        return root;
    }
};
