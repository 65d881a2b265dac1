#pragma once

#include "engine/scene/component.h"
#include "engine/scene/display.h"

/// Fixes the frame rate at start-up.
class AndroidSettings : public Engine::Component {
private:
    void OnFirstFrame() override {
        Engine::Display::SetTargetFrameRate(80);
        Engine::Display::SetVerticalSyncCount(0);
    }
};
