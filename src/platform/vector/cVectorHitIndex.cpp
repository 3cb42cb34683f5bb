#include "platform/vector/cVectorHitIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/vector/cVectorClip.h"
#include "platform/vector/cVectorShape.h"

namespace {

// Largest grid side and cell count; more cells than that buy nothing for a level's ground.
constexpr int MAX_GRID_SIDE = 4096;
constexpr double MAX_CELLS = 4.0 * 1024.0 * 1024.0;
// Cells per edge aimed at.
constexpr double CELLS_PER_EDGE = 3.0;
// Most (cell, edge) entries a build may make: a grid fine enough for many short edges would
// list a few long ones in thousands of cells each, so it is made coarser until the entries fit.
constexpr double ENTRY_BUDGET_PER_EDGE = 64.0;
constexpr double ENTRY_BUDGET_BASE = 1024.0 * 1024.0;

// An edge no test can use (a point, or not finite or too far out to be measured).
bool unusable(const cVectorHitIndex::Edge& e) {
    const double far = cVectorHitIndex::MAX_COORDINATE;
    return (e.ax == e.bx && e.ay == e.by) || !(std::fabs(e.ax) <= far) || !(std::fabs(e.ay) <= far) ||
           !(std::fabs(e.bx) <= far) || !(std::fabs(e.by) <= far);
}

// Subnormal numbers are taken as zero: an edge that rises by 1e-320 is level.
double flushed(double v) { return std::fabs(v) < std::numeric_limits<double>::min() ? 0.0 : v; }

void collectShapes(const cVectorClip& clip, const cMatrix& toRoot,
                   std::vector<std::vector<cVectorHitIndex::Edge>>& out) {
    for (const auto& shape : clip.shapes()) {
        if (!shape) {
            continue;
        }
        std::vector<cVectorHitIndex::Edge> edges;
        for (const auto& contour : shape->contours()) {
            std::size_t n = contour.size();
            if (n < 2) {
                continue;
            }
            for (std::size_t i = 0; i < n; ++i) {
                cPoint a = toRoot.apply(contour[i]);
                cPoint b = toRoot.apply(contour[(i + 1) % n]);
                edges.push_back({a.x, a.y, b.x, b.y});
            }
        }
        if (!edges.empty()) {
            out.push_back(std::move(edges));
        }
    }
    for (const auto& child : clip.children()) {
        collectShapes(*child, toRoot.times(child->matrix()), out);
    }
}

}  // namespace

cVectorHitIndex::cVectorHitIndex(std::vector<std::vector<Edge>> shapes) : m_shapes(std::move(shapes)) {
    // Drop edges no test can use, so that the grid and the brute force see the same set.
    for (auto& edges : m_shapes) {
        for (Edge& e : edges) {
            e = {flushed(e.ax), flushed(e.ay), flushed(e.bx), flushed(e.by)};
        }
        std::erase_if(edges, unusable);
        m_edgeCount += edges.size();
    }
    std::erase_if(m_shapes, [](const std::vector<Edge>& edges) { return edges.empty(); });
    build();
}

cVectorHitIndex cVectorHitIndex::fromClip(const cVectorClip& clip) {
    std::vector<std::vector<Edge>> shapes;
    collectShapes(clip, cMatrix(), shapes);
    return cVectorHitIndex(std::move(shapes));
}

bool cVectorHitIndex::below(const Edge& e, double px, double y) {
    double dx = e.bx - e.ax;
    double u = orient(e.ax, e.ay, e.bx, e.by, px, y);
    if (u == 0.0) {
        // On the line: the point's nudge to the right decides, unless the edge is level.
        double dy = e.by - e.ay;
        return dy == 0.0 || ((dy > 0.0) != (dx > 0.0));
    }
    return dx > 0.0 ? u > 0.0 : u < 0.0;
}

int cVectorHitIndex::verticalCrossing(const Edge& e, double px, double y0, double y1) {
    double lo = e.ax, hi = e.bx;
    if (lo == hi) {
        return 0;
    }
    if (lo > hi) {
        std::swap(lo, hi);
    }
    if (px < lo || px >= hi) {
        return 0;
    }
    bool b0 = below(e, px, y0);
    bool b1 = below(e, px, y1);
    if (b0 == b1) {
        return 0;
    }
    int sign = e.bx > e.ax ? 1 : -1;
    return b1 ? sign : -sign;
}

bool cVectorHitIndex::containsBruteForce(double x, double y) const {
    // The point is flushed as the edges are, so that a point a subnormal step off a corner
    // stands where the corner stands for both tests.
    x = flushed(x);
    y = flushed(y);
    for (const auto& edges : m_shapes) {
        int winding = 0;
        for (const Edge& e : edges) {
            winding += rayCrossing(e.ax, e.ay, e.bx, e.by, x, y);
        }
        if (winding != 0) {
            return true;
        }
    }
    return false;
}

bool cVectorHitIndex::contains(double x, double y) const {
    x = flushed(x);
    y = flushed(y);
    // Also false for not-a-number.
    if (!(x >= m_x0 && x < m_x1 && y >= m_y0 && y < m_y1)) {
        return false;
    }
    int ix = std::min(static_cast<int>((x - m_x0) * m_invW), m_nx - 1);
    int iy = std::min(static_cast<int>((y - m_y0) * m_invH), m_ny - 1);
    const Cell& cell = m_cells[static_cast<std::size_t>(iy) * static_cast<std::size_t>(m_nx) +
                               static_cast<std::size_t>(ix)];
    if (cell.full) {
        return true;
    }
    double rx = m_x0 + ix * m_cellW;
    double ry = m_y0 + iy * m_cellH;
    const Group* group = m_groups.data() + cell.firstGroup;
    const Group* groupEnd = group + cell.groupCount;
    for (; group != groupEnd; ++group) {
        int winding = group->winding;
        const Edge* e = m_cellEdges.data() + group->firstEdge;
        const Edge* edgeEnd = e + group->edgeCount;
        for (; e != edgeEnd; ++e) {
            // Corner to (x, ry) along the corner's row, then down to the point.
            winding += rayCrossing(e->ax, e->ay, e->bx, e->by, x, ry) -
                       rayCrossing(e->ax, e->ay, e->bx, e->by, rx, ry) + verticalCrossing(*e, x, ry, y);
        }
        if (winding != 0) {
            return true;
        }
    }
    return false;
}

void cVectorHitIndex::build() {
    m_cells.clear();
    m_groups.clear();
    m_cellEdges.clear();
    m_nx = m_ny = 0;
    m_x0 = m_y0 = m_x1 = m_y1 = 0.0;
    if (m_edgeCount == 0) {
        return;
    }

    double minX = std::numeric_limits<double>::infinity(), minY = minX;
    double maxX = -minX, maxY = -minX;
    for (const auto& edges : m_shapes) {
        for (const Edge& e : edges) {
            minX = std::min({minX, e.ax, e.bx});
            maxX = std::max({maxX, e.ax, e.bx});
            minY = std::min({minY, e.ay, e.by});
            maxY = std::max({maxY, e.ay, e.by});
        }
    }
    // An edge that is not listed in a cell stays at least this far from it, far more than
    // the rounding of any side test, so that it cannot change an answer inside the cell.
    double margin = 1e-9 * (1.0 + std::max({std::fabs(minX), std::fabs(maxX), std::fabs(minY),
                                             std::fabs(maxY), maxX - minX, maxY - minY}));
    m_x0 = minX - 2.0 * margin;
    m_y0 = minY - 2.0 * margin;
    double width = (maxX - minX) + 4.0 * margin;
    double height = (maxY - minY) + 4.0 * margin;

    double cells = std::min(MAX_CELLS, CELLS_PER_EDGE * static_cast<double>(m_edgeCount));
    double side = std::sqrt(width * height / cells);
    int nx = static_cast<int>(std::clamp(std::ceil(width / side), 1.0, static_cast<double>(MAX_GRID_SIDE)));
    int ny = static_cast<int>(std::clamp(std::ceil(height / side), 1.0, static_cast<double>(MAX_GRID_SIDE)));

    auto setGrid = [&](int columns, int rows) {
        m_nx = columns;
        m_ny = rows;
        m_cellW = width / m_nx;
        m_cellH = height / m_ny;
        m_invW = 1.0 / m_cellW;
        m_invH = 1.0 / m_cellH;
        m_x1 = m_x0 + m_nx * m_cellW;
        m_y1 = m_y0 + m_ny * m_cellH;
        if (m_x1 < maxX + margin) {
            m_x1 = maxX + margin;
        }
        if (m_y1 < maxY + margin) {
            m_y1 = maxY + margin;
        }
    };
    // Cell of a coordinate, clamped to the grid (NaN and far values included).
    auto cellOf = [](double offset, double inverse, int count) {
        double c = std::floor(offset * inverse);
        if (!(c > 0.0)) {
            return 0;
        }
        return c >= count - 1 ? count - 1 : static_cast<int>(c);
    };
    auto columnOf = [&](double x) { return cellOf(x - m_x0, m_invW, m_nx); };
    auto rowOf = [&](double y) { return cellOf(y - m_y0, m_invH, m_ny); };

    // Which edges come near which cell: per row band, the part of the edge inside the band,
    // found along the edge from its start (a fraction of its rise, so that a steep or nearly
    // level edge never divides by a vanishing rise).
    auto forEachSpan = [&](const Edge& e, auto&& visit) {
        double eyLo = std::min(e.ay, e.by), eyHi = std::max(e.ay, e.by);
        double exLo = std::min(e.ax, e.bx), exHi = std::max(e.ax, e.bx);
        int rowLo = rowOf(eyLo - margin), rowHi = rowOf(eyHi + margin);
        for (int row = rowLo; row <= rowHi; ++row) {
            double xLo = exLo, xHi = exHi;
            if (e.ay != e.by) {
                double bandLo = std::max(eyLo, m_y0 + row * m_cellH - margin);
                double bandHi = std::min(eyHi, m_y0 + (row + 1) * m_cellH + margin);
                double dy = e.by - e.ay;
                double ta = std::clamp((bandLo - e.ay) / dy, 0.0, 1.0);
                double tb = std::clamp((bandHi - e.ay) / dy, 0.0, 1.0);
                double xa = e.ax + ta * (e.bx - e.ax);
                double xb = e.ax + tb * (e.bx - e.ax);
                xLo = std::max(std::min(xa, xb), exLo);
                xHi = std::min(std::max(xa, xb), exHi);
            }
            visit(row, columnOf(xLo - margin), columnOf(xHi + margin));
        }
    };

    // The finest grid whose entries stay within the budget.
    const double budget = ENTRY_BUDGET_BASE + ENTRY_BUDGET_PER_EDGE * static_cast<double>(m_edgeCount);
    for (;;) {
        setGrid(nx, ny);
        if (nx == 1 && ny == 1) {
            break;
        }
        double count = 0.0;
        for (const auto& edges : m_shapes) {
            for (const Edge& e : edges) {
                forEachSpan(e, [&](int, int colLo, int colHi) { count += colHi - colLo + 1; });
            }
            if (count > budget) {
                break;
            }
        }
        if (count <= budget) {
            break;
        }
        nx = std::max(1, nx / 2);
        ny = std::max(1, ny / 2);
    }

    struct Entry {
        std::uint32_t cell;
        std::uint32_t shape;
        std::uint32_t shapeEdge;
    };
    std::vector<Entry> entries;
    entries.reserve(m_edgeCount * 4);
    for (std::uint32_t s = 0; s < m_shapes.size(); ++s) {
        const auto& edges = m_shapes[s];
        for (std::uint32_t k = 0; k < edges.size(); ++k) {
            forEachSpan(edges[k], [&](int row, int colLo, int colHi) {
                for (int col = colLo; col <= colHi; ++col) {
                    entries.push_back({static_cast<std::uint32_t>(row * m_nx + col), s, k});
                }
            });
        }
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& l, const Entry& r) {
        return l.cell != r.cell ? l.cell < r.cell : (l.shape != r.shape ? l.shape < r.shape : l.shapeEdge < r.shapeEdge);
    });

    std::size_t cellCount = static_cast<std::size_t>(m_nx) * static_cast<std::size_t>(m_ny);
    m_cells.assign(cellCount, Cell{});
    std::vector<std::uint32_t> groupShape;  // the shape of each group, for the corner windings
    m_cellEdges.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size();) {
        std::uint32_t cellIndex = entries[i].cell;
        Cell& cell = m_cells[cellIndex];
        cell.firstGroup = static_cast<std::uint32_t>(m_groups.size());
        while (i < entries.size() && entries[i].cell == cellIndex) {
            std::uint32_t shape = entries[i].shape;
            Group group;
            group.firstEdge = static_cast<std::uint32_t>(m_cellEdges.size());
            while (i < entries.size() && entries[i].cell == cellIndex && entries[i].shape == shape) {
                m_cellEdges.push_back(m_shapes[shape][entries[i].shapeEdge]);
                ++i;
            }
            group.edgeCount = static_cast<std::uint32_t>(m_cellEdges.size()) - group.firstEdge;
            m_groups.push_back(group);
            groupShape.push_back(shape);
        }
        cell.groupCount = static_cast<std::uint32_t>(m_groups.size()) - cell.firstGroup;
    }
    entries.clear();
    entries.shrink_to_fit();

    // Winding numbers at every cell corner, row by row: along a row the ray from a corner
    // crosses an edge for every corner left of the edge's crossing, so each edge adds its
    // sign to a leading run of columns, found by bisection with the very test the queries use.
    std::vector<int> run(static_cast<std::size_t>(m_nx) + 1);
    std::vector<std::pair<std::uint32_t, const Edge*>> rowEdges;
    for (int row = 0; row < m_ny; ++row) {
        double ry = m_y0 + row * m_cellH;
        rowEdges.clear();
        for (std::uint32_t s = 0; s < m_shapes.size(); ++s) {
            for (const Edge& e : m_shapes[s]) {
                double lo = std::min(e.ay, e.by), hi = std::max(e.ay, e.by);
                if (e.ay != e.by && ry >= lo && ry < hi) {
                    rowEdges.emplace_back(s, &e);
                }
            }
        }
        for (std::size_t i = 0; i < rowEdges.size();) {
            std::uint32_t shape = rowEdges[i].first;
            std::fill(run.begin(), run.end(), 0);
            for (; i < rowEdges.size() && rowEdges[i].first == shape; ++i) {
                const Edge& e = *rowEdges[i].second;
                // First column whose corner the ray from no longer crosses the edge.
                int lo = 0, hi = m_nx;
                while (lo < hi) {
                    int mid = (lo + hi) / 2;
                    if (rayCrossing(e.ax, e.ay, e.bx, e.by, m_x0 + mid * m_cellW, ry) != 0) {
                        lo = mid + 1;
                    } else {
                        hi = mid;
                    }
                }
                int sign = e.by > e.ay ? 1 : -1;
                run[0] += sign;
                run[static_cast<std::size_t>(lo)] -= sign;
            }
            int winding = 0;
            for (int col = 0; col < m_nx; ++col) {
                winding += run[static_cast<std::size_t>(col)];
                Cell& cell = m_cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(m_nx) +
                                     static_cast<std::size_t>(col)];
                bool touched = false;
                for (std::uint32_t g = cell.firstGroup; g < cell.firstGroup + cell.groupCount; ++g) {
                    if (groupShape[g] == shape) {
                        m_groups[g].winding = winding;
                        touched = true;
                        break;
                    }
                }
                if (!touched && winding != 0) {
                    cell.full = true;
                }
            }
        }
    }
}
