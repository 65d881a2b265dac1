/*
 * Makes the UI components known to the type registry, first what is shown or laid out, then the
 * controls. A new component of this kind needs its include and a place in one of the two lists.
 */
#include "engine/ui/register_ui.h"

#include "engine/scene/types/type_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/carousel.h"
#include "engine/ui/controls/drop_down.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/stack.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/opacity_group.h"

namespace Engine {

void RegisterUi(TypeRegistry& types) {
    types.Add<Canvas, LayoutRect, Stack, OpacityGroup, Image, Label>();
    types.Add<Button, Slider, Toggle, DropDown, ScrollView, Carousel>();
}

}  // namespace Engine
