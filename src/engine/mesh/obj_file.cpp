/*
 * Reads an OBJ file into a mesh, with faces of any size split into triangles and each triangle
 * given vertices of its own. The library only parses; indices are checked here as they are used,
 * so a bad one ends the load with an error instead of a hole in the model.
 */
#include <fstream>

#include <tiny_obj_loader.h>

#include "engine/mesh/mesh_builder.h"
#include "engine/scene/files/content_error.h"

namespace Engine {
namespace {

Vec3 Entry(const std::vector<float>& values, int index) {
    const std::size_t first = 3 * static_cast<std::size_t>(index);
    // With 9 values, index 2 reads the last three and index 3 is refused.
    if (index < 0 || first + 3 > values.size()) throw ContentError("a face names a vertex that is not there");
    return {values[first], values[first + 1], values[first + 2]};
}

/// As a fan about its first corner.
void AddFace(MeshBuilder& builder, const tinyobj::attrib_t& data, std::span<const tinyobj::index_t> corners) {
    // Four corners give the triangles 0 1 2 and 0 2 3; fewer than three give none.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        const auto position = [&](std::size_t corner) {
            return Entry(data.vertices, corners[corner].vertex_index);
        };
        const Vec3 flat = FaceNormal(position(0), position(i - 1), position(i));
        const auto add = [&](std::size_t corner) {
            // The library marks a corner without a normal by a negative index.
            const int normal = corners[corner].normal_index;
            const Vec3 color = Entry(data.colors, corners[corner].vertex_index);
            return builder.AddVertex(position(corner),
                                     normal < 0 ? flat : Normalized(Entry(data.normals, normal)),
                                     {color.r, color.g, color.b});
        };
        // Braces evaluate from left to right, so the vertices are added in winding order.
        builder.Join({add(0), add(i - 1), add(i)});
    }
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Decode(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw ContentError("the file cannot be opened");

    tinyobj::attrib_t data;
    std::vector<tinyobj::shape_t> shapes;
    std::vector<tinyobj::material_t> materials;
    std::string warning;
    std::string error;
    // The library's own triangulation drops a face with a bad index, and we want to hear of it.
    if (!tinyobj::LoadObj(&data, &shapes, &materials, &warning, &error, &stream, nullptr, false))
        throw ContentError("{}", error.substr(0, error.find('\n')));

    auto mesh = std::make_shared<Mesh>();
    MeshBuilder builder(*mesh);
    for (const tinyobj::shape_t& shape : shapes) {
        // The indices of all faces lie in one row, so each face takes its count from the front and
        // leaves the rest to the next.
        std::span corners(shape.mesh.indices);
        for (const std::size_t count : shape.mesh.num_face_vertices) {
            AddFace(builder, data, corners.first(count));
            corners = corners.subspan(count);
        }
    }
    if (mesh->triangles.empty()) throw ContentError("the model has no faces");
    return mesh;
}

}  // namespace Engine
