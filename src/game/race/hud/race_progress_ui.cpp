/*
 * Turns the car's distance to the finish line into a percentage on a label. Initialize finds both
 * ends and measures the starting distance once; OnFrame then compares the present distance with
 * it.
 */
#include "game/race/hud/race_progress_ui.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "game/race/player_tag.h"
#include "game/race/track/finish_line.h"
#include "game/vehicle/controller/halvex_vehicle_controller.h"

using namespace Engine;

namespace Corvane {
namespace {

template <class T>
Ref<SceneObject> FindObjectWith() {
    const Ref<T> component = World::Find<T>();
    return component ? &component->Object() : nullptr;
}

}  // namespace

void RaceProgressUI::Describe(Type<RaceProgressUI>& type) {
    type.Heading("References");
    type.Field("playerTransform", &RaceProgressUI::playerTransform);
    type.Field("finishLineTransform", &RaceProgressUI::finishLineTransform);
    type.Field("progressText", &RaceProgressUI::progressText);
}

void RaceProgressUI::Initialize() {
    // An assigned object wins, then the player tag, then whichever object carries the vehicle
    // controller.
    if (!playerTransform) playerTransform = World::FindTagged(PlayerTag);
    if (!playerTransform) playerTransform = FindObjectWith<HalvexVehicleController>();
    if (!finishLineTransform) finishLineTransform = FindObjectWith<FinishLine>();
    if (!playerTransform || !finishLineTransform) {
        Log::Warning("RaceProgressUI: Player or FinishLine not found.");
        return;
    }
    initialDistance = GetDistance();
    isInitialized = true;
}

void RaceProgressUI::OnFrame() {
    if (!isInitialized || !playerTransform || !finishLineTransform || !progressText) return;
    // From 400 m at the start, 100 m left gives 1 - 100/400, or 75%. Driving away beyond 400 m
    // stays at 0%, and a start right on the line shows 100% instead of dividing by zero.
    const float progress = initialDistance > 0.0f ? Clamp01(1.0f - GetDistance() / initialDistance) : 1.0f;
    progressText->SetText("{0:F0}%", progress * 100.0f);
}

float RaceProgressUI::GetDistance() const {
    return glm::distance(playerTransform->Position(), finishLineTransform->Position());
}

}  // namespace Corvane
