#pragma once

// Drive and lean values of a vehicle. CVehicle::getDefaultVehicleParam gives the defaults;
// the caller changes what it wants and hands the record to setVehicleParam, which copies it.
struct CVehicleParam {
    double accPercMult = 9.8 * 4;       // multiplier of the lean push
    double normalYLimit = 0.4;          // lean only while the body normal's y > -normalYLimit
    double koeffPrimary = 1.3;          // push on the leading wheel, only while it is in the air
    double koeffSecondary = 0.7;        // opposite push on the other wheel, always
    double accPercBase = 0.6;           // share of the lean strength independent of the slope
    double accelerateForwardWheel = 0;  // front wheel drive while accelerating
    double accelerateBackWheel = 50;    // back wheel drive while accelerating
    double brakeForwardWheel = 0;       // front wheel drive while braking
    double brakeBackWheel = 0;          // back wheel drive while braking
};
