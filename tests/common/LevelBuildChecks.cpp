// One level as the game mode builds it, headless, with its real collision clip and atlas,
// against its row of figures (LevelFigures.cpp): the collectables, the start and the save
// points, the finish, the containers the game looks for, a picture for every bitmap, the buggy
// at rest at its start, and the stars for the level's coins. Built into a level's program
// through rovanel_level_checks, with the level's play number (LEVEL_IN_PLAY_ORDER) and the
// test suite's name (LEVEL_BUILD_SUITE).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "LevelTreeChecks.h"
#include "LevelTreeWalk.h"
#include "cAssets.h"
#include "cBonus.h"
#include "cCar.h"
#include "cGameTestEnv.h"
#include "platform/display/cImage.h"

namespace {

using namespace level_test;

class LEVEL_BUILD_SUITE : public ::testing::Test {
protected:
    LEVEL_BUILD_SUITE() : m_figures(levelFigures(LEVEL_IN_PLAY_ORDER)), m_env(LEVEL_IN_PLAY_ORDER, false) {
        m_env.step();
    }
    cGame& game() { return *m_env.game(); }
    std::size_t indexOf(const char* name) const {
        for (const cSpecialNode& s : m_figures.specials) {
            if (std::string(name) == s.name) return s.index;
        }
        return static_cast<std::size_t>(-1);
    }
    const cLevelFigures& m_figures;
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

int coinsOf(const cLevelFigures& figures) {
    int coins = 0;
    for (const auto& [name, entries] : figures.collectables) {
        if (startsWith(name, "_FLD_BONUS__new_bonuses_bonus")) coins += entries;
    }
    return coins;
}

TEST_F(LEVEL_BUILD_SUITE, BonusesSavePointsFinishAndContainers) {
    ASSERT_NE(m_env.game(), nullptr);
    ASSERT_TRUE(game().isBuilt());
    // Every coin and breakable is an entry, and so is the empty clip inside a pictureless box.
    EXPECT_EQ(game().bonusesOnLevel(), m_figures.bonusEntries);
    EXPECT_EQ(game().bonuses().size(), static_cast<std::size_t>(m_figures.bonusEntries));
    EXPECT_EQ(game().numCoins(), coinsOf(m_figures));
    int coins = 0;
    for (const auto& bonus : game().bonuses()) coins += bonus->getNumFrames() > 0 ? 1 : 0;
    EXPECT_EQ(coins, coinsOf(m_figures));

    // The start where the collision clip draws the vehicle's place, then the save points in
    // tree order (not in x order), each 100 above its node.
    const cLevelNode tree = m_figures.tree();
    std::vector<cPoint> nodes;
    cPoint finishNode;
    for (const cLevelNode& n : tree.children) {
        if (n.name == "_FLD_BONUS__savePoint") nodes.emplace_back(n.x, n.y);
        if (n.name == "_FLD_LEVEL_Finish") finishNode = cPoint(n.x, n.y);
    }
    const auto& points = game().savePoints();
    ASSERT_EQ(points.size(), nodes.size() + 1);
    const std::string clip = "exLevel" + std::to_string(std::stoi(std::string(m_figures.rootName).substr(5)));
    auto drawn = cGameTestEnv::loadClip(cGameTestEnv::sourceDir() + "/assets/levels/" + clip + "_collision.svg");
    ASSERT_TRUE(drawn);
    auto place = drawn->getChildByName("mcVehiclePlace");
    ASSERT_TRUE(place);
    EXPECT_DOUBLE_EQ(points[0].x, place->x());
    EXPECT_DOUBLE_EQ(points[0].y, place->y());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_DOUBLE_EQ(points[i + 1].x, nodes[i].x) << "save point " << i + 1;
        EXPECT_DOUBLE_EQ(points[i + 1].y, nodes[i].y - 100) << "save point " << i + 1;
    }

    // The finish: 150 by 270 from its node cut toward zero.
    const cRectangle finish = game().finishRect();
    EXPECT_EQ(finish.x, std::trunc(finishNode.x));
    EXPECT_EQ(finish.y, std::trunc(finishNode.y));
    EXPECT_EQ(finish.width, 150);
    EXPECT_EQ(finish.height, 270);

    const auto& level = *game().level();
    ASSERT_EQ(level.children().size(), m_figures.rootChildren);
    EXPECT_EQ(level.children().at(indexOf("car_container")).get(), game().carContainer().get());
    EXPECT_EQ(game().carContainer()->x(), 0.0);
    EXPECT_EQ(game().carContainer()->y(), 0.0);
    EXPECT_EQ(game().carContainer()->rotation(), 0.0);
    EXPECT_EQ(level.children().at(indexOf("BONUS_CONTAINER")).get(), game().bonusContainer().get());
}

// Every bitmap of the tree is built as a picture with its atlas frame, every clip and graphic
// as a container, but for the root and the vehicle layer's own content.
TEST_F(LEVEL_BUILD_SUITE, ImagesContainersAndAtlasFrames) {
    int images = 0, containers = 0;
    std::vector<const cImage*> all;
    count(*game().level(), game().carContainer().get(), images, containers, all);
    EXPECT_EQ(images, m_figures.bitmaps);
    EXPECT_EQ(containers, m_figures.movieClips + m_figures.graphics - 2);
    int missing = 0;
    for (const cImage* image : all) missing += image->texture() ? 0 : 1;
    EXPECT_EQ(missing, 0);
    auto atlas = cAssets::getAtlas();
    ASSERT_TRUE(atlas);
    walk(m_figures.tree(), [&](const cLevelNode& n, int) {
        if (n.type == "bitmap") {
            EXPECT_TRUE(atlas->getTexture(n.name)) << n.name;
        }
    });
}

// The vehicle stands on the ground at its start: after two seconds of no input it has settled
// near its place instead of falling through an empty sky or being wrecked.
TEST_F(LEVEL_BUILD_SUITE, TheBuggySettlesAtItsStart) {
    ASSERT_NE(game().car(), nullptr);
    const double x0 = game().car()->getCarPosX(), y0 = game().car()->getCarPosY();
    m_env.step(48);
    EXPECT_NEAR(game().car()->getCarPosX(), x0, 10.0);
    EXPECT_NEAR(game().car()->getCarPosY(), y0, 10.0);
    EXPECT_EQ(game().wrecks(), 0);
}

TEST_F(LEVEL_BUILD_SUITE, StarsForTheCoinsOfTheLevel) {
    const int all = coinsOf(m_figures);
    const struct {
        int coins;
        int stars;
    } cases[] = {{0, 1},
                 {m_figures.coinsForTwoStars - 1, 1},
                 {m_figures.coinsForTwoStars, 2},
                 {m_figures.coinsForThreeStars - 1, 2},
                 {m_figures.coinsForThreeStars, 3},
                 {all, 3}};
    for (const auto& c : cases) {
        m_env.root()->calculateLastLevelStars(game().numCoins(), c.coins);
        EXPECT_EQ(m_env.root()->lastLevelStars(), c.stars) << c.coins << " coins";
    }
}

}  // namespace
