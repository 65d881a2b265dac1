/*
 * Draws a profile along a route, one stretch of road between gaps at a time. Sweep gives each
 * profile edge a Strip and extends them all from section to section with the same two poses, which
 * is why neighbouring bands meet. Cap then closes both ends of the stretch, unless the cap colour
 * is clear.
 */
#include "engine/mesh/routes/swept_mesh.h"

#include "engine/mesh/expect_within.h"

namespace Engine {
namespace {

/// The band that one edge of the profile leaves behind. It shares vertices while its colour holds.
class Strip {
public:
    explicit Strip(const Profile::Edge& edge) : edge_(edge) {}

    void Extend(MeshBuilder& builder, const Pose& near, const Pose& far, float distance) {
        const Color& color = edge_.look.ColorAt(distance);
        // Empty at first, color_ equals no colour, so the first call adds its near pair. Later a
        // new pair is needed only where the colour changes; otherwise the last far pair is reused,
        // which requires `near` to be the previous `far`.
        const std::uint32_t back = color == color_ ? front_ : AddPair(builder, near, color);
        front_ = AddPair(builder, far, color);
        color_ = color;
        builder.Join({back, front_, front_ + 1});
        builder.Join({back, front_ + 1, back + 1});
    }

private:
    std::uint32_t AddPair(MeshBuilder& builder, const Pose& section, const Color& color) const {
        const Vec2 along = edge_.to - edge_.from;
        // Perpendicular to the edge after widening, not before: at width 2 the edge (1, 1) becomes
        // (2, 1), and (-1, 2) stands square to it.
        const Vec3 normal = section.rotation * Normalized({-along.y, along.x * section.scale.x, 0.0f});
        const std::uint32_t first = builder.AddVertex(section.ToWorld({edge_.from, 0.0f}), normal, color);
        builder.AddVertex(section.ToWorld({edge_.to, 0.0f}), normal, color);
        return first;
    }

    // Refers to the profile's own edge, so a strip must not outlive the profile's list.
    const Profile::Edge& edge_;
    std::optional<Color> color_;
    std::uint32_t front_ = 0;
};

}  // namespace

void SweptMesh::Describe(Type<SweptMesh>& type) {
    type.Inherits<RouteMesh>();
    type.Field("profile", &SweptMesh::profile).Required();
    type.Field("step", &SweptMesh::step);
}

void SweptMesh::OnLoaded() {
    ExpectWithin("step", step, 0.5f, 1000.0f);
    MeshBuilder builder(*this);
    for (const Route::Stretch road : Roads()) {
        Sweep(builder, road);
        if (profile->capColor.a > 0.0f) Cap(builder, road);
    }
}

std::vector<float> SweptMesh::Sections(Route::Stretch road) const {
    constexpr float Sliver = 0.25f;  // Of a step.
    std::vector<float> sections{road.from};
    // Multiples within a quarter step of an end are left out to avoid very thin bands. At step 4,
    // a road from 3.5 to 12.5 gets sections at 3.5, 8 and 12.5, without 4 and 12.
    const int last = FloorToInt(road.to / step - Sliver);
    for (int i = FloorToInt(road.from / step + Sliver) + 1; i <= last; ++i)
        sections.push_back(static_cast<float>(i) * step);
    sections.push_back(road.to);
    return sections;
}

void SweptMesh::Sweep(MeshBuilder& builder, Route::Stretch road) const {
    std::vector<Strip> strips(profile->Edges().begin(), profile->Edges().end());
    const std::vector<float> sections = Sections(road);
    Pose near = route->PoseAt(road.from);
    for (std::size_t i = 1; i < sections.size(); ++i) {
        const Pose far = route->PoseAt(sections[i]);
        // The colour is looked up halfway along the band, clear of any change that falls on a
        // section.
        for (Strip& strip : strips) strip.Extend(builder, near, far, (sections[i - 1] + sections[i]) / 2);
        near = far;
    }
}

void SweptMesh::Cap(MeshBuilder& builder, Route::Stretch road) const {
    // The outline is flat, so mirroring z moves none of its points and only turns the face round.
    const Pose facingOnwards{.scale = {1, 1, -1}};
    for (const std::vector<Vec2>& outline : profile->Outlines()) {
        builder.AddPolygon(outline, route->PoseAt(road.from), profile->capColor);
        builder.AddPolygon(outline, route->PoseAt(road.to) * facingOnwards, profile->capColor);
    }
}

}  // namespace Engine
