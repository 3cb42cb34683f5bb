#pragma once

#include <cairo.h>

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "cLevelNode.h"
#include "platform/geom/cMatrix.h"
#include "platform/geom/cPoint.h"
#include "platform/vector/cVectorClip.h"

class COverviewAtlas;

// Draws a whole level, or a window of it, at a reduced scale as the game draws it (the
// description's pictures from the atlas with their matrices, in draw order), then over it
// the outline of the collision ground mcHit (the hand drawn extras tinted), the vehicle's
// start, the save point zones, the finish rectangle, the coins and boxes, and a driven path.
class COverviewPainter {
public:
    struct Window {
        double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
    };

    COverviewPainter(const COverviewAtlas& atlas, const cLevelNode& root, cVectorClip::Ptr collision);
    ~COverviewPainter();
    COverviewPainter(const COverviewPainter&) = delete;
    COverviewPainter& operator=(const COverviewPainter&) = delete;

    // The level's extent: every picture and the collision ground.
    Window bounds() const;

    // Points of a path in level space, one per frame.
    void setPath(std::vector<cPoint> path) { m_path = std::move(path); }

    // Paints the window at the scale (level units to pixels) into a PNG.
    bool paint(const Window& window, double scale, const std::string& pngPath, std::string& error);

    // Reads "x y" lines; lines that do not start with two numbers are skipped.
    static std::vector<cPoint> readPath(const std::string& path, std::string& error);

private:
    struct Marker {
        std::string name;
        cPoint position;  // the node's origin in level space
        cMatrix matrix;   // the node's matrix in level space
    };

    void collect(const cLevelNode& node, const cMatrix& parent, bool inBonus, int depth);
    void drawNode(cairo_t* cr, const cLevelNode& node, const cMatrix& parent);
    void drawGround(cairo_t* cr, const cMatrix& view, int width, int height);
    void drawRules(cairo_t* cr);
    void growBounds(const cMatrix& m, double w, double h, Window& box, bool& any) const;
    cairo_surface_t* frameSurface(const std::string& name);

    const COverviewAtlas& m_atlas;
    const cLevelNode& m_root;
    cVectorClip::Ptr m_collision;
    std::unordered_map<std::string, cairo_surface_t*> m_frameSurfaces;
    std::vector<Marker> m_savePoints;
    std::optional<cPoint> m_finish;
    std::vector<Marker> m_coins;
    std::vector<Marker> m_boxes;
    std::vector<cPoint> m_path;
    double m_scale = 1.0;
};
