#pragma once

#include <string>

#include "game/player/singleton.h"

namespace Engine {
class Image;
}

/// Fades every scene in from black, and can fade to black before loading one. Runs on game time.
class GameSceneManager : public Singleton<GameSceneManager> {
public:
    static void Describe(Engine::Type<GameSceneManager>& type);

    /// Without a fade.
    void LoadScene(const std::string& sceneName);
    void SwitchScene(const std::string& sceneName);

    Engine::Ref<Engine::Image> transitionOverlay;  ///< Below this object, so that it survives with it.
    float fadeDuration = 1.0f;                     ///< Seconds.

private:
    void OnFirstFrame() override;
    void OnDestroyed() override;

    void FadeIn();
    void SetBlocking(bool blocking);
};
