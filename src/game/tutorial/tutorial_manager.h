#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/race/game_state.h"
#include "game/tutorial/tutorial_data.h"

class TutorialUIElement;
class TutorialVisual;

/// Holds the race for one pop-up at a time, and highlights the controls that it speaks of.
/// It runs on real time, since the hold stops game time.
class TutorialManager : public Engine::Component {
public:
    static void Describe(Engine::Type<TutorialManager>& type);
    static Engine::Ref<TutorialManager> Instance() { return instance; }

    /// The first element to register an ID keeps it.
    static void RegisterElement(Engine::Ref<TutorialUIElement> element);
    /// Frees the element's ID, whichever element holds it.
    static void UnregisterElement(Engine::Ref<TutorialUIElement> element);

    void StartTutorial(const Engine::AssetRef<TutorialData>& data);

    /// Ends the pop-up at once and hands the race back. The only end of one without `autoClose`.
    void EndTutorial();

    void DebugListRegisteredElements();

    Engine::Ref<TutorialVisual> tutorialVisual;
    float slideInDuration = 0.5f;   ///< Seconds.
    float slideOutDuration = 0.5f;  ///< Seconds.

private:
    void OnCreated() override;

    bool ValidateTutorialStart(const Engine::AssetRef<TutorialData>& data) const;
    Engine::Routine TutorialRoutine(Engine::AssetRef<TutorialData> data);
    Engine::Routine PauseGame();
    Engine::Routine ShowTutorialVisual(Engine::AssetRef<TutorialData> data);
    Engine::Routine StayShown(Engine::AssetRef<TutorialData> data);
    Engine::Routine HideTutorialVisual();
    void ResumeGame();
    void ActivateHighlights(const std::vector<std::string>& elementIDs);
    void DeactivateHighlights();
    void CleanupTutorial(bool immediate);

    static inline Engine::Ref<TutorialManager> instance;
    static inline std::map<std::string, Engine::Ref<TutorialUIElement>> _registeredElements;

    GameState _previousGameState = GameState::Initialization;
    bool _isTutorialActive = false;  ///< A pop-up holds the race, from its start until it is gone.
    std::vector<Engine::Ref<TutorialUIElement>> _activeHighlightedElements;
};
