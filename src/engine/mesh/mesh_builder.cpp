/*
 * Appends triangles, quads, outlines and whole meshes to one mesh, keeping its vertex arrays
 * equally long and its bounds up to date. Every vertex passes through AddPacked, which enforces
 * the limits on count and position, and every triangle through Join, which takes indices as they
 * are. Vertices therefore have to be added before they are joined. Poses that mirror reverse the
 * winding, so the methods that take a pose swap two corners to keep the front in front.
 */
#include "engine/mesh/mesh_builder.h"

#include <algorithm>

#include "engine/mesh/mirrors.h"
#include "engine/scene/files/content_error.h"

namespace Engine {
namespace {

// Cutting ears tests points against corners again for each cut, so the work grows with about the
// cube of this number.
constexpr std::size_t MostOutlinePoints = 128;

Color32 Tinted(Color32 color, const Color& tint) {
    const auto scale = [](std::uint8_t channel, float factor) {
        // Clamped so that a bright tint cannot wrap round, and rounded to the nearest: 255 at a
        // factor of 0.5 gives 128.
        return static_cast<std::uint8_t>(Clamp01(channel * factor / 255.0f) * 255.0f + 0.5f);
    };
    return {scale(color.r, tint.r), scale(color.g, tint.g), scale(color.b, tint.b), scale(color.a, tint.a)};
}

/// Above 0 when the way from `a` through `b` to `c` bends to the right.
float RightTurn(Vec2 a, Vec2 b, Vec2 c) {
    // Twice the signed area of the triangle: (0, 0), (0, 1), (1, 1) gives 1.
    return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
}

/// A corner of a clockwise outline that can be cut off without cutting through the rest.
bool IsEar(std::span<const Vec2> outline, Vec2 a, Vec2 b, Vec2 c) {
    const auto isInTheWay = [&](Vec2 point) {
        // Points are compared by place, so a repeat of a corner elsewhere in the outline does not
        // block the ear; a point on its edge does.
        return point != a && point != b && point != c && RightTurn(a, b, point) >= 0.0f &&
               RightTurn(b, c, point) >= 0.0f && RightTurn(c, a, point) >= 0.0f;
    };
    const float turn = RightTurn(a, b, c);
    // A corner without a turn counts as an ear so that straight or doubled points get removed.
    return turn == 0.0f || (turn > 0.0f && std::ranges::none_of(outline, isInTheWay));
}

}  // namespace

Vec3 FaceNormal(const Vec3& a, const Vec3& b, const Vec3& c) {
    return Normalized(glm::cross(b - a, c - a) * 100.0f);  // Scaled so that a face of 1 mm2 still counts.
}

Pose Mirrored(const Pose& pose) {
    const Vec3 flip{-1, 1, 1};
    // Mirroring in x keeps turns about the x axis and reverses those about y and z.
    const Quat& turn = pose.rotation;
    return {pose.position * flip, Quat(turn.w, turn.x, -turn.y, -turn.z), pose.scale * flip};
}

void MeshBuilder::Reserve(std::size_t vertexCount) {
    // Only room is limited here; exceeding the count is refused when a vertex is added.
    const std::size_t count = std::min(vertexCount, MostVertices);
    mesh_.vertices.reserve(count);
    mesh_.normals.reserve(count);
    mesh_.colors.reserve(count);
    mesh_.triangles.reserve(count + count / 2);  // Six indices to a quad's four vertices.
}

std::uint32_t MeshBuilder::AddVertex(const Vec3& position, const Vec3& normal, const Color& color) {
    return AddPacked(position, normal, Tinted(Color32(255), color));
}

std::uint32_t MeshBuilder::AddPacked(const Vec3& position, const Vec3& normal, Color32 color) {
    if (mesh_.vertices.size() >= MostVertices) throw ContentError("has more than {} vertices", MostVertices);
    // Written as a negated test so that NaN, which fails every comparison, is refused too.
    if (!(std::abs(position.x) <= Reach && std::abs(position.y) <= Reach && std::abs(position.z) <= Reach))
        throw ContentError("reaches further than {} m", Reach);
    mesh_.vertices.push_back(position);
    mesh_.normals.push_back(normal);
    mesh_.colors.push_back(color);
    mesh_.bounds.Include(position);
    return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
}

void MeshBuilder::Join(const std::array<std::uint32_t, 3>& triangle) {
    for (const std::uint32_t corner : triangle) mesh_.triangles.push_back(corner);
}

void MeshBuilder::AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const Color& color) {
    const Vec3 normal = FaceNormal(a, b, c);
    if (a == b || b == c || c == a) return;
    Join({AddVertex(a, normal, color), AddVertex(b, normal, color), AddVertex(c, normal, color)});
}

void MeshBuilder::AddQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Color& color) {
    const Vec3 normal = FaceNormal(a, b, c);
    // Halves more than about 2.6 degrees apart cannot share a normal. A half without area has a
    // zero normal and also ends up here, where AddTriangle drops coinciding corners.
    if (glm::dot(normal, FaceNormal(a, c, d)) < 0.999f) {
        AddTriangle(a, b, c, color);
        AddTriangle(a, c, d, color);
        return;
    }
    const std::uint32_t first = AddVertex(a, normal, color);
    for (const Vec3& corner : {b, c, d}) AddVertex(corner, normal, color);
    Join({first, first + 1, first + 2});
    Join({first, first + 2, first + 3});
}

void MeshBuilder::AddPolygon(std::span<const Vec2> outline, const Pose& pose, const Color& color) {
    if (outline.size() > MostOutlinePoints)
        throw ContentError("an outline has more than {} points", MostOutlinePoints);
    const auto place = [&](Vec2 point) { return pose.ToWorld({point, 0.0f}); };
    std::vector<Vec2> rest(outline.begin(), outline.end());
    // Starts over after each cut, since the neighbours may have become ears. It ends with two
    // points left, or when a full pass finds no ear, as can happen if the outline crosses itself.
    for (std::size_t i = 0; rest.size() >= 3 && i < rest.size();) {
        Vec2 a = rest[(i + rest.size() - 1) % rest.size()];
        Vec2 c = rest[(i + 1) % rest.size()];
        if (!IsEar(rest, a, rest[i], c)) {
            ++i;
            continue;
        }
        // Swapped only after the ear test, which relies on the clockwise order.
        if (Mirrors(pose)) std::swap(a, c);
        if (RightTurn(a, rest[i], c) != 0.0f) AddTriangle(place(a), place(rest[i]), place(c), color);
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
        i = 0;
    }
}

void MeshBuilder::AddMesh(const Mesh& part, const Pose& pose, const Color& tint) {
    const bool mirrors = Mirrors(pose);
    // Normals scale by the inverse; this is that, multiplied through so that a scale of 0 does no harm.
    const Vec3 s = pose.scale;
    // A scale of (2, 1, 1) gives the direction (1, 2, 2), the same as (0.5, 1, 1). When mirroring,
    // the products carry the wrong sign, which the negative factor turns back.
    const Vec3 normalScale = Normalized(Vec3(s.y * s.z, s.z * s.x, s.x * s.y) * (mirrors ? -1e3f : 1e3f));
    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (std::size_t i = 0; i < part.vertices.size(); ++i) {
        // Reads a normal and a colour for each vertex, so the part must have both.
        AddPacked(pose.ToWorld(part.vertices[i]), pose.rotation * Normalized(normalScale * part.normals[i]),
                  Tinted(part.colors[i], tint));
    }
    for (std::size_t i = 0; i < part.triangles.size(); i += 3) {
        const std::uint32_t* corners = &part.triangles[i];
        // The part's indices count from its own start: added after 40 vertices, its corner 3
        // becomes 43.
        Join({first + corners[0], first + corners[mirrors ? 2 : 1], first + corners[mirrors ? 1 : 2]});
    }
}

}  // namespace Engine
