#pragma once

#include <optional>

#include "engine/render/drawing/surface_painter.h"

namespace Engine {

/// Fills whatever the opaque surfaces have left.
class SkyPass {
public:
    SkyPass();

    void Draw(const ViewSetup& setup, SurfacePainter& painter);

private:
    GpuMesh dome_;
    GpuMesh ornaments_;
    std::optional<Atmosphere> ornamentsAir_;  ///< What they were made for.
};

}  // namespace Engine
