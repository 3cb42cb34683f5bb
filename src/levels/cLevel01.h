#pragma once

#include "cLevel.h"

// Level 1. Its road and scenery are not laid yet: only the root of the tree.
class cLevel01 : public cLevel {
public:
    cLevelNode getLevelDescription() override {
        cLevelNode root;
        root.name = "level01";
        root.type = "movie clip";
        return root;
    }
};
