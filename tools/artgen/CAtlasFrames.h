#pragma once

#include <string>
#include <vector>

#include "CFontFace.h"
#include "SArtItem.h"

namespace artgen {

// Which routine draws which atlas frame: the game's own frames (buggy body and wheel,
// coin spins, static coins) here, the level scenery through scenery/Scenery.h.
class CAtlasFrames {
public:
    // The frames the game builds names for itself, in a fixed order.
    static std::vector<std::string> gameFrames();
    // Reads a frame list (one name a line; blank lines and lines starting with # skipped).
    static bool readList(const std::string& path, std::vector<std::string>& names, std::string& error);
    // The union of the game's frames and the listed ones, each once, in a fixed order, each
    // with its drawing. Fails naming the first frame that no routine draws.
    static bool collect(const std::vector<std::string>& listed, const CFontFace& bold, const CFontFace& regular,
                        std::vector<SArtItem>& out, std::string& error);
};

}  // namespace artgen
