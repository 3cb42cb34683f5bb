// The named images: every name the game asks for exists as a PNG, and their sizes fit the
// places the screens put them on the 550 by 413 design screen; the screen background and the
// backdrop cover stages of every shape and the background's two pieces join seamlessly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "AssetFiles.h"

namespace {

using assettest::assetPath;
using assettest::loadPng;

constexpr double W = 550.0;
constexpr double H = 413.0;

// The pictures laid under a whole screen: they reach down to the bottom of the tallest stage.
bool fillsTheScreen(const std::string& name) {
    return name == "MenuBackground01" || name == "MenuBackground02" || name == "background";
}

// Stage shapes the game is drawn for, from the widest landscape to the tallest portrait.
struct SStage {
    double w, h;
    const char* shape;
};
const SStage STAGES[] = {
    {2520.0, 1080.0, "21:9"}, {2400.0, 1080.0, "20:9"}, {960.0, 640.0, "3:2"},  {1024.0, 768.0, "4:3"},
    {550.0, 413.0, "design"}, {768.0, 1024.0, "3:4"},   {480.0, 800.0, "3:5"},  {1080.0, 2520.0, "9:21"},
};

std::vector<std::string> imageNames() {
    std::vector<std::string> names = {
        "logoCompany", "MenuBackground01", "MenuBackground02", "WindowMenu", "WindowHelp", "buttonPlay",
        "buttonMenuMFG", "buttonMainMenu", "buttonSoundOn", "buttonSoundOff", "buttonMusicOn", "buttonMusicOff",
        "imageStarSmall", "imageStarSmall_d", "imageStats", "imageDone", "imageYouWon", "imageStarBig",
        "imageStarBig_d", "guiX", "PleaseWait", "background", "buttonLeft", "buttonRight", "buttonUp",
        "buttonDown", "buttonTurn", "buttonMFG0", "buttonMFG1", "buttonPause", "buttonReplay",
        "messageSavePointTexture", "messageTryAgainTexture", "messageLevelCompletedTexture", "BoxChunk1",
        "buttonMainMenu_v2", "buttonResume", "windowReplay", "buttonOk", "buttonCancel"};
    for (int i = 1; i <= 9; ++i) {
        names.push_back("buttonLvl0" + std::to_string(i));
        names.push_back("buttonLvl0" + std::to_string(i) + "_d");
        names.push_back("tLvl" + std::to_string(i));
    }
    return names;
}

struct SSize {
    double w = 0.0;
    double h = 0.0;
};

class ImagesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const std::string& name : imageNames()) {
            auto png = loadPng(assetPath("images/" + name + ".png"));
            if (png) {
                s_sizes[name] = {static_cast<double>(cairo_image_surface_get_width(png.get())),
                                 static_cast<double>(cairo_image_surface_get_height(png.get()))};
            }
        }
    }
    static SSize size(const std::string& name) {
        auto it = s_sizes.find(name);
        return it == s_sizes.end() ? SSize{} : it->second;
    }
    static std::map<std::string, SSize> s_sizes;
};

std::map<std::string, SSize> ImagesTest::s_sizes;

struct SBox {
    double x, y, w, h;
    double right() const { return x + w; }
    double bottom() const { return y + h; }
};

bool inside(const SBox& inner, const SBox& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

bool overlap(const SBox& a, const SBox& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

TEST_F(ImagesTest, EveryNamedImageIsAPictureOfSaneSize) {
    for (const std::string& name : imageNames()) {
        const SSize s = size(name);
        EXPECT_GT(s.w, 0.0) << name << " is missing or no PNG";
        EXPECT_LE(s.w, 600.0) << name;
        // A 9:21 stage is 550 x 21 / 9 units high at the width the screen pictures are drawn for.
        EXPECT_LE(s.h, fillsTheScreen(name) ? W * 21.0 / 9.0 + 2.0 : 450.0) << name;
        if (s.w > 0.0) {
            // Something is drawn: not a fully transparent picture.
            auto png = loadPng(assetPath("images/" + name + ".png"));
            int opaque = 0;
            for (int y = 0; y < s.h; y += 2) {
                for (int x = 0; x < s.w; x += 2) {
                    opaque += assettest::alphaAt(png.get(), x, y) > 128 ? 1 : 0;
                }
            }
            EXPECT_GT(opaque, 0) << name << " is empty";
        }
    }
}

TEST_F(ImagesTest, ScreenBackgroundAndBackdropCoverStagesOfEveryShape) {
    const SSize left = size("MenuBackground01");
    const SSize right = size("MenuBackground02");
    const SSize back = size("background");
    for (const SStage& stage : STAGES) {
        SCOPED_TRACE(stage.shape);
        // Placed as the screens place them: the scale is the smaller of W / 550 and H / 413,
        // the design screen lies against the right edge; 02 at design x 550 minus its width,
        // 01 left of it overlapping by one stage unit, both from the top.
        const double s = std::min(stage.w / W, stage.h / H);
        const double shift = stage.w - W * s;
        const double rightX = (W - right.w) * s + shift;
        const double leftX = rightX - left.w * s + 1.0;
        EXPECT_LE(rightX, stage.w - W * s) << "02 must span the design width";
        EXPECT_LE(leftX, 0.0) << "01 must reach the left edge";
        EXPECT_GE(left.h * s, stage.h);
        EXPECT_GE(right.h * s, stage.h);
        // The backdrop: scaled by stage width / 550 in both directions, at the top-left corner.
        const double b = stage.w / W;
        EXPECT_GE(back.w * b, stage.w);
        EXPECT_GE(back.h * b, stage.h);
    }
}

TEST_F(ImagesTest, ScreenFillingPicturesAreOpaqueEverywhere) {
    for (const char* name : {"MenuBackground01", "MenuBackground02", "background"}) {
        auto png = loadPng(assetPath(std::string("images/") + name + ".png"));
        ASSERT_TRUE(png) << name;
        const int w = cairo_image_surface_get_width(png.get());
        const int h = cairo_image_surface_get_height(png.get());
        int seeThrough = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                seeThrough += assettest::alphaAt(png.get(), x, y) < 255 ? 1 : 0;
            }
        }
        EXPECT_EQ(seeThrough, 0) << name;
    }
}

// 02's first column of pixels lies on 01's last one on every screen (only the scale differs
// from one width to another), so the two columns must show the same scene: the same hills and
// the same lightness, row by row, but for the few rows where an outline crosses the join at a
// slant, half a pixel off.
TEST_F(ImagesTest, ScreenBackgroundPiecesJoinWithoutASeam) {
    auto left = loadPng(assetPath("images/MenuBackground01.png"));
    auto right = loadPng(assetPath("images/MenuBackground02.png"));
    ASSERT_TRUE(left && right);
    const int h = cairo_image_surface_get_height(left.get());
    ASSERT_EQ(cairo_image_surface_get_height(right.get()), h);
    const int last = cairo_image_surface_get_width(left.get()) - 1;
    double total = 0.0;
    int rowsApart = 0;
    for (int y = 0; y < h; ++y) {
        int a[3], b[3];
        assettest::rgbAt(left.get(), last, y, a);
        assettest::rgbAt(right.get(), 0, y, b);
        const int diff = std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
        total += diff;
        rowsApart += diff > 12 ? 1 : 0;
    }
    EXPECT_LE(total / h, 2.0) << "the pieces differ in lightness or colour along the join";
    EXPECT_LE(rowsApart, h / 50) << "shapes break at the join";
}

TEST_F(ImagesTest, LevelSelectGridFitsTheWindowAndTheRightColumn) {
    const SSize window = size("WindowMenu");
    const SBox windowBox{8.0, 8.0, window.w, window.h};
    EXPECT_TRUE(inside(windowBox, {0.0, 0.0, W, H}));
    const SSize button = size("buttonLvl01");
    const SSize locked = size("buttonLvl01_d");
    const SSize star = size("imageStarSmall");
    EXPECT_EQ(size("imageStarSmall_d").w, star.w);
    for (int k = 1; k <= 9; ++k) {
        const SSize own = size("buttonLvl0" + std::to_string(k));
        EXPECT_EQ(own.w, button.w) << k;
        EXPECT_EQ(size("buttonLvl0" + std::to_string(k) + "_d").h, locked.h) << k;
        const double x = 32.0 + 104.0 * ((k - 1) % 3);
        const double y = 32.0 + 112.0 * ((k - 1) / 3);
        EXPECT_TRUE(inside({x, y, own.w, own.h}, windowBox)) << "level " << k;
        EXPECT_TRUE(inside({x, y, locked.w, locked.h}, windowBox)) << "level " << k;
    }
    // Neighbouring cells do not overlap.
    EXPECT_LE(button.w, 104.0);
    EXPECT_LE(button.h, 112.0);
    // Three stars from -5% of a star width along the bottom stay on the button.
    EXPECT_LE(-0.05 * star.w + 3.0 * star.w, button.w + 0.1 * star.w);
    EXPECT_LE(star.h * 1.1, button.h / 2.0);
    // The main-menu button of the right column at y 304 stays on the screen and off the window.
    const SSize menu = size("buttonMainMenu");
    EXPECT_LE(304.0 + menu.h, H);
    EXPECT_GE(W - menu.w, windowBox.right());
}

TEST_F(ImagesTest, RightColumnButtonsClearTheWindowsAndEachOther) {
    const double windowRight = 8.0 + size("WindowMenu").w;
    const double helpRight = 8.0 + size("WindowHelp").w;
    EXPECT_LE(16.0 + size("WindowHelp").h, H);
    for (const char* name : {"buttonPlay", "buttonMenuMFG", "buttonMainMenu"}) {
        EXPECT_GE(W - size(name).w, windowRight) << name;
        EXPECT_GE(W - size(name).w, helpRight) << name;
    }
    // Main menu and help: play at 120, cross-promotion at 264; level done: 120 and 255.
    EXPECT_LE(120.0 + size("buttonPlay").h, 255.0);
    EXPECT_LE(120.0 + size("buttonMainMenu").h, 255.0);
    EXPECT_LE(264.0 + size("buttonMenuMFG").h, H);
    // The sound and music switches in the bottom-left corner stay left of the column.
    const SSize sound = size("buttonSoundOn");
    const SSize music = size("buttonMusicOn");
    const SBox soundBox{0.01 * W, H - sound.h - 0.01 * H, sound.w, sound.h};
    const SBox musicBox{soundBox.x, soundBox.y - 1.1 * music.h, music.w, music.h};
    EXPECT_GE(musicBox.y, 0.0);
    for (const char* name : {"buttonPlay", "buttonMenuMFG"}) {
        EXPECT_FALSE(overlap(soundBox, {W - size(name).w, 120.0, size(name).w, size(name).h})) << name;
        EXPECT_FALSE(overlap(musicBox, {W - size(name).w, 264.0, size(name).w, size(name).h})) << name;
    }
    EXPECT_EQ(size("buttonSoundOff").w, sound.w);
    EXPECT_EQ(size("buttonMusicOff").h, music.h);
}

TEST_F(ImagesTest, LevelDoneScreenPiecesStayInTheWindow) {
    const SBox window{8.0, 8.0, size("WindowMenu").w, size("WindowMenu").h};
    const SBox stats{24.0, 112.0, size("imageStats").w, size("imageStats").h};
    EXPECT_TRUE(inside(stats, window));
    for (const char* title : {"imageDone", "imageYouWon"}) {
        const SBox box{16.0, 48.0, size(title).w, size(title).h};
        EXPECT_TRUE(inside(box, window)) << title;
        EXPECT_LE(box.bottom(), stats.y) << title;
    }
    const SSize big = size("imageStarBig");
    EXPECT_LE(big.w, 80.0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(inside({48.0 + 80.0 * i, 271.0, big.w, big.h}, stats)) << i;
    }
    // The coin line (a 30 unit coin, guiX, the count) sits a third down the panel, above the stars.
    EXPECT_LE(stats.y + stats.h / 3.0 + 15.0, 271.0);
    EXPECT_LE(size("guiX").h, 30.0);
}

TEST_F(ImagesTest, PauseDialogButtonsDoNotOverlap) {
    const SSize window = size("WindowMenu");
    const SBox win{(W - window.w) / 2.0, (H - window.h) / 2.0, window.w, window.h};
    const SSize mfg = size("buttonMenuMFG");
    const SSize sound = size("buttonSoundOn");
    const double s = sound.w;
    const SBox mfgBox{win.x + win.w / 2.0 - mfg.w / 2.0, win.y + 0.08 * win.h, mfg.w, mfg.h};
    const double t = mfgBox.y + 0.05 * win.h + mfg.h;
    const SBox resume{win.x + win.w / 2.0 - 1.1 * s, t, size("buttonResume").w, size("buttonResume").h};
    const SBox menu{win.x + win.w / 2.0 + 0.1 * s, t, size("buttonMainMenu_v2").w, size("buttonMainMenu_v2").h};
    const SBox soundBox{win.x + win.w / 2.0 - 1.1 * s, win.bottom() - sound.h - 0.08 * win.h, sound.w, sound.h};
    const SBox musicBox{win.x + win.w / 2.0 + 0.1 * s, soundBox.y, size("buttonMusicOn").w, size("buttonMusicOn").h};
    const SBox all[] = {mfgBox, resume, menu, soundBox, musicBox};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(inside(all[i], win)) << i;
        for (std::size_t j = i + 1; j < 5; ++j) {
            EXPECT_FALSE(overlap(all[i], all[j])) << i << " and " << j;
        }
    }
}

TEST_F(ImagesTest, RestartDialogButtonsSitInTheirWindow) {
    const SSize window = size("windowReplay");
    const SBox win{(W - window.w) / 2.0, (H - window.h) / 2.0, window.w, window.h};
    const SSize ok = size("buttonOk");
    const SSize cancel = size("buttonCancel");
    const SBox okBox{win.x + win.w / 2.0 - 1.15 * ok.w, win.y + 0.5 * win.h, ok.w, ok.h};
    const SBox cancelBox{win.x + win.w / 2.0 + 0.15 * ok.w, win.y + 0.5 * win.h, cancel.w, cancel.h};
    EXPECT_TRUE(inside(okBox, win));
    EXPECT_TRUE(inside(cancelBox, win));
    EXPECT_FALSE(overlap(okBox, cancelBox));
}

TEST_F(ImagesTest, GameControlsLeaveTheTopAndMiddleFree) {
    const SSize right = size("buttonRight");
    const double w = right.w;
    const double h = right.h * 1.14;
    for (const char* name : {"buttonLeft", "buttonUp", "buttonDown", "buttonTurn"}) {
        EXPECT_EQ(size(name).w, right.w) << name;
        EXPECT_EQ(size(name).h, right.h) << name;
    }
    // The turn button at H - 3h stays below the coin counter row (y 5 to 35) and the drive
    // buttons below the pause and restart buttons.
    EXPECT_GE(H - 3.0 * h, 40.0);
    EXPECT_GE(H - 2.0 * h, size("buttonPause").h);
    EXPECT_EQ(size("buttonReplay").h, size("buttonPause").h);
    const SSize mfg = size("buttonMFG0");
    EXPECT_EQ(size("buttonMFG1").w, mfg.w);
    EXPECT_GE(W / 2.0 - mfg.w / 2.0, w);
    EXPECT_LE(W / 2.0 + mfg.w / 2.0, W - w);
    // Centred messages and titles fit the screen.
    for (const char* name : {"messageSavePointTexture", "messageTryAgainTexture", "messageLevelCompletedTexture",
                             "tLvl1", "tLvl9", "PleaseWait", "logoCompany"}) {
        EXPECT_LE(size(name).w, W) << name;
        EXPECT_LE(size(name).h, H / 2.0) << name;
    }
    EXPECT_LE(size("PleaseWait").w, size("WindowMenu").w);
}

}  // namespace
