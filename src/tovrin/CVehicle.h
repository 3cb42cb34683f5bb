#pragma once

#include <memory>

#include "platform/geom/cPoint.h"
#include "tovrin/CVehicleParam.h"
#include "tovrin/constraint/CBoxConstrainSkeleton.h"
#include "tovrin/math/CVector2D.h"
#include "tovrin/particle/CWheel.h"

class cVectorClip;

// A drivable two-wheeled vehicle on a box skeleton whose points A (back) and D (front) are
// wheels. It turns a key mask into wheel drive and body lean, and after every world step
// turns and moves the vehicle clip so that it follows the skeleton.
class CVehicle {
public:
    // Lean directions of turnTo.
    static constexpr int DIR_RIGHT = 0;  // front wheel down, back wheel up
    static constexpr int DIR_LEFT = 1;   // front wheel up, back wheel down

    // Key mask bits; accelerate wins over brake, forward lean over back lean.
    static constexpr int KM_NONE = 0;
    static constexpr int KM_ACCELERATE = 1;
    static constexpr int KM_BRAKE = 2;
    static constexpr int KM_MOVE_BODY_FORWARD = 4;
    static constexpr int KM_MOVE_BODY_BACK = 8;

    CVehicle();
    virtual ~CVehicle();
    CVehicle(const CVehicle&) = delete;
    CVehicle& operator=(const CVehicle&) = delete;

    static CVehicleParam getDefaultVehicleParam();

    // Places the skeleton at the body clip's markers mcA..mcD, ties the wheels (points A
    // and D, which must be wheels) to their clips and their rims (child mcSpoke, if any)
    // and applies the default values. Throws std::invalid_argument on a missing marker or
    // a point A or D that is no wheel.
    void construct(std::shared_ptr<CBoxConstrainSkeleton> skeleton,
                   std::shared_ptr<cVectorClip> bodyMovie,
                   std::shared_ptr<cVectorClip> vehicleMovie,
                   std::shared_ptr<cVectorClip> backWheelMovie,
                   std::shared_ptr<cVectorClip> forwardWheelMovie);
    void setVehicleParam(const CVehicleParam& param);

    // Drive and lean for one frame.
    void processKey(int mask);
    // One lean push into the wheels' acceleration of the coming frame.
    void turnTo(int direction, double multiplier);
    // Aligns the vehicle clip with the skeleton.
    virtual void process();
    bool onGround() const;

    const std::shared_ptr<CWheel>& getBackWheel() const { return m_backWheel; }
    const std::shared_ptr<CWheel>& getForwardWheel() const { return m_forwardWheel; }
    const std::shared_ptr<CBoxConstrainSkeleton>& getSkeleton() const { return m_vehicleParam; }
    const CVector2D& getVehicleDir() const { return m_vehicleDir; }
    const CVector2D& getVehicleNormal() const { return m_vehicleNormal; }
    double getVehicleAngle() const { return m_vehicleAngle; }

protected:
    // A marker's position, from the body clip's frame into the space of the vehicle clip's
    // parent, which is the space of every particle of the vehicle.
    cPoint markerPoint(const cVectorClip& marker) const;

    std::shared_ptr<CWheel> m_backWheel;
    std::shared_ptr<CWheel> m_forwardWheel;
    std::shared_ptr<cVectorClip> m_bodyMovie;
    std::shared_ptr<cVectorClip> m_vehicleMovie;
    double m_vehicleAngle = 0.0;
    CVector2D m_vehicleDir;
    CVector2D m_vehicleNormal;
    double m_accelerateForwardWheel = 0.0;
    double m_accelerateBackWheel = 0.0;
    double m_brakeForwardWheel = 0.0;
    double m_brakeBackWheel = 0.0;
    double m_accPercMultForTurn = 0.0;
    double m_normalYLimitForTurn = 0.0;
    double m_koeffPrimaryForTurn = 0.0;
    double m_koeffSecondaryForTurn = 0.0;
    double m_accPercBaseForTurn = 0.0;
    std::shared_ptr<CBoxConstrainSkeleton> m_vehicleParam;  // the skeleton

    CVector2D t_point1;
    CVector2D t_point2;
    double t_turnToPerc = 0.0;
    double t_turnToDX = 0.0;
    double t_turnToDY = 0.0;

private:
    // The markers, looked up once in construct so that no frame searches by name.
    std::shared_ptr<cVectorClip> m_markerB;
    std::shared_ptr<cVectorClip> m_markerC;
};
