#pragma once

#include "cLevel.h"

// Level 2. Its road and scenery are not laid yet: only the root of the tree.
class cLevel02 : public cLevel {
public:
    cLevelNode getLevelDescription() override {
        cLevelNode root;
        root.name = "level02";
        root.type = "movie clip";
        return root;
    }
};
