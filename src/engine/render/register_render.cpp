#include "engine/render/register_render.h"

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"

namespace Engine {

void RegisterRender(TypeRegistry& types) {
    types.Add<Material, RenderTexture>();
    types.Add<Camera, Environment, MeshRenderer, ParticleSystem>();
}

}  // namespace Engine
