#pragma once

#include "engine/scene/world.h"

class EditorExtensions {
public:
    EditorExtensions() = delete;

    /// While a scene is edited, fills an empty field from the component's own object. No effect in the game.
    template <class T>
    static void AssignIfNull(const Engine::Component& component, Engine::Ref<T>& field) {
        if (!Engine::World::IsPlaying() && !field) field = component.Object().Get<T>();
    }
};
