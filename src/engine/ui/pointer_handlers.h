#pragma once

#include "engine/input/pointer_event.h"

namespace Engine {

/// For a component that wants to know when the mouse or a finger goes down on its object or below it.
class IPointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;

protected:
    ~IPointerDownHandler() = default;
};

/// Told when a pointer that went down on its object lets go or is cancelled: wherever that happens, and
/// even if the object has been hidden since.
class IPointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;

protected:
    ~IPointerUpHandler() = default;
};

}  // namespace Engine
