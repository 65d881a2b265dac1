#pragma once

#include "engine/mesh/landscape/height_field.h"
#include "engine/mesh/mesh_builder.h"
#include "engine/mesh/routes/route.h"

namespace Engine {

/// Faceted land that makes way for a route, or without one lies around the origin. Lengths are metres.
class TerrainMesh : public Mesh {
public:
    static void Describe(Type<TerrainMesh>& type);

    void OnLoaded() override;

    /// Of the surface, be that land or water. The point's own height plays no part.
    float HeightAt(const Vec3& point) const;

    /// In degrees.
    float SlopeAt(const Vec3& point) const;

    AssetRef<Route> route;
    float reach = 600.0f;  ///< How far the land extends from the route.
    float cell = 24.0f;
    int seed = 0;

    float level = -15.0f;      ///< The height about which the hills roll.
    float hillHeight = 12.0f;  ///< Up and down.
    float hillSize = 170.0f;
    float ridgeHeight = 180.0f;
    float ridgeSize = 270.0f;
    Vec2 ridgeDistance{90.0f, 380.0f};  ///< From the route: where they begin, and are full grown.

    float clearance = 4.0f;     ///< The land stays this far below the road,
    float gapDepth = 20.0f;     ///< and this far below a jump,
    float clearWidth = 12.0f;   ///< up to this far to each side, at a route width of 1.
    float valleySlope = 40.0f;  ///< Degrees at which it may rise from there.
    bool meetsRoad = false;     ///< Also raises low land to the clearance.

    Gradient groundColors;  ///< By height; "colors" in a file.
    Color cliffColor{0.52f, 0.5f, 0.5f};
    float cliffSlope = 36.0f;  ///< Degrees.
    float mottle = 0.035f;     ///< The share by which a facet may be lighter or darker.
    float waterLevel = -10'000.0f;
    Color waterColor{0.2f, 0.55f, 0.8f};

private:
    struct Corridor;

    void Check() const;
    Corridor Survey() const;
    void MakeWay(Corridor& corridor, const Pose& road, bool isGap) const;
    float Shape(const Corridor& corridor, int column, int row) const;
    void AddFacet(MeshBuilder& builder, const HeightField::Triangle& facet, float shade) const;
    Color LandColorOf(const HeightField::Triangle& facet) const;

    HeightField heights_;
};

}  // namespace Engine
