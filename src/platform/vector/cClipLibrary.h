#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

#include "platform/vector/cVectorClip.h"

// The drawn clip classes of the game, one SVG file per class: "<directory>/<className>.svg".
// Each file is read once and kept; every create makes a fresh deep copy, independent of all
// others. Made by its user and handed to whoever needs it (there is no global library).
//
// Errors never throw: create returns an empty pointer, and the message (naming the file and,
// for a bad file, the element, its id and line and the attribute at fault) is returned through
// the optional error argument and kept as lastError() until the next create. A class name that
// is empty or could reach outside the directory is refused as an unknown class. A file that
// failed is tried again on the next create of its class.
class cClipLibrary {
public:
    explicit cClipLibrary(std::string directory = "");

    void setDirectory(std::string directory);  // forgets every file read so far
    const std::string& directory() const { return m_directory; }

    cVectorClip::Ptr create(const std::string& className, std::string* error = nullptr);
    const std::string& lastError() const { return m_lastError; }
    bool has(const std::string& className) const;  // a file exists for the class

    std::string pathOf(const std::string& className) const;

    // Larger files are refused unread (a level's collision clip is a few hundred KiB).
    static constexpr std::size_t MAX_FILE_BYTES = 64u << 20;

private:
    std::string m_directory;
    std::unordered_map<std::string, cVectorClip::Ptr> m_prototypes;
    std::string m_lastError;
};
