#pragma once

#include <string_view>

#include "engine/input/pointer_event.h"
#include "support/harness.h"

namespace Testing {

/// The mouse or one finger, sending the events that a device would. Each call runs at least one frame.
/// Objects are named by path, and aimed at in their middle whether or not anything covers them.
class Pointer {
public:
    explicit Pointer(Harness& harness, int finger = Engine::PointerEvent::Mouse)
        : harness_(harness), finger_(finger) {}

    void Click(std::string_view path);
    void Down(std::string_view path);
    void Up() { Send(Engine::PointerEvent::Kind::Up); }

    /// `place` is in fractions of the object's rectangle, from its bottom left.
    void MoveTo(std::string_view path, Engine::Vec2 place = Engine::Vec2(0.5f));

    /// Goes down on the object, moves evenly by so many pixels (y upwards), and lets go.
    void Drag(std::string_view path, Engine::Vec2 pixels, float seconds = 0.3f);

    void TurnWheel(std::string_view path, float notches);

private:
    void Aim(std::string_view path, Engine::Vec2 place = Engine::Vec2(0.5f));
    void Send(Engine::PointerEvent::Kind kind, float scroll = 0.0f);

    Harness& harness_;
    int finger_;
    Engine::Vec2 position_;
};

}  // namespace Testing
