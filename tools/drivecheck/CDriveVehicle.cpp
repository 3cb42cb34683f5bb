/*
 * Builds a buggy of two wheels and two body particles joined by springs, ties it to its clips and
 * hands it to the particle engine. init must run first; after that, process moves the vehicle on
 * and applies the key state, and checkDeathPoints tells whether a marker on the body touches a
 * given clip.
 */
#include "CDriveVehicle.h"

#include "platform/vector/cVectorClip.h"
#include "tovrin/CParticleEngine.h"
#include "tovrin/constraint/CBoxConstrainSkeleton.h"
#include "tovrin/constraint/CSpringConstraint.h"
#include "tovrin/particle/CParticle.h"
#include "tovrin/particle/CWheel.h"

namespace {

std::shared_ptr<CSpringConstraint> spring(double stiffness) {
    auto s = std::make_shared<CSpringConstraint>();
    s->init(stiffness, stiffness);
    return s;
}

}  // namespace

void CDriveVehicle::init(const std::shared_ptr<cVectorClip>& place, CParticleEngine& engine,
                         std::shared_ptr<cVectorClip> body, std::shared_ptr<cVectorClip> backWheel,
                         std::shared_ptr<cVectorClip> frontWheel, double x, double y) {
    place->addChild(backWheel);
    place->addChild(frontWheel);
    place->addChild(body);
    body->setX(x);
    body->setY(y);
    m_body = body;
    m_deathPoints = body->getChildByName("mcDeathPoints");

    // The particles all start at (0, 0); x and y go to the body clip alone.
    auto a = std::make_shared<CWheel>();
    a->initWheel(0.0, 0.0, WHEEL_MASS, WHEEL_RADIUS, WHEEL_MAX_ACC_SPEED);
    auto b = std::make_shared<CParticle>();
    b->initParticle(0.0, 0.0, BODY_MASS);
    auto c = std::make_shared<CParticle>();
    c->initParticle(0.0, 0.0, BODY_MASS);
    auto d = std::make_shared<CWheel>();
    d->initWheel(0.0, 0.0, WHEEL_MASS, WHEEL_RADIUS, WHEEL_MAX_ACC_SPEED);
    auto skeleton = std::make_shared<CBoxConstrainSkeleton>();
    // Six springs, as many as four particles have pairs, each an object of its own.
    skeleton->init(a, b, c, d, spring(0.4), spring(0.7), spring(0.9), spring(0.8), spring(0.7), spring(0.4));
    construct(skeleton, body, body, backWheel, frontWheel);

    engine.setGravity(GRAVITY);
    // Starts from the defaults, so fields not set here keep their values.
    CVehicleParam param = getDefaultVehicleParam();
    param.accelerateForwardWheel = 25;
    param.accelerateBackWheel = 45;
    param.brakeForwardWheel = -20;
    param.brakeBackWheel = -40;
    // Read back from the engine, so gravity has to be set before this.
    param.accPercMult = engine.gravity() * 6.0;
    param.normalYLimit = 0.9;
    setVehicleParam(param);
    skeleton->addToEngine(engine);
}

void CDriveVehicle::process() {
    CVehicle::process();
    processKey(m_keyState);
}

// Markers lie in their own clip's space and are turned into global points first, so they follow
// the body. No markers means false.
bool CDriveVehicle::checkDeathPoints(const cVectorClip& hit) const {
    if (!m_deathPoints) return false;
    for (const auto& point : m_deathPoints->children()) {
        if (hit.hitTestPoint(m_deathPoints->localToGlobal(cPoint(point->x(), point->y())))) return true;
    }
    return false;
}
