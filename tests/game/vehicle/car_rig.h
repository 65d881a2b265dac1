#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/scene/game_time.h"
#include "game/vehicle/controller/halvex_vehicle_controller.h"
#include "game/vehicle/register_vehicle.h"
#include "support/harness.h"
#include "support/matchers.h"

/// The shipped car, standing on a floor.
struct CarRig : Test {
    static constexpr float Step = Engine::Time::PhysicsStep;

    /// `components` go over those of the car's template; `others` are further objects.
    void Load(std::string_view components = "", std::string_view others = "") {
        game.LoadObjects(fmt::format(R"([
            {{"name": "Floor", "components": {{"BoxCollider": {{"centre": [0, -1, 0], "size": [900, 2, 900]}}}}}},
            {{"name": "Car", "template": "templates/Car.json", "components": {{{}}}}}{}{}])",
                                     components, others.empty() ? "" : ",", others));
    }

    template <class T>
    T& Part() const {
        return game.Get<T>("Car");
    }

    Corvane::HalvexVehicleController& Car() const { return Part<Corvane::HalvexVehicleController>(); }
    Engine::Body& CarBody() const { return Part<Engine::Body>(); }

    /// Leaves the car weightless and still, high up, with the controller's state for the test to set.
    void Suspend() const {
        Car().SetEnabled(false);
        CarBody().useGravity = false;
        CarBody().angularDamping = 0.0f;
        CarBody().SetVelocity({});
        CarBody().SetAngularVelocity({});
        game.Object("Car").SetPositionAndRotation({0, 100, 0}, {});
    }

    Testing::Harness game{{RegisterVehicle}};
};

MATCHER_P(IsNear, expected, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, expected) <= 1e-3f * (1.0f + glm::length(expected));
}
