#pragma once

class IAudio;

// The channel of a started music track: it can be stopped and given a volume. An empty
// channel (no audio, or the track could not start) does nothing. Copies refer to the same
// playback.
class cSoundChannel {
public:
    cSoundChannel() = default;
    cSoundChannel(IAudio* audio, int id) : m_audio(audio), m_id(id) {}

    bool valid() const { return m_audio != nullptr && m_id >= 0; }
    int id() const { return m_id; }
    void stop();
    void setVolume(double volume);  // 0..1
    double volume() const;          // 0 for an empty channel

private:
    IAudio* m_audio = nullptr;
    int m_id = -1;
};
