// The atlas frame list, on a texture of the atlas picture's size: every frame it keeps is a
// region of the picture that can be drawn.
#include <cmath>

#include "cFuzzScratch.h"
#include "platform/display/cImage.h"
#include "platform/display/cTextureAtlas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const cTexture::Ptr picture = cTexture::fromColor(4096, 1024, 0x808080);
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const cTextureAtlas::Ptr atlas = cTextureAtlas::parse(picture, text, "AtlasXml.xml", &error);
    if (!atlas) {
        FUZZ_CHECK(error.find("AtlasXml.xml") != std::string::npos);
        return 0;
    }
    int shown = 0;
    for (const std::string& name : atlas->getNames()) {
        const cTexture::Ptr frame = atlas->getTexture(name);
        FUZZ_CHECK(frame != nullptr);
        FUZZ_CHECK(std::isfinite(frame->width()) && std::isfinite(frame->height()));
        if (shown++ < 32) {
            cImage image(frame);
            image.getBounds(nullptr);
        }
    }
    atlas->getTextures("basic/");
    return 0;
}
