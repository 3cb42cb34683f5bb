#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/services/IAudio.h"

// Audio without a device that remembers what it was asked to do, for headless runs and tests:
// the names of the sounds played, and the music channels with their volumes and states.
class cSilentAudio : public IAudio {
public:
    struct cMusicPlay {
        std::string name;
        int loops;
        double volume;
        bool stopped;
    };

    // Loads only check that the file exists, unless the check is switched off (for fakes).
    explicit cSilentAudio(bool checkFiles = true) : m_checkFiles(checkFiles) {}

    bool loadSound(const std::string& name, const std::string& path) override;
    bool loadMusic(const std::string& name, const std::string& path) override;
    bool hasSound(const std::string& name) const override { return m_sounds.count(name) != 0; }
    bool hasMusic(const std::string& name) const override { return m_music.count(name) != 0; }
    // Records the name (also for a name that was never loaded, marked unknown: see played()).
    void playSound(const std::string& name) override;
    cSoundChannel playMusic(const std::string& name, int loops) override;
    void stopChannel(int id) override;
    void setChannelVolume(int id, double volume) override;
    double channelVolume(int id) const override;
    bool channelPlaying(int id) const override;

    // Names of the loaded sounds played, in order.
    const std::vector<std::string>& played() const { return m_played; }
    // Every music start, in order (index = channel id).
    const std::vector<cMusicPlay>& musicPlays() const { return m_plays; }
    void clearRecord() { m_played.clear(); }

private:
    bool m_checkFiles;
    std::set<std::string> m_sounds;
    std::set<std::string> m_music;
    std::vector<std::string> m_played;
    std::vector<cMusicPlay> m_plays;
    int m_current = -1;
};
