// The settings file from the storage folder.
#include <optional>

#include "cFuzzScratch.h"
#include "cMemoryStorage.h"
#include "platform/services/cSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    cMemoryStorage storage;
    storage.write(cSettings::FILE_NAME, std::vector<std::uint8_t>(data, data + size));
    const cSettings settings =
        cSettings::load(&storage, [](const std::string&) -> std::optional<std::string> { return std::nullopt; });
    for (const char* name : {cSettings::ANALYTICS_KEY, cSettings::STATS_GAME_ID, cSettings::STATS_GUID,
                             cSettings::STATS_API_KEY}) {
        const std::string shown = settings.describe(name);
        // For these four names the description may tell only whether a value is present, never the
        // value itself, whatever the file holds.
        FUZZ_CHECK(shown == std::string(name) + "=<set>" || shown == std::string(name) + "=<empty>");
    }
    settings.describe(cSettings::PROMO_HOST);
    return 0;
}
