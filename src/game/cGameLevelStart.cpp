// The level start: the level's tree built into the scene (pictures, coins, boxes, save
// points, finish), its collision clip, the buggy at the start, the camera and the controls.
#include "cGame.h"

#include <cmath>
#include <string_view>

#include "cBonus.h"
#include "cCar.h"
#include "cGameServices.h"
#include "levels/cLevel01.h"
#include "levels/cLevel02.h"
#include "levels/cLevel03.h"
#include "levels/cLevel04.h"
#include "levels/cLevel05.h"
#include "levels/cLevel06.h"
#include "levels/cLevel07.h"
#include "levels/cLevel08.h"
#include "levels/cLevel09.h"
#include "platform/vector/cVectorClip.h"
#include "tovrin/CParticleEngine.h"

namespace {
constexpr double PI = 3.14159265358979323846;
// The finish area has a fixed size; the scale of the finish node does not change it.
constexpr int FINISH_WIDTH = 150;
constexpr int FINISH_HEIGHT = 270;
constexpr double ENGINE_GRAVITY = 7.0;
constexpr std::string_view COIN_NAME = "_FLD_BONUS__new_bonuses_bonus";
// The picture prefixes of the coin names ending in 1 to 4 (the second is the 100 coin).
constexpr const char* COIN_PREFIXES[] = {"coin25_", "coin100_", "coin50_", "coin250_"};
// 1 to 4 for the four coin names, 0 for any other name.
int coinKind(const std::string& name) {
    // The length test leaves exactly one character after the common part, so back() is that
    // character. A name ending in "bonus3" gives 3; "bonus5" and "bonus12" give 0.
    if (name.size() != COIN_NAME.size() + 1 || name.compare(0, COIN_NAME.size(), COIN_NAME) != 0) {
        return 0;
    }
    const char digit = name.back();
    return digit >= '1' && digit <= '4' ? digit - '0' : 0;
}
}  // namespace

cGame::cTransform cGame::getTransformFromMatrix(double a, double b, double c, double d, double, double) {
    cTransform t;
    // Scales are the lengths of the vectors (a, b) and (c, d), and the skews, in radians, are
    // their angles. A quarter turn (0, 1, -1, 0) gives scales 1 and 1 and both skews PI / 2, so
    // rotation is carried by equal skews and rot stays 0. Lengths are never negative, so a
    // mirrored picture also shows up in the skews: (-1, 0, 0, 1) gives skewY PI.
    t.scaleX = std::sqrt(a * a + b * b);
    t.scaleY = std::sqrt(c * c + d * d);
    t.skewX = std::atan2(d, c) - PI / 2.0;
    t.skewY = std::atan2(b, a);
    t.rot = 0.0;
    return t;
}

void cGame::gameInit() {
    // 1. State of a fresh play.
    m_numCoins = 0;
    m_buttonMFGFlashTime = 168;
    m_buttonMFGFlash = 168;
    m_isLevelDone = false;
    m_waitBeforeEndLevel = 24;
    m_buttonMFGCurTexture = 0;
    m_pressed.fill(false);
    // The bonus and save point lists are only appended to further down, so they must be emptied
    // here or a rebuild would add to the old level's entries.
    m_bonusContainer.reset();
    m_inBonusContainer = false;
    m_bonuses.clear();
    m_savePoints.clear();
    m_currentSavePointIndex = 0;
    m_lastBodyPos.reset();
    // Must be set before createLevel(), which subtracts these shifts from each save point's
    // position.
    m_spShiftX = 0;
    m_spShiftY = 100;
    m_spWidth = 30;
    m_spHeight = 230;
    m_levelScores = 0;
    m_level = std::make_shared<cSprite>();

    // 2. The level class and its collision clip by the play order.
    const int current = cGameServices::currentLevel();
    std::unique_ptr<cLevel> levelClass;
    // makeLevel must be set, since calling an empty std::function throws. makeCollision may be
    // empty or return null; a clip is then requested from cGameServices, because the steps below
    // use m_levelCollision without a null test.
    if (m_levelOverride) {
        levelClass = m_levelOverride->makeLevel();
        m_levelCollision = m_levelOverride->makeCollision ? m_levelOverride->makeCollision() : nullptr;
        if (!m_levelCollision) {
            m_levelCollision = cGameServices::makeCollisionClip("");
        }
    } else {
        std::string clipName;
        // The play order differs from the class numbers: 1 plays cLevel07, 2 to 7 play cLevel01 to
        // cLevel06, and 8 plays cLevel08. Any other number, 9 included, gets cLevel09. Class and
        // clip must carry the same number, or the pictures and the ground would not match.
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
    // Goes by the play order number alone, so it also applies when an override supplies the level.
    if (current == 1) {
        cGameServices::logGameStart();
    }

    // 3. The collision clip, hidden, into the vector container.
    m_levelCollision->setVisible(false);
    cGameServices::addCollisionToContainer(m_levelCollision);
    // Two named parts of the clip are used: mcHit goes to the engine and mcVehiclePlace to the
    // vehicle.
    m_levelHit = m_levelCollision->getChildByName("mcHit");
    m_vehiclePlace = m_levelCollision->getChildByName("mcVehiclePlace");

    // 4. The world.
    m_engine = std::make_unique<CParticleEngine>(m_levelHit, ENGINE_GRAVITY);
    m_engine->clear();

    // 5, 6. The vehicle, and its start as save point 0.
    m_car = std::make_unique<cCar>();
    // The vehicle is given the engine by reference, so the engine is made first. It is also
    // declared before m_car in the class, so on destruction the vehicle goes first.
    m_car->init(m_vehiclePlace, *m_engine);
    // Added before createLevel() so that the start has index 0, the value of
    // m_currentSavePointIndex; the level's own points follow from 1. Unlike those, it is stored
    // without a shift.
    m_savePoints.emplace_back(m_car->getCarPosX(), m_car->getCarPosY());

    // 7. The visible level.
    cLevelNode description = levelClass->getLevelDescription();
    // Cleared so that a null pointer after createLevel() means the level has no "car_container"
    // node.
    m_carContainer.reset();
    createLevel(*m_level, description);

    // 8. Backdrop, then the level above it.
    const double W = cGameServices::stageWidth();
    const double H = cGameServices::stageHeight();
    auto backdrop = std::make_shared<cImage>(cGameServices::getTexture("background"));
    // Both scales come from the width, which keeps the proportions: on a stage 1100 wide, a
    // picture 550 wide is doubled in both directions.
    backdrop->setScaleX(W / 550.0);
    backdrop->setScaleY(W / 550.0);
    backdrop->setPosition(0.0, 0.0);
    m_gameContainer->addChild(backdrop);
    m_gameContainer->addChild(m_level);

    // 9. The layer the vehicle is drawn in.
    m_carCurrentFrame = 0;
    // Without this layer the vehicle pictures below would have no parent; the new one is added
    // last and so lies above the rest of the level.
    if (!m_carContainer) {
        cGameServices::log("Car container was NOT founded. Create new one.");
        m_carContainer = std::make_shared<cSprite>();
        m_level->addChild(m_carContainer);
    }

    // 10. Vehicle pictures: body, back wheel, front wheel.
    auto makePicture = [](const std::string& frame, double offset) {
        // The holder is what gets moved and rotated. The image is offset inside it so that it
        // turns about a point within the picture, not its corner. It must remain child 0, where
        // updateControls() looks for it.
        auto holder = std::make_shared<cSprite>();
        auto image = std::make_shared<cImage>(cGameServices::getAtlasFrame(frame));
        image->setPosition(offset, offset);
        holder->addChild(image);
        return holder;
    };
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
    // Counts everything collected under the bonus container, so it can exceed m_numCoins, which
    // counts only the coin names.
    m_bonusesOnLevel = static_cast<int>(m_bonuses.size());

    // 13. The six bottom buttons.
    const double s = cGameServices::scaleFactor();
    cTexture::Ptr rightTexture = cGameServices::getTexture("buttonRight");
    // The right button's size sets the grid for all five controls, and a missing texture counts as
    // 0. The factor 1.14 leaves space between rows: with a height of 100 at scale 1, the left
    // column starts 114, 228 and 342 above the bottom edge.
    const double w = (rightTexture ? rightTexture->width() : 0.0) * s;
    const double h = (rightTexture ? rightTexture->height() : 0.0) * s * 1.14;
    struct cButtonPlace {
        int slot;
        const char* picture;
    };
    const cButtonPlace places[] = {{eKeyRight, "buttonRight"}, {eKeyLeft, "buttonLeft"}, {eKeyDown, "buttonDown"},
                                   {eKeyUp, "buttonUp"},       {eKeyTurn, "buttonTurn"}, {eKeyMFG, "buttonMFG0"}};
    // Sized in full first, because the table below fills the slots in a different order from their
    // numbers.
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
        // Starts invisible; modeUpdate() raises the alpha while the cover fades.
        b->setAlpha(0.0);
        // This button needs only a completed click. The other five need the start and the end of a
        // touch, so they listen for touches. The ids are kept for modeRemove().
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
    m_coinGUI->setWidth(30.0 * s);
    m_coinGUI->setHeight(30.0 * s);
    // The icon is placed by its own width, so its size has to be set before this.
    m_coinGUI->setPosition(guiX->x() - 1.1 * m_coinGUI->width(), 5.0);
    m_coinGUIFrame = 1;
    // Lowers guiX against the icon once the icon is placed: with an icon 30 high, y goes from 5 to
    // 10.4.
    guiX->setY(guiX->y() + 0.18 * m_coinGUI->height());
    const double iconHeight = m_coinGUI->height();
    // The text is a placeholder until modeUpdate() writes the score and the coin total.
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
    // Placed from the pause button's left edge, so that button has to be positioned first.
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
    // Cleared last: until then isBuilt() is false and modeUpdate() would come back here instead of
    // running the play.
    m_notInit = false;
}

void cGame::applyTransform(cDisplayObject& object, const cLevelNode& node, bool identityIfZero) {
    double a = node.a, b = node.b, c = node.c, d = node.d;
    // A container whose matrix is all zero is taken to have none and gets the identity, since a
    // scale of 0 would hide everything inside it. Bitmaps are passed with false and keep their
    // matrix as given.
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

void cGame::createLevel(cSprite& container, const cLevelNode& node) {
    // Comes first because the save point and finish branches read the position it sets. The
    // function walks the tree depth first, each call setting up its own node before its children.
    // The container must be owned by a shared_ptr, as shared_from_this() is used below.
    applyTransform(container, node, true);
    if (node.name == "car_container") {
        // Moved to its parent's origin so that the vehicle's coordinates can be used for its
        // pictures unchanged. The early return leaves out the node's children, so nothing drawn in
        // the level data appears in this layer.
        container.setPosition(0.0, 0.0);
        container.setRotation(0.0);
        m_carContainer = std::static_pointer_cast<cSprite>(container.shared_from_this());
        cGameServices::log("Car container was founded.");
        return;
    }
    if (node.name == "_FLD_BONUS__savePoint") {
        // Stores the shifted corner in the coordinates of the node's parent: a node at (500, 400)
        // becomes (500, 300).
        m_savePoints.emplace_back(container.x() - m_spShiftX, container.y() - m_spShiftY);
    } else if (node.name == "_FLD_LEVEL_Finish") {
        // Truncation drops the fraction toward zero: 120.7 becomes 120 and -3.9 becomes -3.
        m_finishX = static_cast<int>(std::trunc(container.x()));
        m_finishY = static_cast<int>(std::trunc(container.y()));
        m_finishW = FINISH_WIDTH;
        m_finishH = FINISH_HEIGHT;
    }
    // Tested before the flag is raised below, so the bonus container itself is not listed, only
    // the nodes under it.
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
            // The flag is a member, so nested calls see it too and nodes at any depth under the
            // container become cBonus objects.
            if (m_inBonusContainer) {
                const int coin = coinKind(child.name);
                if (coin > 0) {
                    // Kinds run from 1, hence the - 1: kind 2 takes "coin100_". The prefix is the
                    // only difference; the numbers are the same for all four coins.
                    inner = std::make_shared<cBonus>(COIN_PREFIXES[coin - 1], 25, 1);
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
            // A bitmap whose frame is not in the atlas is left out and the build goes on. Nodes of
            // any type not named here are skipped too, along with their children.
            if (frame) {
                auto image = std::make_shared<cImage>(frame);
                applyTransform(*image, child, false);
                container.addChild(image);
            }
        }
    }
    // Only the call that raised the flag lowers it, once all its children are built, so nodes
    // after the container are plain sprites again.
    if (isBonusContainer) {
        m_inBonusContainer = false;
    }
}
