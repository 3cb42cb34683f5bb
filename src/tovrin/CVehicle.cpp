/*
 * Links a particle skeleton to the clips that show it. construct must come first, since the other
 * working methods use the wheels and clips unchecked. In a frame, processKey puts drive and lean
 * into the wheels, the particle world then moves the points, and process reads them back to rotate
 * and shift the vehicle clip. The normal that process stores is the one the next lean pushes
 * along, so leaning lags the skeleton by one step.
 */
#include "tovrin/CVehicle.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/vector/cVectorClip.h"

namespace {
constexpr double PI = 3.14159265358979323846;

// Turns a missing marker into an exception that names both clip and marker, so callers can use the
// result without a null check.
std::shared_ptr<cVectorClip> needChild(const cVectorClip& parent, const std::string& name) {
    std::shared_ptr<cVectorClip> child = parent.getChildByName(name);
    if (!child) {
        throw std::invalid_argument("vehicle body clip \"" + parent.name() + "\" has no marker \"" + name + "\"");
    }
    return child;
}
}  // namespace

CVehicle::CVehicle() {
    m_vehicleDir.init(0.0, 0.0);
    m_vehicleNormal.init(0.0, 0.0);
    t_point1.init(0.0, 0.0);
    t_point2.init(0.0, 0.0);
}

CVehicle::~CVehicle() = default;

CVehicleParam CVehicle::getDefaultVehicleParam() { return CVehicleParam{}; }

// Goes through stage coordinates, since the body clip and the parent of the vehicle clip may have
// different frames. Both clips must be set before the call.
cPoint CVehicle::markerPoint(const cVectorClip& marker) const {
    cPoint stage = m_bodyMovie->localToGlobal(cPoint(marker.x(), marker.y()));
    const cVectorClip* space = m_vehicleMovie->parent();
    // A vehicle clip on no parent lives in stage space itself.
    return space != nullptr ? space->globalToLocal(stage) : stage;
}

void CVehicle::construct(std::shared_ptr<CBoxConstrainSkeleton> skeleton,
                         std::shared_ptr<cVectorClip> bodyMovie,
                         std::shared_ptr<cVectorClip> vehicleMovie,
                         std::shared_ptr<cVectorClip> backWheelMovie,
                         std::shared_ptr<cVectorClip> forwardWheelMovie) {
    if (!skeleton || !bodyMovie || !vehicleMovie) {
        throw std::invalid_argument("vehicle needs a skeleton, a body clip and a vehicle clip");
    }
    // Stored before the markers are read, because markerPoint works on these members.
    m_vehicleParam = std::move(skeleton);
    m_bodyMovie = std::move(bodyMovie);
    m_vehicleMovie = std::move(vehicleMovie);

    std::shared_ptr<cVectorClip> markerA = needChild(*m_bodyMovie, "mcA");
    m_markerB = needChild(*m_bodyMovie, "mcB");
    m_markerC = needChild(*m_bodyMovie, "mcC");
    std::shared_ptr<cVectorClip> markerD = needChild(*m_bodyMovie, "mcD");
    // This also resets the springs' relaxed lengths, so the marker layout becomes the shape the
    // skeleton strives to keep.
    m_vehicleParam->changeGeometry(markerPoint(*markerA), markerPoint(*m_markerB),
                                   markerPoint(*m_markerC), markerPoint(*markerD));

    // The cast gives null for a point that is not a CWheel, which the check below turns into an
    // exception.
    m_backWheel = std::dynamic_pointer_cast<CWheel>(m_vehicleParam->A());
    m_forwardWheel = std::dynamic_pointer_cast<CWheel>(m_vehicleParam->D());
    if (!m_backWheel || !m_forwardWheel) {
        throw std::invalid_argument("vehicle skeleton points A and D must be wheels");
    }

    if (backWheelMovie) {
        // The spoke is looked up first because the next line moves the clip pointer away.
        std::shared_ptr<cVectorClip> spoke = backWheelMovie->getChildByName("mcSpoke");
        m_backWheel->setMovie(std::move(backWheelMovie));
        m_backWheel->setRotationMovie(std::move(spoke));
    }
    if (forwardWheelMovie) {
        std::shared_ptr<cVectorClip> spoke = forwardWheelMovie->getChildByName("mcSpoke");
        m_forwardWheel->setMovie(std::move(forwardWheelMovie));
        m_forwardWheel->setRotationMovie(std::move(spoke));
    }

    // This overwrites any values set earlier, so a caller's own parameters have to be applied
    // after construct.
    setVehicleParam(getDefaultVehicleParam());
}

void CVehicle::setVehicleParam(const CVehicleParam& param) {
    m_accPercMultForTurn = param.accPercMult;
    m_normalYLimitForTurn = param.normalYLimit;
    m_koeffPrimaryForTurn = param.koeffPrimary;
    m_koeffSecondaryForTurn = param.koeffSecondary;
    m_accPercBaseForTurn = param.accPercBase;
    m_accelerateForwardWheel = param.accelerateForwardWheel;
    m_accelerateBackWheel = param.accelerateBackWheel;
    m_brakeForwardWheel = param.brakeForwardWheel;
    m_brakeBackWheel = param.brakeBackWheel;
}

// Drive is written on every call, zero included, so releasing the keys ends it. Drive and lean are
// chosen separately: with the default values, mask 5 (accelerate and lean forward) sets 50 on the
// back wheel and 0 on the front, then leans right.
void CVehicle::processKey(int mask) {
    if ((mask & KM_ACCELERATE) != 0) {
        m_backWheel->setAccelerate(m_accelerateBackWheel);
        m_forwardWheel->setAccelerate(m_accelerateForwardWheel);
    } else if ((mask & KM_BRAKE) != 0) {
        m_backWheel->setAccelerate(m_brakeBackWheel);
        m_forwardWheel->setAccelerate(m_brakeForwardWheel);
    } else {
        m_backWheel->setAccelerate(0.0);
        m_forwardWheel->setAccelerate(0.0);
    }
    if ((mask & KM_MOVE_BODY_FORWARD) != 0) {
        turnTo(DIR_RIGHT, m_accPercMultForTurn);
    } else if ((mask & KM_MOVE_BODY_BACK) != 0) {
        turnTo(DIR_LEFT, m_accPercMultForTurn);
    }
}

void CVehicle::turnTo(int direction, double multiplier) {
    const CVector2D& n = m_vehicleNormal;
    // The strength falls as the axis steepens, but not below the base share. With base 0.6 and
    // multiplier 39.2, a level axis (|n.y| = 1) gives 39.2 and a vertical one (n.y = 0) gives 0.6
    // * 39.2 = 23.52.
    t_turnToPerc = (std::fabs(n.y) * (1.0 - m_accPercBaseForTurn) + m_accPercBaseForTurn) * multiplier;
    t_turnToDX = n.x * t_turnToPerc;
    t_turnToDY = n.y * t_turnToPerc;
    // A level vehicle with its front to the right has n.y = 1, and upside down it has -1. With the
    // limit 0.4, leaning stops at n.y = -0.4 and below. The negated test also returns when n.y is
    // not-a-number.
    if (!(n.y > -m_normalYLimitForTurn)) {
        return;  // lying too far on its back
    }
    // The wheels are pushed in opposite directions along the normal, which turns the body. At
    // strength 39.2 the default factors give 50.96 on the leading wheel and 27.44 the other way on
    // the trailing one.
    if (direction == DIR_RIGHT) {
        if (!m_forwardWheel->hasIntersection()) {
            m_forwardWheel->accelerate().plusXY(t_turnToDX * m_koeffPrimaryForTurn,
                                                t_turnToDY * m_koeffPrimaryForTurn);
        }
        m_backWheel->accelerate().plusXY(-t_turnToDX * m_koeffSecondaryForTurn,
                                         -t_turnToDY * m_koeffSecondaryForTurn);
    } else {
        m_forwardWheel->accelerate().plusXY(-t_turnToDX * m_koeffSecondaryForTurn,
                                            -t_turnToDY * m_koeffSecondaryForTurn);
        if (!m_backWheel->hasIntersection()) {
            m_backWheel->accelerate().plusXY(t_turnToDX * m_koeffPrimaryForTurn,
                                             t_turnToDY * m_koeffPrimaryForTurn);
        }
    }
}

void CVehicle::process() {
    // The axis runs from the back wheel to the front wheel; swapping the two would flip both the
    // normal and the angle.
    m_vehicleDir.copyFrom(m_forwardWheel->pos());
    m_vehicleDir.minus(m_backWheel->pos());
    // Two wheel centres on one spot give the axis no direction: the normal and the
    // angle of the last frame stay then, instead of becoming not-a-number.
    if (m_vehicleDir.modul() > 0.0) {
        t_point1.copyFrom(m_vehicleDir);
        t_point1.normalize();
        // The unit axis turned by a quarter: an axis of (3, 4) gives (0.6, 0.8), hence the normal
        // (-0.8, 0.6) and an angle of about 53.13 degrees.
        m_vehicleNormal.init(-t_point1.y, t_point1.x);
        m_vehicleAngle = std::atan2(m_vehicleDir.y, m_vehicleDir.x) * 180.0 / PI;
    }
    m_vehicleMovie->setRotation(m_vehicleAngle);

    // Measured after the rotation is set, so that the shift below starts from the clip's new
    // angle.
    t_point1.fromPoint(markerPoint(*m_markerB));
    t_point2.fromPoint(markerPoint(*m_markerC));
    const CVector2D& b = m_vehicleParam->B()->pos();
    const CVector2D& c = m_vehicleParam->C()->pos();
    // The springs let B and C drift from the rigid picture, so the clip takes the mean of both
    // errors: 2 at B and 4 at C shift it by 3, leaving 1 at each end in opposite directions.
    double dx = ((b.x - t_point1.x) + (c.x - t_point2.x)) / 2.0;
    double dy = ((b.y - t_point1.y) + (c.y - t_point2.y)) / 2.0;
    m_vehicleMovie->setX(m_vehicleMovie->x() + dx);
    m_vehicleMovie->setY(m_vehicleMovie->y() + dy);
}

// One touching wheel is enough.
bool CVehicle::onGround() const {
    return m_backWheel->hasIntersection() || m_forwardWheel->hasIntersection();
}
