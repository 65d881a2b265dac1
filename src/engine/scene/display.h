#pragma once

#include "engine/core/math.h"
#include "engine/core/module.h"

namespace Engine {

/// What the game knows and wishes of the screen. The window, where there is one, keeps to it.
class Display : public Module<Display> {
public:
    /// In pixels.
    static glm::ivec2 Size() { return Current().size_; }

    /// Frames a second; 0 or less sets no limit.
    static int TargetFrameRate() { return Current().targetFrameRate_; }
    static void SetTargetFrameRate(int rate) { Current().targetFrameRate_ = rate; }

    /// Screen refreshes to wait for each frame; 0 switches vertical sync off.
    static int VerticalSyncCount() { return Current().verticalSyncCount_; }
    static void SetVerticalSyncCount(int count) { Current().verticalSyncCount_ = count; }

    void Resize(glm::ivec2 size) { size_ = glm::max(size, 1); }

private:
    glm::ivec2 size_{1280, 720};
    int targetFrameRate_ = 60;
    int verticalSyncCount_ = 1;
};

}  // namespace Engine
