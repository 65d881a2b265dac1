#pragma once

#include <array>

namespace Engine {

// clang-format off
/// A key, a gamepad button or one direction of the stick. Each has a value from 0 to 1.
/// EnumNamed<Control> finds one by name.
enum class Control {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Up, Down, Left, Right, Space, Enter, Escape, Tab, Backspace, LeftShift, RightShift, LeftControl,
    RightControl, LeftAlt, RightAlt,
    PadSouth, PadEast, PadWest, PadNorth, PadStart, PadSelect, PadLeftShoulder, PadRightShoulder,
    PadLeftTrigger, PadRightTrigger, PadUp, PadDown, PadLeft, PadRight, PadStickUp, PadStickDown,
    PadStickLeft, PadStickRight,
};

constexpr auto EnumNames(Control) {
    return std::array{
        "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S",
        "T", "U", "V", "W", "X", "Y", "Z",
        "Up", "Down", "Left", "Right", "Space", "Enter", "Escape", "Tab", "Backspace", "LeftShift",
        "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
        "PadSouth", "PadEast", "PadWest", "PadNorth", "PadStart", "PadSelect", "PadLeftShoulder",
        "PadRightShoulder", "PadLeftTrigger", "PadRightTrigger", "PadUp", "PadDown", "PadLeft",
        "PadRight", "PadStickUp", "PadStickDown", "PadStickLeft", "PadStickRight",
    };
}
// clang-format on

inline constexpr std::size_t ControlCount = EnumNames(Control{}).size();
static_assert(ControlCount == static_cast<std::size_t>(Control::PadStickRight) + 1);

}  // namespace Engine
