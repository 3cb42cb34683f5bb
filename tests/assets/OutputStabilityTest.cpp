// The art tool draws the same bytes on every run.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, not an error, so the caller checks that
// the other file exists before comparing.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(OutputStabilityTest, TwoRunsWriteIdenticalFiles) {
    // The process id keeps test processes running at once out of each other's folders; the removal
    // clears what an earlier process with the same id left.
    const fs::path base = fs::temp_directory_path() / ("artgen-stability-" + std::to_string(::getpid()));
    fs::remove_all(base);
    const fs::path first = base / "a";
    const fs::path second = base / "b";
    for (const fs::path& out : {first, second}) {
        const std::string command = std::string("\"") + ARTGEN_EXE + "\" --out \"" + out.string() + "\" --frames \"" +
                                    ART_FRAME_LIST + "\" > /dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    int compared = 0;
    for (const auto& entry : fs::recursive_directory_iterator(first)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        const fs::path other = second / fs::relative(entry.path(), first);
        ASSERT_TRUE(fs::exists(other)) << other;
        EXPECT_EQ(readAll(entry.path()), readAll(other)) << fs::relative(entry.path(), first);
        ++compared;
    }
    // An empty or nearly empty first folder would pass the loop without a mismatch, so at least 71
    // files must have been compared.
    EXPECT_GT(compared, 70);
    fs::remove_all(base);
}

}  // namespace
