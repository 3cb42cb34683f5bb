// Level 6 as the game mode builds it, headless, with its real collision clip and atlas.
#include <gtest/gtest.h>

#include <functional>

#include "cAssets.h"
#include "cBonus.h"
#include "cGameTestEnv.h"
#include "levels/cLevel05.h"
#include "platform/display/cImage.h"

namespace {

class cLevel05Build : public ::testing::Test {
protected:
    cLevel05Build() : m_env(6, false) { m_env.step(); }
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

TEST_F(cLevel05Build, BonusesSavePointsFinishAndCarContainer) {
    ASSERT_NE(m_env.game(), nullptr);
    ASSERT_TRUE(game().isBuilt());
    // 44 coins and 8 breakable entries, the empty clip inside box04a among them.
    EXPECT_EQ(game().bonusesOnLevel(), 52);
    EXPECT_EQ(game().bonuses().size(), 52u);
    EXPECT_EQ(game().numCoins(), 44);
    int coins = 0;
    for (const auto& bonus : game().bonuses()) coins += bonus->getNumFrames() > 0 ? 1 : 0;
    EXPECT_EQ(coins, 44);

    // The start, then the save points in tree order (along x they come as 1, 3, 2), each
    // rebuilt 100 above its node.
    const auto& points = game().savePoints();
    ASSERT_EQ(points.size(), 4u);
    ASSERT_NE(game().car(), nullptr);
    auto drawn = cGameTestEnv::loadClip(cGameTestEnv::sourceDir() + "/assets/levels/exLevel5_collision.svg");
    ASSERT_TRUE(drawn);
    auto place = drawn->getChildByName("mcVehiclePlace");
    ASSERT_TRUE(place);
    EXPECT_DOUBLE_EQ(points[0].x, place->x());
    EXPECT_DOUBLE_EQ(points[0].y, place->y());
    EXPECT_DOUBLE_EQ(points[1].x, -2159.549);
    EXPECT_DOUBLE_EQ(points[1].y, -401.149 - 100);
    EXPECT_DOUBLE_EQ(points[2].x, -71.899);
    EXPECT_DOUBLE_EQ(points[2].y, -303.549 - 100);
    EXPECT_DOUBLE_EQ(points[3].x, -462.499);
    EXPECT_DOUBLE_EQ(points[3].y, -148.149 - 100);

    const cRectangle finish = game().finishRect();
    EXPECT_EQ(finish.x, 2167);
    EXPECT_EQ(finish.y, -211);
    EXPECT_EQ(finish.width, 150);
    EXPECT_EQ(finish.height, 270);

    const auto& level = *game().level();
    ASSERT_EQ(level.children().size(), 483u);
    EXPECT_EQ(level.children()[471].get(), game().carContainer().get());
    EXPECT_EQ(game().carContainer()->x(), 0.0);
    EXPECT_EQ(game().carContainer()->y(), 0.0);
    EXPECT_EQ(game().carContainer()->rotation(), 0.0);
    EXPECT_EQ(level.children()[472].get(), game().bonusContainer().get());
}

// Every bitmap of the tree is built as a picture with its atlas frame, every clip and
// graphic as a container, but for the root and the vehicle layer's own content.
TEST_F(cLevel05Build, ImagesContainersAndAtlasFrames) {
    int images = 0, containers = 0;
    std::vector<const cImage*> all;
    count(*game().level(), game().carContainer().get(), images, containers, all);
    EXPECT_EQ(images, 536);
    EXPECT_EQ(containers, 284 + 244 - 2);
    int missing = 0;
    for (const cImage* image : all) missing += image->texture() ? 0 : 1;
    EXPECT_EQ(missing, 0);
    auto atlas = cAssets::getAtlas();
    ASSERT_TRUE(atlas);
    std::function<void(const cLevelNode&)> walk = [&](const cLevelNode& n) {
        if (n.type == "bitmap") {
            EXPECT_TRUE(atlas->getTexture(n.name)) << n.name;
        }
        for (const auto& c : n.children) walk(c);
    };
    walk(cLevel05().getLevelDescription());
}

TEST_F(cLevel05Build, StarsForTheCoinsOfTheLevel) {
    const struct {
        int coins;
        int stars;
    } cases[] = {{0, 1}, {33, 1}, {34, 2}, {39, 2}, {40, 3}, {44, 3}};
    for (const auto& c : cases) {
        m_env.root()->calculateLastLevelStars(game().numCoins(), c.coins);
        EXPECT_EQ(m_env.root()->lastLevelStars(), c.stars) << c.coins << " coins";
    }
}

}  // namespace
