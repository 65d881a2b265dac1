#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/layout/arranger.h"

namespace Engine {

/// A window on content that is longer than itself, moved by dragging or the wheel. Offsets are canvas
/// units from the content's left or top.
class ScrollView : public Component, public IArranger {
public:
    static void Describe(Type<ScrollView>& type);

    Ref<SceneObject> content;  ///< A child with a LayoutRect.
    Direction direction = Direction::Vertical;

    /// The player let go or turned the wheel, which would bring it to rest at this offset.
    Event<float> onFlung;

    float Offset() const { return offset_; }
    bool IsDragged() const { return isDragged_; }
    void GlideTo(float offset) { goal_ = offset; }
    void JumpTo(float offset) { offset_ = goal_ = offset; }

    void Drag(Vec2 pixels);
    void Release();
    void TurnWheel(float notches);

    void Arrange() override;

private:
    void OnFrame() override;
    void OnDisabled() override { isDragged_ = false; }

    void Fling(float restingOffset);
    float WithinContent(float offset) const;

    float offset_ = 0.0f;
    float goal_ = 0.0f;
    float lastOffset_ = 0.0f;
    float speed_ = 0.0f;  ///< Units a second, smoothed.
    bool isDragged_ = false;
};

}  // namespace Engine
