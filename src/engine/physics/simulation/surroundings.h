#pragma once

#include <vector>

#include "engine/physics/simulation/solid_index.h"
#include "engine/physics/simulation/touch.h"

namespace Engine {

/// The solid surfaces within a body's reach, and where its colliders touch them. The forms that it is
/// asked about are boxes and spheres.
class Surroundings {
public:
    /// Metres. Surfaces this close count as touching, so that a resting contact does not flicker.
    static constexpr float Skin = 0.02f;

    /// Metres that a body may move between two looks, and so the deepest that it sinks into anything.
    static constexpr float LongestStride = 0.1f;

    explicit Surroundings(SolidIndex& index);

    void Gather(const Bounds& region, const Body& body);

    /// True only if the form touches nothing while it moves by `travel` and strays by up to `sway` metres.
    bool IsClear(const Form& form, const Vec3& travel, float sway) const;

    /// The touches are good until the next Gather.
    void AddTouches(Collider& own, const Form& form, std::vector<Touch>& touches) const;

private:
    SolidIndex& index_;
    std::vector<const Solid*> solids_;
    std::vector<const Solid*> spheres_;
    std::vector<Triangle> triangles_;
    std::vector<Collider*> owners_;  ///< One for each triangle.
};

}  // namespace Engine
