#pragma once

#include <string>

#include "CFontFace.h"

namespace artgen {

// The game's bitmap font: the digits, the blank and "/", white with a dark outline, on one
// PNG page with its description in the AngelCode BMFont XML form.
class CFontBuilder {
public:
    static constexpr double SIZE = 40.0;   // pixel size the glyphs are drawn at
    static constexpr double OUTLINE = 3.0;  // outline width around each glyph
    static constexpr const char* CHARACTERS = "0123456789/ ";

    static bool build(const CFontFace& face, const std::string& pngPath, const std::string& xmlPath,
                      const std::string& pageFile, std::string& error);
};

}  // namespace artgen
