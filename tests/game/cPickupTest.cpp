// Coins, boxes, bursts and floating messages stepping by themselves.
#include <gtest/gtest.h>

#include "cBonus.h"
#include "cBoxChunk.h"
#include "cBoxExplosion.h"
#include "cGameTestEnv.h"
#include "cMessageObject.h"

namespace {
// A running application (for the atlas, the scale factor and the random source).
class PickupTest : public ::testing::Test {
protected:
    // Built anew for each test and alive through its whole body. With the default override it runs
    // the test level as play number 1.
    cGameTestEnv env{1};
};

// The picture starts on a coin25 texture whatever the prefix, so a test with another prefix can
// see whether a step really changed it.
std::shared_ptr<cBonus> coinWithPicture(const std::string& prefix) {
    auto coin = std::make_shared<cBonus>(prefix, 25, 1);
    coin->addChild(std::make_shared<cImage>(cAssets::getAtlas()->getTexture("basic/coin25_0001")));
    return coin;
}
}  // namespace

TEST_F(PickupTest, CoinCyclesThroughTwentyFourFrames) {
    auto coin = coinWithPicture("coin50_");
    auto picture = std::dynamic_pointer_cast<cImage>(coin->getChildAt(0));
    std::vector<int> seen;
    // The coin starts on frame 1, so seen[i] holds the frame after i + 1 steps: 23 steps reach 24,
    // the 24th wraps to 1, and two more steps show the cycle going on.
    for (int i = 0; i < 26; ++i) {
        coin->step();
        seen.push_back(coin->curFrame());
        EXPECT_EQ(picture->texture(), cAssets::getAtlas()->getTexture(cBonus::frameName("basic/coin50_", coin->curFrame())));
    }
    EXPECT_EQ(seen.front(), 2);
    EXPECT_EQ(seen[22], 24);
    EXPECT_EQ(seen[23], 1);
    EXPECT_EQ(seen[24], 2);
    EXPECT_EQ(*std::max_element(seen.begin(), seen.end()), 24);
    // Numbers are padded to four digits, and longer ones are kept whole.
    EXPECT_EQ(cBonus::frameName("p", 7), "p0007");
    EXPECT_EQ(cBonus::frameName("p", 12345), "p12345");
}

TEST_F(PickupTest, CoinWithoutFramesOrPictureKeepsWhatItShows) {
    // A prefix the atlas has no frames for, and a coin with no picture at all: no crash.
    auto coin = coinWithPicture("nosuchcoin_");
    auto picture = std::dynamic_pointer_cast<cImage>(coin->getChildAt(0));
    auto before = picture->texture();
    auto bare = std::make_shared<cBonus>("coin25_", 25, 1);
    // Its first child is a sprite and not an image, so there is no texture to swap.
    auto boxLike = std::make_shared<cBonus>("coin25_", 25, 1);
    boxLike->addChild(std::make_shared<cSprite>());
    for (int i = 0; i < 30; ++i) {
        coin->step();
        bare->step();
        boxLike->step();
    }
    EXPECT_EQ(picture->texture(), before);
    // The frame counter runs on without a picture: 1 + 30 steps = 31, less one cycle of 24, is 7.
    EXPECT_EQ(bare->curFrame(), 7);
}

TEST_F(PickupTest, TakenCoinShrinksAwayInSevenStepsKeepingItsFrame) {
    auto coin = coinWithPicture("coin25_");
    for (int i = 0; i < 5; ++i) {
        coin->step();
    }
    const int frame = coin->curFrame();
    coin->die();
    for (int i = 1; i <= 7; ++i) {
        // Checked before each step, so the coin must still be visible going into the seventh and
        // be hidden by that one.
        EXPECT_TRUE(coin->visible()) << "step " << i;
        coin->step();
        EXPECT_EQ(coin->curFrame(), frame);
        EXPECT_DOUBLE_EQ(coin->scaleY(), coin->scaleX());
    }
    EXPECT_FALSE(coin->visible());
    EXPECT_FALSE(coin->isListening());
}

TEST_F(PickupTest, BoxVanishesAtOnce) {
    // A box is a cBonus with zeros for both numbers; stepping it must leave its picture alone.
    auto box = std::make_shared<cBonus>("none", 0, 0);
    auto picture = std::make_shared<cImage>(cAssets::getTexture("BoxChunk1"));
    box->addChild(picture);
    auto texture = picture->texture();
    box->step();
    EXPECT_EQ(picture->texture(), texture);
    // Unlike a coin, a box needs no further step after die() to disappear.
    box->die();
    EXPECT_FALSE(box->visible());
    EXPECT_FALSE(box->isListening());
}

TEST_F(PickupTest, BurstLeavesAfterTwentyStepsMessageAfterThirtyTwo) {
    // Both objects get this sprite as a raw pointer, so it has to outlive them.
    auto host = std::make_shared<cSprite>();
    auto burst = std::make_shared<cBoxExplosion>(100, 50, host.get());
    host->addChild(burst);
    auto message = std::make_shared<cMessageObject>(cAssets::getTexture("messageSavePointTexture"), host.get());
    message->setPosition(10, 300);
    host->addChild(message);
    EXPECT_EQ(burst->x(), 100);
    EXPECT_EQ(burst->numChildren(), 6u);
    EXPECT_EQ(message->x(), 10);
    int burstSteps = 0;
    int messageSteps = 0;
    for (int i = 0; i < 40; ++i) {
        // Each object takes itself out of the host during its last step; the parent check stops
        // the count there, and 40 rounds outlast both.
        if (burst->parent() != nullptr) {
            burst->step();
            ++burstSteps;
        }
        if (message->parent() != nullptr) {
            message->step();
            ++messageSteps;
        }
    }
    EXPECT_EQ(burstSteps, 20);
    EXPECT_EQ(messageSteps, 32);
    // The message rises 64 over its 32 steps, 2 a step on average.
    EXPECT_DOUBLE_EQ(message->y(), 300 - 64);
    EXPECT_EQ(host->numChildren(), 0u);
}

TEST_F(PickupTest, ChunkValuesComeOnlyFromTheirSets) {
    // The values are random, so many chunks are drawn to give each value a chance to appear; fabs
    // admits both signs.
    for (int i = 0; i < 200; ++i) {
        cBoxChunk chunk;
        EXPECT_TRUE(std::fabs(chunk.dirX()) == 0.2 || std::fabs(chunk.dirX()) == 1.2) << chunk.dirX();
        EXPECT_TRUE(std::fabs(chunk.dirY()) == 0.2 || std::fabs(chunk.dirY()) == 1.2) << chunk.dirY();
        EXPECT_TRUE(chunk.speed() == 2 || chunk.speed() == 3 || chunk.speed() == 4) << chunk.speed();
        EXPECT_TRUE(std::fabs(chunk.speedRot()) == 0.2 || std::fabs(chunk.speedRot()) == 1.2) << chunk.speedRot();
        // The picture is centred on the chunk's origin.
        cRectangle r = chunk.getBounds(&chunk);
        EXPECT_DOUBLE_EQ(r.x + r.width / 2, 0.0);
    }
}

TEST_F(PickupTest, BoxWithoutPictureBurstsWhereItStands) {
    // The test level's second box holds only an empty clip: both entries are single points at
    // (1850, 190) and are taken in one frame, each with a burst placed by its position in its
    // own parent (the nested one's (0, 0) read in the bonus container).
    cReplay replay;
    std::string error;
    ASSERT_TRUE(cReplay::load(cGameTestEnv::sourceDir() + "/tests/game/replays/test-keys.replay", replay, error));
    cReplayRunner runner(env.host);
    std::vector<cPoint> bursts;
    bool taken = false;
    for (const auto& input : replay.frames) {
        cGame* game = env.game();
        // Counted before the step, so the entries taken by this one frame can be told from the
        // count after it.
        std::size_t before = game != nullptr && game->isBuilt() ? game->bonuses().size() : 0;
        bool boxWaiting = false;
        if (before > 0) {
            for (const auto& b : game->bonuses()) {
                // Position x and zero frames pick out the outer box entry; the nested one has its
                // own x of 0.
                boxWaiting = boxWaiting || (b->x() == 1850 && b->getNumFrames() == 0);
            }
        }
        runner.feed(input);
        env.step();
        // Fetched again because the step may have ended or replaced the game.
        game = env.game();
        // Two entries must go in the same frame. Adding 2 to the new size avoids an unsigned
        // subtraction that could wrap below zero.
        if (boxWaiting && game != nullptr && game->bonuses().size() + 2 <= before) {
            bool stillThere = false;
            for (const auto& b : game->bonuses()) {
                stillThere = stillThere || b->x() == 1850;
            }
            if (!stillThere) {
                taken = true;
                for (const auto& child : game->bonusContainer()->children()) {
                    // Takes just bursts that are still nearly opaque, leaving out one from an
                    // earlier box that has already faded.
                    if (auto* burst = dynamic_cast<cBoxExplosion*>(child.get()); burst && burst->alpha() > 0.9) {
                        bursts.emplace_back(burst->x(), burst->y());
                    }
                }
                break;
            }
        }
    }
    // Fails here if the replay ends without the box being taken, instead of at the burst count.
    ASSERT_TRUE(taken);
    ASSERT_EQ(bursts.size(), 2u);
    // Bursts are read in child order, the outer box's first.
    EXPECT_EQ(bursts[0], cPoint(1850, 190));
    EXPECT_EQ(bursts[1], cPoint(0, 0));
}
