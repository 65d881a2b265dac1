#include "engine/render/drawing/shadow_map.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

/// Metres along the sun's rays, each way from the subject.
constexpr float Depth = 250.0f;

/// The share of the radius by which the middle lies ahead of the subject, where the view goes.
constexpr float Lead = 0.5f;

constexpr int TextureUnit = 1;

}  // namespace

ShadowMap::ShadowMap(const QualityPreset& preset)
    : preset_(preset), depths_(Gl::Framebuffer::WithDepth(glm::ivec2(preset.shadowMapSize))) {}

void ShadowMap::Draw(const ViewSetup& setup, std::span<const Model> models, RasterHandoff& handoff) {
    Aim(setup);
    depths_.Whole().Clear();
    program_.Use();

    const Frustum frustum(toMap_);
    Bounds casters;  // In the map's space.
    for (const Model& model : models) {
        if (!model.castsShadows || !model.IsOpaque()) continue;
        if (model.isStaticScenery && !preset_.sceneryCastsShadows) continue;
        // Only the faces that the sun does not light: so no lit face shades itself, and the ground is free.
        CullFacesOf(model, true);
        program_.Set("toShadowMap", toMap_ * model.pose.Matrix());
        ForPiecesIn(frustum, model, [&](const Piece& piece) {
            model.mesh->Draw(*piece.chunk);
            handoff.Drew(piece.chunk->triangleCount);
            const Bounds inMap = Transformed(piece.bounds, toMap_);
            casters.Include(glm::max(inMap.min, -1.0f));
            casters.Include(glm::min(inMap.max, 1.0f));
        });
    }
    const auto [low, high] = casters;
    shadowed_.reset();
    if (low.x < high.x)
        shadowed_.emplace(glm::orthoLH_NO(low.x, high.x, low.y, high.y, low.z, 1.0f) * toMap_);
}

void ShadowMap::Aim(const ViewSetup& setup) {
    const float radius = preset_.shadowRadius;
    const View& view = setup.view;
    const Vec3 middle = view.subject.value_or(view.position) + view.Forward() * (radius * Lead);

    // The map moves by whole texels, or the edges of still shadows would crawl.
    const Quat turn = FromEuler({setup.air.sunElevation, setup.air.sunAzimuth + 180.0f, 0.0f});
    const Vec3 snapped = glm::round(glm::conjugate(turn) * middle / TexelMetres()) * TexelMetres();
    toMap_ = glm::orthoLH_NO(-radius, radius, -radius, radius, -Depth, Depth) *
             glm::translate(Mat4(1.0f), -snapped) * glm::mat4_cast(glm::conjugate(turn));
}

void ShadowMap::Supply(const Gl::Program& program) const {
    depths_.Content().Bind(TextureUnit);
    program.Set("shadowMap", TextureUnit);
    program.Set("toShadowMap", toMap_);
    program.Set("shadowOffset", TexelMetres() * 0.5f);
    program.Set("shadowTexel", 1.0f / static_cast<float>(preset_.shadowMapSize));
}

}  // namespace Engine
