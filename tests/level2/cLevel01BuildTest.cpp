// Level 2 as the game mode builds it, headless, with its real collision clip and atlas.
#include <gtest/gtest.h>

#include <functional>

#include "cAssets.h"
#include "cBonus.h"
#include "cGameTestEnv.h"
#include "levels/cLevel01.h"
#include "platform/display/cImage.h"

namespace {

class cLevel01Build : public ::testing::Test {
protected:
    cLevel01Build() : m_env(2, false) { m_env.step(); }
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

TEST_F(cLevel01Build, BonusesSavePointsFinishAndCarContainer) {
    ASSERT_NE(m_env.game(), nullptr);
    ASSERT_TRUE(game().isBuilt());
    // 62 coins and 8 breakables, the nested clip of the box without a picture among them.
    EXPECT_EQ(game().bonusesOnLevel(), 70);
    EXPECT_EQ(game().bonuses().size(), 70u);
    EXPECT_EQ(game().numCoins(), 62);
    int coins = 0;
    for (const auto& bonus : game().bonuses()) coins += bonus->getNumFrames() > 0 ? 1 : 0;
    EXPECT_EQ(coins, 62);

    // The start from the collision clip, then the five save points in tree order, not in x
    // order: each respawns 100 above its node.
    const auto& points = game().savePoints();
    ASSERT_EQ(points.size(), 6u);
    ASSERT_NE(game().car(), nullptr);
    auto drawn = cGameTestEnv::loadClip(cGameTestEnv::sourceDir() + "/assets/levels/exLevel1_collision.svg");
    ASSERT_TRUE(drawn);
    auto place = drawn->getChildByName("mcVehiclePlace");
    ASSERT_TRUE(place);
    EXPECT_DOUBLE_EQ(points[0].x, place->x());
    EXPECT_DOUBLE_EQ(points[0].y, place->y());
    const struct {
        double x, y;
    } nodes[] = {{2465.45, -20.349}, {3609.2, 269.55}, {5303.45, 120.55}, {8198.9, 215.5}, {3831.55, -235.099}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(points[i + 1].x, nodes[i].x) << "save point " << i + 1;
        EXPECT_DOUBLE_EQ(points[i + 1].y, nodes[i].y - 100) << "save point " << i + 1;
    }

    const cRectangle finish = game().finishRect();
    EXPECT_EQ(finish.x, 11259);
    EXPECT_EQ(finish.y, 313);
    EXPECT_EQ(finish.width, 150);
    EXPECT_EQ(finish.height, 270);

    const auto& level = *game().level();
    ASSERT_EQ(level.children().size(), 454u);
    EXPECT_EQ(level.children()[394].get(), game().carContainer().get());
    EXPECT_EQ(game().carContainer()->x(), 0.0);
    EXPECT_EQ(game().carContainer()->y(), 0.0);
    EXPECT_EQ(game().carContainer()->rotation(), 0.0);
    EXPECT_EQ(level.children()[395].get(), game().bonusContainer().get());
}

TEST_F(cLevel01Build, ImagesContainersAndAtlasFrames) {
    int images = 0, containers = 0;
    std::vector<const cImage*> all;
    count(*game().level(), game().carContainer().get(), images, containers, all);
    EXPECT_EQ(images, 561);
    EXPECT_EQ(containers, 569);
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
    walk(cLevel01().getLevelDescription());
}

TEST_F(cLevel01Build, StarsForTheCoinsOfTheLevel) {
    const struct {
        int coins;
        int stars;
    } cases[] = {{0, 1}, {46, 1}, {47, 2}, {55, 2}, {56, 3}, {62, 3}};
    for (const auto& c : cases) {
        m_env.root()->calculateLastLevelStars(game().numCoins(), c.coins);
        EXPECT_EQ(m_env.root()->lastLevelStars(), c.stars) << c.coins << " coins";
    }
}

}  // namespace
