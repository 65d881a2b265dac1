/*
 * Describes the image's fields, their tooltips and their grouping under headings; it holds no
 * drawing code.
 */
#include "engine/ui/image.h"

namespace Engine {

void Image::Describe(Type<Image>& type) {
    type.RunsInEditor();
    type.Field("picture", &Image::picture);
    type.Field("fit", &Image::fit).Tooltip("Fit and Cover keep the picture's proportions.");
    type.Field("color", &Image::color);
    // The range belongs to the description: the field is a plain float, which code can set beyond
    // it.
    type.Field("fillAmount", &Image::fillAmount).Range(0, 1).Tooltip("The share shown, from the left.");
    type.Field("blocksRaycasts", &Image::blocksRaycasts).Tooltip("Shields the controls behind it.");
    type.Heading("Shape");
    // A product, not a blend towards this colour: 0.5 here over 0.8 in `color` gives 0.4 at the
    // far edge.
    type.Field("gradient", &Image::gradient).Tooltip("Multiplies the colour at the bottom edge.");
    type.Field("gradientRunsRight", &Image::gradientRunsRight).Tooltip("At the right edge instead.");
    type.Field("cornerRadius", &Image::cornerRadius);
    type.Field("borderWidth", &Image::borderWidth);
    type.Field("borderColor", &Image::borderColor);
    type.Heading("Shadow");
    type.Field("shadowColor", &Image::shadowColor);
    type.Field("shadowOffset", &Image::shadowOffset);
    type.Field("shadowBlur", &Image::shadowBlur);
}

}  // namespace Engine
