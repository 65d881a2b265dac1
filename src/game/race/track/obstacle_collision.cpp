/*
 * Makes the player lose the race by touching this object. Trigger entries and solid contacts both
 * lead to HandleTouch, but useTrigger lets just one of the two kinds through. The first accepted
 * touch sets a latch, plays the assigned effects and tells GameManager; later ones do nothing
 * until ResetTrigger opens the latch.
 */
#include "game/race/track/obstacle_collision.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics/contact.h"
#include "engine/render/gizmos.h"
#include "engine/render/particle_system.h"
#include "game/race/game_manager.h"
#include "game/race/player_tag.h"

using namespace Engine;

void ObstacleCollision::Describe(Type<ObstacleCollision>& type) {
    type.Heading("Collision Settings");
    type.Field("useTrigger", &ObstacleCollision::useTrigger);
    type.Heading("Debug");
    type.Field("showDebugMessages", &ObstacleCollision::showDebugMessages);
    type.Heading("Optional Effects");
    type.Field("collisionEffect", &ObstacleCollision::collisionEffect);
    type.Field("collisionSound", &ObstacleCollision::collisionSound);
    type.Callable("ResetTrigger", &ObstacleCollision::ResetTrigger);
}

void ObstacleCollision::OnCreated() {
    audioSource = Object().Get<AudioSource>();
}

void ObstacleCollision::OnTriggerEntered(Collider& other) {
    if (useTrigger) HandleTouch(other.Object());
}

void ObstacleCollision::OnContactBegan(const Contact& contact) {
    if (!useTrigger) HandleTouch(contact.OtherObject());
}

void ObstacleCollision::HandleTouch(const SceneObject& other) {
    // Looks at the tag of the given object alone; a tagged root or a vehicle controller above it,
    // which FinishLine accepts, does not count here.
    if (hasTriggered || other.tag != PlayerTag) return;
    hasTriggered = true;
    if (showDebugMessages) Log::Info("Player collided with obstacle: {}", Object().name);
    if (collisionEffect) collisionEffect->Play();
    // Needs both an AudioSource on this object and a clip; without either, the touch is silent but
    // still loses the race.
    if (audioSource && collisionSound) audioSource->PlayOneShot(collisionSound);

    if (const auto race = GameManager::Instance()) {
        race->TriggerLose();
    } else {
        Log::Error("GameManager instance not found! Cannot trigger lose state.");
    }
}

void ObstacleCollision::OnDrawGizmos(Gizmos& gizmos) {
    const auto collider = Object().Get<Collider>();
    if (!collider) return;
    gizmos.color = Colors::Red;
    gizmos.WireBox(Object().Position(), collider->WorldBounds().Size());
}
