// The level builder: what a description tree becomes on the display list and in the records
// of the game mode.
#include <gtest/gtest.h>

#include <cmath>

#include "cBonus.h"
#include "cGameTestEnv.h"

namespace {
constexpr double PI = 3.14159265358979323846;

class cTreeLevel : public cLevel {
public:
    explicit cTreeLevel(cLevelNode tree) : m_tree(std::move(tree)) {}
    cLevelNode getLevelDescription() override { return m_tree; }

private:
    cLevelNode m_tree;
};

using L = cTestLevel;

// Builds the tree on the test ground and returns the environment with the game built.
std::unique_ptr<cGameTestEnv> build(const cLevelNode& tree) {
    cGameTestEnv::useLevel([tree] { return std::make_unique<cTreeLevel>(tree); });
    cGameTestEnv::keepOverride(true);
    auto env = std::make_unique<cGameTestEnv>(1);
    cGameTestEnv::keepOverride(false);
    env->step();
    return env;
}

bool logged(cGameTestEnv& env, const std::string& line) {
    for (const std::string& l : env.host.log().lines()) {
        if (l == line) {
            return true;
        }
    }
    return false;
}
}  // namespace

TEST(GameBuilder, RecordsFinishSavePointsCarContainerAndTransforms) {
    const double t = 0.3;
    cLevelNode root = L::node("level05", "movie clip", 0, 0, 0, 0, 0, 0);
    root.children = {
        L::node("turned", "movie clip", 10, 20, std::cos(t), std::sin(t), -std::sin(t), std::cos(t)),
        L::node("mirrored", "graphic", 30, 40, -1, 0, 0, 1),
        L::clip("_FLD_LEVEL_Finish", 7242.65, -209.899),
        L::clip("_FLD_BONUS__savePoint", 841.2, 92.35),
        L::clip("_FLD_BONUS__savePoint", -14.999, 5),
        L::clip("car_container", -2098.899, 224.75,
                {L::clip("_FLD_BUGGY_mcEmpty_ins", 0, 0, {L::node("shape", "shape", 0, 0)})}),
        // Special names on a bitmap, or inside a skipped type, mean nothing.
        L::bitmap("car_container", 0, 0),
        L::node("ignored", "button", 0, 0, 1, 0, 0, 1, {L::clip("_FLD_LEVEL_Finish", 1, 1)}),
    };
    auto env = build(root);
    cGame* game = env->game();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->isBuilt());

    // The root's all-zero matrix is read as the identity; the level start then scales it.
    EXPECT_EQ(game->level()->skewX(), 0.0);
    EXPECT_EQ(game->level()->skewY(), 0.0);
    EXPECT_DOUBLE_EQ(game->level()->scaleX(), env->root()->scaleFactor());

    auto turned = game->level()->getChildAt(0);
    EXPECT_NEAR(turned->skewX(), t, 1e-12);
    EXPECT_NEAR(turned->skewY(), t, 1e-12);
    EXPECT_EQ(turned->rotation(), 0.0);
    EXPECT_EQ(turned->x(), 10.0);
    auto mirrored = game->level()->getChildAt(1);
    EXPECT_NEAR(mirrored->skewY(), PI, 1e-12);
    EXPECT_NEAR(mirrored->skewX(), 0.0, 1e-12);

    EXPECT_EQ(game->finishRect(), cRectangle(7242, -209, 150, 270));
    ASSERT_EQ(game->savePoints().size(), 3u);
    EXPECT_DOUBLE_EQ(game->savePoints()[1].x, 841.2);
    EXPECT_DOUBLE_EQ(game->savePoints()[1].y, 92.35 - 100);
    EXPECT_DOUBLE_EQ(game->savePoints()[2].x, -14.999);

    // The car container sits at the origin and holds only the three vehicle pictures.
    ASSERT_NE(game->carContainer(), nullptr);
    EXPECT_EQ(game->carContainer()->x(), 0.0);
    EXPECT_EQ(game->carContainer()->y(), 0.0);
    EXPECT_EQ(game->carContainer()->scaleX(), 1.0);
    EXPECT_EQ(game->carContainer()->numChildren(), 3u);
    EXPECT_EQ(game->carContainer()->getChildAt(0), game->carSprite());
    EXPECT_EQ(game->level()->getChildIndex(game->carContainer().get()), 5);
    EXPECT_TRUE(logged(*env, "Car container was founded."));
    // The skipped subtree's finish did not count; the "bitmap" of that name drew nothing.
    EXPECT_EQ(game->level()->numChildren(), 6u);
}

TEST(GameBuilder, BonusEntriesCoinsAndNestedClips) {
    cLevelNode root = L::node("level05", "movie clip", 0, 0, 0, 0, 0, 0);
    root.children = {
        L::clip("car_container", 0, 0),
        L::clip("BONUS_CONTAINER", -7.799, -54.099,
                {L::coin(1, 100, 100), L::coin(2, 200, 100), L::coin(3, 300, 100), L::coin(4, 400, 100),
                 L::clip("_FLD_BONUS_breakeble_b_box", 500, 100, {L::clip("_FLD_BONUS_breakeble_tmp_tmp_expl_box", 0, 0)}),
                 L::clip("_FLD_BONUS_breakeble_b_coinbox", 600, 100, {L::coin(3, 0, 0)}),
                 L::clip("_FLD_BONUS__new_bonuses_bonus5", 700, 100)}),
    };
    auto env = build(root);
    cGame* game = env->game();
    ASSERT_NE(game, nullptr);
    const auto& b = game->bonuses();
    ASSERT_EQ(b.size(), 9u);
    EXPECT_EQ(game->bonusesOnLevel(), 9);
    EXPECT_EQ(game->numCoins(), 5);
    const char* const prefixes[] = {"basic/coin25_", "basic/coin100_", "basic/coin50_", "basic/coin250_"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(b[static_cast<std::size_t>(i)]->prefix(), prefixes[i]);
        EXPECT_EQ(b[static_cast<std::size_t>(i)]->getNumFrames(), 25);
        EXPECT_EQ(b[static_cast<std::size_t>(i)]->score(), 1);
    }
    // The breakable with an empty clip gives two entries, the outer first.
    EXPECT_EQ(b[4]->prefix(), "basic/none");
    EXPECT_EQ(b[4]->getNumFrames(), 0);
    EXPECT_EQ(b[5]->parent(), b[4].get());
    EXPECT_EQ(b[5]->numChildren(), 0u);
    EXPECT_EQ(b[5]->score(), 0);
    // A coin inside a breakable is a coin; an unknown bonus name is a breakable.
    EXPECT_EQ(b[7]->getNumFrames(), 25);
    EXPECT_EQ(b[7]->parent(), b[6].get());
    EXPECT_EQ(b[8]->getNumFrames(), 0);
    // The bonus container itself is a plain container, drawn after the car container.
    ASSERT_NE(game->bonusContainer(), nullptr);
    EXPECT_EQ(dynamic_cast<cBonus*>(game->bonusContainer().get()), nullptr);
    EXPECT_DOUBLE_EQ(game->bonusContainer()->x(), -7.799);
}

TEST(GameBuilder, BareRootGetsItsOwnCarContainerAndNoFinish) {
    cLevelNode root = L::node("level03", "movie clip", 0, 0, 0, 0, 0, 0);
    root.children = {L::bitmap("_worlds__convertetBitmaps_gr1", 0, 300)};
    auto env = build(root);
    cGame* game = env->game();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(logged(*env, "Car container was NOT founded. Create new one."));
    ASSERT_NE(game->carContainer(), nullptr);
    EXPECT_EQ(game->level()->getChildAt(game->level()->numChildren() - 1), game->carContainer());
    EXPECT_EQ(game->finishRect(), cRectangle(0, 0, 0, 0));
    EXPECT_EQ(game->savePoints().size(), 1u);
    EXPECT_EQ(game->bonuses().size(), 0u);
    EXPECT_EQ(game->numCoins(), 0);
}

TEST(GameBuilder, LevelWithoutCollisionClipStillStarts) {
    cGame::cLevelChoice choice;
    choice.makeLevel = [] { return std::make_unique<cTestLevel>(); };
    choice.makeCollision = [] { return std::shared_ptr<cVectorClip>(); };
    cGame::setLevelOverride(choice);
    cGameTestEnv::keepOverride(true);
    cGameTestEnv env(1);
    cGameTestEnv::keepOverride(false);
    env.step(30);
    cGame* game = env.game();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->isBuilt());
    EXPECT_EQ(game->numCoins(), cTestLevel::COINS);
    ASSERT_NE(game->levelCollision(), nullptr);
    EXPECT_NE(game->levelCollision()->getChildByName("mcHit"), nullptr);
    EXPECT_NE(game->levelCollision()->getChildByName("mcVehiclePlace"), nullptr);
    bool missingLogged = false;
    for (const std::string& l : env.host.log().lines()) {
        missingLogged = missingLogged || l.find("Collision clip") != std::string::npos;
    }
    EXPECT_TRUE(missingLogged);
}
