#pragma once

#include "engine/render/picture.h"
#include "engine/scene/types/type.h"

namespace Engine {

/// What a camera sees that has this as its target. It is drawn when it is read, and costs nothing till then.
class RenderTexture : public Asset {
public:
    static void Describe(Type<RenderTexture>& type);

    /// Throws when no enabled camera targets it, or there is no Renderer.
    Picture Read() const;

    void OnLoaded() override;

    int width = 1024;  ///< Pixels.
    int height = 1024;
};

}  // namespace Engine
