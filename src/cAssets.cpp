/*
 * Finds pictures, sounds, texts and clips under one directory and keeps what it has loaded in
 * static storage, so that a second request for a texture name returns the same object. setup has
 * to run before the getters, because they build their paths from the directory and load through
 * the cache it stores. A missing picture or an unusable atlas is logged and replaced by an empty
 * one, while a missing clip comes back as nullptr.
 */
#include "cAssets.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "platform/display/cTextureCache.h"
#include "platform/services/ILog.h"

std::map<std::string, cTexture::Ptr> cAssets::m_textures;
cTextureAtlas::Ptr cAssets::m_atlas;
std::string cAssets::m_atlasXml;
bool cAssets::m_atlasXmlRead = false;
std::string cAssets::m_fontXml;
bool cAssets::m_fontXmlRead = false;
cTextureCache* cAssets::m_cache = nullptr;
std::string cAssets::m_directory;
ILog* cAssets::m_log = nullptr;
cClipLibrary cAssets::m_clips;

void cAssets::setup(cTextureCache* cache, std::string directory, ILog* log) {
    // Dropping everything first keeps textures and texts of an earlier directory or cache from
    // being served under the new one.
    reset();
    m_cache = cache;
    m_directory = std::move(directory);
    // "assets" becomes "assets/", while an empty directory stays empty and leaves the paths
    // relative.
    if (!m_directory.empty() && m_directory.back() != '/') m_directory += '/';
    m_log = log;
    m_clips.setDirectory(m_directory + "clips");
}

void cAssets::reset() {
    m_textures.clear();
    m_atlas.reset();
    m_atlasXml.clear();
    m_atlasXmlRead = false;
    m_fontXml.clear();
    m_fontXmlRead = false;
    m_cache = nullptr;
    m_directory.clear();
    m_log = nullptr;
    m_clips.setDirectory("");
}

void cAssets::log(const std::string& line) {
    if (m_log) m_log->log(line);
}

std::string cAssets::imagePath(const std::string& name) {
    if (name == "AtlasTexture") return m_directory + "atlas/AtlasTexture.png";
    if (name == "FontArialTexture") return m_directory + "font/FontArialTexture.png";
    return m_directory + "images/" + name + ".png";
}

std::string cAssets::soundPath(const std::string& name) { return m_directory + "sounds/" + name + ".wav"; }

std::string cAssets::musicPath() { return m_directory + "sounds/music.wav"; }

cTexture::Ptr cAssets::getTexture(const std::string& name) {
    auto found = m_textures.find(name);
    if (found != m_textures.end()) return found->second;
    cTexture::Ptr texture;
    if (m_cache) texture = m_cache->get(imagePath(name));
    if (!texture) {
        log("Missing image: " + name);
        // The transparent pixel is stored under the name like a real picture, so a missing image
        // is looked up and logged once.
        texture = cTexture::fromColor(1, 1, 0x000000, 0.0);
    }
    m_textures.emplace(name, texture);
    return texture;
}

std::string cAssets::readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log("Missing file: " + path);
        return "";
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::string& cAssets::AtlasXml() {
    // The flag, not the text, tells whether the file was read: a missing file also gives an empty
    // text and would otherwise be tried and logged on each call.
    if (!m_atlasXmlRead) {
        m_atlasXml = readText(m_directory + "atlas/AtlasXml.xml");
        m_atlasXmlRead = true;
    }
    return m_atlasXml;
}

const std::string& cAssets::FontArialXml() {
    if (!m_fontXmlRead) {
        m_fontXml = readText(m_directory + "font/FontArialXml.xml");
        m_fontXmlRead = true;
    }
    return m_fontXml;
}

cTextureAtlas::Ptr cAssets::getAtlas() {
    if (m_atlas) return m_atlas;
    const cTexture::Ptr texture = getTexture("AtlasTexture");
    std::string error;
    m_atlas = cTextureAtlas::parse(texture, AtlasXml(), "AtlasXml.xml", &error);
    if (!m_atlas) {
        log("Atlas frame list not usable: " + error);
        // This atlas is kept in m_atlas, so the failed list is not parsed again on the next call.
        m_atlas = cTextureAtlas::parse(texture, "<TextureAtlas/>", "empty atlas");
    }
    return m_atlas;
}

cVectorClip::Ptr cAssets::createClip(const std::string& className) {
    std::string error;
    cVectorClip::Ptr clip = m_clips.create(className, &error);
    if (!clip) log("Missing clip " + className + ": " + error);
    return clip;
}
