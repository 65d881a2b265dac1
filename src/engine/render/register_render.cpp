/*
 * Makes the assets and components of rendering known to a type registry, in three groups: assets,
 * what is seen or sees, and camera control. A new type needs its own entry here to be in the
 * registry.
 */
#include "engine/render/register_render.h"

#include "engine/render/camera.h"
#include "engine/render/cameras/camera_director.h"
#include "engine/render/cameras/camera_noise.h"
#include "engine/render/cameras/chase_body.h"
#include "engine/render/cameras/line_of_sight.h"
#include "engine/render/cameras/orbital_body.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"

namespace Engine {

void RegisterRender(TypeRegistry& types) {
    types.Add<Material, RenderTexture>();
    types.Add<Camera, Environment, MeshRenderer, ParticleSystem>();
    types.Add<CameraDirector, VirtualCamera, ChaseBody, OrbitalBody, CameraNoise, LineOfSight>();
}

}  // namespace Engine
