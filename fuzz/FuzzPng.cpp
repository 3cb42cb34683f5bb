// The picture loader on a file: decoded whole, within its bounds, or refused with a message
// naming the file; never a hang (the fuzzer's time limit catches one).
#include "cFuzzScratch.h"
#include "platform/sdl/cSdlImage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = cFuzzScratch::write("picture.png", data, size);
    std::string error;
    const auto picture = cSdlImage::load(path, error);
    if (!picture) {
        FUZZ_CHECK(error.find(path) != std::string::npos);
        return 0;
    }
    FUZZ_CHECK(picture->width() >= 1 && picture->height() >= 1);
    FUZZ_CHECK(static_cast<std::uint64_t>(picture->width()) * static_cast<std::uint64_t>(picture->height()) <=
               cSdlImage::MAX_PIXELS);
    FUZZ_CHECK(picture->pixels().size() ==
               static_cast<std::size_t>(picture->width()) * static_cast<std::size_t>(picture->height()) * 4);
    picture->pixelAt(picture->width() - 1, picture->height() - 1);
    return 0;
}
