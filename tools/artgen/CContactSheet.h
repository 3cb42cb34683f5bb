#pragma once

#include <string>
#include <vector>

#include "CFontFace.h"
#include "SArtItem.h"

namespace artgen {

// Overview pictures for people: every image and frame, labelled, on one sheet; and the
// buggy in all its lean frames.
class CContactSheet {
public:
    struct SSection {
        std::string title;
        std::vector<SArtItem> items;
    };

    // Each item in a cell, scaled down when larger than the cell, over a checkerboard so
    // transparency shows, with its name and size beneath.
    static bool write(const std::vector<SSection>& sections, const CFontFace& font, const std::string& path,
                      std::string& error);
    // The 21 body frames with both wheels, as the game places them, three times enlarged,
    // with markers, death points and the ground line of flat ground.
    static bool writeVehicle(const CFontFace& bold, const CFontFace& regular, const std::string& path,
                             std::string& error);
};

}  // namespace artgen
