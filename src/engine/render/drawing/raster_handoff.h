#pragma once

#include <array>
#include <cstddef>

#include "engine/render/gl/rasteriser.h"

namespace Engine {

/// Hands the driver what has been drawn whenever a batch of triangles is complete. A software rasteriser
/// fills nothing before it is flushed, and the swap waits until all that was flushed is filled. Flushed
/// only at the swap, its threads would stand idle while the main thread shades and sorts a whole frame,
/// and the main thread would then stand idle while they fill it; handed over in batches, each batch is
/// filled while the next is drawn. A GPU is handed the frame whole at the swap, as it wants it.
class RasterHandoff {
public:
    explicit RasterHandoff(Gl::Rasteriser rasteriser);
    RasterHandoff(const RasterHandoff&) = delete;
    RasterHandoff& operator=(const RasterHandoff&) = delete;
    ~RasterHandoff();

    /// Starts a picture. Its first batch is smaller, since the rasteriser has nothing to do until then.
    void BeginPicture();

    /// Counts triangles just drawn, and hands over the batch once it is full and the driver has room. On a
    /// GPU, does nothing.
    void Drew(std::size_t triangles);

    /// Hands over what has been drawn since the last hand-off, however little, if the driver has room. On a
    /// GPU, does nothing.
    void HandOverRest();

private:
    /// Where the driver has room, flushes, and keeps a fence that tells when the batch is filled.
    void HandOver();

    /// Each batch that waits to be filled holds the driver's memory for it, so only so many may wait. The
    /// fences are the driver's, kept here untyped so that its header stays out of this one.
    std::array<void*, 3> waiting_{};
    bool inBatches_;          ///< Only on a software rasteriser.
    std::size_t oldest_ = 0;  ///< The place in waiting_ of the batch handed over first.
    std::size_t batch_ = 0;   ///< Triangles in the batch being drawn, as BeginPicture sets it.
    std::size_t unsent_ = 0;  ///< Triangles drawn since the last hand-off.
};

}  // namespace Engine
