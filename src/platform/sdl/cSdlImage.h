#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/cTextureData.h"

// Reading pictures (PNG, through libpng) and writing snapshots (through SDL_image).
//
// A picture is decoded whole or refused: a file that is not a PNG, is truncated or damaged
// in its pixel data, or is larger than the bounds below gives nullptr and a message naming the
// file. Reading never waits: the decoder's input ends where the file ends and a read past it
// is an error (SDL_image's reader instead hands the decoder nothing at the end of the file and
// lets it go on, which loops for ever on some truncated files). Damaged ancillary chunks
// (text, background colour, ...) are skipped without a word, as the picture does not need them.
class cSdlImage {
public:
    static constexpr std::size_t MAX_FILE_BYTES = 64u << 20;
    static constexpr std::uint32_t MAX_SIDE = 16384;
    static constexpr std::uint64_t MAX_PIXELS = 4096u * 4096u;

    // Decodes the PNG file into RGBA pixels.
    static std::shared_ptr<cTextureData> load(const std::string& path, std::string& error);
    // The same for the bytes of a file; name stands for the file in messages.
    static std::shared_ptr<cTextureData> decodePng(const std::uint8_t* data, std::size_t size, const std::string& name,
                                                   std::string& error);
    // Writes RGBA pixels (width * height * 4 bytes) as a PNG.
    static bool savePng(const std::string& path, int width, int height, const std::uint8_t* rgba,
                        std::string* error = nullptr);
};
