#pragma once

#include "engine/mesh/shapes/primitive.h"

namespace Engine {

class BoxMesh : public Primitive {
public:
    static void Describe(Type<BoxMesh>& type);

    Vec3 size{1.0f};
    Vec2 topScale{1.0f};  ///< Of the top face, along x and z; 0 makes a ridge or a point.
    Vec2 topShift;        ///< Metres along x and z.

private:
    void Build(MeshBuilder& builder) const override;
};

/// A ramp that rises along z.
class WedgeMesh : public Primitive {
public:
    static void Describe(Type<WedgeMesh>& type);

    Vec3 size{1.0f};

private:
    void Build(MeshBuilder& builder) const override;
};

/// Faces up. With several cells it is a chequerboard.
class PlaneMesh : public Primitive {
public:
    static void Describe(Type<PlaneMesh>& type);

    Vec2 size{1.0f};  ///< Along x and z.
    int columns = 1;
    int rows = 1;
    Color otherColor = Colors::Clear;  ///< Of every second cell; clear leaves them like the rest.

private:
    void Build(MeshBuilder& builder) const override;
};

/// An outline in the x-y plane, given depth along z.
class PrismMesh : public Primitive {
public:
    static void Describe(Type<PrismMesh>& type);

    std::vector<Vec2> outline;  ///< Clockwise with x right and y up. It may be concave.
    float depth = 1.0f;         ///< 0 leaves only the face that looks back along z.

private:
    void Build(MeshBuilder& builder) const override;
};

}  // namespace Engine
