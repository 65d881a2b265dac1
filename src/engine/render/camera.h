#pragma once

#include "engine/render/render_texture.h"
#include "engine/render/stage.h"
#include "engine/render/view.h"

namespace Engine {

/// Looks along its object's z axis. The fields are those of View.
class Camera : public Staged<Camera> {
public:
    static void Describe(Type<Camera>& type);

    /// The one that the window shows: the last enabled of those without a target texture. May be empty.
    static Ref<Camera> Main() { return Showing(nullptr); }

    /// The last enabled of those with that target texture. May be empty.
    static Ref<Camera> Showing(const RenderTexture* target);

    View CurrentView() const;

    float fieldOfView = 60.0f;
    float orthographicSize = 0.0f;
    float nearPlane = 0.3f;
    float farPlane = 1500.0f;
    LayerMask layers;
    bool showsSky = true;
    Ref<SceneObject> subject;
    AssetRef<RenderTexture> targetTexture;
};

}  // namespace Engine
