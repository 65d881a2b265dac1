/*
 * Fills the pop-up panel with text and moves it between its resting place and a point off to one
 * side. AnimateIn activates the object, places it outside and slides it in, while AnimateOut
 * slides it away and then deactivates it. Both routines last as long as the slide, with the fade
 * running beside it unawaited. Hide skips the movement for a pop-up that is cut short.
 */
#include "game/tutorial/tutorial_visual.h"

#include "engine/ui/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/opacity_group.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_tweens.h"

using namespace Engine;

void TutorialVisual::Describe(Type<TutorialVisual>& type) {
    type.Needs<LayoutRect>();
    type.Heading("UI References");
    type.Field("titleText", &TutorialVisual::titleText);
    type.Field("descriptionText", &TutorialVisual::descriptionText);
    type.Field("waitHint", &TutorialVisual::waitHint)
        .Tooltip("Shown only on a pop-up that waits for the player, which is one without autoClose.");
    type.Field("panelOpacityGroup", &TutorialVisual::panelOpacityGroup);
    type.Heading("Animation Settings");
    type.Field("slideDirection", &TutorialVisual::slideDirection);
    type.Field("slideInEase", &TutorialVisual::slideInEase);
    type.Field("slideOutEase", &TutorialVisual::slideOutEase);
    type.Callable("SetSlideDirection", &TutorialVisual::SetSlideDirection);
}

void TutorialVisual::OnCreated() {
    _panelRect = Object().Get<LayoutRect>();
    if (!panelOpacityGroup) panelOpacityGroup = Object().GetOrAdd<OpacityGroup>();
}

void TutorialVisual::OnEdited() {
    if (!panelOpacityGroup) panelOpacityGroup = Object().Get<OpacityGroup>();
}

void TutorialVisual::SetContent(std::string_view title, std::string_view description) {
    if (titleText) titleText->SetText(title);
    if (descriptionText) descriptionText->SetText(description);
}

void TutorialVisual::SetWaitsForPlayer(bool waits) {
    if (waitHint) waitHint->SetActive(waits);
}

Routine TutorialVisual::AnimateIn(float duration) {
    Object().SetActive(true);
    // Comes after activation and before GetOffScreenPosition, which reads the panel's width and
    // height and needs them up to date.
    Ui::UpdateLayout();
    if (_panelRect) _panelRect->anchoredPosition = GetOffScreenPosition();
    if (panelOpacityGroup) {
        panelOpacityGroup->opacity = 0.0f;
        // Fades in over the first half of the slide: 0.25 seconds of a 0.5 second one.
        TweenOpacity(*panelOpacityGroup, 1.0f, duration * 0.5f).OnRealTime();
    }
    co_await Slide(_centerPosition, duration, slideInEase);
}

Routine TutorialVisual::AnimateOut(float duration) {
    // Waits out the first half and fades during the second, so a 0.5 second slide starts to fade
    // at 0.25 and both end together.
    if (panelOpacityGroup)
        TweenOpacity(*panelOpacityGroup, 0.0f, duration * 0.5f).WithDelay(duration * 0.5f).OnRealTime();
    co_await Slide(GetOffScreenPosition(), duration, slideOutEase);
    // Must follow the awaited slide, or the panel would vanish before it had moved.
    Object().SetActive(false);
}

void TutorialVisual::Hide() {
    _currentTween.Kill();
    if (panelOpacityGroup) panelOpacityGroup->opacity = 0.0f;
    Object().SetActive(false);
}

Tween TutorialVisual::Slide(Vec2 position, float duration, Ease ease) {
    if (_panelRect)
        _currentTween = TweenAnchoredPosition(*_panelRect, position, duration).WithEase(ease).OnRealTime();
    return _currentTween;
}

Vec2 TutorialVisual::GetOffScreenPosition() const {
    constexpr float Margin = 100.0f;
    if (!_panelRect) return {};
    // A whole panel size plus the margin. For a 400 by 200 panel resting at (0, 0), this is (500,
    // 300), so Left starts at (-500, 0) and Top at (0, 300).
    const Vec2 away = Vec2(_panelRect->Width(), _panelRect->Height()) + Margin;
    switch (slideDirection) {
        case AnimationDirection::Right: return {away.x, _centerPosition.y};
        case AnimationDirection::Top: return {_centerPosition.x, away.y};
        case AnimationDirection::Bottom: return {_centerPosition.x, -away.y};
        default: return {-away.x, _centerPosition.y};
    }
}
