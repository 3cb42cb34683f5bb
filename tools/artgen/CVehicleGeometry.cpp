#include "CVehicleGeometry.h"

namespace artgen {

SPoint CVehicleGeometry::markerA() { return {-WHEEL_CENTRE_X, WHEEL_CENTRE_Y}; }
SPoint CVehicleGeometry::markerB() { return {-15.0, -2.0}; }
SPoint CVehicleGeometry::markerC() { return {15.0, -2.0}; }
SPoint CVehicleGeometry::markerD() { return {WHEEL_CENTRE_X, WHEEL_CENTRE_Y}; }

const std::vector<SPoint>& CVehicleGeometry::deathPoints() {
    // All at least 34 units above the ground line: a buggy on its wheels never reaches
    // them, even straddling a crest of two 45 degree slopes; one on its back or its nose does.
    static const std::vector<SPoint> POINTS = {
        {-15.0, -34.0}, {-3.0, -34.0}, {9.0, -34.0},   // roof of the roll cage
        {-18.0, -18.0}, {12.0, -20.0},                  // rear and front pillars
        {-35.5, -3.5}, {-29.0, -7.0},                 // rear top, engine cover
        {22.0, -5.0}, {35.0, 1.0},                      // bonnet, nose top
    };
    return POINTS;
}

SPoint CVehicleGeometry::driverHip() { return {-5.0, 1.0}; }

double CVehicleGeometry::leanDegrees(int frame) { return (LEVEL_FRAME - frame) * LEAN_STEP_DEGREES; }

const std::vector<SPoint>& CVehicleGeometry::shellOutline() {
    static const std::vector<SPoint> OUTLINE = {
        {-38.0, 9.0},  {-38.5, -2.0}, {-33.0, -7.5}, {-21.0, -7.5}, {-17.0, 3.0},
        {6.0, 3.0},    {12.0, -6.0},  {22.0, -6.0},  {34.0, -1.0},  {38.5, 5.0},
        {37.0, 11.0},  {30.0, 13.0},  {13.0, 16.0},  {-12.0, 16.0}, {-31.0, 14.0},
    };
    return OUTLINE;
}

const std::vector<std::vector<SPoint>>& CVehicleGeometry::cageTubes() {
    static const std::vector<std::vector<SPoint>> TUBES = {
        {{-20.0, -4.0}, {-15.5, -32.5}, {9.0, -32.5}, {14.0, -6.0}},  // hoop and roof
        {{-15.5, -32.5}, {-28.0, -7.0}},                                // rear brace
    };
    return TUBES;
}

}  // namespace artgen
