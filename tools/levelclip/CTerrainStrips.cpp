/*
 * Walks the level tree depth first and turns the terrain pictures under matching strip clips into
 * polygons in level space. walk() carries the chain of ancestors down with it, and at each terrain
 * bitmap it maps the picture's silhouette through that chain and widens the result with seam().
 * Pictures outside a strip, and nodes that are neither bitmap nor clip, add nothing.
 */
#include "CTerrainStrips.h"

#include <algorithm>

#include "scenery/Scenery.h"

namespace {

bool isClip(const cLevelNode& node) { return node.type == "movie clip" || node.type == "graphic"; }

}  // namespace

cMatrix CTerrainStrips::nodeMatrix(const cLevelNode& node) {
    // Without this an all-zero clip would squash everything inside it to a single point.
    if (isClip(node) && node.a == 0.0 && node.b == 0.0 && node.c == 0.0 && node.d == 0.0) {
        return cMatrix(1.0, 0.0, 0.0, 1.0, node.x, node.y);
    }
    return cMatrix(node.a, node.b, node.c, node.d, node.x, node.y);
}

std::vector<CTerrainStrips::Polygon> CTerrainStrips::collect(const cLevelNode& root, const std::string& prefix) {
    std::vector<Polygon> out;
    // The root is in the chain from the start, so its own matrix is applied as well, last of all.
    std::vector<const cLevelNode*> chain{&root};
    for (std::size_t i = 0; i < root.children.size(); ++i) {
        walk(root.children[i], chain, static_cast<int>(i), prefix, false, nullptr, out);
    }
    return out;
}

void CTerrainStrips::walk(const cLevelNode& node, const std::vector<const cLevelNode*>& chain, int rootChild,
                          const std::string& prefix, bool inStrip, const cLevelNode* strip,
                          std::vector<Polygon>& out) {
    if (node.type == "bitmap") {
        if (!inStrip || !scenery::isTerrainFill(node.name)) return;
        for (const auto& outline : scenery::silhouette(node.name)) {
            Polygon polygon;
            polygon.rootChild = rootChild;
            // strip is set in the same step as inStrip, so it can't be null here.
            polygon.stripName = strip->name;
            polygon.frameName = node.name;
            const cMatrix own = nodeMatrix(node);
            for (const auto& p : outline) {
                // Innermost first: the picture in its clip, then each clip in its parent.
                cPoint q = own.apply(cPoint(p.x, p.y));
                for (auto it = chain.rbegin(); it != chain.rend(); ++it) q = nodeMatrix(**it).apply(q);
                polygon.points.push_back(q);
            }
            seam(polygon.points);
            out.push_back(std::move(polygon));
        }
        return;
    }
    if (!isClip(node)) return;
    // Only the outermost match counts: a matching clip inside a strip keeps the outer strip's
    // name.
    if (!inStrip && node.name.compare(0, prefix.size(), prefix) == 0) {
        inStrip = true;
        strip = &node;
    }
    // A copy for this node's children, so the caller's chain stays right for the siblings.
    std::vector<const cLevelNode*> inner = chain;
    inner.push_back(&node);
    for (const auto& child : node.children) walk(child, inner, rootChild, prefix, inStrip, strip, out);
}

void CTerrainStrips::seam(std::vector<cPoint>& points) {
    if (points.empty()) return;
    double minX = points.front().x, maxX = minX, maxY = points.front().y;
    for (const auto& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    // Vertices within a hair of an extreme count as lying on it (rounding of the matrices).
    const double near = 1e-6 * std::max(1.0, maxX - minX);
    // The extremes were gathered before any point moves. A box from (0, 0) to (100, 20) becomes
    // -0.25 to 100.25 across with its bottom at 20.25; the top stays at 0, though its corners move
    // sideways.
    for (auto& p : points) {
        const bool left = p.x <= minX + near;
        const bool right = p.x >= maxX - near;
        const bool bottom = p.y >= maxY - near;
        if (left) p.x -= SEAM;
        if (right) p.x += SEAM;
        if (bottom) p.y += SEAM;
    }
}
