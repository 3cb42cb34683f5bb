#pragma once

#include <cairo.h>

#include <string>
#include <vector>

// The level scenery frames of the atlas: terrain fills, ground decoration, plants,
// buildings, props, crates, the finish and the save point pictures.
namespace scenery {

struct Point {
    double x = 0.0;
    double y = 0.0;
};

struct FrameSize {
    int width = 0;   // pixels = level units at scale 1
    int height = 0;
};

// True when the frame name is one this module draws.
bool isSceneryFrame(const std::string& frameName);

// Size of a scenery frame; {0, 0} for names this module does not draw.
FrameSize frameSize(const std::string& frameName);

// Draws the frame into a transparent cairo context whose origin is the frame's top-left
// corner and whose size is frameSize(frameName). Deterministic.
void drawFrame(cairo_t* cr, const std::string& frameName);

// How many times finer than its size the atlas holds the frame: 4 for the terrain fills,
// which the levels' strips stretch up to 13 times across and 6.5 times down, 1 for every
// other frame. The picture keeps its size; drawFrame() is called on a context scaled so.
int frameDetail(const std::string& frameName);

// True for the terrain fill frames (`_worlds__convertetBitmaps_gr1` and kin), whose opaque
// region is given by silhouette().
bool isTerrainFill(const std::string& frameName);

// The opaque region of a terrain fill frame as closed polygons (clockwise on screen, the
// first point not repeated) in frame pixel coordinates: (0, 0) is the frame's top-left
// corner, y grows downward. The collision shapes of the levels reuse these polygons, and
// drawFrame() fills exactly this region. Empty for every other frame.
std::vector<std::vector<Point>> silhouette(const std::string& frameName);

}  // namespace scenery
