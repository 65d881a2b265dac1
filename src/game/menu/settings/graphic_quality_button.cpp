/*
 * Switches a button between a normal and a selected look, either at once or by tweens of scale and
 * colour. SetSelected records the state, stops the running tweens and then has ShowLook apply the
 * look. The tween handles are kept so that a later change, or the object's destruction, can stop
 * them.
 */
#include "game/menu/settings/graphic_quality_button.h"

#include "engine/tween/object_tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

using namespace Engine;

void GraphicQualityButton::Describe(Type<GraphicQualityButton>& type) {
    type.Needs<Button>();
    type.Heading("Settings");
    type.Field("qualityLevel", &GraphicQualityButton::qualityLevel);
    type.Heading("Animation");
    type.Field("normalScale", &GraphicQualityButton::normalScale);
    type.Field("selectedScale", &GraphicQualityButton::selectedScale);
    type.Field("animationDuration", &GraphicQualityButton::animationDuration);
    type.Field("scaleEase", &GraphicQualityButton::scaleEase);
    type.Heading("Visual Feedback");
    type.Field("backgroundImage", &GraphicQualityButton::backgroundImage);
    type.Field("normalColor", &GraphicQualityButton::normalColor);
    type.Field("selectedColor", &GraphicQualityButton::selectedColor);
    type.Field("selectionIndicator", &GraphicQualityButton::selectionIndicator);
    type.Command("Preview Selected", &GraphicQualityButton::PreviewSelected);
    type.Command("Preview Normal", &GraphicQualityButton::PreviewNormal);
}

void GraphicQualityButton::OnCreated() {
    button = Object().Get<Button>();
}

void GraphicQualityButton::SetSelected(bool selected, bool animate) {
    // A repeated state is ignored, so a running animation is not restarted. As isSelected starts
    // false, a first call with false leaves the look as the scene has it.
    if (selected == isSelected) return;
    isSelected = selected;
    // The old tweens must go first, or they would keep writing scale and colour over the new look,
    // even over one set at once.
    KillTweens();
    ShowLook(selected, animate);
    if (button) button->interactable = !selected;
}

void GraphicQualityButton::ShowLook(bool selected, bool animate) {
    const Vec3 scale(selected ? selectedScale : normalScale);
    const Color color = selected ? selectedColor : normalColor;
    if (animate) {
        // Real time lets the animation run on while game time is stopped.
        scaleTween = TweenScale(Object(), scale, animationDuration).WithEase(scaleEase).OnRealTime();
        if (backgroundImage)
            colorTween =
                TweenColor(*backgroundImage, color, animationDuration).WithEase(Ease::OutQuad).OnRealTime();
    } else {
        Object().SetLocalScale(scale);
        if (backgroundImage) backgroundImage->color = color;
    }
    // The indicator has no tween: it switches at once even when the rest is animated.
    if (selectionIndicator) selectionIndicator->SetActive(selected);
}

void GraphicQualityButton::KillTweens() const {
    scaleTween.Kill();
    colorTween.Kill();
}
