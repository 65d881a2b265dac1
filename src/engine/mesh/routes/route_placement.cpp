/*
 * Moves an object to a named place on a route, working the place out afresh whenever Place runs.
 */
#include "engine/mesh/routes/route_placement.h"

#include "engine/core/log.h"
#include "engine/scene/files/content_error.h"

namespace Engine {

void RoutePlacement::Describe(Type<RoutePlacement>& type) {
    type.RunsInEditor();
    type.Field("route", &RoutePlacement::route).Required();
    type.Field("at", &RoutePlacement::at)
        .Tooltip("A piece's name with optional metres: leap-20, leap.end+5.");
    type.Field("side", &RoutePlacement::side);
    type.Field("height", &RoutePlacement::height);
    type.Field("rotation", &RoutePlacement::rotation);
    type.Field("upright", &RoutePlacement::upright);
}

void RoutePlacement::Place() {
    if (!route) return;
    try {
        // Throws before the object is touched if the place cannot be read, so the object then
        // stays where it was and the error is logged.
        const Pose pose = route->PoseBeside(route->DistanceOf(at), {side, height}, upright);
        // On the right, so the rotation is relative to the road's direction.
        Object().SetPositionAndRotation(pose.position, pose.rotation * FromEuler(rotation));
    } catch (const ContentError& error) {
        Log::Error("{}: field 'at': {}", DebugName(), error.what());
    }
}

}  // namespace Engine
