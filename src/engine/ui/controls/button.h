/*
 * Turns a press on the widget into a click event that can be wired up.
 */
#pragma once

#include "engine/scene/wired_event.h"
#include "engine/ui/controls/widget.h"

namespace Engine {

class Button : public Widget {
public:
    static void Describe(Type<Button>& type);

    WiredEvent onClick;

    void Press() override { onClick.Raise(); }
};

}  // namespace Engine
