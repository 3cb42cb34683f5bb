#pragma once

#include "cLevel.h"

// Level 5. Its road and scenery are not laid yet: only the root of the tree.
class cLevel05 : public cLevel {
public:
    cLevelNode getLevelDescription() override {
        cLevelNode root;
        root.name = "level05";
        root.type = "movie clip";
        return root;
    }
};
