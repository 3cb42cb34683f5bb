#pragma once

#include <string>

#include "platform/services/IStorage.h"

// The private storage directory on the file system. The directory is made if it is missing.
class cFileStorage : public IStorage {
public:
    explicit cFileStorage(std::string directory);

    std::string directory() const override { return m_directory; }
    bool exists(const std::string& name) const override;
    bool read(const std::string& name, std::vector<std::uint8_t>& out, std::size_t maxBytes) const override;
    bool write(const std::string& name, const std::vector<std::uint8_t>& data) override;
    bool remove(const std::string& name) override;

    // Whether the name is a plain file name that storage accepts.
    static bool validName(const std::string& name);

private:
    std::string m_directory;
};
