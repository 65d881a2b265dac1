/*
 * Offers three ways out of a bad situation: righting the car with a key, reloading the scene and
 * quitting. The last two are registered as callables, while the key is polled every frame.
 */
#include "game/vehicle/aids/reset_vehicle.h"

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

using namespace Engine;

namespace Corvane {

void ResetVehicle::Describe(Type<ResetVehicle>& type) {
    type.Callable("Quit", &ResetVehicle::Quit);
    type.Callable("ResetScene", &ResetVehicle::ResetScene);
}

void ResetVehicle::Quit() {
    World::Quit();
}

void ResetVehicle::ResetScene() {
    Scenes::Load(Scenes::ActiveName());
}

void ResetVehicle::OnFrame() {
    if (Input::WasPressed(Control::R)) resetVehicle();
}

void ResetVehicle::resetVehicle() {
    // Moves the car up one unit from where it is, so a height of 0.4 becomes 1.4. Velocity is not
    // touched here.
    Object().SetPositionAndRotation(Object().Position() + Axis::Up, Quat{});
}

}  // namespace Corvane
