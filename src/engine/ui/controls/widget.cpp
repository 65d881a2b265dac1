/*
 * Keeps a control listed with the current Ui while it is enabled, and describes the fields that
 * the controls share.
 */
#include "engine/ui/controls/widget.h"

#include "engine/ui/layout_rect.h"
#include "engine/ui/ui.h"

namespace Engine {

void Widget::Describe(Type<Widget>& type) {
    type.Needs<LayoutRect>();
    type.RunsInEditor();
    type.Field("interactable", &Widget::interactable);
    type.Field("focusable", &Widget::focusable).Tooltip("Off for controls shown while the arrows drive.");
    type.Field("takesFocus", &Widget::takesFocus).Tooltip("Whenever it appears or turns interactable.");
    type.Field("disabledTint", &Widget::disabledTint)
        .Tooltip("Multiplies its colours while not interactable.");
}

// An override has to call this one too, or the Ui is not told of the control.
void Widget::OnEnabled() {
    Ui::Current().Add(*this);
}

void Widget::OnDisabled() {
    Ui::Current().Remove(*this);
}

}  // namespace Engine
