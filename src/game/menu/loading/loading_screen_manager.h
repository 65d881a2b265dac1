#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace Engine {
class Label;
class OpacityGroup;
class SceneLoad;
}  // namespace Engine

namespace Velmora::UI {

class LoadingBar;

/// The overlay that covers a background load. It survives scene loads; durations are seconds of real time.
class LoadingScreenManager : public Engine::Component {
public:
    static void Describe(Engine::Type<LoadingScreenManager>& type);
    static Engine::Ref<LoadingScreenManager> Instance() { return instance; }
    static void ResetStatics() { instance = {}; }

    /// `preferred` if it is set, else the persistent one, else any in the scene.
    static Engine::Ref<LoadingScreenManager> Find(Engine::Ref<LoadingScreenManager> preferred);

    /// Refused while a load runs. One that fails ends like any other, over the scene that it started in.
    void LoadScene(const std::string& sceneName);
    void LoadScene(int sceneIndex);

    Engine::Ref<Engine::OpacityGroup> loadingOpacityGroup;
    Engine::Ref<LoadingBar> loadingBar;
    Engine::Ref<Engine::Label> loadingText;
    Engine::Ref<Engine::Label> percentageText;
    Engine::Ref<Engine::Label> tipText;
    float fadeInDuration = 0.3f;
    float fadeOutDuration = 0.5f;
    float minimumLoadingTime = 1.5f;
    float loadingTimeout = 30.0f;
    Engine::Ease fadeEase = Engine::Ease::OutQuad;
    std::string loadingBaseText = "Loading";
    float dotAnimationSpeed = 0.4f;
    std::vector<std::string> loadingTips{
        "Tip: Use nitro boost to gain extra speed!",
        "Tip: Drift around corners to maintain momentum.",
        "Tip: Watch out for obstacles on the track!",
        "Tip: Practice makes perfect!",
        "Tip: Try different cars for different handling styles.",
    };

    Engine::Event<> OnLoadingStarted;  ///< Inside LoadScene, while the old scene is still there.
    Engine::Event<float> OnProgressUpdated;
    Engine::Event<> OnLoadingCompleted;

private:
    void OnCreated() override;

    void SetupSingleton();
    void InitializeLoadingScreen();
    bool RefuseIfLoading() const;
    Engine::Routine LoadSceneRoutine(std::string sceneName);
    Engine::Routine LoadSceneRoutine(int sceneIndex);
    Engine::Routine LoadSceneAsyncRoutine(std::function<std::shared_ptr<Engine::SceneLoad>()> beginLoad);
    Engine::Routine FollowLoad(std::shared_ptr<Engine::SceneLoad> load);
    Engine::Routine ShowCompletion();
    void ShowTimeout();
    Engine::Routine ShowLoadingScreen();
    Engine::Routine HideLoadingScreen();
    Engine::Routine AnimateLoadingDots();
    void SetBlocking(bool blocking);
    void ShowRandomTip();
    void UpdatePercentageText(float progress);

    static inline Engine::Ref<LoadingScreenManager> instance;

    bool isLoading = false;
};

}  // namespace Velmora::UI
