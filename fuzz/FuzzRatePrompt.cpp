// The rate prompt's counts file: whatever it holds, the counts stay in range and what is
// written back reads back the same.
#include "cFuzzScratch.h"
#include "cMemoryStorage.h"
#include "platform/services/cRatePrompt.h"
#include "platform/services/cRecordingLog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    cMemoryStorage storage;
    storage.write(cRatePrompt::FILE_NAME, std::vector<std::uint8_t>(data, data + size));
    cRecordingLog log;
    cRatePrompt prompt(&storage, log);
    FUZZ_CHECK(prompt.launchCount() >= 0 && prompt.launchCount() <= 1000000000);
    FUZZ_CHECK(prompt.eventCount() >= 0 && prompt.eventCount() <= 1000000000);
    prompt.create("", "Rate this App", "m", "a", "b", "c", 0, 3, 1, 0);
    prompt.appLaunched();
    prompt.customEvent();
    const cRatePrompt again(&storage, log);
    FUZZ_CHECK(again.launchCount() == prompt.launchCount() && again.eventCount() == prompt.eventCount());
    return 0;
}
