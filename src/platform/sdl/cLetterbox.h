#pragma once

#include <algorithm>

#include "platform/geom/cPoint.h"

// Where a stage of a fixed size lies in a window of another size: scaled by the one factor
// at which it fills the window in one direction and fits in the other, centred, with equal
// black bars on the spare sides. Window positions are in the window's pixels.
struct cLetterbox {
    double scale = 1.0;
    double offsetX = 0.0;
    double offsetY = 0.0;

    // A stage or window without area gives the identity (nothing sensible to fit).
    static cLetterbox fit(int stageWidth, int stageHeight, int windowWidth, int windowHeight) {
        cLetterbox box;
        if (stageWidth <= 0 || stageHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) return box;
        box.scale = std::min(static_cast<double>(windowWidth) / stageWidth,
                             static_cast<double>(windowHeight) / stageHeight);
        box.offsetX = (windowWidth - stageWidth * box.scale) / 2.0;
        box.offsetY = (windowHeight - stageHeight * box.scale) / 2.0;
        return box;
    }

    cPoint toStage(double windowX, double windowY) const {
        return {(windowX - offsetX) / scale, (windowY - offsetY) / scale};
    }
    cPoint toWindow(double stageX, double stageY) const {
        return {stageX * scale + offsetX, stageY * scale + offsetY};
    }
    bool identity() const { return scale == 1.0 && offsetX == 0.0 && offsetY == 0.0; }
};
