#pragma once

#include <string>
#include <vector>

namespace artgen {

struct SPoint {
    double x = 0.0;
    double y = 0.0;
};

// The one place that says where the buggy's parts are. The body pictures, the wheel
// picture, the vehicle clips (markers, death points) and the vehicle contact sheet all
// read these numbers, so pictures and physics agree.
//
// Body space: the origin of the body clip, x toward the front (the front wheel), y down.
// The body picture covers (-40, -40) to (40, 40) of it; a wheel picture covers (-15, -15)
// to (15, 15) of its wheel centre. Standing on flat ground the ground line is
// WHEEL_CENTRE_Y + WHEEL_RADIUS below the body origin.
class CVehicleGeometry {
public:
    static constexpr int BODY_PICTURE_LEFT = -40;
    static constexpr int BODY_PICTURE_TOP = -40;
    static constexpr int BODY_PICTURE_SIZE = 80;
    static constexpr int WHEEL_PICTURE_LEFT = -15;
    static constexpr int WHEEL_PICTURE_TOP = -15;
    static constexpr int WHEEL_PICTURE_SIZE = 30;

    static constexpr double WHEEL_RADIUS = 13.0;  // the tyre, as the physics rolls it
    static constexpr double WHEEL_CENTRE_X = 24.0;  // both wheels, back at -x, front at +x
    static constexpr double WHEEL_CENTRE_Y = 22.0;
    static constexpr double GROUND_Y = WHEEL_CENTRE_Y + WHEEL_RADIUS;

    // Body frames "basic/b1_0" to "basic/b1_20": the driver leans about his hip by
    // (LEVEL_FRAME - frame) * LEAN_STEP_DEGREES, clockwise on the screen, so frame 0 leans
    // furthest forward, 10 sits upright and 20 leans furthest back.
    static constexpr int FRAME_COUNT = 21;
    static constexpr int LEVEL_FRAME = 10;
    static constexpr double LEAN_STEP_DEGREES = 2.4;

    static SPoint markerA();  // back wheel centre
    static SPoint markerB();  // body, rear
    static SPoint markerC();  // body, front
    static SPoint markerD();  // front wheel centre
    // Points on the roll cage roof and on the top of the body.
    static const std::vector<SPoint>& deathPoints();

    static SPoint driverHip();
    static double leanDegrees(int frame);

    // Outline of the body shell (closed polygon, body space).
    static const std::vector<SPoint>& shellOutline();
    // Centre lines of the roll cage tubes (each a polyline, body space).
    static const std::vector<std::vector<SPoint>>& cageTubes();
    static constexpr double CAGE_TUBE_WIDTH = 3.0;
};

}  // namespace artgen
