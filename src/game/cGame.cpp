// The game mode's life: made, started, one frame of physics, rules and drawing, removed.
// The level start, the rules of a frame, the controls and the dialogs are in the
// cGame*.cpp files beside this one.
#include "cGame.h"

#include <cmath>
#include <utility>

#include "cBonus.h"
#include "cCar.h"
#include "cGameServices.h"
#include "platform/vector/cVectorClip.h"
#include "tovrin/CParticleEngine.h"

namespace {
constexpr double COVER_FADE_STEP = 0.1;
constexpr int MFG_FLASH_SHORT = 12;
}  // namespace

// Being static, a choice outlives the mode object and applies to each gameInit() until it is
// replaced; an empty optional brings back the play order.
std::optional<cGame::cLevelChoice> cGame::m_levelOverride;

void cGame::setLevelOverride(std::optional<cLevelChoice> choice) { m_levelOverride = std::move(choice); }

cGame::cGame() = default;

// Defaulted here, where cCar and CParticleEngine are complete types: the header only declares
// them, and the unique_ptr members need the full types to delete their objects.
cGame::~cGame() = default;

std::shared_ptr<cButton> cGame::button(int slot) const {
    if (slot < 0 || static_cast<std::size_t>(slot) >= m_buttons.size()) {
        return nullptr;
    }
    return m_buttons[static_cast<std::size_t>(slot)];
}

void cGame::modeInit() {
    // Leaves the build to the first modeUpdate(), so this step only puts up the cover.
    m_notInit = true;
    m_gameContainer = std::make_shared<cSprite>();
    addChild(m_gameContainer);

    const double W = cGameServices::stageWidth();
    const double H = cGameServices::stageHeight();
    m_splashScreen = std::make_shared<cSprite>();
    auto back1 = std::make_shared<cImage>(cGameServices::getTexture("MenuBackground01"));
    auto back2 = std::make_shared<cImage>(cGameServices::getTexture("MenuBackground02"));
    auto window = std::make_shared<cImage>(cGameServices::getTexture("WindowMenu"));
    auto wait = std::make_shared<cImage>(cGameServices::getTexture("PleaseWait"));
    cGameServices::applyScaleFactor(*back2, 550.0 - back2->imageWidth(), 0.0);
    cGameServices::applyScaleFactor(*back1, 0.0, 0.0);
    // Puts back1 left of back2 with one unit of overlap, so no seam shows. With back2 at x 200 and
    // back1 200 wide, back1 starts at 1 and ends at 201.
    back1->setX(back2->x() - back1->width() + 1.0);
    back1->setY(0.0);
    for (const auto& centred : {window, wait}) {
        // Scale first: the centring below needs width() and height() at the drawn size.
        cGameServices::applyScaleFactor(*centred, 0.0, 0.0);
        centred->setX(W / 2.0 - centred->width() / 2.0);
        centred->setY(H / 2.0 - centred->height() / 2.0);
    }
    m_splashScreen->addChild(back1);
    m_splashScreen->addChild(back2);
    m_splashScreen->addChild(window);
    m_splashScreen->addChild(wait);
    addChild(m_splashScreen);
}

void cGame::modeUpdate() {
    if (m_notInit) {
        gameInit();
        return;
    }
    // An open dialog stops the whole frame: physics, countdowns and the flash wait until
    // closeDialog() resets m_menuFade.
    if (m_menuFade) {
        return;
    }
    // Fade of the cover.
    if (m_splashScreen) {
        double next = m_splashScreen->alpha() - COVER_FADE_STEP;
        // The clamp makes the exact test against 0.0 below work: 0.1 has no exact binary form, so
        // repeated subtraction can step past zero.
        if (next < 0.0) {
            next = 0.0;
        }
        m_splashScreen->setAlpha(next);
        for (int slot = 0; slot < NUM_BUTTONS; ++slot) {
            // The buttons appear as the cover goes: at cover alpha 0.3 they stand at 0.7.
            m_buttons[static_cast<std::size_t>(slot)]->setAlpha(1.0 - next);
        }
        if (next == 0.0) {
            removeChild(m_splashScreen);
            m_splashScreen.reset();
            showFloatingMessage("tLvl" + std::to_string(cGameServices::currentLevel()));
        }
    }
    // Cross-promotion flash.
    m_buttonMFGFlash -= 1;
    // With the values from gameInit(), 168 frames of buttonMFG0 alternate with 12 of buttonMFG1, a
    // cycle of 180 frames.
    if (m_buttonMFGFlash <= 0) {
        if (m_buttonMFGCurTexture == 0) {
            m_buttonMFGCurTexture = 1;
            m_buttonMFGFlash = MFG_FLASH_SHORT;
        } else {
            m_buttonMFGCurTexture = 0;
            m_buttonMFGFlash = m_buttonMFGFlashTime;
        }
        m_buttons[eKeyMFG]->setUpState(
            cGameServices::getTexture(m_buttonMFGCurTexture == 0 ? "buttonMFG0" : "buttonMFG1"));
    }
    m_tfCoins->setText(std::to_string(m_levelScores) + " / " + std::to_string(m_numCoins));

    updatePhysicsAndRender();

    if (m_isLevelDone) {
        // The vehicle still moves but takes no input. From 24, endLevel() runs on the 24th such
        // frame, and the test for exactly 0 keeps it from running again as the counter goes
        // negative.
        m_car->setKeyState(0);
        m_waitBeforeEndLevel -= 1;
        if (m_waitBeforeEndLevel == 0) {
            endLevel();
        }
        return;
    }
    updateControls();
    checkCollisionWithSavePoints();
    checkCollisionWithBonuses();
    checkCollisionWithFinish();
    checkDeath();

    m_coinGUIFrame += 1;
    if (m_coinGUIFrame == 25) {
        m_coinGUIFrame = 1;
    }
    if (cTexture::Ptr icon = cGameServices::getAtlasFrame(cBonus::frameName("basic/coin100_", m_coinGUIFrame))) {
        m_coinGUI->setTexture(icon);
    }
}

void cGame::updatePhysicsAndRender() {
    const double s = cGameServices::scaleFactor();
    const double W = cGameServices::stageWidth();
    const double H = cGameServices::stageHeight();
    m_engine->process();
    m_car->process();

    // Still the position drawn last frame, so the camera trails the vehicle by one frame. It also
    // serves below as the old x for the wheel turn, so it must be read before setPosition().
    const double px = m_carSprite->x();
    const double py = m_carSprite->y();
    const double targetX = W / 2.0 - s * px;
    const double targetY = H / 2.0 - s * py;
    // Shifts of half a unit or less are skipped. Picture and collision clip move together, or the
    // drawn ground would part from the one used for collision.
    if (std::fabs(m_level->x() - targetX) > 0.5) {
        m_level->setX(targetX);
        m_levelCollision->setX(targetX);
    }
    if (std::fabs(m_level->y() - targetY) > 0.5) {
        m_level->setY(targetY);
        m_levelCollision->setY(targetY);
    }

    const double carX = m_car->getCarPosX();
    // The wheels turn by a twentieth of the horizontal distance covered this frame, at most 1
    // either way: 10 units give 0.5, 30 units give 1.
    double turnBy = (carX - px) / 20.0;
    if (turnBy > 1.0) turnBy = 1.0;
    if (turnBy < -1.0) turnBy = -1.0;

    m_carSprite->setPosition(carX, m_car->getCarPosY());
    m_carSprite->setRotation(m_car->getCarRot());
    m_carSprite->setScaleX(m_car->getScale());
    m_bwheelSprite->setPosition(m_car->getBWheelPosX(), m_car->getBWheelPosY());
    m_fwheelSprite->setPosition(m_car->getFWheelPosX(), m_car->getFWheelPosY());
    m_bwheelSprite->setRotation(m_bwheelSprite->rotation() + turnBy);
    m_fwheelSprite->setRotation(m_fwheelSprite->rotation() + turnBy);
}

void cGame::modeRemove() {
    for (std::size_t slot = 0; slot < m_buttons.size(); ++slot) {
        // A listener id of 0 means none is held, so a second call finds nothing to remove.
        if (m_buttons[slot] && m_buttonListeners[slot] != 0) {
            m_buttons[slot]->removeEventListener(m_buttonListeners[slot]);
            m_buttonListeners[slot] = 0;
        }
    }
    m_buttons.clear();
    if (m_buttonMenu && m_buttonMenuListener != 0) {
        m_buttonMenu->removeEventListener(m_buttonMenuListener);
        m_buttonMenuListener = 0;
    }
}
