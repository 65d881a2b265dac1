#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace Corvane {

/// Tells whether the UI element that it sits on is being held.
class UiButton_ZDK : public Engine::Component,
                     public Engine::IPointerDownHandler,
                     public Engine::IPointerUpHandler {
public:
    static void Describe(Engine::Type<UiButton_ZDK>& type) {
        type.Field("isPressed", &UiButton_ZDK::isPressed);
    }

    void OnPointerDown(const Engine::PointerEvent&) override { isPressed = true; }
    void OnPointerUp(const Engine::PointerEvent&) override { isPressed = false; }

    bool isPressed = false;
};

}  // namespace Corvane
