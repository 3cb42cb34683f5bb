// The replay text: what parses writes back as text that parses to the same replay.
#include "cFuzzScratch.h"
#include "cReplay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    cReplay replay;
    std::string error;
    if (!cReplay::parse(text, replay, error)) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    FUZZ_CHECK(replay.level >= cReplay::FIRST_LEVEL && replay.level <= cReplay::LAST_LEVEL);
    cReplay again;
    FUZZ_CHECK(cReplay::parse(replay.toText(), again, error));
    FUZZ_CHECK(again.level == replay.level && again.frames == replay.frames);
    return 0;
}
