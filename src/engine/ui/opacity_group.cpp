/*
 * Describes the group's three fields to the type system and has it run in the editor; the fading
 * happens elsewhere.
 */
#include "engine/ui/opacity_group.h"

namespace Engine {

void OpacityGroup::Describe(Type<OpacityGroup>& type) {
    type.RunsInEditor();
    type.Field("opacity", &OpacityGroup::opacity).Range(0, 1);
    type.Field("interactable", &OpacityGroup::interactable).Tooltip("Off, no control below takes input.");
    type.Field("blocksRaycasts", &OpacityGroup::blocksRaycasts).Tooltip("Off, pointers pass through.");
}

}  // namespace Engine
