#include "cRovanel.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "cAnalyticsAPI.h"
#include "cAppMode.h"
#include "cAssets.h"
#include "cMain.h"
#include "platform/display/cStage.h"
#include "platform/services/IAudio.h"
#include "platform/services/ILog.h"
#include "platform/services/IStorage.h"
#include "platform/services/IUrlOpener.h"
#include "platform/services/cSettings.h"
#include "platform/services/cStatsClient.h"

cRovanel* cRovanel::m_inst = nullptr;

namespace {
// Seed of the built-in random source: the same on every run, so that runs repeat.
constexpr std::uint64_t RANDOM_SEED = 0x526f76616e656cULL;
constexpr const char* PROMOTION_PATH = "/stats/android/rovanel.html";
}  // namespace

cRovanel::cRovanel(const cRuntime& runtime) : m_runtime(runtime), m_random(RANDOM_SEED) {
    log("cRovanel");
    m_inst = this;
    m_addedListener = addEventListener(cEventType::AddedToStage, [this](const cEvent&) { onAddedToStage(); });
}

cRovanel::~cRovanel() {
    if (m_inst == this) m_inst = nullptr;
}

void cRovanel::log(const std::string& line) const {
    if (m_runtime.log) {
        m_runtime.log->log(line);
    } else {
        std::cerr << line << '\n';
    }
}

void cRovanel::onAddedToStage() {
    removeEventListener(m_addedListener);
    m_addedListener = 0;

    m_saveFileName = "saveRV";

    const double W = stage()->stageWidth();
    const double H = stage()->stageHeight();
    m_scaleFactor = W / ORIGINAL_WIDTH;
    if (m_scaleFactor * ORIGINAL_HEIGHT > H) m_scaleFactor = H / ORIGINAL_HEIGHT;
    m_shiftByX = W - ORIGINAL_WIDTH * m_scaleFactor;
    m_shiftByY = 0.0;

    m_currentLevel = 1;
    m_numLevels = 9;

    m_soundOn = true;
    m_musicOn = true;
    m_music.reset();
    m_musicChannel.reset();
    if (m_runtime.audio) {
        for (const char* name : SOUND_NAMES) {
            if (!m_runtime.audio->hasSound(name) && !m_runtime.audio->loadSound(name, cAssets::soundPath(name))) {
                log(std::string("Sound could not be loaded: ") + name);
            }
        }
    }

    onEnterFrame([this](const cEvent&) { releaseRetiredModes(); });

    changeMode("Logo");
}

// ------------------------------------------------------------------------------------------
// Modes

std::map<std::string, cRovanel::ModeMaker>& cRovanel::modeMakers() {
    static std::map<std::string, ModeMaker> makers;
    return makers;
}

void cRovanel::addMode(const std::string& name, ModeMaker maker) { modeMakers()[name] = std::move(maker); }

void cRovanel::changeMode(const std::string& name) {
    // The old mode may be the very object whose handler asked for this change: keep it alive
    // until the next frame.
    const std::vector<cDisplayObject::Ptr> old = children();
    m_retiredModes.insert(m_retiredModes.end(), old.begin(), old.end());
    removeChildren();

    const auto maker = modeMakers().find(name);
    if (maker == modeMakers().end()) {
        log("Unknown mode!");
        return;
    }
    const std::shared_ptr<cAppMode> mode = maker->second();
    addChild(mode);
}

cAppMode* cRovanel::currentMode() const {
    if (numChildren() == 0) return nullptr;
    return dynamic_cast<cAppMode*>(getChildAt(0).get());
}

void cRovanel::releaseRetiredModes() { m_retiredModes.clear(); }

// ------------------------------------------------------------------------------------------
// Scale and random numbers

void cRovanel::applyScaleFactor(cDisplayObject& object, double x, double y) const {
    object.setX(x * m_scaleFactor + m_shiftByX);
    object.setY(y * m_scaleFactor + m_shiftByY);
    object.setScaleX(m_scaleFactor);
    object.setScaleY(m_scaleFactor);
}

void cRovanel::setRandomSource(std::function<double()> source) { m_randomSource = std::move(source); }

double cRovanel::randRange(double min, double max) {
    // 53 random bits make a real in [0, 1) that is the same on every machine.
    const double r = m_randomSource ? m_randomSource() : static_cast<double>(m_random() >> 11) * 0x1.0p-53;
    return std::floor(r * (max - min + 1.0)) + min;
}

// ------------------------------------------------------------------------------------------
// Sound and music

void cRovanel::playSound(const std::string& name) {
    if (!m_soundOn || !m_runtime.audio) return;
    for (const char* known : SOUND_NAMES) {
        if (name == known) {
            m_runtime.audio->playSound(name);
            return;
        }
    }
}

void cRovanel::playButtonSound() { playSound("ButtonSound"); }

void cRovanel::startMusic() {
    if (!m_runtime.audio || !m_music) return;
    m_musicChannel = m_runtime.audio->playMusic(*m_music, MUSIC_LOOPS);
}

void cRovanel::initMusic() {
    if (m_music) return;
    m_music = "Music";
    if (m_runtime.audio && !m_runtime.audio->hasMusic(*m_music) &&
        !m_runtime.audio->loadMusic(*m_music, cAssets::musicPath())) {
        log("Music could not be loaded");
    }
    if (m_musicOn) {
        startMusic();
        if (m_musicChannel) m_musicChannel->setVolume(MUSIC_VOLUME);
    }
}

void cRovanel::toggleSound() { m_soundOn = !m_soundOn; }

void cRovanel::toggleMusic() {
    m_musicOn = !m_musicOn;
    if (m_musicOn) {
        // Before the track exists there is nothing to start; the switch alone changes.
        if (m_music) {
            startMusic();
            if (m_musicChannel) m_musicChannel->setVolume(MUSIC_VOLUME);
        }
    } else if (m_musicChannel) {
        m_musicChannel->stop();
    }
}

cTexture::Ptr cRovanel::getTextureForSoundButton() const {
    return cAssets::getTexture(m_soundOn ? "buttonSoundOn" : "buttonSoundOff");
}

cTexture::Ptr cRovanel::getTextureForMusicButton() const {
    return cAssets::getTexture(m_musicOn ? "buttonMusicOn" : "buttonMusicOff");
}

void cRovanel::activate() {
    // Full volume: the volume is set only when the menu makes the music and by the switch.
    if (m_musicOn && m_music) startMusic();
}

void cRovanel::deactivate() {
    if (m_musicChannel) m_musicChannel->stop();
}

// ------------------------------------------------------------------------------------------
// Progress file and results

void cRovanel::saveData(const cSaveData& data) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(SAVE_FILE_SIZE);
    auto put = [&bytes](std::int32_t value) {
        const auto u = static_cast<std::uint32_t>(value);
        bytes.push_back(static_cast<std::uint8_t>(u >> 24));
        bytes.push_back(static_cast<std::uint8_t>(u >> 16));
        bytes.push_back(static_cast<std::uint8_t>(u >> 8));
        bytes.push_back(static_cast<std::uint8_t>(u));
    };
    put(data.numLevelsOpened());
    for (std::int32_t level = 1; level <= m_numLevels; ++level) put(data.getStars(level));
    // The storage writes a temporary file and renames it over the old one: a failed write
    // leaves the old progress as it was.
    if (!m_runtime.storage || !m_runtime.storage->write(m_saveFileName, bytes)) {
        log("Progress file " + m_saveFileName + " could not be written");
    }
}

cSaveData cRovanel::loadData() {
    cSaveData data;
    if (!m_runtime.storage) {
        log("No storage for the progress file");
        return data;
    }
    if (!m_runtime.storage->exists(m_saveFileName)) {
        saveData(data);
        return data;
    }
    std::vector<std::uint8_t> bytes;
    if (!m_runtime.storage->read(m_saveFileName, bytes, SAVE_FILE_SIZE)) {
        log("Progress file " + m_saveFileName + " could not be read");
        return data;
    }
    if (bytes.size() < SAVE_FILE_SIZE) {
        log("Progress file " + m_saveFileName + " is short: " + std::to_string(bytes.size()) + " bytes");
    }
    // Whole numbers that are there are read; what a short file lacks keeps its default.
    const std::size_t count = std::min<std::size_t>(bytes.size() / 4, static_cast<std::size_t>(m_numLevels) + 1);
    auto get = [&bytes](std::size_t index) {
        const std::size_t at = index * 4;
        const std::uint32_t u = (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
                                (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
        return static_cast<std::int32_t>(u);
    };
    // Stored values are used as they stand (the screens compare them, so a number out of
    // range opens every level or lights three or no stars); only a number of levels opened
    // below 1 is read as 1, so that the first level is always open.
    for (std::size_t i = 0; i < count; ++i) {
        const std::int32_t value = get(i);
        if (i == 0) {
            data.setNumLevelsOpened(std::max<std::int32_t>(value, 1));
        } else {
            data.setStars(static_cast<std::int32_t>(i), value);
        }
    }
    return data;
}

void cRovanel::calculateLastLevelStars(double total, double collected) {
    const double p = 100.0 * collected / total;
    if (p <= 75.0) {
        m_lastLevelStars = 1;
    } else if (p > 75.0 && p <= 90.0) {
        m_lastLevelStars = 2;
    } else {
        m_lastLevelStars = 3;  // also a level without coins: 0 / 0 is no number
    }
}

// ------------------------------------------------------------------------------------------
// Cross-promotion page

std::string cRovanel::promotionUrl(const std::string& source) const {
    const std::string host = m_runtime.settings ? m_runtime.settings->promoHost() : cSettings().promoHost();
    return "http://" + host + PROMOTION_PATH + "?utm_content=" + source;
}

void cRovanel::openUrl(const std::string& source) {
    cAnalyticsAPI::logMFGPressed("?utm_content=" + source);
    const std::string url = promotionUrl(source);
    if (cMain::useStats()) {
        if (cStatsClient* stats = cMain::stats()) stats->trackLink(url, source, "Site");
    } else if (m_runtime.urls) {
        m_runtime.urls->openUrl(url);
    }
}
