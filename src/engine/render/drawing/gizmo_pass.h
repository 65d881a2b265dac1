#pragma once

#include "engine/render/drawing/surface_painter.h"
#include "engine/render/gizmos.h"

namespace Engine {

/// Draws gizmos in the scene, and faintly where the scene hides them.
void DrawGizmos(const Gizmos& gizmos, const ViewSetup& setup, int pixelsHigh, SurfacePainter& painter);

}  // namespace Engine
