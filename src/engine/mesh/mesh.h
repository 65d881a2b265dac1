#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/core/math.h"
#include "engine/scene/assets/asset.h"

namespace Engine {

using Color32 = glm::u8vec4;

/// Triangles to draw or to collide with. Seen from its front, a triangle runs clockwise.
class Mesh : public Asset {
public:
    /// Reads an OBJ file as it stands, in our space and winding. A vertex may carry a colour
    /// ("v x y z r g b"); a face without normals is flat.
    static std::shared_ptr<Mesh> Decode(const std::filesystem::path& file);

    std::vector<Vec3> vertices;

    // Each of these is empty, or has an entry for every vertex.
    std::vector<Vec3> normals;
    std::vector<Vec4> tangents;
    std::vector<Color32> colors;
    std::vector<Vec2> uvs;

    std::vector<std::uint32_t> triangles;  ///< Three vertex indices each.
    Bounds bounds;
};

}  // namespace Engine
