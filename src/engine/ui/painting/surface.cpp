/*
 * Answers what a plate or a text asks of the surface it is painted on: its final colour, its
 * scissor box, and whether it can be seen or is turned.
 */
#include "engine/ui/painting/surface.h"

#include "engine/scene/display.h"

namespace Engine {
namespace {

ScreenRect OnDisplay(const ScreenRect& rect) {
    return ScreenRect{Vec2(0.0f), Display::Size()}.Within(rect);
}

glm::ivec2 Rounded(Vec2 pixel) {
    // Clamping brings a clip without limits down to the display.
    return glm::clamp(glm::ivec2(RoundToInt(pixel.x), RoundToInt(pixel.y)), {}, Display::Size());
}

}  // namespace

Vec4 Surface::Paint(const Color& color) const {
    const Color tinted = color * tint;
    // Colour is clamped before it is multiplied by alpha: (1, 0.5, 0) at 0.5 becomes (0.5, 0.25,
    // 0, 0.5).
    return Vec4(Clamp01(tinted.r), Clamp01(tinted.g), Clamp01(tinted.b), 1.0f) * Clamp01(tinted.a);
}

glm::ivec4 Surface::Scissor() const {
    const glm::ivec2 corner = Rounded(clip.min);
    // Corner and size, not two corners; a clip that is inside out gets size 0.
    return {corner, glm::max(Rounded(clip.max) - corner, 0)};
}

bool Surface::Shows(const ScreenRect& extent) const {
    return !extent.IsEmpty() && !OnDisplay(clip).Within(extent).IsEmpty();
}

bool Surface::IsUpright() const {
    const glm::mat2& axes = placement.axes;
    // Mirrored axes do not count as upright either.
    return axes[0].x > 0.0f && axes[1].y > 0.0f && axes[0].y == 0.0f && axes[1].x == 0.0f;
}

}  // namespace Engine
