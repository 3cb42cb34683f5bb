#pragma once

#include <string>
#include <vector>

#include "cLevelNode.h"
#include "platform/geom/cMatrix.h"
#include "platform/geom/cPoint.h"

// The main terrain strips of a level description and their ground polygons in level space.
// A strip is a "movie clip" or "graphic" node whose name begins with the strip prefix
// (`_worlds_ground1` and its lettered kin for the main run); every terrain fill picture in
// its subtree gives the fill's silhouette, carried up through every matrix on the way to
// the root exactly as the builder places the picture.
class CTerrainStrips {
public:
    struct Polygon {
        int rootChild = -1;      // index of the root child the strip lies in
        std::string stripName;   // the strip node's name
        std::string frameName;   // the terrain fill picture
        std::vector<cPoint> points;
    };

    // The main run's clip names all begin with this.
    static constexpr const char* MAIN_STRIP_PREFIX = "_worlds_ground1";
    // Neighbouring strips overlap by this much: the left and right ends and the bottom of
    // every silhouette reach out this far, so that rows which just meet leave no slit. The
    // top, which the wheels roll on, is never moved.
    static constexpr double SEAM = 0.25;

    // The strip polygons in draw order (tree order, depth first).
    static std::vector<Polygon> collect(const cLevelNode& root, const std::string& prefix = MAIN_STRIP_PREFIX);

    // The node's matrix as the builder reads it: an all-zero "movie clip" or "graphic"
    // counts as the identity, a "bitmap" keeps its values.
    static cMatrix nodeMatrix(const cLevelNode& node);

    // Pushes the extreme vertices of a polygon outward by SEAM (left, right and down).
    static void seam(std::vector<cPoint>& points);

private:
    static void walk(const cLevelNode& node, const std::vector<const cLevelNode*>& chain, int rootChild,
                     const std::string& prefix, bool inStrip, const cLevelNode* strip,
                     std::vector<Polygon>& out);
};
