#include "engine/physics/simulation/trigger_watch.h"

#include <algorithm>

#include "engine/physics/simulation/motion.h"

namespace Engine {
namespace {

constexpr std::size_t UsualCount = 128;
constexpr int MostLooks = 256;

/// Null when the hull is outside.
Collider* PieceInside(const Form& trigger, const Hull& hull, const Pose& pose) {
    for (const Hull::Piece& piece : hull.Pieces()) {
        if (Overlap(piece.At(pose), trigger)) return piece.collider;
    }
    return nullptr;
}

/// Looks at places so close together that the hull overlaps itself from one to the next.
Collider* PiecePassing(const Form& trigger, const Hull& hull, const Pose& from, const Pose& to) {
    const float way = glm::distance(from.position, to.position);
    const int looks = std::min(FloorToInt(way / hull.Slimness()), MostLooks) + 1;
    for (int i = 0; i < looks; ++i) {
        const Pose pose = Between(from, to, static_cast<float>(i) / static_cast<float>(looks));
        if (Collider* piece = PieceInside(trigger, hull, pose)) return piece;
    }
    return nullptr;
}

}  // namespace

TriggerWatch::TriggerWatch(SolidIndex& index, Reports& reports) : index_(index), reports_(reports) {
    nearby_.reserve(UsualCount);
    inside_.reserve(UsualCount);
    wasInside_.reserve(UsualCount);
}

void TriggerWatch::Follow(const Body& body, const Hull& hull, const Pose& from, const Pose& to) {
    wasInside_.swap(inside_);
    inside_.clear();
    index_.Find(hull.SweptBounds(to, from.position - to.position, 0.0f), nearby_);
    for (const Solid* solid : nearby_) {
        Collider& trigger = *solid->collider;
        if (!trigger.isTrigger || solid->body.Get() == &body) continue;

        const Form form = solid->form.Convex();
        Collider* piece = PieceInside(form, hull, to);
        if (piece) inside_.emplace_back(trigger);
        if (body.IsKinematic() || std::ranges::count(wasInside_, Ref(&trigger)) > 0) continue;

        if (!piece) piece = PiecePassing(form, hull, from, to);
        if (piece) reports_.NoteEntry(*piece, trigger);
    }
}

}  // namespace Engine
