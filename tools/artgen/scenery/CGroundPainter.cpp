/*
 * Paints the pieces that dress the top of the terrain, picking a routine by the frame's family.
 * Each drawing routine makes one generator from the frame name and draws shape, tone and detail
 * from it in code order, so an added or removed draw shifts the values after it. Strips and rocks
 * are built in a cairo group first; a strip's group is masked so that its ends fade, a rock's is
 * painted as it stands, and stones go straight to the context. CPainter's fills and strokes
 * consume the path unless told to keep it, so paths here are either rebuilt or kept on purpose.
 */
#include "CGroundPainter.h"

#include <cmath>
#include <string>
#include <vector>

#include "CPainter.h"
#include "CRandom.h"
#include "Palette.h"

namespace scenery {

namespace {

enum class EMaterial { DIRT, GRASS, SAND, CONCRETE };

// The marker may stand anywhere in the name and the first match wins, so the order of the tests
// matters for a name holding two. A name with none of them counts as dirt.
EMaterial materialOf(const std::string& name) {
    if (name.find("grnd_grass") != std::string::npos) return EMaterial::GRASS;
    if (name.find("grnd_sand") != std::string::npos) return EMaterial::SAND;
    if (name.find("grnd_conc") != std::string::npos) return EMaterial::CONCRETE;
    return EMaterial::DIRT;
}

// Fades the group drawn since push_group out towards the left and right ends, so that
// neighbouring pieces of a row blend where they overlap.
void popWithSoftEnds(cairo_t* cr, double width, double fade) {
    // Needs an open cairo_push_group on the same context: the pop turns that group into the
    // source, and the mask below decides how much of it shows.
    cairo_pop_group_to_source(cr);
    cairo_pattern_t* mask = cairo_pattern_create_linear(0.0, 0.0, width, 0.0);
    // Stops are fractions of the width: a fade of 8 on a width of 160 gives 0.05, so the piece is
    // solid from x 8 to x 152. The fade must not exceed half the width, or the inner stops would
    // cross. Past both ends the gradient holds its end value of zero, so anything drawn outside 0
    // to width vanishes.
    const double f = fade / width;
    cairo_pattern_add_color_stop_rgba(mask, 0.0, 0, 0, 0, 0.0);
    cairo_pattern_add_color_stop_rgba(mask, f, 0, 0, 0, 1.0);
    cairo_pattern_add_color_stop_rgba(mask, 1.0 - f, 0, 0, 0, 1.0);
    cairo_pattern_add_color_stop_rgba(mask, 1.0, 0, 0, 0, 0.0);
    cairo_mask(cr, mask);
    cairo_pattern_destroy(mask);
}

// Irregular closed blob around (cx, cy): a polygon of `corners` points at radii that
// vary by `rough`.
std::vector<Point> blob(CRandom& rng, double cx, double cy, double rx, double ry, int corners, double rough) {
    std::vector<Point> pts;
    // Turns the whole polygon by up to one corner step: nine corners are 40 degrees apart, so a
    // start of 0.5 puts the first at 20 degrees.
    const double start = rng.range(0.0, 1.0);
    for (int i = 0; i < corners; ++i) {
        const double t = 2.0 * M_PI * (static_cast<double>(i) + start) / corners;
        // One factor scales both radii, so a corner moves straight towards or away from the
        // centre; a rough of 0.14 gives factors from 0.86 to 1.14.
        const double k = 1.0 - rough + rng.range(0.0, 2.0 * rough);
        pts.push_back({cx + std::cos(t) * rx * k, cy + std::sin(t) * ry * k});
    }
    return pts;
}

}  // namespace

void CGroundPainter::draw(cairo_t* cr, const SFrameEntry& frame) {
    switch (frame.family) {
        case EFamily::GROUND_STRIP: drawStrip(cr, frame); break;
        case EFamily::ROCK: drawRock(cr, frame); break;
        // STONE has no case of its own and lands here together with any family not named above.
        default: drawStone(cr, frame); break;
    }
}

void CGroundPainter::drawStrip(cairo_t* cr, const SFrameEntry& frame) {
    using namespace palette;
    const std::string name = frame.name;
    const EMaterial material = materialOf(name);
    CRandom rng(name);
    CPainter p(cr);
    const double w = frame.width;
    const double h = frame.height;

    Colour body = DIRT;
    Colour rim = DIRT_LIGHT;
    switch (material) {
        case EMaterial::GRASS: body = DIRT; rim = GRASS; break;
        case EMaterial::SAND: body = SAND; rim = SAND.shade(0.25); break;
        case EMaterial::CONCRETE: body = CONCRETE; rim = CONCRETE.shade(0.25); break;
        case EMaterial::DIRT: break;
    }

    // The top line: gently wavy for soil, straight for concrete.
    const int steps = 12;
    std::vector<Point> top;
    for (int i = 0; i <= steps; ++i) {
        // Thirteen points run from 0 to w, both ends included; a width of 120 puts them 10 apart.
        // The body and the rim both use this list, so they share one edge.
        const double x = w * i / steps;
        const double wave = material == EMaterial::CONCRETE ? 0.0 : rng.range(-1.6, 1.6);
        top.push_back({x, SURFACE + wave});
    }

    // Grouping lets the soft ends act on the finished strip instead of on single shapes. The call
    // at the end of the method closes the group, so nothing may return in between.
    cairo_push_group(cr);
    // Body: from the top line down, fading out into the terrain picture below.
    cairo_new_path(cr);
    cairo_move_to(cr, top.front().x, top.front().y);
    for (const Point& pt : top) cairo_line_to(cr, pt.x, pt.y);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0.0, h);
    cairo_close_path(cr);
    // With h at 74 the gradient runs from y 14 to y 74 and its 0.55 stop falls at y 47. Above y 14
    // the first stop's colour holds, so wave crests stay opaque.
    cairo_pattern_t* fade = cairo_pattern_create_linear(0.0, SURFACE, 0.0, h);
    const Colour upper = body.shade(0.12);
    const Colour lower = body.shade(-0.2);
    cairo_pattern_add_color_stop_rgba(fade, 0.0, upper.r, upper.g, upper.b, 1.0);
    cairo_pattern_add_color_stop_rgba(fade, 0.55, body.r, body.g, body.b, 0.95);
    cairo_pattern_add_color_stop_rgba(fade, 1.0, lower.r, lower.g, lower.b, 0.0);
    cairo_set_source(cr, fade);
    cairo_fill(cr);
    cairo_pattern_destroy(fade);

    // Texture of the body.
    if (material == EMaterial::CONCRETE) {
        // Slab joints and a crack or two.
        const int joints = rng.integer(1, 2);
        for (int i = 0; i < joints; ++i) {
            // A single joint falls at half the width, two fall at one and two thirds; the shift is
            // then at most 8 either way.
            const double x = w * (i + 1) / (joints + 1) + rng.range(-8.0, 8.0);
            p.line(x, SURFACE + 1.0, x + rng.range(-3.0, 3.0), h * 0.8, CONCRETE_DARK.withAlpha(0.8), 1.5);
        }
        cairo_new_path(cr);
        double cx = rng.range(10.0, w - 30.0);
        double cy = SURFACE + 3.0;
        cairo_move_to(cr, cx, cy);
        for (int i = 0; i < 4; ++i) {
            // Four such steps carry the crack 12 to 32 to the right and 8 to 20 down.
            cx += rng.range(3.0, 8.0);
            cy += rng.range(2.0, 5.0);
            cairo_line_to(cr, cx, cy);
        }
        p.stroke(CONCRETE_DARK.shade(-0.2).withAlpha(0.7), 1.0);
    } else {
        for (int i = 0; i < 18; ++i) {
            const double x = rng.range(4.0, w - 4.0);
            const double y = rng.range(SURFACE + 4.0, h * 0.8);
            const double r = rng.range(1.0, 2.8);
            p.ellipse(x, y, r * 1.3, r);
            const bool light = rng.unit() < 0.5;
            p.fillFlat(light ? body.shade(0.35).withAlpha(0.7) : body.shade(-0.35).withAlpha(0.6));
        }
    }

    // The lit rim along the top and its outline.
    auto topPath = [&]() {
        // A stroke empties the path, so the line has to be laid out again before the next one.
        cairo_new_path(cr);
        cairo_move_to(cr, top.front().x, top.front().y);
        for (std::size_t i = 1; i < top.size(); ++i) cairo_line_to(cr, top[i].x, top[i].y);
    };
    if (material == EMaterial::GRASS) {
        topPath();
        // The dark stroke is 3 wider than the green one on top, which leaves a dark edge of 1.5 on
        // both sides.
        p.stroke(GRASS_DARK, 9.0);
        topPath();
        p.stroke(GRASS, 6.0);
        // Blades sticking up above the line.
        for (int i = 0; i < 34; ++i) {
            const double x = rng.range(2.0, w - 2.0);
            // The longest blade measures 13, so its tip stays 1 below the top of the frame.
            const double len = rng.range(5.0, SURFACE - 1.0);
            const double lean = rng.range(-4.0, 4.0);
            cairo_new_path(cr);
            cairo_move_to(cr, x - 2.2, SURFACE + 2.0);
            cairo_curve_to(cr, x - 1.0, SURFACE - len * 0.5, x + lean * 0.5, SURFACE - len * 0.8, x + lean, SURFACE - len);
            cairo_curve_to(cr, x + lean * 0.4, SURFACE - len * 0.6, x + 1.2, SURFACE - len * 0.4, x + 2.2, SURFACE + 2.0);
            cairo_close_path(cr);
            p.fillFlat(rng.unit() < 0.5 ? GRASS_DARK : GRASS.shade(0.15));
        }
    } else {
        topPath();
        p.stroke(rim, 4.0);
        topPath();
        cairo_save(cr);
        cairo_translate(cr, 0.0, -2.0);
        p.stroke(CPainter::outlineOf(body), 2.0);
        cairo_restore(cr);
        if (material == EMaterial::DIRT) {
            // A few tufts of dry grass on dirt.
            const int tufts = rng.integer(1, 3);
            for (int t = 0; t < tufts; ++t) {
                const double x = rng.range(12.0, w - 12.0);
                for (int b = -2; b <= 2; ++b) {
                    cairo_new_path(cr);
                    cairo_move_to(cr, x + b * 1.5 - 1.0, SURFACE);
                    // Tips are spaced wider than roots, which fans the tuft out: for b of 2 the
                    // root is centred 3 from x and the tip lies 5.2 from it.
                    cairo_line_to(cr, x + b * 2.6, SURFACE - rng.range(4.0, 8.0));
                    cairo_line_to(cr, x + b * 1.5 + 1.0, SURFACE);
                    cairo_close_path(cr);
                    p.fillFlat(GRASS_DARK.shade(0.1));
                }
            }
        }
    }
    popWithSoftEnds(cr, w, 8.0);
}

void CGroundPainter::drawRock(cairo_t* cr, const SFrameEntry& frame) {
    using namespace palette;
    CRandom rng(frame.name);
    CPainter p(cr);
    const double w = frame.width;
    const double h = frame.height;
    cairo_push_group(cr);
    // Two or three boulders leaning together, the largest at the back.
    const int count = rng.integer(2, 3);
    for (int i = 0; i < count; ++i) {
        // The first boulder is centred and enlarged, and the later ones are painted over it. Its
        // rx is at most 0.4 of w, or 0.456 with the roughness of 0.14 added, so it stays inside
        // half the frame.
        const double rx = w * rng.range(0.22, 0.32) * (i == 0 ? 1.25 : 1.0);
        const double ry = h * rng.range(0.32, 0.42) * (i == 0 ? 1.15 : 1.0);
        const double cx = i == 0 ? w * 0.5 : rng.range(rx + 3.0, w - rx - 3.0);
        // The centre sits less than one ry above the foot, so the boulder looks sunk into the
        // ground: with ry at 40 a smooth ellipse would end 4 below the frame, where it is cut off.
        const double cy = h - ry * 0.85 - 2.0;
        const std::vector<Point> shape = blob(rng, cx, cy, rx, ry, 9, 0.14);
        p.polygon(shape);
        const Colour tone = ROCK.shade(rng.range(-0.12, 0.1));
        // The path is kept because the clip below takes the same outline.
        p.fillOutlined(tone, 2.0, true);
        cairo_save(cr);
        cairo_clip(cr);
        // A lit facet on the upper left and a crack.
        cairo_new_path(cr);
        cairo_move_to(cr, cx - rx, cy);
        // This corner is 1.1 ry above the centre; the clip trims whatever passes the boulder's
        // edge.
        cairo_line_to(cr, cx - rx * 0.2, cy - ry * 1.1);
        cairo_line_to(cr, cx + rx * 0.1, cy - ry * 0.2);
        cairo_line_to(cr, cx - rx * 0.4, cy + ry * 0.2);
        cairo_close_path(cr);
        p.fillFlat(WHITE.withAlpha(0.18));
        p.line(cx + rx * 0.1, cy - ry * 0.2, cx + rx * 0.5, cy + ry * 0.6, ROCK_DARK.shade(-0.2), 1.4);
        cairo_restore(cr);
        // The current path is not part of the state that cairo_restore brings back, so it is
        // cleared separately.
        cairo_new_path(cr);
    }
    // Earth and grass at the foot.
    for (int i = 0; i < 5; ++i) {
        const double x = rng.range(6.0, w - 6.0);
        for (int b = -1; b <= 1; ++b) {
            cairo_new_path(cr);
            cairo_move_to(cr, x + b * 2.0 - 1.2, h - 1.0);
            cairo_line_to(cr, x + b * 3.0, h - rng.range(6.0, 11.0));
            cairo_line_to(cr, x + b * 2.0 + 1.2, h - 1.0);
            cairo_close_path(cr);
            p.fillFlat(GRASS_DARK);
        }
    }
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

void CGroundPainter::drawStone(cairo_t* cr, const SFrameEntry& frame) {
    using namespace palette;
    CRandom rng(frame.name);
    CPainter p(cr);
    const double w = frame.width;
    const double h = frame.height;
    const bool boulder = std::string(frame.name).find("kamen") != std::string::npos;
    const std::vector<Point> shape = blob(rng, w / 2.0, h * 0.56, w / 2.0 - 2.5, h * 0.44 - 1.5, boulder ? 11 : 8, 0.1);
    // Flatten the underside so the stone sits on the ground.
    std::vector<Point> seated = shape;
    // With h at 50 the centre is at 28 and the radius is 20.5, so a corner could drop to 50.55; it
    // is pulled up to 48. Only y changes, so corners past the limit line up as a flat foot.
    for (Point& pt : seated) pt.y = std::min(pt.y, h - 2.0);
    p.polygon(seated);
    const Colour tone = (boulder ? ROCK : ROCK.shade(0.08)).shade(rng.range(-0.08, 0.08));
    p.fillOutlined(tone, 2.0, true);
    cairo_save(cr);
    cairo_clip(cr);
    p.ellipse(w * 0.36, h * 0.36, w * 0.2, h * 0.14);
    p.fillFlat(WHITE.withAlpha(0.28));
    // The shading reaches from 0.75 h to 1.15 h and relies on the clip to keep it inside the
    // stone.
    p.ellipse(w * 0.6, h * 0.95, w * 0.5, h * 0.2);
    p.fillFlat(BLACK.withAlpha(0.18));
    if (boulder) {
        p.line(w * 0.55, h * 0.3, w * 0.62, h * 0.62, ROCK_DARK, 1.5);
        p.line(w * 0.62, h * 0.62, w * 0.75, h * 0.7, ROCK_DARK, 1.5);
        // Moss on the crown.
        p.ellipse(w * 0.45, h * 0.16, w * 0.18, h * 0.08);
        p.fillFlat(GRASS.withAlpha(0.7));
    }
    cairo_restore(cr);
    cairo_new_path(cr);
}

}  // namespace scenery
