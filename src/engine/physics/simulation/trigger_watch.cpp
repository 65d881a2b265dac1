/*
 * Follows one body through each step and reports the triggers that it enters. Follow first tests
 * the hull where the step ends, which also settles what the body is inside of for the next step,
 * and searches the way there only for triggers that are still unaccounted for. It has to run once
 * a step, as each call takes the previous one's result for the past.
 */
#include "engine/physics/simulation/trigger_watch.h"

#include <algorithm>
#include <span>

#include "engine/physics/simulation/motion.h"

namespace Engine {
namespace {

constexpr std::size_t UsualCount = 128;
constexpr int MostLooks = 256;

/// The space of one trigger: a box, a sphere, or those of a mesh's triangles that are near.
struct Zone {
    const Form& form;
    std::span<const Triangle> surface;

    bool Touches(const Form& piece) const {
        if (form.kind != Form::Kind::Mesh) return Overlap(piece, form);
        return std::ranges::any_of(surface, [&](const Triangle& triangle) {
            const auto approach = ApproachOf(piece, triangle);
            return approach && approach->gap <= 0.0f;
        });
    }
};

/// Null when the hull is outside.
Collider* PieceInside(const Zone& trigger, const Hull& hull, const Pose& pose) {
    for (const Hull::Piece& piece : hull.Pieces()) {
        if (trigger.Touches(piece.At(pose))) return piece.collider;
    }
    return nullptr;
}

/// Looks at places so close together that the hull overlaps itself from one to the next.
Collider* PiecePassing(const Zone& trigger, const Hull& hull, const Pose& from, const Pose& to) {
    const float way = glm::distance(from.position, to.position);
    // One more look than the whole slimnesses in the way keeps the spacing below one: 5 metres at
    // a slimness of 0.5 give 11 looks, some 0.45 apart. Past the cap the spacing grows instead.
    const int looks = std::min(FloorToInt(way / hull.Slimness()), MostLooks) + 1;
    for (int i = 0; i < looks; ++i) {
        // The factor starts at 0 and stops short of 1, because Follow has already tested the end.
        const Pose pose = Between(from, to, static_cast<float>(i) / static_cast<float>(looks));
        if (Collider* piece = PieceInside(trigger, hull, pose)) return piece;
    }
    return nullptr;
}

}  // namespace

TriggerWatch::TriggerWatch(SolidIndex& index, Reports& reports) : index_(index), reports_(reports) {
    nearby_.reserve(UsualCount);
    surface_.reserve(UsualCount);
    inside_.reserve(UsualCount);
    wasInside_.reserve(UsualCount);
}

void TriggerWatch::Follow(const Body& body, const Hull& hull, const Pose& from, const Pose& to) {
    // Swapping before clearing keeps the memory of both lists in use.
    wasInside_.swap(inside_);
    inside_.clear();
    const Bounds swept = hull.SweptBounds(to, from.position - to.position, 0.0f);
    index_.Find(swept, nearby_);
    for (const Solid* solid : nearby_) {
        Collider& trigger = *solid->collider;
        if (!trigger.isTrigger || solid->body.Get() == &body) continue;

        surface_.clear();
        if (solid->tree) solid->Collect(swept, surface_);
        const Zone zone{solid->form, surface_};
        Collider* piece = PieceInside(zone, hull, to);
        // Noted for kinematic bodies too, so one that turns dynamic inside a trigger does not
        // count as entering it.
        if (piece) inside_.emplace_back(trigger);
        if (body.IsKinematic() || std::ranges::count(wasInside_, Ref(&trigger)) > 0) continue;

        // A trigger that was only passed through is reported but not kept in `inside_`, so passing
        // it again in a later step counts anew.
        if (!piece) piece = PiecePassing(zone, hull, from, to);
        if (piece) reports_.NoteEntry(*piece, trigger);
    }
}

}  // namespace Engine
