#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/physics/colliders/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/assets/template.h"
#include "engine/scene/component.h"
#include "engine/scene/routines/routine.h"

namespace Mirel::Utility {

class ZarkoNitroBoost;

/// A trigger volume that grants the player's car a timed boost, then hides for a while.
class NitroPickup : public Engine::Component {
public:
    static void Describe(Engine::Type<NitroPickup>& type);

    float boostDuration = 2.0f;  ///< Seconds.
    bool respawns = true;
    float respawnTime = 5.0f;  ///< Seconds of game time.
    /// Without one, the renderers on and below the pickup are hidden instead.
    Engine::Ref<Engine::SceneObject> visualModel;
    Engine::AssetRef<Engine::Template> pickupEffect;  ///< Its copies must remove themselves.
    Engine::AssetRef<Engine::AudioClip> pickupSound;
    float soundVolume = 1.0f;

private:
    void OnFirstFrame() override;
    void OnTriggerEntered(Engine::Collider& other) override;

    void Collect(ZarkoNitroBoost& boost);
    Engine::Routine RespawnRoutine();
    void SetAvailable(bool available);
    void SetVisuals(bool shown);

    Engine::Ref<Engine::Collider> pickupCollider;
    std::vector<Engine::Ref<Engine::MeshRenderer>> renderers;
};

}  // namespace Mirel::Utility
