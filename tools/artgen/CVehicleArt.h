#pragma once

#include <cairo.h>

#include "CDrawKit.h"

namespace artgen {

// Pictures of the buggy: the 21 body frames ("basic/b1_0" ... "basic/b1_20") and the
// wheel ("basic/wheel"), drawn after CVehicleGeometry.
class CVehicleArt {
public:
    explicit CVehicleArt(const CDrawKit& kit);

    // Into a context whose origin is the frame's top-left corner (80 by 80).
    void drawBody(int frame) const;
    // Into a context whose origin is the frame's top-left corner (30 by 30).
    void drawWheel() const;
    // The whole buggy as the game shows it, body origin at the context's origin.
    void drawVehicle(int frame) const;

private:
    void drawDriver(double leanDegrees) const;
    void drawSuspension() const;

    const CDrawKit& m_kit;
};

}  // namespace artgen
