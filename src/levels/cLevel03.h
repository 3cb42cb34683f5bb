#pragma once

#include "cLevel.h"

// Level 3. Its road and scenery are not laid yet: only the root of the tree.
class cLevel03 : public cLevel {
public:
    cLevelNode getLevelDescription() override {
        cLevelNode root;
        root.name = "level03";
        root.type = "movie clip";
        return root;
    }
};
