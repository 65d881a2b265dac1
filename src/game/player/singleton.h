#pragma once

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/world.h"
#include "game/player/singleton_base.h"

/// Base of the managers that live across scene loads; `T` is the manager's own class. Each needs an
/// object of its own, because a duplicate destroys the object it is on.
///
/// An override of OnCreated calls this one first; an override of OnDestroyed calls this one last.
template <class T>
class Singleton : public Engine::Component {
public:
    /// Finds the manager or creates it; either way it has been through OnCreated. Empty while the
    /// application quits, and in the editor while the game is not running.
    static Engine::Ref<T> Instance() {
        if (SingletonBase::ApplicationIsQuitting()) {
            Engine::Log::Warning(
                "[Singleton] Instance of {} already destroyed on application quit. Returning null.",
                Engine::FullTypeName(typeid(T)));
            return {};
        }
        if (!instance_ && Engine::World::IsPlaying()) FindOrCreate().Share();
        return instance_;
    }

protected:
    void OnCreated() override {
        if (!instance_) Share();
        if (instance_.Get() != this) Object().Destroy();
    }

    void OnQuit() override { SingletonBase::SetApplicationIsQuitting(true); }

    void OnDestroyed() override {
        if (instance_.Get() == this) instance_ = {};
    }

private:
    static Singleton& FindOrCreate() {
        const Engine::Ref<T> placed = Engine::World::Find<T>();
        if (!placed) return Engine::World::Create(Engine::SimpleTypeName(typeid(T))).template Add<T>();
        placed->CreateAheadOfTurn();
        return *placed;
    }

    void Share() {
        instance_ = static_cast<T*>(this);
        Object().KeepAcrossLoads();
    }

    static inline Engine::Ref<T> instance_;
};
