#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class cVectorClip;

// The point test behind cVectorClip::hitTestPoint. Every edge of every shape drawn at or
// below a clip is flattened into that clip's own space and sorted into a uniform grid over
// their bounds. Each cell keeps the edges that come near it, grouped by shape, and for each
// of those shapes its winding number at the cell's top-left corner; a cell that lies wholly
// inside a shape none of whose edges come near it is marked full. A query walks from the
// corner to the point (along the corner's row to the point's x, then down to the point) and
// adds the signed crossings of the cell's edges; it allocates nothing.
//
// Each shape is filled on its own with the non-zero rule; a point is inside when it is inside
// any shape. Points exactly on an edge or a corner are decided as if nudged by a vanishing
// amount toward +x and then, by far less, toward +y: a point on a border belongs to the side
// lying just right of it, and on a level border to the side just below it. So a point on the
// left border of a box is inside and on its right border outside; on a ground outline (solid
// below) it is inside where the outline is level or rises toward +x, outside where it falls.
// The grid gives the answers of containsBruteForce, which tests every edge by the same rules.
class cVectorHitIndex {
public:
    struct Edge {
        double ax, ay, bx, by;
    };

    // Edges with a coordinate beyond this (or not finite) are left out, as are edges of no
    // length; subnormal coordinates count as zero. (The SVG reader refuses shapes far beyond
    // any level long before: see cSvgReader::MAX_COORDINATE.)
    static constexpr double MAX_COORDINATE = 1e15;

    // One list of closed-contour edges per shape.
    explicit cVectorHitIndex(std::vector<std::vector<Edge>> shapes);
    // Every shape drawn in the clip or any clip below it, in the clip's own space.
    static cVectorHitIndex fromClip(const cVectorClip& clip);

    bool contains(double x, double y) const;
    bool containsBruteForce(double x, double y) const;

    std::size_t edgeCount() const { return m_edgeCount; }
    std::size_t cellCount() const { return m_cells.size(); }

    // Signed crossing of edge a-b with the ray from p toward +x: +1 for an edge running
    // toward +y, -1 toward -y, 0 when the ray misses it (half-open in y; a point on the
    // edge counts as right of it).
    static int rayCrossing(double ax, double ay, double bx, double by, double px, double py) {
        if (ay == by) {
            return 0;
        }
        if (by > ay) {
            if (py < ay || py >= by) {
                return 0;
            }
            return orient(ax, ay, bx, by, px, py) > 0.0 ? 1 : 0;
        }
        if (py < by || py >= ay) {
            return 0;
        }
        return orient(ax, ay, bx, by, px, py) < 0.0 ? -1 : 0;
    }

private:
    struct Cell {
        std::uint32_t firstGroup = 0;
        std::uint32_t groupCount = 0;
        bool full = false;
    };
    struct Group {
        int winding = 0;
        std::uint32_t firstEdge = 0;
        std::uint32_t edgeCount = 0;
    };

    // Cross product deciding the side of p against the line a-b; the same expression is used
    // by every test so that all of them agree on a point lying on the line.
    static double orient(double ax, double ay, double bx, double by, double px, double py) {
        return (bx - ax) * (py - ay) - (px - ax) * (by - ay);
    }
    // Change of the winding number along the vertical path from (px, y0) to (px, y1).
    static int verticalCrossing(const Edge& e, double px, double y0, double y1);
    static bool below(const Edge& e, double px, double y);

    void build();

    std::vector<std::vector<Edge>> m_shapes;
    std::size_t m_edgeCount = 0;
    double m_x0 = 0.0, m_y0 = 0.0, m_x1 = 0.0, m_y1 = 0.0;
    double m_cellW = 1.0, m_cellH = 1.0, m_invW = 1.0, m_invH = 1.0;
    int m_nx = 0, m_ny = 0;
    std::vector<Cell> m_cells;
    std::vector<Group> m_groups;
    std::vector<Edge> m_cellEdges;
};
