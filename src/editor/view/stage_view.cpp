/*
 * Fits the scene or the game into a rectangle of the editor's window and sorts out which input the
 * game may see. Place sets the viewport that both the mouse reports and Draw rely on, so it comes
 * first in a frame.
 */
#include "editor/view/stage_view.h"

#include <SDL.h>
#include <imgui.h>

#include "engine/input/input.h"
#include "engine/scene/display.h"

namespace Editor {

using namespace Engine;

namespace {

/// From the desktop's units and the top left to pixels and the bottom left.
Vec2 ToPixels(Vec2 point) {
    const ImGuiIO& io = ImGui::GetIO();
    // With a display 800 high and a scale of 2, the point (10, 100) becomes (20, 1400).
    return Vec2(point.x, io.DisplaySize.y - point.y) * io.DisplayFramebufferScale.x;
}

}  // namespace

void StageView::Place(Vec2 corner, Vec2 size) {
    // The viewport starts at its bottom left, hence the rectangle's lower edge.
    viewport_.corner = ToPixels({corner.x, corner.y + size.y});
    // A panel squeezed to nothing still leaves a viewport of one pixel.
    viewport_.size = glm::max(size * ImGui::GetIO().DisplayFramebufferScale.x, 1.0f);
    Display::Current().Resize(viewport_.size);
    if (!showsGame && !ImGui::GetIO().WantCaptureMouse) camera.Steer();
}

bool StageView::Intercept(const SDL_Event& event) const {
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
        // Only the press is held back. A release passes, so a key the game saw go down also comes
        // up.
        case SDL_KEYDOWN: return io.WantCaptureKeyboard || ImGui::IsMouseDown(ImGuiMouseButton_Right);
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The game gets the mouse from here in the view's pixels, so the event itself is
            // withheld in either mode.
            if (showsGame) ReportMouse(event);
            return true;
        case SDL_MOUSEWHEEL: return true;
        default: return false;
    }
}

void StageView::ReportMouse(const SDL_Event& event) const {
    using Kind = PointerEvent::Kind;
    const auto inView = [&](int x, int y) { return ToPixels(Vec2(x, y)) - Vec2(viewport_.corner); };
    if (event.type == SDL_MOUSEMOTION)
        return Input::Current().Report({Kind::Move, inView(event.motion.x, event.motion.y)});
    if (event.button.button != SDL_BUTTON_LEFT) return;

    const Vec2 point = inView(event.button.x, event.button.y);
    // A release counts outside the view too, so that a drag can end anywhere.
    if (event.type == SDL_MOUSEBUTTONUP) return Input::Current().Report({Kind::Up, point});
    // What the panels say of the pointer is a frame old, so the press is judged by its own place.
    const bool isInside = point == glm::clamp(point, Vec2(), Vec2(viewport_.size));
    // An open popup may lie over the view, and a press on it is not meant for the game.
    if (isInside && !ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopup))
        Input::Current().Report({Kind::Down, point});
}

void StageView::Draw() {
    showsGame ? painter_.Draw(viewport_)
              : Renderer::Current().Draw(camera.CurrentView(), viewport_, Gizmos::OfScene());
}

}  // namespace Editor
