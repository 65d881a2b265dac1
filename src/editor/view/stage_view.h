#pragma once

#include "editor/view/free_camera.h"
#include "engine/app/frame_painter.h"
#include "engine/app/window.h"

namespace Editor {

/// The middle of the window: the scene with its gizmos from a free camera, or what the player would see.
class StageView {
public:
    bool showsGame = false;
    FreeCamera camera;

    /// In the desktop's units, from the top left. The game takes this for its whole display.
    void Place(Engine::Vec2 corner, Engine::Vec2 size);

    /// Hands the game the mouse in the view's own pixels. True for an event that is not the game's to see.
    bool Intercept(const SDL_Event& event) const;

    void Draw();

private:
    void ReportMouse(const SDL_Event& event) const;

    Engine::FramePainter painter_;
    Engine::Gl::Viewport viewport_{.size = {1, 1}};
};

}  // namespace Editor
