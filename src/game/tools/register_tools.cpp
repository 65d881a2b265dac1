/*
 * Adds the editor's components and the map config asset to the type registry, in a call that
 * RegisterGame does not make.
 */
#include "game/tools/register_tools.h"

#include "game/tools/car_trajectory_predictor.h"
#include "game/tools/collision_reporter.h"
#include "game/tools/mta_map_config.h"
#include "game/tools/save_track_image.h"
#include "game/tools/vehicle_landing_stress_test.h"

void RegisterTools(Engine::TypeRegistry& types) {
    types.Add<VehicleLandingStressTest, CollisionReporter>();
    types.Add<SaveTrackImage, Tools::CarTrajectoryPredictor, MtaImporter::MtaMapConfig>();
}
