/*
 * Fits a fixed reference size to the display and enters each canvas in Ui while it is enabled.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/display.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui.h"

namespace Engine {

void Canvas::Describe(Type<Canvas>& type) {
    type.Needs<LayoutRect>();
    type.RunsInEditor();
    type.Field("sortOrder", &Canvas::sortOrder).Tooltip("A canvas with a higher order lies on top.");
}

// The smaller ratio wins: 1920 by 1200 gives min(1.5, 1.67) = 1.5, and so a Size of 1280 by 800.
float Canvas::PixelsPerUnit() {
    const Vec2 scale = Vec2(Display::Size()) / ReferenceSize;
    return std::min(scale.x, scale.y);
}

Vec2 Canvas::Size() {
    return Vec2(Display::Size()) / PixelsPerUnit();
}

void Canvas::OnEnabled() {
    Ui::Current().Add(*this);
}

void Canvas::OnDisabled() {
    Ui::Current().Remove(*this);
}

}  // namespace Engine
