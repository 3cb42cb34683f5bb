#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The application's private storage directory. Files are named by a plain file name (letters,
// digits, '.', '_' and '-'; no directories): other names are refused.
class IStorage {
public:
    virtual ~IStorage() = default;
    // The directory, with a trailing '/'.
    virtual std::string directory() const = 0;
    virtual bool exists(const std::string& name) const = 0;
    // The file's first maxBytes bytes at most (what its format can hold: the rest is never
    // read, however large the file); false (and out empty) if it is missing, is no regular
    // file or cannot be read. A caller that refuses a longer file asks for one byte more.
    virtual bool read(const std::string& name, std::vector<std::uint8_t>& out, std::size_t maxBytes) const = 0;
    // Replaces the file whole: written to a temporary file that is then renamed over the old
    // one, so a failure never leaves a torn file; the file and then its folder are synced, so
    // that neither the content nor the rename is lost to a power cut. False if it failed (the
    // old file stays).
    virtual bool write(const std::string& name, const std::vector<std::uint8_t>& data) = 0;
    virtual bool remove(const std::string& name) = 0;
};
