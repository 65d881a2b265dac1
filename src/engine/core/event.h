#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/guarded.h"
#include "engine/core/ref.h"

namespace Engine {

/// What every Event shares, whatever its arguments.
class EventBase {
public:
    /// Removes every listener of `owner`; it is fine to have none.
    void Unsubscribe(const Tracked* owner);

    void Clear() { listeners_.reset(); }

protected:
    struct Listener : Tracked {
        Ref<const Tracked> owner;
    };
    using List = std::vector<std::shared_ptr<const Listener>>;

    void Add(std::shared_ptr<const Listener> listener);

    /// Replaced, never changed, so a raise keeps its list whatever the listeners do to the event.
    std::shared_ptr<const List> listeners_;

private:
    List ListenersExcept(const Tracked* owner) const;
};

/// Calls listeners in the order they subscribed. A raise reaches those who were subscribed when it
/// began and whose owner still exists. Either side may die first, also in mid-call.
template <class... Args>
class Event : public EventBase {
public:
    void Subscribe(const Tracked* owner, std::function<void(Args...)> call) {
        auto listener = std::make_shared<Callback>();
        listener->owner = owner;
        listener->call = std::move(call);
        Add(std::move(listener));
    }

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Subscribe(Owner* owner, Method method) {
        Subscribe(owner, [owner, method](Args... arguments) { (owner->*method)(arguments...); });
    }

    /// A listener that throws is logged, and the others still run. Allocates nothing.
    void Raise(Args... arguments) const {
        const std::shared_ptr<const List> listeners = listeners_;
        if (!listeners) return;
        for (const auto& listener : *listeners) {
            if (!listener->owner) continue;
            Guarded(listener->owner, [&] { static_cast<const Callback&>(*listener).call(arguments...); });
        }
    }

private:
    struct Callback : Listener {
        std::function<void(Args...)> call;
    };
};

}  // namespace Engine
