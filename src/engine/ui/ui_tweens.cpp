/*
 * Wraps Tween::To for common interface properties, through a member pointer where the whole field
 * moves and through a getter and setter elsewhere.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/opacity_group.h"

namespace Engine {

Tween TweenOpacity(OpacityGroup& group, float opacity, float seconds) {
    return Tween::To(group, &OpacityGroup::opacity, opacity, seconds);
}

Tween TweenColor(Image& image, const Color& color, float seconds) {
    return Tween::To(image, &Image::color, color, seconds);
}

Tween TweenAlpha(Image& image, float alpha, float seconds) {
    const auto get = [&image] { return image.color.a; };
    // Only the alpha is written, so the other channels can change in the meantime.
    const auto set = [&image](float next) { image.color.a = next; };
    return Tween::To(image, get, set, alpha, seconds);
}

Tween TweenAnchoredPosition(LayoutRect& rect, const Vec2& position, float seconds) {
    // The target is the object and not the rectangle, so the closures hold their own Ref to the
    // rectangle.
    const Ref<LayoutRect> moved = rect;
    const auto get = [moved] { return moved->anchoredPosition; };
    const auto set = [moved](const Vec2& next) { moved->anchoredPosition = next; };
    return Tween::To(rect.Object(), get, set, position, seconds);
}

}  // namespace Engine
