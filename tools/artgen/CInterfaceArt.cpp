/*
 * Describes the pictures of the menus, windows, buttons and messages and draws them as vector
 * shapes with cairo. items() lists them by name and size, and item() wraps each drawing function
 * in a callback that builds a CDrawKit on the context it is given, so nothing is drawn until a
 * callback runs. The callbacks hold a pointer to the CInterfaceArt object, which must therefore
 * outlive the list. The helpers work through the context's current path: one step builds it, the
 * next fills or strokes it. Later shapes cover earlier ones, so the order of calls is part of each
 * picture.
 */
#include "CInterfaceArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "CCoinArt.h"
#include "CVehicleArt.h"
#include "CVehicleGeometry.h"

namespace artgen {

namespace {

const SColour WHITE{1.0, 1.0, 1.0, 1.0};
const SColour INK = SColour::rgb(40, 24, 12);
const SColour BROWN = SColour::rgb(110, 62, 24);
const SColour GREEN = SColour::rgb(92, 196, 60);
const SColour BLUE = SColour::rgb(52, 140, 230);
const SColour ORANGE = SColour::rgb(250, 150, 30);
const SColour PURPLE = SColour::rgb(150, 84, 210);
const SColour RED = SColour::rgb(226, 64, 48);
const SColour GREY = SColour::rgb(150, 150, 156);
const SColour GOLD = SColour::rgb(255, 204, 40);
const SColour CRATE = SColour::rgb(206, 148, 78);

// The design screen's height; the screens place every picture on it (the design width is 550).
constexpr double DESIGN_HEIGHT = 413.0;
// The screen background and the in-game backdrop reach the bottom of the tallest screen drawn
// for, a 9:21 portrait one: the pictures are 550 units wide there, so it is 550 x 21 / 9 =
// 1283.3 units high.
constexpr int TALL_SCREEN_HEIGHT = 1284;
// The screen background is one scene cut into two pictures: "MenuBackground02" shows it from
// x 0 to 550, "MenuBackground01" the 512 units to the left. The screens lay 01 over 02 by one
// stage unit, that is 1 / scale units of the scene (0.4 to 1.15 on 4:3 to 21:9 and portrait
// screens), so 01's column 0 is drawn at scene x -512 + 0.6: the two meet within about half a
// pixel at every scale.
constexpr int LEFT_PIECE_WIDTH = 512;
// Comes to -511.4, which puts scene x 0 at column 511.4 of the 512 columns.
constexpr double LEFT_PIECE_START = -LEFT_PIECE_WIDTH + 0.6;
constexpr double SCENE_LEFT = -LEFT_PIECE_WIDTH;
constexpr double SCENE_RIGHT = 550.0;

// White icon with a dark outline: fills the current path.
void iconFill(const CDrawKit& kit, const SColour& fill = WHITE, double outline = 2.0) {
    // The path has to survive the fill, because the outline is stroked along the same path. The
    // stroke comes second so that the fill does not cover its inner half.
    kit.fillFlat(fill, true);
    kit.stroke(INK.withAlpha(0.85), outline);
}

void arrowPath(const CDrawKit& kit, double cx, double cy, double size, int direction) {
    // direction: +1 points right, -1 points left.
    cairo_t* cr = kit.cr();
    const double s = size / 2.0;
    const double d = static_cast<double>(direction);
    cairo_new_path(cr);
    cairo_move_to(cr, cx + d * s, cy);
    cairo_line_to(cr, cx + d * 0.05 * s, cy - 0.85 * s);
    cairo_line_to(cr, cx + d * 0.05 * s, cy - 0.38 * s);
    cairo_line_to(cr, cx - d * 0.9 * s, cy - 0.38 * s);
    cairo_line_to(cr, cx - d * 0.9 * s, cy + 0.38 * s);
    cairo_line_to(cr, cx + d * 0.05 * s, cy + 0.38 * s);
    cairo_line_to(cr, cx + d * 0.05 * s, cy + 0.85 * s);
    cairo_close_path(cr);
}

// Leaves a path for the caller to fill. The back edge is 0.36 of the size from cx and the tip 0.5,
// which brings the triangle's centre of mass close to cx; equal distances would make it look
// shifted to the left.
void playTriangle(const CDrawKit& kit, double cx, double cy, double size) {
    cairo_t* cr = kit.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, cx - size * 0.36, cy - size * 0.5);
    cairo_line_to(cr, cx + size * 0.5, cy);
    cairo_line_to(cr, cx - size * 0.36, cy + size * 0.5);
    cairo_close_path(cr);
}

// A curved arrow around (cx, cy) from angle a0 to a1 (radians, screen sense).
void curvedArrow(const CDrawKit& kit, double cx, double cy, double radius, double a0, double a1,
                 const SColour& colour, double headScale = 0.55) {
    cairo_t* cr = kit.cr();
    cairo_new_path(cr);
    // cairo_arc raises the end angle by full turns until it passes the start. Going from 0.12 pi
    // to -0.30 pi with it would sweep 1.58 pi the long way round, so a falling angle needs
    // cairo_arc_negative, which sweeps 0.42 pi.
    if (a1 > a0) {
        cairo_arc(cr, cx, cy, radius, a0, a1);
    } else {
        cairo_arc_negative(cr, cx, cy, radius, a0, a1);
    }
    // The dark stroke goes first and keeps the path for the coloured one. Widths 7 and 3.6 leave a
    // dark rim of 1.7 on each side.
    kit.stroke(INK.withAlpha(0.85), 7.0, true);
    kit.stroke(colour, 3.6);
    const double dir = a1 > a0 ? 1.0 : -1.0;
    const double tx = cx + radius * std::cos(a1);
    const double ty = cy + radius * std::sin(a1);
    // Tangent of travel at the end.
    const double ux = -std::sin(a1) * dir;
    // The direction of travel is the derivative of (cos, sin), reversed for a falling angle. At a1
    // = 0 with a rising angle it is (0, 1), which is down on the screen.
    const double uy = std::cos(a1) * dir;
    const double nx = std::cos(a1);
    const double ny = std::sin(a1);
    // The head's tip lies this far beyond the end of the arc, and its base, centred on the end, is
    // 1.2 times as wide. Radius 25 with the default scale gives a head 13.75 long and 16.5 wide.
    const double head = radius * headScale;
    cairo_new_path(cr);
    cairo_move_to(cr, tx + ux * head, ty + uy * head);
    cairo_line_to(cr, tx + nx * head * 0.6, ty + ny * head * 0.6);
    cairo_line_to(cr, tx - nx * head * 0.6, ty - ny * head * 0.6);
    cairo_close_path(cr);
    kit.fillFlat(colour, true);
    kit.stroke(INK.withAlpha(0.85), 1.8);
}

// A small side view of the buggy for the lean buttons and the help window.
void miniBuggy(const CDrawKit& kit, double cx, double cy, double scale, double tiltDegrees) {
    // The transformation is undone at the end so that later shapes are not tilted. Scaling is set
    // last and so applies to the buggy first, which leaves cx and cy in picture units. A positive
    // tilt turns clockwise on the screen and dips the right end, the front.
    cairo_t* cr = kit.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, tiltDegrees * M_PI / 180.0);
    cairo_scale(cr, scale, scale);
    CVehicleArt(kit).drawVehicle(CVehicleGeometry::LEVEL_FRAME);
    cairo_restore(cr);
}

// Switched off, it draws the bare loudspeaker without waves; the crossing slash is added by the
// button that uses it.
void speaker(const CDrawKit& kit, double cx, double cy, double size, bool on) {
    cairo_t* cr = kit.cr();
    const double s = size / 2.0;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.9, cy - s * 0.32);
    cairo_line_to(cr, cx - s * 0.45, cy - s * 0.32);
    cairo_line_to(cr, cx + s * 0.05, cy - s * 0.8);
    cairo_line_to(cr, cx + s * 0.05, cy + s * 0.8);
    cairo_line_to(cr, cx - s * 0.45, cy + s * 0.32);
    cairo_line_to(cr, cx - s * 0.9, cy + s * 0.32);
    cairo_close_path(cr);
    iconFill(kit);
    if (on) {
        // The radii are 0.65 and 0.95 of the half size, so 14.3 and 20.9 at size 44. Each arc
        // spans 0.8 radians either side of straight right.
        for (int i = 1; i <= 2; ++i) {
            cairo_new_path(cr);
            cairo_arc(cr, cx + s * 0.1, cy, s * (0.35 + 0.3 * i), -0.8, 0.8);
            kit.stroke(INK.withAlpha(0.85), 6.0, true);
            kit.stroke(WHITE, 3.0);
        }
    }
}

void musicNote(const CDrawKit& kit, double cx, double cy, double size) {
    cairo_t* cr = kit.cr();
    const double s = size / 2.0;
    cairo_new_path(cr);
    // Two notes joined by a beam.
    cairo_move_to(cr, cx - s * 0.45, cy + s * 0.5);
    // The path is left open at the feet of both stems. Closing it would draw a line from one note
    // head to the other.
    cairo_line_to(cr, cx - s * 0.45, cy - s * 0.55);
    cairo_line_to(cr, cx + s * 0.6, cy - s * 0.8);
    cairo_line_to(cr, cx + s * 0.6, cy + s * 0.3);
    kit.stroke(INK.withAlpha(0.85), 6.5, true);
    kit.stroke(WHITE, 3.2);
    for (const double x : {cx - s * 0.45, cx + s * 0.6}) {
        // The right stem ends higher than the left one, at 0.3 instead of 0.5 of the half size
        // below cy, so its head has to follow it.
        const double y = x < cx ? cy + s * 0.5 : cy + s * 0.3;
        cairo_save(cr);
        cairo_new_path(cr);
        cairo_translate(cr, x - s * 0.22, y);
        cairo_scale(cr, 1.0, 0.75);
        cairo_arc(cr, 0.0, 0.0, s * 0.3, 0.0, 2.0 * M_PI);
        // Restored before iconFill: the points of the path are already squashed into an ellipse,
        // while the outline is stroked at an even width. Stroking under the squashed scale would
        // thin it at the top and bottom.
        cairo_restore(cr);
        iconFill(kit);
    }
}

void slash(const CDrawKit& kit, double x0, double y0, double x1, double y1) {
    cairo_t* cr = kit.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    // The same two-stroke method as the other line icons; here the dark rim is 1.75 wide on each
    // side.
    kit.stroke(INK.withAlpha(0.9), 8.0, true);
    kit.stroke(RED.shade(0.1), 4.5);
}

// The doorway is a notch in the single outline, not a shape drawn on top, so the button's face
// shows through it. At size 36 it is 6.48 wide and 9.9 high.
void house(const CDrawKit& kit, double cx, double cy, double size) {
    cairo_t* cr = kit.cr();
    const double s = size / 2.0;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - s);
    cairo_line_to(cr, cx + s, cy - s * 0.05);
    cairo_line_to(cr, cx + s * 0.68, cy - s * 0.05);
    cairo_line_to(cr, cx + s * 0.68, cy + s * 0.85);
    cairo_line_to(cr, cx + s * 0.18, cy + s * 0.85);
    cairo_line_to(cr, cx + s * 0.18, cy + s * 0.3);
    cairo_line_to(cr, cx - s * 0.18, cy + s * 0.3);
    cairo_line_to(cr, cx - s * 0.18, cy + s * 0.85);
    cairo_line_to(cr, cx - s * 0.68, cy + s * 0.85);
    cairo_line_to(cr, cx - s * 0.68, cy - s * 0.05);
    cairo_line_to(cr, cx - s, cy - s * 0.05);
    cairo_close_path(cr);
    iconFill(kit);
}

// The sweep is 1.5 pi, three quarters of a circle, which leaves a quarter open for the head. The
// head scale is raised because the radius used is small: at 10 the head is 8.5 long instead of
// 5.5.
void replayArrow(const CDrawKit& kit, double cx, double cy, double radius) {
    curvedArrow(kit, cx, cy, radius, -0.3 * M_PI, 1.2 * M_PI, WHITE, 0.85);
}

// The bars run from 0.35 to 1.35 bar widths on either side of cx, so the gap is 0.7 of a bar. At
// size 22 the bars are 5.72 wide and the gap is about 4.
void pauseBars(const CDrawKit& kit, double cx, double cy, double size) {
    const double w = size * 0.26;
    const double h = size;
    kit.roundedRect(cx - w * 1.35, cy - h / 2.0, w, h, 2.0);
    iconFill(kit);
    kit.roundedRect(cx + w * 0.35, cy - h / 2.0, w, h, 2.0);
    iconFill(kit);
}

void padlock(const CDrawKit& kit, double cx, double cy, double size) {
    cairo_t* cr = kit.cr();
    const double s = size / 2.0;
    cairo_new_path(cr);
    // From pi to 2 pi is the upper half circle, since y grows downward. Its ends meet the top edge
    // of the body, which is drawn afterwards and covers them.
    cairo_arc(cr, cx, cy - s * 0.25, s * 0.45, M_PI, 2.0 * M_PI);
    kit.stroke(INK.withAlpha(0.9), s * 0.36, true);
    kit.stroke(SColour::rgb(210, 212, 220), s * 0.2);
    kit.roundedRect(cx - s * 0.7, cy - s * 0.25, s * 1.4, s * 1.1, s * 0.2);
    kit.fillOutlined(GOLD.shade(-0.1), 2.0);
    kit.circle(cx, cy + s * 0.2, s * 0.15);
    kit.fillFlat(INK);
}

// Here x and y are the top left corner, unlike the other icons, which take their centre.
void crateIcon(const CDrawKit& kit, double x, double y, double size) {
    cairo_t* cr = kit.cr();
    kit.roundedRect(x, y, size, size, 2.0);
    kit.fillOutlined(CRATE, 2.0);
    kit.roundedRect(x + size * 0.14, y + size * 0.14, size * 0.72, size * 0.72, 1.0);
    kit.stroke(CRATE.shade(-0.45), 1.6);
    cairo_new_path(cr);
    cairo_move_to(cr, x + size * 0.16, y + size * 0.84);
    cairo_line_to(cr, x + size * 0.84, y + size * 0.16);
    kit.stroke(CRATE.shade(-0.45), 2.4);
}

void circleButton(const CDrawKit& kit, double size, const SColour& base) {
    const double c = size / 2.0;
    kit.circle(c + 1.5, c + 2.0, c - 3.0);
    kit.fillFlat({0.0, 0.0, 0.0, 0.3});
    kit.circle(c - 0.5, c - 0.5, c - 3.5);
    kit.fillOutlined(base, 3.0);
    cairo_t* cr = kit.cr();
    cairo_save(cr);
    cairo_new_path(cr);
    // The highlight is a flattened circle raised above the centre. At size 80 it is 28.47 by 14.24
    // in radius and its top lies about 29.6 above the centre, inside the disc's 36.5.
    cairo_translate(cr, c - 0.5, c - 0.5 - (c - 3.5) * 0.42);
    cairo_scale(cr, 1.0, 0.5);
    cairo_arc(cr, 0.0, 0.0, (c - 3.5) * 0.78, 0.0, 2.0 * M_PI);
    cairo_restore(cr);
    kit.fillFlat({1.0, 1.0, 1.0, 0.28});
}

// Title text of the floating messages and the level done headings.
void banner(const CDrawKit& kit, const std::string& text, double width, double height, const SColour& colour) {
    cairo_t* cr = kit.cr();
    // Text with a warm gradient: drawn twice, outline first, then the fill clipped to text.
    const double size = height * 0.62;
    // The shadow: the same text moved by 2 and 3 units. The three label calls share one size and
    // one last argument so that the letters coincide.
    kit.label(text, width / 2.0 + 2.0, height / 2.0 + 3.0, size, EAlign::CENTRE, {0.0, 0.0, 0.0, 0.35},
              {0.0, 0.0, 0.0, 0.35}, 4.0, width - 12.0);
    kit.label(text, width / 2.0, height / 2.0, size, EAlign::CENTRE, colour, INK, 4.0, width - 12.0);
    // Shine on the upper half of the letters.
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0.0, 0.0, width, height * 0.5);
    cairo_clip(cr);
    // Drawn without an outline width, so the shine lightens the letters and leaves the outline
    // below as it was. The clip ends at half the height and has to be lifted by the restore
    // afterwards.
    kit.label(text, width / 2.0, height / 2.0, size, EAlign::CENTRE, colour.shade(0.45), INK, 0.0,
              width - 12.0);
    cairo_restore(cr);
}

// A range of hills: two waves about a base line, y growing downward.
struct SHills {
    // a1 and a2 are the heights of the two waves and f1 and f2 their radians per scene unit, so
    // 0.011 repeats about every 571 units. The factor 1.7 gives the second wave a different shift
    // from the same phase.
    double base, a1, f1, a2, f2, phase;
    double at(double x) const { return base - a1 * std::sin(x * f1 + phase) - a2 * std::sin(x * f2 + phase * 1.7); }
    // A limit that at() cannot rise above, not the real crest, because the two waves need not peak
    // together. For the mountains it is 265 - 28 - 12 = 225. It serves as the top of the light,
    // which then does not depend on the part of the range being drawn.
    double highest() const { return base - a1 - a2; }
};

// The path of the hills and everything below them down past the picture's bottom; `left` is
// the scene x of the picture's column 0.
void hillPath(const CDrawKit& kit, double left, double width, double height, const SHills& hills) {
    // The path starts and ends 2 units outside the picture, so that an outline along its sides and
    // bottom falls out of view. Adding left to x samples the same curve in both pieces of the
    // scene, which is what makes them meet.
    cairo_t* cr = kit.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, -2.0, height + 2.0);
    for (double x = -2.0; x <= width + 2.0; x += 2.0) {
        cairo_line_to(cr, x, hills.at(x + left));
    }
    cairo_line_to(cr, width + 2.0, height + 2.0);
    cairo_close_path(cr);
}

// The near hill of the screen background, scene x to y.
double menuGroundY(double x) {
    // The hill is highest around x 200, where the buggy stands, and falls away on both sides. With
    // the cosine between -1 and 1 the result stays between 318 and 356, and the callers light the
    // grass from 318 and the soil from 332, 14 lower.
    return std::min(322.0 + 30.0 * (1.0 - std::cos((x - 200.0) / 150.0)) * 0.5 + 4.0 * std::sin(x * 0.05), 380.0);
}

// A small repeatable number in [0, 1) for a cell of a grid (scenery placed by it comes out the
// same in every picture that shows the cell).
double cellNoise(int i, int j, unsigned salt) {
    // The cells left of scene x 0 have negative indices. Converted to unsigned they wrap in a
    // defined way, so the result is the same wherever it is computed.
    std::uint32_t h = static_cast<std::uint32_t>(i) * 73856093u ^ static_cast<std::uint32_t>(j) * 19349663u ^
                      salt * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // Keeps 24 bits and divides by 2 to the 24th, so the largest result is 16777215 / 16777216,
    // just under 1.
    return static_cast<double>(h & 0xFFFFFFu) / 16777216.0;
}

void cloud(const CDrawKit& kit, double cx, double cy, double scale) {
    cairo_t* cr = kit.cr();
    cairo_new_path(cr);
    const double puffs[][3] = {{-22, 4, 13}, {-6, -6, 17}, {14, -2, 15}, {28, 6, 10}, {2, 8, 14}};
    for (const auto& p : puffs) {
        // Without a new sub-path cairo would join each circle to the one before by a straight
        // line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + p[0] * scale, cy + p[1] * scale, p[2] * scale, 0.0, 2.0 * M_PI);
    }
    // The winding rule fills overlapping puffs as one shape; with the even-odd rule the overlaps
    // would become holes. One fill for the whole path also keeps the slightly transparent white
    // even.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    kit.fillFlat({1.0, 1.0, 1.0, 0.92});
}

void sky(const CDrawKit& kit, double left, double height) {
    cairo_t* cr = kit.cr();
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0.0, 0.0, 0.0, height);
    cairo_pattern_add_color_stop_rgb(gradient, 0.0, 0.26, 0.58, 0.92);
    cairo_pattern_add_color_stop_rgb(gradient, 0.65, 0.62, 0.84, 0.98);
    cairo_pattern_add_color_stop_rgb(gradient, 1.0, 0.86, 0.94, 1.0);
    cairo_set_source(cr, gradient);
    // Painting covers the whole surface, and a linear gradient goes on with its last colour beyond
    // its end. A picture taller than height therefore gets the pale horizon colour below it, not a
    // stretched sky.
    cairo_paint(cr);
    cairo_pattern_destroy(gradient);
    // The sun in the top left, where the light of every picture comes from.
    const double sunX = -120.0 - left;
    // The sun stands at scene x -120. In a picture that starts at 0 it is out of view and only its
    // glow, 260 in radius, reaches in as far as column 140; in the left piece it stands at column
    // 391.4.
    cairo_pattern_t* glow = cairo_pattern_create_radial(sunX, 40.0, 10.0, sunX, 40.0, 260.0);
    cairo_pattern_add_color_stop_rgba(glow, 0.0, 1.0, 0.97, 0.8, 0.75);
    cairo_pattern_add_color_stop_rgba(glow, 1.0, 1.0, 0.97, 0.8, 0.0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    kit.circle(sunX, 40.0, 30.0);
    kit.fillFlat(SColour::rgb(255, 240, 170));
}

// Rounded lumps scattered over a band of the scene, one chance per grid cell; `left` is the
// scene x of the picture's column 0. A lump across the edge of a picture is drawn whole in
// both pictures that show it.
void scatterLumps(const CDrawKit& kit, double left, double width, double top, double bottom, double cell,
                  double minRadius, double maxRadius, const SColour& colour, unsigned salt) {
    cairo_t* cr = kit.cr();
    // Columns count from scene x 0, not from the picture's edge, so both pieces agree on the
    // cells. The margin takes in lumps whose centre is outside but whose edge is not: for left 0,
    // width 550, cell 40 and radius 8 the range is -2 to 15.
    const int first = static_cast<int>(std::floor((left - maxRadius) / cell)) - 1;
    const int last = static_cast<int>(std::ceil((left + width + maxRadius) / cell)) + 1;
    // A part row at the bottom is dropped: the pebbles get 280 / 40 = 7 rows and the stones 494 /
    // 76 = 6.5, so 6.
    const int rows = static_cast<int>((bottom - top) / cell);
    for (int i = first; i <= last; ++i) {
        for (int j = 0; j < rows; ++j) {
            // Leaves a lump in roughly 55 of 100 cells.
            if (cellNoise(i, j, salt) > 0.55) {
                continue;
            }
            // Each property uses its own salt, from salt to salt + 6. The two callers pass 11 and
            // 23, so 11 to 17 and 23 to 29 do not overlap and the layers do not repeat each
            // other's pattern.
            const double cx = (i + cellNoise(i, j, salt + 1)) * cell - left;
            const double cy = top + (j + cellNoise(i, j, salt + 2)) * cell;
            const double r = minRadius + (maxRadius - minRadius) * cellNoise(i, j, salt + 3);
            const double squash = 0.55 + 0.3 * cellNoise(i, j, salt + 4);
            cairo_new_path(cr);
            for (int k = 0; k < 8; ++k) {
                const double a = k * M_PI / 4.0;
                // The eight corners of cell i use the indices 8i to 8i + 7, so no corner shares
                // its number with one in a neighbouring column. The radius varies between 82 and
                // 100 percent, which makes the lump uneven.
                const double rk = r * (0.82 + 0.18 * cellNoise(i * 8 + k, j, salt + 5));
                const double px = cx + rk * std::cos(a);
                const double py = cy + rk * squash * std::sin(a);
                if (k == 0) {
                    cairo_move_to(cr, px, py);
                } else {
                    cairo_line_to(cr, px, py);
                }
            }
            cairo_close_path(cr);
            // The random part runs from -0.5 to 0.5, so the shade moves by at most 0.12 either
            // way.
            kit.fillOutlined(colour.shade(0.24 * (cellNoise(i, j, salt + 6) - 0.5)), 1.6);
        }
    }
}

// The ground under the near hill, which screens taller than the design screen show in
// section: the topsoil under the grass, then subsoil with pebbles, then rock with stones,
// each layer darker than the one above.
void drawEarth(const CDrawKit& kit, double left, double width, double height) {
    // Runs inside the clip of the near hill that drawMenuScene sets. The layers go from top to
    // bottom and each later one covers the lower part of the one before.
    cairo_t* cr = kit.cr();
    const double sceneLeft = SCENE_LEFT - left;
    const double sceneRight = SCENE_RIGHT - left;
    cairo_new_path(cr);
    cairo_move_to(cr, -2.0, height + 2.0);
    for (double x = -2.0; x <= width + 2.0; x += 2.0) {
        cairo_line_to(cr, x, menuGroundY(x + left) + 14.0);
    }
    cairo_line_to(cr, width + 2.0, height + 2.0);
    cairo_close_path(cr);
    kit.fillLitOver(SColour::rgb(150, 98, 52), sceneLeft, 332.0, sceneRight, DESIGN_HEIGHT + 2.0);

    const SColour subsoilColour = SColour::rgb(112, 74, 44);
    // The highest it can reach is 505 - 9 - 5 = 491, below the design screen's 413, so that screen
    // shows topsoil only.
    const SHills subsoil{505.0, 9.0, 0.013, 5.0, 0.041, 0.7};
    hillPath(kit, left, width, height, subsoil);
    kit.fillLitOver(subsoilColour, sceneLeft, subsoil.highest(), sceneRight, subsoil.highest() + 320.0, 2.0, true);
    cairo_save(cr);
    // The fill has left its path in place, and the clip takes it over to keep the pebbles inside
    // their layer. The restore has to follow before the rock is drawn.
    cairo_clip(cr);
    scatterLumps(kit, left, width, 520.0, 800.0, 40.0, 3.5, 8.0, subsoilColour.shade(0.12), 11u);
    cairo_restore(cr);

    const SColour rockColour = SColour::rgb(94, 80, 68);
    const SHills rock{830.0, 14.0, 0.009, 7.0, 0.033, 2.4};
    hillPath(kit, left, width, height, rock);
    kit.fillLitOver(rockColour, sceneLeft, rock.highest(), sceneRight, TALL_SCREEN_HEIGHT, 2.5, true);
    cairo_save(cr);
    // The stones start at 830, while the rock's surface can dip to 851. The clip cuts off what
    // would stick out into the subsoil.
    cairo_clip(cr);
    scatterLumps(kit, left, width, 830.0, TALL_SCREEN_HEIGHT + 40.0, 76.0, 12.0, 26.0, rockColour.shade(0.18), 23u);
    cairo_restore(cr);
}

}  // namespace

CInterfaceArt::CInterfaceArt(const CFontFace& bold, const CFontFace& regular) : m_bold(bold), m_regular(regular) {}

// Takes the drawing function as a template parameter, so each lambda can be passed as it is. The
// definition stands in this source file, which is enough because items() uses it here.
template <typename F>
SArtItem CInterfaceArt::item(std::string name, int width, int height, F draw) const {
    SArtItem out;
    out.name = std::move(name);
    out.width = width;
    out.height = height;
    // The drawing function is copied into the callback, since the lambda passed in is gone by the
    // time the picture is drawn. The size is copied too, so the drawing always gets the numbers
    // recorded in the item.
    out.draw = [this, draw, width, height](cairo_t* cr) {
        CDrawKit kit(cr, m_bold, m_regular);
        draw(kit, static_cast<double>(width), static_cast<double>(height));
    };
    return out;
}

// Paints one stretch of the scene from back to front. Scene positions become picture columns by
// subtracting left, so both pieces run the same code with the same numbers.
void CInterfaceArt::drawMenuScene(const CDrawKit& kit, double left, double width, double height) const {
    cairo_t* cr = kit.cr();
    // Every shape is lit over the whole scene's width, not over the part a picture shows, so
    // that the two pieces join without a step in lightness.
    const double sceneLeft = SCENE_LEFT - left;
    const double sceneRight = SCENE_RIGHT - left;
    sky(kit, left, DESIGN_HEIGHT);
    // Positions are scene coordinates. Both pieces draw the full list, and whatever falls outside
    // a picture is cut off by its surface.
    const double clouds[][3] = {{-420, 70, 1.0}, {-250, 40, 0.8}, {-60, 95, 0.9}, {150, 150, 0.7},
                                {300, 60, 1.1}, {470, 110, 0.8}};
    for (const auto& c : clouds) {
        cloud(kit, c[0] - left, c[1], c[2]);
    }
    const SHills mountains{265.0, 28.0, 0.011, 12.0, 0.031, 0.6};
    hillPath(kit, left, width, height, mountains);
    kit.fillLitOver(SColour::rgb(150, 190, 215), sceneLeft, mountains.highest(), sceneRight, DESIGN_HEIGHT + 2.0);
    const SHills hills{300.0, 22.0, 0.017, 9.0, 0.043, 2.1};
    hillPath(kit, left, width, height, hills);
    kit.fillLitOver(SColour::rgb(120, 186, 96), sceneLeft, hills.highest(), sceneRight, DESIGN_HEIGHT + 2.0, 2.5);
    // The near hill the buggy stands on.
    cairo_new_path(cr);
    cairo_move_to(cr, -2.0, height + 2.0);
    for (double x = -2.0; x <= width + 2.0; x += 2.0) {
        cairo_line_to(cr, x, menuGroundY(x + left));
    }
    cairo_line_to(cr, width + 2.0, height + 2.0);
    cairo_close_path(cr);
    // The path is kept for the clip that follows, so the earth stays under the grass line.
    kit.fillLitOver(SColour::rgb(96, 170, 58), sceneLeft, 318.0, sceneRight, DESIGN_HEIGHT + 2.0, 3.0, true);
    cairo_save(cr);
    cairo_clip(cr);
    drawEarth(kit, left, width, height);
    // Needed before the buggy and the title are drawn: both rise above the hill and would be cut
    // off by its clip.
    cairo_restore(cr);
    // True only for a picture that shows the middle of the design screen. The left piece ends at
    // -511.4 + 512 = 0.6 and skips this block; the right one runs from 0 to 550 and draws it. The
    // buggy is drawn at scale 2, so its origin is raised by twice GROUND_Y to set its ground line
    // on the hill at x 200.
    if (left + width > 60.0 && left < 340.0) {
        // The buggy in the middle of the design screen, on the hill top.
        miniBuggy(kit, 200.0 - left, menuGroundY(200.0) - 2.0 * CVehicleGeometry::GROUND_Y, 2.0, 0.0);
        // The title above it.
        kit.label("ROVANEL", 180.0 - left + 3.0, 74.0 + 4.0, 66.0, EAlign::CENTRE, {0.0, 0.0, 0.0, 0.3},
                  {0.0, 0.0, 0.0, 0.3}, 6.0, 300.0);
        kit.label("ROVANEL", 180.0 - left, 74.0, 66.0, EAlign::CENTRE, ORANGE, INK, 6.0, 300.0);
        cairo_save(cr);
        cairo_new_path(cr);
        // Limits the light copy to the part above y 72, just over the middle of the title at 74.
        cairo_rectangle(cr, 0.0, 0.0, width, 72.0);
        cairo_clip(cr);
        kit.label("ROVANEL", 180.0 - left, 74.0, 66.0, EAlign::CENTRE, GOLD.shade(0.35), INK, 0.0, 300.0);
        cairo_restore(cr);
        kit.label("hill racing buggy", 180.0 - left, 122.0, 20.0, EAlign::CENTRE, WHITE, INK, 3.0, 300.0);
    }
}

void CInterfaceArt::drawLogo(const CDrawKit& kit) const {
    cairo_t* cr = kit.cr();
    // A round badge with a wheel in it, then the studio's name beside it.
    kit.circle(88.0, 100.0, 74.0);
    kit.fillOutlined(ORANGE, 5.0);
    kit.circle(88.0, 100.0, 58.0);
    kit.fillOutlined(SColour::rgb(250, 240, 220), 3.0);
    cairo_save(cr);
    cairo_translate(cr, 88.0, 100.0);
    cairo_scale(cr, 3.0, 3.0);
    // This shift comes after the scale, so it is in the wheel's own units and counts three times
    // on the badge.
    cairo_translate(cr, CVehicleGeometry::WHEEL_PICTURE_LEFT, CVehicleGeometry::WHEEL_PICTURE_TOP);
    CVehicleArt(kit).drawWheel();
    cairo_restore(cr);
    kit.label("ROVANEL", 264.0, 86.0, 40.0, EAlign::CENTRE, SColour::rgb(60, 60, 70), WHITE, 0.0, 180.0);
    kit.label("GAMES", 264.0, 126.0, 28.0, EAlign::CENTRE, ORANGE, INK, 2.0, 140.0);
}

// The size is repeated from the entry in items(); the two have to be changed together, as with the
// other windows.
void CInterfaceArt::drawWindowMenu(const CDrawKit& kit) const { kit.windowBody(0.0, 0.0, 344.0, 392.0); }

void CInterfaceArt::drawWindowHelp(const CDrawKit& kit) const {
    cairo_t* cr = kit.cr();
    const double w = 344.0;
    kit.windowBody(0.0, 0.0, w, 384.0);
    kit.label("How to play", w / 2.0, 42.0, 28.0, EAlign::CENTRE, ORANGE, INK, 3.0, 290.0);
    const SColour text = SColour::rgb(70, 40, 16);
    const double iconX = 58.0;
    const double textX = 100.0;
    struct SRow {
        double y;
        const char* line1;
        const char* line2;
    };
    const SRow rows[] = {
        {92.0, "Drive right and left:", "the arrows on the right."},
        {144.0, "Lean forward and back:", "the buttons on the left."},
        {196.0, "Turn the buggy around:", "the top button on the left."},
        {248.0, "Collect the coins: more", "coins give more stars."},
        {300.0, "Smash boxes, pass save", "points, reach the finish!"},
    };
    // One size for every row, the largest that lets the longest line fit the window.
    double size = 15.0;
    double widest = 0.0;
    // Measures the lines at the starting size so that the next step can scale them by proportion.
    for (const SRow& row : rows) {
        widest = std::max({widest, kit.textWidth(row.line1, size), kit.textWidth(row.line2, size)});
    }
    const double room = w - 18.0 - textX;
    // The room is 344 - 18 - 100 = 226. A widest line of 240 would give 15 x 226 / 240 = 14.125;
    // text that already fits keeps 15.
    if (widest > room) {
        size *= room / widest;
    }
    for (const SRow& row : rows) {
        kit.plainText(row.line1, textX, row.y - 4.0, size, text, true);
        kit.plainText(row.line2, textX, row.y + 14.0, size, text, true);
    }
    // Icons beside the rows.
    cairo_save(cr);
    const double iconSize = 40.0;
    // circleButton draws from the origin, so this moves the origin to put the disc's centre near
    // iconX and cy.
    auto circleIcon = [&](double cy, const SColour& base) {
        cairo_save(cr);
        cairo_translate(cr, iconX - iconSize / 2.0, cy - iconSize / 2.0);
        circleButton(kit, iconSize, base);
        cairo_restore(cr);
    };
    // The icon centres, 90 to 298, are written out by hand, each 2 above the y of its row. Moving
    // a row means moving its icon as well.
    circleIcon(90.0, BLUE);
    arrowPath(kit, iconX - 1.0, 89.5, 24.0, 1);
    iconFill(kit, WHITE, 1.6);
    circleIcon(142.0, GREEN);
    miniBuggy(kit, iconX - 1.0, 142.0 - 8.0, 0.36, 18.0);
    circleIcon(194.0, ORANGE);
    cairo_restore(cr);
    arrowPath(kit, iconX + 1.0, 188.0, 17.0, 1);
    iconFill(kit, WHITE, 1.4);
    arrowPath(kit, iconX - 3.0, 199.5, 17.0, -1);
    iconFill(kit, WHITE, 1.4);
    cairo_save(cr);
    cairo_translate(cr, iconX - 17.0, 246.0 - 17.0);
    CCoinArt(kit).draw(100, 0);
    cairo_restore(cr);
    // Half the size is taken off because crateIcon expects a corner.
    crateIcon(kit, iconX - 15.0, 298.0 - 15.0, 30.0);
    kit.plainText("Keyboard: the arrow keys drive and lean.", 32.0, 346.0, 12.5, text.withAlpha(0.85), false);
}

void CInterfaceArt::drawWindowReplay(const CDrawKit& kit) const {
    kit.windowBody(0.0, 0.0, 300.0, 200.0);
    kit.label("Restart level?", 150.0, 58.0, 28.0, EAlign::CENTRE, ORANGE, INK, 3.0, 250.0);
}

void CInterfaceArt::drawStats(const CDrawKit& kit) const {
    cairo_t* cr = kit.cr();
    const double w = 312.0;
    const double h = 248.0;
    // The inset of 1.5 leaves room for the outer half, 1.25, of the outline.
    kit.roundedRect(1.5, 1.5, w - 3.0, h - 3.0, 16.0);
    kit.fillFlat(SColour::rgb(232, 200, 150), true);
    kit.stroke(BROWN.shade(-0.1), 2.5);
    // Inner shadow at the top left: the panel is sunk into the window.
    cairo_save(cr);
    kit.roundedRect(1.5, 1.5, w - 3.0, h - 3.0, 16.0);
    cairo_clip(cr);
    kit.roundedRect(-4.0, -4.0, w + 1.0, h + 1.0, 20.0);
    kit.stroke({0.0, 0.0, 0.0, 0.18}, 10.0);
    cairo_restore(cr);
    // Strip behind the coin line, a third down.
    kit.roundedRect(22.0, h / 3.0 - 24.0, w - 44.0, 48.0, 14.0);
    kit.fillFlat(SColour::rgb(120, 76, 40, 0.55));
    // Three sockets where the big stars land.
    for (int i = 0; i < 3; ++i) {
        // The centres are at 60, 140 and 220. The radius is the same 33 that the big star pictures
        // use, and it leaves 14 between sockets.
        kit.circle(60.0 + 80.0 * i, 195.0, 33.0);
        kit.fillFlat(SColour::rgb(190, 150, 100, 0.9), true);
        kit.stroke(BROWN.withAlpha(0.6), 2.0);
    }
}

void CInterfaceArt::drawBackdrop(const CDrawKit& kit) const {
    cairo_t* cr = kit.cr();
    const double w = 550.0;
    const double h = TALL_SCREEN_HEIGHT;
    // The top 440 units are what landscape screens show (the picture is scaled to the stage's
    // width): sky and two far ranges of hills, lit as a picture of that height.
    const double landscape = 440.0;
    // The gradient ends at 440, not at the full height, so landscape screens see the whole change
    // of colour.
    sky(kit, 0.0, landscape);
    const double clouds[][3] = {{90, 60, 0.9}, {260, 110, 0.7}, {420, 50, 1.0}, {520, 150, 0.6}};
    for (const auto& c : clouds) {
        cloud(kit, c[0], c[1], c[2]);
    }
    const SHills far[] = {{330.0, 34.0, 0.012, 14.0, 0.035, 1.2}, {372.0, 24.0, 0.02, 8.0, 0.05, 3.0}};
    const SColour farColours[] = {SColour::rgb(168, 200, 222), SColour::rgb(146, 186, 204)};
    for (int i = 0; i < 2; ++i) {
        hillPath(kit, 0.0, w, h, far[i]);
        double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
        // Reads the box of the path without using it up, so each range is lit from its real crest.
        // The light ends at 442, although the shape continues to the bottom of the picture.
        cairo_path_extents(cr, &x0, &y0, &x1, &y1);
        kit.fillLitOver(farColours[i], x0, y0, x1, landscape + 2.0);
    }
    // Below, for taller screens: nearer and nearer ranges, each darker and greener than the one
    // behind it, down to the brown of the ground. Their tops stay below the landscape part.
    struct SRange {
        SHills hills;
        SColour colour;
    };
    // Listed from the farthest to the nearest, because each range covers the foot of the one
    // before. Their upper limits are 489, 622, 768, 934 and 1092, so the nearest to the landscape
    // part still starts 49 below it.
    const SRange near[] = {
        {{520.0, 22.0, 0.015, 9.0, 0.047, 0.4}, SColour::rgb(126, 170, 178)},
        {{660.0, 28.0, 0.011, 10.0, 0.039, 2.6}, SColour::rgb(108, 150, 146)},
        {{810.0, 30.0, 0.009, 12.0, 0.044, 4.1}, SColour::rgb(98, 130, 112)},
        {{970.0, 26.0, 0.013, 10.0, 0.036, 5.3}, SColour::rgb(100, 106, 82)},
        {{1125.0, 24.0, 0.010, 9.0, 0.042, 0.9}, SColour::rgb(94, 80, 60)},
    };
    for (const SRange& range : near) {
        hillPath(kit, 0.0, w, h, range.hills);
        // The light runs over 180 units from the top. The next range starts at most 166 lower, so
        // it covers the place where the light would run out.
        kit.fillLitOver(range.colour, -2.0, range.hills.highest(), w + 2.0, range.hills.highest() + 180.0);
    }
}

void CInterfaceArt::drawBoxChunk(const CDrawKit& kit) const {
    cairo_t* cr = kit.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 2.0, 4.0);
    cairo_line_to(cr, 11.0, 1.5);
    cairo_line_to(cr, 14.5, 6.0);
    cairo_line_to(cr, 12.0, 12.5);
    cairo_line_to(cr, 4.0, 11.0);
    cairo_close_path(cr);
    kit.fillOutlined(CRATE, 1.6);
    cairo_new_path(cr);
    cairo_move_to(cr, 4.0, 6.0);
    cairo_line_to(cr, 12.0, 8.5);
    kit.stroke(CRATE.shade(-0.45), 1.2);
}

void CInterfaceArt::drawGuiX(const CDrawKit& kit) const {
    cairo_t* cr = kit.cr();
    cairo_new_path(cr);
    // Both bars belong to one path, so the dark strokes of both lie under the white ones. Stroked
    // one after the other, the second bar's dark edge would cut across the first.
    cairo_move_to(cr, 5.0, 5.0);
    cairo_line_to(cr, 15.0, 15.0);
    cairo_move_to(cr, 15.0, 5.0);
    cairo_line_to(cr, 5.0, 15.0);
    kit.stroke(INK, 6.5, true);
    kit.stroke(WHITE, 3.2);
}

std::vector<SArtItem> CInterfaceArt::items() const {
    std::vector<SArtItem> out;
    using K = const CDrawKit&;

    out.push_back(item("logoCompany", 360, 200, [this](K kit, double, double) { drawLogo(kit); }));
    // The screen background: 02 is the whole design width, 01 continues the scene to the left
    // for screens wider than 550 by 413; both go on down for taller screens.
    out.push_back(item("MenuBackground01", LEFT_PIECE_WIDTH, TALL_SCREEN_HEIGHT,
                       [this](K kit, double w, double h) { drawMenuScene(kit, LEFT_PIECE_START, w, h); }));
    out.push_back(item("MenuBackground02", 550, TALL_SCREEN_HEIGHT,
                       [this](K kit, double w, double h) { drawMenuScene(kit, 0.0, w, h); }));
    out.push_back(item("WindowMenu", 344, 392, [this](K kit, double, double) { drawWindowMenu(kit); }));
    out.push_back(item("WindowHelp", 344, 384, [this](K kit, double, double) { drawWindowHelp(kit); }));

    // The label is centred at 72 and the triangle at 142; with size 34 the triangle's back edge is
    // at 129.76, to the right of the word.
    out.push_back(item("buttonPlay", 180, 110, [](K kit, double w, double h) {
        kit.buttonBody(0.0, 0.0, w, h, GREEN);
        kit.label("PLAY", w / 2.0 - 18.0, h / 2.0 - 2.0, 38.0, EAlign::CENTRE, WHITE, INK, 3.5, 110.0);
        playTriangle(kit, w - 38.0, h / 2.0 - 2.0, 34.0);
        iconFill(kit, WHITE, 2.5);
    }));
    out.push_back(item("buttonMenuMFG", 180, 100, [](K kit, double w, double h) {
        kit.buttonBody(0.0, 0.0, w, h, PURPLE);
        kit.label("MORE", w / 2.0, h / 2.0 - 16.0, 28.0, EAlign::CENTRE, WHITE, INK, 3.0, 150.0);
        kit.label("GAMES", w / 2.0, h / 2.0 + 16.0, 28.0, EAlign::CENTRE, GOLD, INK, 3.0, 150.0);
    }));
    out.push_back(item("buttonMainMenu", 180, 90, [](K kit, double w, double h) {
        kit.buttonBody(0.0, 0.0, w, h, BLUE);
        house(kit, 40.0, h / 2.0 - 3.0, 36.0);
        kit.label("MENU", w / 2.0 + 20.0, h / 2.0 - 2.0, 32.0, EAlign::CENTRE, WHITE, INK, 3.5, 110.0);
    }));
    // The lambdas copy the loop variable, because they run long after the loop has ended. The same
    // holds for the other loops in this method.
    for (const bool on : {true, false}) {
        out.push_back(item(on ? "buttonSoundOn" : "buttonSoundOff", 96, 72, [on](K kit, double w, double h) {
            kit.buttonBody(0.0, 0.0, w, h, on ? BLUE : GREY);
            speaker(kit, w / 2.0 - 4.0, h / 2.0 - 2.0, 44.0, on);
            if (!on) {
                slash(kit, w / 2.0 - 22.0, h / 2.0 + 18.0, w / 2.0 + 22.0, h / 2.0 - 22.0);
            }
        }));
    }
    for (const bool on : {true, false}) {
        out.push_back(item(on ? "buttonMusicOn" : "buttonMusicOff", 96, 72, [on](K kit, double w, double h) {
            kit.buttonBody(0.0, 0.0, w, h, on ? BLUE : GREY);
            musicNote(kit, w / 2.0 - 2.0, h / 2.0 - 1.0, 40.0);
            // The note looks the same in both states, so the slash and the grey face are what tell
            // them apart.
            if (!on) {
                slash(kit, w / 2.0 - 22.0, h / 2.0 + 18.0, w / 2.0 + 22.0, h / 2.0 - 22.0);
            }
        }));
    }
    // The zero is a fixed part of the name, which gives 01 to 09. It suits one-digit levels; a
    // tenth would come out as 010.
    for (int level = 1; level <= 9; ++level) {
        const std::string number = std::to_string(level);
        out.push_back(item("buttonLvl0" + number, 88, 96, [number](K kit, double w, double h) {
            kit.buttonBody(0.0, 0.0, w, h, ORANGE);
            kit.label(number, w / 2.0 - 1.0, 34.0, 44.0, EAlign::CENTRE, WHITE, INK, 3.5, 70.0);
            // The level select puts the stars along the bottom.
            kit.roundedRect(6.0, h - 38.0, w - 14.0, 28.0, 9.0);
            kit.fillFlat({0.0, 0.0, 0.0, 0.18});
        }));
        // The locked version has the same size and number position as the open one. The padlock
        // spans about 59.5 to 82.8 in height, within the strip from 58 to 86 where the open button
        // has room for stars.
        out.push_back(item("buttonLvl0" + number + "_d", 88, 96, [number](K kit, double w, double h) {
            kit.buttonBody(0.0, 0.0, w, h, GREY.shade(-0.1));
            kit.label(number, w / 2.0 - 1.0, 34.0, 44.0, EAlign::CENTRE, SColour::rgb(200, 200, 204),
                      SColour::rgb(90, 90, 96), 2.5, 70.0);
            padlock(kit, w / 2.0 - 1.0, h - 26.0, 30.0);
        }));
    }
    // The won and empty stars of a size share one centre and radius, so one can replace the other
    // without a visible shift.
    for (const bool won : {true, false}) {
        out.push_back(item(won ? "imageStarSmall" : "imageStarSmall_d", 30, 30, [won](K kit, double w, double h) {
            kit.star(w / 2.0, h / 2.0 + 1.0, 13.5, 6.2);
            if (won) {
                kit.fillOutlined(GOLD, 2.0);
            } else {
                kit.fillFlat(SColour::rgb(110, 100, 90, 0.55), true);
                kit.stroke(SColour::rgb(70, 60, 50, 0.8), 1.6);
            }
        }));
        out.push_back(item(won ? "imageStarBig" : "imageStarBig_d", 72, 72, [won](K kit, double w, double h) {
            if (won) {
                kit.star(w / 2.0 + 2.0, h / 2.0 + 4.0, 33.0, 15.0);
                kit.fillFlat({0.0, 0.0, 0.0, 0.25});
                kit.star(w / 2.0, h / 2.0 + 2.0, 33.0, 15.0);
                kit.fillOutlined(GOLD, 3.0);
                kit.star(w / 2.0 - 2.0, h / 2.0, 18.0, 8.0);
                kit.fillFlat({1.0, 1.0, 0.85, 0.35});
            } else {
                kit.star(w / 2.0, h / 2.0 + 2.0, 33.0, 15.0);
                kit.fillFlat(SColour::rgb(120, 100, 80, 0.5), true);
                kit.stroke(SColour::rgb(80, 60, 40, 0.8), 2.5);
            }
        }));
    }
    out.push_back(item("imageStats", 312, 248, [this](K kit, double, double) { drawStats(kit); }));
    out.push_back(item("imageDone", 328, 56,
                       [](K kit, double w, double h) { banner(kit, "Level completed!", w, h, ORANGE); }));
    out.push_back(item("imageYouWon", 328, 56,
                       [](K kit, double w, double h) { banner(kit, "You won!", w, h, GOLD); }));
    out.push_back(item("guiX", 20, 20, [this](K kit, double, double) { drawGuiX(kit); }));
    out.push_back(item("PleaseWait", 300, 64,
                       [](K kit, double w, double h) { banner(kit, "Please wait...", w, h, ORANGE); }));
    out.push_back(item("background", 550, TALL_SCREEN_HEIGHT, [this](K kit, double, double) { drawBackdrop(kit); }));

    // The drive buttons show the way they drive: "buttonLeft" drives the buggy to the right
    // and "buttonRight" to the left.
    out.push_back(item("buttonLeft", 80, 80, [](K kit, double w, double h) {
        circleButton(kit, w, BLUE);
        arrowPath(kit, w / 2.0, h / 2.0 - 0.5, 42.0, 1);
        iconFill(kit, WHITE, 2.2);
    }));
    // The disc's centre is at 39.5, and the two drive arrows are placed at 40 and 39, so they
    // mirror each other about it.
    out.push_back(item("buttonRight", 80, 80, [](K kit, double w, double h) {
        circleButton(kit, w, BLUE);
        arrowPath(kit, w / 2.0 - 1.0, h / 2.0 - 0.5, 42.0, -1);
        iconFill(kit, WHITE, 2.2);
    }));
    // Up leans forward (front down), down leans back (front up).
    out.push_back(item("buttonUp", 80, 80, [](K kit, double w, double h) {
        circleButton(kit, w, GREEN);
        miniBuggy(kit, w / 2.0 - 6.0, h / 2.0 - 4.0, 0.5, 22.0);
        curvedArrow(kit, w / 2.0 - 6.0, h / 2.0 - 2.0, 25.0, -0.30 * M_PI, 0.12 * M_PI, WHITE);
    }));
    // The reverse of the button above: the tilt is negative and the two angles are swapped, so the
    // arrow runs anticlockwise and ends at the top.
    out.push_back(item("buttonDown", 80, 80, [](K kit, double w, double h) {
        circleButton(kit, w, GREEN);
        miniBuggy(kit, w / 2.0 - 6.0, h / 2.0 + 2.0, 0.5, -22.0);
        curvedArrow(kit, w / 2.0 - 6.0, h / 2.0 + 2.0, 25.0, 0.12 * M_PI, -0.30 * M_PI, WHITE);
    }));
    out.push_back(item("buttonTurn", 80, 80, [](K kit, double w, double h) {
        circleButton(kit, w, ORANGE);
        arrowPath(kit, w / 2.0 + 3.0, h / 2.0 - 9.0, 30.0, 1);
        iconFill(kit, WHITE, 2.0);
        arrowPath(kit, w / 2.0 - 4.0, h / 2.0 + 9.0, 30.0, -1);
        iconFill(kit, WHITE, 2.0);
    }));
    // Gives two pictures, ending in 0 and 1, with the label in the same place; only colours and
    // the two corner sparkles differ.
    for (int flash = 0; flash <= 1; ++flash) {
        out.push_back(item("buttonMFG" + std::to_string(flash), 120, 48, [flash](K kit, double w, double h) {
            kit.buttonBody(0.0, 0.0, w, h, flash == 1 ? GOLD : PURPLE);
            kit.label("MORE GAMES", w / 2.0 - 1.0, h / 2.0 - 2.0, 17.0, EAlign::CENTRE,
                      flash == 1 ? SColour::rgb(150, 40, 170) : WHITE, flash == 1 ? WHITE : INK, 2.5, w - 16.0);
            if (flash == 1) {
                for (const double x : {12.0, w - 14.0}) {
                    kit.star(x, 10.0, 7.0, 2.6);
                    kit.fillFlat(WHITE);
                }
            }
        }));
    }
    out.push_back(item("buttonPause", 48, 48, [](K kit, double w, double h) {
        kit.buttonBody(0.0, 0.0, w, h, BLUE);
        pauseBars(kit, w / 2.0 - 1.0, h / 2.0 - 2.0, 22.0);
    }));
    out.push_back(item("buttonReplay", 48, 48, [](K kit, double w, double h) {
        kit.buttonBody(0.0, 0.0, w, h, BLUE);
        replayArrow(kit, w / 2.0 - 1.0, h / 2.0 - 1.5, 10.0);
    }));
    // These names carry the bare number, tLvl1 to tLvl9, without the zero of the level buttons.
    for (int level = 1; level <= 9; ++level) {
        const std::string text = "Level " + std::to_string(level);
        out.push_back(item("tLvl" + std::to_string(level), 240, 64,
                           [text](K kit, double w, double h) { banner(kit, text, w, h, GOLD); }));
    }
    out.push_back(item("messageSavePointTexture", 300, 60,
                       [](K kit, double w, double h) { banner(kit, "Save point!", w, h, GREEN.shade(0.2)); }));
    out.push_back(item("messageTryAgainTexture", 300, 60,
                       [](K kit, double w, double h) { banner(kit, "Try again!", w, h, RED.shade(0.15)); }));
    out.push_back(item("messageLevelCompletedTexture", 300, 60,
                       [](K kit, double w, double h) { banner(kit, "Level completed!", w, h, GOLD); }));
    out.push_back(item("BoxChunk1", 16, 14, [this](K kit, double, double) { drawBoxChunk(kit); }));
    out.push_back(item("buttonMainMenu_v2", 96, 96, [](K kit, double w, double h) {
        kit.buttonBody(0.0, 0.0, w, h, BLUE);
        house(kit, w / 2.0 - 1.0, 36.0, 38.0);
        kit.label("Menu", w / 2.0 - 1.0, h - 22.0, 20.0, EAlign::CENTRE, WHITE, INK, 2.5, w - 14.0);
    }));
    // Uses the same icon height, 36, and label height, 74, as the menu button before it, so the
    // two line up side by side.
    out.push_back(item("buttonResume", 96, 96, [](K kit, double w, double h) {
        kit.buttonBody(0.0, 0.0, w, h, GREEN);
        playTriangle(kit, w / 2.0 + 1.0, 36.0, 34.0);
        iconFill(kit, WHITE, 2.5);
        kit.label("Resume", w / 2.0 - 1.0, h - 22.0, 20.0, EAlign::CENTRE, WHITE, INK, 2.5, w - 14.0);
    }));
    out.push_back(item("windowReplay", 300, 200, [this](K kit, double, double) { drawWindowReplay(kit); }));
    out.push_back(item("buttonOk", 96, 64, [](K kit, double w, double h) {
        kit.buttonBody(0.0, 0.0, w, h, GREEN);
        kit.label("OK", w / 2.0 - 1.0, h / 2.0 - 2.0, 28.0, EAlign::CENTRE, WHITE, INK, 3.0, w - 16.0);
    }));
    out.push_back(item("buttonCancel", 96, 64, [](K kit, double w, double h) {
        kit.buttonBody(0.0, 0.0, w, h, RED);
        kit.label("Cancel", w / 2.0 - 1.0, h / 2.0 - 2.0, 22.0, EAlign::CENTRE, WHITE, INK, 2.5, w - 16.0);
    }));
    return out;
}

}  // namespace artgen
