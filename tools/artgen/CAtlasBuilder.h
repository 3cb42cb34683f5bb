#pragma once

#include <string>
#include <vector>

#include "SArtItem.h"

namespace artgen {

// Packs atlas frames onto one page and writes the page PNG and its frame list in the
// common TextureAtlas XML form (<TextureAtlas imagePath><SubTexture name x y width height/>).
class CAtlasBuilder {
public:
    static constexpr int MAX_SIDE = 4096;

    struct SResult {
        int width = 0;
        int height = 0;
        long long frameArea = 0;  // sum of the frames' own areas
        bool fitsMaxSide = true;
    };

    // Frames keep their full size (nothing is trimmed). Names must be unique. A frame with a
    // scale above 1 takes scale times its size on the page and says so in a scale attribute.
    static bool build(const std::vector<SArtItem>& frames, const std::string& pngPath, const std::string& xmlPath,
                      const std::string& imagePath, SResult& result, std::string& error);
};

}  // namespace artgen
