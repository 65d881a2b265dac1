/*
 * A base for mesh tests that loads assets from text given in the test and measures the meshes that
 * result. Volume and normals together show whether a surface is closed and faces outwards.
 */
#pragma once

#include "engine/mesh/mesh_builder.h"
#include "engine/scene/assets/assets.h"
#include "support/harness.h"
#include "support/matchers.h"

namespace Testing {

class MeshFixture : public Test {
protected:
    /// Nothing for an asset that is refused.
    template <class T = Engine::Mesh>
    Engine::AssetRef<T> Load(std::string_view text, std::string_view extension = ".json") {
        // The counter gives each load a path of its own, so no two texts share a file.
        const std::string path = fmt::format("asset{}{}", ++count_, extension);
        game.WriteAsset(path, text);
        return Engine::Assets::Load<T>(path);
    }

    /// Comes out right only for a closed mesh whose every face looks outwards.
    static float Volume(const Engine::Mesh& mesh) {
        // Sums signed tetrahedra from one point to each triangle. The point lies outside the
        // bounds, so a missing or flipped face changes the sum.
        const Engine::Vec3 apex = mesh.bounds.min - Engine::Vec3(1, 2, 3);
        double volume = 0.0;
        for (std::size_t i = 0; i < mesh.triangles.size(); i += 3) {
            const auto corner = [&](std::size_t k) { return mesh.vertices[mesh.triangles[i + k]] - apex; };
            volume += glm::dot(corner(0), glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 6.0;
        }
        return static_cast<float>(volume);
    }

    static bool NormalsFollowFaces(const Engine::Mesh& mesh) {
        for (std::size_t i = 0; i < mesh.triangles.size(); i += 3) {
            const auto corner = [&](std::size_t k) { return mesh.vertices[mesh.triangles[i + k]]; };
            const Engine::Vec3 face = Engine::FaceNormal(corner(0), corner(1), corner(2));
            // Looks at the normal of the triangle's first corner only, and allows it to lean about
            // 37 degrees from the face.
            if (glm::dot(face, mesh.normals[mesh.triangles[i]]) < 0.8f) return false;
        }
        return true;
    }

    Harness game;

private:
    int count_ = 0;
};

}  // namespace Testing
