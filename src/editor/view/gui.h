#pragma once

#include <functional>

#include "engine/app/window.h"
#include "engine/core/math.h"
#include "engine/scene/assets/asset_folders.h"

namespace Editor {

/// Dear ImGui in the engine's window, dressed in the game's typeface and colours.
class Gui {
public:
    Gui(Engine::Window& window, const Engine::AssetFolders& assets);
    ~Gui();
    Gui(const Gui&) = delete;
    Gui& operator=(const Gui&) = delete;

    void Handle(const SDL_Event& event);
    void BeginFrame();
    void Draw();

    /// A panel that stays where it is put. The rectangle is in the desktop's units, from the top left.
    static void Panel(const char* title, Engine::Vec2 corner, Engine::Vec2 size,
                      const std::function<void()>& content);

    static void InBold(const std::function<void()>& content);
};

/// Makes an edit, and logs why if it is refused.
void Attempt(const std::function<void()>& edit);

}  // namespace Editor
