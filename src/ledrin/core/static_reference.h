#pragma once

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/world.h"

namespace Ledrin::Core {

/// Base of a component `T` of which a scene has one. Nothing creates it or keeps it across loads.
template <class T>
class StaticReference : public Engine::Component {
public:
    /// Empty in a scene without one. What it finds may be inactive, and so not created yet.
    static Engine::Ref<T> Instance() {
        if (!_instance) _instance = Engine::World::Find<T>(Engine::Search::IncludeInactive);
        return _instance;
    }

protected:
    StaticReference() = default;

    void OnCreated() override {
        if (!_instance) _instance = static_cast<T*>(this);
        if (_instance.Get() == this) return;
        Engine::Log::Warning("Multiple instances of {} found. Destroying duplicate.",
                             Engine::FullTypeName(typeid(T)));
        Object().Destroy();
    }

    void OnDestroyed() override {
        if (_instance.Get() == this) _instance = nullptr;
    }

private:
    static inline Engine::Ref<T> _instance;
};

}  // namespace Ledrin::Core
