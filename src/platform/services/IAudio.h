#pragma once

#include <string>

#include "platform/services/cSoundChannel.h"

// Sound: short sounds played once by name, and music tracks played looping on a channel.
// Sounds and tracks are loaded from files (WAV or OGG) under a name first. Without an audio
// device every operation succeeds silently (loads are remembered, playbacks do nothing).
class IAudio {
public:
    virtual ~IAudio() = default;

    virtual bool loadSound(const std::string& name, const std::string& path) = 0;
    virtual bool loadMusic(const std::string& name, const std::string& path) = 0;
    virtual bool hasSound(const std::string& name) const = 0;
    virtual bool hasMusic(const std::string& name) const = 0;
    // One playback from the beginning at full volume; overlapping playbacks are fine. An
    // unknown name plays nothing.
    virtual void playSound(const std::string& name) = 0;
    // Starts the track from its beginning (full volume), repeating it loops times in all
    // (loops <= 0: forever). Only one track plays at a time: starting one stops the last.
    virtual cSoundChannel playMusic(const std::string& name, int loops) = 0;

    // --- used by cSoundChannel
    virtual void stopChannel(int id) = 0;
    virtual void setChannelVolume(int id, double volume) = 0;
    virtual double channelVolume(int id) const = 0;
    // Whether the channel is the track that plays now (not stopped, not replaced).
    virtual bool channelPlaying(int id) const = 0;
};
