/*
 * Turns a class name into a clip: the name is checked, its .svg file is read and parsed, and the
 * result is kept as a prototype that is cloned for each caller. Later calls for that name read no
 * file until the directory is set again. A failure gives null and a message and is not remembered,
 * so the next call tries the file again.
 */
#include "platform/vector/cClipLibrary.h"

#include <filesystem>

#include "platform/files/cFileReader.h"
#include "platform/vector/cSvgReader.h"

namespace {

// The name becomes part of a path, so it must not lead out of the directory: "a/b" and ".." are
// refused, "menu.button" passes.
bool validClassName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    for (char c : name) {
        if (c == '/' || c == '\\' || c == '\0') {
            return false;
        }
    }
    return true;
}

}  // namespace

cClipLibrary::cClipLibrary(std::string directory) : m_directory(std::move(directory)) {}

void cClipLibrary::setDirectory(std::string directory) {
    m_directory = std::move(directory);
    // Prototypes are keyed by class name alone; if they were kept, a name would still give the
    // clip from the old directory.
    m_prototypes.clear();
}

std::string cClipLibrary::pathOf(const std::string& className) const {
    if (m_directory.empty()) {
        return className + ".svg";
    }
    return (std::filesystem::path(m_directory) / (className + ".svg")).string();
}

bool cClipLibrary::has(const std::string& className) const {
    if (!validClassName(className)) {
        return false;
    }
    std::error_code ec;
    // A loaded class counts even if its file has gone since. True does not promise that create()
    // succeeds, as the file's content is not looked at here.
    return m_prototypes.count(className) != 0 || std::filesystem::is_regular_file(pathOf(className), ec);
}

cVectorClip::Ptr cClipLibrary::create(const std::string& className, std::string* error) {
    // Cleared first, so that a success does not leave the message of an earlier failure. The
    // caller's own string is written only on failure.
    m_lastError.clear();
    auto report = [&](std::string message) -> cVectorClip::Ptr {
        m_lastError = std::move(message);
        if (error) {
            *error = m_lastError;
        }
        return nullptr;
    };
    if (!validClassName(className)) {
        return report("unknown clip class \"" + className + "\": not a usable class name");
    }
    auto found = m_prototypes.find(className);
    if (found == m_prototypes.end()) {
        std::string path = pathOf(className);
        try {
            std::string text, problem;
            switch (cFileReader::readWhole(path, MAX_FILE_BYTES, text, problem)) {
                case cFileReader::cStatus::Ok:
                    break;
                case cFileReader::cStatus::Missing:
                    return report(path + ": no such file: unknown clip class \"" + className + "\"");
                case cFileReader::cStatus::NotRegular:
                    return report(path + ": not a regular file (clip class \"" + className + "\")");
                default:
                    return report(path + ": cannot be read (" + problem + ")");
            }
            std::string message;
            cVectorClip::Ptr prototype = cSvgReader::read(text, path, message);
            if (!prototype) {
                return report(message);
            }
            found = m_prototypes.emplace(className, std::move(prototype)).first;
        } catch (const std::exception& e) {
            return report(path + ": " + e.what());
        }
    }
    try {
        return found->second->clone();
    } catch (const std::exception& e) {
        return report(pathOf(className) + ": " + e.what());
    }
}
