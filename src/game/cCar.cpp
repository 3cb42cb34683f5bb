/*
 * Builds the buggy from clips, particles and springs, then adds game rules on top of CVehicle's
 * own processing. init() creates the clips that turn() and the position getters read, so it has to
 * run before them. Each process() call applies the stored key mask and counts frames off the
 * ground. The body clip's horizontal scale doubles as the record of which way the car faces.
 */
#include "cCar.h"

#include <cmath>

#include "cGameServices.h"
#include "platform/vector/cVectorClip.h"
#include "tovrin/CParticleEngine.h"
#include "tovrin/constraint/CBoxConstrainSkeleton.h"
#include "tovrin/constraint/CSpringConstraint.h"
#include "tovrin/particle/CParticle.h"
#include "tovrin/particle/CWheel.h"

namespace {
constexpr double PI = 3.14159265358979323846;
constexpr double WHEEL_MASS = 6.0;
constexpr double WHEEL_RADIUS = 13.0;
constexpr double WHEEL_MAX_ACC_SPEED = 180.0;
constexpr double BODY_MASS = 4.0;
constexpr double ENGINE_GRAVITY = 6.0;

std::shared_ptr<CSpringConstraint> spring(double stiffness) {
    auto s = std::make_shared<CSpringConstraint>();
    s->init(stiffness, stiffness);
    return s;
}
}  // namespace

// Starting the cool-down here refuses turns during the first 500 ms of the car's life.
cCar::cCar() { m_turnCoolDown = clockNow(); }

cCar::~cCar() = default;

std::int64_t cCar::clockNow() { return cGameServices::clockNow(); }

void cCar::init(const std::shared_ptr<cVectorClip>& place, CParticleEngine& engine,
                std::optional<cPoint> position) {
    // The drawn start is saved once, before the place is moved to zero. A later init() on the same
    // place finds the saved values and doesn't overwrite them with zeros.
    if (!place->hasValue("xx")) {
        place->setValue("xx", place->x());
    }
    if (!place->hasValue("yy")) {
        place->setValue("yy", place->y());
    }
    place->setX(0.0);
    place->setY(0.0);
    // Clears the clips of an earlier build, so that a rebuild doesn't stack a second car in the
    // place.
    place->removeChildren();

    mvWBack = cGameServices::makeClip("dmWheel2");
    // The instance names cross the clip names: the back wheel is made from "dmWheel2" but named
    // "_dmWheel1".
    mvWBack->setName("_dmWheel1");
    place->addChild(mvWBack);
    mvWForward = cGameServices::makeClip("dmWheel");
    mvWForward->setName("_dmWheel2");
    place->addChild(mvWForward);
    mvCar = cGameServices::makeClip("dmCarBody");
    mvCar->setName("_dmCarBody");
    place->addChild(mvCar);

    if (position) {
        mvCar->setX(position->x);
        mvCar->setY(position->y);
    } else {
        mvCar->setX(place->value("xx"));
        mvCar->setY(place->value("yy"));
    }
    mvCar->setVisible(false);
    mvWForward->setVisible(false);
    mvWBack->setVisible(false);
    m_deathPoints = mvCar->getChildByName("mcDeathPoints");

    auto a = std::make_shared<CWheel>();
    a->initWheel(0.0, 0.0, WHEEL_MASS, WHEEL_RADIUS, WHEEL_MAX_ACC_SPEED);
    auto b = std::make_shared<CParticle>();
    b->initParticle(0.0, 0.0, BODY_MASS);
    auto c = std::make_shared<CParticle>();
    c->initParticle(0.0, 0.0, BODY_MASS);
    auto d = std::make_shared<CWheel>();
    d->initWheel(0.0, 0.0, WHEEL_MASS, WHEEL_RADIUS, WHEEL_MAX_ACC_SPEED);
    auto skeleton = std::make_shared<CBoxConstrainSkeleton>();
    skeleton->init(a, b, c, d, spring(0.4), spring(0.7), spring(0.9), spring(0.8), spring(0.7), spring(0.4));

    construct(skeleton, mvCar, mvCar, mvWBack, mvWForward);

    engine.setGravity(ENGINE_GRAVITY);
    // Starting from the defaults keeps a value in the fields not set below.
    CVehicleParam param = getDefaultVehicleParam();
    param.accelerateForwardWheel = 25;
    param.accelerateBackWheel = 45;
    param.brakeForwardWheel = -20;
    param.brakeBackWheel = -40;
    // Read back from the engine, so gravity has to be set first; a gravity of 6 gives 36.
    param.accPercMult = engine.gravity() * 6.0;
    param.normalYLimit = 0.9;
    setVehicleParam(param);

    skeleton->addToEngine(engine);
    m_keyState = 0.0;
    m_inAirCounter = 0;
}

void cCar::process() {
    CVehicle::process();
    processKey(static_cast<int>(m_keyState));
    if (!onGround()) {
        m_inAirCounter += 1;
    } else {
        // Landing after 10 frames in the air is silent, while 11 or more plays the sound. Small
        // hops therefore make no noise.
        if (m_inAirCounter > LANDING_AIR_FRAMES) {
            cGameServices::playSound("Clanck");
        }
        m_inAirCounter = 0;
    }
}

void cCar::turn() {
    std::int64_t now = clockNow();
    // A call 499 ms after the last accepted turn is ignored, and one at 500 ms goes through.
    // Ignored calls don't restart the wait.
    if (now - m_turnCoolDown < TURN_COOL_DOWN_MS) {
        return;
    }
    m_turnCoolDown = now;
    mvCar->setScaleX(mvCar->scaleX() * -1.0);
    // All four values are copied first because the wheels trade them. With init()'s numbers, drive
    // of 25 forward and 45 back becomes -45 and -25, and brakes of -20 and -40 become 40 and 20. A
    // second turn restores the originals.
    double accF = m_accelerateForwardWheel;
    double accB = m_accelerateBackWheel;
    double brkF = m_brakeForwardWheel;
    double brkB = m_brakeBackWheel;
    m_accelerateForwardWheel = -accB;
    m_accelerateBackWheel = -accF;
    m_brakeForwardWheel = -brkB;
    m_brakeBackWheel = -brkF;
}

bool cCar::isTurned() const { return mvCar->scaleX() <= 0.0; }
double cCar::getScale() const { return mvCar->scaleX(); }
double cCar::getCarPosX() const { return mvCar->x(); }
double cCar::getCarPosY() const { return mvCar->y(); }
// Converts the clip's degrees to radians, so 90 becomes about 1.571.
double cCar::getCarRot() const { return mvCar->rotation() * PI / 180.0; }
double cCar::getBWheelPosX() const { return mvWBack->x(); }
double cCar::getBWheelPosY() const { return mvWBack->y(); }
double cCar::getFWheelPosX() const { return mvWForward->x(); }
double cCar::getFWheelPosY() const { return mvWForward->y(); }

bool cCar::checkDeathPoints(const cVectorClip& hitClip) const {
    // A body clip drawn without death points never reports a hit.
    if (!m_deathPoints) {
        return false;
    }
    for (const auto& point : m_deathPoints->children()) {
        // Each point's position is relative to its parent clip, so it is converted through that
        // parent before the test. The first hit ends the search.
        cPoint stage = m_deathPoints->localToGlobal(cPoint(point->x(), point->y()));
        if (hitClip.hitTestPoint(stage)) {
            return true;
        }
    }
    return false;
}
