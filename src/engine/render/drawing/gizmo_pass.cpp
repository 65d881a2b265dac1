/*
 * Builds one world-space triangle mesh on the CPU from all the gizmo shapes and draws it twice,
 * the second time more faintly and only where something nearer is in front. The Tessellator
 * reduces each shape to lines and quads: boxes and circles take their points from PointOf and pass
 * them to AddLine or AddQuad, and AddQuad alone writes to the mesh. The vertices are already in
 * the world, so the Model keeps its default pose.
 */
#include "engine/render/drawing/gizmo_pass.h"

#include <cmath>

#include <GLES3/gl3.h>

namespace Engine {
namespace {

constexpr float LinePixels = 2.0f;
constexpr float HiddenOpacity = 0.25f;
constexpr int CircleSides = 32;

/// Turns shapes into triangles. A line becomes a ribbon that faces the view: drivers draw thin lines only.
class Tessellator {
public:
    // At distance d the view is 2 * d * tan(fov / 2) metres high, so half of LinePixels covers d *
    // tan(fov / 2) * LinePixels / pixelsHigh. AddLine multiplies the distance in later. With 60
    // degrees and 1080 pixels the factor is about 0.00107: 1.07 cm to each side at 10 m, where one
    // pixel also covers 1.07 cm.
    Tessellator(const View& view, int pixelsHigh)
        : eye_(view.position),
          halfWidthPerMetre_(std::tan(glm::radians(view.fieldOfView) / 2) * LinePixels /
                             static_cast<float>(pixelsHigh)) {}

    void Add(const Gizmos::Shape& shape) {
        switch (shape.kind) {
            case Gizmos::Shape::Kind::Line: return AddLine(shape, shape.a, shape.b);
            case Gizmos::Shape::Kind::WireSphere: return AddCircles(shape);
            case Gizmos::Shape::Kind::WireBox:
            case Gizmos::Shape::Kind::Box: return AddBox(shape);
        }
    }

    PackedMesh mesh;

private:
    /// A point of the shape, given by its offsets along `axis` and the two that follow it.
    static Vec3 PointOf(const Gizmos::Shape& shape, int axis, const Vec3& offsets) {
        // For axis 1 the offsets land in y, z and x, in that order. They scale b, which is
        // therefore the full size of a box, whose offsets reach 0.5, but the radius of a sphere,
        // whose offsets reach 1.
        Vec3 unit;
        for (int i = 0; i < 3; ++i) unit[(axis + i) % 3] = offsets[i];
        return shape.a + unit * shape.b;
    }

    void AddBox(const Gizmos::Shape& shape) {
        constexpr Vec2 Square[] = {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
        for (int axis = 0; axis < 3; ++axis) {
            const auto corner = [&](float side, int i) { return PointOf(shape, axis, {side, Square[i]}); };
            if (shape.kind == Gizmos::Shape::Kind::WireBox) {
                // Four edges run along each axis, twelve in all, so no edge is drawn twice.
                for (int i = 0; i < 4; ++i) AddLine(shape, corner(-0.5f, i), corner(0.5f, i));
                continue;
            }
            for (const float side : {-0.5f, 0.5f}) {
                const auto world = [&](int i) { return shape.pose.ToWorld(corner(side, i)); };
                AddQuad({world(0), world(1), world(2), world(3)}, shape.color);
            }
        }
    }

    void AddCircles(const Gizmos::Shape& shape) {
        for (int axis = 0; axis < 3; ++axis) {
            const auto point = [&](int side) {
                const float angle = 2.0f * Pi * static_cast<float>(side) / CircleSides;
                return PointOf(shape, axis, {0.0f, std::cos(angle), std::sin(angle)});
            };
            // The last point is a full turn and meets the first, which closes the circle.
            for (int side = 0; side < CircleSides; ++side) AddLine(shape, point(side), point(side + 1));
        }
    }

    void AddLine(const Gizmos::Shape& shape, const Vec3& localFrom, const Vec3& localTo) {
        const Vec3 from = shape.pose.ToWorld(localFrom);
        const Vec3 to = shape.pose.ToWorld(localTo);
        const Vec3 across = Normalized(glm::cross(to - from, from - eye_)) * halfWidthPerMetre_;
        // Each end is widened by its own distance from the eye, so the ribbon does not thin out on
        // screen as it recedes.
        const Vec3 atFrom = across * glm::distance(from, eye_);
        const Vec3 atTo = across * glm::distance(to, eye_);
        AddQuad({from - atFrom, from + atFrom, to + atTo, to - atTo}, shape.color);
    }

    void AddQuad(const std::array<Vec3, 4>& corners, const Color& color) {
        // Must be read before the corners are added, since indices count from the start of the
        // whole mesh: the second quad gets {4, 5, 6} and {4, 6, 7}.
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        const Color32 bytes =
            Vec4(Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a)) * 255.0f;
        for (const Vec3& corner : corners) mesh.vertices.push_back({corner, Axis::Up, bytes});
        mesh.triangles.insert(mesh.triangles.end(),
                              {{first, first + 1, first + 2}, {first, first + 2, first + 3}});
    }

    Vec3 eye_;
    float halfWidthPerMetre_;
};

}  // namespace

void DrawGizmos(const Gizmos& gizmos, const ViewSetup& setup, int pixelsHigh, SurfacePainter& painter) {
    if (gizmos.shapes.empty()) return;
    Tessellator tessellator(setup.view, pixelsHigh);
    for (const Gizmos::Shape& shape : gizmos.shapes) tessellator.Add(shape);
    GpuMesh mesh;
    mesh.UploadWhole(tessellator.mesh, {});

    Material material = Material::Film();
    painter.Begin(setup);
    painter.Draw(Model{&mesh, &material});

    material.color.a = HiddenOpacity;
    glDepthFunc(GL_GREATER);
    painter.Draw(Model{&mesh, &material});
}

}  // namespace Engine
