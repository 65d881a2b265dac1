/*
 * Keeps one scene painter and feeds it the models gathered for each view. The constructor puts the
 * renderer in a global that Current hands out, and the destructor empties it.
 */
#include "engine/render/renderer.h"

#include <stdexcept>

#include "engine/render/drawing/model_list.h"
#include "engine/render/drawing/scene_painter.h"
#include "engine/render/gl/framebuffer.h"
#include "engine/render/gl/rasteriser.h"

namespace Engine {
namespace {

Renderer* current = nullptr;

}  // namespace

struct Renderer::Passes {
    ModelList models;
    Gl::Rasteriser rasteriser = Gl::RasteriserInUse();
    // Empty until the first Draw, which knows the quality level.
    std::optional<ScenePainter> painter;
    int qualityLevel = 0;  ///< The painter's.
};

Renderer& Renderer::Current() {
    if (!current) throw std::runtime_error("there is no graphics device to draw with");
    return *current;
}

Renderer::Renderer() : passes_(std::make_unique<Passes>()) {
    current = this;
}

Renderer::~Renderer() {
    current = nullptr;
}

void Renderer::Draw(const View& view, const Gl::Viewport& viewport, const Gizmos& gizmos) {
    auto& [models, rasteriser, painter, qualityLevel] = *passes_;
    // A painter is built for one level, so a change of quality replaces it at the next Draw, which
    // is therefore slower.
    if (!painter || qualityLevel != Quality::Level()) {
        qualityLevel = Quality::Level();
        painter.emplace(QualityPresets[static_cast<std::size_t>(qualityLevel)], rasteriser);
    }
    painter->Draw(view, models.Gather(view.layers), gizmos, viewport);
}

Picture Renderer::Photograph(const View& view, glm::ivec2 size) {
    const auto film = Gl::Framebuffer::WithColor(size);
    // Draw leaves the film bound afterwards.
    Draw(view, film.Whole());
    return film.Whole().Read();
}

}  // namespace Engine
