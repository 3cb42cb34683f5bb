/*
 * Builds clip trees from the SVG files in the test data folder and checks their structure,
 * matrices, hit areas and error messages. Each test makes its own library and asks it for clips by
 * class name; create gives back a tree, or null with the reason in lastError. The expected numbers
 * mirror the drawings in that folder, so a change to an SVG there has to be matched here. Points
 * are probed in a clip's local space, and child clips count towards their parent's hit area.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/vector/cClipLibrary.h"
#include "platform/vector/cVectorShape.h"

namespace {

// Built from the source folder, so the tests find their drawings whatever directory they are run
// from.
const std::string DATA = std::string(ROVANEL_SOURCE_DIR) + "/tests/vector/data";

void expectNear(const cPoint& got, const cPoint& want, double tol = 1e-9) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
}

}  // namespace

TEST(ClipLibrary, GroupsBecomeNamedChildClips) {
    cClipLibrary library(DATA);
    auto clip = library.create("exTestVehicle");
    ASSERT_TRUE(clip) << library.lastError();
    EXPECT_TRUE(library.lastError().empty());
    EXPECT_EQ(clip->name(), "");
    EXPECT_EQ(clip->parent(), nullptr);
    auto body = clip->getChildByName("dmCarBody");
    ASSERT_TRUE(body);
    EXPECT_EQ(body->x(), 40);
    EXPECT_EQ(body->y(), 40);
    const char* markers[] = {"mcA", "mcB", "mcC", "mcD", "mcDeathPoints"};
    for (std::size_t i = 0; i < 5; ++i) {
        ASSERT_TRUE(body->getChildByName(markers[i])) << markers[i];
        EXPECT_EQ(body->childAt(i)->name(), markers[i]);  // document order
    }
    // The clip has no parent, so global coordinates here are the clip's own: the marker's position
    // goes through the body's matrix only.
    expectNear(body->localToGlobal({body->getChildByName("mcA")->x(), body->getChildByName("mcA")->y()}), {10, 60});
    EXPECT_EQ(body->getChildByName("mcB")->x(), -10);
    EXPECT_EQ(body->getChildByName("mcC")->x(), 10);
    EXPECT_EQ(body->getChildByName("mcC")->y(), 0);
    auto deaths = body->getChildByName("mcDeathPoints");
    // Has to be an ASSERT, as the lines below reach for the second child.
    ASSERT_EQ(deaths->numChildren(), 3u);
    EXPECT_EQ(deaths->childAt(1)->name(), "");  // a group without id
    EXPECT_EQ(deaths->childAt(1)->y(), -18);

    // Each group's parts follow the decomposition, and compose back to its matrix.
    struct Case {
        const char* name;
        // Scales are the lengths of the matrix columns and skews their angles in degrees: scaleX =
        // hypot(a, b), skewY = atan2(b, a), scaleY = hypot(c, d), skewX = atan2(-c, d). For
        // "list", a = -r and b = r give length 1 at 135 degrees, while c = d = r give length 1 at
        // -45.
        double scaleX, scaleY, skewX, skewY;
        cMatrix matrix;
    };
    // Tangents of 30 and of minus 20 degrees; t20 is negative, which is why leanY expects a skewY
    // of -20.
    const double t30 = std::tan(std::numbers::pi / 6), t20 = std::tan(-std::numbers::pi / 9);
    const double r = std::sqrt(0.5);
    const Case cases[] = {
        {"turned", 1, 1, 90, 90, {0, 1, -1, 0, 0, 0}},
        {"scaled", 2, 2, 0, 0, {2, 0, 0, 2, 0, 0}},
        {"stretched", 2, 3, 180, 0, {2, 0, 0, -3, 0, 0}},
        {"leanX", 1, std::hypot(t30, 1.0), -30, 0, {1, 0, t30, 1, 0, 0}},
        {"leanY", std::hypot(1.0, t20), 1, 0, -20, {1, t20, 0, 1, 0, 0}},
        {"list", 1, 1, -45, 135, {-r, r, r, r, 100, 0}},
        {"compact", 0.5, 0.5, 0, 0, {0.5, 0, 0, 0.5, -1, -2}},
        {"exp", 1, 1, 0, 0, {1, 0, 0, 1, 25, -0.1}},
    };
    for (const Case& c : cases) {
        auto g = clip->getChildByName(c.name);
        ASSERT_TRUE(g) << c.name;
        EXPECT_NEAR(g->scaleX(), c.scaleX, 1e-12) << c.name;
        EXPECT_NEAR(g->scaleY(), c.scaleY, 1e-12) << c.name;
        // Angles a full turn apart are equal. For "stretched", -180 is as good as 180: the
        // difference of -360 leaves a remainder of 0.
        double skewX = std::remainder(g->skewX() - c.skewX, 360.0);
        EXPECT_NEAR(skewX, 0.0, 1e-9) << c.name << " skewX " << g->skewX();
        EXPECT_NEAR(g->skewY(), c.skewY, 1e-9) << c.name;
        // A turn is held as two equal skews, as in "turned" with 90 and 90, and never in rotation;
        // setting it in both places would turn the clip twice.
        EXPECT_EQ(g->rotation(), 0.0);
        cMatrix m = g->matrix();
        EXPECT_NEAR(m.a, c.matrix.a, 1e-12) << c.name;
        EXPECT_NEAR(m.b, c.matrix.b, 1e-12) << c.name;
        EXPECT_NEAR(m.c, c.matrix.c, 1e-12) << c.name;
        EXPECT_NEAR(m.d, c.matrix.d, 1e-12) << c.name;
        EXPECT_NEAR(m.tx, c.matrix.tx, 1e-12) << c.name;
        EXPECT_NEAR(m.ty, c.matrix.ty, 1e-12) << c.name;
        g->setRotation(0);  // recomposed from the parts alone
        // c and d are rebuilt from scaleY and skewX, so the flip in "stretched" has to come back
        // as 3 * cos(180) = -3.
        EXPECT_NEAR(g->matrix().c, c.matrix.c, 1e-12) << c.name;
        EXPECT_NEAR(g->matrix().d, c.matrix.d, 1e-12) << c.name;
    }
    // Shapes inside turned groups: a 20 by 4 bar turned a quarter lies along +y.
    auto turned = clip->getChildByName("turned");
    // The same spot as the next check, seen from inside the group: the matrix (0, 1, -1, 0) takes
    // (10, 2) to (-2, 10). The point (2, 10) would be hit only if the turn went the other way.
    EXPECT_TRUE(turned->hitTestLocal({10, 2}));
    EXPECT_TRUE(clip->hitTestLocal({-2, 10}));
    EXPECT_FALSE(clip->hitTestLocal({2, 10}));
    // rotate(90 100 50) keeps the bar's corner at (100, 50).
    EXPECT_TRUE(clip->hitTestLocal({98, 60}));
    EXPECT_FALSE(clip->hitTestLocal({102, 60}));
}

TEST(ClipLibrary, EveryShapeElementIsSolid) {
    cClipLibrary library(DATA);
    auto clip = library.create("exTestShapes");
    ASSERT_TRUE(clip) << library.lastError();
    auto hit = clip->getChildByName("mcHit");
    ASSERT_TRUE(hit);
    // Path square, ring, polygon, polyline, rect, circle and ellipse make seven. Shapes in nested
    // groups belong to the child clips, and the one in defs adds nothing.
    EXPECT_EQ(hit->shapes().size(), 7u);
    ASSERT_TRUE(clip->getChildByName("mcVehiclePlace"));
    EXPECT_EQ(clip->getChildByName("mcVehiclePlace")->x(), 57.5);
    EXPECT_EQ(clip->getChildByName("mcVehiclePlace")->y(), -120);
    struct Case {
        double x, y;
        bool inside;
        const char* what;
    };
    // Probes sit close to the edges on both sides. At the circle, (520, 34.8) is 14.8 from the
    // centre and inside, while (531, 31) is 11 away on each axis, about 15.56 in all, and outside,
    // though a square around the circle would take it in.
    const Case cases[] = {
        {5, 5, true, "path square, though drawn without fill"},
        {105, 5, true, "ring"},
        {120, 20, false, "ring hole"},
        {220, 10, true, "polygon"},
        {205, 25, false, "beside the polygon"},
        {305, 20, true, "polyline, closed for filling"},
        {320, 20, false, "bay of the polyline"},
        {320, 35, true, "floor of the bay"},
        {419, 9, true, "rect with its own transform"},
        {421, 5, false, "beyond the transformed rect"},
        {520, 20, true, "circle centre"},
        {520, 34.8, true, "inside the circle rim"},
        {531, 31, false, "outside the circle rim"},
        {648, 20, true, "ellipse"},
        {620, 31, false, "above the ellipse's short axis end"},
        {705, 19, true, "nested groups scale the shape"},
        {705, 21, false, "past the scaled shape"},
        {0, -500, false, "a defs rect is not drawn"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hit->hitTestLocal({c.x, c.y}), c.inside) << c.what;
    }
    // A marker clip without shapes has a position but no area, so even its own origin is no hit.
    EXPECT_FALSE(clip->getChildByName("mcVehiclePlace")->hitTestLocal({0, 0}));
}

TEST(ClipLibrary, CopiesAreIndependent) {
    cClipLibrary library(DATA);
    auto one = library.create("exTestVehicle");
    auto two = library.create("exTestVehicle");
    ASSERT_TRUE(one && two);
    ASSERT_NE(one, two);
    auto body1 = one->getChildByName("dmCarBody");
    auto body2 = two->getChildByName("dmCarBody");
    ASSERT_NE(body1, body2);
    // Changes a position, a scale, the child list and a stored value in the first copy, so that
    // sharing any of them with the second would show below.
    body1->setX(999);
    body1->setScaleX(-1);
    body1->removeChild(body1->getChildByName("mcA"));
    one->setValue("xx", 5);
    EXPECT_EQ(body2->x(), 40);
    EXPECT_EQ(body2->scaleX(), 1);
    EXPECT_TRUE(body2->getChildByName("mcA"));
    EXPECT_FALSE(two->hasValue("xx"));
    EXPECT_EQ(body2->parent(), two.get());
    // A copy made after the changes must still start from what the file says: nothing done to a
    // handed-out clip may reach the library.
    auto three = library.create("exTestVehicle");
    EXPECT_EQ(three->getChildByName("dmCarBody")->x(), 40);
    EXPECT_TRUE(three->getChildByName("dmCarBody")->getChildByName("mcA"));
    // Hit tests of copies follow their own trees.
    auto shapes1 = library.create("exTestShapes");
    auto shapes2 = library.create("exTestShapes");
    auto hit1 = shapes1->getChildByName("mcHit");
    EXPECT_TRUE(hit1->hitTestLocal({705, 5}));
    // The first hit test ran before this move, so a result or bounds remembered from it must not
    // answer the next one.
    hit1->getChildByName("nested")->setX(0);
    EXPECT_FALSE(hit1->hitTestLocal({705, 5}));
    EXPECT_TRUE(shapes2->getChildByName("mcHit")->hitTestLocal({705, 5}));
}

TEST(ClipLibrary, FailuresNameTheFileAndDoNotThrow) {
    cClipLibrary library(DATA);
    struct Case {
        const char* className;
        // Pieces that must all occur somewhere in the message; the wording around them is free to
        // change.
        std::vector<std::string> mentions;
    };
    // Followed as a path, "../data/exTestShapes" would lead back to a drawing that loads, so it
    // has to be refused for its name. The broken files must name the element and attribute at
    // fault as well as the file.
    const Case cases[] = {
        {"exNoSuchClip", {"exNoSuchClip.svg", "no such file", "unknown clip class"}},
        {"exBrokenXml", {"exBrokenXml.svg", "malformed XML", "line"}},
        {"exBadPath", {"exBadPath.svg", "<path id=\"ground7\">", "line 4", "\"d\""}},
        {"exBadTransform", {"exBadTransform.svg", "<g id=\"mcHit\">", "\"transform\"", "twist"}},
        {"exBadRect", {"exBadRect.svg", "<rect id=\"slab\">", "\"width\""}},
        {"exNotSvg", {"exNotSvg.svg", "<TextureAtlas>", "not <svg>"}},
        {"../data/exTestShapes", {"unknown clip class"}},
        {"", {"unknown clip class"}},
    };
    for (const Case& c : cases) {
        std::string error;
        cVectorClip::Ptr clip;
        // The message is given out twice, through the pointer and through lastError, and both must
        // agree.
        EXPECT_NO_THROW(clip = library.create(c.className, &error)) << c.className;
        EXPECT_EQ(clip, nullptr) << c.className;
        EXPECT_EQ(error, library.lastError());
        for (const std::string& m : c.mentions) {
            EXPECT_NE(error.find(m), std::string::npos) << c.className << " -> " << error << " lacks " << m;
        }
    }
    // A good create after a failure clears the message.
    EXPECT_TRUE(library.create("exTestShapes"));
    EXPECT_TRUE(library.lastError().empty());
    // has must give the same answer as create did for these two names.
    EXPECT_TRUE(library.has("exTestShapes"));
    EXPECT_FALSE(library.has("exNoSuchClip"));
    EXPECT_FALSE(library.has("../vector/data/exTestShapes"));
}
