#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/sdl/cSdlAudio.h"
#include "platform/services/cRecordingLog.h"

namespace {
// A short mono 16-bit WAV of a square wave.
void writeWav(const std::string& path, int samples) {
    std::vector<std::int16_t> pcm(static_cast<std::size_t>(samples));
    for (int i = 0; i < samples; ++i) pcm[static_cast<std::size_t>(i)] = (i / 50) % 2 ? 8000 : -8000;
    auto u32 = [](std::ofstream& o, std::uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& o, std::uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream o(path, std::ios::binary);
    std::uint32_t bytes = static_cast<std::uint32_t>(pcm.size() * 2);
    o.write("RIFF", 4);
    u32(o, 36 + bytes);
    o.write("WAVEfmt ", 8);
    u32(o, 16);
    u16(o, 1);
    u16(o, 1);
    u32(o, 22050);
    u32(o, 44100);
    u16(o, 2);
    u16(o, 16);
    o.write("data", 4);
    u32(o, bytes);
    o.write(reinterpret_cast<const char*>(pcm.data()), bytes);
}
}  // namespace

// Through SDL2_mixer on SDL's dummy audio driver (or silently where no device opens at all).
TEST(cSdlAudio, SoundsAndTheMusicChannelWithOrWithoutADevice) {
    if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string dir = "/tmp/rovanel-audio-test-" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    writeWav(dir + "/click.wav", 2205);
    writeWav(dir + "/music.wav", 22050);
    { std::ofstream(dir + "/broken.wav") << "RIFF junk"; }

    cRecordingLog log;
    cSdlAudio audio(&log);
    EXPECT_TRUE(audio.loadSound("ButtonSound", dir + "/click.wav"));
    EXPECT_TRUE(audio.loadMusic("Music", dir + "/music.wav"));
    EXPECT_FALSE(audio.loadSound("Missing", dir + "/none.wav"));
    EXPECT_EQ(log.count(dir + "/none.wav"), 1u);
    if (audio.deviceOpen()) {
        EXPECT_FALSE(audio.loadSound("Broken", dir + "/broken.wav"));
        EXPECT_EQ(log.count(dir + "/broken.wav"), 1u);
    }
    EXPECT_TRUE(audio.hasSound("ButtonSound"));
    EXPECT_FALSE(audio.hasSound("Missing"));

    for (int i = 0; i < 40; ++i) audio.playSound("ButtonSound");  // more than there are channels
    audio.playSound("Unknown");

    cSoundChannel ch = audio.playMusic("Music", 1000);
    ASSERT_TRUE(ch.valid());
    EXPECT_TRUE(audio.channelPlaying(ch.id()));
    EXPECT_DOUBLE_EQ(ch.volume(), 1.0);
    ch.setVolume(0.5);
    EXPECT_DOUBLE_EQ(ch.volume(), 0.5);
    cSoundChannel again = audio.playMusic("Music", 1000);
    EXPECT_FALSE(audio.channelPlaying(ch.id()));
    ch.stop();  // an old channel does not stop the new one
    EXPECT_TRUE(audio.channelPlaying(again.id()));
    again.stop();
    EXPECT_FALSE(audio.channelPlaying(again.id()));
    EXPECT_FALSE(audio.playMusic("NoTrack", 1).valid());
    std::filesystem::remove_all(dir);
}
