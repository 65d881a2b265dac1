/*
 * Keeps a value within its range and shows it as a fill amount and a handle position. Pointer and
 * directional input both go through SetValue, which raises the event only if the clamped value
 * differs; Arrange then carries the value over to the visuals.
 */
#include "engine/ui/controls/slider.h"

#include "engine/ui/image.h"
#include "engine/ui/layout/placement.h"
#include "engine/ui/layout_rect.h"

namespace Engine {
namespace {

constexpr float NudgesEndToEnd = 20.0f;

}  // namespace

void Slider::Describe(Type<Slider>& type) {
    type.Inherits<Widget>();
    type.Field("minValue", &Slider::minValue);
    type.Field("maxValue", &Slider::maxValue);
    type.Field("value", &Slider::value);
    type.Field("fill", &Slider::fill).Tooltip("Its fill amount follows the value.");
    type.Field("handle", &Slider::handle).Tooltip("Travels the width of its parent.");
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueSilently(newValue);
    if (value != before) onValueChanged.Raise(value);
}

// For code that sets the value without wanting onValueChanged raised.
void Slider::SetValueSilently(float newValue) {
    value = std::max(minValue, std::min(newValue, maxValue));
}

void Slider::Arrange() {
    if (fill) fill->fillAmount = Fraction();
    if (handle) handle->Pin(0, Fraction(), 0.0f);
}

void Slider::PointAt(Vec2 point, bool isHeld) {
    if (!isHeld) return;
    const Ref<SceneObject> rail = handle ? handle->Object().Parent() : nullptr;
    const Placement own = Placement::Of(Object());
    // The handle travels along its parent, which may be narrower than the slider, so the point is
    // measured there, by way of screen space.
    const Placement travel = rail ? Placement::Of(*rail) : own;
    SetValue(Blend(minValue, maxValue, travel.ToLocal(own.ToScreen(point)).x / travel.size.x));
}

bool Slider::Nudge(glm::ivec2 direction) {
    if (direction.x == 0) return false;
    // Rounds to the nearest of the 20 notches first: in a range of 0 to 10, 3.3 lies at 6.6,
    // rounds to 7, and a nudge to the right gives notch 8, a value of 4. SetValue stops it at the
    // ends.
    const float notch = std::round(Fraction() * NudgesEndToEnd) + static_cast<float>(direction.x);
    SetValue(Blend(minValue, maxValue, notch / NudgesEndToEnd));
    // Sideways input counts as used even at an end, where the value stays the same.
    return true;
}

float Slider::Fraction() const {
    return Clamp01((value - minValue) / (maxValue - minValue));
}

}  // namespace Engine
