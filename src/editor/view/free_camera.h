#pragma once

#include "engine/render/view.h"

namespace Editor {

/// The scene view's camera. With the right button held the mouse turns it, and W, A, S, D, Q and E fly it.
class FreeCamera {
public:
    /// For a frame in which the pointer is over the view.
    void Steer();

    /// Backs away from the point until it is in the middle of the view.
    void Face(const Engine::Vec3& point);

    Engine::View CurrentView() const {
        return {.position = position_, .rotation = Engine::FromEuler(angles_)};
    }

private:
    Engine::Vec3 position_{0.0f, 14.0f, -28.0f};
    Engine::Vec3 angles_{15.0f, 0.0f, 0.0f};
};

}  // namespace Editor
