/*
 * Collects what the movers touch and enter during a step, then tells the components once all have
 * moved. Touches of the same two colliders are merged into one meeting, and `Send` compares this
 * step's meetings with the last step's to tell a contact that began from one that stayed or ended.
 */
#include "engine/physics/simulation/reports.h"

#include <algorithm>

#include "engine/physics/body.h"

namespace Engine {
namespace {

constexpr std::size_t UsualCount = 64;

/// Calls the components beside the collider, and those beside its body.
template <class Call>
void Tell(const Collider& collider, const Call& call) {
    collider.Object().Notify<Component>(call);
    const Ref<Body> body = collider.AttachedBody();
    // A body on the collider's own object has been told already.
    if (body && &body->Object() != &collider.Object()) body->Object().Notify<Component>(call);
}

}  // namespace

Reports::Reports() {
    for (Meetings* meetings : {&entries_, &contacts_, &lastContacts_}) meetings->reserve(UsualCount);
}

void Reports::NoteTouch(const Touch& touch) {
    if (Meeting* known = Find(contacts_, touch.own, touch.other)) {
        // A meeting keeps the impulse that its `own` side feels, so a touch noted from the other
        // side is negated. If A feels 2 and B then reports -3, A's total is 5.
        known->impulse += known->own == touch.own ? touch.impulse : -touch.impulse;
    } else {
        contacts_.push_back({touch.own, touch.other, touch.impulse, touch.point});
    }
}

void Reports::Send() {
    for (const Meeting& entry : entries_) {
        Tell(*entry.other, [&](Component& listener) { listener.OnTriggerEntered(*entry.own); });
        Tell(*entry.own, [&](Component& listener) { listener.OnTriggerEntered(*entry.other); });
    }
    for (const Meeting& contact : contacts_) {
        const bool isOld = Find(lastContacts_, contact.own, contact.other);
        SendContact(contact, isOld ? &Component::OnContactStayed : &Component::OnContactBegan);
    }
    for (const Meeting& last : lastContacts_) {
        // A pair of which one collider is gone gets no ending, as there is nothing left to name.
        if (last.own && last.other && !Find(contacts_, last.own, last.other))
            SendContact({last.own, last.other, Vec3(), last.point}, &Component::OnContactEnded);
    }
    entries_.clear();
    // Swapping before clearing keeps this step's contacts for the next comparison and reuses the
    // memory of both lists.
    lastContacts_.swap(contacts_);
    contacts_.clear();
}

Reports::Meeting* Reports::Find(Meetings& meetings, const Ref<Collider>& a, const Ref<Collider>& b) {
    const auto found = std::ranges::find_if(meetings, [&](const Meeting& meeting) {
        // Either order matches, since two bodies may each report the same pair from their own
        // side.
        return (meeting.own == a && meeting.other == b) || (meeting.own == b && meeting.other == a);
    });
    return found == meetings.end() ? nullptr : &*found;
}

void Reports::SendContact(const Meeting& meeting, void (Component::*callback)(const Contact&)) {
    // Each side is told of the other collider, with the impulse that it felt itself.
    const Contact felt{*meeting.other, meeting.impulse, meeting.point};
    const Contact dealt{*meeting.own, -meeting.impulse, meeting.point};
    Tell(*meeting.own, [&](Component& listener) { (listener.*callback)(felt); });
    Tell(*meeting.other, [&](Component& listener) { (listener.*callback)(dealt); });
}

}  // namespace Engine
