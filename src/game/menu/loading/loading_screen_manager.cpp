/*
 * Covers a background scene load with a fading overlay, a progress bar, moving dots and a random
 * tip. Both LoadScene overloads check the request and start one routine, which fades in, begins
 * the load, follows it to its end and fades out. The load may not activate until it is ready and
 * the minimum time has passed, or until the timeout. isLoading spans the whole routine and turns
 * away a second request. The instance is kept across loads, so that the routine can outlive the
 * scene it started in.
 */
#include "game/menu/loading/loading_screen_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/opacity_group.h"
#include "engine/ui/ui_tweens.h"
#include "game/menu/loading/loading_bar.h"

using namespace Engine;

namespace Velmora::UI {
namespace {

// At 2 a second, the bar needs at least half a second from 0 to 1.
constexpr float FastestProgress = 2.0f;  ///< A second, so that even an instant load is seen to fill the bar.
constexpr float FinalFillSeconds = 0.3f;
// Longer than FinalFillSeconds, so that the full bar stays in view for about 0.1 seconds before
// the scene may activate.
constexpr float CompletionSeconds = 0.4f;
constexpr std::size_t MostDots = 3;

}  // namespace

void LoadingScreenManager::Describe(Type<LoadingScreenManager>& type) {
    type.Heading("UI References");
    type.Field("loadingOpacityGroup", &LoadingScreenManager::loadingOpacityGroup);
    type.Field("loadingBar", &LoadingScreenManager::loadingBar);
    type.Field("loadingText", &LoadingScreenManager::loadingText);
    type.Field("percentageText", &LoadingScreenManager::percentageText);
    type.Field("tipText", &LoadingScreenManager::tipText);
    type.Heading("Animation Settings");
    type.Field("fadeInDuration", &LoadingScreenManager::fadeInDuration);
    type.Field("fadeOutDuration", &LoadingScreenManager::fadeOutDuration);
    type.Field("minimumLoadingTime", &LoadingScreenManager::minimumLoadingTime);
    type.Field("loadingTimeout", &LoadingScreenManager::loadingTimeout);
    type.Field("fadeEase", &LoadingScreenManager::fadeEase);
    type.Heading("Loading Text Animation");
    type.Field("loadingBaseText", &LoadingScreenManager::loadingBaseText);
    type.Field("dotAnimationSpeed", &LoadingScreenManager::dotAnimationSpeed);
    type.Heading("Tips");
    type.Field("loadingTips", &LoadingScreenManager::loadingTips);
}

Ref<LoadingScreenManager> LoadingScreenManager::Find(Ref<LoadingScreenManager> preferred) {
    // One that is placed in a scene which has been loaded again is a duplicate, and about to go.
    if (preferred && !preferred->IsDoomed()) return preferred;
    // The search is reached only while no manager has registered itself as the instance.
    return instance ? instance : World::Find<LoadingScreenManager>();
}

void LoadingScreenManager::OnCreated() {
    SetupSingleton();
    InitializeLoadingScreen();
}

void LoadingScreenManager::SetupSingleton() {
    // The first manager stays; a later one destroys its own object and leaves the instance
    // untouched.
    if (instance) return Object().Destroy();
    instance = this;
    Object().KeepAcrossLoads();
}

void LoadingScreenManager::InitializeLoadingScreen() {
    if (!loadingOpacityGroup) return;
    loadingOpacityGroup->opacity = 0.0f;
    SetBlocking(false);
}

void LoadingScreenManager::LoadScene(const std::string& sceneName) {
    if (RefuseIfLoading()) return;
    // Checked before the routine starts, so that a bad name leaves the screen hidden and isLoading
    // false.
    if (!Scenes::CanLoad(sceneName)) {
        Log::Error("Scene '{}' cannot be loaded. Please ensure it is added to Build Settings.", sceneName);
        return;
    }
    StartRoutine(LoadSceneRoutine(sceneName));
}

void LoadingScreenManager::LoadScene(int sceneIndex) {
    if (RefuseIfLoading()) return;
    if (sceneIndex < 0 || sceneIndex >= Scenes::Count()) {
        Log::Error("Scene index '{}' is out of range.", sceneIndex);
        return;
    }
    StartRoutine(LoadSceneRoutine(sceneIndex));
}

bool LoadingScreenManager::RefuseIfLoading() const {
    if (isLoading) Log::Warning("Already loading a scene. Please wait.");
    return isLoading;
}

Routine LoadingScreenManager::LoadSceneRoutine(std::string sceneName) {
    // Hands over a callable, not a started load, so that loading begins only once the overlay
    // covers the old scene. The callable owns its copy of the name.
    return LoadSceneAsyncRoutine([name = std::move(sceneName)] { return Scenes::LoadInBackground(name); });
}

Routine LoadingScreenManager::LoadSceneRoutine(int sceneIndex) {
    // LoadScene has already checked the range, so the index is valid here.
    return LoadSceneRoutine(Scenes::Names().at(static_cast<std::size_t>(sceneIndex)));
}

Routine LoadingScreenManager::LoadSceneAsyncRoutine(std::function<std::shared_ptr<SceneLoad>()> beginLoad) {
    // Set before the first wait, so that a request made during the fade in is already refused.
    isLoading = true;
    OnLoadingStarted.Raise();
    co_await ShowLoadingScreen();

    const RunningRoutine dots = StartRoutine(AnimateLoadingDots());
    ShowRandomTip();
    if (loadingBar) loadingBar->SetProgressImmediate(0.0f);
    UpdatePercentageText(0.0f);
    // Gives the emptied bar, the text and the tip a frame on screen before the load begins.
    co_await NextFrame();

    co_await FollowLoad(beginLoad());

    dots.Stop();
    co_await HideLoadingScreen();
    // Cleared before the event is raised, so that a listener can start the next load from it.
    isLoading = false;
    OnLoadingCompleted.Raise();
}

Routine LoadingScreenManager::FollowLoad(std::shared_ptr<SceneLoad> load) {
    // Holds the loaded scene back until the loop below lets it in.
    load->allowActivation = false;
    float elapsed = 0.0f;
    float displayed = 0.0f;
    while (!load->IsDone()) {
        elapsed += Time::RealDelta();
        // Progress is measured against the ready mark, where a held load waits, so half of
        // ReadyProgress shows as 50% and reaching it as 100%.
        const float target = Clamp01(load->Progress() / SceneLoad::ReadyProgress);
        // Limits the step by real time: a frame of 0.1 seconds moves the bar by 0.2 at most, even
        // if the load is already ready.
        displayed = MoveTowards(displayed, target, FastestProgress * Time::RealDelta());
        if (loadingBar) loadingBar->SetProgress(displayed);
        UpdatePercentageText(displayed);
        OnProgressUpdated.Raise(displayed);

        // Both conditions must hold. With the default minimum of 1.5 seconds, a load that is ready
        // after 0.2 still waits for the rest.
        if (load->Progress() >= SceneLoad::ReadyProgress && elapsed >= minimumLoadingTime) {
            co_await ShowCompletion();
            load->allowActivation = true;
        } else if (elapsed >= loadingTimeout) {
            ShowTimeout();
            // Only lifts the hold; the loop goes on until the load reports that it is done.
            load->allowActivation = true;
        }
        co_await NextFrame();
    }
}

Routine LoadingScreenManager::ShowCompletion() {
    if (loadingBar) loadingBar->AnimateToProgress(1.0f, FinalFillSeconds, Ease::OutQuad);
    UpdatePercentageText(1.0f);
    OnProgressUpdated.Raise(1.0f);
    // The tween above is not awaited; this wait gives it the time to finish.
    co_await RealSeconds(CompletionSeconds);
}

void LoadingScreenManager::ShowTimeout() {
    Log::Warning("[LoadingScreenManager] Loading timeout reached ({}s). Forcing scene activation.",
                 loadingTimeout);
    if (loadingBar) loadingBar->SetProgressImmediate(1.0f);
    UpdatePercentageText(1.0f);
}

Routine LoadingScreenManager::ShowLoadingScreen() {
    if (!loadingOpacityGroup) co_return;
    // Comes before the fade, so that the page beneath takes no clicks while it still shows
    // through.
    SetBlocking(true);
    co_await TweenOpacity(*loadingOpacityGroup, 1.0f, fadeInDuration).WithEase(fadeEase).OnRealTime();
}

Routine LoadingScreenManager::HideLoadingScreen() {
    if (!loadingOpacityGroup) co_return;
    co_await TweenOpacity(*loadingOpacityGroup, 0.0f, fadeOutDuration).WithEase(fadeEase).OnRealTime();
    // Input stays blocked until the overlay is fully gone, and the bar is emptied only then, out
    // of sight.
    SetBlocking(false);
    if (loadingBar) loadingBar->Reset();
}

void LoadingScreenManager::SetBlocking(bool blocking) {
    if (loadingOpacityGroup)
        loadingOpacityGroup->blocksRaycasts = loadingOpacityGroup->interactable = blocking;
}

Routine LoadingScreenManager::AnimateLoadingDots() {
    // Shows 0, 1, 2, 3 dots and starts again at 0. It has no end of its own; LoadSceneAsyncRoutine
    // must stop it.
    for (std::size_t dots = 0;; dots = dots == MostDots ? 0 : dots + 1) {
        if (loadingText) loadingText->SetText(loadingBaseText + std::string(dots, '.'));
        co_await RealSeconds(dotAnimationSpeed);
    }
}

void LoadingScreenManager::ShowRandomTip() {
    if (!tipText || loadingTips.empty()) return;
    tipText->SetText(loadingTips.begin()[Random::Index(static_cast<int>(loadingTips.size()))]);
}

void LoadingScreenManager::UpdatePercentageText(float progress) {
    // A progress of 0.456 reads 46%.
    if (percentageText) percentageText->SetText("{0}%", RoundToInt(progress * 100.0f));
}

}  // namespace Velmora::UI
