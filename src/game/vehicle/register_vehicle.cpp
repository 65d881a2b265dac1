/*
 * Enters the vehicle components in the engine's type registry, grouped as controller and gears,
 * input, skids, boost and driving aids. A component added to the vehicle code needs its header
 * included here and its type in one of the lists.
 */
#include "game/vehicle/register_vehicle.h"

#include "game/vehicle/aids/air_control.h"
#include "game/vehicle/aids/angular_velocity_reducer.h"
#include "game/vehicle/aids/car_switcher.h"
#include "game/vehicle/aids/collision_spark.h"
#include "game/vehicle/aids/custom_body_friction.h"
#include "game/vehicle/aids/local_axis_torque_controller.h"
#include "game/vehicle/aids/reset_vehicle.h"
#include "game/vehicle/boost/floating_animation.h"
#include "game/vehicle/boost/nitro_boost.h"
#include "game/vehicle/boost/nitro_pickup.h"
#include "game/vehicle/boost/zarko_nitro_boost.h"
#include "game/vehicle/controller/halvex_vehicle_controller.h"
#include "game/vehicle/gears/audio_system.h"
#include "game/vehicle/gears/gear_system.h"
#include "game/vehicle/input/input_manager_zdk.h"
#include "game/vehicle/input/pointer_handler.h"
#include "game/vehicle/input/ui_button_zdk.h"
#include "game/vehicle/skids/skidmarks.h"
#include "game/vehicle/skids/tire_smoke.h"
#include "game/vehicle/skids/wheel_skid.h"

using namespace Corvane;
using namespace Mirel::Utility;

// Defined outside the namespaces to match its declaration; inside Corvane it would be a different
// function, and callers would fail to link.
void RegisterVehicle(Engine::TypeRegistry& types) {
    types.Add<HalvexVehicleController, GearSystem, AudioSystem>();
    // KeyLookup is absent because it is a plain class held by its user, not a component.
    types.Add<InputManager_ZDK, PointerHandler, UiButton_ZDK>();
    types.Add<Skidmarks, WheelSkid, TireSmoke>();
    types.Add<ZarkoNitroBoost, NitroBoost, NitroPickup, FloatingAnimation>();
    types.Add<CustomBodyFriction, AirControl, CollisionSpark, ResetVehicle, CarSwitcher>();
    types.Add<AngularVelocityReducer, LocalAxisTorqueController>();
}
