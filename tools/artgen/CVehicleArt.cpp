#include "CVehicleArt.h"

#include <cmath>

#include "CVehicleGeometry.h"

namespace artgen {

namespace {

const SColour BODY_RED = SColour::rgb(228, 62, 38);
const SColour CAGE_GREY = SColour::rgb(70, 74, 82);
const SColour SUIT_BLUE = SColour::rgb(46, 104, 196);
const SColour HELMET_YELLOW = SColour::rgb(255, 206, 40);
const SColour TYRE_BLACK = SColour::rgb(44, 44, 48);
const SColour RIM_GREY = SColour::rgb(200, 204, 212);
const SColour SKIN = SColour::rgb(246, 196, 150);

void polyPath(cairo_t* cr, const std::vector<SPoint>& points, bool close) {
    cairo_new_path(cr);
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i == 0) {
            cairo_move_to(cr, points[i].x, points[i].y);
        } else {
            cairo_line_to(cr, points[i].x, points[i].y);
        }
    }
    if (close) {
        cairo_close_path(cr);
    }
}

}  // namespace

CVehicleArt::CVehicleArt(const CDrawKit& kit) : m_kit(kit) {}

void CVehicleArt::drawSuspension() const {
    cairo_t* cr = m_kit.cr();
    const SPoint a = CVehicleGeometry::markerA();
    const SPoint d = CVehicleGeometry::markerD();
    // Swing arms from the shell to the wheel hubs, with a coil spring above each.
    const SPoint arms[2][2] = {{{-12.0, 12.0}, a}, {{11.0, 12.0}, d}};
    for (const auto& arm : arms) {
        cairo_new_path(cr);
        cairo_move_to(cr, arm[0].x, arm[0].y);
        cairo_line_to(cr, arm[1].x, arm[1].y);
        m_kit.stroke(CAGE_GREY.shade(-0.5), 5.0, true);
        m_kit.stroke(CAGE_GREY.shade(0.25), 2.6);
    }
    const SPoint springs[2][2] = {{{-20.0, 2.0}, {a.x + 3.0, a.y - 4.0}},
                                  {{19.0, 2.0}, {d.x - 3.0, d.y - 4.0}}};
    for (const auto& spring : springs) {
        const double dx = spring[1].x - spring[0].x;
        const double dy = spring[1].y - spring[0].y;
        const double length = std::hypot(dx, dy);
        const double nx = -dy / length;
        const double ny = dx / length;
        cairo_new_path(cr);
        const int turns = 8;
        for (int i = 0; i <= turns; ++i) {
            const double t = static_cast<double>(i) / turns;
            const double side = (i % 2 == 0) ? -2.6 : 2.6;
            const double px = spring[0].x + dx * t + nx * side * (i == 0 || i == turns ? 0.0 : 1.0);
            const double py = spring[0].y + dy * t + ny * side * (i == 0 || i == turns ? 0.0 : 1.0);
            if (i == 0) {
                cairo_move_to(cr, px, py);
            } else {
                cairo_line_to(cr, px, py);
            }
        }
        m_kit.stroke(SColour::rgb(40, 40, 40), 2.8, true);
        m_kit.stroke(SColour::rgb(255, 214, 60), 1.4);
    }
}

void CVehicleArt::drawDriver(double leanDegrees) const {
    cairo_t* cr = m_kit.cr();
    const SPoint hip = CVehicleGeometry::driverHip();
    cairo_save(cr);
    cairo_translate(cr, hip.x, hip.y);
    cairo_rotate(cr, leanDegrees * M_PI / 180.0);
    // Torso.
    m_kit.roundedRect(-5.5, -17.0, 11.0, 19.0, 5.0);
    m_kit.fillOutlined(SUIT_BLUE, 1.6);
    // Arm reaching for the steering wheel.
    cairo_new_path(cr);
    cairo_move_to(cr, 1.0, -13.0);
    cairo_line_to(cr, 9.0, -6.5);
    cairo_line_to(cr, 15.0, -9.5);
    m_kit.stroke(SUIT_BLUE.shade(-0.6), 5.2, true);
    m_kit.stroke(SUIT_BLUE.shade(0.1), 3.0);
    m_kit.circle(15.5, -9.5, 2.2);
    m_kit.fillOutlined(SKIN, 1.0);
    // Helmet with visor.
    m_kit.circle(0.5, -24.0, 7.2);
    m_kit.fillOutlined(HELMET_YELLOW, 1.8);
    // A stripe over the crown, then the dark visor at the front.
    cairo_save(cr);
    m_kit.circle(0.5, -24.0, 6.4);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, -7.0, -25.5);
    cairo_curve_to(cr, -3.0, -31.5, 3.0, -31.5, 8.0, -29.0);
    m_kit.stroke(SColour::rgb(230, 40, 30), 2.0);
    cairo_restore(cr);
    m_kit.roundedRect(1.5, -26.0, 6.6, 5.4, 2.4);
    m_kit.fillOutlined(SColour::rgb(50, 80, 130), 1.0);
    cairo_new_path(cr);
    cairo_move_to(cr, 3.0, -24.8);
    cairo_line_to(cr, 6.0, -24.8);
    m_kit.stroke(SColour{1.0, 1.0, 1.0, 0.6}, 0.9);
    cairo_restore(cr);
}

void CVehicleArt::drawBody(int frame) const {
    cairo_t* cr = m_kit.cr();
    cairo_save(cr);
    cairo_translate(cr, -CVehicleGeometry::BODY_PICTURE_LEFT, -CVehicleGeometry::BODY_PICTURE_TOP);

    drawSuspension();
    // Seat behind the driver.
    m_kit.roundedRect(-19.0, -12.0, 7.0, 16.0, 3.0);
    m_kit.fillOutlined(SColour::rgb(60, 60, 64), 1.5);
    drawDriver(CVehicleGeometry::leanDegrees(frame));
    // Steering column and wheel.
    cairo_new_path(cr);
    cairo_move_to(cr, 14.0, -3.0);
    cairo_line_to(cr, 10.0, -11.0);
    m_kit.stroke(CAGE_GREY.shade(-0.4), 2.2);
    // The shell.
    std::vector<SPoint> shell = CVehicleGeometry::shellOutline();
    polyPath(cr, shell, true);
    m_kit.fillOutlined(BODY_RED, 2.2, true);
    cairo_save(cr);
    cairo_clip(cr);
    // Racing stripe and a darker belly.
    cairo_new_path(cr);
    cairo_rectangle(cr, -40.0, 4.5, 80.0, 3.5);
    m_kit.fillFlat(SColour::rgb(255, 250, 240, 0.9));
    cairo_new_path(cr);
    cairo_rectangle(cr, -40.0, 11.5, 80.0, 6.0);
    m_kit.fillFlat(SColour::rgb(0, 0, 0, 0.18));
    cairo_restore(cr);
    cairo_new_path(cr);
    // Engine grille and exhaust at the back.
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, -31.0 + i * 3.5, -4.5);
        cairo_line_to(cr, -31.0 + i * 3.5, 1.5);
        m_kit.stroke(BODY_RED.shade(-0.55), 1.3);
    }
    m_kit.roundedRect(-40.0, 5.0, 5.0, 3.2, 1.2);
    m_kit.fillOutlined(SColour::rgb(150, 150, 156), 1.0);
    // Headlight.
    m_kit.circle(34.5, 3.5, 2.0);
    m_kit.fillOutlined(SColour::rgb(255, 245, 170), 1.0);
    // Roll cage over everything.
    for (const auto& tube : CVehicleGeometry::cageTubes()) {
        polyPath(cr, tube, false);
        m_kit.stroke(CAGE_GREY.shade(-0.55), CVehicleGeometry::CAGE_TUBE_WIDTH + 1.6, true);
        m_kit.stroke(CAGE_GREY.shade(0.2), CVehicleGeometry::CAGE_TUBE_WIDTH - 0.6);
    }
    cairo_restore(cr);
}

void CVehicleArt::drawWheel() const {
    cairo_t* cr = m_kit.cr();
    cairo_save(cr);
    cairo_translate(cr, -CVehicleGeometry::WHEEL_PICTURE_LEFT, -CVehicleGeometry::WHEEL_PICTURE_TOP);
    const double r = CVehicleGeometry::WHEEL_RADIUS;
    // Knobbly tyre: the outline's outer edge lies on the physics radius.
    cairo_new_path(cr);
    const int knobs = 14;
    for (int i = 0; i < knobs * 2; ++i) {
        const double a0 = i * M_PI / knobs;
        const double radius = (i % 2 == 0) ? r - 0.8 : r - 2.0;
        cairo_arc(cr, 0.0, 0.0, radius, a0, a0 + M_PI / knobs);
    }
    cairo_close_path(cr);
    m_kit.fillLit(TYRE_BLACK, true);
    m_kit.stroke(SColour::rgb(16, 16, 18), 1.6);
    m_kit.circle(0.0, 0.0, r - 4.2);
    m_kit.fillFlat(TYRE_BLACK.shade(-0.3));
    // Rim with five spokes, so the turning is seen.
    m_kit.circle(0.0, 0.0, r - 5.2);
    m_kit.fillOutlined(RIM_GREY, 1.2);
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2.0 * M_PI / 5.0 - M_PI / 2.0;
        cairo_new_path(cr);
        cairo_move_to(cr, 0.0, 0.0);
        cairo_line_to(cr, std::cos(a) * (r - 5.6), std::sin(a) * (r - 5.6));
        m_kit.stroke(SColour::rgb(90, 94, 104), 2.2);
    }
    m_kit.circle(0.0, 0.0, 2.4);
    m_kit.fillOutlined(SColour::rgb(228, 62, 38), 1.0);
    cairo_restore(cr);
}

void CVehicleArt::drawVehicle(int frame) const {
    cairo_t* cr = m_kit.cr();
    cairo_save(cr);
    cairo_translate(cr, CVehicleGeometry::BODY_PICTURE_LEFT, CVehicleGeometry::BODY_PICTURE_TOP);
    drawBody(frame);
    cairo_restore(cr);
    for (const SPoint& centre : {CVehicleGeometry::markerA(), CVehicleGeometry::markerD()}) {
        cairo_save(cr);
        cairo_translate(cr, centre.x + CVehicleGeometry::WHEEL_PICTURE_LEFT,
                        centre.y + CVehicleGeometry::WHEEL_PICTURE_TOP);
        drawWheel();
        cairo_restore(cr);
    }
}

}  // namespace artgen
