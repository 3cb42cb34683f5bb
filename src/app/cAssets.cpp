/*
 * Turns names into paths under one folder and loads pictures, texts and clips on demand, keeping
 * textures, the atlas and both XML texts in static state. getAtlas builds on getTexture and
 * AtlasXml and falls back to something harmless when a file is bad. checkEssentials fills the same
 * atlas fields ahead of time but reports a failure instead of covering it. setup has to come
 * before any of them, because it discards whatever was stored.
 */
#include "cAssets.h"

#include <filesystem>
#include <utility>

#include "platform/display/cTextureCache.h"
#include "platform/files/cFileReader.h"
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
    // Must come first: reset also clears the cache pointer, folder and log that are assigned
    // below.
    reset();
    m_cache = cache;
    m_directory = std::move(directory);
    // "assets" becomes "assets/", while an empty folder stays empty, so that paths remain relative
    // instead of starting at the root "/".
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
        std::error_code ec;
        // The error_code form of exists does not throw; a path that cannot be examined counts as
        // missing. Only a file that is there but gave no texture reaches the branch that quotes
        // the cache's last error.
        if (!m_cache || !std::filesystem::exists(imagePath(name), ec)) {
            log("Missing image: " + name);
        } else {
            log("Image " + name + " not usable, drawn as nothing: " + m_cache->lastError());
        }
        texture = cTexture::fromColor(1, 1, 0x000000, 0.0);
    }
    m_textures.emplace(name, texture);
    return texture;
}

std::string cAssets::readText(const std::string& path) {
    std::string text, problem;
    const cFileReader::cStatus status = cFileReader::readWhole(path, MAX_TEXT_BYTES, text, problem);
    if (status == cFileReader::cStatus::Missing) {
        log("Missing file: " + path);
    } else if (status != cFileReader::cStatus::Ok) {
        log("File not usable: " + path + ": " + problem);
    }
    return text;
}

const std::string& cAssets::AtlasXml() {
    // The flag, not the text, records that the read took place. A failed read therefore counts as
    // done and is not repeated or logged on each call.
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
        // The frameless atlas is kept in m_atlas, so later calls return it at once and the error
        // is logged a single time.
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

// Stops at the first problem, in the order clips, atlas picture, frame list. It calls the clip
// library, cache and file reader directly, because the wrappers above would log the reason and not
// hand it back.
bool cAssets::checkEssentials(std::string& problem) {
    for (std::string_view name : VEHICLE_CLIPS) {
        std::string error;
        const cVectorClip::Ptr clip = m_clips.create(std::string(name), &error);
        if (!clip) {
            problem = error;
            return false;
        }
        // Only the body clip is searched for markers; for the wheels it is enough that the clip
        // can be made.
        if (name == "dmCarBody") {
            for (std::string_view marker : BODY_MARKERS) {
                if (!clip->getChildByName(std::string(marker))) {
                    problem = m_clips.pathOf(std::string(name)) + ": the vehicle body has no marker <g id=\"" +
                              std::string(marker) + "\">";
                    return false;
                }
            }
        }
    }
    const std::string picture = imagePath("AtlasTexture");
    if (!m_cache) {
        problem = picture + ": no picture loader";
        return false;
    }
    if (!m_cache->get(picture)) {
        problem = m_cache->lastError();
        return false;
    }
    const std::string listPath = m_directory + "atlas/AtlasXml.xml";
    std::string text, why;
    if (cFileReader::readWhole(listPath, MAX_TEXT_BYTES, text, why) != cFileReader::cStatus::Ok) {
        problem = listPath + ": " + why;
        return false;
    }
    std::string error;
    // Going through getTexture here stores the picture under its name, so the atlas and later
    // requests share one texture object.
    cTextureAtlas::Ptr atlas = cTextureAtlas::parse(getTexture("AtlasTexture"), text, listPath, &error);
    if (!atlas) {
        problem = error;
        return false;
    }
    // A list without frames can parse without error, as the fallback in getAtlas relies on, so it
    // needs a test of its own.
    if (atlas->size() == 0) {
        problem = listPath + ": the frame list holds no frames";
        return false;
    }
    // Stored only once every check has passed. With the flag and m_atlas set, AtlasXml and
    // getAtlas return these objects without reading the files again.
    m_atlasXml = std::move(text);
    m_atlasXmlRead = true;
    m_atlas = std::move(atlas);
    return true;
}
