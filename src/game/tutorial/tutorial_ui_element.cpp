/*
 * Makes a UI element known to the TutorialManager while it is enabled, and plays a looping
 * highlight on it on request. StartHighlight builds one round in the chosen style and loops it on
 * real time, so it keeps moving while the race is held. StopHighlight kills the loop and writes
 * back the values recorded in OnCreated. Every style ends its round at the resting values, so the
 * loop restarts without a jump.
 */
#include "game/tutorial/tutorial_ui_element.h"

#include "engine/core/log.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/opacity_group.h"
#include "engine/ui/ui_tweens.h"
#include "game/tutorial/tutorial_manager.h"

using namespace Engine;

void TutorialUIElement::Describe(Type<TutorialUIElement>& type) {
    type.Needs<OpacityGroup>();
    type.Heading("Identification");
    type.Field("elementID", &TutorialUIElement::elementID);
    type.Heading("Highlight Settings");
    type.Field("highlightType", &TutorialUIElement::highlightType);
    type.Heading("Flicker Settings");
    type.Field("flickerMinAlpha", &TutorialUIElement::flickerMinAlpha).Range(0.0f, 1.0f);
    type.Field("flickerDuration", &TutorialUIElement::flickerDuration);
    type.Heading("Pulse Settings");
    type.Field("pulseScale", &TutorialUIElement::pulseScale).Range(1.0f, 2.0f);
    type.Field("pulseDuration", &TutorialUIElement::pulseDuration);
    type.Heading("Color Pulse Settings");
    type.Field("highlightColor", &TutorialUIElement::highlightColor);
    type.Field("colorPulseDuration", &TutorialUIElement::colorPulseDuration);
    type.Command("Start Highlight", &TutorialUIElement::StartHighlight);
    type.Command("Stop Highlight", &TutorialUIElement::StopHighlight);
    type.Callable("SetHighlightType", &TutorialUIElement::SetHighlightType);
}

void TutorialUIElement::OnCreated() {
    _elementOpacityGroup = Object().GetOrAdd<OpacityGroup>();
    _image = Object().Get<Image>();
    // Recorded once, at creation. A scale or colour that other code sets later is lost at the next
    // StopHighlight.
    _originalScale = Object().LocalScale();
    if (_image) _originalColor = _image->color;
}

void TutorialUIElement::OnEnabled() {
    TutorialManager::RegisterElement(this);
}

void TutorialUIElement::OnDisabled() {
    TutorialManager::UnregisterElement(this);
    StopHighlight();
}

void TutorialUIElement::OnEdited() {
    // Fills in a blank ID only, so renaming the object later does not change an ID that tutorials
    // already refer to.
    if (elementID.empty()) elementID = Object().name;
}

void TutorialUIElement::StartHighlight() {
    // A second start would replace the only handle that StopHighlight has for killing the running
    // loop.
    if (_isHighlighting) return;
    _highlightSequence = OneRound().Looping(Loop::Restart).OnRealTime();
    _isHighlighting = true;
}

void TutorialUIElement::StopHighlight() {
    if (!_isHighlighting) return;
    _isHighlighting = false;
    // Killed before the values are restored, so that the loop cannot write over them. Opacity,
    // scale and colour are all reset whatever the style, so this need not know which of them the
    // loop changed.
    _highlightSequence.Kill();
    _elementOpacityGroup->opacity = 1.0f;
    Object().SetLocalScale(_originalScale);
    if (_image) _image->color = _originalColor;
}

void TutorialUIElement::SetHighlightType(HighlightType newType) {
    const bool wasHighlighting = _isHighlighting;
    // A running loop was built for the old style and would not follow a change of highlightType,
    // so it is stopped and then built anew.
    StopHighlight();
    highlightType = newType;
    if (wasHighlighting) StartHighlight();
}

Tween TutorialUIElement::OneRound() {
    switch (highlightType) {
        case HighlightType::Flicker: return Flicker();
        case HighlightType::SizePulse: return SizePulse();
        case HighlightType::ColorPulse: return ColorPulse();
        case HighlightType::Glow: return Glow();
    }
    return {};
}

Tween TutorialUIElement::Flicker() {
    const auto fade = [this](float opacity) {
        return TweenOpacity(*_elementOpacityGroup, opacity, flickerDuration);
    };
    // With the defaults, opacity falls from 1 to 0.2 in 0.5 seconds and rises again in 0.5, a
    // round of one second.
    return Tween::Sequence(*this).Append(fade(flickerMinAlpha)).Append(fade(1.0f));
}

Tween TutorialUIElement::SizePulse() {
    const auto grow = [this](float factor) {
        // Scales from the recorded size and not the current one, so repeated rounds do not add up.
        return TweenScale(Object(), _originalScale * factor, pulseDuration).WithEase(Ease::InOutSine);
    };
    return Tween::Sequence(*this).Append(grow(pulseScale)).Append(grow(1.0f));
}

Tween TutorialUIElement::ColorPulse() {
    if (!_image) {
        Log::Warning("[TutorialUIElement] {}: ColorPulse requires an Image component.", elementID);
        return {};
    }
    const auto tint = [this](Color color) {
        return TweenColor(*_image, color, colorPulseDuration).WithEase(Ease::InOutSine);
    };
    return Tween::Sequence(*this).Append(tint(highlightColor)).Append(tint(_originalColor));
}

Tween TutorialUIElement::Glow() {
    constexpr float PeakOpacity = 0.7f;
    constexpr float PeakScale = 1.1f;
    constexpr float HalfSeconds = 0.3f;
    // Each Join runs alongside the step before it, so opacity and scale move together: 0.3 seconds
    // out to 0.7 and 1.1 times, then 0.3 seconds back.
    return Tween::Sequence(*this)
        .Append(TweenOpacity(*_elementOpacityGroup, PeakOpacity, HalfSeconds))
        .Join(TweenScale(Object(), _originalScale * PeakScale, HalfSeconds))
        .Append(TweenOpacity(*_elementOpacityGroup, 1.0f, HalfSeconds))
        .Join(TweenScale(Object(), _originalScale, HalfSeconds));
}
