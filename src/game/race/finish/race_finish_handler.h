#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Engine {
class AudioClip;
class AudioSource;
class Image;
}  // namespace Engine

/// Plays the win sound, and takes the player from a finished race to the menu.
class RaceFinishHandler : public Engine::Component {
public:
    static void Describe(Engine::Type<RaceFinishHandler>& type);

    /// Fades to black, on game time, and loads `sceneToLoad`.
    void LoadMenu();

    std::string sceneToLoad = "Menu";
    float fadeDuration = 1.5f;     ///< Seconds.
    float delayBeforeFade = 0.0f;  ///< Seconds.
    Engine::Ref<Engine::Image> fadeImage;
    Engine::AssetRef<Engine::AudioClip> winSound;
    Engine::Ref<Engine::AudioSource> audioSource;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;

    void HandleRaceFinished();
    void PlayWinSound();
    void CoverScreen();

    bool winSoundPlayed = false;
};
