/*
 * Small helpers for the platform tests; the comparisons use non-fatal EXPECTs, so one call reports
 * each field that differs.
 */
#pragma once

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "platform/display/cRectangle.h"
#include "platform/display/cTexture.h"
#include "platform/geom/cMatrix.h"

inline cTexture::Ptr solidTexture(int w, int h, unsigned color = 0xFFFFFF) { return cTexture::fromColor(w, h, color); }

inline void expectMatrixNear(const cMatrix& got, const cMatrix& want, double eps = 1e-12) {
    EXPECT_NEAR(got.a, want.a, eps);
    EXPECT_NEAR(got.b, want.b, eps);
    EXPECT_NEAR(got.c, want.c, eps);
    EXPECT_NEAR(got.d, want.d, eps);
    EXPECT_NEAR(got.tx, want.tx, eps);
    EXPECT_NEAR(got.ty, want.ty, eps);
}

/* The default tolerance is looser than the matrix one, 1e-9 against 1e-12; pass eps where a test
   needs another. */
inline void expectRectNear(const cRectangle& got, const cRectangle& want, double eps = 1e-9) {
    EXPECT_NEAR(got.x, want.x, eps);
    EXPECT_NEAR(got.y, want.y, eps);
    EXPECT_NEAR(got.width, want.width, eps);
    EXPECT_NEAR(got.height, want.height, eps);
}
