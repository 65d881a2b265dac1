#include "engine/core/event.h"

namespace Engine {

void EventBase::Unsubscribe(const Tracked* owner) {
    if (listeners_) listeners_ = std::make_shared<const List>(ListenersExcept(owner));
}

void EventBase::Add(std::shared_ptr<const Listener> listener) {
    List listeners = ListenersExcept(nullptr);
    listeners.push_back(std::move(listener));
    listeners_ = std::make_shared<const List>(std::move(listeners));
}

// Leaves out the listeners of dead owners too, so that a long-lived event does not collect them.
EventBase::List EventBase::ListenersExcept(const Tracked* owner) const {
    List kept;
    if (!listeners_) return kept;
    for (const auto& listener : *listeners_) {
        if (listener->owner && listener->owner.Get() != owner) kept.push_back(listener);
    }
    return kept;
}

}  // namespace Engine
