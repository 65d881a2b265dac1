#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace Corvane {

/// Passes on the presses and releases of the UI element that it sits on.
class PointerHandler : public Engine::Component,
                       public Engine::IPointerDownHandler,
                       public Engine::IPointerUpHandler {
public:
    void OnPointerDown(const Engine::PointerEvent&) override {
        if (onPointerDown) onPointerDown();
    }

    void OnPointerUp(const Engine::PointerEvent&) override {
        if (onPointerUp) onPointerUp();
    }

    std::function<void()> onPointerDown;
    std::function<void()> onPointerUp;
};

}  // namespace Corvane
