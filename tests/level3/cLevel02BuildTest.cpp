// Level 3 as the game mode builds it, headless, with its real collision clip and atlas.
#include <gtest/gtest.h>

#include <functional>

#include "cAssets.h"
#include "cBonus.h"
#include "cCar.h"
#include "cGameTestEnv.h"
#include "levels/cLevel02.h"
#include "platform/display/cImage.h"

namespace {

// Each test gets a new game environment, stepped once in the constructor before the test body
// runs. game() dereferences the pointer, so the first test asserts that it is not null before
// using it.
class cLevel02Build : public ::testing::Test {
protected:
    cLevel02Build() : m_env(3, false) { m_env.step(); }
    cGame& game() { return *m_env.game(); }
    cGameTestEnv m_env;
};

// Images and containers below the level root; the car container counts, the vehicle's own
// pictures that the game puts into it do not.
void count(const cSprite& node, const cSprite* carContainer, int& images, int& containers,
           std::vector<const cImage*>& all) {
    // The node passed in is not counted itself, just what lies below it. The tallies are added to,
    // not reset, so the caller starts them at zero. The pointers put into the list are not owned
    // and hold as long as the level does.
    for (const auto& child : node.children()) {
        if (auto* image = dynamic_cast<const cImage*>(child.get())) {
            ++images;
            all.push_back(image);
        } else if (auto* sprite = dynamic_cast<const cSprite*>(child.get())) {
            ++containers;
            // The car container has been counted by now; skipping the descent keeps the vehicle's
            // pictures out.
            if (sprite != carContainer) count(*sprite, carContainer, images, containers, all);
        }
    }
}

TEST_F(cLevel02Build, BonusesSavePointsFinishAndCarContainer) {
    ASSERT_NE(m_env.game(), nullptr);
    ASSERT_TRUE(game().isBuilt());
    // 47 coins and 10 breakables, two of them the empty clips nested in the pictureless boxes.
    EXPECT_EQ(game().bonusesOnLevel(), 57);
    EXPECT_EQ(game().bonuses().size(), 57u);
    EXPECT_EQ(game().numCoins(), 47);
    int coins = 0;
    // Counts the coins a second way, as the bonuses that have frames, and has to agree with
    // numCoins().
    for (const auto& bonus : game().bonuses()) coins += bonus->getNumFrames() > 0 ? 1 : 0;
    EXPECT_EQ(coins, 47);

    const auto& points = game().savePoints();
    ASSERT_EQ(points.size(), 4u);
    ASSERT_NE(game().car(), nullptr);
    // The first save point is the vehicle's place in the collision clip, so the expected value is
    // read from that drawing. The other three come from the level tree, 100 above their nodes:
    // 219.4 becomes 119.4.
    auto drawn = cGameTestEnv::loadClip(cGameTestEnv::sourceDir() + "/assets/levels/exLevel2_collision.svg");
    ASSERT_TRUE(drawn);
    auto place = drawn->getChildByName("mcVehiclePlace");
    ASSERT_TRUE(place);
    EXPECT_DOUBLE_EQ(points[0].x, place->x());
    EXPECT_DOUBLE_EQ(points[0].y, place->y());
    EXPECT_DOUBLE_EQ(points[1].x, 2186.8);
    EXPECT_DOUBLE_EQ(points[1].y, 219.4 - 100);
    EXPECT_DOUBLE_EQ(points[2].x, 4312.45);
    EXPECT_DOUBLE_EQ(points[2].y, 80.3 - 100);
    EXPECT_DOUBLE_EQ(points[3].x, 7466.8);
    EXPECT_DOUBLE_EQ(points[3].y, -78.999 - 100);

    const cRectangle finish = game().finishRect();
    EXPECT_EQ(finish.x, 10498);
    // The finish picture lies at y -532.549, so this is the value cut toward zero; rounding down
    // would give -533.
    EXPECT_EQ(finish.y, -532);
    EXPECT_EQ(finish.width, 150);
    EXPECT_EQ(finish.height, 270);

    const auto& level = *game().level();
    // Child 284 is the car container and 285 the bonus container, between the middle layer and the
    // foreground.
    ASSERT_EQ(level.children().size(), 355u);
    EXPECT_EQ(level.children()[284].get(), game().carContainer().get());
    EXPECT_EQ(game().carContainer()->x(), 0.0);
    EXPECT_EQ(game().carContainer()->y(), 0.0);
    EXPECT_EQ(game().carContainer()->rotation(), 0.0);
    EXPECT_EQ(level.children()[285].get(), game().bonusContainer().get());
}

TEST_F(cLevel02Build, ImagesContainersAndAtlasFrames) {
    int images = 0, containers = 0;
    std::vector<const cImage*> all;
    count(*game().level(), game().carContainer().get(), images, containers, all);
    EXPECT_EQ(images, 493);
    EXPECT_EQ(containers, 489);
    int missing = 0;
    for (const cImage* image : all) missing += image->texture() ? 0 : 1;
    EXPECT_EQ(missing, 0);
    auto atlas = cAssets::getAtlas();
    ASSERT_TRUE(atlas);
    // Checks the description as well as the built tree: this walk also enters the car container,
    // which count() leaves out.
    std::function<void(const cLevelNode&)> walk = [&](const cLevelNode& n) {
        if (n.type == "bitmap") {
            EXPECT_TRUE(atlas->getTexture(n.name)) << n.name;
        }
        for (const auto& c : n.children) walk(c);
    };
    walk(cLevel02().getLevelDescription());
}

// Left alone at the start the buggy settles on the ground where it was placed: it neither
// falls through the level nor is wrecked.
TEST_F(cLevel02Build, TheBuggyRestsOnTheGroundAtTheStart) {
    // Copied before stepping, so the comparison is with the place where the buggy began.
    const cPoint start = game().savePoints()[0];
    m_env.step(72);
    ASSERT_NE(game().car(), nullptr);
    EXPECT_NEAR(game().car()->getCarPosX(), start.x, 10.0);
    EXPECT_NEAR(game().car()->getCarPosY(), start.y, 10.0);
    EXPECT_EQ(game().wrecks(), 0);
}

TEST_F(cLevel02Build, StarsForTheCoinsOfTheLevel) {
    // The cases sit on both sides of each limit: 35 and 36 of 47 coins (74.5 and 76.6 percent),
    // then 42 and 43 (89.4 and 91.5 percent). No coins at all still gives one star.
    const struct {
        int coins;
        int stars;
    } cases[] = {{0, 1}, {35, 1}, {36, 2}, {42, 2}, {43, 3}, {47, 3}};
    for (const auto& c : cases) {
        m_env.root()->calculateLastLevelStars(game().numCoins(), c.coins);
        EXPECT_EQ(m_env.root()->lastLevelStars(), c.stars) << c.coins << " coins";
    }
}

}  // namespace
