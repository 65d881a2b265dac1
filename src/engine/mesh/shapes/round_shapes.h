#pragma once

#include "engine/mesh/shapes/primitive.h"

namespace Engine {

/// Stands along y.
class CylinderMesh : public Primitive {
public:
    static void Describe(Type<CylinderMesh>& type);

    float radius = 0.5f;
    float topScale = 1.0f;  ///< The top's share of the radius; 0 makes a cone.
    float height = 1.0f;
    int sides = 12;
    bool capped = true;

private:
    void Build(MeshBuilder& builder) const override;
};

/// Roughened, it is a rock, a cloud or the crown of a tree.
class SphereMesh : public Primitive {
public:
    static void Describe(Type<SphereMesh>& type);

    float radius = 0.5f;
    int sides = 12;
    int rings = 8;           ///< Bands from pole to pole.
    float roughness = 0.0f;  ///< The share of the radius by which a point may lie further in or out.
    int seed = 0;

private:
    void Build(MeshBuilder& builder) const override;
};

/// A ring about the z axis. Less than a full one is an arch, with its middle at the top.
class TorusMesh : public Primitive {
public:
    static void Describe(Type<TorusMesh>& type);

    float radius = 1.0f;  ///< To the middle of the tube.
    float tubeRadius = 0.25f;
    float arc = 360.0f;  ///< Degrees.
    int segments = 16;
    int sides = 6;  ///< Of the tube.

private:
    void Build(MeshBuilder& builder) const override;
};

}  // namespace Engine
