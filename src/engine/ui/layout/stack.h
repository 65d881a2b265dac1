#pragma once

#include "engine/scene/component.h"
#include "engine/ui/layout/arranger.h"

namespace Engine {

/// Puts its active children in a row from the left or a column from the top. They keep their own sizes,
/// and across the stack their own anchors and positions.
class Stack : public Component, public IArranger {
public:
    static void Describe(Type<Stack>& type);

    Direction direction = Direction::Vertical;
    float spacing = 0.0f;
    float padding = 0.0f;    ///< Before the first child and after the last.
    float alignment = 0.0f;  ///< 0 packs them at the start, 0.5 in the middle, 1 at the end.
    bool fitsContent = false;

    void Arrange() override;

private:
    float ContentLength(int axis) const;
};

}  // namespace Engine
