/*
 * Asks the TutorialManager for a pop-up on the first frame, on enabling or when a tagged collider
 * enters. Each engine callback acts only if triggerType names it, and they all end in
 * TryStartTutorial, which scene events can also call.
 */
#include "game/tutorial/tutorial_trigger.h"

#include "engine/core/log.h"
#include "engine/physics/colliders/collider.h"
#include "game/tutorial/tutorial_manager.h"

using namespace Engine;

void TutorialTrigger::Describe(Type<TutorialTrigger>& type) {
    type.Field("tutorialData", &TutorialTrigger::tutorialData);
    type.Field("triggerOnce", &TutorialTrigger::triggerOnce);
    type.Field("triggerType", &TutorialTrigger::triggerType);
    type.Field("playerTag", &TutorialTrigger::playerTag);
    type.Command("Try Start Tutorial", &TutorialTrigger::TryStartTutorial);
    type.Callable("TryStartTutorial", &TutorialTrigger::TryStartTutorial);
}

void TutorialTrigger::OnEnabled() {
    // With triggerOnce off, each new enabling asks for the pop-up again.
    if (triggerType == TriggerType::WhenActivated) TryStartTutorial();
}

void TutorialTrigger::OnFirstFrame() {
    if (triggerType == TriggerType::OnStart) TryStartTutorial();
}

void TutorialTrigger::OnTriggerEntered(Collider& other) {
    if (triggerType != TriggerType::OnZoneEnter) return;
    Log::Info("Trigger entered by: {}", other.Object().tag);
    if (other.Object().tag == playerTag) TryStartTutorial();
}

void TutorialTrigger::TryStartTutorial() {
    const auto manager = TutorialManager::Instance();
    // Returning here leaves hasTriggered unset, so a missing asset or manager does not use up the
    // single shot.
    if ((triggerOnce && hasTriggered) || !tutorialData || !manager) return;
    manager->StartTutorial(tutorialData);
    hasTriggered = true;
}
