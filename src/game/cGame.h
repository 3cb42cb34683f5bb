#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cAppMode.h"
#include "cLevel.h"
#include "cLevelNode.h"
#include "platform/display/cButton.h"
#include "platform/display/cImage.h"
#include "platform/display/cQuad.h"
#include "platform/display/cSprite.h"
#include "platform/display/cTextField.h"
#include "platform/geom/cPoint.h"

class cBonus;
class cCar;
class CParticleEngine;
class cVectorClip;

// The game-play mode: builds the current level behind a please-wait cover on its first
// frame, then runs the play each frame: physics, camera, vehicle pictures, controls, save
// points, coins and boxes, the finish, wrecks and the level end; plus the pause and restart
// dialogs.
class cGame : public cAppMode {
public:
    // Control slots, indices of the bottom buttons.
    static constexpr int eKeyLeft = 0;
    static constexpr int eKeyRight = 1;
    static constexpr int eKeyUp = 2;
    static constexpr int eKeyDown = 3;
    static constexpr int eKeyTurn = 4;
    static constexpr int eKeyMFG = 5;
    static constexpr int NUM_BUTTONS = 6;

    // What the builder gives a container for a node's matrix.
    struct cTransform {
        double scaleX = 1.0;
        double scaleY = 1.0;
        double skewX = 0.0;
        double skewY = 0.0;
        double rot = 0.0;
    };

    // A level to play instead of the play order's, for tests and tools: the level class and
    // the collision clip it is played on.
    struct cLevelChoice {
        std::function<std::unique_ptr<cLevel>()> makeLevel;
        std::function<std::shared_ptr<cVectorClip>()> makeCollision;
    };
    static void setLevelOverride(std::optional<cLevelChoice> choice);

    cGame();
    ~cGame() override;

    static cTransform getTransformFromMatrix(double a, double b, double c, double d, double tx, double ty);
    static bool isLineSegmentsColladed(double a1, double a2, double b1, double b2);
    static bool isQuadsColladed(const cRectangle& r1, const cRectangle& r2);
    // The finish test: the rectangles share an area (touching edges, or a rectangle without
    // width or height, do not count).
    static bool isAreaOverlapping(const cRectangle& r1, const cRectangle& r2);
    // The save point test of a body point that moved from `from` to `to` since the last frame:
    // whether that segment meets the closed rectangle [left, right] x [top, bottom].
    static bool isSegmentInRect(const cPoint& from, const cPoint& to, double left, double top, double right,
                                double bottom);
    // The controls rule: the key mask from the held touch slots and arrow-key entries (each
    // indexed by slot 0 to 3) and whether the vehicle is turned; pictureStep gets the body
    // picture's step (-1, 0 or +1) before the drift back toward frame 10.
    static int controlMask(const std::array<bool, 4>& touch, const std::array<bool, 4>& keys, bool turned,
                           int currentFrame, int& pictureStep);

    // --- read by tests, the replay runner and the recorder
    bool isBuilt() const { return !m_notInit; }
    bool isLevelDone() const { return m_isLevelDone; }
    bool isDialogOpen() const { return m_menuFade != nullptr; }
    int levelScores() const { return m_levelScores; }
    int numCoins() const { return m_numCoins; }
    int bonusesOnLevel() const { return m_bonusesOnLevel; }
    int carCurrentFrame() const { return m_carCurrentFrame; }
    int currentSavePointIndex() const { return m_currentSavePointIndex; }
    int waitBeforeDeath() const { return m_waitBeforeDeath; }
    int waitBeforeEndLevel() const { return m_waitBeforeEndLevel; }
    int coinGUIFrame() const { return m_coinGUIFrame; }
    const std::vector<cPoint>& savePoints() const { return m_savePoints; }
    cRectangle finishRect() const { return cRectangle(m_finishX, m_finishY, m_finishW, m_finishH); }
    const std::vector<std::shared_ptr<cBonus>>& bonuses() const { return m_bonuses; }
    const std::shared_ptr<cSprite>& level() const { return m_level; }
    const std::shared_ptr<cSprite>& carContainer() const { return m_carContainer; }
    const std::shared_ptr<cSprite>& bonusContainer() const { return m_bonusContainer; }
    const std::shared_ptr<cSprite>& carSprite() const { return m_carSprite; }
    const std::shared_ptr<cSprite>& splashScreen() const { return m_splashScreen; }
    const std::shared_ptr<cTextField>& coinText() const { return m_tfCoins; }
    cCar* car() const { return m_car.get(); }
    CParticleEngine* engine() const { return m_engine.get(); }
    const std::shared_ptr<cVectorClip>& levelCollision() const { return m_levelCollision; }
    // The bottom button of a slot, or none (before the build, after the mode left).
    std::shared_ptr<cButton> button(int slot) const;
    const std::shared_ptr<cButton>& buttonMenu() const { return m_buttonMenu; }
    const std::shared_ptr<cButton>& buttonRestart() const { return m_buttonRestart; }
    const std::shared_ptr<cButton>& dialogButtonResume() const { return m_buttonResume; }
    const std::shared_ptr<cButton>& dialogButtonMainMenu() const { return m_buttonMainMenu; }
    const std::shared_ptr<cButton>& dialogButtonSound() const { return m_buttonSound; }
    const std::shared_ptr<cButton>& dialogButtonMusic() const { return m_buttonMusic; }
    const std::shared_ptr<cButton>& dialogButtonMFG() const { return m_buttonMFGMenu; }
    bool pressed(int slot) const { return m_pressed[static_cast<std::size_t>(slot)]; }
    // Save point indices in the order they became current, and the wrecks so far.
    const std::vector<int>& savePointsReached() const { return m_savePointsReached; }
    int wrecks() const { return m_wrecks; }
    // Turn releases seen by the touch handler so far (the recorder counts them).
    int turnReleases() const { return m_turnReleases; }

    // The dialogs (also what their buttons do).
    void showMenu(bool show);
    void showMenuRestartLevel(bool show);

protected:
    void modeInit() override;
    void modeUpdate() override;
    void modeRemove() override;

private:
    void gameInit();
    void createLevel(cSprite& container, const cLevelNode& node);
    static void applyTransform(cDisplayObject& object, const cLevelNode& node, bool identityIfZero);
    void updatePhysicsAndRender();
    void updateControls();
    void checkCollisionWithSavePoints();
    void checkCollisionWithBonuses();
    void checkCollisionWithFinish();
    void checkDeath();
    void endLevel();
    void showFloatingMessage(const std::string& picture);
    cRectangle carBox() const;
    // The atlas frame of the body picture number `frame`.
    static std::string bodyFrameName(int frame);
    void onTouch(const cEvent& event);

    void onMenu();
    void onMenuRestart();
    void onResume();
    void onMainMenu();
    void onMoreFreeGames2();
    void toggleSound();
    void toggleMusic();
    void onResumeRestart();
    void onRestartLevel();
    void closeDialog();

    // Build and display tree
    bool m_notInit = true;
    std::shared_ptr<cSprite> m_gameContainer;
    std::shared_ptr<cSprite> m_splashScreen;
    std::shared_ptr<cSprite> m_level;
    std::shared_ptr<cSprite> m_carContainer;
    std::shared_ptr<cSprite> m_carSprite;
    std::shared_ptr<cSprite> m_bwheelSprite;
    std::shared_ptr<cSprite> m_fwheelSprite;
    int m_carCurrentFrame = 0;

    // Physics
    std::shared_ptr<cVectorClip> m_levelCollision;
    std::shared_ptr<cVectorClip> m_levelHit;
    std::shared_ptr<cVectorClip> m_vehiclePlace;
    std::unique_ptr<CParticleEngine> m_engine;
    std::unique_ptr<cCar> m_car;

    // Rules
    double m_carCollisionShiftX = -30;
    double m_carCollisionShiftY = -30;
    double m_carCollisionWidth = 50;
    double m_carCollisionHeight = 70;
    std::vector<cPoint> m_savePoints;
    int m_spShiftX = 0;
    int m_spShiftY = 100;
    int m_spWidth = 30;
    int m_spHeight = 230;
    int m_currentSavePointIndex = 0;
    // Where the body point was when the save points were last tested: none on the first frame
    // of a play and on the first frame after a rebuild.
    std::optional<cPoint> m_lastBodyPos;
    int m_finishX = 0;
    int m_finishY = 0;
    int m_finishW = 0;
    int m_finishH = 0;
    std::shared_ptr<cSprite> m_bonusContainer;
    std::vector<std::shared_ptr<cBonus>> m_bonuses;
    bool m_inBonusContainer = false;
    int m_bonusesOnLevel = 0;
    int m_numCoins = 0;
    int m_levelScores = 0;
    int m_waitBeforeDeath = 0;
    bool m_isLevelDone = false;
    int m_waitBeforeEndLevel = 24;

    // Controls and head-up display
    std::vector<std::shared_ptr<cButton>> m_buttons;
    std::array<cListenerId, NUM_BUTTONS> m_buttonListeners{};
    std::array<bool, NUM_BUTTONS> m_pressed{};
    std::shared_ptr<cButton> m_buttonMenu;
    std::shared_ptr<cButton> m_buttonRestart;
    cListenerId m_buttonMenuListener = 0;
    cListenerId m_buttonRestartListener = 0;
    std::shared_ptr<cImage> m_coinGUI;
    int m_coinGUIFrame = 1;
    std::shared_ptr<cTextField> m_tfCoins;
    int m_buttonMFGFlashTime = 168;
    int m_buttonMFGFlash = 168;
    int m_buttonMFGCurTexture = 0;

    // Dialogs
    std::shared_ptr<cQuad> m_menuFade;
    std::shared_ptr<cImage> m_menuWindow;
    std::shared_ptr<cButton> m_buttonResume;
    std::shared_ptr<cButton> m_buttonMainMenu;
    std::shared_ptr<cButton> m_buttonMFGMenu;
    std::shared_ptr<cButton> m_buttonSound;
    std::shared_ptr<cButton> m_buttonMusic;

    // What the headless runner reports
    std::vector<int> m_savePointsReached;
    int m_wrecks = 0;
    int m_turnReleases = 0;

    static std::optional<cLevelChoice> m_levelOverride;
};
