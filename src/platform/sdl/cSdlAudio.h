#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/services/IAudio.h"
#include "platform/services/ILog.h"

// Sound on SDL2_mixer. Sounds and music are WAV files, checked before the library sees them
// (see wavProblem in the source): a file whose format the library would choke on is refused
// with a log line, and that sound or the music stays silent. If the audio device cannot be
// opened the object stays silent: loads succeed when the file is a usable WAV, playbacks do
// nothing, and the game goes on.
class cSdlAudio : public IAudio {
public:
    explicit cSdlAudio(ILog* log);
    ~cSdlAudio() override;
    cSdlAudio(const cSdlAudio&) = delete;
    cSdlAudio& operator=(const cSdlAudio&) = delete;

    bool deviceOpen() const { return m_open; }

    bool loadSound(const std::string& name, const std::string& path) override;
    bool loadMusic(const std::string& name, const std::string& path) override;
    bool hasSound(const std::string& name) const override;
    bool hasMusic(const std::string& name) const override;
    void playSound(const std::string& name) override;
    cSoundChannel playMusic(const std::string& name, int loops) override;
    void stopChannel(int id) override;
    void setChannelVolume(int id, double volume) override;
    double channelVolume(int id) const override;
    bool channelPlaying(int id) const override;

private:
    struct cChunks;
    ILog* m_log;
    bool m_open = false;
    std::unique_ptr<cChunks> m_chunks;
    int m_nextChannel = 0;
    int m_musicChannel = -1;  // id of the channel playing now, -1 if none
    double m_musicVolume = 1.0;
};
