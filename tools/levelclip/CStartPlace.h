#pragma once

#include <optional>
#include <string>

#include "platform/geom/cPoint.h"

class cVectorClip;

// Where the vehicle's body origin starts so that it stands on the ground: both wheels
// (centres at the body's markers mcA and mcD, the physics radius) rest a small gap above
// the highest ground beneath them.
class CStartPlace {
public:
    static constexpr double WHEEL_RADIUS = 13.0;
    static constexpr double GAP = 1.0;

    struct Markers {
        cPoint back;   // mcA in the body's frame
        cPoint front;  // mcD
    };

    // The markers of a body clip file (dmCarBody.svg); none if it cannot be read.
    static std::optional<Markers> readMarkers(const std::string& bodySvgPath, std::string& error);

    // The body origin over level x `x` on `ground` (a clip in level space); none when
    // there is no ground below within the search depth.
    static std::optional<cPoint> onGround(const cVectorClip& ground, double x, const Markers& markers);

    // Highest y at which a wheel centred at (x, y) touches the ground, scanning down from
    // `fromY`; none if nothing is met before `toY`.
    static std::optional<double> wheelRestY(const cVectorClip& ground, double x, double fromY, double toY);
};
