/*
 * Tests the SDL audio service with WAV files that the tests write themselves. The first test feeds
 * it a table of sound and damaged headers and compares the load results with the log; the second
 * plays effects and music and follows the channel handles. Both choose SDL's dummy driver before
 * the service is created, unless the environment names one, and keep their files in a directory
 * marked with the process id, which they remove at the end.
 */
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
    // The sign changes every 50 samples, so a full wave takes 100 samples, about 220 Hz at the
    // rate of 22050.
    for (int i = 0; i < samples; ++i) pcm[static_cast<std::size_t>(i)] = (i / 50) % 2 ? 8000 : -8000;
    auto u32 = [](std::ofstream& o, std::uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& o, std::uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream o(path, std::ios::binary);
    std::uint32_t bytes = static_cast<std::uint32_t>(pcm.size() * 2);
    o.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36, plus the samples.
    u32(o, 36 + bytes);
    o.write("WAVEfmt ", 8);
    u32(o, 16);
    u16(o, 1);
    u16(o, 1);
    u32(o, 22050);
    // Bytes per second are the rate times the block size, 22050 * 2 = 44100, and must change along
    // with either of them.
    u32(o, 44100);
    u16(o, 2);
    u16(o, 16);
    o.write("data", 4);
    u32(o, bytes);
    o.write(reinterpret_cast<const char*>(pcm.data()), bytes);
}

// The parts of a WAV file's format chunk, and what stands around it.
struct cWavForm {
    std::uint16_t format = 1, channels = 1;
    std::uint32_t rate = 22050;
    std::uint16_t blockAlign = 2, bits = 16;
    // The size claimed and the bytes written are separate fields, here and for the data chunk, so
    // that a header can promise more or less than the file holds. The defaults agree and describe
    // a valid file.
    std::uint32_t formatSize = 16;   // as the chunk header says
    std::size_t formatBytes = 16;    // as written
    bool formatFirst = true;         // before the data chunk
    std::string before;              // chunks ahead of the format chunk
    std::uint32_t dataSize = 400;    // as the data chunk header says
    std::size_t dataBytes = 400;     // as written
};

// Builds the whole file in memory from the form. Any field goes in as given, even when it makes no
// sense, since the bad cases depend on that; the byte rate and the outer RIFF size are computed.
std::string wavBytes(const cWavForm& f) {
    // The low byte goes first, as WAV requires, by arithmetic and so independent of the machine's
    // byte order.
    auto u16 = [](std::uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; };
    auto u32 = [&](std::uint32_t v) { return u16(static_cast<std::uint16_t>(v & 0xFFFF)) + u16(static_cast<std::uint16_t>(v >> 16)); };
    std::string fmt = u16(f.format) + u16(f.channels) + u32(f.rate) + u32(f.rate * f.blockAlign) + u16(f.blockAlign) +
                      u16(f.bits);
    // Shortening to 12 bytes cuts off the last two fields, the block size and the bits per sample;
    // a larger value would pad with zeros.
    fmt.resize(f.formatBytes, '\0');
    const std::string formatChunk = "fmt " + u32(f.formatSize) + fmt;
    const std::string dataChunk = "data" + u32(f.dataSize) + std::string(f.dataBytes, '\x10');
    const std::string body = f.before + (f.formatFirst ? formatChunk + dataChunk : dataChunk + formatChunk);
    return "RIFF" + u32(static_cast<std::uint32_t>(4 + body.size())) + "WAVE" + body;
}

// Takes two digits per byte; a single digit left over at the end is dropped, and a pair that
// starts with no hex digit makes stoi throw.
std::string fromHex(const std::string& hex) {
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}
}  // namespace

// Files whose format chunk would make the audio library divide by zero or worse are refused
// before it sees them, as sounds and as the music, with a line naming the file.
TEST(cSdlAudio, BadFormatChunksAreRefusedBeforeTheLibrarySeesThem) {
    if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string dir = "/tmp/rovanel-audio-formats-" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    // Starts from the valid default form and applies one change, so a refusal can be put down to
    // that change alone.
    auto with = [](auto change) {
        cWavForm f;
        change(f);
        return wavBytes(f);
    };
    struct cCase {
        const char* what;
        std::string bytes;
        bool usable;
    };
    // The first two rows must load, which shows that the check does not refuse everything and that
    // it skips a foreign chunk ahead of the format. The row cut to 30 bytes keeps 12 of RIFF
    // header, 8 of chunk header and 10 of the 16 format bytes.
    const cCase cases[] = {
        {"mono 16 bits", wavBytes({}), true},
        {"a list chunk first", with([](cWavForm& f) { f.before = std::string("LIST\x04\0\0\0abcd", 12); }), true},
        {"the 41-byte music file",
         fromHex("52494646a09e000057412645666d7420100000000100000544ac00217fcf01000200100064617461cf"), false},
        {"no channels", with([](cWavForm& f) { f.channels = 0; }), false},
        {"1280 channels", with([](cWavForm& f) { f.channels = 1280; f.blockAlign = 2560; }), false},
        {"a rate of 0", with([](cWavForm& f) { f.rate = 0; }), false},
        {"a rate of 553 MHz", with([](cWavForm& f) { f.rate = 553692228; }), false},
        {"a block of 0 bytes", with([](cWavForm& f) { f.blockAlign = 0; }), false},
        {"0 bits", with([](cWavForm& f) { f.bits = 0; }), false},
        {"12 bits", with([](cWavForm& f) { f.bits = 12; }), false},
        {"a compressed encoding", with([](cWavForm& f) { f.format = 2; }), false},
        {"the format chunk cut short", with([](cWavForm& f) { f.formatSize = 12; f.formatBytes = 12; }), false},
        {"the data before the format", with([](cWavForm& f) { f.formatFirst = false; }), false},
        {"the file ends inside the format chunk", wavBytes({}).substr(0, 30), false},
        {"the file ends inside the data (4 GB said)", with([](cWavForm& f) { f.dataSize = 0xEC7FE47C; }), false},
        {"not a WAV file", std::string("RIFF junk"), false},
    };
    cRecordingLog log;
    cSdlAudio audio(&log);
    int n = 0;
    for (const cCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case has its own path, so the log lines counted below belong to this file.
        const std::string path = dir + "/case" + std::to_string(++n) + ".wav";
        { std::ofstream(path, std::ios::binary) << c.bytes; }
        log.clear();
        EXPECT_EQ(audio.loadSound("Case", path), c.usable);
        EXPECT_EQ(audio.loadMusic("Music", path), c.usable);
        // A refused file is logged once as a sound and once as music, hence 2; a usable one must
        // leave no line with its path.
        EXPECT_EQ(log.count(path), c.usable ? 0u : 2u) << (log.lines().empty() ? "" : log.lines()[0]);
        if (c.usable) audio.playMusic("Music", 1).stop();
    }
    std::filesystem::remove_all(dir);
}

// Through SDL2_mixer on SDL's dummy audio driver (or silently where no device opens at all).
TEST(cSdlAudio, SoundsAndTheMusicChannelWithOrWithoutADevice) {
    if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string dir = "/tmp/rovanel-audio-test-" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    // At 22050 samples a second the click lasts a tenth of a second and the music one second.
    writeWav(dir + "/click.wav", 2205);
    writeWav(dir + "/music.wav", 22050);
    { std::ofstream(dir + "/broken.wav") << "RIFF junk"; }

    cRecordingLog log;
    cSdlAudio audio(&log);
    EXPECT_TRUE(audio.loadSound("ButtonSound", dir + "/click.wav"));
    EXPECT_TRUE(audio.loadMusic("Music", dir + "/music.wav"));
    // A missing file is refused and logged with or without a device, so this stands outside the
    // condition below.
    EXPECT_FALSE(audio.loadSound("Missing", dir + "/none.wav"));
    EXPECT_EQ(log.count(dir + "/none.wav"), 1u);
    // The damaged file is checked just where a device opened; without one this test expects
    // nothing about it.
    if (audio.deviceOpen()) {
        EXPECT_FALSE(audio.loadSound("Broken", dir + "/broken.wav"));
        EXPECT_EQ(log.count(dir + "/broken.wav"), 1u);
    }
    EXPECT_TRUE(audio.hasSound("ButtonSound"));
    EXPECT_FALSE(audio.hasSound("Missing"));

    for (int i = 0; i < 40; ++i) audio.playSound("ButtonSound");  // more than there are channels
    // An unknown name has no result to check; the call simply has to return.
    audio.playSound("Unknown");

    cSoundChannel ch = audio.playMusic("Music", 1000);
    ASSERT_TRUE(ch.valid());
    EXPECT_TRUE(audio.channelPlaying(ch.id()));
    EXPECT_DOUBLE_EQ(ch.volume(), 1.0);
    ch.setVolume(0.5);
    EXPECT_DOUBLE_EQ(ch.volume(), 0.5);
    // There is one music channel, so starting music again ends the earlier playback, and the first
    // handle then reports that it is not playing.
    cSoundChannel again = audio.playMusic("Music", 1000);
    EXPECT_FALSE(audio.channelPlaying(ch.id()));
    ch.stop();  // an old channel does not stop the new one
    // Handles are told apart by their id, so stopping through the outdated one must leave the
    // newer playback running.
    EXPECT_TRUE(audio.channelPlaying(again.id()));
    again.stop();
    EXPECT_FALSE(audio.channelPlaying(again.id()));
    // An unknown track gives back an invalid channel, which a caller can detect with valid().
    EXPECT_FALSE(audio.playMusic("NoTrack", 1).valid());
    std::filesystem::remove_all(dir);
}
