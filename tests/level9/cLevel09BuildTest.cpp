// Level 9 as the game mode builds it, headless, with its real collision clip and atlas.
#include <gtest/gtest.h>

#include <functional>

#include "cAssets.h"
#include "cBonus.h"
#include "cCar.h"
#include "cGameTestEnv.h"
#include "levels/cLevel09.h"
#include "platform/display/cImage.h"

namespace {

class cLevel09Build : public ::testing::Test {
protected:
    cLevel09Build() : m_env(9, false) { m_env.step(); }
    cGame& game() { return *m_env.game(); }
    cGameTestEnv m_env;
};

TEST_F(cLevel09Build, BonusesSavePointsFinishAndCarContainer) {
    ASSERT_NE(m_env.game(), nullptr);
    ASSERT_TRUE(game().isBuilt());
    EXPECT_EQ(game().bonusesOnLevel(), 65);
    EXPECT_EQ(game().bonuses().size(), 65u);
    EXPECT_EQ(game().numCoins(), 60);
    int coins = 0;
    for (const auto& bonus : game().bonuses()) coins += bonus->getNumFrames() > 0 ? 1 : 0;
    EXPECT_EQ(coins, 60);

    // The start is where the collision clip draws the vehicle's place, not the car container's
    // node; the four save points follow in tree order, 100 above their nodes, whatever order the
    // course meets them in.
    const auto& points = game().savePoints();
    ASSERT_EQ(points.size(), 5u);
    auto drawn = cGameTestEnv::loadClip(cGameTestEnv::sourceDir() + "/assets/levels/exLevel9_collision.svg");
    ASSERT_TRUE(drawn);
    auto place = drawn->getChildByName("mcVehiclePlace");
    ASSERT_TRUE(place);
    EXPECT_DOUBLE_EQ(points[0].x, place->x());
    EXPECT_DOUBLE_EQ(points[0].y, place->y());
    const struct {
        double x, y;
    } nodes[] = {{1006.55, 239.1}, {837.05, -329.749}, {2542.6, -825.399}, {1334.1, -11.349}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(points[i + 1].x, nodes[i].x) << "save point " << i + 1;
        EXPECT_DOUBLE_EQ(points[i + 1].y, nodes[i].y - 100) << "save point " << i + 1;
    }

    // The finish node cut toward zero: x 4395, y -971 (not -972).
    const cRectangle finish = game().finishRect();
    EXPECT_EQ(finish.x, 4395);
    EXPECT_EQ(finish.y, -971);
    EXPECT_EQ(finish.width, 150);
    EXPECT_EQ(finish.height, 270);

    const auto& level = *game().level();
    ASSERT_EQ(level.children().size(), 484u);
    EXPECT_EQ(level.children()[434].get(), game().carContainer().get());
    EXPECT_EQ(game().carContainer()->x(), 0.0);
    EXPECT_EQ(game().carContainer()->y(), 0.0);
    EXPECT_EQ(game().carContainer()->rotation(), 0.0);
    EXPECT_EQ(level.children()[435].get(), game().bonusContainer().get());
}

// The vehicle stands on the first floor at its start: after a second of no input it has
// settled near its place instead of falling through an empty sky.
TEST_F(cLevel09Build, TheBuggySettlesOnTheFirstFloor) {
    ASSERT_NE(game().car(), nullptr);
    const double x0 = game().car()->getCarPosX(), y0 = game().car()->getCarPosY();
    for (int i = 0; i < 24; ++i) m_env.step();
    EXPECT_NEAR(game().car()->getCarPosX(), x0, 10.0);
    EXPECT_NEAR(game().car()->getCarPosY(), y0, 10.0);
    EXPECT_EQ(game().wrecks(), 0);
}

TEST_F(cLevel09Build, EveryPictureFindsItsFrame) {
    auto atlas = cAssets::getAtlas();
    ASSERT_TRUE(atlas);
    std::function<void(const cLevelNode&)> walk = [&](const cLevelNode& n) {
        if (n.type == "bitmap") {
            EXPECT_TRUE(atlas->getTexture(n.name)) << n.name;
        }
        for (const auto& c : n.children) walk(c);
    };
    walk(cLevel09().getLevelDescription());
}

TEST_F(cLevel09Build, StarsForTheCoinsOfTheLevel) {
    // 60 coins: up to 45 give one star (45 is exactly 75 per cent), 46 to 54 two (54 is exactly
    // 90 per cent), 55 and more three.
    const struct {
        int coins;
        int stars;
    } cases[] = {{0, 1}, {45, 1}, {46, 2}, {54, 2}, {55, 3}, {60, 3}};
    for (const auto& c : cases) {
        m_env.root()->calculateLastLevelStars(game().numCoins(), c.coins);
        EXPECT_EQ(m_env.root()->lastLevelStars(), c.stars) << c.coins << " coins";
    }
}

}  // namespace
