#include "platform/services/cFileStorage.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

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

bool cFileStorage::read(const std::string& name, std::vector<std::uint8_t>& out) const {
    out.clear();
    if (!validName(name)) return false;
    std::ifstream in(m_directory + name, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    if (size < 0) return false;
    in.seekg(0, std::ios::beg);
    out.resize(static_cast<std::size_t>(size));
    if (size > 0 && !in.read(reinterpret_cast<char*>(out.data()), size)) {
        out.clear();
        return false;
    }
    return true;
}

bool cFileStorage::write(const std::string& name, const std::vector<std::uint8_t>& data) {
    if (!validName(name)) return false;
    std::error_code ec;
    fs::create_directories(m_directory, ec);
    const std::string target = m_directory + name;
    const std::string temp = target + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        if (!data.empty()) out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

bool cFileStorage::remove(const std::string& name) {
    if (!validName(name)) return false;
    std::error_code ec;
    return fs::remove(m_directory + name, ec);
}
