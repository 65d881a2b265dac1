#pragma once

#include <memory>

#include "engine/physics/contact.h"
#include "engine/physics/physics_material.h"
#include "engine/scene/component.h"
#include "game/vehicle/controller/halvex_vehicle_controller.h"

namespace Corvane {

/// Lets a car on its wheels slide along walls, and makes one that lands on its roof grip.
class CustomBodyFriction : public Engine::Component {
public:
    static void Describe(Engine::Type<CustomBodyFriction>& type);

    void resetFrictionMatProperties() { SetFriction(LowerBodyFriction); }

    Engine::Ref<Corvane::HalvexVehicleController> HalvexVehicleController;
    Engine::Ref<Engine::Collider> bodyCollider;
    std::shared_ptr<Engine::PhysicsMaterial> bodyFrictionMaterial;  ///< Made at the first frame.
    float LowerBodyFriction = 0.0f;  ///< While grounded, or touched below the origin.
    float UpperBodyFriction = 0.5f;

private:
    void OnFirstFrame() override;
    void OnContactBegan(const Engine::Contact& contact) override { CustomBodyFrictionLogic(contact); }
    void OnContactStayed(const Engine::Contact& contact) override { CustomBodyFrictionLogic(contact); }
    void OnContactEnded(const Engine::Contact&) override { resetFrictionMatProperties(); }

    void CustomBodyFrictionLogic(const Engine::Contact& contact);
    void SetFriction(float friction);
};

}  // namespace Corvane
