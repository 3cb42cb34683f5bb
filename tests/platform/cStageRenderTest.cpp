/*
 * Renders small stages and checks what arrives at the renderer or ends up in the pixels. A
 * recording renderer keeps each draw call with its corners, texture region and alpha, which allows
 * exact checks of culling, alpha, atlas frames and cutting to the stage. The software canvas then
 * shows whether those calls also become the right pixels. The pixel tests use textures with plain
 * red and green areas over a contrasting stage colour, so that a wrongly sampled texel stands out.
 */
#include <string>
#include <vector>

#include "PlatformTestUtil.h"
#include "platform/display/IRenderer.h"
#include "platform/display/cImage.h"
#include "platform/display/cQuad.h"
#include "platform/display/cStage.h"
#include "platform/display/cTextureAtlas.h"
#include "platform/display/cTextureData.h"
#include "platform/sdl/cSoftwareCanvas.h"

namespace {
// One recorded draw call. The corners are in stage coordinates and run round the quad, so 0 and 2
// are opposite. The region is in texels, not in fractions of the texture, and stays zero for plain
// colours.
struct cDrawn {
    std::string kind;
    cPoint corners[4];
    double u0, v0, u1, v1;
    double alpha;
};

class cListRenderer : public IRenderer {
public:
    // Starting a frame drops the previous one, so drawn holds the calls of the latest render.
    void beginFrame(int, int, std::uint32_t) override { drawn.clear(); }
    // The texture and tint are not kept. The corners are copied one by one because the array
    // arrives as a pointer.
    void drawTexturedQuad(const cTextureData&, const cPoint c[4], double u0, double v0, double u1, double v1,
                          std::uint32_t, double alpha) override {
        drawn.push_back({"texture", {c[0], c[1], c[2], c[3]}, u0, v0, u1, v1, alpha});
    }
    void drawColorQuad(const cPoint c[4], std::uint32_t, double alpha) override {
        drawn.push_back({"colour", {c[0], c[1], c[2], c[3]}, 0, 0, 0, 0, alpha});
    }
    void endFrame() override {}
    std::vector<cDrawn> drawn;
};
}  // namespace

TEST(cStageRender, LeavesOutOnlyWhatIsWhollyOffTheStageOrHidden) {
    auto stage = std::make_shared<cStage>(100, 100);
    // Adds a 20 x 20 quad and returns it, so that a caller can still hide it after it has joined
    // the stage.
    auto put = [&](double x, double y, double rot) {
        auto q = std::make_shared<cQuad>(20, 20);
        q->setPosition(x, y);
        q->setRotation(rot);
        stage->addChild(q);
        return q;
    };
    put(-10, -10, 0);      // partly on: drawn
    put(150, 50, 0);       // wholly right of the stage
    // The right edge is at -21 + 20 = -1, just short of the stage.
    put(-21, 50, 0);       // wholly left
    // Unturned it would start at x = 110, off the stage. Turned by 1.2 radians about its position,
    // its lower left corner moves to x = 110 - 20 * sin(1.2), about 91.4, so culling has to use
    // the turned outline.
    put(110, 50, 1.2);     // turned back onto the stage: drawn
    put(40, 40, 0)->setVisible(false);
    put(40, 40, 0)->setAlpha(0);
    cListRenderer r;
    stage->renderStage(r);
    ASSERT_EQ(r.drawn.size(), 2u);
    EXPECT_EQ(r.drawn[0].corners[0], cPoint(-10, -10));
}

TEST(cStageRender, AlphaMultipliesDownTheTreeInChildOrder) {
    auto stage = std::make_shared<cStage>(100, 100);
    auto group = std::make_shared<cSprite>();
    group->setAlpha(0.5);
    stage->addChild(group);
    auto back = std::make_shared<cQuad>(10, 10);
    back->setAlpha(0.5);
    auto front = std::make_shared<cQuad>(10, 10);
    group->addChild(back);
    group->addChild(front);
    cListRenderer r;
    stage->renderStage(r);
    ASSERT_EQ(r.drawn.size(), 2u);
    // 0.5 of the group times 0.5 of the quad. The front quad has the group's 0.5 alone, and coming
    // second shows that children are drawn in the order they were added.
    EXPECT_DOUBLE_EQ(r.drawn[0].alpha, 0.25);
    EXPECT_DOUBLE_EQ(r.drawn[1].alpha, 0.5);
}

TEST(cStageRender, TrimmedAtlasFrameDrawsItsRegionAtItsOffset) {
    auto tex = solidTexture(64, 64);
    // The stored region is 30 x 16, cut from a 40 x 30 frame. The negative frame values mean that
    // the region lies 4 to the right of and 6 below the frame's corner.
    auto atlas = cTextureAtlas::parse(tex, R"(<TextureAtlas>
        <SubTexture name="t" x="10" y="20" width="30" height="16" frameX="-4" frameY="-6" frameWidth="40" frameHeight="30"/>
        </TextureAtlas>)", "trim.xml");
    ASSERT_NE(atlas, nullptr);
    auto stage = std::make_shared<cStage>(200, 200);
    auto img = std::make_shared<cImage>(atlas->getTexture("t"));
    img->setPosition(100, 100);
    img->setScale(2);
    stage->addChild(img);
    // Bounds follow the untrimmed frame, 40 * 2 by 30 * 2, so layout does not depend on how much
    // was trimmed.
    expectRectNear(img->getBounds(stage.get()), cRectangle(100, 100, 80, 60));
    cListRenderer r;
    stage->renderStage(r);
    ASSERT_EQ(r.drawn.size(), 1u);
    const cDrawn& d = r.drawn[0];
    EXPECT_EQ(d.corners[0], cPoint(108, 112));  // offset (4, 6) at scale 2
    // The drawn part has the trimmed size: 108 + 30 * 2 = 168 and 112 + 16 * 2 = 144.
    EXPECT_EQ(d.corners[2], cPoint(168, 144));
    EXPECT_EQ(d.u0, 10);
    EXPECT_EQ(d.v0, 20);
    // The region ends at 10 + 30 = 40 across and 20 + 16 = 36 down, in texels of the whole atlas.
    EXPECT_EQ(d.u1, 40);
    EXPECT_EQ(d.v1, 36);
}

TEST(cStageRender, SoftwareCanvasShowsTheTreeAsDrawn) {
    auto stage = std::make_shared<cStage>(40, 30);
    stage->setColor(0x000000);
    auto q = std::make_shared<cQuad>(10, 10, 0xFF0000);
    q->setPosition(5, 5);
    stage->addChild(q);
    auto half = std::make_shared<cImage>(solidTexture(10, 10, 0x00FF00));
    half->setPosition(20, 5);
    half->setAlpha(0.5);
    stage->addChild(half);
    cSoftwareCanvas canvas(40, 30);
    ASSERT_TRUE(canvas.ok()) << canvas.error();
    stage->renderStage(canvas);
    auto px = canvas.pixels();
    // Pixels are stored row by row with no gap between rows, four bytes each: red, green, blue,
    // alpha.
    auto at = [&](int x, int y, int ch) { return static_cast<int>(px[(y * 40 + x) * 4 + ch]); };
    EXPECT_EQ(at(10, 10, 0), 255);
    EXPECT_EQ(at(10, 10, 1), 0);
    // Half of 255 over black is 127.5, and the tolerance leaves room for rounding in the blend.
    EXPECT_NEAR(at(25, 10, 1), 128, 2);
    EXPECT_EQ(at(35, 25, 0), 0);
    // Even where nothing but the stage colour shows, the canvas is opaque.
    EXPECT_EQ(at(35, 25, 3), 255);
}

TEST(cStageRender, FrameDrawnFinerCoversItsShownSizeWithItsWholeRegion) {
    // With scale 4 the 64 x 32 texels are shown as 16 x 8 units. The image's own scale of 3 makes
    // that 48 x 24, which gives the bounds below and the corner at (58, 44).
    auto atlas = cTextureAtlas::parse(solidTexture(128, 64), R"(<TextureAtlas>
        <SubTexture name="fine" x="64" y="0" width="64" height="32" scale="4"/>
        </TextureAtlas>)", "fine.xml");
    ASSERT_NE(atlas, nullptr);
    auto stage = std::make_shared<cStage>(200, 200);
    auto img = std::make_shared<cImage>(atlas->getTexture("fine"));
    img->setPosition(10, 20);
    img->setScale(3);
    stage->addChild(img);
    expectRectNear(img->getBounds(stage.get()), cRectangle(10, 20, 48, 24));
    cListRenderer r;
    stage->renderStage(r);
    ASSERT_EQ(r.drawn.size(), 1u);
    const cDrawn& d = r.drawn[0];
    EXPECT_EQ(d.corners[0], cPoint(10, 20));
    EXPECT_EQ(d.corners[2], cPoint(58, 44));
    // The finer scale changes the size on the stage but not the region, which still spans all 64 x
    // 32 texels.
    EXPECT_EQ(d.u0, 64);
    EXPECT_EQ(d.v0, 0);
    EXPECT_EQ(d.u1, 128);
    EXPECT_EQ(d.v1, 32);
}

namespace {
// A texture whose left half is red and right half green, 64 x 4 pixels.
cTexture::Ptr halvesTexture() {
    // Filled with 255 so that alpha is already opaque. The loop sets the three colour bytes alone.
    std::vector<std::uint8_t> px(64 * 4 * 4, 255);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 64; ++x) {
            std::uint8_t* p = &px[static_cast<std::size_t>((y * 64 + x) * 4)];
            p[0] = x < 32 ? 255 : 0;
            p[1] = x < 32 ? 0 : 255;
            p[2] = 0;
        }
    }
    return cTexture::fromData(std::make_shared<cTextureData>(64, 4, std::move(px), "halves"));
}
}  // namespace

TEST(cStageRender, PictureStretchedFarPastTheStageIsCutToItWithTheSameTexelsInPlace) {
    // A terrain strip seen from close by: a picture many stages wide, turned a little. What
    // is sent to the renderer stays within a texel of the stage, and its corners carry the
    // texels that the whole picture has at those places.
    struct cCase {
        const char* what;
        double x, y, scaleX, scaleY, rotation;
    };
    // The first picture is 64 * 30 = 1920 units wide, from -910 to 1010. The mirrored one covers
    // the same span from the other end, so both have their seam at x = 50.
    const cCase cases[] = {
        {"stretched across", -910, -100, 30, 70, 0},
        {"stretched both ways, turned", -800, -300, 25, 160, 0.1},
        {"mirrored", 1010, -80, -30, 50, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto stage = std::make_shared<cStage>(100, 80);
        auto img = std::make_shared<cImage>(halvesTexture());
        img->setPosition(c.x, c.y);
        img->setScaleX(c.scaleX);
        img->setScaleY(c.scaleY);
        img->setRotation(c.rotation);
        stage->addChild(img);
        cListRenderer r;
        stage->renderStage(r);
        ASSERT_EQ(r.drawn.size(), 1u);
        const cDrawn& d = r.drawn[0];
        // Maps stage points back into the picture's own units. This texture is shown whole at one
        // unit per texel, so those units can be compared directly with the recorded region.
        const cMatrix toLocal = img->getTransformationMatrix(stage.get()).inverted();
        // Pairs the region's limits with the corners in the order they are recorded: top left, top
        // right, bottom right, bottom left, as seen in the picture itself.
        const cPoint uvAt[4] = {{d.u0, d.v0}, {d.u1, d.v0}, {d.u1, d.v1}, {d.u0, d.v1}};
        for (int i = 0; i < 4; ++i) {
            // Measured from the centre of the stage. In the first case the uncut corners would be
            // 960 away, so passing shows that the quad was cut. The bound is loose because one
            // texel can cover up to 160 units in these cases.
            EXPECT_LT(std::abs(d.corners[i].x - 50), 400);
            EXPECT_LT(std::abs(d.corners[i].y - 40), 400);
            const cPoint local = toLocal.apply(d.corners[i]);
            // Cutting the corners without moving the region to match would squeeze the whole
            // picture into the smaller quad. This catches that, also when turned or mirrored.
            EXPECT_NEAR(local.x, uvAt[i].x, 1e-6);
            EXPECT_NEAR(local.y, uvAt[i].y, 1e-6);
        }
    }

    // On the software canvas the seam between the halves stands where the picture puts it.
    auto stage = std::make_shared<cStage>(100, 80);
    // Blue is in neither half of the texture, so a gap in the picture would show in the third
    // channel.
    stage->setColor(0x0000FF);
    auto img = std::make_shared<cImage>(halvesTexture());
    img->setPosition(-910, -100);  // the seam at x = -910 + 32 * 30 = 50
    img->setScaleX(30);
    img->setScaleY(70);
    stage->addChild(img);
    cSoftwareCanvas canvas(100, 80);
    ASSERT_TRUE(canvas.ok()) << canvas.error();
    stage->renderStage(canvas);
    auto px = canvas.pixels();
    auto at = [&](int x, int y, int ch) { return static_cast<int>(px[(y * 100 + x) * 4 + ch]); };
    // Rows near the top, the middle and the bottom of the 80, since the quad is cut at both ends.
    for (int y : {2, 40, 77}) {
        SCOPED_TRACE(y);
        EXPECT_EQ(at(5, y, 0), 255);
        EXPECT_EQ(at(30, y, 0), 255);
        EXPECT_EQ(at(70, y, 1), 255);
        EXPECT_EQ(at(95, y, 1), 255);
        EXPECT_EQ(at(95, y, 2), 0);
    }
}

namespace {
// An atlas as large as the game's (4096 x 2048), red but for one green frame of 400 x 400 at
// (2294, 2): a picture that shows any texel outside its frame shows red.
std::shared_ptr<cTextureAtlas> bigAtlas() {
    constexpr int W = 4096, H = 2048;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(W) * H * 4, 255);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            std::uint8_t* p = &px[(static_cast<std::size_t>(y) * W + x) * 4];
            // The upper limits are exclusive: 2294 + 400 = 2694 and 2 + 400 = 402. They must match
            // the SubTexture entry below, or the green area and the frame would no longer
            // coincide.
            const bool frame = x >= 2294 && x < 2694 && y >= 2 && y < 402;
            p[0] = frame ? 0 : 255;
            p[1] = frame ? 255 : 0;
            p[2] = 0;
        }
    }
    auto texture = cTexture::fromData(std::make_shared<cTextureData>(W, H, std::move(px), "big"));
    // At scale 4 the 400 texels are shown as 100 units each way, which is where the limits near
    // 100 in the test below come from.
    return cTextureAtlas::parse(texture, R"(<TextureAtlas>
        <SubTexture name="strip" x="2294" y="2" width="400" height="400" scale="4"/>
        </TextureAtlas>)", "big.xml");
}
}  // namespace

TEST(cStageRender, TurnedPictureReachingOffTheCanvasShowsOnlyItsOwnTexels) {
    // A back-terrain strip tilted by a hair and a shade turned by 15 degrees, seen from close
    // by: each reaches far past the canvas. The software renderer must show the picture's own
    // texels wherever it covers the canvas (it read texels from elsewhere in the atlas, or
    // beyond it, for such triangles).
    const auto atlas = bigAtlas();
    ASSERT_NE(atlas, nullptr);
    struct cCase {
        const char* what;
        double x, y, scaleX, scaleY, rotation;
    };
    // Angles are in radians. The first picture covers about 749 by 897 units and starts left of
    // and above the canvas, so part of the canvas stays uncovered and the test sees both sides of
    // its edge.
    const cCase cases[] = {
        {"tilted by a hair", -301.4, -421.8, 7.491, 8.973, 0.000738},
        {"turned 15 degrees", 147.2, -472.8, 16.6, 5.4, 0.2618},
        {"turned back, mirrored", 1500, -300, -9, 9, -0.1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto stage = std::make_shared<cStage>(960, 640);
        // Blue tells three outcomes apart: green is the frame, blue is the bare stage, and red is
        // a texel from elsewhere in the atlas.
        stage->setColor(0x0000FF);
        auto img = std::make_shared<cImage>(atlas->getTexture("strip"));
        img->setPosition(c.x, c.y);
        img->setScaleX(c.scaleX);
        img->setScaleY(c.scaleY);
        img->setRotation(c.rotation);
        stage->addChild(img);
        cSoftwareCanvas canvas(960, 640);
        ASSERT_TRUE(canvas.ok()) << canvas.error();
        stage->renderStage(canvas);
        const auto px = canvas.pixels();
        // Gives the expected answer independently of the renderer, by asking where in the picture
        // a canvas pixel lies.
        const cMatrix toLocal = img->getTransformationMatrix(stage.get()).inverted();
        int inside = 0, wrong = 0;
        // Every sixteenth pixel in both directions gives 40 rows of 60 samples, enough to meet a
        // misdrawn triangle without testing all 614400 pixels.
        for (int y = 4; y < 640; y += 16) {
            for (int x = 4; x < 960; x += 16) {
                // The half moves the sample to the pixel's centre, the point for which its colour
                // should hold.
                const cPoint local = toLocal.apply(cPoint(x + 0.5, y + 0.5));
                const std::uint8_t* p = &px[static_cast<std::size_t>((y * 960 + x) * 4)];
                // Away from the picture's edge by a texel: green inside, the stage's blue outside.
                if (local.x > 1 && local.x < 99 && local.y > 1 && local.y < 99) {
                    ++inside;
                    // Adds 1 for a sample that is not pure green. Samples within one unit of the
                    // edge fall in neither branch, because they may land on either side of it.
                    wrong += !(p[0] == 0 && p[1] == 255);
                } else if (local.x < -1 || local.x > 101 || local.y < -1 || local.y > 101) {
                    wrong += !(p[1] == 0 && p[2] == 255);
                }
            }
        }
        // Guards against passing with nothing tested: if the picture missed the canvas, wrong
        // could be 0 without a single texel having been checked.
        EXPECT_GT(inside, 100);
        EXPECT_EQ(wrong, 0);
    }
}
