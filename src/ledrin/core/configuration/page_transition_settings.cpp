/*
 * Describes the settings asset to the engine's type system, as a menu entry and two headed groups
 * of fields.
 */
#include "ledrin/core/configuration/page_transition_settings.h"

namespace Ledrin::Core {

using namespace Engine;

void PageTransitionSettings::Describe(Type<PageTransitionSettings>& type) {
    type.Menu("Ledrin/Transition Settings", "PageTransitionSettings");
    type.Heading("Basic Settings");
    // This and the other fields are inherited, so the expression's type is a pointer to a member
    // of StoredTransitionSettings, and Field has to accept a base class's member.
    type.Field("duration", &PageTransitionSettings::duration);
    type.Field("delay", &PageTransitionSettings::delay);
    type.Field("easeType", &PageTransitionSettings::easeType);
    type.Field("easingCurve", &PageTransitionSettings::easingCurve)
        .Tooltip("Set EaseType to Custom to use this animation curve.");
    type.Heading("Visibility Management");
    type.Field("managePageActivity", &PageTransitionSettings::managePageActivity);
    type.Field("manageAlpha", &PageTransitionSettings::manageAlpha);
    type.Field("manageInteractable", &PageTransitionSettings::manageInteractable);
    type.Field("manageBlocksRaycasts", &PageTransitionSettings::manageBlocksRaycasts);
    type.Field("manageSiblingOrder", &PageTransitionSettings::manageSiblingOrder);
}

}  // namespace Ledrin::Core
