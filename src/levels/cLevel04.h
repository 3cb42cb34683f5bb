#pragma once

#include "cLevel.h"

// Level 4. Its road and scenery are not laid yet: only the root of the tree.
class cLevel04 : public cLevel {
public:
    cLevelNode getLevelDescription() override {
        cLevelNode root;
        root.name = "level04";
        root.type = "movie clip";
        return root;
    }
};
