#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Fades its object and all below it as one, and can shut them off from input. Nested groups combine.
class OpacityGroup : public Component {
public:
    static void Describe(Type<OpacityGroup>& type);

    float opacity = 1.0f;  ///< At 0 the branch is hidden: it neither takes input nor blocks it.
    bool interactable = true;
    bool blocksRaycasts = true;  ///< Off, pointers pass through to what lies behind.
};

}  // namespace Engine
