#pragma once

#include <vector>

#include "engine/physics/contact.h"
#include "engine/physics/simulation/touch.h"

namespace Engine {

/// Keeps a step's trigger entries and contacts until the simulation is done, since a callback may
/// move, add or remove anything.
class Reports {
public:
    Reports();

    void NoteEntry(Collider& entering, Collider& trigger) { entries_.push_back({entering, trigger}); }
    void NoteTouch(const Touch& touch);

    /// Triggers come first, then the contacts that began or stayed, then those that ended.
    void Send();

private:
    struct Meeting {
        Ref<Collider> own;
        Ref<Collider> other;
        Vec3 impulse;  ///< On `own`.
        Vec3 point;
    };
    using Meetings = std::vector<Meeting>;

    /// Whichever way round. Null when they have not met.
    static Meeting* Find(Meetings& meetings, const Ref<Collider>& a, const Ref<Collider>& b);
    static void SendContact(const Meeting& meeting, void (Component::*callback)(const Contact&));

    Meetings entries_;
    Meetings contacts_;
    Meetings lastContacts_;
};

}  // namespace Engine
