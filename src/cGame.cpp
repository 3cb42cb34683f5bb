/*
 * Plays one level, from the cover picture to the stored results. modeInit only shows the cover;
 * the first modeUpdate builds the level through gameInit, and each later one steps the physics,
 * copies the vehicle's position to its pictures, reads the controls and then tests save points,
 * bonuses, finish and death against those pictures. The position of m_carSprite, in level
 * coordinates, is what the camera and the tests share. Reaching the finish starts a countdown that
 * ends in endLevel, and an open dialog, known by m_menuFade, halts the whole frame.
 */
#include "cGame.h"

#include <algorithm>
#include <utility>
#include <cmath>
#include <string_view>

#include "cBonus.h"
#include "cBoxExplosion.h"
#include "cCar.h"
#include "cGameServices.h"
#include "cMessageObject.h"
#include "levels/cLevel01.h"
#include "levels/cLevel02.h"
#include "levels/cLevel03.h"
#include "levels/cLevel04.h"
#include "levels/cLevel05.h"
#include "levels/cLevel06.h"
#include "levels/cLevel07.h"
#include "levels/cLevel08.h"
#include "levels/cLevel09.h"
#include "platform/display/cStage.h"
#include "platform/vector/cVectorClip.h"
#include "tovrin/CParticleEngine.h"

namespace {
constexpr double PI = 3.14159265358979323846;
constexpr double COVER_FADE_STEP = 0.1;
constexpr int DEATH_FRAMES = 12;
constexpr int FINISH_WIDTH = 150;
constexpr int FINISH_HEIGHT = 270;
constexpr int MFG_FLASH_SHORT = 12;
constexpr double ENGINE_GRAVITY = 7.0;
constexpr int BODY_FRAME_MIN = 1;
constexpr int BODY_FRAME_MAX = 20;
// With no lean held, the body picture moves one frame at a time towards this one from either side.
constexpr int BODY_FRAME_REST = 10;

constexpr std::string_view COIN_NAME = "_FLD_BONUS__new_bonuses_bonus";
// The picture prefixes of the coin names ending in 1 to 4 (the second is the 100 coin).
constexpr const char* COIN_PREFIXES[] = {"coin25_", "coin100_", "coin50_", "coin250_"};

// 1 to 4 for the four coin names, 0 for any other name.
int coinKind(const std::string& name) {
    // The exact length is required, so a longer name with the same beginning is no coin. A name
    // ending in 3 gives 3 and takes COIN_PREFIXES[2]; one ending in 5 gives 0.
    if (name.size() != COIN_NAME.size() + 1 || name.compare(0, COIN_NAME.size(), COIN_NAME) != 0) {
        return 0;
    }
    const char digit = name.back();
    return digit >= '1' && digit <= '4' ? digit - '0' : 0;
}

std::string bodyFrameName(int frame) { return "basic/b1_" + std::to_string(frame); }

}  // namespace

std::optional<cGame::cLevelChoice> cGame::m_levelOverride;

// The choice is static, so it stays in force for later plays until it is set again; an empty
// optional brings back the play order.
void cGame::setLevelOverride(std::optional<cLevelChoice> choice) { m_levelOverride = std::move(choice); }

cGame::cGame() = default;
cGame::~cGame() = default;

// Gives nullptr for a slot out of range, and for any slot before gameInit has filled the list or
// after modeRemove has emptied it.
std::shared_ptr<cButton> cGame::button(int slot) const {
    if (slot < 0 || static_cast<std::size_t>(slot) >= m_buttons.size()) {
        return nullptr;
    }
    return m_buttons[static_cast<std::size_t>(slot)];
}

// ---------------------------------------------------------------- helpers of the rules

cGame::cTransform cGame::getTransformFromMatrix(double a, double b, double c, double d, double, double) {
    cTransform t;
    t.scaleX = std::sqrt(a * a + b * b);
    t.scaleY = std::sqrt(c * c + d * d);
    t.skewX = std::atan2(d, c) - PI / 2.0;
    t.skewY = std::atan2(b, a);
    t.rot = 0.0;
    return t;
}

// Expects each pair in ascending order. The ends belong to the segments, so 0 to 10 and 10 to 20
// collide, and so does a segment of no length lying inside the other. The last two tests catch the
// case where the first segment encloses the second.
bool cGame::isLineSegmentsColladed(double a1, double a2, double b1, double b2) {
    if (a1 >= b1 && a1 <= b2) return true;
    if (a2 >= b1 && a2 <= b2) return true;
    if (b1 >= a1 && b1 <= a2) return true;
    if (b2 >= a1 && b2 <= a2) return true;
    return false;
}

bool cGame::isQuadsColladed(const cRectangle& r1, const cRectangle& r2) {
    return isLineSegmentsColladed(r1.left(), r1.right(), r2.left(), r2.right()) &&
           isLineSegmentsColladed(r1.top(), r1.bottom(), r2.top(), r2.bottom());
}

// Turns the held directions into the vehicle's key mask and tells through pictureStep which way
// the body picture moves. Turning the vehicle swaps accelerate with brake and forward lean with
// back lean, but not the picture step. Within one source left wins over right when not turned,
// right over left when turned, and down over up. The two sources are joined with OR, so touch and
// keys together can set opposite bits; for the picture step the keys, read last, win.
int cGame::controlMask(const std::array<bool, 4>& touch, const std::array<bool, 4>& keys, bool turned,
                       int currentFrame, int& pictureStep) {
    int mask = 0;
    bool lean = false;
    pictureStep = 0;
    const std::array<bool, 4>* sources[2] = {&touch, &keys};
    for (const std::array<bool, 4>* source : sources) {
        const std::array<bool, 4>& held = *source;
        if (!turned) {
            if (held[eKeyLeft]) {
                mask |= CVehicle::KM_ACCELERATE;
            } else if (held[eKeyRight]) {
                mask |= CVehicle::KM_BRAKE;
            }
        } else {
            if (held[eKeyRight]) {
                mask |= CVehicle::KM_ACCELERATE;
            } else if (held[eKeyLeft]) {
                mask |= CVehicle::KM_BRAKE;
            }
        }
        if (held[eKeyDown]) {
            mask |= turned ? CVehicle::KM_MOVE_BODY_FORWARD : CVehicle::KM_MOVE_BODY_BACK;
            pictureStep = 1;
            lean = true;
        } else if (held[eKeyUp]) {
            mask |= turned ? CVehicle::KM_MOVE_BODY_BACK : CVehicle::KM_MOVE_BODY_FORWARD;
            pictureStep = -1;
            lean = true;
        }
    }
    // Without a lean the picture returns to rest: frame 13 gives -1 until frame 10 is reached,
    // where the step stays 0.
    if (!lean) {
        if (currentFrame > BODY_FRAME_REST) {
            pictureStep = -1;
        } else if (currentFrame < BODY_FRAME_REST) {
            pictureStep = 1;
        }
    }
    return mask;
}

// The box is in level coordinates and does not turn with the body. With the values set in
// gameInit, a body at (100, 200) gives 70 to 120 across and 170 to 240 down.
cRectangle cGame::carBox() const {
    return cRectangle(m_carSprite->x() + m_carCollisionShiftX, m_carSprite->y() + m_carCollisionShiftY,
                      m_carCollisionWidth, m_carCollisionHeight);
}

// ---------------------------------------------------------------- level start

void cGame::modeInit() {
    // Building the level is left to the first modeUpdate, by which time the cover is already in
    // the display list.
    m_notInit = true;
    m_gameContainer = std::make_shared<cSprite>();
    // Added before the cover so that the level lies beneath it. What gameInit later adds directly
    // to this mode lies above the cover.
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
    // The left picture reaches one pixel into the right one, so that scaled widths leave no
    // visible gap between them.
    back1->setX(back2->x() - back1->width() + 1.0);
    back1->setY(0.0);
    // The scale has to be applied before the position, since centring uses the scaled width and
    // height.
    for (const auto& centred : {window, wait}) {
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

// Builds a fresh play; the order of the numbered steps matters. The world needs the hit shape from
// the collision clip, the vehicle needs the world, and the vehicle's start has to be stored before
// createLevel appends the other save points.
void cGame::gameInit() {
    // 1. State of a fresh play.
    m_numCoins = 0;
    m_buttonMFGFlashTime = 168;
    m_buttonMFGFlash = 168;
    m_isLevelDone = false;
    // Counted down once per frame after the finish is reached, so the vehicle rolls on for 24
    // frames before the mode changes.
    m_waitBeforeEndLevel = 24;
    m_buttonMFGCurTexture = 0;
    m_pressed.fill(false);
    m_bonusContainer.reset();
    m_inBonusContainer = false;
    m_bonuses.clear();
    m_savePoints.clear();
    m_currentSavePointIndex = 0;
    m_lastBodyPos.reset();
    m_spShiftX = 0;
    m_spShiftY = 100;
    m_spWidth = 30;
    m_spHeight = 230;
    m_levelScores = 0;
    m_level = std::make_shared<cSprite>();

    // 2. The level class and its collision clip by the play order.
    const int current = cGameServices::currentLevel();
    std::unique_ptr<cLevel> levelClass;
    if (m_levelOverride) {
        levelClass = m_levelOverride->makeLevel();
        // An absent maker and a maker that returns nullptr end the same way, with a clip from
        // cGameServices, because step 3 uses m_levelCollision without a test.
        m_levelCollision = m_levelOverride->makeCollision ? m_levelOverride->makeCollision() : nullptr;
        if (!m_levelCollision) {
            m_levelCollision = cGameServices::makeCollisionClip("");
        }
    } else {
        std::string clipName;
        // The play order is not the class order: the first level played is cLevel07, the second
        // cLevel01, and only from the eighth on do the numbers agree. Class and clip name must be
        // changed together, because the picture comes from one and the collision shape from the
        // other. Any number outside 1 to 8 plays the ninth.
        switch (current) {
            case 1: levelClass = std::make_unique<cLevel07>(); clipName = "exLevel7_collision"; break;
            case 2: levelClass = std::make_unique<cLevel01>(); clipName = "exLevel1_collision"; break;
            case 3: levelClass = std::make_unique<cLevel02>(); clipName = "exLevel2_collision"; break;
            case 4: levelClass = std::make_unique<cLevel03>(); clipName = "exLevel3_collision"; break;
            case 5: levelClass = std::make_unique<cLevel04>(); clipName = "exLevel4_collision"; break;
            case 6: levelClass = std::make_unique<cLevel05>(); clipName = "exLevel5_collision"; break;
            case 7: levelClass = std::make_unique<cLevel06>(); clipName = "exLevel6_collision"; break;
            case 8: levelClass = std::make_unique<cLevel08>(); clipName = "exLevel8_collision"; break;
            default: levelClass = std::make_unique<cLevel09>(); clipName = "exLevel9_collision"; break;
        }
        m_levelCollision = cGameServices::makeCollisionClip(clipName);
    }
    // This runs whenever level 1 is built, so playing it again logs another start.
    if (current == 1) {
        cGameServices::logGameStart();
    }

    // 3. The collision clip, hidden, into the vector container.
    m_levelCollision->setVisible(false);
    cGameServices::addCollisionToContainer(m_levelCollision);
    // The hit shape is used for the world and again by checkDeath; the vehicle place receives the
    // vehicle, both here and after each wreck.
    m_levelHit = m_levelCollision->getChildByName("mcHit");
    m_vehiclePlace = m_levelCollision->getChildByName("mcVehiclePlace");

    // 4. The world.
    m_engine = std::make_unique<CParticleEngine>(m_levelHit, ENGINE_GRAVITY);
    m_engine->clear();

    // 5, 6. The vehicle, and its start as save point 0.
    m_car = std::make_unique<cCar>();
    m_car->init(m_vehiclePlace, *m_engine);
    // Index 0 must be the start, because m_currentSavePointIndex begins at 0 and checkDeath
    // restarts the vehicle at that index.
    m_savePoints.emplace_back(m_car->getCarPosX(), m_car->getCarPosY());

    // 7. The visible level.
    cLevelNode description = levelClass->getLevelDescription();
    // Cleared first so that step 9 can tell from the pointer whether the description held a
    // vehicle layer.
    m_carContainer.reset();
    createLevel(*m_level, description);

    // 8. Backdrop, then the level above it.
    const double W = cGameServices::stageWidth();
    const double H = cGameServices::stageHeight();
    auto backdrop = std::make_shared<cImage>(cGameServices::getTexture("background"));
    // Both scales come from the stage width, which keeps the picture's proportions. A stage 1100
    // wide gives 2 for each, whatever its height.
    backdrop->setScaleX(W / 550.0);
    backdrop->setScaleY(W / 550.0);
    backdrop->setPosition(0.0, 0.0);
    m_gameContainer->addChild(backdrop);
    m_gameContainer->addChild(m_level);

    // 9. The layer the vehicle is drawn in.
    m_carCurrentFrame = 0;
    // The fallback layer is added last and so lies above the rest of the level. The description
    // can place its own layer between other pictures.
    if (!m_carContainer) {
        cGameServices::log("Car container was NOT founded. Create new one.");
        m_carContainer = std::make_shared<cSprite>();
        m_level->addChild(m_carContainer);
    }

    // 10. Vehicle pictures: body, back wheel, front wheel.
    auto makePicture = [](const std::string& frame, double offset) {
        // The picture is shifted inside a holder so that the holder's origin becomes the turning
        // point: with -40 the body turns about the point (40, 40) of its picture. updateControls
        // takes the body picture as child 0 of its holder, so it must stay the first child.
        auto holder = std::make_shared<cSprite>();
        auto image = std::make_shared<cImage>(cGameServices::getAtlasFrame(frame));
        image->setPosition(offset, offset);
        holder->addChild(image);
        return holder;
    };
    // The first picture is frame 0, below BODY_FRAME_MIN. With no lean held, updateControls raises
    // it by one each frame and reaches the rest frame 10 after ten frames.
    m_carSprite = makePicture(bodyFrameName(m_carCurrentFrame), -40.0);
    m_bwheelSprite = makePicture("basic/wheel", -15.0);
    m_fwheelSprite = makePicture("basic/wheel", -15.0);
    m_carContainer->addChild(m_carSprite);
    m_carContainer->addChild(m_bwheelSprite);
    m_carContainer->addChild(m_fwheelSprite);

    // 11, 12.
    m_carCollisionShiftX = -30;
    m_carCollisionShiftY = -30;
    m_carCollisionWidth = 50;
    m_carCollisionHeight = 70;
    m_bonusesOnLevel = static_cast<int>(m_bonuses.size());

    // 13. The six bottom buttons.
    const double s = cGameServices::scaleFactor();
    cTexture::Ptr rightTexture = cGameServices::getTexture("buttonRight");
    // The size of the right button spaces all the driving buttons, and a missing texture counts as
    // 0. A texture of 100 by 50 at scale 2 gives w = 200 and h = 114, so the lower row starts at H
    // - 114 and the next at H - 228; the factor 1.14 leaves the gap between the rows.
    const double w = (rightTexture ? rightTexture->width() : 0.0) * s;
    const double h = (rightTexture ? rightTexture->height() : 0.0) * s * 1.14;
    struct cButtonPlace {
        int slot;
        const char* picture;
    };
    const cButtonPlace places[] = {{eKeyRight, "buttonRight"}, {eKeyLeft, "buttonLeft"}, {eKeyDown, "buttonDown"},
                                   {eKeyUp, "buttonUp"},       {eKeyTurn, "buttonTurn"}, {eKeyMFG, "buttonMFG0"}};
    // The list is indexed by slot, not by the order of places. modeUpdate uses each slot without a
    // null test, so places must name them all.
    m_buttons.assign(NUM_BUTTONS, nullptr);
    for (const cButtonPlace& place : places) {
        auto b = std::make_shared<cButton>(cGameServices::getTexture(place.picture));
        cGameServices::applyScaleFactor(*b, 0.0, 0.0);
        switch (place.slot) {
            case eKeyRight: b->setPosition(W - w, H - 2.0 * h); break;
            case eKeyLeft: b->setPosition(W - w, H - h); break;
            case eKeyDown: b->setPosition(0.0, H - h); break;
            case eKeyUp: b->setPosition(0.0, H - 2.0 * h); break;
            case eKeyTurn: b->setPosition(0.0, H - 3.0 * h); break;
            default: b->setPosition(W / 2.0 - b->width() / 2.0, H - 1.1 * b->height()); break;
        }
        // The buttons lie above the cover and start invisible; modeUpdate raises their alpha as
        // the cover fades.
        b->setAlpha(0.0);
        // The driving buttons listen for touches because they need to know both when a finger goes
        // down and when it is lifted; this one only needs the finished click. The listener ids are
        // kept so that modeRemove can detach handlers that hold this object.
        if (place.slot == eKeyMFG) {
            m_buttonListeners[eKeyMFG] =
                b->addTriggeredListener([](const cEvent&) { cGameServices::openUrl("Game"); });
        } else {
            m_buttonListeners[static_cast<std::size_t>(place.slot)] =
                b->addTouchListener([this](const cEvent& event) { onTouch(event); });
        }
        m_buttons[static_cast<std::size_t>(place.slot)] = b;
        addChild(b);
    }

    // 14. The font of the counter.
    cGameServices::registerGameFont();

    // 15. Head-up display: "guiX", the coin icon and the count.
    auto guiX = std::make_shared<cImage>(cGameServices::getTexture("guiX"));
    cGameServices::applyScaleFactor(*guiX, 0.0, 0.0);
    guiX->setPosition(W / 2.0 - guiX->width() / 2.0, 5.0);
    m_coinGUI = std::make_shared<cImage>(cGameServices::getAtlasFrame("basic/coin100_0001"));
    // The icon is sized before anything beside it is placed, since the other positions are derived
    // from its width and height.
    m_coinGUI->setWidth(30.0 * s);
    m_coinGUI->setHeight(30.0 * s);
    m_coinGUI->setPosition(guiX->x() - 1.1 * m_coinGUI->width(), 5.0);
    m_coinGUIFrame = 1;
    // This lowers guiX against the taller icon: at scale 1 the icon is 30 high and y becomes 5 +
    // 5.4 = 10.4.
    guiX->setY(guiX->y() + 0.18 * m_coinGUI->height());
    const double iconHeight = m_coinGUI->height();
    // Field and font follow the icon height, giving a font size of 27 at scale 1. The text here
    // only lasts until modeUpdate first writes the count.
    m_tfCoins = std::make_shared<cTextField>(550.0, iconHeight, "100", "GameFont", 0.9 * iconHeight, 0xFFFFFF);
    m_tfCoins->setHAlign(cHAlign::Left);
    m_tfCoins->setVAlign(cVAlign::Center);
    m_tfCoins->setPosition(guiX->x() + 1.1 * guiX->width(), m_coinGUI->y());
    addChild(guiX);
    addChild(m_coinGUI);
    addChild(m_tfCoins);

    // 16. Pause and restart buttons.
    m_buttonMenu = std::make_shared<cButton>(cGameServices::getTexture("buttonPause"));
    cGameServices::applyScaleFactor(*m_buttonMenu, 0.0, 0.0);
    m_buttonMenu->setPosition(W - m_buttonMenu->width(), 0.0);
    m_buttonMenuListener = m_buttonMenu->addTriggeredListener([this](const cEvent&) { onMenu(); });
    m_buttonRestart = std::make_shared<cButton>(cGameServices::getTexture("buttonReplay"));
    cGameServices::applyScaleFactor(*m_buttonRestart, 0.0, 0.0);
    // Placed against the left edge of the pause button, which therefore has to be positioned
    // first.
    m_buttonRestart->setPosition(m_buttonMenu->x() - m_buttonRestart->width(), 0.0);
    m_buttonRestartListener = m_buttonRestart->addTriggeredListener([this](const cEvent&) { onMenuRestart(); });
    addChild(m_buttonMenu);
    addChild(m_buttonRestart);

    // 17. No dialog.
    m_menuFade.reset();

    // 18. The level at the scale factor, at the design area's origin.
    cGameServices::applyScaleFactor(*m_level, 0.0, 0.0);

    // 19.
    cGameServices::playSound("Start");
    // From the next modeUpdate on, the level runs; the call that built it does no physics step.
    m_notInit = false;
}

// Gives the object the node's matrix as scale and skew, and the node's position.
void cGame::applyTransform(cDisplayObject& object, const cLevelNode& node, bool identityIfZero) {
    double a = node.a, b = node.b, c = node.c, d = node.d;
    // A container whose matrix was left all zero is taken as untransformed. Without this both its
    // scales would be 0 and everything inside it would vanish. Bitmaps pass false and keep a zero
    // matrix as it is.
    if (identityIfZero && a == 0.0 && b == 0.0 && c == 0.0 && d == 0.0) {
        a = 1.0;
        d = 1.0;
    }
    cTransform t = getTransformFromMatrix(a, b, c, d, node.x, node.y);
    object.setSkewX(t.skewX);
    object.setSkewY(t.skewY);
    object.setScaleX(t.scaleX);
    object.setScaleY(t.scaleY);
    object.setRotation(t.rot);
    object.setPosition(node.x, node.y);
}

// Builds the display tree by recursion and picks out the nodes the rules need on the way. The
// transform comes first, because the save points and the finish are read from the container's
// position. The container must already be owned by a shared_ptr, since shared_from_this is called
// on it.
void cGame::createLevel(cSprite& container, const cLevelNode& node) {
    applyTransform(container, node, true);
    if (node.name == "car_container") {
        // At the origin and without rotation the layer adds no offset, so the vehicle's positions
        // can be written straight to the pictures inside it. Returning here leaves out any
        // children the description gives this node.
        container.setPosition(0.0, 0.0);
        container.setRotation(0.0);
        m_carContainer = std::static_pointer_cast<cSprite>(container.shared_from_this());
        cGameServices::log("Car container was founded.");
        return;
    }
    if (node.name == "_FLD_BONUS__savePoint") {
        // Stores the upper left corner of the zone rather than the marker. With the shifts 0 and
        // 100, a marker at (500, 300) gives the corner (500, 200), and the zone reaches down to
        // 430. The same corner is the restart position after a wreck.
        m_savePoints.emplace_back(container.x() - m_spShiftX, container.y() - m_spShiftY);
    } else if (node.name == "_FLD_LEVEL_Finish") {
        // Truncation goes towards zero: 120.9 becomes 120 and -3.7 becomes -3.
        m_finishX = static_cast<int>(std::trunc(container.x()));
        m_finishY = static_cast<int>(std::trunc(container.y()));
        m_finishW = FINISH_WIDTH;
        m_finishH = FINISH_HEIGHT;
    }
    // This stands before the flag is raised below, so a bonus container does not list itself.
    // Clips at any depth beneath it are made as cBonus and do get listed.
    if (m_inBonusContainer) {
        if (auto bonus = std::dynamic_pointer_cast<cBonus>(container.shared_from_this())) {
            m_bonuses.push_back(bonus);
        }
    }
    const bool isBonusContainer = node.name == "BONUS_CONTAINER";
    if (isBonusContainer) {
        m_inBonusContainer = true;
        m_bonusContainer = std::static_pointer_cast<cSprite>(container.shared_from_this());
    }
    for (const cLevelNode& child : node.children) {
        if (child.type == "movie clip" || child.type == "graphic") {
            std::shared_ptr<cSprite> inner;
            if (m_inBonusContainer) {
                const int coin = coinKind(child.name);
                if (coin > 0) {
                    inner = std::make_shared<cBonus>(COIN_PREFIXES[coin - 1], 25, 1);
                    // Only coins are counted here, not the other bonuses. The sum is the number
                    // after the slash in the counter and the total that endLevel stores.
                    m_numCoins += 1;
                } else {
                    inner = std::make_shared<cBonus>("none", 0, 0);
                }
            } else {
                inner = std::make_shared<cSprite>();
            }
            container.addChild(inner);
            createLevel(*inner, child);
        } else if (child.type == "bitmap") {
            cTexture::Ptr frame = cGameServices::getAtlasFrame(child.name);
            // A bitmap whose frame is not in the atlas is left out and the rest of the level is
            // still built.
            if (frame) {
                auto image = std::make_shared<cImage>(frame);
                applyTransform(*image, child, false);
                container.addChild(image);
            }
        }
    }
    // Only the node that raised the flag lowers it, after its whole subtree is done, so siblings
    // that follow become plain sprites again.
    if (isBonusContainer) {
        m_inBonusContainer = false;
    }
}

// ---------------------------------------------------------------- frame loop

void cGame::modeUpdate() {
    if (m_notInit) {
        gameInit();
        return;
    }
    // An open dialog stops the physics, the cover fade and both countdowns, and closing it lets
    // them go on from the same values.
    if (m_menuFade) {
        return;
    }
    // Fade of the cover.
    if (m_splashScreen) {
        // Repeated subtraction of 0.1 need not land on exactly zero in floating point. The clamp
        // supplies the exact 0.0 that the test below waits for before it removes the cover.
        double next = m_splashScreen->alpha() - COVER_FADE_STEP;
        if (next < 0.0) {
            next = 0.0;
        }
        m_splashScreen->setAlpha(next);
        for (int slot = 0; slot < NUM_BUTTONS; ++slot) {
            m_buttons[static_cast<std::size_t>(slot)]->setAlpha(1.0 - next);
        }
        if (next == 0.0) {
            removeChild(m_splashScreen);
            m_splashScreen.reset();
            // Shown only once the cover is gone; level 3 uses the picture "tLvl3".
            showFloatingMessage("tLvl" + std::to_string(cGameServices::currentLevel()));
        }
    }
    // Cross-promotion flash.
    m_buttonMFGFlash -= 1;
    // The button shows its first picture for 168 frames and its second for 12, in turn.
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
    // Written before this frame's bonus test, so a coin taken now appears in the counter one frame
    // later.
    m_tfCoins->setText(std::to_string(m_levelScores) + " / " + std::to_string(m_numCoins));

    updatePhysicsAndRender();

    // After the finish the vehicle rolls on with no keys held. The early return keeps the finish
    // from being taken a second time and skips the death test, and the comparison with exactly 0
    // makes endLevel run once.
    if (m_isLevelDone) {
        m_car->setKeyState(0);
        m_waitBeforeEndLevel -= 1;
        if (m_waitBeforeEndLevel == 0) {
            endLevel();
        }
        return;
    }
    // The mask set here is used by the physics step of the next frame, since this frame's step is
    // already done.
    updateControls();
    checkCollisionWithSavePoints();
    checkCollisionWithBonuses();
    checkCollisionWithFinish();
    checkDeath();

    // The icon runs through frames 1 to 24; reaching 25 starts again at 1.
    m_coinGUIFrame += 1;
    if (m_coinGUIFrame == 25) {
        m_coinGUIFrame = 1;
    }
    if (cTexture::Ptr icon = cGameServices::getAtlasFrame(cBonus::frameName("basic/coin100_", m_coinGUIFrame))) {
        m_coinGUI->setTexture(icon);
    }
}

// Steps the world before the vehicle, then moves the camera, then the pictures. The camera works
// from the body picture's position before it is updated, so the view trails the vehicle by one
// frame.
void cGame::updatePhysicsAndRender() {
    const double s = cGameServices::scaleFactor();
    const double W = cGameServices::stageWidth();
    const double H = cGameServices::stageHeight();
    m_engine->process();
    m_car->process();

    const double px = m_carSprite->x();
    const double py = m_carSprite->y();
    // Solves for the level position that puts the body at the middle of the stage. With W = 1100,
    // s = 2 and px = 400 the level goes to 550 - 800 = -250, and the body appears at -250 + 2 *
    // 400 = 550.
    const double targetX = W / 2.0 - s * px;
    const double targetY = H / 2.0 - s * py;
    // Moves of up to half a unit are skipped so that the view does not tremble. The collision clip
    // has to be moved along with the level, or the two would drift apart.
    if (std::fabs(m_level->x() - targetX) > 0.5) {
        m_level->setX(targetX);
        m_levelCollision->setX(targetX);
    }
    if (std::fabs(m_level->y() - targetY) > 0.5) {
        m_level->setY(targetY);
        m_levelCollision->setY(targetY);
    }

    const double carX = m_car->getCarPosX();
    // The wheels turn by the horizontal distance since the last frame: 10 units add 0.5. The limit
    // of 1 also covers the jump back to a save point after a wreck.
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

void cGame::updateControls() {
    // Only the four directions are held states; turning round is handled in onTouch. Both arrays
    // are read with the same slot numbers.
    std::array<bool, 4> touch{m_pressed[0], m_pressed[1], m_pressed[2], m_pressed[3]};
    std::array<bool, 4> keys = cGameServices::arrowKeys();
    int step = 0;
    int mask = controlMask(touch, keys, m_car->isTurned(), m_carCurrentFrame, step);
    // The frame number moves on within 1 to 20 even when its picture is not in the atlas; the old
    // picture then stays.
    if (step != 0) {
        int frame = m_carCurrentFrame + step;
        if (frame < BODY_FRAME_MIN) frame = BODY_FRAME_MIN;
        if (frame > BODY_FRAME_MAX) frame = BODY_FRAME_MAX;
        m_carCurrentFrame = frame;
        if (auto picture = std::dynamic_pointer_cast<cImage>(m_carSprite->getChildAt(0))) {
            if (cTexture::Ptr texture = cGameServices::getAtlasFrame(bodyFrameName(frame))) {
                picture->setTexture(texture);
                // Fits the image to the new frame, whose size may differ from the last one.
                picture->readjustSize();
            }
        }
    }
    m_car->setKeyState(mask);
}

void cGame::checkCollisionWithSavePoints() {
    // A buggy at full speed covers more than a zone's width in one frame, so the zone is taken
    // when the body point lies in it now or passed through it since the last frame.
    const cPoint now(m_carSprite->x(), m_carSprite->y());
    // In the first frame after a start or a restart there is no earlier point, and the path
    // shrinks to the single point now.
    const cPoint from = m_lastBodyPos.value_or(now);
    m_lastBodyPos = now;
    // Entry 0 is the vehicle's start and has no zone, so the search begins at 1.
    for (std::size_t i = 1; i < m_savePoints.size(); ++i) {
        const cPoint& sp = m_savePoints[i];
        // The current save point is skipped, so standing in its zone does not repeat the sound. An
        // earlier one can be taken again once another has become current: driving back from 2 to 1
        // makes 1 the restart point.
        if (static_cast<int>(i) != m_currentSavePointIndex &&
            isSegmentInRect(from, now, sp.x, sp.y, sp.x + m_spWidth, sp.y + m_spHeight)) {
            m_currentSavePointIndex = static_cast<int>(i);
            m_savePointsReached.push_back(m_currentSavePointIndex);
            cGameServices::playSound("SavePoint");
            showFloatingMessage("messageSavePointTexture");
        }
    }
}

// Tells whether the path from one point to the other touches the rectangle, even when both ends
// lie outside it. From (0, 50) to (100, 50) against 40 to 70 across and 0 to 230 down, the x test
// leaves the range 0.4 to 0.7 and the level y test passes, so the result is true.
bool cGame::isSegmentInRect(const cPoint& from, const cPoint& to, double left, double top, double right,
                            double bottom) {
    // Clip the segment's parameter range [0, 1] against each side in turn.
    double t0 = 0.0;
    double t1 = 1.0;
    auto clip = [&](double delta, double start, double low, double high) {
        // Without movement along this axis the division below would be by zero. The side test then
        // decides alone, which also handles a path of a single point.
        if (delta == 0.0) {
            return low <= start && start <= high;
        }
        double ta = (low - start) / delta;
        double tb = (high - start) / delta;
        // Moving towards smaller values meets the high side first: from 100 to 0 against 40 to 70
        // gives 0.6 and 0.3, which must be swapped.
        if (ta > tb) {
            std::swap(ta, tb);
        }
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        return t0 <= t1;
    };
    // Both calls narrow the same t0 and t1, so the path has to be within the rectangle's width and
    // height at the same moment, not merely one after the other.
    return clip(to.x - from.x, from.x, left, right) && clip(to.y - from.y, from.y, top, bottom);
}

void cGame::checkCollisionWithBonuses() {
    const cRectangle box = carBox();
    for (std::size_t i = 0; i < m_bonuses.size();) {
        // A copy of the pointer keeps the bonus alive after it is erased from the list.
        std::shared_ptr<cBonus> bonus = m_bonuses[i];
        // The bounds are asked for in the level's coordinates, the ones carBox uses. The index
        // advances only here: after an erase the next bonus has moved into place i, and stepping
        // on would skip it.
        if (!isQuadsColladed(box, bonus->getBounds(m_level.get()))) {
            ++i;
            continue;
        }
        // A bonus without frames is one of those made with "none": it breaks apart with a burst at
        // its middle, while a coin only sounds.
        if (bonus->getNumFrames() == 0) {
            if (m_bonusContainer) {
                auto burst = std::make_shared<cBoxExplosion>(bonus->x() + bonus->width() / 2.0,
                                                             bonus->y() + bonus->height() / 2.0,
                                                             m_bonusContainer.get());
                m_bonusContainer->addChild(burst);
            }
            cGameServices::playSound("Wood1");
        } else {
            cGameServices::playSound("Bonus2");
        }
        m_levelScores += bonus->score();
        bonus->die();
        m_bonuses.erase(m_bonuses.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Stricter than isQuadsColladed: a shared edge is not enough, and a rectangle without width or
// height overlaps nothing. For 0 to 10 against 10 to 20, left and right are both 10 and the test
// fails.
bool cGame::isAreaOverlapping(const cRectangle& r1, const cRectangle& r2) {
    if (r1.width <= 0.0 || r1.height <= 0.0 || r2.width <= 0.0 || r2.height <= 0.0) {
        return false;
    }
    const double left = std::max(r1.left(), r2.left());
    const double right = std::min(r1.right(), r2.right());
    const double top = std::max(r1.top(), r2.top());
    const double bottom = std::min(r1.bottom(), r2.bottom());
    return left < right && top < bottom;
}

void cGame::checkCollisionWithFinish() {
    if (!isAreaOverlapping(carBox(), finishRect())) {
        return;
    }
    cGameServices::playSound("Finish");
    // From the next frame on modeUpdate returns before this test, so the sound, the message and
    // the statistics happen once per play.
    m_isLevelDone = true;
    showFloatingMessage("messageLevelCompletedTexture");
    cGameServices::statsLevelCompleted();
    if (cGameServices::currentLevel() == cGameServices::numLevels()) {
        cGameServices::logGameCompleted();
    }
}

// Counts the consecutive frames in which a death point touches the hit shape. One frame without
// contact sets the count back to 0, so short knocks are forgiven: twelve frames in a row pass and
// the thirteenth wrecks the vehicle.
void cGame::checkDeath() {
    if (!m_levelHit || !m_car->checkDeathPoints(*m_levelHit)) {
        m_waitBeforeDeath = 0;
        return;
    }
    m_waitBeforeDeath += 1;
    if (m_waitBeforeDeath <= DEATH_FRAMES) {
        return;
    }
    cGameServices::statsLevelFailed();
    const cPoint start = m_savePoints[static_cast<std::size_t>(m_currentSavePointIndex)];
    // The world and the vehicle place are emptied before the new vehicle is put into them, so that
    // nothing of the wreck remains. Score and bonus list are left alone: coins already taken stay
    // taken.
    m_engine->clear();
    m_vehiclePlace->removeChildren();
    m_car = std::make_unique<cCar>();
    m_car->init(m_vehiclePlace, *m_engine, start);
    m_waitBeforeDeath = 0;
    // Forgetting the last point matters here: otherwise the jump from the wreck to the save point
    // would count as a driven path and could take zones lying between them.
    m_lastBodyPos.reset();
    m_wrecks += 1;
    // By the formula given for randRange in cRovanel, the result is a whole 0 or 1: r = 0.3 gives
    // 0 and "Die1", r = 0.7 gives 1 and "Die2".
    cGameServices::playSound(cGameServices::randRange(0.0, 1.0) == 0.0 ? "Die1" : "Die2");
    showFloatingMessage("messageTryAgainTexture");
}

// The results are stored before the change, because changeMode puts another mode in place of this
// one.
void cGame::endLevel() {
    cGameServices::storeLevelResults(m_levelScores, m_numCoins);
    cGameServices::changeMode("LevelDone");
}

// The message is added to the mode and not to the level, so it stays in the middle of the stage
// while the level scrolls. Being the last child, it is drawn above the rest.
void cGame::showFloatingMessage(const std::string& picture) {
    auto message = std::make_shared<cMessageObject>(cGameServices::getTexture(picture), this);
    message->setX(cGameServices::stageWidth() / 2.0 - message->width() / 2.0);
    message->setY(cGameServices::stageHeight() / 2.0 - message->height() / 2.0);
    addChild(message);
}

// Detaches handlers that captured this object. An id of 0 means no listener, and ids are set back
// to 0 and the list is cleared, so a second call finds nothing to do.
void cGame::modeRemove() {
    for (std::size_t slot = 0; slot < m_buttons.size(); ++slot) {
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

// ---------------------------------------------------------------- controls

void cGame::onTouch(const cEvent& event) {
    // One handler serves the five driving slots, and each is checked on every event, because one
    // event can carry touches on several buttons. The slot after eKeyTurn has its own click
    // handler.
    for (int slot = 0; slot <= eKeyTurn; ++slot) {
        if (static_cast<std::size_t>(slot) >= m_buttons.size() || !m_buttons[static_cast<std::size_t>(slot)]) {
            continue;
        }
        const cButton* b = m_buttons[static_cast<std::size_t>(slot)].get();
        if (event.getTouch(b, cTouchPhase::Began) != nullptr) {
            m_pressed[static_cast<std::size_t>(slot)] = true;
        }
        // Tested after Began, so a press and a release in the same event leave the button
        // released. The turn is made on release, once for each touch, however long the button was
        // held.
        if (event.getTouch(b, cTouchPhase::Ended) != nullptr) {
            m_pressed[static_cast<std::size_t>(slot)] = false;
            if (slot == eKeyTurn && m_car) {
                m_turnReleases += 1;
                m_car->turn();
            }
        }
    }
}

// ---------------------------------------------------------------- dialogs

void cGame::onMenu() {
    cGameServices::playButtonSound();
    showMenu(true);
}

void cGame::onMenuRestart() {
    cGameServices::playButtonSound();
    showMenuRestartLevel(true);
}

void cGame::onResume() {
    cGameServices::playButtonSound();
    showMenu(false);
}

// Leaves the level without storing results; only endLevel does that.
void cGame::onMainMenu() {
    cGameServices::playButtonSound();
    cGameServices::changeMode("MainMenu");
}

void cGame::onMoreFreeGames2() { cGameServices::openUrl("Ingame_Menu"); }

void cGame::toggleSound() {
    // The click is requested before the switch changes, so it falls under the old setting.
    cGameServices::playButtonSound();
    cGameServices::toggleSound();
    cTexture::Ptr t = cGameServices::getTextureForSoundButton();
    // Both states get the new picture, or the button would show the old setting while pressed.
    m_buttonSound->setUpState(t);
    m_buttonSound->setDownState(t);
}

void cGame::toggleMusic() {
    cGameServices::playButtonSound();
    cGameServices::toggleMusic();
    cTexture::Ptr t = cGameServices::getTextureForMusicButton();
    m_buttonMusic->setUpState(t);
    m_buttonMusic->setDownState(t);
}

void cGame::onResumeRestart() {
    cGameServices::playButtonSound();
    showMenuRestartLevel(false);
}

// The dialog is closed before the change of mode. The current level number is not touched, so the
// new "Game" mode builds the same level from its start.
void cGame::onRestartLevel() {
    cGameServices::playButtonSound();
    showMenuRestartLevel(false);
    cGameServices::changeMode("Game");
}

// Serves both dialogs. The restart dialog fills only two of the five button members, hence the
// null tests, and a call with no dialog open does nothing.
void cGame::closeDialog() {
    for (auto* button : {&m_buttonResume, &m_buttonMainMenu, &m_buttonMFGMenu, &m_buttonSound, &m_buttonMusic}) {
        if (*button) {
            (*button)->removeEventListeners(cEventType::Triggered);
            removeChild(*button);
            button->reset();
        }
    }
    if (m_menuWindow) {
        removeChild(m_menuWindow);
        m_menuWindow.reset();
    }
    // Clearing this member is what lets modeUpdate run again and another dialog open.
    if (m_menuFade) {
        removeChild(m_menuFade);
        m_menuFade.reset();
    }
}

void cGame::showMenu(bool show) {
    if (!show) {
        closeDialog();
        return;
    }
    // A second dialog would overwrite the members that point to the first, whose pictures
    // closeDialog could then no longer remove.
    if (m_menuFade) {
        return;  // one dialog at a time
    }
    const double W = cGameServices::stageWidth();
    const double H = cGameServices::stageHeight();
    m_menuFade = std::make_shared<cQuad>(W, H, 0x000000);
    m_menuFade->setAlpha(0.7);
    m_menuWindow = std::make_shared<cImage>(cGameServices::getTexture("WindowMenu"));
    m_buttonMainMenu = std::make_shared<cButton>(cGameServices::getTexture("buttonMainMenu_v2"));
    m_buttonResume = std::make_shared<cButton>(cGameServices::getTexture("buttonResume"));
    m_buttonMFGMenu = std::make_shared<cButton>(cGameServices::getTexture("buttonMenuMFG"));
    m_buttonSound = std::make_shared<cButton>(cGameServices::getTextureForSoundButton());
    m_buttonMusic = std::make_shared<cButton>(cGameServices::getTextureForMusicButton());
    // Everything is scaled before it is measured, since the layout below is built from scaled
    // widths and heights.
    for (cDisplayObject* o : std::initializer_list<cDisplayObject*>{m_menuWindow.get(), m_buttonMainMenu.get(),
                                                                    m_buttonResume.get(), m_buttonMFGMenu.get(),
                                                                    m_buttonSound.get(), m_buttonMusic.get()}) {
        o->setScale(cGameServices::scaleFactor());
    }
    const double winW = m_menuWindow->width();
    const double winH = m_menuWindow->height();
    const double X = (W - winW) / 2.0;
    const double Y = (H - winH) / 2.0;
    const double sw = m_buttonSound->width();
    m_menuWindow->setPosition(X, Y);
    m_buttonMFGMenu->setPosition(X + winW / 2.0 - m_buttonMFGMenu->width() / 2.0, Y + 0.08 * winH);
    const double T = m_buttonMFGMenu->y() + 0.05 * winH + m_buttonMFGMenu->height();
    // The lower buttons stand in two columns on either side of the window's middle, spaced by the
    // width of the sound button. With X = 75, winW = 400 and sw = 60 the columns start at 209 and
    // 281.
    m_buttonResume->setPosition(X + winW / 2.0 - 1.1 * sw, T);
    m_buttonMainMenu->setPosition(X + winW / 2.0 + 0.1 * sw, T);
    m_buttonSound->setPosition(X + winW / 2.0 - 1.1 * sw, Y + winH - m_buttonSound->height() - 0.08 * winH);
    m_buttonMusic->setPosition(X + winW / 2.0 + 0.1 * sw, m_buttonSound->y());

    // The dark sheet is added first, so it covers the game and stays below the window and its
    // buttons.
    addChild(m_menuFade);
    addChild(m_menuWindow);
    addChild(m_buttonMainMenu);
    addChild(m_buttonResume);
    addChild(m_buttonMFGMenu);
    addChild(m_buttonSound);
    addChild(m_buttonMusic);
    m_buttonMainMenu->addTriggeredListener([this](const cEvent&) { onMainMenu(); });
    m_buttonResume->addTriggeredListener([this](const cEvent&) { onResume(); });
    m_buttonMFGMenu->addTriggeredListener([this](const cEvent&) { onMoreFreeGames2(); });
    m_buttonSound->addTriggeredListener([this](const cEvent&) { toggleSound(); });
    m_buttonMusic->addTriggeredListener([this](const cEvent&) { toggleMusic(); });
}

// Reuses the members of the pause dialog with other meanings: m_buttonMainMenu is the button that
// confirms the restart and m_buttonResume the one that cancels. This way closeDialog and the halt
// in modeUpdate work unchanged.
void cGame::showMenuRestartLevel(bool show) {
    if (!show) {
        closeDialog();
        return;
    }
    if (m_menuFade) {
        return;
    }
    const double W = cGameServices::stageWidth();
    const double H = cGameServices::stageHeight();
    const double s = cGameServices::scaleFactor();
    m_menuFade = std::make_shared<cQuad>(W, H, 0x000000);
    m_menuFade->setAlpha(0.7);
    m_menuWindow = std::make_shared<cImage>(cGameServices::getTexture("windowReplay"));
    m_buttonMainMenu = std::make_shared<cButton>(cGameServices::getTexture("buttonOk"));
    m_buttonResume = std::make_shared<cButton>(cGameServices::getTexture("buttonCancel"));
    m_menuWindow->setScale(s);
    m_buttonMainMenu->setScale(s);
    m_buttonResume->setScale(s);
    const double winW = m_menuWindow->width();
    const double winH = m_menuWindow->height();
    const double X = (W - winW) / 2.0;
    const double Y = (H - winH) / 2.0;
    m_menuWindow->setPosition(X, Y);
    // Each button keeps 0.15 of its own width from the window's middle. With X = 75, winW = 400
    // and buttons 100 wide, the first covers 160 to 260 and the second starts at 290, around the
    // middle at 275.
    m_buttonMainMenu->setPosition(X + winW / 2.0 - 1.15 * m_buttonMainMenu->width(), Y + 0.5 * winH);
    m_buttonResume->setPosition(X + winW / 2.0 + 0.15 * m_buttonResume->width(), Y + 0.5 * winH);
    addChild(m_menuFade);
    addChild(m_menuWindow);
    addChild(m_buttonMainMenu);
    addChild(m_buttonResume);
    m_buttonMainMenu->addTriggeredListener([this](const cEvent&) { onRestartLevel(); });
    m_buttonResume->addTriggeredListener([this](const cEvent&) { onResumeRestart(); });
}
