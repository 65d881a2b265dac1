#pragma once

#include <array>

namespace Engine {

enum class Direction { Horizontal, Vertical };

constexpr auto EnumNames(Direction) {
    return std::array{"Horizontal", "Vertical"};
}

/// A component that sets up the elements below it. It is asked before they are used, parents first.
class IArranger {
public:
    virtual void Arrange() = 0;

protected:
    ~IArranger() = default;
};

}  // namespace Engine
