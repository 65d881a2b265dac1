/*
 * Moves the scene view's camera from ImGui's mouse and keyboard state. Steer turns the angles
 * first and then moves along the new direction, while Face changes only the position.
 */
#include "editor/view/free_camera.h"

#include <algorithm>

#include <SDL.h>
#include <imgui.h>

namespace Editor {

using namespace Engine;

namespace {

constexpr float DegreesPerPixel = 0.2f;
constexpr float MetresPerNotch = 8.0f;
constexpr float Speed = 40.0f;  ///< m/s.
constexpr float HurryFactor = 5.0f;
constexpr float FacingDistance = 35.0f;

float Lever(SDL_Scancode positive, SDL_Scancode negative) {
    // Gives 1, 0 or -1; two opposite keys held together cancel out.
    return static_cast<float>(ImGui::IsKeyDown(positive) - ImGui::IsKeyDown(negative));
}

}  // namespace

void FreeCamera::Steer() {
    const ImGuiIO& io = ImGui::GetIO();
    // A wheel notch is a distance and is not scaled by time, unlike the flying below.
    Vec3 way = Axis::Forward * io.MouseWheel * MetresPerNotch;
    if (ImGui::IsMouseDown(ImGuiMouseButton_Right)) {
        // Pitch stops at straight up and straight down, so the view cannot tip over.
        angles_.x = std::clamp(angles_.x + io.MouseDelta.y * DegreesPerPixel, -90.0f, 90.0f);
        angles_.y += io.MouseDelta.x * DegreesPerPixel;
        const Vec3 levers{Lever(SDL_SCANCODE_D, SDL_SCANCODE_A), Lever(SDL_SCANCODE_E, SDL_SCANCODE_Q),
                          Lever(SDL_SCANCODE_W, SDL_SCANCODE_S)};
        way += levers * Speed * io.DeltaTime;
    }
    position_ += FromEuler(angles_) * way * (io.KeyShift ? HurryFactor : 1.0f);
}

void FreeCamera::Face(const Vec3& point) {
    // Stepping back 35 along the current view direction puts the point in the middle without
    // turning.
    position_ = point - CurrentView().Forward() * FacingDistance;
}

}  // namespace Editor
