#pragma once

#include <string>
#include <vector>

// One node of a level description. A point (u, v) of the node lies at
// (a*u + c*v + x, b*u + d*v + y) in its parent. "movie clip" and "graphic" nodes carry a
// children list (possibly empty); "bitmap" and "shape" nodes carry none. For a "bitmap"
// the name is its atlas frame name (UTF-8).
struct cLevelNode {
    std::string name;
    std::string type;
    double x = 0.0;
    double y = 0.0;
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    double d = 0.0;
    std::vector<cLevelNode> children;
};
