#pragma once

#include <string>

#include "platform/vector/cVectorClip.h"

// A vector clip that hides itself as soon as it is made.
class CInvisibleMovie : public cVectorClip {
public:
    explicit CInvisibleMovie(std::string name = "");
};
