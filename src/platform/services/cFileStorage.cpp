#include "platform/services/cFileStorage.h"

#include "platform/files/cFileReader.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

cFileStorage::cFileStorage(std::string directory) : m_directory(std::move(directory)) {
    if (m_directory.empty()) m_directory = "./";
    if (m_directory.back() != '/') m_directory += '/';
    std::error_code ec;
    fs::create_directories(m_directory, ec);
}

bool cFileStorage::validName(const std::string& name) {
    if (name.empty() || name.size() > 128 || name == "." || name == "..") return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
                  c == '-';
        if (!ok) return false;
    }
    return true;
}

bool cFileStorage::exists(const std::string& name) const {
    if (!validName(name)) return false;
    std::error_code ec;
    return fs::is_regular_file(m_directory + name, ec);
}

bool cFileStorage::read(const std::string& name, std::vector<std::uint8_t>& out, std::size_t maxBytes) const {
    out.clear();
    if (!validName(name)) return false;
    std::string problem;
    return cFileReader::readPrefix(m_directory + name, maxBytes, out, problem) == cFileReader::cStatus::Ok;
}

bool cFileStorage::write(const std::string& name, const std::vector<std::uint8_t>& data) {
    if (!validName(name)) return false;
    std::error_code ec;
    fs::create_directories(m_directory, ec);
    const std::string target = m_directory + name;
    const std::string temp = target + ".tmp";
    // Written and synced to the disk before it replaces the old file, so that neither a full
    // disk nor a crash leaves a torn or empty file behind.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = true;
    std::size_t done = 0;
    while (ok && done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        else done += static_cast<std::size_t>(n);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (!ok) {
        fs::remove(temp, ec);
        return false;
    }
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    // The rename lives in the folder: until the folder is synced too, a power cut may undo it.
    // A folder that cannot be synced (some file systems refuse) leaves the file written all
    // the same.
    const int dir = ::open(m_directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        while (::fsync(dir) != 0 && errno == EINTR) {
        }
        ::close(dir);
    }
    return true;
}

bool cFileStorage::remove(const std::string& name) {
    if (!validName(name)) return false;
    std::error_code ec;
    return fs::remove(m_directory + name, ec);
}
