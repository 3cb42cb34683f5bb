#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/display/cTexture.h"
#include "platform/display/cTextureData.h"

// Textures made once per image file and kept for the whole run. The loader decodes a file
// (the hosts give one on SDL_image for PNG); a file that cannot be read gives nullptr, with a
// message naming the file in lastError(), and is tried again on the next request.
class cTextureCache {
public:
    using cLoader = std::function<std::shared_ptr<cTextureData>(const std::string& path, std::string& error)>;

    explicit cTextureCache(cLoader loader);

    cTexture::Ptr get(const std::string& path);
    bool contains(const std::string& path) const { return m_textures.count(path) != 0; }
    void clear() { m_textures.clear(); }
    const std::string& lastError() const { return m_lastError; }
    const cLoader& loader() const { return m_loader; }

private:
    cLoader m_loader;
    std::unordered_map<std::string, cTexture::Ptr> m_textures;
    std::string m_lastError;
};
