// Rules of the game mode that need no running level: the matrix reading of the builder, the
// rectangle tests of the pickups and the finish, and the controls' key mask.
#include <gtest/gtest.h>

#include <cmath>

#include "cGame.h"
#include "tovrin/CVehicle.h"

namespace {
constexpr double PI = 3.14159265358979323846;
}

// Each row gives the four linear parts of a matrix and the reading expected from them; translation
// plays no part in the expected values.
TEST(GameTransform, MatrixGivesScalesAndSkews) {
    struct Case {
        const char* what;
        double a, b, c, d;
        double scaleX, scaleY, skewX, skewY;
    };
    // An angle in radians; the turned row is a pure rotation by it, so both skews must come back
    // as 0.5 with unit scales.
    const double t = 0.5;
    // The rows fit scales taken as the lengths of (a, b) and (c, d), skewY as atan2(b, a) and
    // skewX as atan2(d, c) - PI/2. Mirrored gives atan2(0, -1) = PI for skewY. All zero gives
    // atan2(0, 0) = 0, hence 0 for skewY but -PI/2 for skewX.
    const Case cases[] = {
        {"identity", 1, 0, 0, 1, 1, 1, 0, 0},
        {"turned", std::cos(t), std::sin(t), -std::sin(t), std::cos(t), 1, 1, t, t},
        {"mirrored", -1, 0, 0, 1, 1, 1, 0, PI},
        {"stretched", 2, 0, 0, 3, 2, 3, 0, 0},
        {"all zero", 0, 0, 0, 0, 0, 0, -PI / 2, 0},
    };
    for (const Case& k : cases) {
        cGame::cTransform r = cGame::getTransformFromMatrix(k.a, k.b, k.c, k.d, 5, 6);
        EXPECT_NEAR(r.scaleX, k.scaleX, 1e-12) << k.what;
        EXPECT_NEAR(r.scaleY, k.scaleY, 1e-12) << k.what;
        EXPECT_NEAR(r.skewX, k.skewX, 1e-12) << k.what;
        EXPECT_NEAR(r.skewY, k.skewY, 1e-12) << k.what;
        // The comparison is exact because a rotation is expressed through two equal skews, never
        // through rot, even in the turned row.
        EXPECT_EQ(r.rot, 0.0) << k.what;
    }
}

// Checks the reading and cMatrix::compose against each other, so the two must keep the same sign
// and order conventions for skews.
TEST(GameTransform, ComposedTransformGivesBackTheNodeMatrix) {
    // A sheared, unequally scaled matrix: composing the parts must give the matrix itself.
    const double a = 0.5294952392578125, b = -0.25, c = 0.75, d = 1.125;
    // The axes (a, b) and (c, d) have lengths of about 0.586 and 1.352, and their dot product is
    // about 0.116 rather than 0. No single rotation with scales fits, so the two skews have to
    // differ.
    cGame::cTransform r = cGame::getTransformFromMatrix(a, b, c, d, 0, 0);
    cMatrix m = cMatrix::compose(0, 0, r.scaleX, r.scaleY, r.skewX, r.skewY, r.rot);
    EXPECT_NEAR(m.a, a, 1e-12);
    EXPECT_NEAR(m.b, b, 1e-12);
    EXPECT_NEAR(m.c, c, 1e-12);
    EXPECT_NEAR(m.d, d, 1e-12);
}

TEST(GameRectangles, PickupsCountTouchingEdgesTheFinishNeedsArea) {
    struct Case {
        const char* what;
        cRectangle other;
        bool pickup;
        bool finish;
    };
    // Covers x from 0 to 50 and y from 0 to 70; the rows below are placed against these edges.
    const cRectangle box(0, 0, 50, 70);
    // A rectangle starting at x = 50 shares just the edge with the box: the overlap is 0 wide,
    // enough for a pickup but not for the finish. A zero-sized rectangle inside the box has no
    // area either, so it too counts for pickups alone.
    const Case cases[] = {
        {"inside", {10, 10, 5, 5}, true, true},
        {"overlapping", {40, 60, 30, 30}, true, true},
        {"touching the right edge", {50, 10, 20, 20}, true, false},
        {"touching the bottom edge", {10, 70, 20, 20}, true, false},
        {"touching a corner", {50, 70, 10, 10}, true, false},
        {"just apart", {50.001, 10, 20, 20}, false, false},
        {"a point inside", {25, 35, 0, 0}, true, false},
        {"a point on the edge", {0, 35, 0, 0}, true, false},
        {"a point outside", {-1, 35, 0, 0}, false, false},
        {"holding the box", {-10, -10, 100, 100}, true, true},
        {"zero width across the box", {25, -10, 0, 100}, true, false},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(cGame::isQuadsColladed(box, k.other), k.pickup) << k.what;
        // The pickup test must not depend on the order of its arguments.
        EXPECT_EQ(cGame::isQuadsColladed(k.other, box), k.pickup) << k.what << " (swapped)";
        EXPECT_EQ(cGame::isAreaOverlapping(box, k.other), k.finish) << k.what;
    }
    // No finish in the description: (0, 0, 0, 0) never overlaps.
    EXPECT_FALSE(cGame::isAreaOverlapping(cRectangle(-30, -30, 50, 70), cRectangle(0, 0, 0, 0)));
}

TEST(GameControls, MaskTableForTouchAndKeys) {
    using V = CVehicle;
    struct Case {
        const char* what;
        // Slots 0 and 1 drive, 2 is up and 3 is down; keys use the same order with Right, Left,
        // Up, Down.
        std::array<bool, 4> touch;
        std::array<bool, 4> keys;
        // Turning swaps accelerate with brake and back with forward, but the picture step keeps
        // its sign. When both slots of a pair are held, accelerate wins even when turned.
        bool turned;
        int mask;
        int step;  // picture step from a frame of 10 (no drift there)
    };
    const Case cases[] = {
        {"nothing", {}, {}, false, 0, 0},
        {"slot 0", {true, false, false, false}, {}, false, V::KM_ACCELERATE, 0},
        {"slot 1", {false, true, false, false}, {}, false, V::KM_BRAKE, 0},
        {"both drive", {true, true, false, false}, {}, false, V::KM_ACCELERATE, 0},
        {"slot 0 turned", {true, false, false, false}, {}, true, V::KM_BRAKE, 0},
        {"slot 1 turned", {false, true, false, false}, {}, true, V::KM_ACCELERATE, 0},
        {"both drive turned", {true, true, false, false}, {}, true, V::KM_ACCELERATE, 0},
        {"down", {false, false, false, true}, {}, false, V::KM_MOVE_BODY_BACK, 1},
        {"up", {false, false, true, false}, {}, false, V::KM_MOVE_BODY_FORWARD, -1},
        {"down and up", {false, false, true, true}, {}, false, V::KM_MOVE_BODY_BACK, 1},
        {"down turned", {false, false, false, true}, {}, true, V::KM_MOVE_BODY_FORWARD, 1},
        {"up turned", {false, false, true, false}, {}, true, V::KM_MOVE_BODY_BACK, -1},
        {"Right arrow", {}, {true, false, false, false}, false, V::KM_ACCELERATE, 0},
        {"Left arrow", {}, {false, true, false, false}, false, V::KM_BRAKE, 0},
        {"Left arrow turned", {}, {false, true, false, false}, true, V::KM_ACCELERATE, 0},
        {"Right arrow turned", {}, {true, false, false, false}, true, V::KM_BRAKE, 0},
        {"Down arrow", {}, {false, false, false, true}, false, V::KM_MOVE_BODY_BACK, 1},
        {"Up arrow turned", {}, {false, false, true, false}, true, V::KM_MOVE_BODY_BACK, -1},
        // Each source gives one drive bit: touch brake and key accelerate are joined.
        {"touch 1, Right arrow", {false, true, false, false}, {true, false, false, false}, false,
         V::KM_BRAKE | V::KM_ACCELERATE, 0},
        // Touch down with the Up arrow: both lean bits, the keyboard's picture step.
        {"touch down, Up arrow", {false, false, false, true}, {false, false, true, false}, false,
         V::KM_MOVE_BODY_BACK | V::KM_MOVE_BODY_FORWARD, -1},
    };
    for (const Case& k : cases) {
        // 99 is no valid step, so a call that left step unwritten would fail the check below.
        int step = 99;
        EXPECT_EQ(cGame::controlMask(k.touch, k.keys, k.turned, 10, step), k.mask) << k.what;
        EXPECT_EQ(step, k.step) << k.what;
    }
}

TEST(GameControls, PictureDriftsTowardTheRestFrame) {
    const std::array<bool, 4> none{};
    struct Case {
        int frame;
        int step;
    };
    // Frames 9 and 11 pin the rest frame to 10: below it the step is 1, above it -1, and on it 0.
    for (Case k : {Case{0, 1}, Case{1, 1}, Case{9, 1}, Case{10, 0}, Case{11, -1}, Case{20, -1}}) {
        int step = 99;
        cGame::controlMask(none, none, false, k.frame, step);
        EXPECT_EQ(step, k.step) << "frame " << k.frame;
    }
    // A held lean wins over the drift.
    int step = 0;
    // At frame 5 the drift alone would give 1, so -1 can come only from the held up slot.
    cGame::controlMask({false, false, true, false}, none, false, 5, step);
    EXPECT_EQ(step, -1);
}
