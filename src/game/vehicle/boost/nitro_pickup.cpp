/*
 * Gives a boost to a player who touches the object, then either destroys the object or hides it
 * for a while. The first frame prepares the collider and, without a visualModel, collects the
 * renderers to hide instead. A trigger entry leads through the tag check and the search for a
 * boost to Collect. For a respawning pickup, a routine then turns collider and visuals off and on
 * again through SetAvailable.
 */
#include "game/vehicle/boost/nitro_pickup.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/vehicle/boost/zarko_nitro_boost.h"

using namespace Engine;

namespace Mirel::Utility {

void NitroPickup::Describe(Type<NitroPickup>& type) {
    type.Heading("Pickup Settings");
    type.Field("boostDuration", &NitroPickup::boostDuration).Tooltip("Duration of the boost in seconds.");
    type.Field("respawns", &NitroPickup::respawns)
        .Tooltip("If true, the pickup will respawn after a delay. If false, it is destroyed.");
    type.Field("respawnTime", &NitroPickup::respawnTime)
        .Tooltip("Time in seconds before the pickup respawns.");
    type.Heading("Visuals & Audio");
    type.Field("visualModel", &NitroPickup::visualModel)
        .Tooltip("The visual model of the pickup (to hide when collected).");
    type.Field("pickupEffect", &NitroPickup::pickupEffect)
        .Tooltip("Particle effect to spawn when collected.");
    type.Field("pickupSound", &NitroPickup::pickupSound).Tooltip("Sound to play when collected.");
    type.Field("soundVolume", &NitroPickup::soundVolume).Range(0, 1).Tooltip("Volume of the pickup sound.");
}

void NitroPickup::OnFirstFrame() {
    pickupCollider = Object().Get<Collider>();
    if (pickupCollider) {
        pickupCollider->isTrigger = true;
    } else {
        Log::Warning("NitroPickup: No Collider found on {}", Object().name);
    }
    // Gathered once, so renderers added to the object later are not hidden with the rest.
    if (!visualModel) renderers = Object().GetAllInChildren<MeshRenderer>();
}

void NitroPickup::OnTriggerEntered(Collider& other) {
    const SceneObject& visitor = other.Object();
    Log::Info("NitroPickup: Trigger entered by {}", visitor.name);
    // The tag is read from the object that holds the touching collider, not from its parents, so a
    // collider on a child part needs the tag itself.
    if (visitor.tag != "Player") return;

    // The boost may sit higher up than the collider, hence the search through the parents. Failing
    // that, one from anywhere in the world is taken, and without any the pickup stays uncollected.
    Ref<ZarkoNitroBoost> boost = visitor.GetInParents<ZarkoNitroBoost>();
    if (!boost) boost = World::Find<ZarkoNitroBoost>();
    if (!boost) return Log::Warning("NitroPickup: No ZarkoNitroBoost found on {}", visitor.name);
    Collect(*boost);
}

void NitroPickup::Collect(ZarkoNitroBoost& boost) {
    boost.ActivateBoost(boostDuration);
    if (pickupEffect) World::Copy(pickupEffect, Object().Position(), Object().Rotation());
    // Played at a position and not through a source on this object, which may be destroyed just
    // below.
    if (pickupSound) Audio::PlayAt(pickupSound, Object().Position(), soundVolume);
    if (respawns) {
        StartRoutine(RespawnRoutine());
    } else {
        Object().Destroy();
    }
}

Routine NitroPickup::RespawnRoutine() {
    // Turning the collider off keeps the pickup from being collected again during the wait. The
    // object itself is left active, since this routine belongs to its component.
    SetAvailable(false);
    co_await GameSeconds(respawnTime);
    SetAvailable(true);
}

void NitroPickup::SetAvailable(bool available) {
    if (pickupCollider) pickupCollider->SetEnabled(available);
    SetVisuals(available);
}

void NitroPickup::SetVisuals(bool shown) {
    // A visualModel replaces the renderer list entirely; the loop below serves pickups without
    // one.
    if (visualModel) return visualModel->SetActive(shown);
    for (const Ref<MeshRenderer>& renderer : renderers) {
        // A child may have been destroyed since the first frame, so each reference is checked
        // before use.
        if (renderer) renderer->SetEnabled(shown);
    }
}

}  // namespace Mirel::Utility
