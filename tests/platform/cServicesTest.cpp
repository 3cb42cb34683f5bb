/*
 * Runs the headless platform services against real files and an in-memory log, and checks what
 * they store, report and refuse. The storage tests share a fixture that gives each test a
 * directory of its own, and the settings and the rate prompt are tested through that same storage,
 * so a change in how it reads or writes shows up in their tests too. Services that would talk to
 * the outside take a recording log or URL opener instead, and the tests read back what was
 * recorded. Several tests depend on the order of calls, such as counts saved by one rate prompt
 * and loaded by the next.
 */
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/headless/cSilentAudio.h"
#include "platform/services/cAnalyticsClient.h"
#include "platform/services/cFileStorage.h"
#include "platform/services/cRatePrompt.h"
#include "platform/services/cRecordingLog.h"
#include "platform/services/cSettings.h"
#include "platform/services/cStatsClient.h"
#include "platform/headless/cRecordingUrlOpener.h"

namespace fs = std::filesystem;

namespace {
// Owns a scratch directory and the storage rooted in it. The directory is removed both before and
// after a test, so a test starts with no files even if an earlier run was cut short.
struct cStorageFixture : ::testing::Test {
    void SetUp() override {
        // The process id keeps test processes running at the same time apart, and the test name
        // keeps tests within one process apart.
        dir = fs::temp_directory_path() / ("rovanel-services-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        // Made after the old directory is gone. Nothing here creates the directory itself: the
        // first test expects it to exist once the storage has been constructed.
        storage = std::make_unique<cFileStorage>(dir.string());
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
    std::unique_ptr<cFileStorage> storage;
};

// Copies the characters without a terminating zero, so sizes compare exactly: "sec" becomes 3
// bytes.
std::vector<std::uint8_t> bytes(const std::string& s) { return std::vector<std::uint8_t>(s.begin(), s.end()); }
}  // namespace

TEST_F(cStorageFixture, WritesWholeFilesAndRefusesPathsOutsideTheDirectory) {
    EXPECT_TRUE(fs::is_directory(dir));
    std::vector<std::uint8_t> out;
    // A missing file is a failed read, which keeps it distinct from the empty file further down,
    // where the read succeeds with no bytes.
    EXPECT_FALSE(storage->read("saveRV", out, 64));
    ASSERT_TRUE(storage->write("saveRV", bytes("first version, long")));
    ASSERT_TRUE(storage->write("saveRV", bytes("second")));
    ASSERT_TRUE(storage->read("saveRV", out, 64));
    EXPECT_EQ(out, bytes("second"));
    // The last argument is a limit on the bytes returned. A longer file is cut to it and the read
    // still succeeds, so a caller that must notice an oversized file has to ask for more than it
    // accepts.
    ASSERT_TRUE(storage->read("saveRV", out, 3));
    EXPECT_EQ(out, bytes("sec")) << "no more than asked for";
    // Writing goes through a temporary file beside the target, and nothing of it may stay behind
    // after a success.
    EXPECT_FALSE(fs::exists(dir / "saveRV.tmp"));
    EXPECT_TRUE(storage->write("empty", {}));
    EXPECT_TRUE(storage->read("empty", out, 64));
    EXPECT_TRUE(out.empty());

    // Names are refused before they can become paths: empty, parent directory, separators of
    // either kind, absolute, or with a space. All three calls must agree, so that a name refused
    // for writing cannot be probed by reading.
    for (const char* bad : {"", "..", "../escape", "a/b", "/etc/passwd", "name with space", "x\\y"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(storage->write(bad, bytes("x")));
        EXPECT_FALSE(storage->read(bad, out, 64));
        EXPECT_FALSE(storage->exists(bad));
    }
    // This is where "../escape" would have landed had the name simply been joined to the
    // directory.
    EXPECT_FALSE(fs::exists(dir.parent_path() / "escape"));
    EXPECT_TRUE(storage->remove("saveRV"));
    EXPECT_FALSE(storage->exists("saveRV"));
}

TEST_F(cStorageFixture, AFailedWriteKeepsTheOldFile) {
    ASSERT_TRUE(storage->write("saveRV", bytes("kept")));
    // A directory where the temporary file would go makes the write fail.
    fs::create_directories(dir / "saveRV.tmp" / "block");
    // The new contents must reach the temporary file completely before the old file is replaced.
    // Writing straight into the target would lose "kept" here.
    EXPECT_FALSE(storage->write("saveRV", bytes("lost")));
    std::vector<std::uint8_t> out;
    ASSERT_TRUE(storage->read("saveRV", out, 64));
    EXPECT_EQ(out, bytes("kept"));
}

TEST_F(cStorageFixture, SettingsComeFromEnvironmentThenFileThenDefaults) {
    // Three forms of line: spaces around the equals sign, a value followed by a comment, and a
    // line without an equals sign, which must give a warning instead of a value.
    ASSERT_TRUE(storage->write(cSettings::FILE_NAME, bytes("ROVANEL_ANALYTICS_KEY = FILEKEY0123456789ABC\n"
                                                             "ROVANEL_PROMO_HOST=file.host # comment\n"
                                                             "ROVANEL_STATS_GUID secretwithoutequals\n")));
    // Answers for one name and leaves the others unset, so the host shows that the environment
    // wins over the file, while the analytics key shows the fall back to the file.
    auto env = [](const std::string& n) -> std::optional<std::string> {
        if (n == cSettings::PROMO_HOST) return std::string("env.host");
        return std::nullopt;
    };
    cSettings s = cSettings::load(storage.get(), env);
    EXPECT_EQ(s.analyticsKey(), "FILEKEY0123456789ABC");
    EXPECT_EQ(s.promoHost(), "env.host");
    EXPECT_EQ(s.statsApiKey(), "");
    ASSERT_EQ(s.warnings().size(), 1u);
    // The malformed line may hold a credential, so the warning must not quote its text.
    EXPECT_EQ(s.warnings()[0].find("secretwithoutequals"), std::string::npos);

    // For the two keys describe() tells just whether a value is set, so its result can be logged.
    // The host is not secret and is shown in full.
    EXPECT_EQ(s.describe(cSettings::ANALYTICS_KEY), "ROVANEL_ANALYTICS_KEY=<set>");
    EXPECT_EQ(s.describe(cSettings::STATS_API_KEY), "ROVANEL_STATS_API_KEY=<empty>");
    EXPECT_EQ(s.describe(cSettings::PROMO_HOST), "ROVANEL_PROMO_HOST=env.host");

    auto none = [](const std::string&) -> std::optional<std::string> { return std::nullopt; };
    // Null storage is allowed and means there is no file to read. The host then still has a
    // built-in default, while the key stays empty.
    cSettings d = cSettings::load(nullptr, none);
    EXPECT_FALSE(d.promoHost().empty());
    EXPECT_EQ(d.analyticsKey(), "");
}

TEST(cAnalyticsClient, SessionsAndEventsAreLogLinesWithoutTheKey) {
    cRecordingLog log;
    cAnalyticsClient client(log);
    client.startSession("ABCDEFGHIJ0123456789");
    client.logEvent("Game_Start");
    client.logEvent("Buttons", {{"state", "?utm_content=Menu"}});
    client.endSession();
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"Analytics: session start (application key set)",
                                                     "Analytics: event Game_Start",
                                                     "Analytics: event Buttons state=?utm_content=Menu",
                                                     "Analytics: session end"}));
    // Searches for the first ten characters of the key, so that logging a shortened key would fail
    // as well.
    EXPECT_EQ(log.count("ABCDEFGHIJ"), 0u);
    EXPECT_EQ(client.sessions(), 1);
}

TEST(cStatsClient, RefusesNothingAndNeverLogsCredentials) {
    cRecordingLog log;
    cRecordingUrlOpener urls;
    cStatsClient stats(log, &urls);
    stats.setSecure(true);
    stats.logView("123456", "0123456789abcdef", "0123456789abcdef0123456789abcd", "load");
    stats.levelCounterMetric("Fail", 3);
    stats.forceSend();
    stats.trackLink("http://h/stats/android/rovanel.html?utm_content=Menu", "Menu", "Site");
    // All three credentials passed to logView contain these digits, so this one search covers each
    // of them.
    EXPECT_EQ(log.count("123456"), 0u);
    EXPECT_EQ(log.count("0123456789abcdef"), 0u);
    EXPECT_TRUE(log.contains("Stats: level counter Fail level 3"));
    // The two items are the view and the level counter, the calls made before forceSend(). The
    // link is tracked after it and is not part of the count.
    EXPECT_TRUE(log.contains("Stats: send 2 item(s)"));
    EXPECT_EQ(urls.opened().size(), 1u);
}

TEST_F(cStorageFixture, RatePromptKeepsItsCountsAcrossRunsAndSaysWhenItWouldShow) {
    cRecordingLog log;
    {
        // The inner block ends the first prompt's life before the second is made, as if the
        // program had been closed and started again. What carries over is the file in storage.
        cRatePrompt p(storage.get(), log);
        EXPECT_TRUE(p.isSupported());
        p.create("", "Rate this App", "Help us, please rate this free app!", "Rate Now", "Ask Me Later",
                 "Don't Ask Again", 0, 3, 1, 0);
        p.appLaunched();
        p.appLaunched();
        p.customEvent();
        EXPECT_EQ(log.count("would show"), 0u);  // 2 launches of 3
        EXPECT_EQ(p.launchCount(), 2);
    }
    cRatePrompt again(storage.get(), log);
    // The saved counts are available straight after construction, before create() is called.
    EXPECT_EQ(again.launchCount(), 2);
    EXPECT_EQ(again.eventCount(), 1);
    again.create("", "Rate this App", "m", "a", "b", "c", 0, 3, 1, 0);
    // The count goes from 2 to 3, which reaches the threshold, and then to 4, which is past it.
    // The second call must not log the prompt again.
    again.appLaunched();
    again.appLaunched();
    EXPECT_EQ(log.count("Rate prompt: would show \"Rate this App\""), 1u);  // once per run

    // A garbage count file is a fresh start.
    ASSERT_TRUE(storage->write(cRatePrompt::FILE_NAME, bytes("-5 zz")));
    cRatePrompt fresh(storage.get(), log);
    EXPECT_EQ(fresh.launchCount(), 0);
}

namespace {
// A file of the given size that begins with head; the rest is a hole, so that even 64 GiB
// take no room on the disk.
void writeSparse(const fs::path& path, const std::string& head, std::uint64_t size) {
    fs::remove(path);
    { std::ofstream(path, std::ios::binary) << head; }
    // The stream has been closed by now, so head is in the file before it grows. The added part
    // reads as zero bytes.
    fs::resize_file(path, size);
}
}  // namespace

TEST_F(cStorageFixture, LargeFilesAreReadOnlyAsFarAsTheirFormatGoes) {
    // 64 * 2^30 = 68719476736 bytes. The shift needs the 64-bit literal, as the result does not
    // fit in an int.
    constexpr std::uint64_t HUGE_SIZE = 64ull << 30;
    // The progress file's reader asks for the 40 bytes its format holds and gets them at once.
    writeSparse(dir / "saveRV", "0123456789", HUGE_SIZE);
    std::vector<std::uint8_t> out;
    // A reader that sized its buffer by the file instead of by the limit would try to allocate 64
    // GiB here.
    ASSERT_TRUE(storage->read("saveRV", out, 40));
    ASSERT_EQ(out.size(), 40u);
    EXPECT_EQ(std::string(out.begin(), out.begin() + 10), "0123456789");

    // The small text files are read up to 64 KiB and refused above, with a message.
    auto none = [](const std::string&) -> std::optional<std::string> { return std::nullopt; };
    struct cCase {
        std::uint64_t size;
        bool read;
    };
    // The first two sizes stand on either side of the limit: 65536 bytes are read, 65537 are not.
    for (const cCase c : {cCase{64 * 1024, true}, cCase{64 * 1024 + 1, false}, cCase{HUGE_SIZE, false}}) {
        SCOPED_TRACE(c.size);
        writeSparse(dir / cSettings::FILE_NAME, "ROVANEL_PROMO_HOST = big.host\n", c.size);
        const cSettings s = cSettings::load(storage.get(), none);
        EXPECT_EQ(s.promoHost() == "big.host", c.read);
        // Compares the whole message, because some other warning, say about the zero bytes after
        // the first line, would not mean that the file was refused.
        const bool refused = !s.warnings().empty() && s.warnings()[0] ==
            "settings.cfg is larger than 64 KiB: not read, the settings keep their defaults";
        EXPECT_EQ(refused, !c.read);

        writeSparse(dir / cRatePrompt::FILE_NAME, "7 3\n", c.size);
        cRecordingLog log;
        const cRatePrompt prompt(storage.get(), log);
        // The launch count is the first number in the file. A refused file leaves it at 0, like a
        // missing one.
        EXPECT_EQ(prompt.launchCount(), c.read ? 7 : 0);
        EXPECT_EQ(log.count("Rate prompt: ratePrompt.dat is larger than 64 KiB"), c.read ? 0u : 1u);
    }

    // A FIFO in a file's place is refused at once rather than waited on for a writer.
    fs::remove(dir / cSettings::FILE_NAME);
    // Opening a FIFO for reading normally blocks until a writer opens it, so a storage that did so
    // would hang this test instead of failing it.
    ASSERT_EQ(::mkfifo((dir / cSettings::FILE_NAME).c_str(), 0644), 0);
    EXPECT_FALSE(storage->read(cSettings::FILE_NAME, out, 64));
    EXPECT_EQ(cSettings::load(storage.get(), none).promoHost(), cSettings().promoHost());
}

TEST(cSilentAudio, ChannelsStopAndKeepTheirVolume) {
    // With false, sounds load without a file behind them, so an empty path is fine. The object
    // made with true further down reports a missing file.
    cSilentAudio audio(false);
    audio.loadSound("Bonus2", "");
    audio.loadMusic("Music", "");
    audio.playSound("Bonus2");
    audio.playSound("Bonus2");
    audio.playSound("Unknown");
    // The name that was not loaded leaves no entry, while repeated plays are kept as separate
    // entries.
    EXPECT_EQ(audio.played(), (std::vector<std::string>{"Bonus2", "Bonus2"}));

    cSoundChannel first = audio.playMusic("Music", 1000);
    ASSERT_TRUE(first.valid());
    first.setVolume(0.5);
    EXPECT_DOUBLE_EQ(first.volume(), 0.5);
    cSoundChannel second = audio.playMusic("Music", 1000);  // replaces the first
    EXPECT_FALSE(audio.channelPlaying(first.id()));
    // The new channel starts at full volume and does not inherit the 0.5 set on the one it
    // replaced.
    EXPECT_DOUBLE_EQ(second.volume(), 1.0);
    second.stop();
    EXPECT_FALSE(audio.channelPlaying(second.id()));
    EXPECT_FALSE(audio.playMusic("None", 1).valid());
    // A channel that belongs to no sound accepts the same calls and ignores them: its volume stays
    // 0 after being set to 1. Callers may therefore use the result of a failed play unchecked.
    cSoundChannel empty;
    empty.stop();
    empty.setVolume(1);
    EXPECT_EQ(empty.volume(), 0.0);

    cSilentAudio checking(true);
    EXPECT_FALSE(checking.loadSound("X", "/nonexistent.wav"));
}
