#pragma once

#include "engine/core/event.h"
#include "engine/ui/controls/widget.h"
#include "engine/ui/layout/arranger.h"

namespace Engine {

class Image;
class LayoutRect;

/// Picks a number by dragging along its width, or with left and right.
class Slider : public Widget, public IArranger {
public:
    static void Describe(Type<Slider>& type);

    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;
    Ref<Image> fill;
    Ref<LayoutRect> handle;  ///< Travels the width of its parent.

    Event<float> onValueChanged;

    /// Keeps it within the range, and raises the event if that changes the value.
    void SetValue(float newValue);
    void SetValueSilently(float newValue);

    void Arrange() override;
    void PointAt(Vec2 point, bool isHeld) override;
    bool Nudge(glm::ivec2 direction) override;
    bool KeepsDrags() const override { return true; }

private:
    float Fraction() const;
};

}  // namespace Engine
