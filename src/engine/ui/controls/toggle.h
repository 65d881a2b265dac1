#pragma once

#include "engine/core/event.h"
#include "engine/ui/controls/widget.h"
#include "engine/ui/layout/arranger.h"

namespace Engine {

class OpacityGroup;

/// Switches between on and off when pressed.
class Toggle : public Widget, public IArranger {
public:
    static void Describe(Type<Toggle>& type);

    bool isOn = false;
    Ref<OpacityGroup> mark;  ///< Seen only while it is on.

    Event<bool> onValueChanged;

    /// Raises the event if that is a change.
    void SetOn(bool on);

    void Arrange() override;
    void Press() override { SetOn(!isOn); }
};

}  // namespace Engine
