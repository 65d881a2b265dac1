#pragma once

#include <vector>

#include "engine/render/drawing/particle_pass.h"
#include "engine/render/drawing/raster_handoff.h"
#include "engine/render/drawing/sky_pass.h"
#include "engine/render/gizmos.h"

namespace Engine {

/// Takes one picture through its passes, at one quality level.
class ScenePainter {
public:
    ScenePainter(const QualityPreset& preset, Gl::Rasteriser rasteriser);

    void Draw(const View& view, std::span<const Model> models, const Gizmos& gizmos,
              const Gl::Viewport& viewport);

private:
    /// Where several samples a pixel are drawn, and where they are averaged on their way to the viewport.
    struct Multisampling {
        Gl::Framebuffer samples;
        Gl::Framebuffer average;
    };

    void Sort(const ViewSetup& setup, std::span<const Model> models);
    void Clear(const ViewSetup& setup, const Gl::Viewport& target) const;
    void DrawPasses(const ViewSetup& setup, std::span<const Model> models, const Gizmos& gizmos,
                    const Gl::Viewport& target);
    const Multisampling& MultisamplingFor(glm::ivec2 size);

    QualityPreset preset_;
    Gl::Rasteriser rasteriser_;
    ShadowMap shadows_;
    SurfacePainter surfaces_;
    SkyPass sky_;
    ParticlePass particles_;
    RasterHandoff handoff_;
    std::optional<Multisampling> multisampling_;
    std::vector<Piece> opaque_;
    std::vector<Piece> blended_;
};

}  // namespace Engine
