#include "platform/sdl/cSdlAudio.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <unordered_map>

#include <SDL.h>
#include <SDL_mixer.h>

struct cSdlAudio::cChunks {
    std::unordered_map<std::string, Mix_Chunk*> sounds;   // nullptr entries: known but silent
    std::unordered_map<std::string, Mix_Music*> music;
    std::unordered_map<int, double> volumes;
};

cSdlAudio::cSdlAudio(ILog* log) : m_log(log), m_chunks(std::make_unique<cChunks>()) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (m_log) m_log->log(std::string("Audio: no audio system (") + SDL_GetError() + "); the game runs silent");
        return;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        if (m_log) m_log->log(std::string("Audio: no audio device (") + Mix_GetError() + "); the game runs silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(32);
    m_open = true;
}

cSdlAudio::~cSdlAudio() {
    if (m_open) {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
    }
    for (auto& [n, c] : m_chunks->sounds) {
        if (c) Mix_FreeChunk(c);
    }
    for (auto& [n, m] : m_chunks->music) {
        if (m) Mix_FreeMusic(m);
    }
    if (m_open) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool cSdlAudio::loadSound(const std::string& name, const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        if (m_log) m_log->log("Audio: sound " + name + ": no file " + path);
        return false;
    }
    Mix_Chunk* chunk = nullptr;
    if (m_open) {
        chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) {
            if (m_log) m_log->log("Audio: sound " + name + " (" + path + "): " + Mix_GetError());
            return false;
        }
    }
    auto it = m_chunks->sounds.find(name);
    if (it != m_chunks->sounds.end() && it->second) Mix_FreeChunk(it->second);
    m_chunks->sounds[name] = chunk;
    return true;
}

bool cSdlAudio::loadMusic(const std::string& name, const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        if (m_log) m_log->log("Audio: music " + name + ": no file " + path);
        return false;
    }
    Mix_Music* music = nullptr;
    if (m_open) {
        music = Mix_LoadMUS(path.c_str());
        if (!music) {
            if (m_log) m_log->log("Audio: music " + name + " (" + path + "): " + Mix_GetError());
            return false;
        }
    }
    auto it = m_chunks->music.find(name);
    if (it != m_chunks->music.end() && it->second) {
        if (m_musicChannel >= 0) Mix_HaltMusic();
        Mix_FreeMusic(it->second);
    }
    m_chunks->music[name] = music;
    return true;
}

bool cSdlAudio::hasSound(const std::string& name) const { return m_chunks->sounds.count(name) != 0; }
bool cSdlAudio::hasMusic(const std::string& name) const { return m_chunks->music.count(name) != 0; }

void cSdlAudio::playSound(const std::string& name) {
    auto it = m_chunks->sounds.find(name);
    if (it == m_chunks->sounds.end() || !it->second || !m_open) return;
    // A free channel, full volume; with every channel busy the sound is left out.
    int ch = Mix_PlayChannel(-1, it->second, 0);
    if (ch >= 0) Mix_Volume(ch, MIX_MAX_VOLUME);
}

cSoundChannel cSdlAudio::playMusic(const std::string& name, int loops) {
    auto it = m_chunks->music.find(name);
    if (it == m_chunks->music.end()) return cSoundChannel();
    int id = m_nextChannel++;
    m_chunks->volumes[id] = 1.0;
    m_musicChannel = id;
    m_musicVolume = 1.0;
    if (m_open && it->second) {
        Mix_HaltMusic();
        Mix_VolumeMusic(MIX_MAX_VOLUME);
        if (Mix_PlayMusic(it->second, loops <= 0 ? -1 : loops) != 0 && m_log) {
            m_log->log(std::string("Audio: music ") + name + " cannot start: " + Mix_GetError());
        }
    }
    return cSoundChannel(this, id);
}

void cSdlAudio::stopChannel(int id) {
    if (id != m_musicChannel) return;
    if (m_open) Mix_HaltMusic();
    m_musicChannel = -1;
}

void cSdlAudio::setChannelVolume(int id, double volume) {
    volume = std::isnan(volume) ? 0.0 : std::clamp(volume, 0.0, 1.0);
    auto it = m_chunks->volumes.find(id);
    if (it == m_chunks->volumes.end()) return;
    it->second = volume;
    if (id == m_musicChannel) {
        m_musicVolume = volume;
        if (m_open) Mix_VolumeMusic(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    }
}

double cSdlAudio::channelVolume(int id) const {
    auto it = m_chunks->volumes.find(id);
    return it == m_chunks->volumes.end() ? 0.0 : it->second;
}

bool cSdlAudio::channelPlaying(int id) const { return id >= 0 && id == m_musicChannel; }
