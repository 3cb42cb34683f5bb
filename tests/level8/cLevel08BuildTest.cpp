// Level 8 as the game mode builds it, headless, with its real collision clip and atlas.
#include <gtest/gtest.h>

#include <functional>

#include "cAssets.h"
#include "cBonus.h"
#include "cCar.h"
#include "cGameTestEnv.h"
#include "levels/cLevel08.h"
#include "platform/display/cImage.h"

namespace {

class cLevel08Build : public ::testing::Test {
protected:
    cLevel08Build() : m_env(8, false) { m_env.step(); }
    cGame& game() { return *m_env.game(); }
    cGameTestEnv m_env;
};

TEST_F(cLevel08Build, BonusesSavePointsFinishAndCarContainer) {
    ASSERT_NE(m_env.game(), nullptr);
    ASSERT_TRUE(game().isBuilt());
    // 46 coins and 10 breakables, two of which hold an empty clip that is an entry too.
    EXPECT_EQ(game().bonusesOnLevel(), 58);
    EXPECT_EQ(game().bonuses().size(), 58u);
    EXPECT_EQ(game().numCoins(), 46);

    // The start is where the collision clip draws the vehicle's place, not the car
    // container's node; the four save points follow in tree order, 100 above their nodes.
    const auto& points = game().savePoints();
    ASSERT_EQ(points.size(), 5u);
    auto drawn = cGameTestEnv::loadClip(cGameTestEnv::sourceDir() + "/assets/levels/exLevel8_collision.svg");
    ASSERT_TRUE(drawn);
    auto place = drawn->getChildByName("mcVehiclePlace");
    ASSERT_TRUE(place);
    EXPECT_DOUBLE_EQ(points[0].x, place->x());
    EXPECT_DOUBLE_EQ(points[0].y, place->y());
    const struct {
        double x, y;
    } nodes[] = {{1564.85, 117.9}, {6288.9, -20.599}, {4119.45, 123.9}, {8212.45, -333.249}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(points[i + 1].x, nodes[i].x) << "save point " << i + 1;
        EXPECT_DOUBLE_EQ(points[i + 1].y, nodes[i].y - 100) << "save point " << i + 1;
    }

    const cRectangle finish = game().finishRect();
    EXPECT_EQ(finish.x, 8635);
    EXPECT_EQ(finish.y, -773);
    EXPECT_EQ(finish.width, 150);
    EXPECT_EQ(finish.height, 270);

    const auto& level = *game().level();
    ASSERT_EQ(level.children().size(), 441u);
    EXPECT_EQ(level.children()[386].get(), game().carContainer().get());
    EXPECT_EQ(game().carContainer()->x(), 0.0);
    EXPECT_EQ(game().carContainer()->y(), 0.0);
    EXPECT_EQ(game().carContainer()->rotation(), 0.0);
    EXPECT_EQ(level.children()[388].get(), game().bonusContainer().get());
}

// The vehicle stands on the ground at its start: after a second of no input it has settled
// near its place instead of falling through an empty sky.
TEST_F(cLevel08Build, TheBuggySettlesOnTheFlatStart) {
    ASSERT_NE(game().car(), nullptr);
    const double x0 = game().car()->getCarPosX(), y0 = game().car()->getCarPosY();
    for (int i = 0; i < 24; ++i) m_env.step();
    EXPECT_NEAR(game().car()->getCarPosX(), x0, 10.0);
    EXPECT_NEAR(game().car()->getCarPosY(), y0, 10.0);
    EXPECT_EQ(game().wrecks(), 0);
}

TEST_F(cLevel08Build, EveryPictureFindsItsFrame) {
    auto atlas = cAssets::getAtlas();
    ASSERT_TRUE(atlas);
    std::function<void(const cLevelNode&)> walk = [&](const cLevelNode& n) {
        if (n.type == "bitmap") {
            EXPECT_TRUE(atlas->getTexture(n.name)) << n.name;
        }
        for (const auto& c : n.children) walk(c);
    };
    walk(cLevel08().getLevelDescription());
}

TEST_F(cLevel08Build, StarsForTheCoinsOfTheLevel) {
    // 46 coins: up to 34 give one star, 35 to 41 two, 42 and more three.
    const struct {
        int coins;
        int stars;
    } cases[] = {{0, 1}, {34, 1}, {35, 2}, {41, 2}, {42, 3}, {46, 3}};
    for (const auto& c : cases) {
        m_env.root()->calculateLastLevelStars(game().numCoins(), c.coins);
        EXPECT_EQ(m_env.root()->lastLevelStars(), c.stars) << c.coins << " coins";
    }
}

}  // namespace
