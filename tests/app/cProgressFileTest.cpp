// The progress record, the progress file "saveRV" and the star rule.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>

#include "cAppFixture.h"
#include "cGameServices.h"
#include "cSaveData.h"

namespace {

using cBytes = std::vector<std::uint8_t>;

// A path that cannot be opened gives an empty vector, the same answer as an empty file, so a test
// that expects bytes fails in its comparison instead of throwing.
cBytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return cBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Truncation matters where one test writes the same path repeatedly: a 3-byte case after a 44-byte
// one must leave 3 bytes, not a mixture.
void writeFile(const std::string& path, const cBytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Ten big-endian integers.
cBytes fileOf(const std::vector<std::int32_t>& values) {
    cBytes out;
    for (std::int32_t v : values) {
        // Shifting the unsigned form keeps the bits of negative values: -1 becomes FF FF FF FF,
        // and 99 becomes 00 00 00 63.
        const auto u = static_cast<std::uint32_t>(v);
        for (int shift : {24, 16, 8, 0}) out.push_back(static_cast<std::uint8_t>(u >> shift));
    }
    return out;
}

// Lists the record in the order of the file, levels opened first, so the same ten numbers can
// serve as expectation here and as input to fileOf.
std::vector<std::int32_t> recordValues(const cSaveData& d) {
    std::vector<std::int32_t> v{d.numLevelsOpened()};
    for (int level = 1; level <= 9; ++level) v.push_back(d.getStars(level));
    return v;
}

class cProgressFileTest : public ::testing::Test {
protected:
    void SetUp() override { m_app.start(); }
    std::string filePath() const { return m_app.storage() + "saveRV"; }
    cAppFixture m_app{::testing::UnitTest::GetInstance()->current_test_info()->name()};
};

TEST_F(cProgressFileTest, RecordBoundsAndDefaults) {
    cSaveData d;
    EXPECT_EQ(recordValues(d), (std::vector<std::int32_t>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Writes outside levels 1 to 9 are dropped. Comparing all ten values below shows that none
    // landed in a neighbour, such as the levels opened.
    d.setStars(0, 3);
    d.setStars(10, 3);
    d.setStars(-1, 3);
    EXPECT_EQ(d.getStars(0), 0) << "0 does not read the levels opened";
    EXPECT_EQ(d.getStars(10), 0);
    EXPECT_EQ(recordValues(d), (std::vector<std::int32_t>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    d.setStars(9, 2);
    d.setNumLevelsOpened(10);
    EXPECT_EQ(d.getStars(9), 2);
    EXPECT_EQ(d.numLevelsOpened(), 10);
}

TEST_F(cProgressFileTest, MissingFileIsCreatedWithTheDefaultBytes) {
    ASSERT_FALSE(std::filesystem::exists(filePath()));
    const cSaveData d = m_app.root().loadData();
    EXPECT_EQ(recordValues(d), (std::vector<std::int32_t>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    cBytes expected(40, 0);
    expected[3] = 1;
    EXPECT_EQ(readFile(filePath()), expected);
}

TEST_F(cProgressFileTest, ThreeLevelsFinishedWriteTheExampleBytes) {
    cSaveData d;
    d.setNumLevelsOpened(4);
    d.setStars(1, 3);
    d.setStars(2, 1);
    d.setStars(3, 2);
    m_app.root().saveData(d);
    cBytes expected = {0, 0, 0, 4, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0, 2};
    expected.resize(40, 0);
    EXPECT_EQ(readFile(filePath()), expected);
    EXPECT_EQ(recordValues(m_app.root().loadData()), (std::vector<std::int32_t>{4, 3, 1, 2, 0, 0, 0, 0, 0, 0}));
}

TEST_F(cProgressFileTest, DamagedFilesGiveAUsableRecord) {
    struct cCase {
        const char* what;
        cBytes bytes;
        std::vector<std::int32_t> expected;
    };
    cBytes longer = fileOf({5, 3, 2, 1, 0, 0, 0, 0, 0, 0});
    longer.insert(longer.end(), {0xDE, 0xAD, 0xBE, 0xEF});
    cBytes cut = fileOf({3, 2, 1, 0, 0, 0, 0, 0, 0, 0});
    // Two of the four bytes of level 2 remain, so its stored 1 is dropped and it reads as the
    // default 0.
    cut.resize(10);  // levels opened, level 1, half of level 2
    constexpr std::int32_t G = -1515870811;  // 0xA5A5A5A5
    constexpr std::int32_t H = 1515870810;   // 0x5A5A5A5A
    // Levels opened is the one value that is corrected, and only from below: 0 and the negative G
    // read as 1, while 50 and H stay. Star counts come back as stored, even 99 or -7, so code that
    // uses them cannot rely on 0 to 3.
    const cCase cases[] = {
        {"44 bytes: the first 40 count", longer, {5, 3, 2, 1, 0, 0, 0, 0, 0, 0}},
        {"3 bytes", {0, 0, 7}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"empty", {}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"cut short: whole numbers kept", cut, {3, 2, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"out of range, used as stored", fileOf({0, 4, -1, 3, 99, -7, 2, 1, 0, 5}), {1, 4, -1, 3, 99, -7, 2, 1, 0, 5}},
        {"more levels than there are", fileOf({50, 0, 0, 0, 0, 0, 0, 0, 0, 0}), {50, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"garbage", cBytes(40, 0xA5), {1, G, G, G, G, G, G, G, G, G}},
        {"garbage high", cBytes(40, 0x5A), {H, H, H, H, H, H, H, H, H, H}},
    };
    for (const cCase& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(filePath(), c.bytes);
        EXPECT_EQ(recordValues(m_app.root().loadData()), c.expected);
        EXPECT_EQ(readFile(filePath()), c.bytes) << "reading leaves the file as it is";
    }
    // The next write puts the file back in shape, 40 bytes.
    writeFile(filePath(), longer);
    m_app.root().saveData(m_app.root().loadData());
    EXPECT_EQ(readFile(filePath()), fileOf({5, 3, 2, 1, 0, 0, 0, 0, 0, 0}));
}

TEST_F(cProgressFileTest, HugeFileIsReadForItsFortyBytesAndTheLevelEndSavesOverIt) {
    // A record followed by a 64 GiB hole: only the 40 bytes of the format are read.
    writeFile(filePath(), fileOf({4, 3, 1, 2, 0, 0, 0, 0, 0, 0}));
    // The unsigned long long literal keeps the shift from overflowing int.
    std::filesystem::resize_file(filePath(), 64ull << 30);
    EXPECT_EQ(recordValues(m_app.root().loadData()), (std::vector<std::int32_t>{4, 3, 1, 2, 0, 0, 0, 0, 0, 0}));
    m_app.root().setCurrentLevel(2);
    // Coins collected come first, then the total: 40 of 40 lifts level 2 from one star to three,
    // and the 4 levels opened stay. The save must also cut the file back to 40 bytes, because
    // readFile below takes in whole files.
    cGameServices::storeLevelResults(40, 40);
    EXPECT_EQ(readFile(filePath()), fileOf({4, 3, 3, 2, 0, 0, 0, 0, 0, 0}));
}

TEST_F(cProgressFileTest, UnreadableFileGivesTheDefaultRecord) {
    // A folder where the file should be: no file can be read or written there.
    std::filesystem::create_directory(filePath());
    EXPECT_EQ(recordValues(m_app.root().loadData()), (std::vector<std::int32_t>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(std::filesystem::is_directory(filePath()));
    std::filesystem::remove(filePath());

    // A file without read permission (the superuser reads it anyway).
    if (geteuid() == 0) return;
    writeFile(filePath(), fileOf({6, 3, 3, 3, 3, 3, 0, 0, 0, 0}));
    ::chmod(filePath().c_str(), 0);
    // Six levels are stored, so a count of 1 shows that the default was used and nothing of the
    // file.
    EXPECT_EQ(recordValues(m_app.root().loadData()), (std::vector<std::int32_t>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(m_app.host().log().contains("Progress file saveRV could not be read"));
    ::chmod(filePath().c_str(), 0644);
}

TEST(cProgressFileStorageTest, UnwritableStorageIsLoggedAndTheGameGoesOn) {
    // The storage folder lies below a plain file, so nothing can be made there, not even by
    // the superuser.
    const std::string base = cAppFixture::freshStorage("unwritable");
    writeFile(base + "blocker", {1, 2, 3});
    cHostOptions options;
    options.storageDirectory = base + "blocker/storage/";
    cHeadlessHost host(options);
    {
        cMain entry(host, cAppFixture::assetDirectory());
        cRovanel& root = *cRovanel::instance();
        const cSaveData d = root.loadData();  // missing file, cannot be made
        EXPECT_EQ(recordValues(d), (std::vector<std::int32_t>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        // The load itself reports a failed write, because a missing file makes it try to store the
        // default record.
        EXPECT_TRUE(host.log().contains("Progress file saveRV could not be written"));
        // The level select still builds its screen, and the level end goes on.
        root.changeMode("LevelSelect");
        EXPECT_NE(root.currentMode(), nullptr);
        cGameServices::storeLevelResults(5, 10);
        EXPECT_EQ(root.lastLevelStars(), 1);
        host.step(2);
    }
}

TEST_F(cProgressFileTest, InterruptedWriteLeavesTheOldFileWhole) {
    const cBytes old = fileOf({4, 3, 1, 2, 0, 0, 0, 0, 0, 0});
    writeFile(filePath(), old);

    // The disk fills up after 20 bytes: the write fails half-way.
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process when a write passes the size limit. Ignored, it lets the
    // write fail with an error that the program can handle, so it must be set before the limit
    // drops.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit drops; the hard one stays, so that an ordinary user may raise the soft
    // one again afterwards.
    small.rlim_cur = 20;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    cSaveData d;
    d.setNumLevelsOpened(9);
    d.setStars(8, 3);
    m_app.root().saveData(d);
    // The limit goes back before the handler, so no write meets the small limit while the signal
    // is deadly, and before the checks, which may write output themselves.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(m_app.host().log().contains("Progress file saveRV could not be written"));
    // A save that wrote over the old file in place would show here as a first integer of 9 instead
    // of 4.
    EXPECT_EQ(readFile(filePath()), old);
    EXPECT_EQ(recordValues(m_app.root().loadData()), (std::vector<std::int32_t>{4, 3, 1, 2, 0, 0, 0, 0, 0, 0}));
}

TEST_F(cProgressFileTest, StarsFromTheShareOfCoins) {
    struct cCase {
        double total, collected;
        int stars;
    };
    // Exactly 75 percent (30 of 40, 3 of 4) still gives one star and exactly 90 percent (36 of 40)
    // two. Taking no coins still gives one, and a level with no coins at all gives three.
    const cCase cases[] = {
        {40, 30, 1}, {40, 31, 2}, {40, 36, 2}, {40, 37, 3}, {40, 40, 3}, {40, 0, 1}, {0, 0, 3}, {4, 3, 1},
    };
    for (const cCase& c : cases) {
        // The total comes first here, the reverse of storeLevelResults.
        m_app.root().calculateLastLevelStars(c.total, c.collected);
        EXPECT_EQ(m_app.root().lastLevelStars(), c.stars) << c.collected << " of " << c.total;
    }
}

TEST_F(cProgressFileTest, LevelEndNeverLowersLevelsOpenedOrStars) {
    cRovanel& root = m_app.root();
    // Level 1 of a fresh file with every coin taken.
    root.setCurrentLevel(1);
    cGameServices::storeLevelResults(40, 40);
    EXPECT_EQ(recordValues(root.loadData()), (std::vector<std::int32_t>{2, 3, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(root.lastLevelScores(), 40);
    EXPECT_EQ(root.lastLevelCoinsTotal(), 40);

    // Level 1 again for one star keeps its three.
    cGameServices::storeLevelResults(10, 40);
    EXPECT_EQ(root.lastLevelStars(), 1);
    EXPECT_EQ(recordValues(root.loadData()), (std::vector<std::int32_t>{2, 3, 0, 0, 0, 0, 0, 0, 0, 0}));
    // The game score adds up the coins of both finishes, 40 and then 10, although the second
    // improved nothing in the record.
    EXPECT_EQ(root.gameScore(), 50);

    // Level 2 while five levels are open keeps five; a better result raises its stars.
    cSaveData five = root.loadData();
    five.setNumLevelsOpened(5);
    five.setStars(2, 1);
    root.saveData(five);
    root.setCurrentLevel(2);
    cGameServices::storeLevelResults(35, 40);
    // 35 of 40 is 87.5 percent, two stars, which replace the stored one. Finishing level 2 would
    // open 3 levels, fewer than the stored 5.
    EXPECT_EQ(recordValues(root.loadData()), (std::vector<std::int32_t>{5, 3, 2, 0, 0, 0, 0, 0, 0, 0}));

    // The last level opens "ten".
    root.setCurrentLevel(9);
    // 0 of 0 coins counts as three stars.
    cGameServices::storeLevelResults(0, 0);
    EXPECT_EQ(recordValues(root.loadData()), (std::vector<std::int32_t>{10, 3, 2, 0, 0, 0, 0, 0, 0, 3}));
    EXPECT_EQ(readFile(filePath()).size(), 40u);
}

}  // namespace
