// Level 1 as the game mode builds it, headless, with its real collision clip and atlas.
#include <gtest/gtest.h>

#include <functional>

#include "cAssets.h"
#include "cBonus.h"
#include "cGameTestEnv.h"
#include "levels/cLevel07.h"
#include "platform/display/cImage.h"

namespace {

class cLevel07Build : public ::testing::Test {
protected:
    cLevel07Build() : m_env(1, false) { m_env.step(); }
    cGame& game() { return *m_env.game(); }
    cGameTestEnv m_env;
};

// Images and containers below the level root; the car container counts, the vehicle's own
// pictures that the game puts into it do not.
void count(const cSprite& node, const cSprite* carContainer, int& images, int& containers,
           std::vector<const cImage*>& all) {
    for (const auto& child : node.children()) {
        if (auto* image = dynamic_cast<const cImage*>(child.get())) {
            ++images;
            all.push_back(image);
        } else if (auto* sprite = dynamic_cast<const cSprite*>(child.get())) {
            ++containers;
            if (sprite != carContainer) count(*sprite, carContainer, images, containers, all);
        }
    }
}

TEST_F(cLevel07Build, BonusesSavePointsFinishAndCarContainer) {
    ASSERT_NE(m_env.game(), nullptr);
    ASSERT_TRUE(game().isBuilt());
    EXPECT_EQ(game().bonusesOnLevel(), 55);
    EXPECT_EQ(game().bonuses().size(), 55u);
    EXPECT_EQ(game().numCoins(), 39);
    int coins = 0;
    for (const auto& bonus : game().bonuses()) coins += bonus->getNumFrames() > 0 ? 1 : 0;
    EXPECT_EQ(coins, 39);

    const auto& points = game().savePoints();
    ASSERT_EQ(points.size(), 3u);
    ASSERT_NE(game().car(), nullptr);
    // The start: where the collision clip draws the vehicle's place.
    auto drawn = cGameTestEnv::loadClip(cGameTestEnv::sourceDir() + "/assets/levels/exLevel7_collision.svg");
    ASSERT_TRUE(drawn);
    auto place = drawn->getChildByName("mcVehiclePlace");
    ASSERT_TRUE(place);
    EXPECT_DOUBLE_EQ(points[0].x, place->x());
    EXPECT_DOUBLE_EQ(points[0].y, place->y());
    EXPECT_DOUBLE_EQ(points[1].x, 841.2);
    EXPECT_DOUBLE_EQ(points[1].y, 92.35 - 100);
    EXPECT_DOUBLE_EQ(points[2].x, 3907.5);
    EXPECT_DOUBLE_EQ(points[2].y, -44.199 - 100);

    const cRectangle finish = game().finishRect();
    EXPECT_EQ(finish.x, 7242);
    EXPECT_EQ(finish.y, -209);
    EXPECT_EQ(finish.width, 150);
    EXPECT_EQ(finish.height, 270);

    const auto& level = *game().level();
    ASSERT_EQ(level.children().size(), 284u);
    EXPECT_EQ(level.children()[272].get(), game().carContainer().get());
    EXPECT_EQ(game().carContainer()->x(), 0.0);
    EXPECT_EQ(game().carContainer()->y(), 0.0);
    EXPECT_EQ(game().carContainer()->rotation(), 0.0);
    EXPECT_EQ(level.children()[273].get(), game().bonusContainer().get());
}

TEST_F(cLevel07Build, ImagesContainersAndAtlasFrames) {
    int images = 0, containers = 0;
    std::vector<const cImage*> all;
    count(*game().level(), game().carContainer().get(), images, containers, all);
    EXPECT_EQ(images, 553);
    EXPECT_EQ(containers, 568);
    // Every picture found its frame: none is left without a texture.
    int missing = 0;
    for (const cImage* image : all) missing += image->texture() ? 0 : 1;
    EXPECT_EQ(missing, 0);
    // And every bitmap name of the description resolves in the atlas as built.
    auto atlas = cAssets::getAtlas();
    ASSERT_TRUE(atlas);
    std::function<void(const cLevelNode&)> walk = [&](const cLevelNode& n) {
        if (n.type == "bitmap") {
            EXPECT_TRUE(atlas->getTexture(n.name)) << n.name;
        }
        for (const auto& c : n.children) walk(c);
    };
    walk(cLevel07().getLevelDescription());
}

TEST_F(cLevel07Build, StarsForTheCoinsOfTheLevel) {
    const struct {
        int coins;
        int stars;
    } cases[] = {{0, 1}, {29, 1}, {30, 2}, {35, 2}, {36, 3}, {39, 3}};
    for (const auto& c : cases) {
        m_env.root()->calculateLastLevelStars(game().numCoins(), c.coins);
        EXPECT_EQ(m_env.root()->lastLevelStars(), c.stars) << c.coins << " coins";
    }
}

}  // namespace
