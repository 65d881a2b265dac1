/*
 * Adds the tutorial's pop-up asset and its four component types to the engine's type registry in
 * one call.
 */
#include "game/tutorial/register_tutorial.h"

#include "game/tutorial/tutorial_manager.h"
#include "game/tutorial/tutorial_trigger.h"
#include "game/tutorial/tutorial_ui_element.h"
#include "game/tutorial/tutorial_visual.h"

void RegisterTutorial(Engine::TypeRegistry& types) {
    types.Add<TutorialData, TutorialManager, TutorialTrigger, TutorialUIElement, TutorialVisual>();
}
