#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/vector/cSvgReader.h"
#include "platform/vector/cVectorShape.h"

namespace {

void expectMatrixNear(const cMatrix& got, const cMatrix& want, const std::string& what) {
    constexpr double TOL = 1e-12;
    EXPECT_NEAR(got.a, want.a, TOL) << what;
    EXPECT_NEAR(got.b, want.b, TOL) << what;
    EXPECT_NEAR(got.c, want.c, TOL) << what;
    EXPECT_NEAR(got.d, want.d, TOL) << what;
    EXPECT_NEAR(got.tx, want.tx, TOL) << what;
    EXPECT_NEAR(got.ty, want.ty, TOL) << what;
}

cVectorShape pathShape(const std::string& d) {
    std::vector<cVectorShape::Contour> contours;
    std::string error;
    EXPECT_TRUE(cSvgReader::parsePath(d, contours, error)) << d << ": " << error;
    return cVectorShape(std::move(contours));
}

}  // namespace

TEST(SvgTransform, EveryFormAndLists) {
    const double r = std::sqrt(0.5);
    const double t30 = std::tan(std::numbers::pi / 6);
    struct Case {
        const char* text;
        cMatrix want;
    };
    const Case cases[] = {
        {"", {}},
        {"translate(10)", {1, 0, 0, 1, 10, 0}},
        {"translate(10,-5)", {1, 0, 0, 1, 10, -5}},
        {"  translate( 10 , -5 )  ", {1, 0, 0, 1, 10, -5}},
        {"scale(2)", {2, 0, 0, 2, 0, 0}},
        {"scale(2 -3)", {2, 0, 0, -3, 0, 0}},
        {"rotate(90)", {0, 1, -1, 0, 0, 0}},
        {"rotate(90 10 0)", {0, 1, -1, 0, 10, -10}},
        {"skewX(30)", {1, 0, t30, 1, 0, 0}},
        {"skewY(30)", {1, t30, 0, 1, 0, 0}},
        {"matrix(1 2 3 4 5 6)", {1, 2, 3, 4, 5, 6}},
        {"matrix(1,2,3,4,5,6)", {1, 2, 3, 4, 5, 6}},
        // A list applies its rightmost transform first.
        {"translate(10) scale(2)", {2, 0, 0, 2, 10, 0}},
        {"scale(2),translate(10)", {2, 0, 0, 2, 20, 0}},
        {"translate(100,0) scale(-1,1) rotate(45)", {-r, r, r, r, 100, 0}},
        // SVG number syntax: signs as separators, a second point starts a new number, exponents.
        {"translate(-1-2)scale(.5.5)", {0.5, 0, 0, 0.5, -1, -2}},
        {"matrix(1e0 0 0 1E0 2.5e1 -1e-1)", {1, 0, 0, 1, 25, -0.1}},
        {"translate(+3.,4.e1)", {1, 0, 0, 1, 3, 40}},
    };
    for (const Case& c : cases) {
        cMatrix m;
        std::string error;
        ASSERT_TRUE(cSvgReader::parseTransform(c.text, m, error)) << c.text << ": " << error;
        expectMatrixNear(m, c.want, c.text);
    }
    for (const char* bad : {"twist(30)", "translate(1,2,3)", "rotate(1 2)", "matrix(1 2 3)", "translate(1",
                            "translate(a)", "scale()", "(1)", "translate(1e400)"}) {
        cMatrix m;
        std::string error;
        EXPECT_FALSE(cSvgReader::parseTransform(bad, m, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(SvgPath, LinesInEveryNotation) {
    // The same 10 by 10 square, written in many ways.
    for (const char* d : {"M0,0 H10 V10 H0 Z", "m0 0 h10 v10 h-10 z", "M0,0L10,0 10,10 0,10z", "M0 0 10 0 10 10 0 10",
                          "m0 0 10 0 0 10 -10 0z", "M0-0L10-0L10 10L0 10Z", "M 0 0 L 1e1 0 L 10 1E1 L .0 10 Z"}) {
        cVectorShape s = pathShape(d);
        ASSERT_EQ(s.contours().size(), 1u) << d;
        EXPECT_TRUE(s.contains({5, 5})) << d;
        EXPECT_TRUE(s.contains({0.1, 9.9})) << d;
        EXPECT_FALSE(s.contains({10.1, 5})) << d;
        EXPECT_FALSE(s.contains({5, -0.1})) << d;
    }
    // "10.5.5" is two numbers, 10.5 and .5.
    std::vector<cVectorShape::Contour> contours;
    std::string error;
    ASSERT_TRUE(cSvgReader::parsePath("M10.5.5L-3-4", contours, error)) << error;
    ASSERT_EQ(contours.size(), 1u);
    EXPECT_EQ(contours[0][0], cPoint(10.5, 0.5));
    EXPECT_EQ(contours[0][1], cPoint(-3, -4));
    // Each moveto starts a contour; a hole cut by a reversed inner square.
    cVectorShape ring = pathShape("M0 0h40v40h-40z M10 10v20h20v-20z");
    EXPECT_EQ(ring.contours().size(), 2u);
    EXPECT_TRUE(ring.contours().size() == 2 && ring.contains({5, 5}));
    EXPECT_FALSE(ring.contains({20, 20}));
    // After a close, a drawing command goes on from the subpath's start.
    ASSERT_TRUE(cSvgReader::parsePath("M5 5 L10 5 L10 10 Z l 3 0", contours, error)) << error;
    ASSERT_EQ(contours.size(), 2u);
    EXPECT_EQ(contours[1][0], cPoint(5, 5));
    EXPECT_EQ(contours[1][1], cPoint(8, 5));
}

TEST(SvgPath, CurvesAreFlattenedFinely) {
    struct Probe {
        double x, y;
        bool inside;
    };
    struct Case {
        const char* d;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        // Cubic bulging up to y = -7.5 at its middle (5, -7.5).
        {"M0 0 C0 -10 10 -10 10 0 Z", {{5, -7.4, true}, {5, -7.6, false}, {5, 0.1, false}}},
        {"m0 0 c0 -10 10 -10 10 0 z", {{5, -7.4, true}, {5, -7.6, false}}},
        // S reflects the last control point: the second lobe bulges down to y = 7.5 at x = 15.
        {"M0 0 C0 -10 10 -10 10 0 S20 10 20 0 Z", {{5, -7.4, true}, {15, 7.4, true}, {15, 7.6, false}}},
        // S without a cubic before it uses the current point as its first control.
        {"M0 0 S10 -10 10 0 Z", {{7, -3, true}, {2, -5, false}}},
        // Quadratic up to y = -5 at (5, -5); T mirrors it below.
        {"M0 0 Q5 -10 10 0 Z", {{5, -4.9, true}, {5, -5.1, false}}},
        {"M0 0 Q5 -10 10 0 T20 0 Z", {{5, -4.9, true}, {15, 4.9, true}, {15, 5.1, false}}},
        {"M0 0 q5 -10 10 0 t10 0 z", {{15, 4.9, true}, {15, 5.1, false}}},
        // Half circle of radius 10 about (10, 0) drawn clockwise on the screen: through (10, -10).
        {"M0 0 A10 10 0 0 1 20 0 Z", {{10, -9.9, true}, {10, -10.1, false}, {10, 1, false}, {3, -7, true}}},
        // The other sweep goes through (10, 10).
        {"M0 0 A10 10 0 0 0 20 0 Z", {{10, 9.9, true}, {10, -1, false}}},
        // Radii too small are grown to reach; flags written without separators.
        {"M0 0 A1 1 0 0120 0 Z", {{10, -9.9, true}, {10, -10.1, false}}},
        // Large arc of a circle of radius 10 through both ends 12 apart: the far side of the centre.
        {"M0 0 A10 10 0 1 1 12 0 Z", {{6, -17.9, true}, {6, -18.1, false}, {6, -0.1, true}, {6, 1.9, false}}},
        // Zero radius draws a straight line.
        {"M0 0 A0 5 0 0 1 10 0 L10 10 L0 10 Z", {{5, 0.1, true}, {5, -0.1, false}}},
    };
    for (const Case& c : cases) {
        cVectorShape s = pathShape(c.d);
        for (const Probe& p : c.probes) {
            EXPECT_EQ(s.contains({p.x, p.y}), p.inside) << c.d << " at " << p.x << "," << p.y;
        }
    }
    // Half of an ellipse (half axes 20 and 5) turned by 45 degrees, cut along its long axis
    // from (0, 0) to (28.28, 28.28); drawn clockwise on the screen, it bulges toward +x, -y.
    cVectorShape tilted = pathShape("M0 0 a20 5 45 0 1 28.2842712 28.2842712 Z");
    EXPECT_TRUE(tilted.contains({15.5, 12.5}));
    EXPECT_TRUE(tilted.contains({17.5, 10.9}));   // 4.8 from the centre along the short axis
    EXPECT_FALSE(tilted.contains({17.8, 10.5}));  // 5.2 from it
    EXPECT_FALSE(tilted.contains({12.5, 15.5}));  // the other side of the cut
    EXPECT_FALSE(tilted.contains({20, 10}));
}

TEST(SvgPath, BadDataIsReported) {
    const char* cases[] = {
        "L10 10",             // no moveto first
        "10 10",              // numbers with no command
        "M0 0 L10",           // a number short
        "M0 0 X5 5",          // unknown command
        "M0 0 L10 10 e",      // a letter that is no command
        "M0 0 A10 10 0 2 1 20 0",  // bad flag
        "M0 0 Q 5",           // a pair short
        "M 1e999 0",          // out of range
        "M0 0 L10 0 Z 5 5",   // numbers after a close
        "M0 0 L 1..",         // a point that starts no number
    };
    for (const char* d : cases) {
        std::vector<cVectorShape::Contour> contours;
        std::string error;
        EXPECT_FALSE(cSvgReader::parsePath(d, contours, error)) << d;
        EXPECT_NE(error.find("position"), std::string::npos) << d << ": " << error;
        EXPECT_TRUE(contours.empty()) << d;
    }
    std::vector<cVectorShape::Contour> contours;
    std::string error;
    EXPECT_TRUE(cSvgReader::parsePath("", contours, error));
    EXPECT_TRUE(cSvgReader::parsePath("  \n ", contours, error));
    EXPECT_TRUE(contours.empty());
}

TEST(SvgDocument, TextFailuresNameTheSource) {
    struct Case {
        const char* text;
        std::vector<std::string> mentions;
    };
    const Case cases[] = {
        {"", {"mem.svg", "malformed XML"}},
        {"<svg><g></svg>", {"mem.svg", "malformed XML", "line 1"}},
        {"<svg>\n<path id=\"p\" d=\"M0 0 L\"/></svg>", {"mem.svg", "<path id=\"p\">", "line 2", "\"d\""}},
        {"<svg><path/></svg>", {"mem.svg", "<path>", "\"d\" is missing"}},
        {"<svg><polygon id=\"q\" points=\"0 0 10\"/></svg>", {"<polygon id=\"q\">", "\"points\"", "odd"}},
        {"<svg><rect width=\"-2\" height=\"3\"/></svg>", {"<rect>", "negative"}},
        {"<svg><rect height=\"3\"/></svg>", {"<rect>", "\"width\" is missing"}},
        {"<svg><rect width=\"3em\" height=\"3\"/></svg>", {"<rect>", "\"width\""}},
        {"<svg><circle id=\"c\" r=\"x\"/></svg>", {"<circle id=\"c\">", "\"r\""}},
        {"<svg><g id=\"a\"><g id=\"b\" transform=\"spin(3)\"/></g></svg>", {"<g id=\"b\">", "\"transform\"", "spin"}},
        {"<svg><rect width=\"1\" height=\"1\" transform=\"scale(1,2,3)\"/></svg>", {"<rect>", "\"transform\""}},
        {"<html/>", {"mem.svg", "<html>", "not <svg>"}},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(cSvgReader::read(c.text, "mem.svg", error), nullptr) << c.text;
        for (const std::string& m : c.mentions) {
            EXPECT_NE(error.find(m), std::string::npos) << c.text << " -> " << error << " lacks " << m;
        }
    }
    // Groups nested beyond any sensible depth are refused, not followed down the stack.
    std::string deep = "<svg>";
    for (int i = 0; i < 5000; ++i) {
        deep += "<g>";
    }
    for (int i = 0; i < 5000; ++i) {
        deep += "</g>";
    }
    deep += "</svg>";
    std::string error;
    EXPECT_EQ(cSvgReader::read(deep, "deep.svg", error), nullptr);
    EXPECT_NE(error.find("nested deeper"), std::string::npos) << error;
}

TEST(SvgDocument, FarCoordinatesAreRefusedNamingTheElement) {
    struct Case {
        const char* text;
        std::vector<std::string> mentions;  // empty: the file is read
    };
    const Case cases[] = {
        // Far beyond any level, and a span that no grid can be laid over.
        {"<svg><g id=\"mcHit\"><path id=\"p\" d=\"M5,0H1e308-1e308\"/></g></svg>",
         {"far.svg", "<path id=\"p\">", "beyond 10000000 units", "clip \"mcHit\""}},
        {"<svg>\n<polygon points=\"0,0 2e7,0 0,1\"/></svg>", {"<polygon>", "line 2", "the file's root"}},
        // In range in its own clip, out of range once the clip's scale is applied.
        {"<svg><g id=\"big\" transform=\"scale(1e6)\"><rect width=\"20\" height=\"1\"/></g></svg>",
         {"<rect>", "(2e+07, 0)", "the file's root"}},
        // A clip's origin, where the game reads a marker, is bounded too.
        {"<svg><g id=\"mcVehiclePlace\" transform=\"translate(0,3e7)\"/></svg>", {"<g id=\"mcVehiclePlace\">"}},
        {"<svg><g transform=\"scale(1e300)\"><g transform=\"scale(1e300)\"><circle r=\"1\"/></g></g></svg>",
         {"<circle>", "beyond"}},
        // Right on the bound is still read; so are edges of subnormal height.
        {"<svg><g id=\"mcHit\"><polygon points=\"-1e7,0 1e7,0 0,1e7\"/></g></svg>", {}},
        {"<svg><polygon points=\"2,1e-320 4,0\"/></svg>", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        const cVectorClip::Ptr clip = cSvgReader::read(c.text, "far.svg", error);
        if (c.mentions.empty()) {
            ASSERT_NE(clip, nullptr) << error;
            EXPECT_FALSE(clip->hitTestPoint(3, -1));
            continue;
        }
        EXPECT_EQ(clip, nullptr);
        for (const std::string& m : c.mentions) {
            EXPECT_NE(error.find(m), std::string::npos) << error << " lacks " << m;
        }
    }
}
