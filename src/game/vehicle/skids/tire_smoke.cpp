/*
 * Passes play and stop calls on to the particle system on the same object.
 */
#include "game/vehicle/skids/tire_smoke.h"

using namespace Engine;

namespace Corvane {

void TireSmoke::Describe(Type<TireSmoke>& type) {
    type.Callable("playSmoke", &TireSmoke::playSmoke);
    type.Callable("stopSmoke", &TireSmoke::stopSmoke);
}

void TireSmoke::OnCreated() {
    smoke = Object().Get<ParticleSystem>();
    if (!smoke) SwitchOffWithError("its object has no ParticleSystem");
    // Still runs when no system was found, which the check in stopSmoke allows for.
    stopSmoke();
}

void TireSmoke::playSmoke() {
    if (smoke) smoke->Play();
}

void TireSmoke::stopSmoke() {
    if (smoke) smoke->Stop();
}

}  // namespace Corvane
