/*
 * A press flips the state and raises the event, while the mark follows by opacity at the next
 * Arrange, whoever set isOn.
 */
#include "engine/ui/controls/toggle.h"

#include "engine/ui/opacity_group.h"

namespace Engine {

void Toggle::Describe(Type<Toggle>& type) {
    type.Inherits<Widget>();
    type.Field("isOn", &Toggle::isOn);
    type.Field("mark", &Toggle::mark).Tooltip("Seen only while the toggle is on.");
}

void Toggle::SetOn(bool on) {
    if (std::exchange(isOn, on) != on) onValueChanged.Raise(on);
}

void Toggle::Arrange() {
    if (mark) mark->opacity = isOn ? 1.0f : 0.0f;
}

}  // namespace Engine
