#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace Engine {

class Image;
class LayoutRect;
class OpacityGroup;

// The group or the image is the target of these.
Tween TweenOpacity(OpacityGroup& group, float opacity, float seconds);
Tween TweenColor(Image& image, const Color& color, float seconds);
Tween TweenAlpha(Image& image, float alpha, float seconds);

/// Its target is the rectangle's object, as with TweenScale.
Tween TweenAnchoredPosition(LayoutRect& rect, const Vec2& position, float seconds);

}  // namespace Engine
