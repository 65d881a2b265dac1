#pragma once

#include "game/player/singleton.h"

/// Tells the player, before the window goes, that what could not be saved will be lost. It stands over
/// every scene, and is shown only while the quit waits for the player to read it.
class QuitNoticeUI : public Singleton<QuitNoticeUI> {
public:
    static void Describe(Engine::Type<QuitNoticeUI>& type);

    Engine::Ref<Engine::SceneObject> notice;  ///< Below this object, so that it survives with it.
    float readingSeconds = 3.5f;              ///< Of real time, that the quit waits with the notice shown.

private:
    void OnCreated() override;
    void OnFrame() override;

    void HandleQuitRequested();
};
