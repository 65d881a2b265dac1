#include "engine/physics/simulation/surroundings.h"

#include <algorithm>
#include <span>

namespace Engine {
namespace {

constexpr float Skin = Surroundings::Skin;

/// A form that is no deeper in a triangle's plane came through its face, whatever edge is nearer.
constexpr float DeepestFaceTouch = 2.5f * Surroundings::LongestStride;

/// A body that slides along one surface is not stopped by what stands no higher than this above it.
constexpr float HighestSeam = 1.2f * Surroundings::LongestStride;

constexpr std::size_t UsualCount = 1024;

/// The triangle's normal on the form's side.
Vec3 Facing(const Triangle& triangle, const Form& form) {
    return triangle.HeightOf(form.pose.position) < 0.0f ? -triangle.normal : triangle.normal;
}

/// How far the form must go along a unit direction to leave the triangle behind.
float Protrusion(const Triangle& triangle, const Form& form, const Vec3& direction) {
    return triangle.ReachPast(form.FurthestAlong(-direction), direction);
}

bool StaysApart(const Triangle& triangle, const Form& form, const Vec3& travel, float sway) {
    const auto separates = [&](const Vec3& axis) {
        const float closing = std::max(0.0f, -glm::dot(travel, axis));
        return Protrusion(triangle, form, axis) + closing + sway < -Skin;
    };
    if (separates(Facing(triangle, form))) return true;
    const glm::mat3 axes = glm::mat3_cast(form.pose.rotation);
    for (int i = 0; i < 3; ++i) {
        if (separates(axes[i]) || separates(-axes[i])) return true;
    }
    return false;
}

/// Gives a box's touch on an edge its exact normal, which Bullet only guesses at when the edge is long.
Approach ShortestWayOut(const Form& box, const Triangle& triangle, const Vec3& point) {
    Approach best{point, Vec3(), std::numeric_limits<float>::lowest()};
    const auto tryAxis = [&](const Vec3& axis) {
        for (const Vec3& normal : {axis, -axis}) {
            const float gap = -Protrusion(triangle, box, normal);
            if (normal != Vec3() && gap > best.gap) best = {point, normal, gap};
        }
    };
    tryAxis(triangle.normal);
    const glm::mat3 axes = glm::mat3_cast(box.pose.rotation);
    for (int i = 0; i < 3; ++i) {
        tryAxis(axes[i]);
        for (std::size_t corner = 0; corner < 3; ++corner)
            tryAxis(Normalized(glm::cross(axes[i], triangle.Edge(corner))));
    }
    return best;
}

/// Calls `add` for each Approach. A box that lies flat needs all its corners held at once, or it rocks.
template <class Add>
void FindApproaches(const Form& form, const Triangle& triangle, const Add& add) {
    if (StaysApart(triangle, form, Vec3(), 0.0f)) return;
    const Vec3 normal = Facing(triangle, form);
    const auto onFace = [&](const Vec3& point) {
        return Approach{point, normal, glm::dot(normal, point - triangle.corners[0])};
    };
    const Approach deepest = onFace(form.FurthestAlong(-normal));
    const bool isOnFace = deepest.gap > -DeepestFaceTouch;

    if (isOnFace && form.kind == Form::Kind::Box) {
        for (int i = 0; i < 8; ++i) {
            const Approach corner = onFace(form.pose.ToWorld(Vec3(i & 1, i >> 1 & 1, i >> 2) * 2.0f - 1.0f));
            if (corner.gap <= Skin && triangle.Covers(corner.point)) add(corner);
        }
    }
    if (isOnFace && triangle.Covers(deepest.point)) {
        if (form.kind == Form::Kind::Sphere) add(deepest);
    } else if (const auto nearest = ApproachOf(form, triangle); nearest && nearest->gap <= Skin) {
        if (isOnFace) return add(onFace(nearest->point));
        add(form.kind == Form::Kind::Box ? ShortestWayOut(form, triangle, nearest->point) : *nearest);
    }
}

/// Where two pieces of road or wall meet, their hidden ends face a body that slides across.
bool IsSeam(const Touch& touch, const Form& form, std::span<const Touch> all) {
    const auto isLowOver = [&](const Vec3& surface) {
        constexpr float CosineOfSteep = 0.7f;
        return glm::dot(surface, touch.normal) < CosineOfSteep &&
               Protrusion(*touch.triangle, form, surface) < HighestSeam;
    };
    return isLowOver(Axis::Up) || std::ranges::any_of(all, isLowOver, &Touch::normal);
}

}  // namespace

Surroundings::Surroundings(SolidIndex& index) : index_(index) {
    solids_.reserve(UsualCount);
    triangles_.reserve(UsualCount);
    owners_.reserve(UsualCount);
}

void Surroundings::Gather(const Bounds& region, const Body& body) {
    spheres_.clear();
    triangles_.clear();
    owners_.clear();
    index_.Find(region, solids_);
    for (const Solid* solid : solids_) {
        if (solid->collider->isTrigger || solid->body.Get() == &body) continue;
        if (solid->form.kind == Form::Kind::Sphere) spheres_.push_back(solid);
        solid->Collect(region, triangles_);
        owners_.resize(triangles_.size(), solid->collider);
    }
}

bool Surroundings::IsClear(const Form& form, const Vec3& travel, float sway) const {
    return spheres_.empty() && std::ranges::all_of(triangles_, [&](const Triangle& triangle) {
               return StaysApart(triangle, form, travel, sway);
           });
}

void Surroundings::AddTouches(Collider& own, const Form& form, std::vector<Touch>& touches) const {
    const std::size_t first = touches.size();
    for (std::size_t i = 0; i < triangles_.size(); ++i) {
        FindApproaches(form, triangles_[i], [&](const Approach& approach) {
            touches.push_back({approach, &own, owners_[i], &triangles_[i]});
        });
    }

    // All are judged before any goes.
    const std::span<Touch> found = std::span(touches).subspan(first);
    for (Touch& touch : found) {
        if (IsSeam(touch, form, found)) touch.other = nullptr;
    }
    std::erase_if(touches, [](const Touch& touch) { return !touch.other; });

    for (const Solid* sphere : spheres_) {
        const auto approach = ApproachOf(form, sphere->form);
        if (approach && approach->gap <= Skin) touches.push_back({*approach, &own, sphere->collider});
    }
}

}  // namespace Engine
