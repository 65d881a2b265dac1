/*
 * Describes the label's text and the styling it inherits from TextStyle, under headings for layout
 * and effects.
 */
#include "engine/ui/label.h"

namespace Engine {

void Label::Describe(Type<Label>& type) {
    type.RunsInEditor();
    type.Field("text", &Label::text).Lines(3);
    // This and the other style fields are declared in TextStyle, so Field has to accept pointers
    // to members of a base class.
    type.Field("fontSize", &Label::fontSize);
    type.Field("bold", &Label::bold);
    type.Field("color", &Label::color);
    type.Heading("Layout");
    type.Field("alignment", &Label::alignment);
    type.Field("verticalAlignment", &Label::verticalAlignment);
    type.Field("overflow", &Label::overflow).Tooltip("What becomes of a line wider than the rectangle.");
    type.Field("letterSpacing", &Label::letterSpacing);
    // Relative to the font, so 1.5 at a size of 20 comes to 30.
    type.Field("lineSpacing", &Label::lineSpacing).Tooltip("In font sizes.");
    type.Field("equalWidthDigits", &Label::equalWidthDigits).Tooltip("Keeps a running number steady.");
    type.Heading("Outline and Shadow");
    type.Field("outlineWidth", &Label::outlineWidth);
    type.Field("outlineColor", &Label::outlineColor);
    type.Field("shadowColor", &Label::shadowColor);
    type.Field("shadowOffset", &Label::shadowOffset);
}

}  // namespace Engine
