/*
 * Declares a progress bar that keeps two values, the target it was given and the progress it
 * shows; the second may lag behind the first until frames or a tween catch up.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Engine {
class Image;
}

namespace Velmora::UI {

/// A fill bar for a progress of 0 to 1. It moves on real time.
class LoadingBar : public Engine::Component {
public:
    static void Describe(Engine::Type<LoadingBar>& type);

    void SetProgress(float progress);
    void SetProgressImmediate(float progress);
    void AnimateToProgress(float progress, float duration, Engine::Ease ease);
    void Reset();

    /// As shown.
    float Progress() const { return currentProgress; }
    // Judges the shown value, so it stays false while the fill is still on its way to a target of
    // 1.
    bool IsComplete() const { return Engine::Approximately(currentProgress, 1.0f); }

    Engine::Ref<Engine::Image> fillImage;
    Engine::Ref<Engine::Image> backgroundImage;
    float smoothSpeed = 3.0f;  ///< Progress a second.
    bool useSmoothing = true;
    Engine::Gradient progressGradient;
    bool useGradientColor = true;

private:
    // Starts empty, whatever fill the image was set up with.
    void OnCreated() override { SetProgressImmediate(0.0f); }
    void OnFrame() override;

    void Show(float progress);

    float targetProgress = 0.0f;
    float currentProgress = 0.0f;
    Engine::Tween progressTween;
};

}  // namespace Velmora::UI
