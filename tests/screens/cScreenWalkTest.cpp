// A scripted walk through the screens on the headless host, at a landscape and a portrait
// size: logo, main menu, help, level select and the level done screens, with their layout,
// their buttons and a snapshot of each (build/snapshots/app/). Then, at stage shapes from
// 21:9 landscape to 9:21 portrait, the pictures under the main menu, the game's please-wait
// cover and a level leave no part of the stage uncovered.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "cAppFixture.h"
#include "cGame.h"
#include "cHelp.h"
#include "cLevelDone.h"
#include "cLevelSelect.h"
#include "cLogo.h"
#include "cMainMenu.h"
#include "cRateAPI.h"
#include "platform/sdl/cSoftwareCanvas.h"
#include "platform/services/cRatePrompt.h"

namespace {

struct cSize {
    int width, height;
};

std::string sizeName(const cSize& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }
void PrintTo(const cSize& s, std::ostream* os) { *os << sizeName(s); }

class cScreenWalkTest : public ::testing::TestWithParam<cSize> {
protected:
    void SetUp() override {
        m_app = std::make_unique<cAppFixture>(
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()).substr(0, 20) + "_" +
                sizeName(GetParam()),
            GetParam().width, GetParam().height);
        m_app->start();
    }
    cAppFixture& app() { return *m_app; }
    double W() const { return GetParam().width; }
    double H() const { return GetParam().height; }
    double s() { return app().root().scaleFactor(); }
    double shift() { return app().root().shiftByX(); }

    void snapshot(const std::string& screen) {
        const std::string path = app().snapshotPath(screen + "_" + sizeName(GetParam()));
        std::string error;
        EXPECT_TRUE(app().host().saveSnapshot(path, &error)) << error;
    }
    // The right edge of a right-column button lies on the stage's right edge, its top at the
    // design y.
    void expectRightColumn(const cDisplayObject& button, double designY) {
        const cRectangle b = button.getBounds(nullptr);
        EXPECT_NEAR(b.right(), W(), 1e-6);
        EXPECT_NEAR(b.y, designY * s(), 1e-6);
        EXPECT_NEAR(button.scaleX(), s(), 1e-12);
    }
    // The two background pieces: the right one ends on the stage's right edge.
    void expectBackground(const cSprite& mode) {
        ASSERT_GE(mode.numChildren(), 2u);
        const cRectangle left = mode.getChildAt(0)->getBounds(nullptr);
        const cRectangle right = mode.getChildAt(1)->getBounds(nullptr);
        EXPECT_NEAR(right.right(), W(), 1e-6);
        EXPECT_NEAR(right.y, 0.0, 1e-9);
        EXPECT_NEAR(left.right(), right.x + 1.0, 1e-6);
        EXPECT_EQ(app().countPicture(*mode.getChildAt(0), "MenuBackground01"), 1);
        EXPECT_EQ(app().countPicture(*mode.getChildAt(1), "MenuBackground02"), 1);
    }
    // A picture placed by the scale factor at a design position.
    void expectPlaced(const cDisplayObject& object, double designX, double designY) {
        EXPECT_NEAR(object.x(), designX * s() + shift(), 1e-6);
        EXPECT_NEAR(object.y(), designY * s(), 1e-6);
    }
    const cDisplayObject* findPicture(const cSprite& mode, const std::string& name) {
        for (const auto& child : mode.children()) {
            if (auto image = dynamic_cast<const cImage*>(child.get())) {
                if (image->texture() == cAssets::getTexture(name)) return image;
            }
        }
        return nullptr;
    }
    std::vector<std::uint8_t> progressFile() {
        std::ifstream in(app().storage() + "saveRV", std::ios::binary);
        return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void writeProgress(const std::vector<std::int32_t>& values) {
        cSaveData d;
        d.setNumLevelsOpened(values[0]);
        for (int level = 1; level <= 9; ++level) d.setStars(level, values[static_cast<std::size_t>(level)]);
        app().root().saveData(d);
    }
    // Shows the level done screen as the game mode leaves it after a finish.
    cLevelDone* showLevelDone(int level, int coins, int total) {
        cAppFixture::registerGameFont();
        cRovanel& root = app().root();
        root.setCurrentLevel(level);
        root.setLastLevelScores(coins);
        root.setLastLevelCoinsTotal(total);
        root.calculateLastLevelStars(total, coins);
        root.changeMode("LevelDone");
        return app().modeAs<cLevelDone>();
    }

    std::unique_ptr<cAppFixture> m_app;
};

TEST_P(cScreenWalkTest, FromTheLogoThroughTheMenuAndHelpToTheLevelSelect) {
    app().host().activate();
    auto* logo = app().modeAs<cLogo>();
    ASSERT_NE(logo, nullptr);
    const auto* logoPicture = dynamic_cast<const cImage*>(logo->getChildAt(1).get());
    ASSERT_NE(logoPicture, nullptr);
    const cRectangle lb = logoPicture->getBounds(nullptr);
    EXPECT_NEAR(lb.x + lb.width / 2.0, W() / 2.0, 1e-6) << "the logo is centred on the stage";
    EXPECT_NEAR(lb.y + lb.height / 2.0, H() / 2.0, 1e-6);
    app().step(60);
    snapshot("logo");
    app().step(78);
    ASSERT_EQ(app().modeAs<cLogo>(), logo) << "still the logo after 138 updates";
    EXPECT_GT(logo->splashScreen()->alpha(), 0.9);
    app().step();
    auto* menu = app().modeAs<cMainMenu>();
    ASSERT_NE(menu, nullptr) << "the main menu comes on the 139th update";
    EXPECT_EQ(app().root().currentLevel(), 1);

    app().step(19);
    ASSERT_NE(menu->splashScreen(), nullptr);
    EXPECT_FALSE(app().root().hasMusic());
    app().step();
    EXPECT_EQ(menu->splashScreen(), nullptr);
    ASSERT_EQ(app().host().audio().musicPlays().size(), 1u) << "the music starts when the cover is gone";
    expectBackground(*menu);
    expectRightColumn(*menu->buttonNewGame(), 120);
    expectRightColumn(*menu->buttonMFG(), 264);
    const cRectangle sound = menu->buttonSound()->getBounds(nullptr);
    const cRectangle music = menu->buttonMusic()->getBounds(nullptr);
    EXPECT_NEAR(sound.x, 0.01 * W(), 1e-6);
    EXPECT_NEAR(sound.bottom(), 0.99 * H(), 1e-6);
    EXPECT_NEAR(music.x, sound.x, 1e-9);
    EXPECT_NEAR(music.bottom() + 0.1 * music.height, sound.y, 1e-6);
    snapshot("mainmenu");

    app().tap(*menu->buttonMFG());
    EXPECT_EQ(app().modeAs<cMainMenu>(), menu) << "the cross-promotion page leaves the screen in place";
    ASSERT_EQ(app().host().urls().opened().size(), 1u);
    EXPECT_EQ(app().host().urls().opened()[0], app().root().promotionUrl("Menu"));
    EXPECT_NE(app().host().urls().opened()[0].find("/stats/android/rovanel.html?utm_content=Menu"), std::string::npos);
    EXPECT_TRUE(app().host().log().contains("Analytics: event Buttons state=?utm_content=Menu"));

    app().host().audio().clearRecord();
    app().tap(*menu->buttonNewGame());
    auto* help = app().modeAs<cHelp>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(app().host().audio().played(), std::vector<std::string>{"ButtonSound"});
    expectBackground(*help);
    const cDisplayObject* window = findPicture(*help, "WindowHelp");
    ASSERT_NE(window, nullptr);
    expectPlaced(*window, 8, 16);
    expectRightColumn(*help->buttonPlay(), 120);
    expectRightColumn(*help->buttonMFG(), 264);
    snapshot("help");

    app().tap(*help->buttonMFG());
    EXPECT_EQ(app().host().urls().opened().back(), app().root().promotionUrl("Help"));
    EXPECT_EQ(app().modeAs<cHelp>(), help);

    app().root().setGameScore(17);
    ASSERT_TRUE(progressFile().empty());
    app().tap(*help->buttonPlay());
    auto* select = app().modeAs<cLevelSelect>();
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(app().root().gameScore(), 0);
    std::vector<std::uint8_t> fresh(40, 0);
    fresh[3] = 1;
    EXPECT_EQ(progressFile(), fresh) << "the first opening writes the default file";
    ASSERT_EQ(select->buttonLvls().size(), 1u);
    EXPECT_EQ(app().countPicture(*select->buttonLvls()[0], "imageStarSmall_d"), 3);
    EXPECT_EQ(app().countPicture(*select, "imageStarSmall"), 0);
    for (int k = 2; k <= 9; ++k) {
        EXPECT_NE(findPicture(*select, "buttonLvl0" + std::to_string(k) + "_d"), nullptr) << k;
    }
    expectRightColumn(*select->buttonBack(), 304);

    app().tap(*select->buttonBack());
    EXPECT_NE(app().modeAs<cMainMenu>(), nullptr);
}

TEST_P(cScreenWalkTest, LevelSelectShowsOpenedLevelsWithTheirStars) {
    writeProgress({4, 3, 1, 2, 0, 0, 0, 0, 0, 0});
    app().root().changeMode("LevelSelect");
    auto* select = app().modeAs<cLevelSelect>();
    ASSERT_NE(select, nullptr);
    const auto& buttons = select->buttonLvls();
    ASSERT_EQ(buttons.size(), 4u);
    const int lit[] = {3, 1, 2, 0};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE("level " + std::to_string(i + 1));
        EXPECT_EQ(app().countPicture(*buttons[i], "imageStarSmall"), lit[i]);
        EXPECT_EQ(app().countPicture(*buttons[i], "imageStarSmall_d"), 3 - lit[i]);
        EXPECT_EQ(app().countPicture(*buttons[i], "buttonLvl0" + std::to_string(i + 1)), 1);
        const int c = static_cast<int>(i) % 3, r = static_cast<int>(i) / 3;
        expectPlaced(*buttons[i], 32 + 104 * c, 32 + 112 * r);
    }
    for (int k = 5; k <= 9; ++k) {
        const cDisplayObject* locked = findPicture(*select, "buttonLvl0" + std::to_string(k) + "_d");
        ASSERT_NE(locked, nullptr) << k;
        expectPlaced(*locked, 32 + 104 * ((k - 1) % 3), 32 + 112 * ((k - 1) / 3));
    }
    const cDisplayObject* window = findPicture(*select, "WindowMenu");
    ASSERT_NE(window, nullptr);
    expectPlaced(*window, 8, 8);
    EXPECT_TRUE(app().host().log().contains("levels opened: 4"));
    EXPECT_TRUE(app().host().log().contains("level 3 stars: 2"));
    snapshot("levelselect");

    // Pressing level 3 shrinks it to 90% about its centre; releasing starts it, look undone.
    const auto button = buttons[2];
    const double x0 = button->x(), y0 = button->y();
    const cRectangle before = button->getBounds(nullptr);
    const double cx = before.x + before.width / 2.0, cy = before.y + before.height / 2.0;
    app().host().touchBegan(1, cx, cy);
    app().step();
    EXPECT_NEAR(button->scaleX(), 0.9 * s(), 1e-12);
    const cRectangle pressed = button->getBounds(nullptr);
    EXPECT_NEAR(button->x(), x0 + 0.05 * before.width, 1e-9);
    EXPECT_NEAR(button->y(), y0 + 0.05 * before.height, 1e-9);
    // About its centre: the stars reach a little past the button's left edge, so nearly.
    EXPECT_NEAR(pressed.x + pressed.width / 2.0, cx, 0.5);
    EXPECT_NEAR(pressed.y + pressed.height / 2.0, cy, 0.5);
    app().host().audio().clearRecord();
    app().host().touchEnded(1, cx, cy);
    app().step();
    ASSERT_FALSE(app().host().audio().played().empty());
    EXPECT_EQ(app().host().audio().played().front(), "ButtonSound");
    EXPECT_EQ(app().root().currentLevel(), 3);
    ASSERT_NE(app().mode(), nullptr);
    EXPECT_EQ(app().modeAs<cLevelSelect>(), nullptr) << "the level starts";
    EXPECT_NEAR(button->scaleX(), s(), 1e-12);
    EXPECT_NEAR(button->x(), x0, 1e-6);
    EXPECT_NEAR(button->y(), y0, 1e-6);
}

TEST_P(cScreenWalkTest, LevelDoneLeadsToTheNextLevelOrAfterTheLastToTheMenu) {
    const cRatePrompt* prompt = cRateAPI::prompt();
    ASSERT_NE(prompt, nullptr);

    // After level 2: no custom event for the rate prompt.
    const int events = prompt->eventCount();
    ASSERT_NE(showLevelDone(2, 12, 20), nullptr);
    EXPECT_EQ(prompt->eventCount(), events);

    // After level 8: "imageDone", a play button, and one custom event.
    auto* done = showLevelDone(8, 30, 40);
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(prompt->eventCount(), events + 1);
    EXPECT_EQ(app().root().lastLevelStars(), 1);
    EXPECT_NE(findPicture(*done, "imageDone"), nullptr);
    EXPECT_EQ(findPicture(*done, "imageYouWon"), nullptr);
    ASSERT_NE(done->buttonPlay(), nullptr);
    EXPECT_EQ(done->buttonMenu(), nullptr);
    expectRightColumn(*done->buttonPlay(), 120);
    expectRightColumn(*done->buttonMFG(), 255);
    EXPECT_EQ(app().countPicture(*done, "imageStarBig"), 1);
    EXPECT_EQ(app().countPicture(*done, "imageStarBig_d"), 2);
    const cDisplayObject* panel = findPicture(*done, "imageStats");
    ASSERT_NE(panel, nullptr);
    expectPlaced(*panel, 24, 112);
    EXPECT_EQ(done->tfCoins()->text(), "30 / 40");
    const cRectangle p = panel->getBounds(nullptr);
    const cRectangle line = done->coinLine()->getBounds(nullptr);
    EXPECT_NEAR(line.x + line.width / 2.0, p.x + p.width / 2.0, 1e-6) << "the coin line is centred on the panel";
    EXPECT_NEAR(line.y + line.height / 2.0, p.y + p.height / 3.0, 1e-6);
    EXPECT_NEAR(done->coinGUI()->width(), 30.0 * s(), 1e-9);
    EXPECT_GT(done->tfCoins()->textBounds().width, 0.0) << "the counter font draws the line";
    snapshot("leveldone");

    // The coin turns 1, 2, ..., 24, 1.
    EXPECT_EQ(done->coinGUIFrame(), 1);
    std::vector<int> frames;
    for (int i = 0; i < 25; ++i) {
        app().step();
        frames.push_back(done->coinGUIFrame());
    }
    EXPECT_EQ(frames.front(), 2);
    EXPECT_EQ(frames[22], 24);
    EXPECT_EQ(frames[23], 1);
    EXPECT_EQ(frames[24], 2);
    EXPECT_EQ(done->coinGUI()->texture(), cAssets::getAtlas()->getTexture("basic/coin100_0002"));

    app().tap(*done->buttonMFG());
    EXPECT_EQ(app().host().urls().opened().back(), app().root().promotionUrl("LvL_complete"));
    EXPECT_EQ(app().modeAs<cLevelDone>(), done);

    app().tap(*done->buttonPlay());
    EXPECT_EQ(app().root().currentLevel(), 9);
    EXPECT_EQ(app().modeAs<cLevelDone>(), nullptr);
    ASSERT_NE(app().mode(), nullptr) << "the game mode for level 9";

    // After level 9: "imageYouWon" and the main-menu button instead of play.
    done = showLevelDone(9, 40, 40);
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(prompt->eventCount(), events + 1);
    EXPECT_NE(findPicture(*done, "imageYouWon"), nullptr);
    EXPECT_EQ(findPicture(*done, "imageDone"), nullptr);
    EXPECT_EQ(done->buttonPlay(), nullptr);
    ASSERT_NE(done->buttonMenu(), nullptr);
    expectRightColumn(*done->buttonMenu(), 120);
    EXPECT_EQ(app().countPicture(*done, "imageStarBig"), 3);
    snapshot("youwon");
    app().step();
    EXPECT_EQ(app().root().currentLevel(), 9);
    app().tap(*done->buttonMenu());
    EXPECT_NE(app().modeAs<cMainMenu>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Sizes, cScreenWalkTest, ::testing::Values(cSize{960, 640}, cSize{480, 800}),
                         [](const ::testing::TestParamInfo<cSize>& p) { return sizeName(p.param); });

// Draws the stage as a snapshot does, writes it to build/snapshots/app/, and gives the most
// pure black pixels of any one row: the stage is black where nothing covers it, and every
// picture of the game is drawn in tones above black, so a band the pictures leave uncovered
// shows as rows full of black. (SDL's software renderer can leave out the last column of a
// picture that ends exactly on the stage's right edge: one pixel a row.)
int blackestRow(cHeadlessHost& host, const std::string& path) {
    cStage& stage = host.stage();
    cSoftwareCanvas canvas(stage.stageWidth(), stage.stageHeight());
    EXPECT_TRUE(canvas.ok()) << canvas.error();
    stage.renderStage(canvas);
    std::string error;
    EXPECT_TRUE(canvas.savePng(path, &error)) << error;
    const std::vector<std::uint8_t> px = canvas.pixels();
    int worst = 0;
    for (int y = 0; y < canvas.height(); ++y) {
        int black = 0;
        for (int x = 0; x < canvas.width(); ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * canvas.width() + x) * 4;
            black += px[i] == 0 && px[i + 1] == 0 && px[i + 2] == 0 ? 1 : 0;
        }
        worst = std::max(worst, black);
    }
    return worst;
}

class cScreenCoverTest : public ::testing::TestWithParam<cSize> {};

TEST_P(cScreenCoverTest, MenuPleaseWaitCoverAndLevelFillTheWholeStage) {
    const cSize size = GetParam();
    cAppFixture app("cover_" + sizeName(size), size.width, size.height);
    app.start();
    app.host().activate();
    app.step(159);  // the logo, then the main menu until its black cover is gone
    auto* menu = app.modeAs<cMainMenu>();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->splashScreen(), nullptr);
    EXPECT_LE(blackestRow(app.host(), app.snapshotPath("cover_mainmenu_" + sizeName(size))), 1);

    // The please-wait cover on its own: the level is built behind it at the next update.
    app.root().setCurrentLevel(1);
    app.root().changeMode("Game");
    auto* game = app.modeAs<cGame>();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(game->splashScreen(), nullptr);
    EXPECT_LE(blackestRow(app.host(), app.snapshotPath("cover_pleasewait_" + sizeName(size))), 1);

    // The level at its start, the cover gone: the backdrop fills what the scenery leaves.
    app.step(30);
    ASSERT_EQ(game->splashScreen(), nullptr);
    EXPECT_LE(blackestRow(app.host(), app.snapshotPath("cover_level1_" + sizeName(size))), 1);
}

INSTANTIATE_TEST_SUITE_P(Shapes, cScreenCoverTest,
                         ::testing::Values(cSize{2520, 1080}, cSize{2400, 1080}, cSize{960, 640}, cSize{1024, 768},
                                           cSize{480, 800}, cSize{1080, 2520}),
                         [](const ::testing::TestParamInfo<cSize>& p) { return sizeName(p.param); });

}  // namespace
