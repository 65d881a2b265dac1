/*
 * Builds boxes, wedges, planes and prisms out of flat faces. Each Build hands quads or polygons to
 * the builder it is given, and boxes and wedges share AddTaperedBox. The order of the corners
 * decides which way a face looks: they run clockwise as seen from outside.
 */
#include "engine/mesh/shapes/flat_shapes.h"

#include "engine/mesh/expect_within.h"

namespace Engine {
namespace {

void AddTaperedBox(MeshBuilder& builder, const Vec3& size, Vec2 topScale, Vec2 topShift, const Color& color) {
    const std::array<Vec2, 4> corners{{{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}}};
    std::array<Vec3, 4> low;
    std::array<Vec3, 4> high;
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec2 base = corners[i] * Vec2(size.x, size.z);
        // Scaled about the centre first, then shifted: corners at x = -1 and 1 with scale 0.5 and
        // shift 0.5 end up at 0 and 1.
        const Vec2 top = base * topScale + topShift;
        low[i] = {base.x, -size.y / 2, base.y};
        high[i] = {top.x, size.y / 2, top.y};
    }
    builder.AddQuad(high[0], high[1], high[2], high[3], color);
    // In reverse order, so that this face looks down.
    builder.AddQuad(low[3], low[2], low[1], low[0], color);
    for (std::size_t i = 0; i < 4; ++i)
        builder.AddQuad(low[i], low[(i + 1) % 4], high[(i + 1) % 4], high[i], color);
}

}  // namespace

void BoxMesh::Describe(Type<BoxMesh>& type) {
    type.Inherits<Primitive>();
    type.Field("size", &BoxMesh::size);
    type.Field("topScale", &BoxMesh::topScale);
    type.Field("topShift", &BoxMesh::topShift);
}

void BoxMesh::Build(MeshBuilder& builder) const {
    AddTaperedBox(builder, size, topScale, topShift, color);
}

void WedgeMesh::Describe(Type<WedgeMesh>& type) {
    type.Inherits<Primitive>();
    type.Field("size", &WedgeMesh::size);
}

void WedgeMesh::Build(MeshBuilder& builder) const {
    // A z scale of 0 folds the top into a line, and the shift puts it above the far edge. The near
    // side becomes the ramp, and the top face has no area.
    AddTaperedBox(builder, size, {1.0f, 0.0f}, {0.0f, size.z / 2}, color);
}

void PlaneMesh::Describe(Type<PlaneMesh>& type) {
    type.Inherits<Primitive>();
    type.Field("size", &PlaneMesh::size);
    type.Field("columns", &PlaneMesh::columns);
    type.Field("rows", &PlaneMesh::rows);
    type.Field("otherColor", &PlaneMesh::otherColor);
}

void PlaneMesh::Build(MeshBuilder& builder) const {
    ExpectWithin("columns", columns, 1, 128);
    ExpectWithin("rows", rows, 1, 128);
    const auto corner = [&](int column, int row) {
        // Centred on the origin: 2 columns over 10 m put corners at -5, 0 and 5. Neighbouring
        // cells compute a shared corner from the same numbers, so no cracks open between them.
        const Vec2 point = (Vec2(column, row) / Vec2(columns, rows) - 0.5f) * size;
        return Vec3(point.x, 0.0f, point.y);
    };
    for (int z = 0; z < rows; ++z) {
        for (int x = 0; x < columns; ++x) {
            const bool isOther = (x + z) % 2 == 1 && otherColor != Colors::Clear;
            builder.AddQuad(corner(x, z), corner(x, z + 1), corner(x + 1, z + 1), corner(x + 1, z),
                            isOther ? otherColor : color);
        }
    }
}

void PrismMesh::Describe(Type<PrismMesh>& type) {
    type.Inherits<Primitive>();
    type.Field("outline", &PrismMesh::outline).Required();
    type.Field("depth", &PrismMesh::depth);
}

void PrismMesh::Build(MeshBuilder& builder) const {
    const float half = depth / 2;
    builder.AddPolygon(outline, {.position = {0, 0, -half}}, color);
    // Tested straight after the first face, before the sides could add triangles and hide that the
    // outline gave none.
    if (triangles.empty()) throw ContentError("field 'outline': expected points that run clockwise");
    if (depth == 0.0f) return;

    // The negative z scale turns this face round, to look along z and away from the first.
    builder.AddPolygon(outline, {.position = {0, 0, half}, .scale = {1, 1, -1}}, color);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i];
        // The remainder leads from the last point back to the first and closes the outline.
        const Vec2 to = outline[(i + 1) % outline.size()];
        builder.AddQuad({from, -half}, {from, half}, {to, half}, {to, -half}, color);
    }
}

}  // namespace Engine
