/*
 * Adds the click event to the fields that Widget describes.
 */
#include "engine/ui/controls/button.h"

namespace Engine {

void Button::Describe(Type<Button>& type) {
    type.Inherits<Widget>();
    type.Field("onClick", &Button::onClick);
}

}  // namespace Engine
