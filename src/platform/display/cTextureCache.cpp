/*
 * Hands out one shared texture per path, calling the loader only on a miss. Only successes are
 * stored. Paths are compared as plain text, so two spellings of one file load twice.
 */
#include "platform/display/cTextureCache.h"

cTextureCache::cTextureCache(cLoader loader) : m_loader(std::move(loader)) {}

cTexture::Ptr cTextureCache::get(const std::string& path) {
    auto it = m_textures.find(path);
    if (it != m_textures.end()) return it->second;
    if (!m_loader) {
        m_lastError = "Texture " + path + ": no image loader";
        return nullptr;
    }
    std::string error;
    std::shared_ptr<cTextureData> data = m_loader(path, error);
    if (!data) {
        // The loader's own message wins; this one covers a loader that fails silently.
        m_lastError = error.empty() ? "Texture " + path + ": cannot be read" : error;
        return nullptr;
    }
    cTexture::Ptr t = cTexture::fromData(std::move(data));
    m_textures[path] = t;
    return t;
}
