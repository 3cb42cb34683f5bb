/*
 * Keeps names and music records in memory in place of making any sound. Loading puts a name in a
 * set, and playing looks it up there first. A music start appends a record whose index is the
 * channel id; records are not removed, so an old id still has its volume after it stops.
 */
#include "platform/headless/cSilentAudio.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {
// The error code overload turns a failed lookup into false instead of an exception.
bool fileThere(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}
}  // namespace

bool cSilentAudio::loadSound(const std::string& name, const std::string& path) {
    if (m_checkFiles && !fileThere(path)) return false;
    m_sounds.insert(name);
    return true;
}

bool cSilentAudio::loadMusic(const std::string& name, const std::string& path) {
    if (m_checkFiles && !fileThere(path)) return false;
    m_music.insert(name);
    return true;
}

void cSilentAudio::playSound(const std::string& name) {
    if (m_sounds.count(name)) m_played.push_back(name);
}

cSoundChannel cSilentAudio::playMusic(const std::string& name, int loops) {
    if (!m_music.count(name)) return cSoundChannel();
    // One music at a time: a second start stops record 0 and returns channel 1.
    if (m_current >= 0) m_plays[static_cast<std::size_t>(m_current)].stopped = true;
    m_plays.push_back({name, loops, 1.0, false});
    m_current = static_cast<int>(m_plays.size()) - 1;
    return cSoundChannel(this, m_current);
}

void cSilentAudio::stopChannel(int id) {
    if (id < 0 || id >= static_cast<int>(m_plays.size())) return;
    m_plays[static_cast<std::size_t>(id)].stopped = true;
    if (id == m_current) m_current = -1;
}

void cSilentAudio::setChannelVolume(int id, double volume) {
    if (id < 0 || id >= static_cast<int>(m_plays.size())) return;
    m_plays[static_cast<std::size_t>(id)].volume = std::isnan(volume) ? 0.0 : std::clamp(volume, 0.0, 1.0);
}

double cSilentAudio::channelVolume(int id) const {
    if (id < 0 || id >= static_cast<int>(m_plays.size())) return 0.0;
    return m_plays[static_cast<std::size_t>(id)].volume;
}

bool cSilentAudio::channelPlaying(int id) const { return id >= 0 && id == m_current; }
