/*
 * Tells GameManager that the race is finished when a part of the player's car enters the volume.
 */
#include "game/race/track/finish_line.h"

#include "engine/physics/colliders/collider.h"
#include "game/race/game_manager.h"
#include "game/race/player_tag.h"
#include "game/vehicle/controller/halvex_vehicle_controller.h"

using namespace Engine;

namespace {

// One sign is enough, so an untagged part below the vehicle controller counts as well.
bool BelongsToPlayer(SceneObject& object) {
    return object.tag == PlayerTag || object.GetInParents<Corvane::HalvexVehicleController>() ||
           object.Root().tag == PlayerTag;
}

}  // namespace

void FinishLine::OnTriggerEntered(Collider& other) {
    if (hasTriggered || !BelongsToPlayer(other.Object())) return;
    hasTriggered = true;
    if (const auto race = GameManager::Instance()) race->FinishRace();
}
