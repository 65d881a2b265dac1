/*
 * Keeps a car's tyre marks in a mesh of fixed size, reusing the slots from the start once all 2048
 * are taken. A wheel passes AddSkidMark the index that its last call returned; the new section
 * goes in at markIndex, Join works out its edges and WriteQuad fills the slot's vertices and
 * indices. OnLateFrame then reports the change to the renderer once, however many sections the
 * frame added. Until OnFirstFrame has made the mesh, marks are dropped.
 */
#include "game/vehicle/skids/skidmarks.h"

#include <algorithm>
#include <array>

using namespace Engine;

namespace Corvane {
namespace {

constexpr std::uint32_t VerticesPerQuad = 4;
constexpr int IndicesPerQuad = 6;

/// A wheel that has come further than this since its last section starts a new strip.
constexpr float BreakDistanceSquare = Skidmarks::MinDistanceSquare * 10.0f;

std::shared_ptr<Mesh> MakeBlankMesh() {
    constexpr std::size_t VertexCount = Skidmarks::MaxSkidMarks * VerticesPerQuad;
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices.resize(VertexCount);
    mesh->normals.resize(VertexCount);
    mesh->tangents.resize(VertexCount);
    mesh->colors.resize(VertexCount);
    mesh->uvs.resize(VertexCount);
    // The indices start at 0, so a quad not yet written has no area and draws nothing.
    mesh->triangles.resize(Skidmarks::MaxSkidMarks * IndicesPerQuad);
    // Marks may lie anywhere, and fixed bounds need no refitting.
    mesh->bounds = {Vec3(-5000.0f), Vec3(5000.0f)};
    return mesh;
}

}  // namespace

void Skidmarks::Describe(Type<Skidmarks>& type) {
    type.Field("skidmarksMaterial", &Skidmarks::skidmarksMaterial);
    type.Field("SkidmarkWidth", &Skidmarks::SkidmarkWidth).Hidden();
}

void Skidmarks::OnCreated() {
    // The vertices are world positions, so an object away from the origin would shift all the
    // marks.
    if (!Approximately(Object().Position(), Vec3{})) Object().SetPositionAndRotation({}, {});
}

void Skidmarks::OnFirstFrame() {
    skidmarks.resize(MaxSkidMarks);
    marksMesh = MakeBlankMesh();
    Object().GetOrAdd<MeshFilter>().mesh = marksMesh;

    mr = Object().GetOrAdd<MeshRenderer>();
    mr->castsShadows = false;
    mr->receivesShadows = false;
    mr->material = skidmarksMaterial;
}

void Skidmarks::OnLateFrame() {
    if (std::exchange(meshUpdated, false)) mr->MarkMeshChanged();
}

int Skidmarks::AddSkidMark(const Vec3& pos, const Vec3& normal, float opacity, int lastIndex) {
    Color32 colour = black;
    // The fraction is cut off: an opacity of 0.5 gives 127, and one below 1 / 255 gives 0, which
    // the other overload treats as no mark.
    colour.a = static_cast<std::uint8_t>(Clamp01(opacity / MaxOpacity) * 255.0f);
    return AddSkidMark(pos, normal, colour, lastIndex);
}

int Skidmarks::AddSkidMark(const Vec3& pos, const Vec3& normal, Color32 colour, int lastIndex) {
    if (colour.a == 0 || !marksMesh) return NoSection;

    const Vec3 lifted = pos + normal * contact_Offset;
    bool continuesStrip = lastIndex >= 0 && lastIndex < MaxSkidMarks;
    if (continuesStrip) {
        const float distanceSquare = LengthSquared(lifted - Section(lastIndex).Pos);
        // Closer than 0.25 m, the wheel keeps its last section, so creeping along uses up no
        // slots.
        if (distanceSquare < MinDistanceSquare) return lastIndex;
        // The limit is 0.0625 * 10 = 0.625 square metres, a gap of about 0.79 m.
        continuesStrip = distanceSquare <= BreakDistanceSquare;
    }

    SkidMarkSection& section = Section(markIndex);
    section.Pos = lifted;
    section.Normal = normal;
    section.Colour = colour;
    section.LastIndex = continuesStrip ? lastIndex : NoSection;
    if (continuesStrip) {
        Join(section, Section(lastIndex));
        WriteQuad(section, Section(lastIndex));
    }
    // Returns the slot just filled and moves on, from 2047 back to 0.
    return std::exchange(markIndex, (markIndex + 1) % MaxSkidMarks);
}

void Skidmarks::Join(SkidMarkSection& section, SkidMarkSection& previous) const {
    // The direction of travel crossed with the surface normal points sideways along the ground. A
    // width of 0.5 puts each edge 0.25 m from the centre.
    const Vec3 across = Normalized(glm::cross(section.Pos - previous.Pos, section.Normal));
    section.Posl = section.Pos + across * SkidmarkWidth / 2.0f;
    section.Posr = section.Pos - across * SkidmarkWidth / 2.0f;
    section.Tangent = Vec4(across, 1.0f);

    // A strip's first section had no direction to take its edges from.
    if (previous.LastIndex != NoSection) return;
    previous.Tangent = section.Tangent;
    previous.Posl = section.Posl;
    previous.Posr = section.Posr;
}

void Skidmarks::WriteQuad(const SkidMarkSection& section, const SkidMarkSection& previous) {
    // The quad shares its slot number with the new section, so this has to run before markIndex
    // moves on.
    const std::uint32_t first = static_cast<std::uint32_t>(markIndex) * VerticesPerQuad;
    WriteEdge(first, previous, 0.0f);
    WriteEdge(first + 2, section, 1.0f);

    // Two triangles over the quad's four vertices. Slot 3 owns vertices 12 to 15 and gets 12, 14,
    // 13 and 14, 15, 13, stored from index 18.
    const std::array indices{first, first + 2, first + 1, first + 2, first + 3, first + 1};
    std::ranges::copy(indices, marksMesh->triangles.begin() + markIndex * IndicesPerQuad);
    meshUpdated = true;
}

// Writes the left and right vertex of one end of a quad. Neighbouring quads hold their own copies
// of the edge they share, so reusing one slot leaves the next quad whole.
void Skidmarks::WriteEdge(std::uint32_t firstVertex, const SkidMarkSection& section, float v) {
    for (const std::uint32_t side : {0u, 1u}) {
        const std::uint32_t vertex = firstVertex + side;
        marksMesh->vertices[vertex] = side == 0 ? section.Posl : section.Posr;
        marksMesh->normals[vertex] = section.Normal;
        marksMesh->tangents[vertex] = section.Tangent;
        marksMesh->colors[vertex] = section.Colour;
        marksMesh->uvs[vertex] = {static_cast<float>(side), v};
    }
}

}  // namespace Corvane
