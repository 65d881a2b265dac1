#pragma once

#include <tuple>
#include <vector>

#include "engine/core/module.h"
#include "engine/scene/component.h"

namespace Engine {

class Camera;
class Environment;
class MeshRenderer;
class ParticleSystem;
class VirtualCamera;

/// All that there is to see, in the order it was enabled, so that drawing never searches the scene.
class Stage : public Module<Stage> {
public:
    template <class T>
    static std::vector<T*>& All() {
        return std::get<std::vector<T*>>(Current().lists_);
    }

private:
    template <class... Kinds>
    using Lists = std::tuple<std::vector<Kinds*>...>;

    Lists<Camera, Environment, MeshRenderer, ParticleSystem, VirtualCamera> lists_;
};

/// Base of a component `T` that is on the Stage while it runs.
template <class T>
class Staged : public Component {
protected:
    void OnEnabled() override { Stage::All<T>().push_back(static_cast<T*>(this)); }
    void OnDisabled() override { std::erase(Stage::All<T>(), static_cast<T*>(this)); }
};

}  // namespace Engine
