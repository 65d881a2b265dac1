#include "engine/render/renderer.h"

#include <stdexcept>

#include "engine/render/gl/framebuffer.h"

namespace Engine {
namespace {

Renderer* current = nullptr;

}  // namespace

struct Renderer::Passes {};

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

void Renderer::Draw(const View&, const Gl::Viewport& viewport, const Gizmos&) {
    viewport.Clear();
}

Picture Renderer::Photograph(const View& view, glm::ivec2 size) {
    const auto film = Gl::Framebuffer::WithColor(size);
    Draw(view, film.Whole());
    return film.Whole().Read();
}

}  // namespace Engine
