// Level 5 as the game mode builds it, headless, with its real collision clip and atlas.
#include <gtest/gtest.h>

#include <functional>

#include "cAssets.h"
#include "cBonus.h"
#include "cCar.h"
#include "cGameTestEnv.h"
#include "levels/cLevel04.h"
#include "platform/display/cImage.h"

namespace {

class cLevel04Build : public ::testing::Test {
protected:
    cLevel04Build() : m_env(5, false) { m_env.step(); }
    cGame& game() { return *m_env.game(); }
    cGameTestEnv m_env;
};

TEST_F(cLevel04Build, BonusesSavePointsFinishAndCarContainer) {
    ASSERT_NE(m_env.game(), nullptr);
    ASSERT_TRUE(game().isBuilt());
    EXPECT_EQ(game().bonusesOnLevel(), 67);
    EXPECT_EQ(game().bonuses().size(), 67u);
    EXPECT_EQ(game().numCoins(), 58);

    // The start is where the collision clip draws the vehicle's place, not the car
    // container's node; the four save points follow in tree order, 100 above their nodes.
    const auto& points = game().savePoints();
    ASSERT_EQ(points.size(), 5u);
    auto drawn = cGameTestEnv::loadClip(cGameTestEnv::sourceDir() + "/assets/levels/exLevel4_collision.svg");
    ASSERT_TRUE(drawn);
    auto place = drawn->getChildByName("mcVehiclePlace");
    ASSERT_TRUE(place);
    EXPECT_DOUBLE_EQ(points[0].x, place->x());
    EXPECT_DOUBLE_EQ(points[0].y, place->y());
    const struct {
        double x, y;
    } nodes[] = {{-3922.149, 1670.05}, {-1082.399, 915.8}, {-4085.199, 382.7}, {-2636.199, 1299.1}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(points[i + 1].x, nodes[i].x) << "save point " << i + 1;
        EXPECT_DOUBLE_EQ(points[i + 1].y, nodes[i].y - 100) << "save point " << i + 1;
    }

    const cRectangle finish = game().finishRect();
    EXPECT_EQ(finish.x, -758);
    EXPECT_EQ(finish.y, 375);
    EXPECT_EQ(finish.width, 150);
    EXPECT_EQ(finish.height, 270);

    const auto& level = *game().level();
    ASSERT_EQ(level.children().size(), 489u);
    EXPECT_EQ(level.children()[429].get(), game().carContainer().get());
    EXPECT_EQ(game().carContainer()->x(), 0.0);
    EXPECT_EQ(game().carContainer()->y(), 0.0);
    EXPECT_EQ(game().carContainer()->rotation(), 0.0);
    EXPECT_EQ(level.children()[430].get(), game().bonusContainer().get());
}

// The vehicle stands on the ground at its start: after a second of no input it has settled
// near its place instead of falling through an empty sky.
TEST_F(cLevel04Build, TheBuggySettlesOnTheStartPlateau) {
    ASSERT_NE(game().car(), nullptr);
    const double x0 = game().car()->getCarPosX(), y0 = game().car()->getCarPosY();
    for (int i = 0; i < 24; ++i) m_env.step();
    EXPECT_NEAR(game().car()->getCarPosX(), x0, 10.0);
    EXPECT_NEAR(game().car()->getCarPosY(), y0, 10.0);
    EXPECT_EQ(game().wrecks(), 0);
}

TEST_F(cLevel04Build, EveryPictureFindsItsFrame) {
    auto atlas = cAssets::getAtlas();
    ASSERT_TRUE(atlas);
    std::function<void(const cLevelNode&)> walk = [&](const cLevelNode& n) {
        if (n.type == "bitmap") {
            EXPECT_TRUE(atlas->getTexture(n.name)) << n.name;
        }
        for (const auto& c : n.children) walk(c);
    };
    walk(cLevel04().getLevelDescription());
}

TEST_F(cLevel04Build, StarsForTheCoinsOfTheLevel) {
    // 58 coins: up to 43 give one star, 44 to 52 two, 53 and more three.
    const struct {
        int coins;
        int stars;
    } cases[] = {{0, 1}, {43, 1}, {44, 2}, {52, 2}, {53, 3}, {58, 3}};
    for (const auto& c : cases) {
        m_env.root()->calculateLastLevelStars(game().numCoins(), c.coins);
        EXPECT_EQ(m_env.root()->lastLevelStars(), c.stars) << c.coins << " coins";
    }
}

}  // namespace
