// Level 4 as the game mode builds it, headless, with its real collision clip and atlas.
#include <gtest/gtest.h>

#include <functional>

#include "cAssets.h"
#include "cBonus.h"
#include "cCar.h"
#include "cGameTestEnv.h"
#include "levels/cLevel03.h"
#include "platform/display/cImage.h"

namespace {

class cLevel03Build : public ::testing::Test {
protected:
    cLevel03Build() : m_env(4, false) { m_env.step(); }
    cGame& game() { return *m_env.game(); }
    cGameTestEnv m_env;
};

// Images below the level root; the vehicle's own pictures that the game puts into the car
// container do not count.
void collectImages(const cSprite& node, const cSprite* carContainer, std::vector<const cImage*>& all) {
    for (const auto& child : node.children()) {
        if (auto* image = dynamic_cast<const cImage*>(child.get())) {
            all.push_back(image);
        } else if (auto* sprite = dynamic_cast<const cSprite*>(child.get())) {
            if (sprite != carContainer) collectImages(*sprite, carContainer, all);
        }
    }
}

TEST_F(cLevel03Build, BonusesSavePointsFinishAndCarContainer) {
    ASSERT_NE(m_env.game(), nullptr);
    ASSERT_TRUE(game().isBuilt());
    EXPECT_EQ(game().bonusesOnLevel(), 59);
    EXPECT_EQ(game().bonuses().size(), 59u);
    EXPECT_EQ(game().numCoins(), 54);

    const auto& points = game().savePoints();
    ASSERT_EQ(points.size(), 4u);
    ASSERT_NE(game().car(), nullptr);
    // The start: where the collision clip draws the vehicle's place.
    auto drawn = cGameTestEnv::loadClip(cGameTestEnv::sourceDir() + "/assets/levels/exLevel3_collision.svg");
    ASSERT_TRUE(drawn);
    auto place = drawn->getChildByName("mcVehiclePlace");
    ASSERT_TRUE(place);
    EXPECT_DOUBLE_EQ(points[0].x, place->x());
    EXPECT_DOUBLE_EQ(points[0].y, place->y());
    // The tree's order, not the order along x: save point 2 lies left of save point 1.
    EXPECT_DOUBLE_EQ(points[1].x, 2855.95);
    EXPECT_DOUBLE_EQ(points[1].y, 504.95 - 100);
    EXPECT_DOUBLE_EQ(points[2].x, 2450.95);
    EXPECT_DOUBLE_EQ(points[2].y, -98.799 - 100);
    EXPECT_DOUBLE_EQ(points[3].x, 4357.9);
    EXPECT_DOUBLE_EQ(points[3].y, -400.799 - 100);

    const cRectangle finish = game().finishRect();
    EXPECT_EQ(finish.x, 5806);
    EXPECT_EQ(finish.y, -1008);
    EXPECT_EQ(finish.width, 150);
    EXPECT_EQ(finish.height, 270);

    const auto& level = *game().level();
    ASSERT_EQ(level.children().size(), 319u);
    EXPECT_EQ(level.children()[302].get(), game().carContainer().get());
    EXPECT_EQ(game().carContainer()->x(), 0.0);
    EXPECT_EQ(game().carContainer()->y(), 0.0);
    EXPECT_EQ(level.children()[304].get(), game().bonusContainer().get());
    // The vehicle stands on the start stretch once it has settled, not in the sky below it.
    for (int i = 0; i < 24; ++i) m_env.step();
    EXPECT_NEAR(game().car()->getCarPosX(), place->x(), 20.0);
    EXPECT_LT(game().car()->getCarPosY(), -230.749);
    EXPECT_GT(game().car()->getCarPosY(), -230.749 - 60.0);
}

TEST_F(cLevel03Build, EveryPictureOfTheTreeIsBuiltWithItsFrame) {
    std::vector<const cImage*> all;
    collectImages(*game().level(), game().carContainer().get(), all);
    // One image per "bitmap" node of the tree; none is left without a texture.
    int bitmaps = 0;
    std::function<void(const cLevelNode&)> walk = [&](const cLevelNode& n) {
        if (n.name == "car_container") return;
        if (n.type == "bitmap") ++bitmaps;
        for (const auto& c : n.children) walk(c);
    };
    walk(cLevel03().getLevelDescription());
    EXPECT_EQ(bitmaps, 504);
    EXPECT_EQ(static_cast<int>(all.size()), bitmaps);
    int missing = 0;
    for (const cImage* image : all) missing += image->texture() ? 0 : 1;
    EXPECT_EQ(missing, 0);
}

TEST_F(cLevel03Build, StarsForTheCoinsOfTheLevel) {
    const struct {
        int coins;
        int stars;
    } cases[] = {{0, 1}, {40, 1}, {41, 2}, {48, 2}, {49, 3}, {54, 3}};
    for (const auto& c : cases) {
        m_env.root()->calculateLastLevelStars(game().numCoins(), c.coins);
        EXPECT_EQ(m_env.root()->lastLevelStars(), c.stars) << c.coins << " coins";
    }
}

}  // namespace
