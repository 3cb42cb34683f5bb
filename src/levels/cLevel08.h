#pragma once

#include "cLevel.h"

// Level 8. Its road and scenery are not laid yet: only the root of the tree.
class cLevel08 : public cLevel {
public:
    cLevelNode getLevelDescription() override {
        cLevelNode root;
        root.name = "level08";
        root.type = "movie clip";
        return root;
    }
};
