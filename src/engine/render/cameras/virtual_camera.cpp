#include "engine/render/cameras/virtual_camera.h"

#include "engine/render/cameras/camera_body.h"
#include "engine/render/cameras/camera_noise.h"
#include "engine/render/cameras/line_of_sight.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_time.h"

namespace Engine {
namespace {

/// The up of a view along `look`: the world's; but for a view from nearly straight above, where that says
/// little, leaning the way that the camera's body looks from `offset`, so that the view does not spin as
/// the camera passes over its target.
Vec3 ViewUp(const Vec3& look, const Vec3& offset) {
    constexpr float Steep = 0.71f;  // The sine of 45 degrees down, from which the lean grows.
    const Vec3 ahead = Normalized(ProjectOnPlane(-offset, Axis::Up));
    return Axis::Up + ahead * (4.0f * glm::smoothstep(Steep, 1.0f, -Normalized(look).y));
}

/// The box about all that is drawn of `object` and what it carries, in its own space; empty if nothing is.
Bounds DrawnBodyOf(const SceneObject& object) {
    Bounds body;
    const Pose& pose = object.WorldPose();
    for (const Ref<MeshRenderer>& renderer : object.GetAllInChildren<MeshRenderer>()) {
        const AssetRef<Mesh>& mesh = renderer->ShownMesh();
        if (!renderer->IsRunning() || !mesh || mesh->bounds.min.x > mesh->bounds.max.x) continue;
        const Pose& part = renderer->Object().WorldPose();
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point{corner & 1 ? mesh->bounds.max.x : mesh->bounds.min.x,
                             corner & 2 ? mesh->bounds.max.y : mesh->bounds.min.y,
                             corner & 4 ? mesh->bounds.max.z : mesh->bounds.min.z};
            body.Include(pose.ToLocal(part.ToWorld(point)));
        }
    }
    return body;
}

}  // namespace

void VirtualCamera::Describe(Type<VirtualCamera>& type) {
    type.Field("priority", &VirtualCamera::priority).Tooltip("The highest is the one shown.");
    type.Field("follow", &VirtualCamera::follow);
    type.Field("lookAt", &VirtualCamera::lookAt);
    type.Field("fieldOfView", &VirtualCamera::fieldOfView).Range(10.0f, 120.0f);
}

Ref<VirtualCamera> VirtualCamera::Foremost() {
    Ref<VirtualCamera> foremost;
    for (VirtualCamera* camera : Stage::All<VirtualCamera>()) {
        if (camera->IsRunning() && (!foremost || camera->priority >= foremost->priority)) foremost = camera;
    }
    return foremost;
}

Framing VirtualCamera::Advance(float seconds) {
    Framing framing = Compose(seconds);
    const Ref<CameraNoise> noise = Object().Get<CameraNoise>();
    if (noise && noise->IsRunning()) noise->Shake(framing, seconds);
    return framing;
}

bool VirtualCamera::IsJump(const Vec3& position, float seconds) const {
    constexpr float Slack = 2.0f;            // Metres.
    constexpr float FastestTarget = 130.0f;  // Metres a second: more than any car goes, boosted or falling.
    return !(glm::distance(position, followedAt_) <= Slack + FastestTarget * seconds);
}

Framing VirtualCamera::Compose(float seconds) {
    const Ref<CameraBody> body = Object().Get<CameraBody>();
    if (!body || !body->IsRunning() || !follow) {
        const Pose pose = Object().DrawnPose();
        const Quat rotation =
            lookAt ? LookRotation(lookAt->DrawnPose().position - pose.position) : pose.rotation;
        return {pose.position, rotation, fieldOfView};
    }

    const Pose target = follow->DrawnPose();
    const Ref<LineOfSight> sight = Object().Get<LineOfSight>();
    if (follow != followed_ || Time::Frame() > followedInFrame_ + 1 || IsJump(target.position, seconds)) {
        body->Cut(target);
        if (sight) sight->Cut();
        followedBody_ = DrawnBodyOf(*follow);
    }
    followed_ = follow;
    followedInFrame_ = Time::Frame();
    followedAt_ = target.position;

    const CameraBody::Placement placement = body->Follow(target, seconds);
    Vec3 position = target.position + placement.offset;
    Vec3 aimOffset = placement.aimOffset;
    if (sight && sight->IsRunning()) {
        // Moved off its way, the camera looks nearer the target too, and the more so the farther it went,
        // so that the target stays in the middle of the view.
        const Vec3 pivot = sight->PivotAbove(target);
        const Vec3 foot = LineOfSight::FootOf(target, followedBody_, position);
        const Vec3 clear = sight->Clear(pivot, foot, position, seconds);
        const float kept =
            Clamp01(1.0f - glm::distance(clear, position) / std::max(glm::distance(position, pivot), 1e-3f));
        aimOffset *= kept * kept;
        position = clear;
    }
    const Vec3 aim = (lookAt ? lookAt->DrawnPose() : target).position + aimOffset;
    const Framing framing{position, LookRotation(aim - position, ViewUp(aim - position, placement.offset)),
                          fieldOfView + placement.widening};
    Object().SetPositionAndRotation(framing.position, framing.rotation);
    return framing;
}

}  // namespace Engine
