/*
 * Compares impulses by length as contacts begin, so their direction does not matter.
 */
#include "game/tools/collision_reporter.h"

#include <algorithm>

#include "engine/physics/contact.h"

void CollisionReporter::OnContactBegan(const Engine::Contact& contact) {
    maxImpulse = std::max(maxImpulse, glm::length(contact.impulse));
}
