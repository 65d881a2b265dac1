/*
 * Draws a ballistic path as a chain of straight segments. Each gizmo pass computes it afresh from
 * the object's pose and the fields, so an edit shows at the next drawing and no state is kept.
 * With stopOnCollision on, the segments are also cast as rays, and the path ends at the first hit.
 */
#include "game/tools/car_trajectory_predictor.h"

#include "engine/physics/physics.h"
#include "engine/render/gizmos.h"
#include "game/tools/kilometres_an_hour.h"

using namespace Engine;

namespace Tools {
namespace {

constexpr float MostSegments = 100'000.0f;
constexpr float ImpactRadius = 0.5f;

}  // namespace

void CarTrajectoryPredictor::Describe(Type<CarTrajectoryPredictor>& type) {
    type.Heading("Settings");
    type.Field("speedKmh", &CarTrajectoryPredictor::speedKmh).Tooltip("Speed in km/h");
    type.Field("maxTime", &CarTrajectoryPredictor::maxTime).Tooltip("Maximum simulation time in seconds");
    type.Field("timeStep", &CarTrajectoryPredictor::timeStep)
        .Tooltip("Time step for the simulation accuracy");
    type.Field("trajectoryColor", &CarTrajectoryPredictor::trajectoryColor);
    type.Field("stopOnCollision", &CarTrajectoryPredictor::stopOnCollision);
    type.Field("collisionLayer", &CarTrajectoryPredictor::collisionLayer);
}

void CarTrajectoryPredictor::OnDrawGizmos(Gizmos& gizmos) {
    // The defaults give 5 / 0.05 = 100 segments, far below the limit. The test for zero comes
    // first, as it guards the division.
    if (timeStep <= 0.0f || maxTime / timeStep > MostSegments) return;
    const Vec3 start = Object().Position();
    const Vec3 velocity = Object().Forward() * FromKilometresAnHour(speedKmh);
    gizmos.color = trajectoryColor;

    Vec3 previous = start;
    for (float time = 0.0f; time < maxTime;) {
        time += timeStep;
        // Worked out from the launch and not from the last point, so the step sets how finely the
        // curve is drawn, not where its points lie. At 150 km/h, or 41.67 m/s, the first 0.05 s
        // carry it about 2.08 m forward, before gravity's share.
        const Vec3 point = start + velocity * time + 0.5f * Physics::Gravity() * time * time;
        const Vec3 segment = point - previous;
        const auto hit = stopOnCollision
                             ? Physics::Raycast(previous, segment, glm::length(segment), collisionLayer)
                             : std::nullopt;
        gizmos.Line(previous, hit ? hit->point : point);
        if (hit) return gizmos.WireSphere(hit->point, ImpactRadius);
        previous = point;
    }
}

}  // namespace Tools
