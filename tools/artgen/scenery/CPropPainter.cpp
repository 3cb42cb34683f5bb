/*
 * Paints one man-made prop into a cairo context, sized by the frame's width and height. The entry
 * point maps the frame's family to a drawing method, and parts of the frame's name then select
 * variants such as colour, load or a carved face. Wooden props are put together from a shared
 * helper that draws an outlined board with grain. Later shapes cover earlier ones, so the order of
 * calls settles which part is in front. Methods that clip must restore the context before drawing
 * what lies outside the clip. Nothing is kept from one frame to the next.
 */
#include "CPropPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "CPainter.h"
#include "CRandom.h"
#include "Palette.h"

namespace scenery {

namespace {

// Matches the word anywhere in the frame's name, so a short word such as "03" also matches inside
// a longer one.
bool has(const SFrameEntry& frame, const char* word) { return std::string(frame.name).find(word) != std::string::npos; }

// Wood grain lines along a board.
void grain(CPainter& p, CRandom& rng, double x, double y, double w, double h, const Colour& wood) {
    // One line for every 7 pixels of the shorter side, at least one: a board 100 by 20 gets 2, and
    // one 10 thick gets 1.
    const int lines = std::max(1, static_cast<int>(std::min(w, h) / 7.0));
    // Grain follows the longer side; a square board counts as lying across.
    const bool across = w >= h;
    for (int i = 0; i < lines; ++i) {
        // The shift is at most 0.2 of a slot, so lines can't meet. With two lines t stays in 0.15
        // to 0.35 and 0.65 to 0.85.
        const double t = (i + 0.5 + rng.range(-0.2, 0.2)) / lines;
        if (across) {
            const double gy = y + h * t;
            // Each end is cut back by up to 0.3 of the length, so at least 0.4 of the board still
            // carries the line.
            const double gx0 = x + rng.range(2.0, w * 0.3);
            p.line(gx0, gy, x + w - rng.range(2.0, w * 0.3), gy, wood.shade(-0.25).withAlpha(0.7), 1.0);
        } else {
            const double gx = x + w * t;
            p.line(gx, y + rng.range(2.0, h * 0.3), gx, y + h - rng.range(2.0, h * 0.3), wood.shade(-0.25).withAlpha(0.7), 1.0);
        }
    }
}

// Grain goes on after the fill or it would be hidden. It also takes random numbers, so adding a
// board to a prop changes the random details drawn after it.
void board(CPainter& p, CRandom& rng, double x, double y, double w, double h, const Colour& wood) {
    p.rect(x, y, w, h);
    p.fillOutlined(wood, 1.6);
    grain(p, rng, x, y, w, h, wood);
}

}  // namespace

// The finish sign is the default, so a family without a case of its own comes out as that sign.
// The last argument of drawSign selects the save sign instead.
void CPropPainter::draw(cairo_t* cr, const SFrameEntry& frame) {
    switch (frame.family) {
        case EFamily::FENCE: drawFence(cr, frame); break;
        case EFamily::MESH_FENCE: drawMesh(cr, frame); break;
        case EFamily::STAIRS: drawStairs(cr, frame); break;
        case EFamily::LADDER: drawLadder(cr, frame); break;
        case EFamily::SUPPORT: drawSupport(cr, frame); break;
        case EFamily::CRATE: drawCrate(cr, frame); break;
        case EFamily::PUMPKIN: drawPumpkin(cr, frame); break;
        case EFamily::BARREL: drawBarrel(cr, frame); break;
        case EFamily::PALLET: drawPallet(cr, frame); break;
        case EFamily::CEMENT_BAG: drawCementBag(cr, frame); break;
        case EFamily::PLANK: drawPlank(cr, frame); break;
        case EFamily::CONCRETE_PLATE: drawConcretePlate(cr, frame); break;
        case EFamily::PIPE: drawPipe(cr, frame); break;
        case EFamily::PIPE_END: drawPipeEnd(cr, frame); break;
        case EFamily::CABLE_REEL: drawCableReel(cr, frame); break;
        case EFamily::SHADE: drawShade(cr, frame); break;
        case EFamily::FINISH: drawFinish(cr, frame); break;
        case EFamily::POST: drawPost(cr, frame); break;
        case EFamily::SAVE_SIGN: drawSign(cr, frame, true); break;
        default: drawSign(cr, frame, false); break;
    }
}

void CPropPainter::drawFence(cairo_t* cr, const SFrameEntry& frame) {
    using namespace palette;
    CRandom rng(frame.name);
    CPainter p(cr);
    const double w = frame.width;
    const double h = frame.height;
    // Only the tone depends on this: off-white for "fence02", plain wood otherwise.
    const bool painted = has(frame, "fence02");
    const Colour wood = painted ? Colour::rgb(236, 232, 220) : WOOD;
    // Two rails and pointed pickets; the row repeats every frame width.
    board(p, rng, 0.0, h * 0.25, w, 10.0, wood.shade(-0.12));
    // Both rails are down before the pickets, which therefore stand in front of them.
    board(p, rng, 0.0, h * 0.7, w, 10.0, wood.shade(-0.12));
    const int pickets = 10;
    // At w = 200 the step is 20 and a picket is 15 wide. The last one ends at 197 and the first of
    // the next frame starts at 202, so the gap of 5 carries on across the join.
    const double step = w / pickets;
    for (int i = 0; i < pickets; ++i) {
        const double x = i * step + 2.0;
        const double pw = step - 5.0;
        // The tips vary by up to 4 pixels; the shoulders follow 8 below the tip, so the points
        // keep their shape.
        const double top = 2.0 + rng.range(0.0, 4.0);
        cairo_new_path(cr);
        cairo_move_to(cr, x, h - 1.0);
        cairo_line_to(cr, x, top + 8.0);
        cairo_line_to(cr, x + pw / 2.0, top);
        cairo_line_to(cr, x + pw, top + 8.0);
        cairo_line_to(cr, x + pw, h - 1.0);
        cairo_close_path(cr);
        p.fillOutlined(wood.shade(rng.range(-0.06, 0.06)), 1.8);
        // The grain starts below the shoulders and ends 4 above the bottom edge, which keeps it
        // off the pointed top and the outline.
        grain(p, rng, x + 2.0, top + 10.0, pw - 4.0, h - top - 14.0, wood);
    }
}

void CPropPainter::drawMesh(cairo_t* cr, const SFrameEntry& frame) {
    using namespace palette;
    CPainter p(cr);
    const double w = frame.width;
    const double h = frame.height;
    // A chain-link panel between two posts.
    cairo_save(cr);
    // The wires run well past the panel, and this clip cuts them to the area between the posts.
    cairo_rectangle(cr, 6.0, 8.0, w - 12.0, h - 10.0);
    cairo_clip(cr);
    // Each wire moves h sideways over a height of h, so it slopes at 45 degrees. Starting at -h is
    // what lets the wires reach the panel's lower left corner.
    for (double x = -h; x < w + h; x += 10.0) {
        p.line(x, 8.0, x + h, h + 8.0, STEEL.shade(0.15).withAlpha(0.9), 1.2);
        p.line(x + h, 8.0, x, h + 8.0, STEEL.shade(0.15).withAlpha(0.9), 1.2);
    }
    // The clip must end here, or the rail and posts, which lie partly outside it, would be cut.
    cairo_restore(cr);
    // The rail comes before the posts so that they cover its ends.
    p.line(4.0, 9.0, w - 4.0, 9.0, STEEL_DARK, 3.0);
    for (double x : {4.0, w - 4.0}) {
        p.rect(x - 3.5, 1.0, 7.0, h - 1.0);
        p.fillOutlined(STEEL, 1.5);
    }
}

void CPropPainter::drawStairs(cairo_t* cr, const SFrameEntry& frame) {
    using namespace palette;
    CRandom rng(frame.name);
    CPainter p(cr);
    const double w = frame.width;
    const double h = frame.height;
    // Wooden steps rising to the right on two stringers.
    const int steps = 6;
    // The slanted beam goes down first and the treads are laid over it.
    cairo_new_path(cr);
    cairo_move_to(cr, 2.0, h - 2.0);
    cairo_line_to(cr, w - 14.0, 6.0);
    cairo_line_to(cr, w - 2.0, 6.0);
    cairo_line_to(cr, 16.0, h - 2.0);
    cairo_close_path(cr);
    p.fillOutlined(WOOD_DARK, 2.0);
    for (int i = 0; i < steps; ++i) {
        // Each tread sits in the middle of its sixth of the climb. With w = 130 and h = 128, the
        // first is placed at about (10, 116) and the last at about (94, 16).
        const double t = (i + 0.5) / steps;
        const double x = 2.0 + (w - 30.0) * t;
        const double y = h - 2.0 - (h - 8.0) * t;
        board(p, rng, x - 6.0, y - 4.0, 28.0, 7.0, WOOD);
    }
}

void CPropPainter::drawLadder(cairo_t* cr, const SFrameEntry& frame) {
    using namespace palette;
    CRandom rng(frame.name);
    CPainter p(cr);
    const double w = frame.width;
    const double h = frame.height;
    // Rungs are 20 apart and start only above h - 6: h = 100 gives 14, 34, 54 and 74. They are
    // drawn before the side rails, which cover 2 pixels of each end.
    for (double y = 14.0; y < h - 6.0; y += 20.0) board(p, rng, 8.0, y, w - 16.0, 6.0, WOOD);
    board(p, rng, 2.0, 1.0, 8.0, h - 2.0, WOOD_DARK);
    board(p, rng, w - 10.0, 1.0, 8.0, h - 2.0, WOOD_DARK);
}

void CPropPainter::drawSupport(cairo_t* cr, const SFrameEntry& frame) {
    using namespace palette;
    CRandom rng(frame.name);
    CPainter p(cr);
    const double w = frame.width;
    const double h = frame.height;
    // The timber prop is complete in this branch; the steel parts below are skipped.
    if (has(frame, "wood")) {
        // A timber prop with a foot plate.
        board(p, rng, w / 2.0 - 7.0, 1.0, 14.0, h - 8.0, WOOD);
        // The plate starts at h - 8, one pixel above the end of the prop, so no gap shows between
        // them.
        board(p, rng, 2.0, h - 8.0, w - 4.0, 7.0, WOOD_DARK);
        return;
    }
    // A telescopic steel prop: plates at both ends, a pin through the sleeve.
    const Colour steel = has(frame, "03") ? ORANGE : RED.shade(0.05);
    p.rect(w / 2.0 - 4.0, 6.0, 8.0, h * 0.5);
    p.fillOutlined(STEEL.shade(0.2), 1.5);
    // The sleeve is drawn over the lower end of the inner tube. With h = 100 it starts at 45 while
    // the tube runs to 56, so the tube seems to slide into it.
    p.rect(w / 2.0 - 6.5, h * 0.45, 13.0, h * 0.5 - 6.0);
    p.fillOutlined(steel, 1.5);
    p.line(w / 2.0 - 10.0, h * 0.47, w / 2.0 + 10.0, h * 0.47, STEEL_DARK, 2.5);
    p.rect(2.0, 1.0, w - 4.0, 5.0);
    p.fillOutlined(STEEL_DARK, 1.2);
    p.rect(2.0, h - 6.0, w - 4.0, 5.0);
    p.fillOutlined(STEEL_DARK, 1.2);
}

void CPropPainter::drawCrate(cairo_t* cr, const SFrameEntry& frame) {
    using namespace palette;
    CRandom rng(frame.name);
    CPainter p(cr);
    const double w = frame.width;
    const double h = frame.height;
    // The match is letter for letter, so the brighter wood and the centre mark depend on this
    // exact spelling in the frame's name.
    const bool breakable = has(frame, "breakeble");
    const std::string name = frame.name;
    Colour wood = WOOD;
    if (name.find("box2") != std::string::npos) wood = Colour::rgb(206, 160, 92);
    if (name.find("box3") != std::string::npos) wood = Colour::rgb(180, 126, 70);
    if (name.find("box1") != std::string::npos) wood = Colour::rgb(170, 140, 100);
    // This comes last, so a breakable box loses any tone picked by its number above.
    if (breakable) wood = name.find("box5") != std::string::npos ? Colour::rgb(222, 168, 84) : Colour::rgb(212, 150, 72);
    // Body of boards, a frame round it and a diagonal brace: the classic crate.
    p.rect(1.0, 1.0, w - 2.0, h - 2.0);
    p.fillOutlined(wood, 2.0);
    const int boards = 4;
    // Four boards need three seams: at h = 82 they lie at 21, 41 and 61.
    for (int i = 1; i < boards; ++i) {
        const double y = 1.0 + (h - 2.0) * i / boards;
        p.line(5.0, y, w - 5.0, y, wood.shade(-0.32), 1.2);
    }
    // The frame is 14 percent of the shorter side but at least 5 pixels: a side of 100 gives 14,
    // and below about 36 the minimum applies.
    const double rim = std::max(5.0, std::min(w, h) * 0.14);
    const Colour frameWood = wood.shade(-0.12);
    // Each entry is x, y, width and height. Top and bottom come first, so the two uprights cover
    // them at the corners.
    for (const auto& r : {std::array<double, 4>{1.0, 1.0, w - 2.0, rim}, std::array<double, 4>{1.0, h - 1.0 - rim, w - 2.0, rim},
                          std::array<double, 4>{1.0, 1.0, rim, h - 2.0}, std::array<double, 4>{w - 1.0 - rim, 1.0, rim, h - 2.0}}) {
        p.rect(r[0], r[1], r[2], r[3]);
        p.fillOutlined(frameWood, 1.4);
    }
    // The brace runs from the lower left to the upper right inner corner of the frame. Its ends
    // are cut 4 along and 2 up or down, so they fit into the corners.
    cairo_new_path(cr);
    cairo_move_to(cr, 1.0 + rim, h - 1.0 - rim - 2.0);
    cairo_line_to(cr, 1.0 + rim + 4.0, h - 1.0 - rim);
    cairo_line_to(cr, w - 1.0 - rim, 1.0 + rim + 2.0);
    cairo_line_to(cr, w - 1.0 - rim - 4.0, 1.0 + rim);
    cairo_close_path(cr);
    p.fillOutlined(frameWood, 1.4);
    // Nails at the corners, a highlight on the top rim.
    for (double x : {1.0 + rim / 2.0, w - 1.0 - rim / 2.0}) {
        for (double y : {1.0 + rim / 2.0, h - 1.0 - rim / 2.0}) {
            // Half a rim in from either edge puts each nail in the centre of a corner where two
            // frame boards cross.
            p.ellipse(x, y, 1.3, 1.3);
            p.fillFlat(STEEL_DARK);
        }
    }
    p.line(3.0, 2.5, w - 3.0, 2.5, WHITE.withAlpha(0.4), 1.2);
    if (breakable) {
        // Breakable boxes wear a bright mark so the player knows to smash them.
        p.ellipse(w / 2.0, h / 2.0, std::min(w, h) * 0.17, std::min(w, h) * 0.17);
        p.fillOutlined(name.find("box4") != std::string::npos ? YELLOW : ORANGE, 1.2);
        p.line(w / 2.0 - 3.0, h / 2.0 - 3.0, w / 2.0 + 3.0, h / 2.0 + 3.0, BLACK.withAlpha(0.6), 1.5);
        p.line(w / 2.0 + 3.0, h / 2.0 - 3.0, w / 2.0 - 3.0, h / 2.0 + 3.0, BLACK.withAlpha(0.6), 1.5);
    }
    (void)rng;
}

void CPropPainter::drawPumpkin(cairo_t* cr, const SFrameEntry& frame) {
    using namespace palette;
    CPainter p(cr);
    const double w = frame.width;
    const double h = frame.height;
    // Segments from the outside in, so the middle one lies in front.
    const double cy = h * 0.58;
    const double ry = h * 0.4;
    const double segW[] = {0.46, 0.34, 0.22};
    // The pairs go from wide ones near the middle to narrow ones further out. At w = 100 their
    // centres are 3.6, 14.4 and 25.2 from the middle, with half widths of 27.6, 20.4 and 13.2, so
    // each pair reaches a little further than the one before.
    for (double s : segW) {
        for (double side : {-1.0, 1.0}) {
            p.ellipse(w / 2.0 + side * w * (0.5 - s) * 0.9, cy, w * s * 0.6, ry);
            // The left half is slightly lighter than the right, in keeping with light from the
            // left.
            p.fillOutlined(ORANGE.shade(side < 0 ? 0.05 : -0.05), 1.6);
        }
    }
    p.ellipse(w / 2.0, cy, w * 0.16, ry);
    p.fillOutlined(ORANGE.shade(0.12), 1.6);
    // The stem reaches 1.5 below 0.2 h while the body starts at 0.18 h, so they overlap; being
    // drawn later, the stem stands in front.
    p.rect(w / 2.0 - 2.5, 1.5, 5.0, h * 0.2);
    p.fillOutlined(GRASS_DARK, 1.2);
    if (has(frame, "punk02")) {
        // A carved face.
        for (double side : {-1.0, 1.0}) {
            // The sign of the side mirrors one triangle into two eyes, with the points 6 above the
            // middle line.
            p.polygon({{w / 2.0 + side * w * 0.18, cy - 6.0}, {w / 2.0 + side * w * 0.08, cy}, {w / 2.0 + side * w * 0.26, cy}});
            p.fillFlat(Colour::rgb(90, 40, 10));
        }
        p.polygon({{w * 0.3, cy + 6.0}, {w * 0.7, cy + 6.0}, {w * 0.6, cy + 11.0}, {w * 0.4, cy + 11.0}});
        p.fillFlat(Colour::rgb(90, 40, 10));
    }
    p.ellipse(w * 0.34, cy - ry * 0.5, w * 0.07, ry * 0.22);
    p.fillFlat(WHITE.withAlpha(0.4));
}

void CPropPainter::drawBarrel(cairo_t* cr, const SFrameEntry& frame) {
    using namespace palette;
    CPainter p(cr);
    const double w = frame.width;
    const double h = frame.height;
    const Colour drum = has(frame, "barrel5") ? BLUE : RED;
    // A steel drum seen from the side, with two rolling hoops and a lid rim.
    p.roundedRect(1.5, 4.0, w - 3.0, h - 5.5, 5.0);
    // A left-to-right gradient, brightest at 28 percent of the width, makes the flat shape look
    // round. The painter's own fill is lit from the corner, so the pattern is set up directly in
    // cairo.
    cairo_pattern_t* g = cairo_pattern_create_linear(0.0, 0.0, w, 0.0);
    const Colour light = drum.shade(0.35);
    const Colour dark = drum.shade(-0.35);
    cairo_pattern_add_color_stop_rgb(g, 0.0, drum.r, drum.g, drum.b);
    cairo_pattern_add_color_stop_rgb(g, 0.28, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(g, 1.0, dark.r, dark.g, dark.b);
    cairo_set_source(cr, g);
    // The path is kept because the outline stroke below still needs it.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    p.stroke(CPainter::outlineOf(drum), 2.0);
    for (double y : {h * 0.36, h * 0.68}) {
        p.line(3.0, y, w - 3.0, y, drum.shade(-0.45), 2.5);
    }
    // The lid spans y from 1.5 to 8.5 and so covers the straight top edge of the drum at 4.
    p.ellipse(w / 2.0, 5.0, w / 2.0 - 2.0, 3.5);
    p.fillOutlined(drum.shade(-0.1), 1.5);
}

void CPropPainter::drawPallet(cairo_t* cr, const SFrameEntry& frame) {
    using namespace palette;
    CRandom rng(frame.name);
    CPainter p(cr);
    const double w = frame.width;
    const double h = frame.height;
    const Colour wood = Colour::rgb(206, 170, 112);
    if (has(frame, "pallet02")) {
        // A pallet loaded with a wrapped stack of bricks.
        bool odd = false;
        // Bricks of 13 by 6 stand 14 by 7 apart, which leaves joints of one pixel. Every second
        // row moves 7, half that spacing, so the upright joints don't line up.
        for (double y = 2.0; y < h - 12.0; y += 7.0, odd = !odd) {
            for (double x = 6.0 + (odd ? 7.0 : 0.0); x < w - 10.0; x += 14.0) {
                p.rect(x, y, 13.0, 6.0);
                p.fillOutlined(BRICK, 1.0);
            }
        }
        // The deck runs from h - 12 to h - 7, and the three blocks below fill the rest down to h -
        // 1.
        board(p, rng, 1.0, h - 12.0, w - 2.0, 5.0, wood);
        for (double x : {2.0, w / 2.0 - 7.0, w - 16.0}) board(p, rng, x, h - 7.0, 14.0, 6.0, wood.shade(-0.15));
        return;
    }
    // All heights follow from this. At h = 40 the deck is 14 thick and ends at 15, the lower board
    // starts at 27.8, and the blocks run from 14 to 28.8, overlapping both by one pixel.
    const double deck = h * 0.35;
    board(p, rng, 1.0, 1.0, w - 2.0, deck, wood);
    board(p, rng, 1.0, h - deck * 0.8 - 1.0, w - 2.0, deck * 0.8, wood.shade(-0.05));
    for (double x : {2.0, w / 2.0 - 8.0, w - 18.0}) board(p, rng, x, deck, 16.0, h - deck * 1.8, wood.shade(-0.2));
}

void CPropPainter::drawCementBag(cairo_t* cr, const SFrameEntry& frame) {
    using namespace palette;
    CRandom rng(frame.name);
    CPainter p(cr);
    const double w = frame.width;
    const double h = frame.height;
    const Colour paper = Colour::rgb(222, 206, 170);
    // A plump paper sack lying on its side.
    cairo_new_path(cr);
    cairo_move_to(cr, 4.0, h - 2.0);
    cairo_curve_to(cr, 0.0, h * 0.6, 1.0, 4.0, 8.0, 3.0);
    // Only the second control point moves, by up to 3 pixels, so sacks differ in the sag of their
    // top while the corners stay put.
    cairo_curve_to(cr, w * 0.4, 1.0, w * 0.6, 1.0 + rng.range(0.0, 3.0), w - 8.0, 3.0);
    cairo_curve_to(cr, w - 1.0, 4.0, w, h * 0.6, w - 4.0, h - 2.0);
    cairo_close_path(cr);
    p.fillOutlined(paper, 1.8);
    p.rect(w * 0.3, h * 0.3, w * 0.4, h * 0.38);
    p.fillFlat(BLUE.withAlpha(0.75));
    // The label runs from 0.3 h to 0.68 h, so 0.49 h is its middle.
    p.line(w * 0.34, h * 0.49, w * 0.66, h * 0.49, WHITE, 2.0);
    p.line(6.0, h * 0.35, 6.0, h * 0.7, paper.shade(-0.3), 1.0);
}

void CPropPainter::drawPlank(cairo_t* cr, const SFrameEntry& frame) {
    using namespace palette;
    CRandom rng(frame.name);
    CPainter p(cr);
    const double w = frame.width;
    const double h = frame.height;
    // One draw shifts the tone of the whole plank, so planks with different names can differ.
    const Colour wood = WOOD.shade(rng.range(-0.1, 0.1));
    board(p, rng, 1.0, 1.0, w - 2.0, h - 2.0, wood);
    p.line(3.0, 3.0, w - 3.0, 3.0, WHITE.withAlpha(0.35), 1.2);
    // A knot and nail heads near the ends.
    p.ellipse(rng.range(w * 0.3, w * 0.7), h / 2.0, 4.0, h * 0.18);
    // The knot's centre stays in the middle 40 percent of the length, which on a plank over about
    // 45 wide keeps it clear of the nails 8 pixels from the ends.
    p.fillOutlined(WOOD_DARK, 1.0);
    for (double x : {8.0, w - 8.0}) {
        p.ellipse(x, h / 2.0, 1.4, 1.4);
        p.fillFlat(STEEL_DARK);
    }
}

void CPropPainter::drawConcretePlate(cairo_t* cr, const SFrameEntry& frame) {
    using namespace palette;
    CRandom rng(frame.name);
    CPainter p(cr);
    const double w = frame.width;
    const double h = frame.height;
    p.rect(1.0, 1.0, w - 2.0, h - 2.0);
    p.fillOutlined(CONCRETE, 2.0);
    // A light line near the top and a dark one near the bottom give the slab its thickness.
    p.line(3.0, 3.5, w - 3.0, 3.5, WHITE.withAlpha(0.45), 1.5);
    p.line(3.0, h - 4.0, w - 3.0, h - 4.0, CONCRETE_DARK, 1.5);
    // Lifting loops and a chipped corner.
    for (double x : {w * 0.2, w * 0.8}) {
        cairo_new_path(cr);
        cairo_arc(cr, x, 1.0, 4.0, M_PI, 2.0 * M_PI);
        p.stroke(STEEL_DARK, 1.6);
    }
    for (int i = 0; i < 6; ++i) {
        // Specks stay 6 pixels inside the edges, so the plate has to be more than 12 pixels each
        // way.
        p.ellipse(rng.range(6.0, w - 6.0), rng.range(6.0, h - 6.0), 1.5, 1.1);
        p.fillFlat(CONCRETE_DARK.shade(-0.2));
    }
}

void CPropPainter::drawPipe(cairo_t* cr, const SFrameEntry& frame) {
    using namespace palette;
    CPainter p(cr);
    const double w = frame.width;
    const double h = frame.height;
    const bool concrete = has(frame, "tube01");
    const Colour tone = concrete ? CONCRETE : STEEL.shade(0.1);
    // A long pipe lying down, shaded as a cylinder, with its open end on the right.
    p.rect(1.0, 1.0, w - h * 0.3 - 1.0, h - 2.0);
    // The gradient runs from top to bottom because the pipe lies flat; the brightest band is a
    // quarter of the way down.
    cairo_pattern_t* g = cairo_pattern_create_linear(0.0, 0.0, 0.0, h);
    const Colour light = tone.shade(0.4);
    const Colour dark = tone.shade(-0.35);
    cairo_pattern_add_color_stop_rgb(g, 0.0, tone.r, tone.g, tone.b);
    cairo_pattern_add_color_stop_rgb(g, 0.25, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(g, 1.0, dark.r, dark.g, dark.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    p.stroke(CPainter::outlineOf(tone), 2.0);
    // The mouth is centred on the body's right edge and hides its straight end. At w = 300 and h =
    // 50 the body stops at 285 and the mouth spans 271 to 299.
    p.ellipse(w - h * 0.3, h / 2.0, h * 0.28, h / 2.0 - 1.0);
    p.fillOutlined(tone.shade(0.1), 2.0);
    // The bore is 0.1 h narrower on each side and 5 pixels shorter at top and bottom, which leaves
    // the wall. Its height needs h above 12 to stay positive.
    p.ellipse(w - h * 0.3, h / 2.0, h * 0.18, h / 2.0 - 6.0);
    p.fillFlat(Colour::rgb(40, 40, 44));
    if (!concrete) {
        // Bands sit a third of the width apart and stop before w - h, clear of the mouth: w = 300
        // and h = 50 gives 99 and 198.
        for (double x = w * 0.33; x < w - h; x += w * 0.33) p.line(x, 2.0, x, h - 2.0, tone.shade(-0.4), 2.0);
    }
}

void CPropPainter::drawPipeEnd(cairo_t* cr, const SFrameEntry& frame) {
    using namespace palette;
    CPainter p(cr);
    const double w = frame.width;
    const double h = frame.height;
    // A concrete pipe seen end on: a thick ring around a dark bore.
    p.ellipse(w / 2.0, h / 2.0, w / 2.0 - 1.5, h / 2.0 - 1.5);
    p.fillOutlined(CONCRETE, 2.0);
    p.ellipse(w / 2.0, h / 2.0, w * 0.3, h * 0.3);
    p.fillOutlined(Colour::rgb(46, 46, 50), 1.5);
    // Moved 3 pixels right and down, the darker patch leaves a lighter crescent at the upper left
    // of the bore. At 60 by 60 it stays within the bore: 12 plus an offset of 4.2 is below 18.
    p.ellipse(w / 2.0 + 3.0, h / 2.0 + 3.0, w * 0.2, h * 0.2);
    p.fillFlat(BLACK.withAlpha(0.5));
}

void CPropPainter::drawCableReel(cairo_t* cr, const SFrameEntry& frame) {
    using namespace palette;
    CRandom rng(frame.name);
    CPainter p(cr);
    const double w = frame.width;
    const double h = frame.height;
    const double cx = w / 2.0;
    const double cy = h / 2.0;
    // The shorter side decides, so the reel stays round in a frame that isn't square; 1.5 is left
    // for the outline.
    const double r = std::min(w, h) / 2.0 - 1.5;
    // A wooden cable drum seen from its flange: planks, cable wound on the core, a hub.
    p.ellipse(cx, cy, r, r);
    p.fillOutlined(WOOD, 2.5);
    for (int i = -2; i <= 2; ++i) {
        const double x = cx + i * r * 0.36;
        // Half the length of the chord at this x, so the seams end at the rim. With r = 50 they
        // are 50, 46.6 and 34.7 from the centre outwards. The maximum keeps the root valid if the
        // spacing is ever widened beyond the circle.
        const double half = std::sqrt(std::max(0.0, r * r - (x - cx) * (x - cx)));
        p.line(x, cy - half + 2.0, x, cy + half - 2.0, WOOD_DARK, 1.2);
    }
    p.ellipse(cx, cy, r * 0.62, r * 0.62);
    p.fillOutlined(RUBBER.shade(0.15), 2.0);
    // The windings stay between the hub at 0.26 r and the cable's edge at 0.62 r: r = 50 gives
    // rings at 15, 19, 23 and 27.
    for (double rr = r * 0.3; rr < r * 0.6; rr += 4.0) {
        p.ellipse(cx, cy, rr, rr);
        p.stroke(RUBBER.shade(0.35), 1.0);
    }
    p.ellipse(cx, cy, r * 0.26, r * 0.26);
    p.fillOutlined(WOOD.shade(0.1), 2.0);
    p.ellipse(cx, cy, r * 0.08, r * 0.08);
    p.fillFlat(BLACK);
    for (int i = 0; i < 6; ++i) {
        // Bolts are 60 degrees apart, each turned by up to 0.2 radians. At 0.82 r they lie on the
        // wood between cable and rim.
        const double a = i * M_PI / 3.0 + rng.range(0.0, 0.2);
        p.ellipse(cx + std::cos(a) * r * 0.82, cy + std::sin(a) * r * 0.82, 2.2, 2.2);
        p.fillFlat(STEEL_DARK);
    }
}

void CPropPainter::drawShade(cairo_t* cr, const SFrameEntry& frame) {
    const double w = frame.width;
    const double h = frame.height;
    // A soft dark pool that darkens the hollows and the ground under overhangs.
    const bool half = has(frame, "HalfCircle");
    const double cx = w / 2.0;
    // The half circle has its centre on the top edge, so only the lower half of the pool falls
    // inside the frame.
    const double cy = half ? 0.0 : h / 2.0;
    const double r = w / 2.0;
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0.0, cx, cy, r);
    // The colour stays the same and only the opacity falls, reaching zero at half the width. The
    // full pool fades out completely only if the frame is at least as high as it is wide; the half
    // circle needs half that height.
    cairo_pattern_add_color_stop_rgba(g, 0.0, 0.04, 0.05, 0.1, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 0.55, 0.04, 0.05, 0.1, 0.3);
    cairo_pattern_add_color_stop_rgba(g, 1.0, 0.04, 0.05, 0.1, 0.0);
    // The whole frame can be filled, since beyond the radius the last, fully transparent stop
    // carries on.
    cairo_rectangle(cr, 0.0, 0.0, w, h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void CPropPainter::drawFinish(cairo_t* cr, const SFrameEntry& frame) {
    using namespace palette;
    CPainter p(cr);
    const double w = frame.width;
    const double h = frame.height;
    // A finish gate: two striped poles carrying a chequered banner.
    const double poleW = 12.0;
    for (double x : {4.0, w - 4.0 - poleW}) {
        p.rect(x, 30.0, poleW, h - 31.0);
        // The path is kept so that the clip below takes the shape of the pole.
        p.fillOutlined(WHITE, 2.0, true);
        cairo_save(cr);
        cairo_clip(cr);
        // Red stripes 12 high repeat every 24, leaving white between them. The last may run past
        // the foot of the pole, where the clip cuts it.
        for (double y = 30.0; y < h; y += 24.0) {
            p.rect(x, y, poleW, 12.0);
            p.fillFlat(RED);
        }
        cairo_restore(cr);
        // The stripes replaced the path and painted over the inner half of the outline, so the
        // pole is traced and stroked again once the clip is gone.
        p.rect(x, 30.0, poleW, h - 31.0);
        p.stroke(CPainter::outlineOf(WHITE), 2.0);
        p.ellipse(x + poleW / 2.0, 28.0, 9.0, 9.0);
        p.fillOutlined(YELLOW, 2.0);
    }
    // The banner fits exactly between the poles: at w = 200 it starts at 16 and is 168 wide,
    // ending at 184 where the right pole begins.
    const double bx = 4.0 + poleW;
    const double bw = w - 2.0 * bx;
    const double by = 40.0;
    const double bh = 60.0;
    const int cols = 8;
    const int rows = 4;
    p.save();
    p.rect(bx, by, bw, bh);
    cairo_clip(cr);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // The extra half pixel makes neighbouring squares overlap, so no thin seams show
            // between them; the clip trims what sticks out at the edges.
            p.rect(bx + bw * c / cols, by + bh * r / rows, bw / cols + 0.5, bh / rows + 0.5);
            p.fillFlat((r + c) % 2 == 0 ? BLACK : WHITE);
        }
    }
    // A light tint at the top fading to a dark one at the bottom, laid over the finished squares,
    // gives the cloth some depth.
    cairo_pattern_t* g = cairo_pattern_create_linear(bx, by, bx, by + bh);
    cairo_pattern_add_color_stop_rgba(g, 0.0, 1, 1, 1, 0.3);
    cairo_pattern_add_color_stop_rgba(g, 1.0, 0, 0, 0, 0.2);
    cairo_rectangle(cr, bx, by, bw, bh);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The clip ends before the border is stroked; inside it, the outer half of the line would be
    // lost.
    p.restore();
    p.rect(bx, by, bw, bh);
    p.stroke(BLACK, 2.5);
}

void CPropPainter::drawPost(cairo_t* cr, const SFrameEntry& frame) {
    using namespace palette;
    CPainter p(cr);
    const double w = frame.width;
    const double h = frame.height;
    // A round steel pole, lit from the left.
    p.rect(1.0, 0.0, w - 2.0, h);
    cairo_pattern_t* g = cairo_pattern_create_linear(0.0, 0.0, w, 0.0);
    const Colour light = STEEL.shade(0.5);
    const Colour dark = STEEL.shade(-0.4);
    cairo_pattern_add_color_stop_rgb(g, 0.0, STEEL.r, STEEL.g, STEEL.b);
    cairo_pattern_add_color_stop_rgb(g, 0.3, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(g, 1.0, dark.r, dark.g, dark.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Only the sides are outlined and the pole fills the full height, so posts stacked on each
    // other join without a line across.
    p.line(1.0, 0.0, 1.0, h, CPainter::outlineOf(STEEL), 2.0);
    p.line(w - 1.0, 0.0, w - 1.0, h, CPainter::outlineOf(STEEL), 2.0);
}

void CPropPainter::drawSign(cairo_t* cr, const SFrameEntry& frame, bool save) {
    using namespace palette;
    CPainter p(cr);
    const double w = frame.width;
    const double h = frame.height;
    // Within this method the name stands for a colour and hides the helper function that draws
    // boards.
    const Colour board = save ? Colour::rgb(52, 150, 70) : BLUE;
    p.roundedRect(1.5, 1.5, w - 3.0, h - 3.0, 5.0);
    p.fillOutlined(board, 2.0);
    p.roundedRect(4.5, 4.5, w - 9.0, h - 9.0, 3.0);
    p.stroke(WHITE, 1.6);
    if (save) {
        // A flag on a mast: the place the vehicle comes back to.
        p.line(w * 0.3, h * 0.22, w * 0.3, h * 0.8, WHITE, 2.5);
        // The flag is drawn after the mast, and its left edge lies along it.
        p.polygon({{w * 0.3, h * 0.22}, {w * 0.72, h * 0.34}, {w * 0.3, h * 0.48}});
        p.fillOutlined(YELLOW, 1.2);
        p.line(w * 0.2, h * 0.8, w * 0.4, h * 0.8, WHITE, 2.5);
    } else {
        // A chequered flag: the finish is near.
        const double fx = w * 0.3;
        const double fy = h * 0.2;
        const double fw = w * 0.45;
        const double fh = h * 0.45;
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 4; ++c) {
                // The 0.4 overlap closes the seams between squares. At the right and bottom it
                // sticks out by the same amount, which the 1.2 wide outline below covers.
                p.rect(fx + fw * c / 4.0, fy + fh * r / 3.0, fw / 4.0 + 0.4, fh / 3.0 + 0.4);
                p.fillFlat((r + c) % 2 == 0 ? BLACK : WHITE);
            }
        }
        p.rect(fx, fy, fw, fh);
        p.stroke(BLACK, 1.2);
        // The mast comes last, so it lies over the flag's left edge, and it goes on below the
        // flag, from 0.65 h to 0.82 h.
        p.line(fx, fy, fx, h * 0.82, WHITE, 2.5);
    }
}

}  // namespace scenery
