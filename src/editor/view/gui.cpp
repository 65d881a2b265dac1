/*
 * Wraps the set-up, frame cycle and shutdown of ImGui on SDL and OpenGL, with helpers for panels,
 * bold text and guarded edits. For each frame, events go to Handle, BeginFrame opens the frame,
 * widgets are declared, and Draw paints them.
 */
#include "editor/view/gui.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "engine/core/log.h"

namespace Editor {
namespace {

constexpr float FontPixels = 16.0f;

void Dress(ImGuiStyle& style) {
    style.FrameRounding = style.GrabRounding = style.PopupRounding = 4.0f;
    style.FramePadding = {6.0f, 4.0f};
    style.IndentSpacing = 14.0f;
    const auto paint = [&](ImColor color, std::initializer_list<ImGuiCol> parts) {
        for (const ImGuiCol part : parts) style.Colors[part] = color;
    };
    paint({0x16, 0x1d, 0x3a}, {ImGuiCol_WindowBg, ImGuiCol_PopupBg});
    paint({0x0d, 0x12, 0x26},
          {ImGuiCol_TitleBg, ImGuiCol_TitleBgActive, ImGuiCol_MenuBarBg, ImGuiCol_FrameBg});
    paint({0x2e, 0x3a, 0x6e}, {ImGuiCol_Header, ImGuiCol_Button, ImGuiCol_FrameBgHovered, ImGuiCol_Border});
    paint({0x46, 0x56, 0xa0}, {ImGuiCol_HeaderHovered, ImGuiCol_ButtonHovered});
    paint({0xff, 0xb6, 0x27}, {ImGuiCol_CheckMark, ImGuiCol_PlotLines});
    paint({0x9a, 0xa5, 0xcf}, {ImGuiCol_TextDisabled});
}

}  // namespace

Gui::Gui(Engine::Window& window, const Engine::AssetFolders& assets) {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Keeps ImGui from saving and restoring window layout in a file.
    io.IniFilename = nullptr;
    // The order counts: the first font is ImGui's default, and InBold takes the second by its
    // index.
    for (const char* font : {"fonts/Play-Regular.ttf", "fonts/Play-Bold.ttf"}) {
        io.Fonts->AddFontFromFileTTF(assets.Locate(font).c_str(), FontPixels);
    }
    Dress(ImGui::GetStyle());
    // Uses the current OpenGL context, so the window must have made one before this.
    ImGui_ImplSDL2_InitForOpenGL(window.Native(), SDL_GL_GetCurrentContext());
    if (!ImGui_ImplOpenGL3_Init("#version 300 es")) throw std::runtime_error("the editor cannot load OpenGL");
    SDL_StartTextInput();
}

// The backends are shut down before the context in which they keep their state.
Gui::~Gui() {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void Gui::Handle(const SDL_Event& event) {
    ImGui_ImplSDL2_ProcessEvent(&event);
}

void Gui::BeginFrame() {
    // The backends prepare the display size and input that NewFrame then uses.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
}

void Gui::Draw() {
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void Gui::Panel(const char* title, Engine::Vec2 corner, Engine::Vec2 size,
                const std::function<void()>& content) {
    // Set before Begin and in every frame, so panels follow the size of the window.
    ImGui::SetNextWindowPos({corner.x, corner.y});
    ImGui::SetNextWindowSize({size.x, size.y});
    if (ImGui::Begin(title, nullptr,
                     ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse))
        content();
    // ImGui wants End even when Begin returns false.
    ImGui::End();
}

void Gui::InBold(const std::function<void()>& content) {
    ImGui::PushFont(ImGui::GetIO().Fonts->Fonts[1]);
    content();
    ImGui::PopFont();
}

// Runs an edit and turns any std::exception into a logged error, so the frame being drawn goes on
// after a refusal.
void Attempt(const std::function<void()>& edit) {
    try {
        edit();
    } catch (const std::exception& refusal) {
        Engine::Log::Error("{}", refusal.what());
    }
}

}  // namespace Editor
