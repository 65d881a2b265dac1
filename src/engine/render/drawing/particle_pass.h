#pragma once

#include <vector>

#include "engine/mesh/mesh.h"
#include "engine/render/drawing/view_setup.h"
#include "engine/render/gl/geometry.h"
#include "engine/render/gl/program.h"
#include "engine/render/particle_system.h"

namespace Engine {

/// Draws the particles of the whole Stage in one call, from far to near.
class ParticlePass {
public:
    ParticlePass();

    void Draw(const ViewSetup& setup);

private:
    struct Sprite {
        Vec3 centre;
        Vec3 across;  ///< From the centre to the middle of a side.
        Vec3 along;
        Color32 color;  ///< Premultiplied.
        float depth;
    };

    struct Vertex {
        Vec3 position;
        Vec2 corner;
        Color32 color;
    };

    void AddSprites(const ViewSetup& setup, const ParticleSystem& system);

    Gl::Program program_{"particle"};
    Gl::Geometry geometry_;
    std::vector<Sprite> sprites_;
    std::vector<Vertex> vertices_;
};

}  // namespace Engine
