/*
 * Declares the painting of one image; the surface is passed by copy.
 */
#pragma once

#include "engine/ui/painting/surface.h"

namespace Engine {

class Image;

void PaintImage(const Image& image, Surface surface, Overlay& overlay);

}  // namespace Engine
