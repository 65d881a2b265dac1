#pragma once

#include <optional>

#include "engine/physics/colliders/form.h"
#include "engine/physics/geometry/triangle.h"

// The forms here are boxes and spheres.
namespace Engine {

/// Where a form comes nearest to something else, or lies deepest in it.
struct Approach {
    Vec3 point;   ///< On the form.
    Vec3 normal;  ///< The way out for the form.
    float gap;    ///< Negative where they overlap.
};

std::optional<Approach> ApproachOf(const Form& form, const Triangle& triangle);
std::optional<Approach> ApproachOf(const Form& form, const Form& other);

bool Overlap(const Form& form, const Form& other);

}  // namespace Engine
