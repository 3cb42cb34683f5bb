#include <string>
#include <vector>

#include "PlatformTestUtil.h"
#include "platform/display/IRenderer.h"
#include "platform/display/cImage.h"
#include "platform/display/cQuad.h"
#include "platform/display/cStage.h"
#include "platform/display/cTextureAtlas.h"
#include "platform/sdl/cSoftwareCanvas.h"

namespace {
struct cDrawn {
    std::string kind;
    cPoint corners[4];
    double u0, v0, u1, v1;
    double alpha;
};

class cListRenderer : public IRenderer {
public:
    void beginFrame(int, int, std::uint32_t) override { drawn.clear(); }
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
    auto put = [&](double x, double y, double rot) {
        auto q = std::make_shared<cQuad>(20, 20);
        q->setPosition(x, y);
        q->setRotation(rot);
        stage->addChild(q);
        return q;
    };
    put(-10, -10, 0);      // partly on: drawn
    put(150, 50, 0);       // wholly right of the stage
    put(-21, 50, 0);       // wholly left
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
    EXPECT_DOUBLE_EQ(r.drawn[0].alpha, 0.25);
    EXPECT_DOUBLE_EQ(r.drawn[1].alpha, 0.5);
}

TEST(cStageRender, TrimmedAtlasFrameDrawsItsRegionAtItsOffset) {
    auto tex = solidTexture(64, 64);
    auto atlas = cTextureAtlas::parse(tex, R"(<TextureAtlas>
        <SubTexture name="t" x="10" y="20" width="30" height="16" frameX="-4" frameY="-6" frameWidth="40" frameHeight="30"/>
        </TextureAtlas>)", "trim.xml");
    ASSERT_NE(atlas, nullptr);
    auto stage = std::make_shared<cStage>(200, 200);
    auto img = std::make_shared<cImage>(atlas->getTexture("t"));
    img->setPosition(100, 100);
    img->setScale(2);
    stage->addChild(img);
    expectRectNear(img->getBounds(stage.get()), cRectangle(100, 100, 80, 60));
    cListRenderer r;
    stage->renderStage(r);
    ASSERT_EQ(r.drawn.size(), 1u);
    const cDrawn& d = r.drawn[0];
    EXPECT_EQ(d.corners[0], cPoint(108, 112));  // offset (4, 6) at scale 2
    EXPECT_EQ(d.corners[2], cPoint(168, 144));
    EXPECT_EQ(d.u0, 10);
    EXPECT_EQ(d.v0, 20);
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
    auto at = [&](int x, int y, int ch) { return static_cast<int>(px[(y * 40 + x) * 4 + ch]); };
    EXPECT_EQ(at(10, 10, 0), 255);
    EXPECT_EQ(at(10, 10, 1), 0);
    EXPECT_NEAR(at(25, 10, 1), 128, 2);
    EXPECT_EQ(at(35, 25, 0), 0);
    EXPECT_EQ(at(35, 25, 3), 255);
}
