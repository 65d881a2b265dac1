#include "engine/render/drawing/particle_pass.h"

#include <algorithm>

#include <GLES3/gl3.h>

namespace Engine {
namespace {

using Kind = Gl::Geometry::Attribute::Kind;

constexpr Vec2 Corners[] = {{-1, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, 1}, {1, -1}};

/// So thin is a particle beyond this share of its radius that the pixels are better saved.
constexpr float Trim = 0.9f;

/// Fainter particles are not drawn: they are the oldest, and so the largest.
constexpr float FaintestAlpha = 0.02f;

/// Room for a busy race, so that no frame of it has to grow the lists.
constexpr std::size_t UsualSprites = 2048;

/// A particle fades as it comes to fill the picture, where it would hide the road and cost the most.
float NearFade(float depth, float radius) {
    return Clamp01((depth / radius - 3.0f) / 3.0f);
}

Color32 Premultiplied(const Vec3& rgb, float alpha, bool additive) {
    const auto byte = [&](float channel) { return RoundToInt(Clamp01(channel * alpha) * 255.0f); };
    return {byte(rgb.r), byte(rgb.g), byte(rgb.b), additive ? 0 : byte(1.0f)};
}

}  // namespace

ParticlePass::ParticlePass()
    : geometry_(sizeof(Vertex), {
                                    {Kind::Floats, 3, offsetof(Vertex, position)},
                                    {Kind::Floats, 2, offsetof(Vertex, corner)},
                                    {Kind::Bytes, 4, offsetof(Vertex, color)},
                                }) {
    sprites_.reserve(UsualSprites);
    vertices_.reserve(UsualSprites * std::size(Corners));
}

void ParticlePass::Draw(const ViewSetup& setup) {
    // One sprite without area is always drawn, so that the driver is ready when the first real one comes.
    sprites_.assign(1, {});
    for (const ParticleSystem* system : Stage::All<ParticleSystem>()) {
        if (setup.view.layers.Contains(system->Object().layer)) AddSprites(setup, *system);
    }
    std::ranges::sort(sprites_, std::greater{}, &Sprite::depth);

    vertices_.clear();
    for (const Sprite& sprite : sprites_) {
        for (const Vec2& unit : Corners) {
            const Vec2 corner = unit * Trim;
            vertices_.push_back(
                {sprite.centre + sprite.across * corner.x + sprite.along * corner.y, corner, sprite.color});
        }
    }
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_FALSE);
    program_.Use();
    program_.Set("toClip", setup.toClip);
    geometry_.SetVertices(vertices_);
    geometry_.DrawTriangles(0, vertices_.size());
}

void ParticlePass::AddSprites(const ViewSetup& setup, const ParticleSystem& system) {
    if (system.Particles().empty()) return;
    const Pose space = system.localSpace ? system.Object().DrawnPose() : Pose{};
    const Vec3 forward = setup.view.Forward();
    const Vec3 light = system.additive ? Vec3(1.0f) : glm::sqrt(setup.skyLight + setup.sunLight * 0.7f);

    for (const ParticleSystem::Particle& particle : system.Particles()) {
        const float growth =
            system.sizeOverLife.IsEmpty() ? 1.0f : system.sizeOverLife.Evaluate(particle.age);
        const float radius = 0.5f * particle.size * growth;
        const Vec3 centre = space.ToWorld(particle.position);
        const Vec3 sight = centre - setup.view.position;
        const float depth = glm::dot(sight, forward);
        const Color color = system.colorOverLife.Evaluate(particle.age);
        const float alpha = color.a * NearFade(depth, radius) * setup.ClearnessAt(centre);
        if (!(radius > 0.0f && alpha > FaintestAlpha)) continue;

        const Vec3 streak =
            ProjectOnPlane(space.rotation * particle.velocity * (0.5f * system.stretch), sight);
        const Vec3 along =
            LengthSquared(streak) > 1e-6f ? Normalized(streak) : setup.view.rotation * Axis::Up;
        const Vec3 across = Normalized(glm::cross(along, sight));
        // Drawn a little nearer than it is, so that the ground cuts no hard edge through it.
        const Vec3 lifted = centre - Normalized(sight) * (system.additive ? 0.0f : radius);
        sprites_.push_back({lifted, across * radius, along * radius + streak,
                            Premultiplied(Rgb(color) * light, alpha, system.additive), depth});
    }
}

}  // namespace Engine
