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
    /// Where several samples a pixel are drawn, and where they are averaged on their way to a viewport that
    /// cannot take them straight.
    struct Multisampling {
        Gl::Framebuffer samples;
        std::optional<Gl::Framebuffer> average;
        unsigned colorFormat;  ///< The samples', or 0 where they go through `average`.
    };

    void Sort(const ViewSetup& setup, std::span<const Model> models);
    void Clear(const ViewSetup& setup, const Gl::Viewport& target) const;
    void DrawPasses(const ViewSetup& setup, std::span<const Model> models, const Gizmos& gizmos,
                    const Gl::Viewport& target);
    void DrawMultisampled(const ViewSetup& setup, std::span<const Model> models, const Gizmos& gizmos,
                          const Gl::Viewport& viewport);
    void Resolve(const Multisampling& multisampling, const Gl::Viewport& viewport) const;
    const Multisampling& MultisamplingFor(const Gl::Viewport& viewport);

    // Only a GPU is told what it may drop, or is cleared before a copy that covers every pixel: a GPU that
    // draws tile by tile is spared writing it out, or reading it in. The software rasteriser's way is kept
    // as it was measured.
    void LetGoOf(const Gl::Viewport& target) const;
    void LetGoOfDepth(const Gl::Viewport& target) const;
    void ClearBeforeCopy(const Gl::Viewport& target) const;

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
