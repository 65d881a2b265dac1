#pragma once

#include "engine/app/window.h"

namespace Engine {

/// Tells Input what an event of the keyboard, the mouse, a finger, a gamepad or the focus means.
void ReportDeviceEvent(const SDL_Event& event, const Window& window);

}  // namespace Engine
