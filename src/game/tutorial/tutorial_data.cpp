/*
 * Describes a pop-up's fields to the engine's type system, so that its text, timing and
 * highlighted element IDs can be set on an asset, with no code per pop-up.
 */
#include "game/tutorial/tutorial_data.h"

void TutorialData::Describe(Engine::Type<TutorialData>& type) {
    type.Menu("Tovik/Tutorial/Tutorial Data", "NewTutorialData");
    type.Heading("Content");
    type.Field("title", &TutorialData::title);
    type.Field("description", &TutorialData::description).Lines(6);
    type.Heading("Settings");
    type.Field("duration", &TutorialData::duration);
    type.Field("autoClose", &TutorialData::autoClose);
    type.Heading("Highlight Effects");
    type.Field("highlightElementIDs", &TutorialData::highlightElementIDs);
}
