#pragma once

#include "engine/core/math.h"

namespace Engine {

/// Something that the mouse or one finger did.
struct PointerEvent {
    /// Cancel lets go without meaning it, as when the window loses the focus.
    enum class Kind { Down, Move, Up, Cancel, Scroll };

    static constexpr int Mouse = -1;

    Kind kind = Kind::Move;
    Vec2 position;        ///< Pixels from the bottom left of the display.
    int pointer = Mouse;  ///< Or a finger's number.
    float scroll = 0.0f;  ///< Notches of the wheel, positive away from the player.
};

}  // namespace Engine
