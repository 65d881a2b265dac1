/*
 * Moves a fill image towards a target progress. With smoothing on, SetProgress changes only the
 * target and OnFrame steps the shown value to it; the immediate and tweened ways write the shown
 * value themselves. All of them end in Show, which keeps currentProgress, the fill and the
 * gradient colour in step.
 */
#include "game/menu/loading/loading_bar.h"

#include "engine/scene/game_time.h"
#include "engine/ui/image.h"

using namespace Engine;

namespace Velmora::UI {

void LoadingBar::Describe(Type<LoadingBar>& type) {
    type.Heading("UI References");
    type.Field("fillImage", &LoadingBar::fillImage);
    type.Field("backgroundImage", &LoadingBar::backgroundImage);
    type.Heading("Animation Settings");
    type.Field("smoothSpeed", &LoadingBar::smoothSpeed);
    type.Field("useSmoothing", &LoadingBar::useSmoothing);
    type.Heading("Visual Settings");
    type.Field("progressGradient", &LoadingBar::progressGradient);
    type.Field("useGradientColor", &LoadingBar::useGradientColor);
}

void LoadingBar::SetProgress(float progress) {
    targetProgress = Clamp01(progress);
    if (!useSmoothing) Show(targetProgress);
}

void LoadingBar::SetProgressImmediate(float progress) {
    targetProgress = Clamp01(progress);
    Show(targetProgress);
}

void LoadingBar::AnimateToProgress(float progress, float duration, Ease ease) {
    // Ends the tween before it, so that two never write the shown value at once.
    progressTween.Kill();
    targetProgress = Clamp01(progress);
    // The tween starts from the value on screen, not from the old target, so the bar does not
    // jump.
    const auto get = [this] { return currentProgress; };
    const auto set = [this](float shown) { Show(shown); };
    progressTween = Tween::To(*this, get, set, targetProgress, duration).WithEase(ease).OnRealTime();
}

void LoadingBar::Reset() {
    // A tween still running would overwrite the zero at its next step.
    progressTween.Kill();
    SetProgressImmediate(0.0f);
}

void LoadingBar::OnFrame() {
    if (!useSmoothing || Approximately(currentProgress, targetProgress)) return;
    // At a smoothSpeed of 3, the way from 0 to 1 takes a third of a second.
    Show(MoveTowards(currentProgress, targetProgress, smoothSpeed * Time::RealDelta()));
}

void LoadingBar::Show(float progress) {
    currentProgress = progress;
    // currentProgress is already stored, so Progress and IsComplete work without an image too.
    if (!fillImage) return;
    fillImage->fillAmount = progress;
    if (useGradientColor && !progressGradient.IsEmpty())
        fillImage->color = progressGradient.Evaluate(progress);
}

}  // namespace Velmora::UI
