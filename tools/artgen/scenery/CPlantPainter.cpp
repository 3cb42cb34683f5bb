/*
 * Paints one plant picture into a cairo context, sized by the frame's width and height. The entry
 * point picks a drawing method from the frame's family, and that method builds a CPainter and a
 * random generator from the frame's name. Bushes and the tree share two helpers: one scatters
 * balls in an ellipse, the other paints them as a leafy mass. Paint order decides what lies in
 * front, so dark shapes and trunks go down first and berries, flowers or nuts last. Random numbers
 * are taken in sequence, so an added or removed draw changes what comes after it in that picture.
 */
#include "CPlantPainter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "CPainter.h"
#include "CRandom.h"
#include "Palette.h"

namespace scenery {

namespace {

// One leafy ball of a crown: centre and radius in frame pixels, with y growing downwards.
struct SCircle {
    double x;
    double y;
    double r;
};

// Foliage: a heap of leafy balls drawn as one outlined mass (every outline first, then
// every fill, so only the outer rim shows), each ball lit from the top left.
void foliage(CPainter& p, CRandom& rng, const std::vector<SCircle>& balls, const Colour& leaf) {
    cairo_t* cr = p.cr();
    for (const SCircle& c : balls) {
        // The dark disc is 1.5 wider than the ball painted over it, and that margin is the visible
        // rim.
        p.ellipse(c.x, c.y, c.r + 1.5, c.r + 1.5);
        p.fillFlat(CPainter::outlineOf(leaf));
    }
    for (const SCircle& c : balls) {
        p.ellipse(c.x, c.y, c.r, c.r);
        // The inner circle sits up and to the left, about 0.6 r from the centre. With its own 0.1
        // r it stays inside the outer circle, so the gradient covers the whole ball. The outer
        // circle is 1.05 r, so the rim stops just short of the darkest tone.
        cairo_pattern_t* g = cairo_pattern_create_radial(c.x - c.r * 0.4, c.y - c.r * 0.45, c.r * 0.1, c.x, c.y, c.r * 1.05);
        const Colour light = leaf.shade(0.3);
        const Colour dark = leaf.shade(-0.25);
        cairo_pattern_add_color_stop_rgb(g, 0.0, light.r, light.g, light.b);
        cairo_pattern_add_color_stop_rgb(g, 0.6, leaf.r, leaf.g, leaf.b);
        cairo_pattern_add_color_stop_rgb(g, 1.0, dark.r, dark.g, dark.b);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        // The context holds its own reference to the source, so this gives up only the one taken
        // at creation.
        cairo_pattern_destroy(g);
    }
    // Leaf marks: small curved strokes on the lit side of each ball.
    for (const SCircle& c : balls) {
        // One mark for every 8 pixels of radius, and at least one: a radius of 30 gives 3, a
        // radius of 6 still gives 1.
        const int marks = std::max(1, static_cast<int>(c.r / 8.0));
        for (int i = 0; i < marks; ++i) {
            // Negative angles point upwards here, so the marks fall between about 149 and 34
            // degrees above the horizontal, on the upper part of the ball.
            const double a = rng.range(-2.6, -0.6);
            const double d = rng.range(0.35, 0.75) * c.r;
            const double x = c.x + std::cos(a) * d;
            const double y = c.y + std::sin(a) * d;
            // An arc is joined by a line to any current point, so the path has to start empty. The
            // arc's centre lies 3 below the chosen point and its radius is 4, which puts its top 1
            // pixel above that point.
            cairo_new_path(cr);
            cairo_arc(cr, x, y + 3.0, 4.0, -2.4, -0.8);
            p.stroke(leaf.shade(0.45).withAlpha(0.8), 1.4);
        }
    }
}

// Scatters balls in an ellipse around (cx, cy). Taking each ball's radius off rx and ry keeps it
// within those distances of the centre, sideways and up or down. This needs rMax to be no larger
// than rx or ry, or the centre flips to the other side.
std::vector<SCircle> heap(CRandom& rng, double cx, double cy, double rx, double ry, int count, double rMin, double rMax) {
    std::vector<SCircle> balls;
    for (int i = 0; i < count; ++i) {
        const double a = rng.range(0.0, 2.0 * M_PI);
        // The square root spreads the balls evenly over the area; the plain number would crowd
        // them in the middle.
        const double d = std::sqrt(rng.unit());
        const double r = rng.range(rMin, rMax);
        balls.push_back({cx + std::cos(a) * d * (rx - r), cy + std::sin(a) * d * (ry - r), r});
    }
    // Lower balls first, so the crown's top ones (lit) lie in front.
    std::sort(balls.begin(), balls.end(), [](const SCircle& l, const SCircle& r) { return l.y > r.y; });
    return balls;
}

}  // namespace

// Lianas are the default, so a new plant family is drawn as a liana until it has its own case.
void CPlantPainter::draw(cairo_t* cr, const SFrameEntry& frame) {
    switch (frame.family) {
        case EFamily::GRASS_TUFT: drawTuft(cr, frame); break;
        case EFamily::BUSH: drawBush(cr, frame); break;
        case EFamily::TREE: drawTree(cr, frame); break;
        case EFamily::PALM: drawPalm(cr, frame); break;
        default: drawLiana(cr, frame); break;
    }
}

// Draws blades that stand on the bottom edge and fan out from a narrower foot, tallest in the
// middle.
void CPlantPainter::drawTuft(cairo_t* cr, const SFrameEntry& frame) {
    using namespace palette;
    CRandom rng(frame.name);
    CPainter p(cr);
    const double w = frame.width;
    const double h = frame.height;
    // One blade for every 3 pixels of width, but no fewer than 9: 60 wide gives 20.
    const int blades = std::max(9, static_cast<int>(w / 3.0));
    // The dark strokes are all laid down before the first coloured blade, so they stay behind the
    // fills.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < blades; ++i) {
            // One random spot inside each blade's own slot keeps the row irregular without large
            // gaps.
            const double t = (i + rng.range(0.0, 1.0)) / blades;
            // Feet take up the middle half of the width while tips reach almost across it. At w =
            // 60 and t = 0 the foot is at 15 and the tip near 2.4.
            const double baseX = w * (0.25 + 0.5 * t);
            const double tipX = w * (0.04 + 0.92 * t) + rng.range(-3.0, 3.0);
            // This is 1 at the centre and 0.35 at the sides. With h = 40, a factor of 1 puts the
            // tip at y = 2 and the lower limit of 0.35 puts it at 26.7, so outer blades keep some
            // height.
            const double middle = 1.0 - std::fabs(t - 0.5) * 1.3;
            const double tipY = h - (h - 2.0) * std::clamp(middle * rng.range(0.75, 1.0), 0.35, 1.0);
            const double half = rng.range(1.6, 2.8);
            cairo_new_path(cr);
            cairo_move_to(cr, baseX - half, h);
            cairo_curve_to(cr, baseX - half, h - (h - tipY) * 0.5, (baseX + tipX) / 2.0, tipY + 4.0, tipX, tipY);
            cairo_curve_to(cr, (baseX + tipX) / 2.0 + 1.0, tipY + 5.0, baseX + half, h - (h - tipY) * 0.5, baseX + half, h);
            cairo_close_path(cr);
            if (pass == 0) {
                p.stroke(CPainter::outlineOf(GRASS_DARK), 2.2);
            } else {
                p.fillFlat(rng.unit() < 0.4 ? GRASS_DARK.shade(0.1) : GRASS.shade(rng.range(-0.05, 0.2)));
            }
        }
    }
    // The larger clumps carry a few flowers.
    if (std::string(frame.name).find("obj_grass") != std::string::npos && rng.unit() < 0.7) {
        // The colour is drawn once, before the loop, so the three flowers of a clump match.
        const Colour flower = rng.unit() < 0.5 ? YELLOW : WHITE;
        for (int i = 0; i < 3; ++i) {
            const double x = rng.range(w * 0.2, w * 0.8);
            const double y = rng.range(h * 0.2, h * 0.5);
            p.ellipse(x, y, 3.0, 3.0);
            p.fillOutlined(flower, 1.0);
        }
    }
}

// The frame's name chooses the leaf tone and whether there are berries; its size sets the number
// and size of the balls.
void CPlantPainter::drawBush(cairo_t* cr, const SFrameEntry& frame) {
    using namespace palette;
    CRandom rng(frame.name);
    CPainter p(cr);
    const double w = frame.width;
    const double h = frame.height;
    const std::string name = frame.name;
    Colour leaf = LEAF;
    if (name.find("bush3") != std::string::npos) leaf = Colour::rgb(90, 150, 60);
    if (name.find("bush2") != std::string::npos) leaf = Colour::rgb(66, 140, 70);
    if (name.find("bush1c") != std::string::npos) leaf = Colour::rgb(98, 160, 48);
    // The shorter side limits the balls: 100 by 80 gives radii from 13.2 to 24.
    const double rMax = std::min(w, h) * 0.3;
    // The ellipse ends 2 pixels short of the sides and the bottom, which leaves room for the 1.5
    // pixel dark rim.
    std::vector<SCircle> balls = heap(rng, w / 2.0, h * 0.56, w / 2.0 - 2.0, h * 0.44 - 2.0,
                                      std::max(9, static_cast<int>(w / 14.0)), rMax * 0.55, rMax);
    // Keep a full, rounded silhouette: balls along the base and a crown on top.
    balls.push_back({w * 0.5, h * 0.45, rMax});
    // The large ball was added after the heap was sorted, so it is painted last and lies in front.
    foliage(p, rng, balls, leaf);
    if (name.find("bush3") != std::string::npos || name.find("bush1b") != std::string::npos) {
        // A name with "bush3b" also contains "bush3", so it passes the test above and gets white
        // berries instead of red.
        const Colour berry = name.find("bush3b") != std::string::npos ? WHITE : RED;
        for (int i = 0; i < 7; ++i) {
            // The heap has at least 9 balls plus the added one, so the list is not empty here.
            const SCircle& c = balls[static_cast<std::size_t>(rng.integer(0, static_cast<int>(balls.size()) - 1))];
            // Offsets of at most half a radius each way keep the berry's centre inside the chosen
            // ball.
            p.ellipse(c.x + rng.range(-c.r, c.r) * 0.5, c.y + rng.range(-c.r, c.r) * 0.5, 2.8, 2.8);
            p.fillOutlined(berry, 1.0);
        }
    }
}

void CPlantPainter::drawTree(cairo_t* cr, const SFrameEntry& frame) {
    using namespace palette;
    CRandom rng(frame.name);
    CPainter p(cr);
    const double w = frame.width;
    const double h = frame.height;
    // Trunk with two boughs, widening to the roots.
    const double baseX = w * 0.5;
    // The outline climbs the left side, goes round the left bough, a middle stub and the right
    // bough, then comes down the right side. Sideways offsets are fixed pixels while heights scale
    // with h, so the boughs need a frame at least 112 wide.
    cairo_new_path(cr);
    cairo_move_to(cr, baseX - 26.0, h - 1.5);
    cairo_curve_to(cr, baseX - 12.0, h - 14.0, baseX - 14.0, h * 0.7, baseX - 12.0, h * 0.45);
    cairo_line_to(cr, baseX - 50.0, h * 0.3);
    cairo_line_to(cr, baseX - 42.0, h * 0.27);
    cairo_line_to(cr, baseX - 4.0, h * 0.4);
    cairo_line_to(cr, baseX + 2.0, h * 0.22);
    cairo_line_to(cr, baseX + 10.0, h * 0.22);
    cairo_line_to(cr, baseX + 12.0, h * 0.38);
    cairo_line_to(cr, baseX + 52.0, h * 0.28);
    cairo_line_to(cr, baseX + 56.0, h * 0.31);
    cairo_line_to(cr, baseX + 14.0, h * 0.5);
    cairo_curve_to(cr, baseX + 14.0, h * 0.7, baseX + 12.0, h - 14.0, baseX + 28.0, h - 1.5);
    cairo_close_path(cr);
    p.fillOutlined(BARK, 2.5);
    for (int i = 0; i < 4; ++i) {
        const double y = h * rng.range(0.55, 0.92);
        p.line(baseX - 6.0, y, baseX - 2.0, y + 12.0, BARK.shade(-0.35), 1.5);
    }
    // Crown.
    std::vector<SCircle> balls = heap(rng, w / 2.0, h * 0.33, w / 2.0 - 2.0, h * 0.32, 16, w * 0.12, w * 0.2);
    // Added after sorting, so this largest ball is in front. The crown is painted after the trunk
    // and hides the ends of the boughs.
    balls.push_back({w * 0.5, h * 0.3, w * 0.22});
    foliage(p, rng, balls, LEAF);
}

void CPlantPainter::drawPalm(cairo_t* cr, const SFrameEntry& frame) {
    using namespace palette;
    CRandom rng(frame.name);
    CPainter p(cr);
    const double w = frame.width;
    const double h = frame.height;
    // The top leans by this amount and the foot moves 0.3 of it the other way: at w = 200 a bend
    // of 20 puts the top at 120 and the foot at 94.
    const double bend = rng.range(-0.18, 0.18) * w;
    const double topX = w * 0.5 + bend;
    const double topY = h * 0.2;
    const double baseX = w * 0.5 - bend * 0.3;
    // Trunk: a curved, tapering band of rings.
    const int rings = static_cast<int>(h / 22.0);
    // Rings are painted from the foot up, so each upper ring overlaps the one below by a pixel. A
    // frame under 22 high has no rings, and the divisions by their number are not reached.
    for (int i = rings - 1; i >= 0; --i) {
        const double t0 = static_cast<double>(i) / rings;
        const double t1 = static_cast<double>(i + 1) / rings;
        // Here t runs from 0 at the crown to 1 at the foot. The sine term is zero at both ends, so
        // it bows the trunk without moving them, and the half width grows from 6 to 12.
        auto at = [&](double t, double& x, double& y, double& half) {
            x = topX + (baseX - topX) * t + bend * 0.5 * std::sin(M_PI * t);
            y = topY + (h - 2.0 - topY) * t;
            half = 6.0 + 6.0 * t;
        };
        double x0 = 0, y0 = 0, h0 = 0, x1 = 0, y1 = 0, h1 = 0;
        at(t0, x0, y0, h0);
        at(t1, x1, y1, h1);
        cairo_new_path(cr);
        cairo_move_to(cr, x0 - h0 - 1.5, y0);
        cairo_line_to(cr, x0 + h0 + 1.5, y0);
        cairo_line_to(cr, x1 + h1, y1 + 1.0);
        cairo_line_to(cr, x1 - h1, y1 + 1.0);
        cairo_close_path(cr);
        p.fillOutlined(WOOD.shade(i % 2 == 0 ? -0.05 : 0.05), 2.0);
    }
    // Fronds: long drooping leaves from the crown, with a midrib and notches.
    const int fronds = 8;
    // The midribs wait until the fronds are all filled, so no frond covers one.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < fronds; ++i) {
            const double side = i % 2 == 0 ? -1.0 : 1.0;
            // The integer division pairs a left and a right frond, giving spreads of 0, 1/3, 2/3
            // and 1.
            const double spread = (i / 2) / (fronds / 2.0 - 1.0);
            const double len = w * rng.range(0.38, 0.48);
            const double rise = (0.6 - spread) * h * 0.16;
            // A larger spread reaches further out and hangs lower. With h = 200 the crown is at y
            // = 40, the first pair ends at 20.8 and the last at 80.8.
            const double ex = topX + side * len * (0.55 + spread * 0.45);
            const double ey = topY - rise + spread * h * 0.14;
            const double cx = topX + side * len * 0.45;
            const double cy = topY - rise - h * 0.06;
            cairo_new_path(cr);
            cairo_move_to(cr, topX, topY - 4.0);
            cairo_curve_to(cr, cx, cy - 12.0, ex - side * 8.0, ey - 8.0, ex, ey);
            cairo_curve_to(cr, ex - side * 10.0, ey - 2.0, cx, cy + 14.0, topX, topY + 5.0);
            cairo_close_path(cr);
            if (pass == 0) {
                p.fillOutlined(LEAF.shade(-0.12 + 0.06 * (i % 3)), 2.0);
            } else {
                // Drops the leaf shape just built, so only the midrib is stroked.
                cairo_new_path(cr);
                cairo_move_to(cr, topX, topY);
                cairo_curve_to(cr, cx, cy - 2.0, ex - side * 8.0, ey - 4.0, ex, ey);
                p.stroke(LEAF_DARK, 1.4);
            }
        }
    }
    // Coconuts.
    for (int i = 0; i < 3; ++i) {
        p.ellipse(topX - 7.0 + i * 7.0, topY + 8.0 + (i % 2) * 3.0, 5.5, 5.5);
        p.fillOutlined(BARK, 1.5);
    }
}

void CPlantPainter::drawLiana(cairo_t* cr, const SFrameEntry& frame) {
    using namespace palette;
    CRandom rng(frame.name);
    CPainter p(cr);
    const double w = frame.width;
    const double h = frame.height;
    const int strands = rng.integer(1, 2);
    for (int s = 0; s < strands; ++s) {
        // A single strand hangs in the middle; two hang at 0.32 and 0.68 of the width.
        const double x0 = w * (strands == 1 ? 0.5 : 0.32 + 0.36 * s);
        const double amp = w * 0.1;
        const double phase = rng.range(0.0, 2.0 * M_PI);
        const double len = h * (s == 0 ? 0.98 : rng.range(0.6, 0.85));
        cairo_new_path(cr);
        for (int i = 0; i <= 30; ++i) {
            const double y = len * i / 30.0;
            // The wave repeats about every 163 pixels whatever the strand's length. The leaves
            // below use the same formula, which keeps them on the stem.
            const double x = x0 + amp * std::sin(phase + y / 26.0);
            if (i == 0) cairo_move_to(cr, x, y);
            else cairo_line_to(cr, x, y);
        }
        // The path is kept for the thinner stroke, which leaves a dark edge of 0.9 on either side.
        p.stroke(CPainter::outlineOf(LEAF_DARK), 4.0, true);
        p.stroke(BARK.shade(0.1), 2.2);
        for (double y = 8.0; y < len - 4.0; y += rng.range(9.0, 14.0)) {
            const double x = x0 + amp * std::sin(phase + y / 26.0);
            const double side = std::fmod(y, 2.0) < 1.0 ? -1.0 : 1.0;
            // Saving and restoring confines the shift and turn to this leaf; otherwise they would
            // add up along the strand.
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, side * 0.8);
            // The centre is 7 out and the half length is 7, so the inner tip touches the stem. The
            // turn takes the sign of the side, so both sides droop.
            p.ellipse(side * 7.0, 0.0, 7.0, 3.6);
            p.fillOutlined(LEAF.shade(rng.range(-0.1, 0.15)), 1.2);
            cairo_restore(cr);
        }
    }
}

}  // namespace scenery
