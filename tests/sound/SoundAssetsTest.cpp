// The sound files the build makes: readable WAV, fitting lengths and levels, a seamless music
// loop, and the same bytes from every run of the generator.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path SOUND_DIR = ROVANEL_SOUND_DIR;

struct Wav {
    int channels = 0;
    int sampleRate = 0;
    std::vector<std::int16_t> samples;  // interleaved

    std::size_t frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    double seconds() const { return static_cast<double>(frames()) / sampleRate; }
    int at(std::size_t frame, int channel) const
    {
        return samples[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)];
    }
};

std::vector<unsigned char> readBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t le32(const std::vector<unsigned char>& b, std::size_t at)
{
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t le16(const std::vector<unsigned char>& b, std::size_t at)
{
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

// Parses a RIFF WAVE file of 16-bit PCM the way a strict loader would, walking every chunk.
// Reports the first fault it meets as a test failure.
::testing::AssertionResult parseWav(const fs::path& path, Wav& wav)
{
    const std::vector<unsigned char> b = readBytes(path);
    if (b.size() < 12) {
        return ::testing::AssertionFailure() << path << ": too short for a RIFF header";
    }
    if (std::string(b.begin(), b.begin() + 4) != "RIFF" || std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
        return ::testing::AssertionFailure() << path << ": not RIFF/WAVE";
    }
    if (le32(b, 4) != b.size() - 8) {
        return ::testing::AssertionFailure() << path << ": RIFF size " << le32(b, 4) << " for a file of " << b.size();
    }
    bool haveFormat = false;
    bool haveData = false;
    int blockAlign = 0;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::string id(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4);
        const std::size_t size = le32(b, at + 4);
        const std::size_t body = at + 8;
        if (body + size > b.size()) {
            return ::testing::AssertionFailure() << path << ": chunk " << id << " runs past the end";
        }
        if (id == "fmt ") {
            if (size < 16 || le16(b, body) != 1) {
                return ::testing::AssertionFailure() << path << ": not a PCM format chunk";
            }
            wav.channels = le16(b, body + 2);
            wav.sampleRate = static_cast<int>(le32(b, body + 4));
            const std::uint32_t byteRate = le32(b, body + 8);
            blockAlign = le16(b, body + 12);
            const int bits = le16(b, body + 14);
            if (bits != 16 || (wav.channels != 1 && wav.channels != 2) ||
                (wav.sampleRate != 44100 && wav.sampleRate != 22050)) {
                return ::testing::AssertionFailure() << path << ": " << bits << " bits, " << wav.channels
                                                     << " channels, " << wav.sampleRate << " Hz";
            }
            if (blockAlign != wav.channels * 2 || byteRate != static_cast<std::uint32_t>(wav.sampleRate * blockAlign)) {
                return ::testing::AssertionFailure() << path << ": block align or byte rate inconsistent";
            }
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                return ::testing::AssertionFailure() << path << ": data before format";
            }
            if (size % static_cast<std::size_t>(blockAlign) != 0) {
                return ::testing::AssertionFailure() << path << ": data is not whole frames";
            }
            wav.samples.resize(size / 2);
            for (std::size_t i = 0; i < wav.samples.size(); ++i) {
                wav.samples[i] = static_cast<std::int16_t>(le16(b, body + 2 * i));
            }
            haveData = true;
        }
        at = body + size + (size & 1);
    }
    if (!haveFormat || !haveData) {
        return ::testing::AssertionFailure() << path << ": missing fmt or data chunk";
    }
    return ::testing::AssertionSuccess();
}

double peakDb(const Wav& wav)
{
    int peak = 0;
    for (std::int16_t s : wav.samples) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    return 20.0 * std::log10(std::max(peak, 1) / 32768.0);
}

double rms(const Wav& wav, int channel, std::size_t from, std::size_t to)
{
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) {
        const double v = wav.at(i, channel) / 32768.0;
        sum += v * v;
    }
    return std::sqrt(sum / static_cast<double>(to - from));
}

// Full scale reached in either direction: the sound was clipped (or nearly so).
bool touchesFullScale(const Wav& wav)
{
    return std::any_of(wav.samples.begin(), wav.samples.end(),
                       [](std::int16_t s) { return s >= 32767 || s <= -32767; });
}

struct EffectCase {
    const char* name;
    double minSeconds;
    double maxSeconds;
};

// Every short sound the game plays, with the length that suits its moment.
const EffectCase EFFECTS[] = {
    {"Bonus2", 0.15, 1.0},     // a coin: over before the next one is taken
    {"Wood1", 0.2, 1.0},       // a crate breaking
    {"SavePoint", 0.3, 1.5},   // a short jingle
    {"Finish", 0.8, 3.0},      // a fanfare, done before the results screen comes
    {"Die1", 0.5, 2.5},        // the wreck
    {"Die2", 0.5, 2.5},
    {"Clanck", 0.1, 1.0},      // a landing can come often
    {"ButtonSound", 0.02, 0.2},// a click
    {"Start", 0.4, 2.0},       // while the level title floats up
};

int runGenerator(const fs::path& out)
{
    const std::string command = std::string("'") + SFXGEN_EXE + "' '" + out.string() + "' 2>/dev/null";
    return std::system(command.c_str());
}

fs::path scratchDir(const std::string& name)
{
    const fs::path dir = fs::path(ROVANEL_BINARY_DIR) / "tests" / "sound" / ("scratch-" + name);
    fs::remove_all(dir);
    return dir;
}

}  // namespace

TEST(SoundAssets, EveryEffectIsAWavOfFittingLengthAndLevel)
{
    for (const EffectCase& c : EFFECTS) {
        SCOPED_TRACE(c.name);
        Wav wav;
        ASSERT_TRUE(parseWav(SOUND_DIR / (std::string(c.name) + ".wav"), wav));
        EXPECT_GE(wav.seconds(), c.minSeconds);
        EXPECT_LE(wav.seconds(), c.maxSeconds);
        // Loud enough to hear over the music, with headroom: about -3 dBFS at its peak.
        EXPECT_NEAR(peakDb(wav), -3.0, 1.0);
        EXPECT_FALSE(touchesFullScale(wav));
        // Starts and ends at silence, so neither end clicks.
        for (int ch = 0; ch < wav.channels; ++ch) {
            EXPECT_LE(std::abs(wav.at(0, ch)), 64);
            EXPECT_LE(std::abs(wav.at(wav.frames() - 1, ch)), 64);
        }
    }
}

TEST(SoundAssets, EffectsAreNotAlike)
{
    // Each sound must be its own: no two files may hold the same samples.
    std::vector<std::vector<unsigned char>> seen;
    for (const EffectCase& c : EFFECTS) {
        seen.push_back(readBytes(SOUND_DIR / (std::string(c.name) + ".wav")));
    }
    for (std::size_t i = 0; i < seen.size(); ++i) {
        for (std::size_t j = i + 1; j < seen.size(); ++j) {
            EXPECT_NE(seen[i], seen[j]) << EFFECTS[i].name << " and " << EFFECTS[j].name;
        }
    }
}

TEST(SoundAssets, MusicIsASeamlessLoopOfAtLeastThirtySeconds)
{
    Wav wav;
    ASSERT_TRUE(parseWav(SOUND_DIR / "music.wav", wav));
    EXPECT_GE(wav.seconds(), 30.0);
    EXPECT_FALSE(touchesFullScale(wav));
    // Below the effects, but not buried.
    EXPECT_LT(peakDb(wav), -4.5);
    EXPECT_GT(peakDb(wav), -12.0);

    const std::size_t n = wav.frames();
    const std::size_t window = static_cast<std::size_t>(wav.sampleRate) / 10;
    for (int ch = 0; ch < wav.channels; ++ch) {
        SCOPED_TRACE(ch);
        // The step from the last sample back to the first must look like the steps the music
        // makes anyway between neighbouring samples just before and after the seam: a note cut
        // off at the end, or one missing its start, stands out against them.
        const std::size_t near = static_cast<std::size_t>(wav.sampleRate) / 100;
        int localStep = 0;
        for (std::size_t i = 1; i < near; ++i) {
            localStep = std::max(localStep, std::abs(wav.at(i, ch) - wav.at(i - 1, ch)));
            localStep = std::max(localStep, std::abs(wav.at(n - i, ch) - wav.at(n - i - 1, ch)));
        }
        const int seamStep = std::abs(wav.at(0, ch) - wav.at(n - 1, ch));
        EXPECT_LE(seamStep, localStep) << "the steps around the seam reach " << localStep;

        // No offset: a loop that sits off centre thumps whenever the music starts or stops.
        double sum = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            sum += wav.at(i, ch);
        }
        EXPECT_LT(std::abs(sum / static_cast<double>(n)) / 32768.0, 0.003);

        // It plays right through the seam (no fade to silence and back) and never drops out.
        const double whole = rms(wav, ch, 0, n);
        EXPECT_GT(rms(wav, ch, n - window, n), whole * 0.2);
        EXPECT_GT(rms(wav, ch, 0, window), whole * 0.2);
        for (std::size_t from = 0; from + 2 * window <= n; from += 2 * window) {
            ASSERT_GT(rms(wav, ch, from, from + 2 * window), whole * 0.2) << "quiet at " << from;
        }
    }
}

TEST(SoundAssets, GeneratorGivesTheSameBytesOnEveryRun)
{
    const fs::path first = scratchDir("first");
    const fs::path second = scratchDir("second");
    ASSERT_EQ(runGenerator(first), 0);
    ASSERT_EQ(runGenerator(second), 0);

    std::vector<std::string> files = {"music.wav"};
    for (const EffectCase& c : EFFECTS) {
        files.push_back(std::string(c.name) + ".wav");
    }
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const std::vector<unsigned char> a = readBytes(first / file);
        ASSERT_FALSE(a.empty());
        EXPECT_EQ(a, readBytes(second / file));
        // And the same as what the build put in place for the game.
        EXPECT_EQ(a, readBytes(SOUND_DIR / file));
    }
    // Nothing but the sounds is written.
    EXPECT_EQ(static_cast<std::size_t>(std::distance(fs::directory_iterator(first), fs::directory_iterator())),
              files.size());
    fs::remove_all(first);
    fs::remove_all(second);
}

TEST(SoundAssets, GeneratorFailsWhenItCannotWrite)
{
    // A plain file where the folder should be: the build must stop, not go on without sounds.
    const fs::path dir = scratchDir("blocked");
    fs::create_directories(dir);
    const fs::path blocker = dir / "file";
    std::ofstream(blocker) << "x";
    EXPECT_NE(runGenerator(blocker), 0);
    EXPECT_NE(runGenerator(blocker / "sounds"), 0);
    fs::remove_all(dir);
}
