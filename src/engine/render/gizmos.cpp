/*
 * Lets the scene's enabled components draw one after another into a single record, with colour and
 * pose set back before each so that no setting carries over.
 */
#include "engine/render/gizmos.h"

#include "engine/scene/world.h"

namespace Engine {

Gizmos Gizmos::OfScene() {
    Gizmos gizmos;
    for (const Ref<Component>& component : World::FindAll<Component>()) {
        if (!component->IsEnabled()) continue;
        gizmos.color = Colors::White;
        gizmos.pose = {};
        Guarded(component, [&] { component->OnDrawGizmos(gizmos); });
    }
    return gizmos;
}

}  // namespace Engine
