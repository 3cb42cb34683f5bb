#include "platform/sdl/cSdlAudio.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/files/cFileReader.h"

namespace {

// Bounds of the files read: far above the game's own sounds (a few hundred KiB) and its music
// track (8 MB).
constexpr std::size_t MAX_SOUND_BYTES = 16u << 20;
constexpr std::size_t MAX_MUSIC_BYTES = 128u << 20;
constexpr std::uint32_t MIN_RATE = 1000;
constexpr std::uint32_t MAX_RATE = 384000;
constexpr std::uint16_t MAX_CHANNELS = 8;
constexpr std::uint16_t FORMAT_PCM = 1;
constexpr std::uint16_t FORMAT_FLOAT = 3;
constexpr std::uint16_t FORMAT_EXTENSIBLE = 0xFFFE;

std::uint16_t u16At(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
std::uint32_t u32At(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
bool idAt(const std::vector<std::uint8_t>& b, std::size_t at, const char* id) {
    return b.size() >= at + 4 && std::equal(id, id + 4, b.begin() + static_cast<std::ptrdiff_t>(at));
}

// The audio library trusts the format chunk of a WAV file: a file that says it has no channels
// or an absurd rate makes it divide by zero. So before a file reaches the library its chunks
// are walked and its format checked: a RIFF WAVE file, a whole format chunk before the data
// chunk, integer PCM (8, 16, 24 or 32 bits) or float (32 or 64 bits), plain or in the
// extensible form, 1 to 8 channels, a rate of 1 to 384 kHz, a block of one sample per channel,
// and a data chunk as long as it says. Empty when the file is usable, else what is wrong.
std::string wavProblem(const std::vector<std::uint8_t>& b) {
    if (b.size() < 12 || !idAt(b, 0, "RIFF") || !idAt(b, 8, "WAVE")) return "not a RIFF WAVE file";
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::uint32_t size = u32At(b, at + 4);
        const std::size_t body = at + 8;
        const std::size_t left = b.size() - body;
        if (idAt(b, at, "fmt ")) {
            if (size < 16 || size > left) return "the format chunk is cut short";
            const std::uint16_t format = u16At(b, body);
            const std::uint16_t channels = u16At(b, body + 2);
            const std::uint32_t rate = u32At(b, body + 4);
            const std::uint16_t blockAlign = u16At(b, body + 12);
            const std::uint16_t bits = u16At(b, body + 14);
            std::uint16_t encoding = format;
            if (format == FORMAT_EXTENSIBLE) {
                if (size < 40 || u16At(b, body + 16) < 22) return "the extensible format chunk is cut short";
                encoding = u16At(b, body + 24);
            }
            if (encoding != FORMAT_PCM && encoding != FORMAT_FLOAT) {
                return "encoding " + std::to_string(encoding) + " is not played (only PCM and float)";
            }
            const bool bitsOk = encoding == FORMAT_PCM ? (bits == 8 || bits == 16 || bits == 24 || bits == 32)
                                                       : (bits == 32 || bits == 64);
            if (!bitsOk) return std::to_string(bits) + " bits a sample";
            if (channels < 1 || channels > MAX_CHANNELS) return std::to_string(channels) + " channels";
            if (rate < MIN_RATE || rate > MAX_RATE) return "a rate of " + std::to_string(rate) + " Hz";
            if (blockAlign != channels * (bits / 8)) {
                return "a block of " + std::to_string(blockAlign) + " bytes for " + std::to_string(channels) +
                       " channels of " + std::to_string(bits) + " bits";
            }
            haveFormat = true;
        } else if (idAt(b, at, "data")) {
            if (!haveFormat) return "no format chunk before the data";
            // The library takes the chunk's length on trust and allocates it whole.
            if (size > left) return "the file ends inside its sound data (truncated)";
            return "";
        }
        if (size > left) break;
        at = body + size + (size & 1u);
    }
    return haveFormat ? "no data chunk" : "no format chunk";
}

// The file's bytes if it is a WAV file the library may be given; else false and the reason.
bool readWav(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& bytes, std::string& problem) {
    if (cFileReader::readWhole(path, maxBytes, bytes, problem) != cFileReader::cStatus::Ok) return false;
    problem = wavProblem(bytes);
    return problem.empty();
}

}  // namespace

struct cSdlAudio::cChunks {
    std::unordered_map<std::string, Mix_Chunk*> sounds;   // nullptr entries: known but silent
    std::unordered_map<std::string, Mix_Music*> music;
    // The music is decoded as it plays, from the file's bytes kept here.
    std::unordered_map<std::string, std::vector<std::uint8_t>> musicBytes;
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
    std::vector<std::uint8_t> bytes;
    std::string problem;
    if (!readWav(path, MAX_SOUND_BYTES, bytes, problem)) {
        if (m_log) m_log->log("Audio: sound " + name + " (" + path + ") not usable: " + problem);
        return false;
    }
    Mix_Chunk* chunk = nullptr;
    if (m_open) {
        chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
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
    std::vector<std::uint8_t> bytes;
    std::string problem;
    if (!readWav(path, MAX_MUSIC_BYTES, bytes, problem)) {
        if (m_log) m_log->log("Audio: music " + name + " (" + path + ") not usable: " + problem);
        return false;
    }
    Mix_Music* music = nullptr;
    if (m_open) {
        music = Mix_LoadMUSType_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), MUS_WAV, 1);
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
    if (music) {
        m_chunks->musicBytes[name] = std::move(bytes);  // the vector moves, its bytes stay in place
    } else {
        m_chunks->musicBytes.erase(name);
    }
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
