// The bitmap font description, on a page of the font picture's size, laid out in a text field.
#include "cFuzzScratch.h"
#include "platform/display/cBitmapFont.h"
#include "platform/display/cTextField.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const cTexture::Ptr page = cTexture::fromColor(512, 64, 0xFFFFFF);
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const cBitmapFont::Ptr font = cBitmapFont::parse(page, text, "FontArialXml.xml", &error);
    if (!font) {
        FUZZ_CHECK(error.find("FontArialXml.xml") != std::string::npos);
        return 0;
    }
    cBitmapFont::registerFont("FuzzFont", font);
    cTextField field(400, 40, "12 / 39 LEVEL 1, Try again!", "FuzzFont", 30);
    field.textBounds();
    field.setText("0123456789 /");
    field.textBounds();
    cBitmapFont::unregisterFont("FuzzFont");
    return 0;
}
