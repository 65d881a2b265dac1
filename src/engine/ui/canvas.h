#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// The root of a tree of UI elements. It covers the screen, and scales so that the whole reference size
/// always fits: a screen of another shape makes it wider or higher than that.
class Canvas : public Component {
public:
    static void Describe(Type<Canvas>& type);

    static constexpr Vec2 ReferenceSize{1280.0f, 720.0f};

    static float PixelsPerUnit();
    static Vec2 Size();

    int sortOrder = 0;  ///< A higher one lies on top.

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace Engine
