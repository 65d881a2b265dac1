/*
 * Builds the sky's geometry as coloured vertices on a sphere about the origin. Shapes are laid out
 * around spots given by elevation and azimuth, the stars as single quads and the rest as rows of
 * points. Neighbouring rows are joined by index alone, so each row must be added whole and
 * directly after the one before. Random streams with fixed seeds make the same settings give the
 * same sky.
 */
#include "engine/render/drawing/sky_meshes.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/mesh/mesh_builder.h"

namespace Engine {
namespace {

constexpr int MostStars = 900;
constexpr int MostClouds = 44;

/// A place in the sky, with a flat space of its own: degrees to the right and up.
struct Spot {
    Spot(float elevation, float azimuth) : turn(FromEuler({-elevation, azimuth, 0.0f})) {}

    Vec3 Point(const Vec2& offset = {}) const {
        // At a depth of 1 a small offset in radians is nearly the angle itself: 10 degrees to the
        // side comes out as about 9.9.
        return turn * glm::normalize(Vec3(glm::radians(offset), 1.0f)) * SkyRadius;
    }

    Quat turn;
};

std::uint32_t AddPoint(MeshBuilder& builder, const Vec3& point, const Color& color) {
    return builder.AddVertex(point, Axis::Up, color);
}

/// Joins the last two rows of `length` vertices each.
void JoinRows(MeshBuilder& builder, std::uint32_t last, std::uint32_t length) {
    // With a length of 25 and a last index of 49, i runs from 25 to 48 and i - length from 0 to
    // 23: 24 cells of two triangles each.
    for (std::uint32_t i = last - length + 1; i < last; ++i) {
        builder.Join({i - length, i, i + 1});
        builder.Join({i - length, i + 1, i + 1 - length});
    }
}

struct Ring {
    float radius;  ///< Degrees.
    Color color;
};

/// Blends from each ring to the next, and fades out where it sinks below the horizon.
void AddDisc(MeshBuilder& builder, const Spot& spot, std::uint32_t sides, std::initializer_list<Ring> rings) {
    for (const Ring& ring : rings) {
        std::uint32_t last = 0;
        // The first point is repeated at the end to close the ring, hence rows of sides + 1.
        for (std::uint32_t side = 0; side <= sides; ++side) {
            const float angle = 2.0f * Pi * static_cast<float>(side) / static_cast<float>(sides);
            const Vec3 point = spot.Point(Vec2(std::cos(angle), std::sin(angle)) * ring.radius);
            // On the sphere of radius 100, a height of 3 is about 1.7 degrees, above which the
            // colour keeps its full alpha.
            last = AddPoint(builder, point, ring.color.WithAlpha(ring.color.a * Clamp01(point.y / 3.0f)));
        }
        if (&ring != rings.begin()) JoinRows(builder, last, sides + 1);
    }
}

void AddStars(MeshBuilder& builder, float amount) {
    // Each star takes the same draws in the same order, so a larger amount adds stars and moves
    // none.
    RandomStream random(7);
    for (int left = RoundToInt(Clamp01(amount) * MostStars); left > 0; --left) {
        // Even steps of height cut a sphere into bands of equal area, so the stars do not crowd
        // towards the zenith.
        const float height = random.Range(0.04f, 0.9f);
        const Spot spot(glm::degrees(std::asin(height)), random.Range(0.0f, 360.0f));
        const float brightness = random.Range(0.0f, 1.0f);
        const float size = 0.1f + 0.09f * brightness * brightness;
        const Color color = Colors::White.WithAlpha((0.3f + 0.7f * brightness) * Clamp01(height * 4.0f));
        builder.AddQuad(spot.Point({-size, 0}), spot.Point({0, size}), spot.Point({size, 0}),
                        spot.Point({0, -size}), color);
    }
}

void AddSun(MeshBuilder& builder, const Atmosphere& air) {
    const float size = std::min(air.sunSize, 20.0f);
    if (size <= 0.0f) return;
    const Color core = Blend(air.sunColor, Colors::White, 0.75f);
    const Color rim = Blend(air.sunColor, Colors::White, 0.55f);
    const auto halo = [&](float alpha) {
        // The 0.2 leaves a faint halo even without glow: 0.75 becomes 0.15.
        return Blend(air.sunColor, Colors::White, 0.3f).WithAlpha(alpha * Clamp01(air.sunGlow + 0.2f));
    };
    AddDisc(builder, {air.sunElevation, air.sunAzimuth}, 40,
            {{0.0f, core},
             {size, rim},
             {size + 0.2f, halo(0.75f)},
             {size + 1.4f, halo(0.4f)},
             {size + 3.5f, halo(0.16f)},
             {size + 8.0f, halo(0.0f)}});
}

/// A bank with a level foot and a lumpy back. The low ones are far off: small, flat and faint.
void AddCloud(MeshBuilder& builder, const Color& color, RandomStream& random) {
    constexpr std::uint32_t Columns = 25;
    // The power favours small values, and so far clouds: 0.5 becomes about 0.33.
    const float nearness = std::pow(random.Range(0.0f, 1.0f), 1.6f);
    const Spot spot(Blend(3.5f, 30.0f, nearness), random.Range(0.0f, 360.0f));
    const float halfWidth = Blend(5.0f, 11.0f, nearness) * random.Range(0.7f, 1.4f);
    const float height = halfWidth * Blend(0.2f, 0.36f, nearness);
    const float alpha = color.a * Blend(0.55f, 0.9f, nearness * 2.0f);
    const float lumps = random.Range(3.5f, 6.0f);
    const float phase = random.Range(0.0f, Pi);

    std::uint32_t last = 0;
    for (const bool isBack : {false, true}) {
        for (std::uint32_t column = 0; column < Columns; ++column) {
            const float x = 2.0f * static_cast<float>(column) / (Columns - 1) - 1.0f;
            // Falls to 0 at both ends, where the back meets the foot.
            const float swell = (1.0f - x * x) * (0.6f + 0.4f * std::abs(std::sin(x * lumps + phase)));
            const Vec2 offset(x * halfWidth, isBack ? swell * height : 0.0f);
            last = AddPoint(builder, spot.Point(offset),
                            color.WithAlpha(alpha * (isBack ? 0.25f + 0.75f * swell : 0.25f)));
        }
    }
    JoinRows(builder, last, Columns);
}

}  // namespace

Mesh SkyDome() {
    constexpr std::uint32_t Sides = 48;
    constexpr float Elevations[] = {-90, -30, 0,  1.5f, 3,  4.5f, 6,  8.5f, 11, 14,
                                    18,  23,  29, 36,   44, 53,   63, 75,   90};
    Mesh mesh;
    MeshBuilder builder(mesh);
    for (const float elevation : Elevations) {
        std::uint32_t last = 0;
        for (std::uint32_t side = 0; side <= Sides; ++side)
            last = AddPoint(builder,
                            Spot(elevation, 360.0f * static_cast<float>(side % Sides) / Sides).Point(), {});
        // The first row ends at index 48 and has nothing beneath it to join; the second ends at
        // 97.
        if (last > Sides) JoinRows(builder, last, Sides + 1);
    }
    return mesh;
}

Mesh SkyOrnaments(const Atmosphere& air) {
    Mesh mesh;
    MeshBuilder builder(mesh);
    AddStars(builder, air.stars);
    AddSun(builder, air);
    RandomStream random(11);
    for (int left = RoundToInt(Clamp01(air.clouds) * MostClouds); left > 0; --left)
        AddCloud(builder, air.cloudColor, random);
    return mesh;
}

}  // namespace Engine
