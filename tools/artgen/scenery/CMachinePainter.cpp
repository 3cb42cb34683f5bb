/*
 * Paints side views of vehicles and excavator parts, choosing a routine by family and, within
 * trucks, cars and arms, a variant by a marker in the frame name. Positions are mostly fractions
 * of the frame size mixed with fixed distances, so small details keep their size while the bodies
 * scale. Shapes are laid down from back to front, and a later one hides the joints and edges of
 * those before it; changing the order changes what is visible. The excavator and the separate
 * tracks frame share one track routine, and trucks, cars and tracks share one wheel helper.
 */
#include "CMachinePainter.h"

#include <cmath>
#include <string>

#include "CPainter.h"
#include "CRandom.h"
#include "Palette.h"

namespace scenery {

namespace {

// Plain substring search, so the marker counts wherever it stands in the name.
bool has(const SFrameEntry& frame, const char* word) { return std::string(frame.name).find(word) != std::string::npos; }

// Draws from the tyre inwards, each smaller disc covering the middle of the one before: an r of 20
// gives a rim of 11 and a hub of 3.6. The faint highlight goes last, up and left of the centre.
void wheel(CPainter& p, double cx, double cy, double r) {
    using namespace palette;
    p.ellipse(cx, cy, r, r);
    p.fillOutlined(RUBBER, 2.0);
    p.ellipse(cx, cy, r * 0.55, r * 0.55);
    p.fillOutlined(STEEL.shade(0.3), 1.5);
    p.ellipse(cx, cy, r * 0.18, r * 0.18);
    p.fillFlat(STEEL_DARK);
    p.ellipse(cx - r * 0.2, cy - r * 0.25, r * 0.18, r * 0.1);
    p.fillFlat(palette::WHITE.withAlpha(0.4));
}

Colour paintOf(const std::string& name) {
    using namespace palette;
    const Colour choices[] = {RED, BLUE, YELLOW, Colour::rgb(66, 160, 90), ORANGE, Colour::rgb(230, 230, 226),
                              Colour::rgb(140, 80, 170)};
    // The suffix gives the paint a generator of its own, separate from one made from the bare
    // name. The colour depends on nothing but the name passed in.
    CRandom rng(name + "-paint");
    // The bounds are the first and last index of the seven choices, so they must change whenever
    // the list does.
    return choices[rng.integer(0, 6)];
}

}  // namespace

void CMachinePainter::draw(cairo_t* cr, const SFrameEntry& frame) {
    switch (frame.family) {
        case EFamily::TRUCK: drawTruck(cr, frame); break;
        case EFamily::CAR: drawCar(cr, frame); break;
        case EFamily::EXCAVATOR: drawExcavator(cr, frame); break;
        case EFamily::EXCAVATOR_CUT: drawExcavatorCut(cr, frame); break;
        case EFamily::EXCAVATOR_ARM: drawArm(cr, frame); break;
        // Tracks take a box instead of a frame so that drawExcavator can place them too; here the
        // box is the frame less 1 on all sides.
        default: drawTracks(cr, 1.0, 1.0, frame.width - 2.0, frame.height - 2.0); break;
    }
}

void CMachinePainter::drawTruck(cairo_t* cr, const SFrameEntry& frame) {
    using namespace palette;
    CPainter p(cr);
    const double w = frame.width;
    const double h = frame.height;
    const Colour cab = paintOf(frame.name);
    const double r = h * 0.16;
    // Heights are worked out upwards from the wheels: with h at 150, r is 24, the axle is at 124.5
    // and chassisY at 110.1. The tyre ends 1.5 above the bottom edge, which leaves room for half
    // its outline.
    const double axleY = h - r - 1.5;
    const double chassisY = axleY - r * 0.6;
    // Chassis.
    p.rect(6.0, chassisY - 10.0, w - 12.0, 14.0);
    p.fillOutlined(STEEL_DARK, 2.0);
    // Load: a dump body, a box body or a flat bed with crates, by model.
    const double cabW = w * 0.26;
    const double bodyX = 8.0;
    // The body ends at w - cabW - 10 and the cab starts at w - cabW - 6, so a gap of 4 stays
    // between them.
    const double bodyW = w - cabW - 18.0;
    const double bodyTop = h * 0.18;
    if (has(frame, "truck01") || has(frame, "truck05")) {
        cairo_new_path(cr);
        cairo_move_to(cr, bodyX, bodyTop);
        cairo_line_to(cr, bodyX + bodyW, bodyTop);
        cairo_line_to(cr, bodyX + bodyW - 10.0, chassisY - 10.0);
        // The floor is inset by 14 at the rear and 10 at the front, which gives the dump body its
        // sloping ends.
        cairo_line_to(cr, bodyX + 14.0, chassisY - 10.0);
        cairo_close_path(cr);
        p.fillOutlined(has(frame, "truck05") ? YELLOW : ORANGE, 2.5);
        // Ribs stand 36 apart and stop 20 short of the front: a bodyW of 200 gives x 38, 74, 110,
        // 146 and 182.
        for (double x = bodyX + 30.0; x < bodyX + bodyW - 20.0; x += 36.0) {
            p.line(x, bodyTop + 6.0, x + 3.0, chassisY - 14.0, CPainter::outlineOf(ORANGE).withAlpha(0.6), 2.0);
        }
        // Heaped load of earth.
        cairo_new_path(cr);
        cairo_move_to(cr, bodyX + 6.0, bodyTop + 1.0);
        // A curve of this form climbs three quarters of the way to its control points, so with h
        // at 150 the heap rises about 13 above the body. Painted after the body, it covers the
        // middle of the top edge.
        cairo_curve_to(cr, bodyX + bodyW * 0.3, bodyTop - h * 0.12, bodyX + bodyW * 0.7, bodyTop - h * 0.12, bodyX + bodyW - 6.0, bodyTop + 1.0);
        cairo_close_path(cr);
        p.fillOutlined(DIRT, 2.0);
    } else if (has(frame, "truck02")) {
        // The top is raised by 0.08 h and the height grows by the same amount, so the floor stays
        // at chassisY - 10, level with the top of the chassis.
        p.roundedRect(bodyX, bodyTop - h * 0.08, bodyW, chassisY - 10.0 - bodyTop + h * 0.08, 4.0);
        p.fillOutlined(WHITE.shade(-0.05), 2.5);
        p.rect(bodyX + 14.0, bodyTop + 10.0, bodyW - 28.0, 24.0);
        p.fillFlat(cab.withAlpha(0.85));
    } else {
        p.rect(bodyX, chassisY - 22.0, bodyW, 12.0);
        p.fillOutlined(WOOD, 2.0);
        for (int i = 0; i < 3; ++i) {
            // Crates are 48 square at a pitch of 52 and stand on the bed's top at chassisY - 22.
            // These sizes do not scale: the last crate ends 166 from bodyX, so the bed has to be
            // at least that long to carry them.
            p.rect(bodyX + 14.0 + i * 52.0, chassisY - 70.0, 48.0, 48.0);
            p.fillOutlined(WOOD.shade(0.08), 2.0);
            p.line(bodyX + 16.0 + i * 52.0, chassisY - 24.0, bodyX + 60.0 + i * 52.0, chassisY - 68.0, WOOD_DARK, 2.0);
        }
    }
    // Cab with window, facing right.
    const double cx = w - cabW - 6.0;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, chassisY - 8.0);
    cairo_line_to(cr, cx, h * 0.12 + 6.0);
    // Both control points lie on the corner itself, which rounds it over a distance of 6.
    cairo_curve_to(cr, cx, h * 0.12, cx, h * 0.12, cx + 6.0, h * 0.12);
    cairo_line_to(cr, cx + cabW * 0.62, h * 0.12);
    // The roof stops at 0.62 of the cab and slopes down to the bonnet line; the window's front
    // edge below follows a similar slope.
    cairo_line_to(cr, cx + cabW - 4.0, h * 0.42);
    cairo_line_to(cr, cx + cabW, h * 0.44);
    cairo_line_to(cr, cx + cabW, chassisY - 8.0);
    cairo_close_path(cr);
    p.fillOutlined(cab, 2.5);
    cairo_new_path(cr);
    cairo_move_to(cr, cx + cabW * 0.38, h * 0.17);
    cairo_line_to(cr, cx + cabW * 0.6, h * 0.17);
    cairo_line_to(cr, cx + cabW * 0.86, h * 0.42);
    cairo_line_to(cr, cx + cabW * 0.38, h * 0.42);
    cairo_close_path(cr);
    p.fillOutlined(GLASS, 1.8);
    p.line(cx + cabW * 0.45, h * 0.2, cx + cabW * 0.42, h * 0.36, WHITE.withAlpha(0.5), 3.0);
    p.rect(cx + cabW - 8.0, chassisY - 28.0, 8.0, 10.0);
    p.fillOutlined(YELLOW, 1.2);
    p.rect(cx + 10.0, h * 0.48, 18.0, 4.0);
    p.fillFlat(CPainter::outlineOf(cab));
    // Wheels: a double rear axle and the front one.
    for (double x : {w * 0.16, w * 0.16 + 2.2 * r, w - cabW * 0.5 - 6.0}) {
        wheel(p, x, axleY, r);
    }
}

void CMachinePainter::drawCar(cairo_t* cr, const SFrameEntry& frame) {
    using namespace palette;
    CPainter p(cr);
    const double w = frame.width;
    const double h = frame.height;
    const Colour paint = paintOf(frame.name);
    const double r = h * 0.2;
    const double axleY = h - r - 1.5;
    const bool van = has(frame, "car04");
    // The van's roof is a fixed 3 from the top of the frame, while the car's scales with the
    // height.
    const double roofY = van ? 3.0 : h * 0.08;
    const double beltY = h * 0.5;
    // Body: a rounded lower shell and a cabin.
    cairo_new_path(cr);
    // The outline starts at the rear axle height, goes up and over the roof to the front and
    // closes along the axle line, so the lower halves of the wheels show below the body.
    cairo_move_to(cr, 4.0, axleY);
    cairo_line_to(cr, 3.0, beltY + 6.0);
    cairo_curve_to(cr, 3.0, beltY - 2.0, 8.0, beltY - 4.0, 16.0, beltY - 4.0);
    // Both branches pick up at the rear corner and must finish at beltY - 6 at the foot of the
    // windscreen, because the shared bonnet line continues from that point.
    if (van) {
        cairo_line_to(cr, 14.0, roofY + 6.0);
        cairo_curve_to(cr, 14.0, roofY, 14.0, roofY, 22.0, roofY);
        cairo_line_to(cr, w * 0.66, roofY);
        cairo_line_to(cr, w * 0.8, beltY - 6.0);
    } else {
        cairo_line_to(cr, w * 0.24, beltY - 6.0);
        cairo_line_to(cr, w * 0.34, roofY + 6.0);
        cairo_curve_to(cr, w * 0.35, roofY, w * 0.36, roofY, w * 0.4, roofY);
        cairo_line_to(cr, w * 0.62, roofY);
        cairo_line_to(cr, w * 0.74, beltY - 6.0);
    }
    cairo_line_to(cr, w - 10.0, beltY - 2.0);
    cairo_curve_to(cr, w - 2.0, beltY, w - 2.0, beltY + 6.0, w - 3.0, axleY);
    cairo_close_path(cr);
    p.fillOutlined(paint, 2.5);
    // Windows.
    if (van) {
        p.polygon({{20.0, roofY + 7.0}, {w * 0.4, roofY + 7.0}, {w * 0.4, beltY - 8.0}, {20.0, beltY - 8.0}});
        p.fillOutlined(GLASS, 1.8);
        p.polygon({{w * 0.45, roofY + 7.0}, {w * 0.64, roofY + 7.0}, {w * 0.76, beltY - 8.0}, {w * 0.45, beltY - 8.0}});
        p.fillOutlined(GLASS, 1.8);
    } else {
        // The panes leave a pillar from 0.48 to 0.52 of the width, where the door line at 0.5 runs
        // down without crossing glass.
        p.polygon({{w * 0.29, beltY - 8.0}, {w * 0.37, roofY + 6.0}, {w * 0.48, roofY + 6.0}, {w * 0.48, beltY - 8.0}});
        p.fillOutlined(GLASS, 1.8);
        p.polygon({{w * 0.52, beltY - 8.0}, {w * 0.52, roofY + 6.0}, {w * 0.61, roofY + 6.0}, {w * 0.7, beltY - 8.0}});
        p.fillOutlined(GLASS, 1.8);
    }
    p.line(w * 0.4, roofY + 9.0, w * 0.38, beltY - 12.0, WHITE.withAlpha(0.5), 3.0);
    // Door line, handle, lights, bumpers.
    p.line(w * 0.5, beltY - 6.0, w * 0.5, axleY - r * 0.3, CPainter::outlineOf(paint), 1.5);
    p.rect(w * 0.54, beltY + 2.0, 10.0, 3.0);
    p.fillFlat(CPainter::outlineOf(paint));
    p.rect(w - 12.0, beltY + 1.0, 8.0, 7.0);
    p.fillOutlined(YELLOW, 1.2);
    p.rect(4.0, beltY + 1.0, 6.0, 7.0);
    p.fillOutlined(RED, 1.2);
    p.rect(1.5, axleY - 6.0, 16.0, 6.0);
    p.fillOutlined(STEEL_DARK, 1.2);
    // Mirrors the rear bumper: 17.5 from the right edge less its width of 16 leaves the same
    // margin of 1.5.
    p.rect(w - 17.5, axleY - 6.0, 16.0, 6.0);
    p.fillOutlined(STEEL_DARK, 1.2);
    p.line(10.0, beltY - 1.0, w * 0.45, beltY - 1.0, WHITE.withAlpha(0.4), 2.0);
    for (double x : {w * 0.22, w * 0.78}) wheel(p, x, axleY, r);
}

// The box must be wider than it is high, because the wheel loop advances by a quarter of w - h. A
// radius of h / 2 makes both ends half circles, and the outer wheels are centred in them.
void CMachinePainter::drawTracks(cairo_t* cr, double x, double y, double w, double h) {
    using namespace palette;
    CPainter p(cr);
    p.roundedRect(x, y, w, h, h / 2.0);
    p.fillOutlined(RUBBER.shade(0.1), 2.5);
    // For x 0, w 110 and h 30 the wheels stand at 15, 35, 55, 75 and 95. The extra 1 in the limit
    // keeps the last wheel when the repeated sum comes out slightly above its exact place.
    for (double sx = x + h / 2.0; sx < x + w - h / 2.0 + 1.0; sx += (w - h) / 4.0) {
        wheel(p, sx, y + h / 2.0, h * 0.32);
    }
    // Dashes are 4 long, so the limit of 4 before the end keeps them on the straight part of the
    // belt.
    for (double sx = x + h / 2.0; sx < x + w - h / 2.0 - 4.0; sx += 10.0) {
        p.line(sx, y + 1.5, sx + 4.0, y + 1.5, STEEL, 2.0);
        p.line(sx, y + h - 1.5, sx + 4.0, y + h - 1.5, STEEL, 2.0);
    }
}

void CMachinePainter::drawArm(cairo_t* cr, const SFrameEntry& frame) {
    using namespace palette;
    CPainter p(cr);
    const double w = frame.width;
    const double h = frame.height;
    // This marker selects the dipper with its bucket; any other arm name gets the boom and returns
    // early.
    const bool bucket = has(frame, "hand06");
    if (!bucket) {
        // The boom: a bent yellow beam with a hydraulic ram along it.
        p.polygon({{4.0, h - 14.0}, {w * 0.55, 6.0}, {w - 6.0, h * 0.35}, {w - 14.0, h * 0.5}, {w * 0.55, 26.0}, {14.0, h - 2.0}});
        p.fillOutlined(YELLOW, 2.5);
        p.line(w * 0.15, h - 20.0, w * 0.5, 24.0, STEEL.shade(0.3), 5.0);
        // The thicker dark stroke starts at the same point and covers the lower part of the light
        // one, which leaves a thin rod showing beyond the cylinder.
        p.line(w * 0.15, h - 20.0, w * 0.32, h * 0.5, STEEL_DARK, 7.0);
        for (const Point& pin : {Point{10.0, h - 8.0}, Point{w * 0.55, 14.0}, Point{w - 10.0, h * 0.42}}) {
            p.ellipse(pin.x, pin.y, 5.0, 5.0);
            p.fillOutlined(STEEL, 1.5);
        }
        return;
    }
    // The dipper arm ending in a toothed bucket.
    p.polygon({{4.0, 6.0}, {w * 0.62, h * 0.42}, {w * 0.6, h * 0.6}, {4.0, 22.0}});
    p.fillOutlined(YELLOW, 2.5);
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.55, h * 0.3);
    cairo_curve_to(cr, w * 0.85, h * 0.2, w - 4.0, h * 0.5, w - 10.0, h - 14.0);
    cairo_line_to(cr, w * 0.6, h - 4.0);
    cairo_curve_to(cr, w * 0.5, h * 0.7, w * 0.5, h * 0.45, w * 0.55, h * 0.3);
    cairo_close_path(cr);
    p.fillOutlined(YELLOW.shade(-0.1), 2.5);
    for (int i = 0; i < 4; ++i) {
        // The teeth follow the bucket's lip, which rises to the right: with w at 100 they start at
        // x 62, 67, 72 and 77, each 2.5 higher than the last.
        const double tx = w * 0.62 + i * (w * 0.3 - 10.0) / 4.0;
        const double ty = h - 6.0 - i * 2.5;
        p.polygon({{tx, ty - 4.0}, {tx + 10.0, ty - 6.0}, {tx + 4.0, ty + 4.0}});
        p.fillOutlined(STEEL, 1.2);
    }
    // The pin is centred on the arm's left end, halfway between its edges at y 6 and y 22.
    p.ellipse(8.0, 14.0, 5.0, 5.0);
    p.fillOutlined(STEEL, 1.5);
}

void CMachinePainter::drawExcavator(cairo_t* cr, const SFrameEntry& frame) {
    using namespace palette;
    CPainter p(cr);
    const double w = frame.width;
    const double h = frame.height;
    const double trackH = h * 0.2;
    const double bodyTop = h * 0.42;
    // Boom and bucket reaching out to the right, behind the house.
    p.polygon({{w * 0.5, bodyTop + 20.0}, {w * 0.72, h * 0.08}, {w * 0.78, h * 0.1}, {w * 0.6, bodyTop + 30.0}});
    p.fillOutlined(YELLOW, 2.5);
    // Starts from the boom's tip at 0.72 w and 0.08 h, so the two sections join there.
    p.polygon({{w * 0.72, h * 0.08}, {w * 0.95, h * 0.5}, {w * 0.9, h * 0.54}, {w * 0.7, h * 0.16}});
    p.fillOutlined(YELLOW, 2.5);
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.86, h * 0.5);
    cairo_curve_to(cr, w - 2.0, h * 0.48, w - 2.0, h * 0.62, w * 0.96, h * 0.7);
    cairo_line_to(cr, w * 0.84, h * 0.66);
    cairo_close_path(cr);
    p.fillOutlined(YELLOW.shade(-0.1), 2.5);
    // House on the turntable with counterweight and cab.
    p.roundedRect(w * 0.06, bodyTop, w * 0.5, h - trackH - bodyTop - 10.0, 8.0);
    p.fillOutlined(YELLOW, 2.5);
    p.rect(w * 0.06, bodyTop + 14.0, w * 0.5, 8.0);
    p.fillFlat(BLACK.withAlpha(0.7));
    // The cab reaches 4 into the house, so no gap can open between them at other frame sizes.
    p.roundedRect(w * 0.32, h * 0.16, w * 0.2, bodyTop - h * 0.16 + 4.0, 6.0);
    p.fillOutlined(YELLOW, 2.5);
    p.roundedRect(w * 0.35, h * 0.2, w * 0.14, bodyTop - h * 0.2 - 4.0, 4.0);
    p.fillOutlined(GLASS, 1.8);
    p.line(w * 0.37, h * 0.23, w * 0.36, bodyTop - 10.0, WHITE.withAlpha(0.5), 3.0);
    p.rect(w * 0.12, bodyTop - 20.0, 8.0, 22.0);
    p.fillOutlined(STEEL_DARK, 1.5);
    p.rect(w * 0.06, h - trackH - 12.0, w * 0.5, 6.0);
    p.fillOutlined(STEEL_DARK, 1.5);
    // The tracks are painted last and end 1 above the bottom of the frame.
    drawTracks(cr, w * 0.02, h - trackH - 1.0, w * 0.6, trackH);
}

void CMachinePainter::drawExcavatorCut(cairo_t* cr, const SFrameEntry& frame) {
    using namespace palette;
    CPainter p(cr);
    const double w = frame.width;
    const double h = frame.height;
    // The excavator's house alone (cab and counterweight) as a separate piece. Its right part
    // stands on the left end of the tracks through the slewing ring at the foot of the frame;
    // the rest overhangs the tracks' end.
    p.roundedRect(w * 0.73, h * 0.9, w * 0.25, h * 0.1 - 1.0, 4.0);
    p.fillOutlined(STEEL_DARK, 2.0);
    // The house ends at 0.92 h while the ring starts at 0.9 h, so this later shape hides the
    // ring's top edge.
    p.roundedRect(2.0, h * 0.45, w - 4.0, h * 0.47, 10.0);
    p.fillOutlined(YELLOW, 2.5);
    p.rect(2.0, h * 0.55, w - 4.0, 10.0);
    p.fillFlat(BLACK.withAlpha(0.7));
    // The cab's foot is at 0.48 h + 2, below the house's top at 0.45 h, which closes the joint.
    p.roundedRect(w * 0.5, 2.0, w * 0.42, h * 0.48, 8.0);
    p.fillOutlined(YELLOW, 2.5);
    p.roundedRect(w * 0.55, 10.0, w * 0.32, h * 0.34, 5.0);
    p.fillOutlined(GLASS, 1.8);
    p.line(w * 0.6, 14.0, w * 0.58, h * 0.38, WHITE.withAlpha(0.5), 3.0);
    p.rect(w * 0.12, h * 0.3, 10.0, h * 0.16);
    p.fillOutlined(STEEL_DARK, 1.5);
    // Slats are 14 apart and stay left of the cab, which starts at 0.5 w; a width of 180 gives x
    // 18, 32, 46, 60 and 74.
    for (double x = w * 0.1; x < w * 0.45; x += 14.0) p.line(x, h * 0.68, x, h * 0.84, YELLOW.shade(-0.4), 2.0);
}

}  // namespace scenery
