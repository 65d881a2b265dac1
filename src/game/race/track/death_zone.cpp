/*
 * Respawns the car through the scene's RespawnScript, which ignores further entries while a
 * respawn is already running.
 */
#include "game/race/track/death_zone.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/race/track/respawn_script.h"

using namespace Engine;

void DeathZone::OnTriggerEntered(Collider&) {
    const auto respawn = World::Find<RespawnScript>();
    if (!respawn) return;
    respawn->Respawn();
    Log::Info("Entered DeathZone. Respawning...");
}
