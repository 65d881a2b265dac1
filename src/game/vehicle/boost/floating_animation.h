#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Mirel::Utility {

/// Makes its object bob and spin endlessly.
class FloatingAnimation : public Engine::Component {
public:
    static void Describe(Engine::Type<FloatingAnimation>& type);

    void PauseAnimation() { SetAnimating(false); }
    void ResumeAnimation() { SetAnimating(true); }
    void SetAnimating(bool animate);

    /// Starts afresh from the rest position, unrotated.
    void ResetAnimation();
    void RestartAnimation() { ResetAnimation(); }

    /// Makes the object's present place the rest position, and starts afresh.
    void UpdateStartPosition();

    bool enableFloating = true;
    float floatAmplitude = 0.5f;  ///< Metres from the rest position to the top.
    float floatDuration = 2.0f;   ///< Seconds, like the other durations.
    Engine::Ease floatEase = Engine::Ease::InOutSine;

    bool enableRotation = true;
    float rotationDuration = 3.0f;
    bool rotateX = false;
    float rotationDurationX = 5.0f;

    bool useLocalRotation = false;
    bool randomizeStartPosition = true;
    Engine::Ease rotationEase = Engine::Ease::Linear;

private:
    void OnFirstFrame() override;
    void OnEnabled() override { ResumeAnimation(); }
    void OnDisabled() override { PauseAnimation(); }
    /// The tweens belong to the object, which may outlive this component.
    void OnDestroyed() override { KillTweens(); }

    void InitializeAnimations();
    void SetupFloatingAnimation();
    void SetupRotationAnimation();
    Engine::Tween Spin(int axis, float seconds) const;
    void KillTweens();
    std::array<Engine::Tween, 3> AllTweens() const { return {floatTween, rotationTween, rotationTweenX}; }

    Engine::Vec3 startPosition;
    Engine::Tween floatTween;
    Engine::Tween rotationTween;
    Engine::Tween rotationTweenX;
};

}  // namespace Mirel::Utility
