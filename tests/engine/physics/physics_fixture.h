/*
 * Supplies the scenes and the vector matcher that the physics tests share. Box and Sheet make
 * scenery without a Body; Crate adds a Body to a Box, and FloatingCrate takes gravity and damping
 * away from a Crate. The builders return references to what they have put in the world, so a test
 * can go on changing it before time moves on.
 */
#pragma once

#include "engine/physics/body.h"
#include "engine/physics/colliders/box_collider.h"
#include "engine/physics/colliders/mesh_collider.h"
#include "engine/physics/colliders/sphere_collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "support/harness.h"
#include "support/matchers.h"

namespace Testing {

// A NaN in the vector fails the match, since the comparison is then false.
MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, expected) <= tolerance;
}

struct PhysicsFixture : Test {
    using Vec3 = Engine::Vec3;

    static constexpr Vec3 CrateSize{1.8f, 0.8f, 4.2f};

    static Engine::BoxCollider& Box(const Vec3& position, const Vec3& size) {
        auto& box = Engine::World::Create("Box").Add<Engine::BoxCollider>();
        box.Object().SetPosition(position);
        box.size = size;
        return box;
    }

    /// A level square of no thickness, made of `cells` by `cells` pairs of triangles.
    static Engine::MeshCollider& Sheet(const Vec3& position, float size, int cells) {
        const auto mesh = std::make_shared<Engine::Mesh>();
        for (int cell = 0; cell < cells * cells; ++cell) {
            // This order of corners makes both triangles face up, on which casts from above
            // depend.
            for (const Vec3& corner :
                 {Vec3(0, 0, 0), {0, 0, 1}, {1, 0, 1}, {0, 0, 0}, {1, 0, 1}, {1, 0, 0}}) {
                // Gives the corner's place as a share of the square, which is then centred on the
                // origin. With 2 by 2 cells and a size of 10, cell 3 is column 1 of row 1, and its
                // far corner lands at (5, 0, 5).
                const Vec3 share = (Vec3(cell % cells, 0, cell / cells) + corner) / static_cast<float>(cells);
                // The index is the number of vertices before the push below, so the two lines
                // cannot change places. Corners are not shared: each cell has six vertices of its
                // own.
                mesh->triangles.push_back(static_cast<std::uint32_t>(mesh->vertices.size()));
                mesh->vertices.push_back((share - Vec3(0.5f, 0, 0.5f)) * size);
            }
        }
        for (const Engine::Vec3& vertex : mesh->vertices) mesh->bounds.Include(vertex);
        Engine::SceneObject& object = Engine::World::Create("Sheet");
        object.SetPosition(position);
        object.Add<Engine::MeshFilter>().mesh = mesh;
        return object.Add<Engine::MeshCollider>();
    }

    /// A body of a tonne, the size of a car.
    static Engine::Body& Crate(const Vec3& position, const Vec3& velocity = {}) {
        auto& body = Box(position, CrateSize).Object().Add<Engine::Body>();
        body.mass = 1000.0f;
        body.SetVelocity(velocity);
        return body;
    }

    // With neither gravity nor damping, its velocities change only through contacts, loads and the
    // test itself.
    static Engine::Body& FloatingCrate(const Vec3& position, const Vec3& velocity = {}) {
        Engine::Body& body = Crate(position, velocity);
        body.useGravity = false;
        body.angularDamping = 0.0f;
        return body;
    }

    // GoogleTest builds a new fixture for each test, and with it a new Harness.
    Harness game;
};

}  // namespace Testing
