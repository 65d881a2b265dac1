/*
 * Hides the cut between scenes behind one overlay image. At the first frame and after each scene
 * load the overlay is set to black and faded out; SwitchScene fades it in first, and loads only
 * once that fade has ended. Without an overlay, SwitchScene loads at once and the fades are
 * skipped.
 */
#include "game/menu/loading/game_scene_manager.h"

#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/opacity_group.h"
#include "engine/ui/ui_tweens.h"

using namespace Engine;

void GameSceneManager::Describe(Type<GameSceneManager>& type) {
    type.Heading("Transition Settings");
    type.Field("transitionOverlay", &GameSceneManager::transitionOverlay);
    type.Field("fadeDuration", &GameSceneManager::fadeDuration);
    type.Callable("LoadScene", &GameSceneManager::LoadScene);
    type.Callable("SwitchScene", &GameSceneManager::SwitchScene);
}

void GameSceneManager::OnFirstFrame() {
    FadeIn();
    // The subscription hears only later loads, which is why the first scene gets the direct call
    // above.
    Scenes::OnLoaded().Subscribe(this, &GameSceneManager::FadeIn);
}

void GameSceneManager::OnDestroyed() {
    if (transitionOverlay) Tweens::Kill(*transitionOverlay);
}

void GameSceneManager::LoadScene(const std::string& sceneName) {
    Scenes::Load(sceneName);
}

void GameSceneManager::SwitchScene(const std::string& sceneName) {
    if (!transitionOverlay) return LoadScene(sceneName);
    transitionOverlay->Object().SetActive(true);
    // Holds for the fade and the load; the end of FadeIn lifts it in the new scene.
    SetBlocking(true);
    TweenAlpha(*transitionOverlay, 1.0f, fadeDuration).OnComplete(this, [this, sceneName] {
        LoadScene(sceneName);
    });
}

void GameSceneManager::FadeIn() {
    if (!transitionOverlay) return;
    transitionOverlay->Object().SetActive(true);
    // Set afresh, so that the fade starts from the same state whether or not SwitchScene darkened
    // the screen before.
    transitionOverlay->color = Colors::Black;
    TweenAlpha(*transitionOverlay, 0.0f, fadeDuration).OnComplete(this, [this] {
        transitionOverlay->Object().SetActive(false);
        SetBlocking(false);
    });
}

void GameSceneManager::SetBlocking(bool blocking) {
    if (const auto group = transitionOverlay->Object().Get<OpacityGroup>()) group->blocksRaycasts = blocking;
}
