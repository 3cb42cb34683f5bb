#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "cLevelNode.h"

// Small helpers the level tests share: walking a description tree and reading its numbers.
namespace level_test {

inline bool isClip(const cLevelNode& node) { return node.type == "movie clip" || node.type == "graphic"; }

// Depth-first, each node before its children; depth 0 is the root.
inline void walk(const cLevelNode& node, const std::function<void(const cLevelNode&, int)>& visit, int depth = 0) {
    visit(node, depth);
    for (const cLevelNode& child : node.children) walk(child, visit, depth + 1);
}

inline bool sameTree(const cLevelNode& p, const cLevelNode& q) {
    if (p.name != q.name || p.type != q.type || p.x != q.x || p.y != q.y || p.a != q.a || p.b != q.b ||
        p.c != q.c || p.d != q.d || p.children.size() != q.children.size()) {
        return false;
    }
    for (std::size_t i = 0; i < p.children.size(); ++i) {
        if (!sameTree(p.children[i], q.children[i])) return false;
    }
    return true;
}

// Positions are multiples of 0.05; a negative one is written 0.001 nearer zero.
inline bool isPositionForm(double v) {
    const double nominal = v < 0.0 ? v - 0.001 : v;
    const double steps = nominal * 20.0;
    return std::fabs(steps - std::round(steps)) < 1e-6;
}

// The nominal value a written position stands for (-14.999 stands for -15).
inline double nominal(double v) { return v < 0.0 ? v - 0.001 : v; }

inline bool isMatrixForm(double v) {
    const double units = v * 65536.0;
    return units == std::round(units);
}

enum class eMatrixClass { IDENTITY, MIRROR, HALF_TURN, OTHER };

inline eMatrixClass matrixClass(const cLevelNode& n) {
    if (n.a == 1 && n.b == 0 && n.c == 0 && n.d == 1) return eMatrixClass::IDENTITY;
    if (n.a == -1 && n.b == 0 && n.c == 0 && n.d == 1) return eMatrixClass::MIRROR;
    if (n.a == -1 && n.b == 0 && n.c == 0 && n.d == -1) return eMatrixClass::HALF_TURN;
    return eMatrixClass::OTHER;
}

inline bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace level_test
