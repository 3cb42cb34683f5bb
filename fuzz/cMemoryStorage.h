/*
 * Keeps named byte blocks in a map that belongs to the object, so what write stores is what
 * exists, read and remove see until it is destroyed.
 */
#pragma once

#include <algorithm>
#include <map>

#include "platform/services/IStorage.h"

// Storage in memory, for targets that feed a reader its file without touching the disk.
class cMemoryStorage : public IStorage {
public:
    std::string directory() const override { return "memory/"; }
    bool exists(const std::string& name) const override { return m_files.count(name) != 0; }
    bool read(const std::string& name, std::vector<std::uint8_t>& out, std::size_t maxBytes) const override {
        out.clear();
        auto it = m_files.find(name);
        if (it == m_files.end()) return false;
        // The smaller of limit and stored size bounds the copy: 100 stored bytes with maxBytes 44
        // give the first 44, and still true.
        out.assign(it->second.begin(), it->second.begin() + static_cast<std::ptrdiff_t>(std::min(maxBytes, it->second.size())));
        return true;
    }
    bool write(const std::string& name, const std::vector<std::uint8_t>& data) override {
        m_files[name] = data;
        return true;
    }
    bool remove(const std::string& name) override { return m_files.erase(name) != 0; }

private:
    std::map<std::string, std::vector<std::uint8_t>> m_files;
};
