#pragma once

#include <array>
#include <optional>

#include "engine/render/drawing/asset_cache.h"
#include "engine/render/drawing/shadow_map.h"

namespace Engine {

/// Draws models with the cheapest variant of the surface shader that gives each its look.
class SurfacePainter {
public:
    SurfacePainter(const QualityPreset& preset, const ShadowMap& shadows);

    /// Comes before the drawing of each pass.
    void Begin(const ViewSetup& setup);

    void Draw(const Piece& piece);

    /// Draws all of a model, unsorted and without shadows.
    void Draw(const Model& model);

    /// Has the driver compile now all that the model may need, which later would cost a frame or more.
    void Prepare(const Model& model);

private:
    enum Feature : unsigned { Shadowed = 1, Glossy = 2, Textured = 4, Blended = 8, VariantCount = 16 };

    struct Variant {
        Gl::Program program;
        bool knowsSetup = false;
    };

    static unsigned FeaturesOf(const Model& model, bool nearShadows);
    void Select(const Model& model, unsigned features);
    Variant& VariantWith(unsigned features);
    void SupplySetup(const Gl::Program& program) const;
    void SupplyModel(const Gl::Program& program, const Model& model);

    bool softShadows_;
    const ShadowMap& shadows_;
    std::array<std::optional<Variant>, VariantCount> variants_;
    AssetCache<Gl::Texture> pictures_;
    GpuMesh speck_;  ///< One triangle without area.
    std::optional<ViewSetup> setup_;
    std::pair<const Model*, unsigned> selected_;
};

}  // namespace Engine
