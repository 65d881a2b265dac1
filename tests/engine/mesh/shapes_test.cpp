/*
 * Builds meshes from short JSON or .obj texts and checks them by measurement rather than by lists
 * of vertices: the enclosed volume, normals against faces, bounds and colours. Load turns a text
 * into a mesh, or into something that tests false when the text is refused, and the log of game
 * then holds the reason. The other tests load the shipped files and texts that have to fail.
 */
#include "mesh_fixture.h"

using namespace Engine;
using Shapes = Testing::MeshFixture;

TEST_F(Shapes, AreClosedAndFaceOutwards) {
    // Sizes left out of a text fall back on defaults, which these volumes pin down too. In the
    // last case a wedge of 0.5 is stretched to 2 by its scale, three copies make 6, and mirroring
    // them makes 12.
    const std::pair<const char*, float> volumes[] = {
        {R"({"type": "BoxMesh", "size": [1, 2, 3]})", 6.0f},
        {R"({"type": "BoxMesh", "size": [1, 2, 3], "topScale": [0, 0]})", 2.0f},
        {R"({"type": "WedgeMesh", "size": [1, 2, 3]})", 3.0f},
        {R"({"type": "PrismMesh", "outline": [[1, 1], [2, 1], [2, 0], [0, 0], [0, 2], [1, 2]]})", 3.0f},
        {R"({"type": "CylinderMesh", "radius": 1, "sides": 48, "smooth": true})", Pi},
        {R"({"type": "CylinderMesh", "radius": 1, "sides": 48, "topScale": 0})", Pi / 3},
        {R"({"type": "SphereMesh", "radius": 1, "sides": 40, "rings": 24, "smooth": true})", 4 * Pi / 3},
        {R"({"type": "TorusMesh", "tubeRadius": 0.5, "arc": 180, "segments": 24, "sides": 32})", Pi * Pi / 4},
        {R"({"type": "CompositeMesh", "parts": [{"mesh": {"type": "WedgeMesh"}, "position": [3, 0, 0],
            "rotation": [10, 20, 30], "scale": [1, 4, 1], "copies": 3, "step": [0, 5, 0], "mirrored": true}]})",
         12.0f},
    };
    for (const auto& [text, volume] : volumes) {
        SCOPED_TRACE(text);
        const auto mesh = Load(text);
        ASSERT_TRUE(mesh);
        // The margin is relative, and needed because flat sides cut inside the curve: 48 sides
        // enclose about 3.133 of a unit circle's 3.142.
        EXPECT_NEAR(Volume(*mesh), volume, volume * 0.02f);
        EXPECT_TRUE(NormalsFollowFaces(*mesh));
    }
}

TEST_F(Shapes, AModelKeepsItsCoordinatesWindingAndColours) {
    const auto mesh = Load("v 0 0 0 1 0 0\nv 0 0 2 1 0 0\nv 1 0 2 1 0 0\nv 1 0 0 1 0 0\nf 1 2 3 4\n", ".obj");
    ASSERT_TRUE(mesh);
    // One face of four corners becomes two triangles, so six indices.
    EXPECT_THAT(mesh->triangles, SizeIs(6));
    EXPECT_EQ(mesh->bounds.max, Vec3(1, 0, 2));
    EXPECT_THAT(mesh->normals, Each(Axis::Up));
    EXPECT_THAT(mesh->colors, Each(Color32(255, 0, 0, 255)));
}

TEST_F(Shapes, EveryShippedMeshAndProfileLoads) {
    const std::vector<std::string> paths = Assets::Folders().List("meshes");
    ASSERT_THAT(paths, Not(IsEmpty()));
    for (const std::string& path : paths)
        EXPECT_TRUE(path.ends_with(".obj") ? Assets::Load<Mesh>(path) : Assets::Load<Asset>(path)) << path;
}

TEST_F(Shapes, WhatCannotBeBuiltIsRefusedWithOneError) {
    const std::array<const char*, 3> cases[] = {
        {R"({"type": "SphereMesh", "sides": 2000000000})", ".json", "'sides': expected 3 to 64"},
        {R"({"type": "BoxMesh", "size": [1e30, 1, 1]})", ".json", "reaches further"},
        {R"({"type": "PrismMesh", "outline": [[0, 0], [1, 0], [0, 1]]})", ".json", "clockwise"},
        {"v 0 0 0\nv 0 0 1\nv 1 0 0\nf 1 2 9\n", ".obj", "not there"},
        {"not a model", ".obj", "no faces"},
    };
    for (const auto& [text, extension, error] : cases) {
        // ElementsAre wants exactly one error, so one left over from the case before would fail
        // this one.
        game.log.lines.clear();
        EXPECT_FALSE(Load(text, extension));
        EXPECT_THAT(game.Errors(), ElementsAre(HasSubstr(error)));
    }
}
