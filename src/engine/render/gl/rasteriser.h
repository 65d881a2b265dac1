#pragma once

namespace Engine::Gl {

/// What fills the pixels, as far as it changes the fastest way to draw. A software rasteriser fills them on
/// the processor's cores, and gains by being handed a frame in batches and by being spared a clear that the
/// sky will overwrite. A GPU gains by neither, and a phone's loses by both: it draws a frame tile by tile in
/// memory on the chip, so a flush in mid-frame makes it write out every tile and read it back, and a
/// picture that does not begin with a clear makes it load the last one into the tiles first.
enum class Rasteriser {
    Gpu,
    Software,
};

/// The current context's: RasteriserNamed with its renderer's name and VELMORA_GPU_PATH.
Rasteriser RasteriserInUse();

/// What a driver whose renderer has this name (GL_RENDERER, or null where it gives none) fills the pixels
/// with. A `gpuPath` set to anything but "" or "0" has a software rasteriser drawn on as a GPU would be, so
/// that the GPU's way can be tried without one.
Rasteriser RasteriserNamed(const char* renderer, const char* gpuPath);

}  // namespace Engine::Gl
