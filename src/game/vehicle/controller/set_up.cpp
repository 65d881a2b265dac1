/*
 * Prepares the car once, before its first physics step: it finds the components, checks the
 * settings, measures the wheels and gives each one a skid object. A problem switches the component
 * off with a message and ends the set-up there. The centre of mass waits for the first frame,
 * because it is averaged from hard points that SetUpWheels has moved.
 */
#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "game/vehicle/controller/halvex_vehicle_controller.h"
#include "game/vehicle/gears/gear_system.h"
#include "game/vehicle/skids/wheel_skid.h"

using namespace Engine;

namespace Corvane {

void HalvexVehicleController::OnCreated() {
    CanDrive = true;
    CanAccelerate = true;
    rb = Object().Get<Body>();
    GearSystem = Object().Get<Corvane::GearSystem>();
    // Must come after the lookups it checks and before the measurements, which index Wheels.
    if (const std::string_view problem = SetUpProblem(); !problem.empty()) return SwitchOffWithError(problem);

    // The first wheel's depth stands for all four. With a radius of 0.3, a scale of 1 and a wheel
    // 0.5 below the root, this is 0.9, and SpringTravel gives back the 0.5.
    MaxSpringDistance = wheelRadius + (SpringMargin() + std::abs(Wheels[0]->LocalPosition().y));
    wheelBase = glm::distance(Wheels[0]->Position(), Wheels[2]->Position());
    rearTrack = glm::distance(Wheels[0]->Position(), Wheels[1]->Position());
    // Rounding can leave a hair of travel for wheels that have none.
    if (Wheels[0]->LocalPosition().y == 0.0f || !(SpringTravel() > 0.0f)) {
        return SwitchOffWithError("its wheels must lie below their hard points");
    }
    SetUpWheels();
}

void HalvexVehicleController::OnFirstFrame() {
    Vec3 sum;
    for (const Ref<SceneObject>& hardPoint : HardPoints) sum += hardPoint->LocalPosition();
    // The hard points lie at the root's height, so this is the middle of the four wheels at that
    // height.
    CentreOfMass_ground = sum / static_cast<float>(WheelCount);
    rb->SetCentreOfMass(CentreOfMass_ground);
}

std::string_view HalvexVehicleController::SetUpProblem() const {
    const auto lacksMesh = [](const Ref<SceneObject>& wheel) { return wheel->ChildCount() == 0; };
    if (!rb) return "its object has no Body";
    if (!GearSystem) return "its object has no GearSystem";
    if (Wheels.size() != WheelCount || HardPoints.size() != WheelCount) {
        return "it needs exactly four Wheels and four HardPoints";
    }
    if (std::ranges::any_of(Wheels, lacksMesh)) return "each wheel needs its mesh as a child";
    // Written as a negated test so that NaN is refused too.
    if (!(wheelRadius > 0.0f)) return "wheelRadius must be above 0";
    if (!(MaxSpeed > 0.0f)) return "MaxSpeed must be above 0";
    return {};
}

void HalvexVehicleController::SetUpWheels() {
    // One Skidmarks object serves all four wheels.
    const Ref<Skidmarks> marks = World::Copy(SkidMarkController).Get<Skidmarks>();
    if (!marks) return SwitchOffWithError("the template SkidMarkController has no Skidmarks");
    marks->SkidmarkWidth = skidmarkWidth;

    for (std::size_t i = 0; i < WheelCount; ++i) {
        const Vec3 pivot = Wheels[i]->LocalPosition();
        // With the hard point at height 0, the wheel's own local height is its depth below it, as
        // the measurement in OnCreated assumes.
        HardPoints[i]->SetLocalPosition({pivot.x, 0.0f, pivot.z});

        wheelSkids[i] = World::Copy(WheelSkid, Wheels[i]->Child(0)).Get<Corvane::WheelSkid>();
        if (!wheelSkids[i]) return SwitchOffWithError("the template WheelSkid has no WheelSkid");
        wheelSkids[i]->skidmarks = marks;
        wheelSkids[i]->radius = wheelRadius;
    }
}

}  // namespace Corvane
