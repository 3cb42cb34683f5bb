// The progress file as the game reads it: whatever the file holds gives a usable record (the
// numbers that are there as stored, the levels opened at least 1), and a level's end writes a
// 40-byte file that reads back as the record it wrote.
#include <iostream>
#include <sstream>

#include "cFuzzScratch.h"
#include "cGameServices.h"
#include "cMain.h"
#include "cRovanel.h"
#include "cSaveData.h"
#include "platform/headless/cHeadlessHost.h"

namespace {
// The game, made once and kept for the whole run.
cHeadlessHost* g_host = nullptr;
cMain* g_main = nullptr;
std::ostringstream g_quiet;

std::int32_t valueAt(const std::vector<std::uint8_t>& bytes, std::size_t index) {
    const std::size_t at = index * 4;
    return static_cast<std::int32_t>((std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
                                     (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]});
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::cerr.rdbuf(g_quiet.rdbuf());  // the game's log lines
    cHostOptions options;
    options.storageDirectory = cFuzzScratch::folder() + "storage";
    g_host = new cHeadlessHost(options);
    g_main = new cMain(*g_host, cFuzzScratch::folder() + "no-assets");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    cRovanel& root = *cRovanel::instance();
    cFuzzScratch::write("storage/" + root.saveFileName(), data, size);
    g_host->log().clear();
    g_quiet.str("");

    const std::vector<std::uint8_t> bytes(data, data + size);
    const cSaveData record = root.loadData();
    for (std::int32_t i = 0; i <= 9; ++i) {
        const bool stored = static_cast<std::size_t>(i) < size / 4;
        const std::int32_t want = stored ? valueAt(bytes, static_cast<std::size_t>(i)) : (i == 0 ? 1 : 0);
        const std::int32_t got = i == 0 ? record.numLevelsOpened() : record.getStars(i);
        FUZZ_CHECK(got == (i == 0 ? std::max<std::int32_t>(want, 1) : want));
    }

    // A level's end: the level from the input, coins for one to three stars.
    root.setCurrentLevel(1 + (size > 0 ? data[0] % 9 : 0));
    cGameServices::storeLevelResults(size > 1 ? data[1] % 41 : 0, 40);
    const cSaveData after = root.loadData();
    FUZZ_CHECK(after.numLevelsOpened() >= record.numLevelsOpened());
    for (std::int32_t level = 1; level <= 9; ++level) FUZZ_CHECK(after.getStars(level) >= record.getStars(level));
    std::vector<std::uint8_t> written;
    FUZZ_CHECK(g_host->storage().read(root.saveFileName(), written, 1000) && written.size() == 40);
    return 0;
}
