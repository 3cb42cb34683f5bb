#include "CTerrainPainter.h"

#include <cmath>

#include "CPainter.h"
#include "CRandom.h"
#include "Palette.h"

namespace scenery {

namespace {

constexpr const char* PREFIX = "_worlds__convertetBitmaps_gr";
constexpr int ARC_SEGMENTS = 24;
constexpr double GRASS_BAND = 9.0;

enum class EShape { FULL, FALLING, RISING, LEFT_VAULT, RIGHT_VAULT };

struct STerrainKind {
    bool valid = false;
    char family = '1';
    EShape shape = EShape::FULL;
};

STerrainKind kindOf(const std::string& name) {
    STerrainKind kind;
    const std::string prefix = PREFIX;
    if (name.size() < prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0) return kind;
    const std::string rest = name.substr(prefix.size());
    if (rest.size() > 2) return kind;
    const char family = rest[0];
    if (family != '1' && family != '2' && family != '3') return kind;
    kind.family = family;
    if (rest.size() == 1) {
        kind.valid = true;
        return kind;
    }
    switch (rest[1]) {
        case 'a': kind.shape = EShape::FALLING; break;
        case 'b': kind.shape = EShape::RISING; break;
        case 'c': kind.shape = EShape::LEFT_VAULT; break;
        case 'd': kind.shape = EShape::RIGHT_VAULT; break;
        default: return kind;
    }
    // Only the frames the levels use exist: gr1a..d, gr2a..d and gr3b.
    if (family == '3' && kind.shape != EShape::RISING) return kind;
    kind.valid = true;
    return kind;
}

// Quarter circle of radius SIZE about (cx, cy) from angle a0 to a1 (radians, y down).
void appendArc(std::vector<Point>& out, double cx, double cy, double a0, double a1) {
    for (int i = 0; i <= ARC_SEGMENTS; ++i) {
        const double t = a0 + (a1 - a0) * static_cast<double>(i) / ARC_SEGMENTS;
        double x = cx + CTerrainPainter::SIZE * std::cos(t);
        double y = cy + CTerrainPainter::SIZE * std::sin(t);
        // Snap the ends exactly onto the frame edges.
        if (std::fabs(x) < 1e-9) x = 0.0;
        if (std::fabs(y) < 1e-9) y = 0.0;
        if (std::fabs(x - CTerrainPainter::SIZE) < 1e-9) x = CTerrainPainter::SIZE;
        if (std::fabs(y - CTerrainPainter::SIZE) < 1e-9) y = CTerrainPainter::SIZE;
        out.push_back({x, y});
    }
}

struct SSoil {
    Colour soil;
    Colour soilDark;
    Colour grass;
    Colour grassDark;
    Colour speck;
};

SSoil soilOf(char family) {
    using namespace palette;
    if (family == '2') {
        // Distant ground: lighter, bluer, less contrast.
        const Colour haze = Colour::rgb(150, 170, 176);
        auto far = [&haze](const Colour& c) {
            return Colour{c.r * 0.6 + haze.r * 0.4, c.g * 0.6 + haze.g * 0.4, c.b * 0.6 + haze.b * 0.4, 1.0};
        };
        return SSoil{far(DIRT), far(DIRT_DARK), far(GRASS), far(GRASS_DARK), far(DIRT_LIGHT)};
    }
    if (family == '3') {
        // The back plateau: pale clay under a dry grass edge.
        return SSoil{Colour::rgb(190, 150, 108), Colour::rgb(158, 120, 84), Colour::rgb(142, 172, 84),
                     Colour::rgb(104, 134, 62), Colour::rgb(214, 178, 132)};
    }
    return SSoil{DIRT, DIRT_DARK, GRASS, GRASS_DARK, DIRT_LIGHT};
}

}  // namespace

bool CTerrainPainter::isFill(const std::string& frameName) { return kindOf(frameName).valid; }

std::vector<Point> CTerrainPainter::surface(const std::string& frameName) {
    const STerrainKind kind = kindOf(frameName);
    if (!kind.valid) return {};
    switch (kind.shape) {
        case EShape::FALLING: return {{0.0, 0.0}, {SIZE, SIZE}};
        case EShape::RISING: return {{0.0, SIZE}, {SIZE, 0.0}};
        default: return {{0.0, 0.0}, {SIZE, 0.0}};
    }
}

std::vector<Point> CTerrainPainter::underside(const std::string& frameName) {
    const STerrainKind kind = kindOf(frameName);
    std::vector<Point> arc;
    if (!kind.valid) return arc;
    if (kind.shape == EShape::LEFT_VAULT) {
        // About the lower-right corner, from the foot of the left edge up to the top
        // right corner: the hollow opens down and to the right.
        appendArc(arc, SIZE, SIZE, M_PI, 1.5 * M_PI);
    } else if (kind.shape == EShape::RIGHT_VAULT) {
        // About the lower-left corner, from the top-left corner round to the foot of
        // the right edge: the hollow opens down and to the left.
        appendArc(arc, 0.0, SIZE, 1.5 * M_PI, 2.0 * M_PI);
    }
    return arc;
}

std::vector<std::vector<Point>> CTerrainPainter::silhouette(const std::string& frameName) {
    const STerrainKind kind = kindOf(frameName);
    if (!kind.valid) return {};
    std::vector<Point> poly;
    switch (kind.shape) {
        case EShape::FULL: poly = {{0.0, 0.0}, {SIZE, 0.0}, {SIZE, SIZE}, {0.0, SIZE}}; break;
        case EShape::FALLING: poly = {{0.0, 0.0}, {SIZE, SIZE}, {0.0, SIZE}}; break;
        case EShape::RISING: poly = {{SIZE, 0.0}, {SIZE, SIZE}, {0.0, SIZE}}; break;
        case EShape::LEFT_VAULT: {
            // Top edge, then the arc back from the top-right corner to the left foot.
            std::vector<Point> arc = underside(frameName);
            poly.push_back({0.0, 0.0});
            for (auto it = arc.rbegin(); it != arc.rend(); ++it) poly.push_back(*it);
            break;
        }
        case EShape::RIGHT_VAULT: {
            // Top edge from the top-left corner, down the right edge, then the arc back.
            std::vector<Point> arc = underside(frameName);
            poly.push_back({SIZE, 0.0});
            for (auto it = arc.rbegin(); it != arc.rend(); ++it) poly.push_back(*it);
            break;
        }
    }
    return {poly};
}

void CTerrainPainter::draw(cairo_t* cr, const std::string& frameName) {
    const STerrainKind kind = kindOf(frameName);
    if (!kind.valid) return;
    CPainter p(cr);
    const SSoil soil = soilOf(kind.family);
    const std::vector<Point> outline = silhouette(frameName).front();
    const std::vector<Point> top = surface(frameName);

    p.save();
    p.polygon(outline);
    cairo_clip(cr);

    // Soil: a vertical gradient, darker with depth.
    cairo_pattern_t* depth = cairo_pattern_create_linear(0.0, 0.0, 0.0, SIZE);
    const Colour upper = soil.soil.shade(0.08);
    const Colour lower = soil.soilDark;
    cairo_pattern_add_color_stop_rgb(depth, 0.0, upper.r, upper.g, upper.b);
    cairo_pattern_add_color_stop_rgb(depth, 1.0, lower.r, lower.g, lower.b);
    cairo_set_source(cr, depth);
    cairo_paint(cr);
    cairo_pattern_destroy(depth);

    // Soft pebbles and clods; kept low in contrast because strips are stretched far.
    // Seeded by family only, so that neighbouring strips of one family share a texture.
    CRandom rng(std::string("terrain-soil-") + kind.family);
    for (int i = 0; i < 26; ++i) {
        const double x = rng.range(4.0, 96.0);
        const double y = rng.range(14.0, 96.0);
        const double r = rng.range(1.6, 4.2);
        const bool light = rng.unit() < 0.5;
        p.ellipse(x, y, r * 1.4, r);
        p.fillFlat(light ? soil.speck.withAlpha(0.45) : soil.soilDark.shade(-0.25).withAlpha(0.35));
    }
    // Two faint strata lines.
    for (int i = 0; i < 2; ++i) {
        const double y = 48.0 + i * 28.0 + rng.range(-4.0, 4.0);
        cairo_new_path(cr);
        cairo_move_to(cr, 0.0, y);
        cairo_curve_to(cr, 30.0, y - 5.0, 65.0, y + 5.0, SIZE, y);
        p.stroke(soil.soilDark.withAlpha(0.35), 2.0);
    }

    // Grass edge along the surface: a band that follows it, then the blades' darker rim.
    auto surfacePath = [&]() {
        cairo_new_path(cr);
        cairo_move_to(cr, top.front().x, top.front().y);
        for (std::size_t i = 1; i < top.size(); ++i) cairo_line_to(cr, top[i].x, top[i].y);
    };
    surfacePath();
    p.stroke(soil.grassDark, GRASS_BAND * 2.0 + 5.0);
    surfacePath();
    p.stroke(soil.grass, GRASS_BAND * 2.0);
    surfacePath();
    p.stroke(soil.grass.shade(0.3), 5.0);
    // The vault of a hollow: a shadowed rim of packed earth along the arc.
    const std::vector<Point> vault = underside(frameName);
    if (!vault.empty()) {
        auto vaultPath = [&]() {
            cairo_new_path(cr);
            cairo_move_to(cr, vault.front().x, vault.front().y);
            for (std::size_t i = 1; i < vault.size(); ++i) cairo_line_to(cr, vault[i].x, vault[i].y);
        };
        vaultPath();
        p.stroke(soil.soilDark.shade(-0.2), 14.0);
        vaultPath();
        p.stroke(CPainter::outlineOf(soil.soilDark), 3.0);
    }
    // Outline along the top surface only (the sides and bottom join the next strip),
    // kept inside the silhouette so the picture covers exactly that region.
    surfacePath();
    p.stroke(CPainter::outlineOf(soil.grassDark), 3.0);
    p.restore();
}

}  // namespace scenery
