#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "Scenery.h"

namespace scenery {

// The terrain fill frames: one silhouette each (the region the ground occupies inside its
// 100 by 100 frame), filled with soil and topped with a grass edge along its surface.
//   ..1, ..2, ..3   full square, flat top
//   ..a             slope falling to the right (lower-left triangle)
//   ..b             slope rising to the right (lower-right triangle)
//   ..c             left corner of a vault: flat top, the square less the quarter disc about
//                   its lower-right corner, so a round hollow opens below and to the right
//   ..d             right corner of a vault: the square less the quarter disc about its
//                   lower-left corner, the hollow opening below and to the left
// The ..1 family is the main ground, ..2 the distant back ground, ..3 the back plateau.
class CTerrainPainter {
public:
    static constexpr double SIZE = 100.0;

    static bool isFill(const std::string& frameName);
    static std::vector<std::vector<Point>> silhouette(const std::string& frameName);
    // The top surface as an open polyline from left to right (part of the silhouette's
    // outline); the grass edge and the outline follow it.
    static std::vector<Point> surface(const std::string& frameName);
    // The arc under a vault corner (empty for the other shapes).
    static std::vector<Point> underside(const std::string& frameName);
    static void draw(cairo_t* cr, const std::string& frameName);
};

}  // namespace scenery
