#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cLevelNode.h"

// The checks every level's description tree must pass, driven by a table of each level's own
// figures (LevelFigures.cpp). rovanel_level_checks(N) in a level's CMakeLists makes the
// program that runs them on level N, with the level's ctest label.
namespace level_test {

// A root child the game looks for by name: the finish, a save point, the vehicle's layer, the
// sign post, the collectables.
struct cSpecialNode {
    std::size_t index;
    const char* name;
    double x;
    double y;
    std::size_t children;
};

struct cLevelFigures {
    const char* label;        // "level8": the level in play order
    cLevelNode (*tree)();     // a fresh description tree
    const char* rootName;     // "level08"
    std::size_t rootChildren;
    // Nodes by type and by depth (depth 0 is the root; nothing lies deeper than the last).
    int movieClips, graphics, bitmaps, shapes;
    std::vector<int> perDepth;
    // Clips without children: only the breakable boxes' empty explosion clips.
    int emptyClips;
    // Distinct clip names below the root, each standing for one composition.
    std::size_t compositions;
    // Distinct pictures; each is a frame of the atlas.
    std::size_t pictures;
    std::vector<cSpecialNode> specials;
    // The collectables' container children by clip name.
    std::map<std::string, int> collectables;
    // As the game builds the level: its bonus entries (a pictureless box's empty clip is one
    // too), and the fewest coins that give two and three stars.
    int bonusEntries;
    int coinsForTwoStars, coinsForThreeStars;
    // Every node pinned: the fingerprint of the whole tree (fingerprint() below). A tree
    // changed on purpose gets its new fingerprint from the failing check's message.
    std::uint64_t fingerprint;
};

// The figures of a level by its play number (1 to 9).
const cLevelFigures& levelFigures(int levelInPlayOrder);

// FNV-1a over every node depth-first: its name, type, the six numbers to the last bit and
// the number of its children.
std::uint64_t fingerprint(const cLevelNode& root);

class cLevelTreeChecks : public ::testing::TestWithParam<const cLevelFigures*> {
protected:
    cLevelTreeChecks() : m_figures(*GetParam()), m_root(m_figures.tree()) {}
    const cLevelFigures& m_figures;
    cLevelNode m_root;
};

}  // namespace level_test
