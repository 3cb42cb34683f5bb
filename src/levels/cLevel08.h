#pragma once

#include "cLevel.h"

// The eighth level played: a flat start past two building sites, a pit, a flat middle
// stretch below a hill, and a long climb with a lower band and an upper shelf up to the
// finish plateau.
class cLevel08 : public cLevel {
public:
    cLevelNode getLevelDescription() override;
};
