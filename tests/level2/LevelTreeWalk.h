#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "cLevelNode.h"

// Small helpers the level 2 tests share: walking a description tree and reading its numbers.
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

// The kinds of matrix the level uses: a turn keeps c = -b and d = a, a mirrored turn has
// b = c and d = -a; a stretch has b = c = 0 with a and d positive.
enum class eMatrixClass { IDENTITY, MIRROR, STRETCH, TURN, MIRRORED_TURN, OTHER };

inline eMatrixClass matrixClass(const cLevelNode& n) {
    if (n.a == 1 && n.b == 0 && n.c == 0 && n.d == 1) return eMatrixClass::IDENTITY;
    if (n.a == -1 && n.b == 0 && n.c == 0 && n.d == 1) return eMatrixClass::MIRROR;
    if (n.b == 0 && n.c == 0 && n.a > 0 && n.d > 0) return eMatrixClass::STRETCH;
    if (n.b != 0 && n.c == -n.b && n.d == n.a && n.a > 0) return eMatrixClass::TURN;
    if (n.b != 0 && n.c == n.b && n.d == -n.a && n.d > 0) return eMatrixClass::MIRRORED_TURN;
    return eMatrixClass::OTHER;
}

// The turn of a matrix in degrees, clockwise on the screen (y grows downward); for a mirrored
// matrix (negative determinant) the turn that follows the mirror.
inline double turnDegrees(const cLevelNode& n) {
    const bool mirrored = n.a * n.d - n.b * n.c < 0;
    const double angle = mirrored ? std::atan2(-n.b, -n.a) : std::atan2(n.b, n.a);
    return angle * 180.0 / 3.14159265358979323846;
}

// The uniform scale of a turn: the length of its first column.
inline double turnScale(const cLevelNode& n) { return std::hypot(n.a, n.b); }

// "0,3,80,86-89" as the list 0, 3, 80, 86, 87, 88, 89.
inline std::vector<std::size_t> indexList(const std::string& text) {
    std::vector<std::size_t> out;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find(',', at);
        if (end == std::string::npos) end = text.size();
        const std::string part = text.substr(at, end - at);
        const std::size_t dash = part.find('-');
        const std::size_t lo = std::stoul(part.substr(0, dash));
        const std::size_t hi = dash == std::string::npos ? lo : std::stoul(part.substr(dash + 1));
        for (std::size_t i = lo; i <= hi; ++i) out.push_back(i);
        at = end + 1;
    }
    return out;
}

inline bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace level_test
