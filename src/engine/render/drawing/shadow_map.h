#pragma once

#include <optional>
#include <span>

#include "engine/render/drawing/model.h"
#include "engine/render/drawing/quality_preset.h"
#include "engine/render/drawing/raster_handoff.h"
#include "engine/render/drawing/view_setup.h"
#include "engine/render/gl/framebuffer.h"
#include "engine/render/gl/program.h"

namespace Engine {

/// What the sun sees of the space around a view's subject.
class ShadowMap {
public:
    explicit ShadowMap(const QualityPreset& preset);

    void Draw(const ViewSetup& setup, std::span<const Model> models, RasterHandoff& handoff);

    /// Whether a shadow of the last drawing may fall on something within these bounds.
    bool Reaches(const Bounds& bounds) const { return shadowed_ && shadowed_->Touches(bounds); }

    /// Lets a surface program read the last drawing.
    void Supply(const Gl::Program& program) const;

private:
    void Aim(const ViewSetup& setup);
    float TexelMetres() const {
        return 2.0f * preset_.shadowRadius / static_cast<float>(preset_.shadowMapSize);
    }

    QualityPreset preset_;
    Gl::Framebuffer depths_;
    Gl::Program program_{"shadow"};
    Mat4 toMap_;
    std::optional<Frustum> shadowed_;  ///< From the casters on along the rays; none without casters.
};

}  // namespace Engine
