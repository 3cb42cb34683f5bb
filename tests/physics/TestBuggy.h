#pragma once

// The four-particle buggy that the physics tests and benchmarks drive: two wheels of radius
// 13 and mass 6, two body particles of mass 4, six springs, the game's drive values.
#include <initializer_list>
#include <memory>

#include "platform/vector/cVectorClip.h"
#include "tovrin/CVehicle.h"
#include "tovrin/constraint/CBoxConstrainSkeleton.h"
#include "tovrin/constraint/CSpringConstraint.h"
#include "tovrin/particle/CParticle.h"
#include "tovrin/particle/CWheel.h"

namespace testbuggy {

inline std::shared_ptr<CSpringConstraint> spring(double k) {
    auto s = std::make_shared<CSpringConstraint>();
    s->init(k, k);
    return s;
}

// Wheels A and D, body points B and C, all at (0, 0) until the vehicle places them.
inline std::shared_ptr<CBoxConstrainSkeleton> makeSkeleton() {
    auto a = std::make_shared<CWheel>();
    a->initWheel(0, 0, 6, 13, 180);
    auto b = std::make_shared<CParticle>();
    b->initParticle(0, 0, 4);
    auto c = std::make_shared<CParticle>();
    c->initParticle(0, 0, 4);
    auto d = std::make_shared<CWheel>();
    d->initWheel(0, 0, 6, 13, 180);
    auto skeleton = std::make_shared<CBoxConstrainSkeleton>();
    skeleton->init(a, b, c, d, spring(0.4), spring(0.7), spring(0.9), spring(0.8), spring(0.7), spring(0.4));
    return skeleton;
}

// Drive values of the game's buggy; the lean strength follows the world's gravity.
inline CVehicleParam driveParam(double gravity) {
    CVehicleParam param = CVehicle::getDefaultVehicleParam();
    param.accelerateForwardWheel = 25;
    param.accelerateBackWheel = 45;
    param.brakeForwardWheel = -20;
    param.brakeBackWheel = -40;
    param.accPercMult = gravity * 6;
    param.normalYLimit = 0.9;
    return param;
}

// A body clip's four skeleton markers, for tests that build the clips in code.
inline void addMarkers(const cVectorClip::Ptr& body) {
    struct Marker {
        const char* name;
        double x, y;
    };
    for (const Marker& m : {Marker{"mcA", -22, 14}, Marker{"mcB", -12, -8}, Marker{"mcC", 14, -8},
                            Marker{"mcD", 22, 14}}) {
        auto clip = cVectorClip::create(m.name);
        clip->setX(m.x);
        clip->setY(m.y);
        body->addChild(clip);
    }
}

}  // namespace testbuggy
