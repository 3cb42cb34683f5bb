/*
 * Paints the building pieces of the scenery: walls, concrete, windows, doors, a gate, vents and
 * water towers. draw() picks a routine by the frame's family, and several routines then look for
 * words in the frame's name to choose a variant. Each routine paints from (0, 0) over the frame's
 * width and height, back to front, so later shapes cover earlier ones and the order of the steps
 * matters. Irregular details such as stains and ragged edges come from a CRandom constructed from
 * the frame's name.
 */
#include "CBuildingPainter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "CPainter.h"
#include "CRandom.h"
#include "Palette.h"

namespace scenery {

namespace {

// Matches the word anywhere in the name and minds upper and lower case, so a short word such as
// "01a" also hits names that merely contain it.
bool has(const SFrameEntry& frame, const char* word) { return std::string(frame.name).find(word) != std::string::npos; }

// Fills the rectangle with a blend from top to bottom; colours with alpha tint what is already
// painted. The rectangle is added to the current path, so a path left open by the caller would be
// filled too.
void verticalGradient(cairo_t* cr, double x, double y, double w, double h, const Colour& top, const Colour& bottom) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0.0, y, 0.0, y + h);
    cairo_pattern_add_color_stop_rgba(g, 0.0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(g, 1.0, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this gives up only the one made here.
    cairo_pattern_destroy(g);
}

// Bricks in running bond; the courses repeat exactly across the width so tiles join.
void bricks(CPainter& p, CRandom& rng, double x, double y, double w, double h, double bw, double bh, const Colour& brick) {
    cairo_t* cr = p.cr();
    cairo_save(cr);
    // Bricks start left of the area and run past its right and bottom edges; the clip cuts them
    // off there.
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    p.rect(x, y, w, h);
    // The dark ground shows between the bricks as mortar.
    p.fillFlat(brick.shade(-0.35));
    int row = 0;
    for (double by = y; by < y + h; by += bh, ++row) {
        // Odd courses start half a brick to the left: with bw = 32 they begin at x - 16, so the
        // joints of neighbouring courses never line up. A width that is a multiple of bw cuts the
        // last brick where the next tile's first one continues.
        const double shift = (row % 2) * bw / 2.0;
        for (double bx = x - shift; bx < x + w; bx += bw) {
            // One unit is taken off each side, so a 32 x 16 brick is drawn 30 x 14 with 2 units of
            // mortar between neighbours.
            p.roundedRect(bx + 1.0, by + 1.0, bw - 2.0, bh - 2.0, 1.5);
            p.fillLit(brick.shade(rng.range(-0.08, 0.08)));
        }
    }
    cairo_restore(cr);
}

}  // namespace

void CBuildingPainter::draw(cairo_t* cr, const SFrameEntry& frame) {
    switch (frame.family) {
        case EFamily::WALL_FILL: drawWallFill(cr, frame); break;
        case EFamily::WALL_TOP: drawWallTop(cr, frame); break;
        case EFamily::WALL_SIDE: drawWallSide(cr, frame); break;
        case EFamily::CONCRETE_PANEL: drawConcretePanel(cr, frame); break;
        case EFamily::CONCRETE_COLUMN:
        case EFamily::CONCRETE_BEAM:
        case EFamily::CEMENT_BLOCK: drawConcreteBar(cr, frame); break;
        case EFamily::BRICK_PIECE: drawBrickPiece(cr, frame); break;
        case EFamily::WINDOW: drawWindow(cr, frame); break;
        case EFamily::DOOR: drawDoor(cr, frame); break;
        case EFamily::GATE: drawGate(cr, frame); break;
        case EFamily::VENT: drawVent(cr, frame); break;
        // Any family without a case above is painted as a water tower, so a new building family
        // needs its own case here.
        default: drawWaterTower(cr, frame); break;
    }
}

void CBuildingPainter::drawWallFill(cairo_t* cr, const SFrameEntry& frame) {
    using namespace palette;
    CRandom rng(frame.name);
    CPainter p(cr);
    const double w = frame.width;
    const double h = frame.height;
    if (has(frame, "wall_fill00")) {
        // Garage and low walls: brick.
        bricks(p, rng, 0.0, 0.0, w, h, 32.0, 16.0, BRICK);
        // Laid over the finished bricks, this lightens the top and darkens the bottom without
        // hiding them.
        verticalGradient(cr, 0.0, 0.0, w, h, WHITE.withAlpha(0.12), BLACK.withAlpha(0.15));
        return;
    }
    if (has(frame, "wall_fill01")) {
        // The long building: pale blue-grey panels with joints every 64 across.
        const Colour panel = Colour::rgb(176, 190, 200);
        verticalGradient(cr, 0.0, 0.0, w, h, panel.shade(0.15), panel.shade(-0.08));
        // Joints fall on both side edges when the width is a multiple of 64. Half of an edge
        // line's 2 units lies outside the frame, so two tiles side by side make one joint of full
        // width.
        for (double x = 0.0; x <= w; x += 64.0) p.line(x, 0.0, x, h, panel.shade(-0.3), 2.0);
        // Starts at 64 and stops short of h, so no horizontal joint lands on the top or bottom
        // edge.
        for (double y = 64.0; y < h; y += 64.0) p.line(0.0, y, w, y, panel.shade(-0.22), 1.2);
        // Painted after the joints so that the plinth covers their lower 40 units.
        if (has(frame, "01a")) {
            // The lower storey stands on a darker plinth.
            p.rect(0.0, h - 40.0, w, 40.0);
            p.fillLit(CONCRETE_DARK);
            p.line(0.0, h - 40.0, w, h - 40.0, CPainter::outlineOf(CONCRETE_DARK), 2.0);
        }
        return;
    }
    // Houses: warm plaster with a faint siding of horizontal boards.
    const Colour plaster = has(frame, "02a") ? PLASTER_WARM : PLASTER;
    verticalGradient(cr, 0.0, 0.0, w, h, plaster.shade(0.12), plaster.shade(-0.1));
    // The boards leave the top and bottom edges free: a height of 64 gives lines at 16, 32 and 48.
    for (double y = 16.0; y < h; y += 16.0) p.line(0.0, y, w, y, plaster.shade(-0.18).withAlpha(0.6), 1.0);
    for (int i = 0; i < 30; ++i) {
        p.ellipse(rng.range(0.0, w), rng.range(0.0, h), rng.range(6.0, 18.0), rng.range(3.0, 8.0));
        p.fillFlat(plaster.shade(-0.12).withAlpha(0.18));
    }
    // The band and plinth come after the boards and blotches, which would otherwise show across
    // the stone.
    if (has(frame, "02a")) {
        // Lower storey: a band between the storeys and a stone plinth.
        p.rect(0.0, 0.0, w, 8.0);
        p.fillLit(plaster.shade(-0.25));
        p.rect(0.0, h - 36.0, w, 36.0);
        p.fillLit(ROCK);
        for (double x = 0.0; x < w; x += 42.0) p.line(x, h - 36.0, x, h, ROCK_DARK, 1.5);
        p.line(0.0, h - 36.0, w, h - 36.0, CPainter::outlineOf(ROCK), 2.0);
    }
}

void CBuildingPainter::drawWallTop(cairo_t* cr, const SFrameEntry& frame) {
    using namespace palette;
    CPainter p(cr);
    const double w = frame.width;
    const double h = frame.height;
    // A cornice slab: a lit cap over a shadowed drip edge; it repeats side by side.
    p.rect(0.0, 1.0, w, h * 0.55);
    p.fillLit(CONCRETE.shade(0.1));
    p.line(0.0, 1.0, w, 1.0, CPainter::outlineOf(CONCRETE), 2.0);
    p.rect(0.0, h * 0.55 + 1.0, w, h * 0.45 - 2.0);
    p.fillLit(CONCRETE_DARK);
    p.line(0.0, h * 0.55 + 1.0, w, h * 0.55 + 1.0, CPainter::outlineOf(CONCRETE_DARK), 1.5);
    p.line(0.0, h - 1.0, w, h - 1.0, CPainter::outlineOf(CONCRETE_DARK), 2.0);
    p.line(0.0, 4.0, w, 4.0, WHITE.withAlpha(0.5), 1.5);
}

void CBuildingPainter::drawWallSide(cairo_t* cr, const SFrameEntry& frame) {
    // The shade a building casts beside itself: dark at its left edge, fading out.
    cairo_pattern_t* g = cairo_pattern_create_linear(0.0, 0.0, frame.width, 0.0);
    // All three stops have the same colour and only alpha falls. The middle stop lies halfway
    // between 0.5 and 0, so the fade is even; another value there would bend it.
    cairo_pattern_add_color_stop_rgba(g, 0.0, 0.05, 0.08, 0.15, 0.5);
    cairo_pattern_add_color_stop_rgba(g, 0.5, 0.05, 0.08, 0.15, 0.25);
    cairo_pattern_add_color_stop_rgba(g, 1.0, 0.05, 0.08, 0.15, 0.0);
    cairo_rectangle(cr, 0.0, 0.0, frame.width, frame.height);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void CBuildingPainter::drawConcretePanel(cairo_t* cr, const SFrameEntry& frame) {
    using namespace palette;
    CRandom rng(frame.name);
    CPainter p(cr);
    const double w = frame.width;
    const double h = frame.height;
    // A fill tile gets no border at the end of this routine, because its copies must join without
    // a visible frame.
    const bool tile = has(frame, "fill_conc");
    verticalGradient(cr, 0.0, 0.0, w, h, CONCRETE.shade(0.12), CONCRETE.shade(-0.1));
    // Formwork stains and tie holes in a grid.
    for (int i = 0; i < 24; ++i) {
        p.ellipse(rng.range(0.0, w), rng.range(0.0, h), rng.range(5.0, 20.0), rng.range(3.0, 10.0));
        p.fillFlat(CONCRETE_DARK.withAlpha(0.14));
    }
    // Holes sit 64 apart from 32 on, and the limit keeps their centres more than 10 units from the
    // right and bottom edges. A width of 256 gives 32, 96, 160 and 224; a width of 100 gives only
    // 32, as 96 is past 90.
    for (double y = 32.0; y < h - 10.0; y += 64.0) {
        for (double x = 32.0; x < w - 10.0; x += 64.0) {
            p.ellipse(x, y, 3.0, 3.0);
            p.fillFlat(CONCRETE_DARK.shade(-0.3));
        }
    }
    if (has(frame, "concDet03")) {
        // A door opening.
        const double dw = 70.0;
        const double dx = (w - dw) / 2.0;
        // The opening keeps its size whatever the panel's, centred and standing on the bottom
        // edge: a width of 256 puts its left side at 93. It needs a panel at least 160 high.
        p.rect(dx, h - 160.0, dw, 160.0);
        p.fillOutlined(Colour::rgb(40, 44, 52), 3.0);
    }
    if (has(frame, "concDet04")) {
        // A window opening.
        p.rect(w / 2.0 - 50.0, 60.0, 100.0, 80.0);
        p.fillOutlined(Colour::rgb(52, 60, 72), 3.0);
        // The ledge starts where the opening ends, at 60 + 80 = 140, and sticks out 6 units on
        // both sides, so the panel must be at least 112 wide and 148 high to hold it.
        p.rect(w / 2.0 - 56.0, 140.0, 112.0, 8.0);
        p.fillOutlined(CONCRETE.shade(0.1), 1.5);
    }
    if (!tile) {
        // A precast panel: outlined all round, joint shadow on the right and bottom.
        p.rect(1.0, 1.0, w - 2.0, h - 2.0);
        p.stroke(CPainter::outlineOf(CONCRETE), 2.0);
        p.line(3.0, 3.0, w - 3.0, 3.0, WHITE.withAlpha(0.45), 1.5);
    }
}

void CBuildingPainter::drawConcreteBar(cairo_t* cr, const SFrameEntry& frame) {
    using namespace palette;
    CRandom rng(frame.name);
    CPainter p(cr);
    const double w = frame.width;
    const double h = frame.height;
    const Colour tone = frame.family == EFamily::CEMENT_BLOCK ? CONCRETE_DARK.shade(0.08) : CONCRETE;
    p.rect(1.0, 1.0, w - 2.0, h - 2.0);
    p.fillOutlined(tone, 2.0);
    // Decides which long sides get the light and the shadow: left and right on an upright bar, top
    // and bottom on a lying one. A square counts as lying.
    const bool upright = h > w;
    if (upright) {
        p.line(4.0, 3.0, 4.0, h - 3.0, WHITE.withAlpha(0.4), 2.0);
        p.line(w - 5.0, 3.0, w - 5.0, h - 3.0, tone.shade(-0.3).withAlpha(0.8), 2.0);
    } else {
        p.line(3.0, 4.0, w - 3.0, 4.0, WHITE.withAlpha(0.4), 2.0);
        p.line(3.0, h - 5.0, w - 3.0, h - 5.0, tone.shade(-0.3).withAlpha(0.8), 2.0);
    }
    // The number of pits grows with the size but never drops below 3: a 256 x 32 bar gets 288 /
    // 40, cut down to 7. The positions keep 4 units from the edges, so both sides must be longer
    // than 8.
    for (int i = 0; i < std::max(3, static_cast<int>((w + h) / 40.0)); ++i) {
        p.ellipse(rng.range(4.0, w - 4.0), rng.range(4.0, h - 4.0), 1.6, 1.2);
        p.fillFlat(tone.shade(-0.35));
    }
    if (frame.family == EFamily::CEMENT_BLOCK) {
        // Joints split the bar into blocks of 64; a width of 256 gives 64, 128 and 192, and none
        // at the end, where the outline already is.
        for (double x = 64.0; x < w; x += 64.0) p.line(x, 2.0, x, h - 2.0, CPainter::outlineOf(tone), 1.5);
    }
}

void CBuildingPainter::drawBrickPiece(cairo_t* cr, const SFrameEntry& frame) {
    using namespace palette;
    CRandom rng(frame.name);
    CPainter p(cr);
    const double w = frame.width;
    const double h = frame.height;
    // A broken piece of brick wall: ragged top edge.
    std::vector<Point> outline = {{1.0, h - 1.0}, {1.0, h * 0.3}};
    // The outline goes up the left side, across the top in steps of 16 at random heights, and down
    // the right. With w = 64 the steps are at 12, 28 and 44. These draws come before the bricks
    // take theirs from the same generator, so changing their number also changes the brick shades.
    for (double x = 12.0; x < w - 6.0; x += 16.0) outline.push_back({x, rng.range(2.0, h * 0.35)});
    outline.push_back({w - 1.0, h * 0.25});
    outline.push_back({w - 1.0, h - 1.0});
    p.save();
    p.polygon(outline);
    cairo_clip(cr);
    bricks(p, rng, 0.0, 0.0, w, h, 32.0, 16.0, BRICK);
    p.restore();
    // cairo_clip used up the path, so the polygon is built again. It is stroked after the restore
    // because the clip would cut away the outer half of the line.
    p.polygon(outline);
    p.stroke(CPainter::outlineOf(BRICK), 2.0);
}

void CBuildingPainter::drawWindow(cairo_t* cr, const SFrameEntry& frame) {
    using namespace palette;
    CPainter p(cr);
    const double w = frame.width;
    const double h = frame.height;
    const bool wide = w > h;
    const bool shutters = has(frame, "win02");
    const bool sill = has(frame, "win06") || has(frame, "win01");
    const double sillH = sill ? 8.0 : 0.0;
    // Room kept free for a shutter on each side. With w = 60 the frame runs from 13 to 47, and the
    // shutters fill 1 to 13 and 47 to 59.
    const double side = shutters ? 12.0 : 0.0;
    // Frame and glass.
    const double fx = side + 1.0;
    const double fw = w - 2.0 * side - 2.0;
    // The frame ends where the sill begins: with h = 100 and a sill it runs from 1 to 91, and the
    // sill from 91 to 99.
    const double fh = h - sillH - 2.0;
    p.rect(fx, 1.0, fw, fh);
    p.fillOutlined(FRAME_WHITE, 2.0);
    const double inset = 5.0;
    p.rect(fx + inset, 1.0 + inset, fw - 2.0 * inset, fh - 2.0 * inset);
    cairo_pattern_t* g = cairo_pattern_create_linear(fx, 0.0, fx + fw, fh);
    const Colour top = GLASS.shade(0.3);
    const Colour bottom = GLASS.shade(-0.25);
    cairo_pattern_add_color_stop_rgb(g, 0.0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1.0, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    // Keeps the path after filling, since the stroke below outlines the same rectangle.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    p.stroke(CPainter::outlineOf(FRAME_WHITE), 1.5);
    // Reflection streaks from the top left.
    cairo_save(cr);
    // The streaks lean to the left as they go down and would run over the frame without this clip.
    cairo_rectangle(cr, fx + inset, 1.0 + inset, fw - 2.0 * inset, fh - 2.0 * inset);
    cairo_clip(cr);
    for (int i = 0; i < 2; ++i) {
        // The first streak starts 6 units into the glass and is 10 wide, the second starts at 20
        // and is 5 wide. Both end halfway down, shifted left by the same distance they drop, which
        // makes them slant at 45 degrees.
        const double o = fx + inset + (i == 0 ? 6.0 : 20.0);
        cairo_new_path(cr);
        cairo_move_to(cr, o, 1.0 + inset);
        cairo_line_to(cr, o + (i == 0 ? 10.0 : 5.0), 1.0 + inset);
        cairo_line_to(cr, o - fh * 0.5 + (i == 0 ? 10.0 : 5.0), 1.0 + inset + fh * 0.5);
        cairo_line_to(cr, o - fh * 0.5, 1.0 + inset + fh * 0.5);
        cairo_close_path(cr);
        p.fillFlat(WHITE.withAlpha(0.35));
    }
    cairo_restore(cr);
    // Mullions.
    if (wide) {
        // Bars stand only between panes, so three panes need two. With w = 100 and no shutters
        // they are centred at about 33.7 and 66.3.
        const int panes = w > 86.0 ? 3 : 2;
        for (int i = 1; i < panes; ++i) {
            const double x = fx + fw * i / panes;
            p.rect(x - 2.0, 1.0 + inset, 4.0, fh - 2.0 * inset);
            p.fillOutlined(FRAME_WHITE, 1.0);
        }
    } else {
        p.rect(fx + fw / 2.0 - 2.0, 1.0 + inset, 4.0, fh - 2.0 * inset);
        p.fillOutlined(FRAME_WHITE, 1.0);
        // The crossbar sits at 40% of the height, so the upper panes are shorter than the lower
        // ones.
        p.rect(fx + inset, 1.0 + fh * 0.4 - 2.0, fw - 2.0 * inset, 4.0);
        p.fillOutlined(FRAME_WHITE, 1.0);
    }
    if (sill) {
        p.rect(1.0, h - sillH - 1.0, w - 2.0, sillH);
        p.fillOutlined(CONCRETE.shade(0.15), 1.5);
    }
    if (shutters) {
        const Colour wood = Colour::rgb(72, 132, 96);
        for (int s = 0; s < 2; ++s) {
            const double x = s == 0 ? 1.0 : w - side - 1.0;
            p.rect(x, 1.0, side, fh);
            p.fillOutlined(wood, 1.5);
            for (double y = 8.0; y < fh - 2.0; y += 7.0) p.line(x + 2.0, y, x + side - 2.0, y, wood.shade(-0.35), 1.0);
        }
    }
}

void CBuildingPainter::drawDoor(cairo_t* cr, const SFrameEntry& frame) {
    using namespace palette;
    CPainter p(cr);
    const double w = frame.width;
    const double h = frame.height;
    const Colour wood = has(frame, "door01") ? Colour::rgb(120, 84, 58) : Colour::rgb(168, 68, 52);
    // Frame, leaf, panels, knob.
    p.rect(1.0, 1.0, w - 2.0, h - 1.0);
    p.fillOutlined(FRAME_WHITE, 2.0);
    // The leaf starts 7 units in at the top and sides but reaches the bottom edge, so the door has
    // no frame bar along the ground.
    p.rect(7.0, 7.0, w - 14.0, h - 7.0);
    p.fillOutlined(wood, 2.0);
    if (has(frame, "door01")) {
        p.rect(14.0, 14.0, w - 28.0, h * 0.28);
        p.fillOutlined(GLASS, 1.5);
        // A glint whose size follows the height: with h = 150 it goes from (18, 48) to (39, 18),
        // inside the glass that spans 14 to 56.
        p.line(18.0, 18.0 + h * 0.2, 18.0 + h * 0.14, 18.0, WHITE.withAlpha(0.5), 3.0);
    } else {
        p.rect(14.0, 14.0, w - 28.0, h * 0.3);
        p.fillOutlined(wood.shade(0.1), 1.5);
    }
    p.rect(14.0, h * 0.5, w - 28.0, h * 0.42);
    p.fillOutlined(wood.shade(0.1), 1.5);
    // Drawn after the lower panel, whose right edge it overlaps; the other way round the panel
    // would cover part of it.
    p.ellipse(w - 17.0, h * 0.52, 3.5, 3.5);
    p.fillOutlined(YELLOW, 1.2);
}

void CBuildingPainter::drawGate(cairo_t* cr, const SFrameEntry& frame) {
    using namespace palette;
    CPainter p(cr);
    const double w = frame.width;
    const double h = frame.height;
    // A garage roller door in its frame, with a dark gap under it.
    p.rect(1.0, 1.0, w - 2.0, h - 1.0);
    p.fillOutlined(CONCRETE_DARK, 2.0);
    p.rect(10.0, 10.0, w - 20.0, h - 10.0);
    // The dark ground fills the whole opening first; what the door leaves uncovered below becomes
    // the gap.
    p.fillFlat(Colour::rgb(36, 38, 44));
    // The door stops at 86% of the height: with h = 100 it ends at 86, leaving 14 units for the
    // gap.
    const double doorH = h * 0.86;
    const Colour steel = Colour::rgb(150, 164, 176);
    for (double y = 10.0; y < doorH; y += 12.0) {
        p.rect(10.0, y, w - 20.0, std::min(12.0, doorH - y));
        p.fillLit(steel);
        p.line(10.0, y + 11.0, w - 10.0, y + 11.0, steel.shade(-0.4), 1.5);
        p.line(10.0, y + 2.0, w - 10.0, y + 2.0, WHITE.withAlpha(0.35), 1.0);
    }
    p.rect(w / 2.0 - 16.0, doorH - 10.0, 32.0, 6.0);
    p.fillOutlined(steel.shade(-0.2), 1.2);
    // The opening is outlined last, so the line covers the ends of the slats.
    p.rect(10.0, 10.0, w - 20.0, h - 10.0);
    p.stroke(CPainter::outlineOf(steel), 2.0);
}

void CBuildingPainter::drawVent(cairo_t* cr, const SFrameEntry& frame) {
    using namespace palette;
    CPainter p(cr);
    const double w = frame.width;
    const double h = frame.height;
    p.roundedRect(1.0, 1.0, w - 2.0, h - 2.0, 3.0);
    p.fillOutlined(STEEL.shade(0.2), 2.0);
    // Slots are 3 high with 3 between them, and the limit keeps the last one more than 2 units
    // from the bottom. With h = 40 they start at 7, 13, 19, 25 and 31.
    for (double y = 7.0; y < h - 5.0; y += 6.0) {
        p.rect(6.0, y, w - 12.0, 3.0);
        p.fillFlat(STEEL_DARK.shade(-0.3));
    }
}

void CBuildingPainter::drawWaterTower(cairo_t* cr, const SFrameEntry& frame) {
    using namespace palette;
    CPainter p(cr);
    const double w = frame.width;
    const double h = frame.height;
    const bool wooden = has(frame, "watertower1");
    const Colour tankColour = wooden ? WOOD : Colour::rgb(150, 170, 186);
    // Tank and legs are set as shares of the frame, so they stretch with it. With h = 200 the tank
    // spans 16 to 88 and the legs take the rest.
    const double tankTop = h * 0.08;
    const double tankH = h * 0.36;
    const double tankX = w * 0.08;
    const double tankW = w * 0.84;
    const double legTop = tankTop + tankH;
    // Legs with cross braces.
    const double legL0 = w * 0.2, legL1 = w * 0.05, legR0 = w * 0.8, legR1 = w * 0.95;
    // All dark outlines are drawn in the first pass and all steel in the second. In a single pass
    // the outline of one section would cross the finished steel of the section above where they
    // meet.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < 3; ++i) {
            const double y0 = legTop + (h - legTop) * i / 3.0;
            const double y1 = legTop + (h - legTop) * (i + 1) / 3.0;
            // Gives a leg's centre at height y, moving evenly from x0 under the tank to x1 at the
            // ground. With w = 100 the left leg goes from 20 to 5 and is at 15 a third of the way
            // down, so the braces end on the slanted legs.
            auto lx = [&](double x0, double x1, double y) { return x0 + (x1 - x0) * (y - legTop) / (h - legTop); };
            cairo_new_path(cr);
            cairo_move_to(cr, lx(legL0, legL1, y0), y0);
            cairo_line_to(cr, lx(legR0, legR1, y1), y1);
            cairo_move_to(cr, lx(legR0, legR1, y0), y0);
            cairo_line_to(cr, lx(legL0, legL1, y1), y1);
            if (pass == 0) p.stroke(CPainter::outlineOf(STEEL), 5.0);
            else p.stroke(STEEL.shade(0.1), 2.5);
        }
    }
    // Legs follow the braces so that they hide the brace ends.
    for (const auto& leg : {std::pair{legL0, legL1}, std::pair{legR0, legR1}}) {
        cairo_new_path(cr);
        cairo_move_to(cr, leg.first - 5.0, legTop);
        cairo_line_to(cr, leg.first + 5.0, legTop);
        cairo_line_to(cr, leg.second + 6.0, h - 1.0);
        cairo_line_to(cr, leg.second - 6.0, h - 1.0);
        cairo_close_path(cr);
        p.fillOutlined(STEEL, 2.0);
    }
    // Tank: a barrel with hoops (wooden) or a riveted steel drum, under a cone roof.
    p.roundedRect(tankX, tankTop, tankW, tankH, 10.0);
    p.fillOutlined(tankColour, 2.5);
    for (int i = 1; i <= 3; ++i) {
        // Three lines split the tank into quarters: with h = 200 they lie at 34, 52 and 70.
        const double y = tankTop + tankH * i / 4.0;
        p.line(tankX + 2.0, y, tankX + tankW - 2.0, y, wooden ? STEEL_DARK : tankColour.shade(-0.3), wooden ? 3.0 : 1.5);
    }
    if (wooden) {
        for (double x = tankX + 14.0; x < tankX + tankW - 4.0; x += 14.0) {
            p.line(x, tankTop + 3.0, x, tankTop + tankH - 3.0, WOOD_DARK.withAlpha(0.6), 1.0);
        }
    }
    p.line(tankX + 10.0, tankTop + 8.0, tankX + 10.0, tankTop + tankH - 8.0, WHITE.withAlpha(0.45), 4.0);
    cairo_new_path(cr);
    // The roof comes after the tank and covers its rounded top corners. It reaches 6 units past
    // the tank on both sides, so a frame narrower than 75 would cut off its eaves.
    cairo_move_to(cr, tankX - 6.0, tankTop + 4.0);
    cairo_line_to(cr, w / 2.0, 1.5);
    cairo_line_to(cr, tankX + tankW + 6.0, tankTop + 4.0);
    cairo_close_path(cr);
    p.fillOutlined(wooden ? RED.shade(-0.2) : STEEL_DARK.shade(0.2), 2.0);
    // Ladder up the right leg.
    const double lx0 = w * 0.66;
    // The rails are upright and a fixed 12 units apart whatever the width, and the rungs below
    // span that same distance.
    p.line(lx0, legTop, lx0, h - 2.0, STEEL_DARK, 2.0);
    p.line(lx0 + 12.0, legTop, lx0 + 12.0, h - 2.0, STEEL_DARK, 2.0);
    for (double y = legTop + 8.0; y < h - 4.0; y += 12.0) p.line(lx0, y, lx0 + 12.0, y, STEEL_DARK, 1.5);
}

}  // namespace scenery
