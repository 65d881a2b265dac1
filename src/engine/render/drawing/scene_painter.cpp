#include "engine/render/drawing/scene_painter.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/render/drawing/gizmo_pass.h"
#include "engine/render/environment.h"

namespace Engine {
namespace {

/// Room for a large level, so that no frame of it has to grow the lists.
constexpr std::size_t UsualPieces = 2048;

float DistanceToFarCorner(const Vec3& point, const Bounds& box) {
    return glm::length(glm::max(glm::abs(box.min - point), glm::abs(box.max - point)));
}

void StartDrawing() {
    glDisable(GL_DITHER);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void StopDrawing() {
    for (const GLenum feature : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND, GL_POLYGON_OFFSET_FILL})
        glDisable(feature);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace

ScenePainter::ScenePainter(const QualityPreset& preset, Gl::Rasteriser rasteriser)
    : preset_(preset),
      rasteriser_(rasteriser),
      shadows_(preset),
      surfaces_(preset, shadows_),
      handoff_(rasteriser) {
    opaque_.reserve(UsualPieces);
    blended_.reserve(UsualPieces);
}

void ScenePainter::Draw(const View& view, std::span<const Model> models, const Gizmos& gizmos,
                        const Gl::Viewport& viewport) {
    const ViewSetup setup(view, viewport.Aspect(), Environment::InForce(), preset_.viewDistance);
    StartDrawing();
    handoff_.BeginPicture();
    shadows_.Draw(setup, models, handoff_);
    Sort(setup, models);
    if (preset_.samples > 1) {
        DrawMultisampled(setup, models, gizmos, viewport);
    } else {
        DrawPasses(setup, models, gizmos, viewport);
        LetGoOfDepth(viewport);
    }
    StopDrawing();
}

void ScenePainter::DrawMultisampled(const ViewSetup& setup, std::span<const Model> models,
                                    const Gizmos& gizmos, const Gl::Viewport& viewport) {
    const Multisampling& multisampling = MultisamplingFor(viewport);
    DrawPasses(setup, models, gizmos, multisampling.samples.Whole());
    Resolve(multisampling, viewport);
    LetGoOf(multisampling.samples.Whole());
    LetGoOfDepth(viewport);
    viewport.Bind();
}

// Straight where GL can average the samples into the viewport itself, which spares a copy of every pixel.
void ScenePainter::Resolve(const Multisampling& multisampling, const Gl::Viewport& viewport) const {
    const Gl::Viewport samples = multisampling.samples.Whole();
    if (!multisampling.average) {
        ClearBeforeCopy(viewport);
        samples.CopyTo(viewport);
        return;
    }
    const Gl::Viewport average = multisampling.average->Whole();
    LetGoOf(average);
    samples.CopyTo(average);
    ClearBeforeCopy(viewport);
    average.CopyTo(viewport);
    LetGoOf(average);
}

// By the far corner, so that what is vast counts as behind: the ground is drawn after all that hides it,
// and the tyre marks before all that floats over them.
void ScenePainter::Sort(const ViewSetup& setup, std::span<const Model> models) {
    opaque_.clear();
    blended_.clear();
    const Frustum frustum(setup.toClip);
    for (const Model& model : models) {
        ForPiecesIn(frustum, model, [&](Piece piece) {
            piece.order = DistanceToFarCorner(setup.view.position, piece.bounds);
            if (!std::isnan(piece.order)) (model.IsOpaque() ? opaque_ : blended_).push_back(piece);
        });
    }
    std::ranges::sort(opaque_, std::less{}, &Piece::order);
    std::ranges::sort(blended_, std::greater{}, &Piece::order);
}

void ScenePainter::DrawPasses(const ViewSetup& setup, std::span<const Model> models, const Gizmos& gizmos,
                              const Gl::Viewport& target) {
    Clear(setup, target);
    surfaces_.Begin(setup);
    for (const Model& model : models) surfaces_.Prepare(model);
    for (const Piece& piece : opaque_) {
        surfaces_.Draw(piece);
        handoff_.Drew(piece.chunk->triangleCount);
    }
    handoff_.HandOverRest();

    if (setup.view.showsSky) sky_.Draw(setup, surfaces_);

    surfaces_.Begin(setup);
    for (const Piece& piece : blended_) surfaces_.Draw(piece);
    particles_.Draw(setup);
    DrawGizmos(gizmos, setup, target.size.y, surfaces_);
}

// The sky is a whole sphere behind everything, so where it is drawn no colour can be left over. A software
// rasteriser is spared writing every pixel twice; a GPU clears for nothing, and is kept from loading the
// last picture.
void ScenePainter::Clear(const ViewSetup& setup, const Gl::Viewport& target) const {
    if (setup.view.showsSky && rasteriser_ == Gl::Rasteriser::Software) {
        target.ClearDepth();
    } else {
        target.Clear();
    }
}

const ScenePainter::Multisampling& ScenePainter::MultisamplingFor(const Gl::Viewport& viewport) {
    const glm::ivec2 size = viewport.size;
    const unsigned format = Gl::StraightResolveFormat(viewport);
    if (multisampling_ && multisampling_->samples.Whole().size == size &&
        multisampling_->colorFormat == format)
        return *multisampling_;
    if (format != 0) {
        multisampling_.emplace(Multisampling{Gl::Framebuffer::Multisampled(size, preset_.samples, format),
                                             std::nullopt, format});
    } else {
        multisampling_.emplace(Multisampling{Gl::Framebuffer::Multisampled(size, preset_.samples, GL_RGBA8),
                                             Gl::Framebuffer::WithColor(size), 0});
    }
    return *multisampling_;
}

void ScenePainter::LetGoOf(const Gl::Viewport& target) const {
    if (rasteriser_ == Gl::Rasteriser::Gpu) target.Invalidate();
}

void ScenePainter::LetGoOfDepth(const Gl::Viewport& target) const {
    if (rasteriser_ == Gl::Rasteriser::Gpu) target.InvalidateDepth();
}

void ScenePainter::ClearBeforeCopy(const Gl::Viewport& target) const {
    if (rasteriser_ == Gl::Rasteriser::Gpu) target.Clear();
}

}  // namespace Engine
