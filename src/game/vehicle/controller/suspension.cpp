/*
 * Finds the road under each wheel with a sphere cast and turns the distance into compression, then
 * into a spring and damper force at the hard point. The hits and compressions stay stored for the
 * wheel visuals and side friction later in the step.
 */
#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/scene/game_time.h"
#include "game/vehicle/controller/halvex_vehicle_controller.h"

using namespace Engine;

namespace Corvane {

bool HalvexVehicleController::AddSuspensionForce_2(const Vec3& hardPoint, std::size_t index) {
    const Vec3 up = Object().Up();
    const std::optional<CastHit> hit = Physics::SphereCast(hardPoint + up * wheelRadius, wheelRadius, -up,
                                                           MaxSpringDistance, drivableLayers);
    wheelHits[index] = hit.value_or(CastHit{});
    if (!hit) {
        wheelCompressions[index] = 0.0f;
        return false;
    }

    // With a radius of 0.3, a margin of 0.1, a MaxSpringDistance of 0.9 and a travel of 0.5, a hit
    // at 0.8 gives 0.4.
    const float compression = Clamp01((SpringMargin() + MaxSpringDistance - hit->distance) / SpringTravel());
    // The damper needs the old value, and WheelPosition later reads the new one.
    const float previous = std::exchange(offset_Prev[index], compression);
    wheelCompressions[index] = compression;
    suspensionForce[index] =
        compression * compression * springForce + DamperForce(compression, previous, *hit);
    rb->AddForceAt(Project(hit->normal, up) * suspensionForce[index], hardPoint);
    return true;
}

float HalvexVehicleController::DamperForce(float compression, float previousCompression,
                                           const CastHit& hit) const {
    if (compression < 0.3f || hit.distance > MaxSpringDistance) return 0.0f;

    const float upwardSpeed = glm::dot(rb->PointVelocity(hit.point), Object().Up());
    const float extensionSpeed = (previousCompression - compression) / Time::PhysicsStep;
    const bool isBottomingOut = upwardSpeed < 10.0f && extensionSpeed < 0.0f && compression > 0.6f;
    // Closing at 2 per second with a springDamper of 200 gives 400 N, or 4000 N when bottoming
    // out.
    const float force = (isBottomingOut ? -10.0f : -1.0f) * extensionSpeed * springDamper;

    // More than stops this wheel's quarter of the car within the step would throw it back.
    const float limit = std::abs(upwardSpeed * rb->mass) / (4.0f * Time::PhysicsStep);
    return std::clamp(force, -limit, limit);
}

// The springs have already pushed the body, so this evens out only the load that side friction
// receives.
void HalvexVehicleController::ShareLoadEvenly() {
    const float total = std::accumulate(suspensionForce.begin(), suspensionForce.end(), 0.0f);
    suspensionForce.fill(total / static_cast<float>(WheelCount));
}

}  // namespace Corvane
