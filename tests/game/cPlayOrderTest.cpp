// The play order: which level class and which collision clip each current level builds.
// Every level has its own coin total, so the coin count tells which class was built.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cGameTestEnv.h"

namespace {

struct PlayOrderCase {
    int currentLevel;
    int coins;               // the coin total of the class the level must build
    const char* collision;   // the collision clip it must ask for
};

// Collision clips named by the level start's "missing clip" line, if any.
std::vector<std::string> missingClips(cGameTestEnv& env) {
    std::vector<std::string> names;
    const std::string prefix = "Collision clip ";
    for (const std::string& line : env.host.log().lines()) {
        if (line.rfind(prefix, 0) == 0) {
            names.push_back(line.substr(prefix.size(), line.find(' ', prefix.size()) - prefix.size()));
        }
    }
    return names;
}

TEST(PlayOrder, EachLevelBuildsItsClassOnItsCollisionClip) {
    const PlayOrderCase cases[] = {
        {1, 39, "exLevel7_collision"}, {2, 62, "exLevel1_collision"}, {3, 47, "exLevel2_collision"},
        {4, 54, "exLevel3_collision"}, {5, 58, "exLevel4_collision"}, {6, 44, "exLevel5_collision"},
        {7, 40, "exLevel6_collision"}, {8, 46, "exLevel8_collision"}, {9, 60, "exLevel9_collision"},
        // Outside 1 to 8 the last level is played.
        {0, 60, "exLevel9_collision"}, {12, 60, "exLevel9_collision"},
    };
    for (const PlayOrderCase& c : cases) {
        SCOPED_TRACE("current level " + std::to_string(c.currentLevel));
        cGameTestEnv env(c.currentLevel, false);
        env.step(2);
        cGame* game = env.game();
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(game->isBuilt());
        EXPECT_EQ(game->numCoins(), c.coins);
        // A clip that is not drawn yet is reported by its name; a drawn one is not reported.
        for (const std::string& name : missingClips(env)) {
            EXPECT_EQ(name, c.collision);
        }
    }
    // Level 1's collision clip is drawn.
    cGameTestEnv env(1, false);
    env.step(2);
    EXPECT_TRUE(missingClips(env).empty());
}

}  // namespace
