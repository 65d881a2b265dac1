/*
 * Runs a pop-up as one routine that puts the race into its tutorial state, slides the panel in,
 * highlights the named elements, waits, slides the panel out and restores the earlier race state.
 * Elements register by ID in a static map, so they need no manager to exist yet. EndTutorial can
 * cut the routine short at any step. There are thus two ways out, and both must stop the
 * highlights, put the panel away, resume the race and clear the active flag.
 */
#include "game/tutorial/tutorial_manager.h"

#include "engine/core/log.h"
#include "game/race/game_manager.h"
#include "game/tutorial/tutorial_ui_element.h"
#include "game/tutorial/tutorial_visual.h"

using namespace Engine;

void TutorialManager::Describe(Type<TutorialManager>& type) {
    type.Heading("Visual References");
    type.Field("tutorialVisual", &TutorialManager::tutorialVisual);
    type.Heading("Animation Settings");
    type.Field("slideInDuration", &TutorialManager::slideInDuration);
    type.Field("slideOutDuration", &TutorialManager::slideOutDuration);
    type.Command("Debug: List Registered Elements", &TutorialManager::DebugListRegisteredElements);
    type.Callable("EndTutorial", &TutorialManager::EndTutorial);
}

void TutorialManager::OnCreated() {
    if (instance) {
        // The first manager keeps the static instance, and a later one removes its own object.
        Object().Destroy();
    } else {
        instance = this;
    }
    if (tutorialVisual) tutorialVisual->Object().SetActive(false);
}

void TutorialManager::RegisterElement(Ref<TutorialUIElement> element) {
    if (!element || element->ElementID().empty()) {
        Log::Warning("[TutorialManager] Attempted to register null or invalid element.");
    } else if (!_registeredElements.emplace(element->ElementID(), element).second) {
        Log::Warning("[TutorialManager] Element with ID '{}' is already registered.", element->ElementID());
    }
}

void TutorialManager::UnregisterElement(Ref<TutorialUIElement> element) {
    if (element) _registeredElements.erase(element->ElementID());
}

void TutorialManager::DebugListRegisteredElements() {
    Log::Info("[TutorialManager] Registered Elements Count: {}", _registeredElements.size());
    for (const auto& [id, element] : _registeredElements)
        Log::Info("  - ID: {}, Element: {}", id, element->Object().name);
}

void TutorialManager::StartTutorial(const AssetRef<TutorialData>& data) {
    if (ValidateTutorialStart(data)) StartRoutine(TutorialRoutine(data));
}

// Logs only the first check that fails. The active check also protects _previousGameState: a
// second start during a pop-up would record GameState::Tutorial as the state to go back to, and
// the race would stay held.
bool TutorialManager::ValidateTutorialStart(const AssetRef<TutorialData>& data) const {
    if (!data) {
        Log::Error("[TutorialManager] Cannot start tutorial: TutorialData is null.");
    } else if (_isTutorialActive) {
        Log::Warning("[TutorialManager] Tutorial already in progress.");
    } else if (!GameManager::Instance()) {
        Log::Error("[TutorialManager] GameManager instance not found.");
    } else if (!tutorialVisual) {
        Log::Error("[TutorialManager] TutorialVisual is not assigned.");
    } else {
        return true;
    }
    return false;
}

// Takes the asset reference by value, because the routine outlives the call that started it and a
// reference to the caller's variable could dangle after the first wait.
Routine TutorialManager::TutorialRoutine(AssetRef<TutorialData> data) {
    _isTutorialActive = true;
    co_await PauseGame();
    co_await ShowTutorialVisual(data);
    ActivateHighlights(data->highlightElementIDs);
    co_await StayShown(data);
    co_await HideTutorialVisual();
    DeactivateHighlights();
    ResumeGame();
    _isTutorialActive = false;
}

Routine TutorialManager::PauseGame() {
    const auto race = GameManager::Instance();
    // Has to be read before the change of state below, or the state to restore would be Tutorial
    // itself.
    _previousGameState = race->CurrentState();
    race->ChangeState(GameState::Tutorial);
    co_await NextFrame();
}

// Without autoClose the pop-up waits for the player: the tap, click or Enter that its card asks for
// calls EndTutorial, which ends this routine.
Routine TutorialManager::StayShown(AssetRef<TutorialData> data) {
    if (data->autoClose) {
        // The slide-in has already been awaited here, so with the defaults the panel stays for a
        // further 3.0 + 0.5 = 3.5 seconds before it slides out.
        co_await RealSeconds(data->duration + slideInDuration);
    } else {
        for (;;) co_await NextFrame();
    }
}

void TutorialManager::ResumeGame() {
    if (const auto race = GameManager::Instance()) race->ChangeState(_previousGameState);
}

Routine TutorialManager::ShowTutorialVisual(AssetRef<TutorialData> data) {
    if (!tutorialVisual) co_return;
    tutorialVisual->SetContent(data->title, data->description);
    tutorialVisual->SetWaitsForPlayer(!data->autoClose);
    co_await tutorialVisual->AnimateIn(slideInDuration);
}

Routine TutorialManager::HideTutorialVisual() {
    if (tutorialVisual) co_await tutorialVisual->AnimateOut(slideOutDuration);
}

void TutorialManager::ActivateHighlights(const std::vector<std::string>& elementIDs) {
    for (const std::string& id : elementIDs) {
        if (id.empty()) continue;
        const auto entry = _registeredElements.find(id);
        if (entry == _registeredElements.end()) {
            Log::Warning("[TutorialManager] Element with ID '{}' not found in registered elements.", id);
            continue;
        }
        entry->second->StartHighlight();
        // Remembers just the elements started here, so that DeactivateHighlights can stop them
        // without another search by ID, even if one has left the map since.
        _activeHighlightedElements.push_back(entry->second);
    }
}

void TutorialManager::DeactivateHighlights() {
    for (const auto& element : _activeHighlightedElements) {
        if (element) element->StopHighlight();
    }
    _activeHighlightedElements.clear();
}

void TutorialManager::EndTutorial() {
    // Outside a pop-up, going on would push an old _previousGameState onto a race that has moved
    // on.
    if (!_isTutorialActive) return;
    // Stops the routine first, so that its own slide-out and resume cannot follow the cleanup
    // below.
    StopAllRoutines();
    CleanupTutorial(/*immediate=*/true);
}

void TutorialManager::CleanupTutorial(bool immediate) {
    DeactivateHighlights();
    if (immediate && tutorialVisual) tutorialVisual->Hide();
    ResumeGame();
    _isTutorialActive = false;
}
