#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Engine {
class AudioClip;
class AudioSource;
class Label;
class OpacityGroup;
}  // namespace Engine

/// The look and the sound of each step of the countdown. Durations are seconds of game time.
class CountdownAnimator : public Engine::Component {
public:
    static void Describe(Engine::Type<CountdownAnimator>& type);

    void ShowText();
    void HideText();

    // These two need the label.
    Engine::Routine AnimateNumber(std::string number, float holdDuration);
    Engine::Routine AnimateGoText(float holdDuration);

    Engine::Routine FadeOut();

    Engine::Ref<Engine::Label> countdownText;
    Engine::Ref<Engine::OpacityGroup> countdownOpacityGroup;
    float scaleAnimationDuration = 0.3f;
    float maxScale = 1.5f;
    Engine::Ease scaleEase = Engine::Ease::OutBack;
    float fadeInDuration = 0.2f;
    float fadeOutDuration = 0.3f;
    Engine::AssetRef<Engine::AudioClip> countSound;
    Engine::AssetRef<Engine::AudioClip> goSound;
    Engine::Ref<Engine::AudioSource> audioSource;

private:
    void OnCreated() override { FindOpacityGroup(); }
    void OnDestroyed() override;

    void FindOpacityGroup();
    Engine::Tween PopIn(float scale, Engine::Ease ease);
    void PlayCountSound();
    void PlayGoSound();
};
