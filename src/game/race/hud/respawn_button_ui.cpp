/*
 * Connects a UI button to the respawn of the car. The button is resolved and subscribed to on
 * creation, the respawn script on the first frame, and each click passes through OnClicked.
 */
#include "game/race/hud/respawn_button_ui.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "game/race/track/respawn_script.h"

using namespace Engine;

void RespawnButtonUI::Describe(Type<RespawnButtonUI>& type) {
    type.Field("respawnScript", &RespawnButtonUI::respawnScript)
        .Tooltip("Reference to the RespawnScript. If not assigned, it will be found automatically.");
    type.Field("button", &RespawnButtonUI::button);
}

void RespawnButtonUI::FindButton() {
    if (!button) button = Object().Get<Button>();
}

void RespawnButtonUI::OnCreated() {
    // Must come before the subscription, which is made only here: a button assigned later would
    // not be heard.
    FindButton();
    if (button) {
        button->onClick.Subscribe(this, &RespawnButtonUI::OnClicked);
    } else {
        Log::Warning("RespawnButtonUI: No Button component found on this object.");
    }
}

void RespawnButtonUI::OnFirstFrame() {
    if (!respawnScript) respawnScript = World::Find<RespawnScript>();
    if (!respawnScript) Log::Warning("RespawnButtonUI: No RespawnScript found in the scene.");
}

void RespawnButtonUI::OnClicked() {
    // Checked at each click, since the search on the first frame may have found nothing.
    if (respawnScript) {
        respawnScript->Respawn();
    } else {
        Log::Warning("RespawnButtonUI: Cannot respawn - RespawnScript is not assigned.");
    }
}
