#pragma once

#include <span>

#include "cLevelComposition.h"
#include "cLevelNode.h"

// The compact form that the level classes keep their description trees in: compositions
// (a clip name with its children, given once) and placements. expand() builds a fresh
// cLevelNode tree from them, so every call hands out a tree the caller may change.
class cLevelTable {
public:
    // compositions: the level's own; shared: those several levels hold alike, looked up for a
    // clip name that the level's own list does not hold.
    explicit cLevelTable(std::span<const cLevelComposition> compositions,
                         std::span<const cLevelComposition> shared = {});

    // The node for the placement with its whole subtree: a clip node gets one child per
    // placement of its name's composition (none when its name has no composition);
    // "bitmap" and "shape" nodes get no children.
    cLevelNode expand(const cLevelPlacement& placement) const;

    // The composition of the clip name (the level's own first, then the shared one), or nullptr.
    const cLevelComposition* findComposition(const char* name) const;

    // "movie clip", "graphic", "bitmap" or "shape".
    static const char* typeName(eNodeType type);

private:
    void expandInto(cLevelNode& node, const cLevelPlacement& placement) const;

    std::span<const cLevelComposition> m_compositions;
    std::span<const cLevelComposition> m_shared;
};
