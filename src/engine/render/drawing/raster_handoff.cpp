#include "engine/render/drawing/raster_handoff.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/call_record.h"

namespace Engine {
namespace {

/// Fewer would cost more in beginning each batch than it gains by filling sooner: on the first track at
/// Medium a frame draws some 70,000 triangles, so about nine hand-offs.
constexpr std::size_t BatchTriangles = 8000;

/// The first batch of a picture, which the main thread draws while the rasteriser's threads stand idle.
constexpr std::size_t FirstBatchTriangles = 2000;

GLsync AsFence(void* fence) {
    return static_cast<GLsync>(fence);
}

}  // namespace

RasterHandoff::RasterHandoff(Gl::Rasteriser rasteriser)
    : inBatches_(rasteriser == Gl::Rasteriser::Software) {}

RasterHandoff::~RasterHandoff() {
    for (void* fence : waiting_) glDeleteSync(AsFence(fence));
}

void RasterHandoff::BeginPicture() {
    batch_ = FirstBatchTriangles;
}

void RasterHandoff::Drew(std::size_t triangles) {
    if (!inBatches_) return;
    unsent_ += triangles;
    if (unsent_ >= batch_) HandOver();
}

void RasterHandoff::HandOverRest() {
    if (unsent_ > 0) HandOver();
}

void RasterHandoff::HandOver() {
    void*& oldest = waiting_[oldest_];
    if (oldest && glClientWaitSync(AsFence(oldest), 0, 0) == GL_TIMEOUT_EXPIRED) return;
    glDeleteSync(AsFence(oldest));
    oldest = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    oldest_ = (oldest_ + 1) % waiting_.size();
    batch_ = BatchTriangles;
    unsent_ = 0;
    Gl::CallRecord::NoteFlush();
    glFlush();
}

}  // namespace Engine
