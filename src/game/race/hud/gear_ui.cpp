/*
 * Writes the prefix and the car's current gear into a label on every frame, with a gear system
 * that is assigned or else found on the first frame.
 */
#include "game/race/hud/gear_ui.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "game/vehicle/gears/gear_system.h"

using namespace Engine;

namespace Corvane {

void GearUI::Describe(Type<GearUI>& type) {
    type.Heading("References");
    type.Field("gearSystem", &GearUI::gearSystem);
    type.Field("gearText", &GearUI::gearText);
    type.Heading("Settings");
    type.Field("prefix", &GearUI::prefix);
}

void GearUI::OnFirstFrame() {
    if (!gearSystem) gearSystem = World::Find<GearSystem>();
    if (!gearSystem) Log::Warning("GearUI: No GearSystem found in the scene.");
}

void GearUI::OnFrame() {
    // With either reference missing, the label keeps its old text.
    if (gearSystem && gearText) gearText->SetText("{0}{1}", prefix, gearSystem->currentGear);
}

}  // namespace Corvane
