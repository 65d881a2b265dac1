/*
 * Turns a camera component's settings and its object's pose into the View that is drawn, and picks
 * the camera that belongs to a given target.
 */
#include "engine/render/camera.h"

namespace Engine {

void Camera::Describe(Type<Camera>& type) {
    type.RunsInEditor();
    type.Field("fieldOfView", &Camera::fieldOfView).Range(1, 170).Tooltip("Degrees from bottom to top.");
    type.Field("orthographicSize", &Camera::orthographicSize)
        .Tooltip("Above 0: half the height in metres of a view without perspective.");
    type.Field("nearPlane", &Camera::nearPlane);
    type.Field("farPlane", &Camera::farPlane);
    type.Field("layers", &Camera::layers);
    type.Field("showsSky", &Camera::showsSky).Tooltip("Off: a transparent background, and no fog.");
    type.Field("subject", &Camera::subject).Tooltip("Shadows are drawn around it; without one, just ahead.");
    type.Field("targetTexture", &Camera::targetTexture).Tooltip("Is drawn into in place of the window.");
}

Ref<Camera> Camera::Showing(const RenderTexture* target) {
    Ref<Camera> last;
    for (Camera* camera : Stage::All<Camera>()) {
        // Later matches replace earlier ones, which makes the last one win. A null target matches
        // the cameras that have no texture.
        if (camera->targetTexture.get() == target) last = camera;
    }
    return last;
}

View Camera::CurrentView() const {
    const Pose pose = Object().DrawnPose();
    // Filled in by position, so the order here must stay that of View's members. Without a
    // subject, `view.subject` keeps its default.
    View view{pose.position, pose.rotation, fieldOfView, orthographicSize,
              nearPlane,     farPlane,      layers,      showsSky};
    if (subject) view.subject = subject->DrawnPose().position;
    return view;
}

}  // namespace Engine
