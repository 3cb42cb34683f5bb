// The autopilot's branches: a play forked off at some frame goes on exactly as the same
// input played from the start in one piece.
#include <gtest/gtest.h>

#include <filesystem>

#include "CBranchPool.h"
#include "CGameProcess.h"

namespace {

using CSegment = CBranchPool::CSegment;

std::string assets() { return std::string(ROVANEL_BINARY_DIR) + "/assets"; }

class cBranchPoolTest : public ::testing::Test {
protected:
    cBranchPoolTest() {
        m_storage = (std::filesystem::temp_directory_path() / "rovanel-branch-XXXXXX").string();
        if (mkdtemp(m_storage.data()) == nullptr) m_storage.clear();
    }
    ~cBranchPoolTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(m_storage, ignored);
    }
    std::unique_ptr<CGameProcess> make() const { return std::make_unique<CGameProcess>(1, assets(), m_storage); }

    // The same input in one process, from the build on.
    CPlayState straight(const std::vector<cReplay::cFrameInput>& prefix, const std::vector<CSegment>& segments) const {
        auto game = make();
        for (const auto& in : prefix) game->step(in);
        for (const auto& seg : segments) {
            for (int f = 0; f < seg.frames; ++f) game->step(CBranchPool::frameInput(seg, f));
        }
        return game->state();
    }
    std::string m_storage;
};

void expectSame(const CPlayState& a, const CPlayState& b, const char* what) {
    EXPECT_EQ(a.frames, b.frames) << what;
    // Bit for bit: the branch is the same play, not a close one.
    EXPECT_EQ(a.x, b.x) << what;
    EXPECT_EQ(a.y, b.y) << what;
    EXPECT_EQ(a.vx, b.vx) << what;
    EXPECT_EQ(a.vy, b.vy) << what;
    EXPECT_EQ(a.rotDegrees, b.rotDegrees) << what;
    EXPECT_EQ(a.turned, b.turned) << what;
    EXPECT_EQ(a.coins, b.coins) << what;
    EXPECT_EQ(a.wrecks, b.wrecks) << what;
    EXPECT_EQ(a.currentSavePoint, b.currentSavePoint) << what;
    for (int i = 0; i < CPlayState::MAX_BONUSES / 64; ++i) EXPECT_EQ(a.taken[i], b.taken[i]) << what;
}

TEST_F(cBranchPoolTest, ABranchGoesOnExactlyAsTheStraightPlay) {
    // Built, then 40 frames toward the first coins.
    std::vector<cReplay::cFrameInput> prefix(1);
    cReplay::cFrameInput drive;
    drive.touch[0] = true;
    prefix.insert(prefix.end(), 40, drive);

    CBranchPool pool;
    CPlayState root;
    CLevelFacts facts;
    std::string error;
    ASSERT_TRUE(pool.start([this] { return make(); }, prefix, 16.0, root, facts, error)) << error;
    EXPECT_EQ(facts.numCoins, 39);
    EXPECT_EQ(facts.entries.size(), 55u);
    EXPECT_EQ(facts.savePoints.size(), 3u);

    // Two branches of the first one: on with a lean, and a turn with a drive the other way.
    const std::vector<CSegment> a = {{0x1, 0, 24}, {0x1 | 0x8, 0, 12}};
    const std::vector<CSegment> b = {{0x0, 1, 18}, {0x2, 0, 30}};
    std::vector<CPlayState> states;
    ASSERT_TRUE(pool.expand({{0, {a, b}, 1}}, states, error)) << error;
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0].id, 1);
    EXPECT_EQ(states[1].id, 2);
    // The first branch is branched again, twice, and still stands after.
    const std::vector<CSegment> a2 = {{0x1 | 0x4, 0, 40}};
    std::vector<CPlayState> later;
    ASSERT_TRUE(pool.expand({{1, {a2, a2}, 3}}, later, error)) << error;
    ASSERT_EQ(later.size(), 2u);
    std::vector<CPlayState> again;
    ASSERT_TRUE(pool.expand({{1, {{}}, 5}}, again, error)) << error;
    pool.dropAll();

    expectSame(states[0], straight(prefix, a), "first branch");
    expectSame(states[1], straight(prefix, b), "second branch");
    std::vector<CSegment> both = a;
    both.insert(both.end(), a2.begin(), a2.end());
    const CPlayState whole = straight(prefix, both);
    expectSame(later[0], whole, "branch of a branch");
    expectSame(later[1], whole, "its twin");
    expectSame(again[0], states[0], "the branch itself, unchanged");
    EXPECT_NE(states[0].x, states[1].x);
}

}  // namespace
