// Level 7 as the game mode builds it, headless, with its real collision clip and atlas.
#include <gtest/gtest.h>

#include <functional>

#include "cAssets.h"
#include "cBonus.h"
#include "cGameTestEnv.h"
#include "levels/cLevel06.h"
#include "platform/display/cImage.h"

namespace {

class cLevel06Build : public ::testing::Test {
protected:
    cLevel06Build() : m_env(7, false) { m_env.step(); }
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

TEST_F(cLevel06Build, BonusesSavePointsFinishAndCarContainer) {
    ASSERT_NE(m_env.game(), nullptr);
    ASSERT_TRUE(game().isBuilt());
    // 40 coins and 9 breakable entries, the door's empty clip among them.
    EXPECT_EQ(game().bonusesOnLevel(), 49);
    EXPECT_EQ(game().bonuses().size(), 49u);
    EXPECT_EQ(game().numCoins(), 40);
    int coins = 0;
    for (const auto& bonus : game().bonuses()) coins += bonus->getNumFrames() > 0 ? 1 : 0;
    EXPECT_EQ(coins, 40);

    // The start, then the save points in tree order (the one met first is number 2), each
    // rebuilt 100 above its node.
    const auto& points = game().savePoints();
    ASSERT_EQ(points.size(), 4u);
    ASSERT_NE(game().car(), nullptr);
    auto drawn = cGameTestEnv::loadClip(cGameTestEnv::sourceDir() + "/assets/levels/exLevel6_collision.svg");
    ASSERT_TRUE(drawn);
    auto place = drawn->getChildByName("mcVehiclePlace");
    ASSERT_TRUE(place);
    EXPECT_DOUBLE_EQ(points[0].x, place->x());
    EXPECT_DOUBLE_EQ(points[0].y, place->y());
    EXPECT_DOUBLE_EQ(points[1].x, -1059.299);
    EXPECT_DOUBLE_EQ(points[1].y, -407.549 - 100);
    EXPECT_DOUBLE_EQ(points[2].x, -3068.399);
    EXPECT_DOUBLE_EQ(points[2].y, -60.249 - 100);
    EXPECT_DOUBLE_EQ(points[3].x, 2211.4);
    EXPECT_DOUBLE_EQ(points[3].y, -349.649 - 100);

    const cRectangle finish = game().finishRect();
    EXPECT_EQ(finish.x, 4894);
    EXPECT_EQ(finish.y, -583);
    EXPECT_EQ(finish.width, 150);
    EXPECT_EQ(finish.height, 270);

    const auto& level = *game().level();
    ASSERT_EQ(level.children().size(), 360u);
    EXPECT_EQ(level.children()[334].get(), game().carContainer().get());
    EXPECT_EQ(game().carContainer()->x(), 0.0);
    EXPECT_EQ(game().carContainer()->y(), 0.0);
    EXPECT_EQ(game().carContainer()->rotation(), 0.0);
    EXPECT_EQ(level.children()[336].get(), game().bonusContainer().get());
}

// Every bitmap of the tree is built as a picture with its atlas frame, every clip and
// graphic as a container, but for the root and the vehicle layer's own content.
TEST_F(cLevel06Build, ImagesContainersAndAtlasFrames) {
    int images = 0, containers = 0;
    std::vector<const cImage*> all;
    count(*game().level(), game().carContainer().get(), images, containers, all);
    EXPECT_EQ(images, 488);
    EXPECT_EQ(containers, 237 + 266 - 2);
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
    walk(cLevel06().getLevelDescription());
}

TEST_F(cLevel06Build, StarsForTheCoinsOfTheLevel) {
    const struct {
        int coins;
        int stars;
    } cases[] = {{0, 1}, {30, 1}, {31, 2}, {36, 2}, {37, 3}, {40, 3}};
    for (const auto& c : cases) {
        m_env.root()->calculateLastLevelStars(game().numCoins(), c.coins);
        EXPECT_EQ(m_env.root()->lastLevelStars(), c.stars) << c.coins << " coins";
    }
}

}  // namespace
