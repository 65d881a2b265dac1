/*
 * Answers hard impacts with a copy of the spark template and a one-shot sound. The first frame
 * adds the audio source that OnContactBegan later plays through.
 */
#include "game/vehicle/aids/collision_spark.h"

#include "engine/physics/contact.h"
#include "engine/scene/world.h"

using namespace Engine;

namespace Corvane {

void CollisionSpark::Describe(Type<CollisionSpark>& type) {
    type.Field("CollisionSpark_template", &CollisionSpark::CollisionSpark_template).Required();
    type.Field("Collision_impulse", &CollisionSpark::Collision_impulse);
    type.Field("collision_sfx", &CollisionSpark::collision_sfx).Required();
}

void CollisionSpark::OnFirstFrame() {
    CollisionAudioSource = Object().Add<AudioSource>();
    CollisionAudioSource->spatialBlend = 1.0f;
}

void CollisionSpark::OnContactBegan(const Contact& contact) {
    // The length counts, whatever the direction: an impulse of (6000, 8000, 0) has length 10000
    // and passes the default threshold, while exactly 7000 does not.
    if (glm::length(contact.impulse) <= Collision_impulse) return;
    World::Copy(CollisionSpark_template, contact.point, Quat{});
    CollisionAudioSource->PlayOneShot(collision_sfx);
}

}  // namespace Corvane
