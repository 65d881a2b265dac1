#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/scene/assets/template.h"
#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"

namespace Corvane {

class GearSystem;
class WheelSkid;

/// The car's physics, beside its Body and its GearSystem. There are no wheel colliders: each step casts a
/// sphere down from every hard point and turns the hit into a spring force. Drive and braking change the
/// velocity directly; the car turns because side friction acts along each wheel pivot's own axes.
///
/// Wheels count 0 front left, 1 front right, 2 rear left, 3 rear right.
class HalvexVehicleController : public Engine::Component {
public:
    static constexpr std::size_t WheelCount = 4;

    template <class T>
    using PerWheel = std::array<T, WheelCount>;

    struct Vehicle_Events {
        static void Describe(Engine::Type<Vehicle_Events>& type);

        Engine::WiredEvent OnTakeOff;
        Engine::WiredEvent OnGrounded;
        Engine::WiredEvent OnGearChange;
    };

    static void Describe(Engine::Type<HalvexVehicleController>& type);

    /// Sets the three inputs, as far as CanDrive and CanAccelerate allow.
    void ProvideInputs(float _accelerationInput, float _steerInput, float _handbrakeInput);

    /// 0 to 1; 0 for a wheel that does not touch.
    const PerWheel<float>& compressions() const { return wheelCompressions; }

    /// The grounded state last reported. A change raises OnGrounded or OnTakeOff.
    bool GroundedProperty() const { return tempGroundedProperty; }
    void SetGroundedProperty(bool grounded);

    /// `factor` scales the tyre's grip but not the slope hold; `load` is in newtons.
    void AddLateralFriction_2(const Engine::Vec3& hardPoint, const Engine::SceneObject& wheel,
                              const Engine::CastHit& hit, bool grounded, float factor, float load,
                              std::size_t index);

    void AdjustAccelerationCurveByGears();

    /// Metres from the road up to the car's origin when its wheels, at their places below it, touch the road.
    float StandingHeight() const { return wheelRadius + SpringTravel(); }

    float springForce = 30000.0f;  ///< Newtons at full compression.
    float springDamper = 200.0f;
    Engine::LayerMask drivableLayers;

    float MaxSpeed = 200.0f;          ///< m/s. The scale of the curves rather than a limit.
    float Acceleration = 0.0f;        ///< m/s².
    Engine::Curve AccelerationCurve;  ///< Over |forward speed| / MaxSpeed.
    Engine::Curve InclineAccelerationCurve = Engine::Curve::Line(0, 1, 1, 1);  ///< Over tilt / 180.
    float MaxTurnAngle = 30.0f;
    Engine::Curve turnCurve;          ///< Over signed forward speed / MaxSpeed.
    float brakeAcceleration = 50.0f;  ///< m/s² at full handbrake.
    float RollingResistance = 2.0f;   ///< m/s² while coasting.
    float driftFactor = 0.2f;         ///< The rear wheels' share of grip on the handbrake.
    float maxDriftAngle = 60.0f;      ///< Beyond it the rear wheels grip again.
    float FrictionCoefficient = 1.0f;
    float slopeSlideAngle = 30.0f;                      ///< On a steeper slope the car slides.
    bool perWheelSlide = true;                          ///< Off: every wheel uses the whole car's side slip.
    Engine::Curve sideFrictionCurve;                    ///< Over side slip, 0 to 1.
    Engine::Curve forwardFrictionCurve;                 ///< Over the wheel's forward speed / MaxSpeed.
    Engine::Ref<Engine::SceneObject> CenterOfMass_air;  ///< A child of the car's root.
    bool AutoCounterSteer = false;
    float DownForce = 5.0f;  ///< m/s² while grounded.
    float airAngularDrag = 0.2f;

    Engine::Ref<Engine::SceneObject> VehicleBody;
    float forwardBodyTilt = 3.0f;
    float sidewaysBodyTilt = 3.0f;
    Engine::AssetRef<Engine::Template> WheelSkid;
    Engine::AssetRef<Engine::Template> SkidMarkController;
    float wheelRadius = 0.0f;
    float maxWheelTravel = 0.2f;  ///< How far the visible wheel may rise above full droop.
    float skidmarkWidth = 0.0f;
    /// Children of the car's root. Each is moved to its wheel's place at the root's height.
    std::vector<Engine::Ref<Engine::SceneObject>> HardPoints{WheelCount};
    /// Children of the car's root, below its origin. Each one's first child is its mesh.
    std::vector<Engine::Ref<Engine::SceneObject>> Wheels;

    Vehicle_Events VehicleEvents;

    float steerInput = 0.0f;         ///< -1 (left) to 1.
    float accelerationInput = 0.0f;  ///< -1 to 1; below 0 it brakes, then reverses.
    float handbrakeInput = 0.0f;     ///< 0 to 1.
    float rearTrack = 0.0f;
    float wheelBase = 0.0f;
    float ackermennLeftAngle = 0.0f;  ///< Before turnCurve.
    float ackermennRightAngle = 0.0f;
    Engine::Vec3 localVehicleVelocity;  ///< m/s, at the start of the last step.
    bool vehicleIsGrounded = false;     ///< Two or more wheels touch.
    bool CanDrive = true;
    bool CanAccelerate = true;
    PerWheel<float> forwardSlip{};  ///< These three run from 0 to 1.
    PerWheel<float> slipCoeff{};
    PerWheel<float> skidTotal{};
    float vehicleScale = 1.0f;

private:
    /// Throttle and handbrake count as pressed above this.
    static constexpr float InputThreshold = 0.1f;

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnDisabled() override;

    // set_up.cpp
    /// Empty for a car that can be driven.
    std::string_view SetUpProblem() const;
    void SetUpWheels();

    void StepWheel(std::size_t index);
    void StepOnGround();
    void StepInAir();
    void MoveCentreOfMass(const Engine::Vec3& centre);

    // suspension.cpp
    bool AddSuspensionForce_2(const Engine::Vec3& hardPoint, std::size_t index);
    float DamperForce(float compression, float previousCompression, const Engine::CastHit& hit) const;
    void ShareLoadEvenly();
    float SpringMargin() const { return 0.1f * vehicleScale; }
    float SpringTravel() const { return MaxSpringDistance - wheelRadius - SpringMargin(); }

    // visuals.cpp
    void tireVisual(Engine::SceneObject& wheel, const Engine::SceneObject& hardPoint, float hitDistance,
                    bool grounded, std::size_t index);
    Engine::Vec3 WheelPosition(const Engine::SceneObject& wheel, const Engine::SceneObject& hardPoint,
                               float hitDistance, bool grounded, std::size_t index) const;
    /// Gives the wheel's forward slip.
    float SpinWheel(const Engine::SceneObject& wheel, const Engine::SceneObject& hardPoint) const;
    void bodyAnimation();

    // drive.cpp
    void AddAcceleration(float throttle);
    void AddRollingResistance();
    void brakeLogic(float brakeInput);
    void SlowDown(float deceleration);

    // steering.cpp
    void AckermannSteering(float steer);
    void CounterSteer();

    // side_friction.cpp
    float GripFactor(std::size_t index) const;
    Engine::Vec3 SlopeHold(const Engine::Vec3& axis) const;

    float Tilt() const { return Engine::Angle(Object().Up(), Engine::Axis::Up); }

    float MaxSpringDistance = 0.0f;
    PerWheel<float> suspensionForce{};
    PerWheel<float> wheelCompressions{};
    float driftAngle = 0.0f;
    Engine::Vec3 CentreOfMass_ground;
    bool tempGroundedProperty = false;
    PerWheel<Engine::CastHit> wheelHits{};
    Engine::Ref<Engine::Body> rb;
    Engine::Vec3 lastVelocity;  ///< At the last grounded step.
    int NumberOfGroundedWheels = 0;
    PerWheel<float> offset_Prev{};  ///< Each wheel's compression when it last touched.
    Engine::Ref<Corvane::GearSystem> GearSystem;
    PerWheel<Engine::Ref<Corvane::WheelSkid>> wheelSkids;
};

}  // namespace Corvane
