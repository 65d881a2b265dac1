/*
 * Describes a material's fields to the type system and combines two materials into one friction
 * and one bounciness.
 */
#include "engine/physics/physics_material.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float HighestFriction = 10.0f;

float Combine(float a, float b, CombineMode mode) {
    switch (mode) {
        case CombineMode::Minimum: return std::min(a, b);
        case CombineMode::Multiply: return a * b;
        case CombineMode::Maximum: return std::max(a, b);
        // Leaving the switch here makes the average the result for a value outside the enum too.
        case CombineMode::Average: break;
    }
    return (a + b) * 0.5f;
}

}  // namespace

void PhysicsMaterial::Describe(Type<PhysicsMaterial>& type) {
    type.Menu("Physics/Material", "PhysicsMaterial");
    type.Field("staticFriction", &PhysicsMaterial::staticFriction).Range(0.0f, HighestFriction);
    type.Field("dynamicFriction", &PhysicsMaterial::dynamicFriction).Range(0.0f, HighestFriction);
    type.Field("bounciness", &PhysicsMaterial::bounciness).Range(0.0f, 1.0f);
    type.Field("frictionCombine", &PhysicsMaterial::frictionCombine);
    type.Field("bounceCombine", &PhysicsMaterial::bounceCombine);
}

float PhysicsMaterial::FrictionAgainst(const PhysicsMaterial& other, bool isSliding) const {
    const auto kind = isSliding ? &PhysicsMaterial::dynamicFriction : &PhysicsMaterial::staticFriction;
    // The larger mode wins by its order in the enum: 0.2 with Minimum against 0.8 with Maximum
    // gives 0.8.
    const float friction =
        Combine(this->*kind, other.*kind, std::max(frictionCombine, other.frictionCombine));
    // NaN fails the comparison and gives 0. The cap matters for Multiply, where 10 times 10 would
    // be 100.
    return friction > 0.0f ? std::min(friction, HighestFriction) : 0.0f;
}

float PhysicsMaterial::BouncinessAgainst(const PhysicsMaterial& other) const {
    return Clamp01(Combine(bounciness, other.bounciness, std::max(bounceCombine, other.bounceCombine)));
}

}  // namespace Engine
