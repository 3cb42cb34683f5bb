#pragma once

#include <memory>
#include <string>

#include "platform/display/cTextureData.h"

// Reading and writing pictures with SDL_image.
class cSdlImage {
public:
    // Decodes a PNG (or any format SDL_image reads) into RGBA pixels; nullptr with a message
    // naming the file if it cannot be read or decoded.
    static std::shared_ptr<cTextureData> load(const std::string& path, std::string& error);
    // Writes RGBA pixels (width * height * 4 bytes) as a PNG.
    static bool savePng(const std::string& path, int width, int height, const std::uint8_t* rgba,
                        std::string* error = nullptr);
};
