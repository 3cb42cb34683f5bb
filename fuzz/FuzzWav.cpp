// The sound and music loaders on a file, through the audio library on a device that mixes into
// nothing (SDL's disk driver writing to /dev/null with a pause of 1 ms), so that a loaded track
// can also be decoded for a moment.
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "cFuzzScratch.h"
#include "platform/sdl/cSdlAudio.h"
#include "platform/services/cRecordingLog.h"

namespace {
cRecordingLog* g_log = nullptr;
cSdlAudio* g_audio = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    ::setenv("SDL_DISKAUDIODELAY", "1", 1);
    g_log = new cRecordingLog();
    g_audio = new cSdlAudio(g_log);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = cFuzzScratch::write("sound.wav", data, size);
    g_log->clear();
    const bool sound = g_audio->loadSound("Sound", path);
    const bool music = g_audio->loadMusic("Music", path);
    // Both read the same check: the library alone may still refuse one of them.
    FUZZ_CHECK(sound || g_log->count(path) >= 1);
    FUZZ_CHECK(music || g_log->count(path) >= 1);
    if (sound) g_audio->playSound("Sound");
    // Playing costs a few milliseconds: one loaded track in eight (by its size) is played.
    if (music && size % 8 == 0) {
        cSoundChannel channel = g_audio->playMusic("Music", 2);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        channel.stop();
    }
    return 0;
}
