#pragma once

// The level 2 tests' own readings of matrices and index lists, beside the helpers every
// level test shares.
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "../common/LevelTreeWalk.h"

namespace level_test {

// The kinds of matrix the level uses: a turn keeps c = -b and d = a, a mirrored turn has
// b = c and d = -a; a stretch has b = c = 0 with a and d positive.
enum class eLevel2Matrix { IDENTITY, MIRROR, STRETCH, TURN, MIRRORED_TURN, OTHER };

inline eLevel2Matrix level2MatrixClass(const cLevelNode& n) {
    if (n.a == 1 && n.b == 0 && n.c == 0 && n.d == 1) return eLevel2Matrix::IDENTITY;
    if (n.a == -1 && n.b == 0 && n.c == 0 && n.d == 1) return eLevel2Matrix::MIRROR;
    if (n.b == 0 && n.c == 0 && n.a > 0 && n.d > 0) return eLevel2Matrix::STRETCH;
    if (n.b != 0 && n.c == -n.b && n.d == n.a && n.a > 0) return eLevel2Matrix::TURN;
    if (n.b != 0 && n.c == n.b && n.d == -n.a && n.d > 0) return eLevel2Matrix::MIRRORED_TURN;
    return eLevel2Matrix::OTHER;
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

}  // namespace level_test
