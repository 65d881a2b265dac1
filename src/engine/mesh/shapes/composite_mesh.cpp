/*
 * Merges several meshes into one, each part adding its copies to a shared builder in list order.
 */
#include "engine/mesh/shapes/composite_mesh.h"

#include "engine/mesh/expect_within.h"

namespace Engine {

void MeshPart::Describe(Type<MeshPart>& type) {
    type.Field("mesh", &MeshPart::mesh);
    type.Field("position", &MeshPart::position);
    type.Field("rotation", &MeshPart::rotation);
    type.Field("scale", &MeshPart::scale);
    type.Field("color", &MeshPart::color);
    type.Field("copies", &MeshPart::copies);
    type.Field("stepRotation", &MeshPart::stepRotation);
    type.Field("step", &MeshPart::step);
    type.Field("mirrored", &MeshPart::mirrored);
}

void MeshPart::AddTo(MeshBuilder& builder) const {
    ExpectWithin("copies", copies, 1, 1000);
    if (!mesh) return;  // A model that cannot be read has been reported.
    Pose pose{position, FromEuler(rotation), scale};
    for (int i = 0; i < copies; ++i) {
        builder.AddMesh(*mesh, pose, color);
        // Mirrors the finished pose, so the steps of the mirrored copies run the opposite way in
        // x.
        if (mirrored) builder.AddMesh(*mesh, Mirrored(pose), color);
        // Multiplying on the left turns the whole pose about the composite's origin: a part at x =
        // 2 with 4 copies, a 90 degree step about y and no movement makes a ring of radius 2.
        pose = Pose{step, FromEuler(stepRotation)} * pose;
    }
}

void CompositeMesh::Describe(Type<CompositeMesh>& type) {
    type.Field("parts", &CompositeMesh::parts);
}

void CompositeMesh::OnLoaded() {
    MeshBuilder builder(*this);
    for (const MeshPart& part : parts) part.AddTo(builder);
}

}  // namespace Engine
