#include "engine/render/gl/rasteriser.h"

#include <cstdlib>
#include <string_view>

#include <GLES3/gl3.h>

namespace Engine::Gl {
namespace {

/// Mesa's two software rasterisers name themselves in the renderer's name, as "llvmpipe (LLVM 15.0.6, 256
/// bits)" and "softpipe".
bool NamesSoftware(std::string_view renderer) {
    return renderer.find("llvmpipe") != std::string_view::npos ||
           renderer.find("softpipe") != std::string_view::npos;
}

}  // namespace

Rasteriser RasteriserInUse() {
    return RasteriserNamed(reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                           std::getenv("VELMORA_GPU_PATH"));
}

Rasteriser RasteriserNamed(const char* renderer, const char* gpuPath) {
    const bool forced = gpuPath && *gpuPath && std::string_view(gpuPath) != "0";
    if (forced || !renderer || !NamesSoftware(renderer)) return Rasteriser::Gpu;
    return Rasteriser::Software;
}

}  // namespace Engine::Gl
