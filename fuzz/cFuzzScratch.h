#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

// A folder of the fuzzing process's own for the files a target hands to a reader by path
// (several fuzzing processes may run side by side), removed when the process ends.
class cFuzzScratch {
public:
    static const std::string& folder() {
        // Never destroyed, so that the removal at exit can still name it. In memory where the
        // system has such a folder: the progress file is synced to the disk on every write.
        static const std::string* const path = [] {
            const std::filesystem::path base =
                std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                          : std::filesystem::temp_directory_path();
            const std::filesystem::path dir = base / ("rovanel-fuzz-" + std::to_string(::getpid()));
            std::filesystem::remove_all(dir);
            std::filesystem::create_directories(dir);
            return new std::string(dir.string() + "/");
        }();
        static const bool removedAtExit = std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(*path, ec);
        }) == 0;
        (void)removedAtExit;
        return *path;
    }

    // Writes the bytes as the named file of the folder and gives its path.
    static std::string write(const std::string& name, const std::uint8_t* data, std::size_t size) {
        const std::string path = folder() + name;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        return path;
    }
};

// A broken promise of a reader: stop here, so that the fuzzer keeps the input.
#define FUZZ_CHECK(condition)      \
    do {                           \
        if (!(condition)) {        \
            __builtin_trap();      \
        }                          \
    } while (false)
