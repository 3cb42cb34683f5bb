// The invisible clip of the game mode.
#include <gtest/gtest.h>

#include "CInvisibleMovie.h"

namespace {

TEST(CInvisibleMovieTest, HidesItselfWhenMade) {
    CInvisibleMovie clip("hidden");
    EXPECT_FALSE(clip.visible());
    EXPECT_EQ(clip.name(), "hidden");
}

}  // namespace
