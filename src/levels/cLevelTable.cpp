/*
 * Turns compact placements into full node trees by recursion: each clip or graphic placement is
 * looked up by name, and the composition found supplies the placements for the next level down.
 * The table holds only spans, so the arrays behind them must outlive it.
 */
#include "cLevelTable.h"

#include <cstring>

cLevelTable::cLevelTable(std::span<const cLevelComposition> compositions, std::span<const cLevelComposition> shared)
    : m_compositions(compositions), m_shared(shared) {}

cLevelNode cLevelTable::expand(const cLevelPlacement& placement) const {
    cLevelNode node;
    expandInto(node, placement);
    return node;
}

const cLevelComposition* cLevelTable::findComposition(const char* name) const {
    // The list copies the two spans, not their elements, so the returned pointer stays valid after
    // the loop. With duplicate names the first match wins.
    for (const auto& list : {m_compositions, m_shared}) {
        for (const cLevelComposition& composition : list) {
            if (std::strcmp(composition.name, name) == 0) return &composition;
        }
    }
    return nullptr;
}

const char* cLevelTable::typeName(eNodeType type) {
    switch (type) {
        case eNodeType::MOVIE_CLIP: return "movie clip";
        case eNodeType::GRAPHIC: return "graphic";
        case eNodeType::BITMAP: return "bitmap";
        case eNodeType::SHAPE: return "shape";
    }
    // Reached only by a value outside the four enumerators.
    return "shape";
}

void cLevelTable::expandInto(cLevelNode& node, const cLevelPlacement& placement) const {
    node.name = placement.name;
    node.type = typeName(placement.type);
    node.x = placement.x;
    node.y = placement.y;
    node.a = placement.a;
    node.b = placement.b;
    node.c = placement.c;
    node.d = placement.d;
    // A bitmap or shape stops here even if its name matches a composition.
    if (placement.type != eNodeType::MOVIE_CLIP && placement.type != eNodeType::GRAPHIC) return;
    const cLevelComposition* composition = findComposition(placement.name);
    if (composition == nullptr) return;
    // Sized once up front, so each child is filled in place: three placements give children 0 to
    // 2. The recursion ends only if no composition contains itself, directly or through others.
    node.children.resize(composition->children.size());
    for (std::size_t i = 0; i < composition->children.size(); ++i) {
        expandInto(node.children[i], composition->children[i]);
    }
}
