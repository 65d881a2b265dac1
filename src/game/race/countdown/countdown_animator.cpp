/*
 * Plays the steps of a countdown on one label, as coroutines that the caller awaits one after
 * another. ShowText must come first, since it activates the label and makes sure of the opacity
 * group that the animations use without a check; HideText ends the run. The steps share the
 * label's scale and opacity, so two of them running at once would overwrite each other's values.
 */
#include "game/race/countdown/countdown_animator.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/object_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/opacity_group.h"
#include "engine/ui/ui_tweens.h"

using namespace Engine;

namespace {

constexpr float GoScaleFactor = 1.2f;
constexpr float PunchSize = 0.3f;
constexpr float PunchSeconds = 0.3f;
constexpr int PunchVibrato = 5;
constexpr float PunchElasticity = 0.5f;

}  // namespace

void CountdownAnimator::Describe(Type<CountdownAnimator>& type) {
    type.Heading("UI References");
    type.Field("countdownText", &CountdownAnimator::countdownText);
    type.Field("countdownOpacityGroup", &CountdownAnimator::countdownOpacityGroup);
    type.Heading("Animation Settings");
    type.Field("scaleAnimationDuration", &CountdownAnimator::scaleAnimationDuration);
    type.Field("maxScale", &CountdownAnimator::maxScale);
    type.Field("scaleEase", &CountdownAnimator::scaleEase);
    type.Field("fadeInDuration", &CountdownAnimator::fadeInDuration);
    type.Field("fadeOutDuration", &CountdownAnimator::fadeOutDuration);
    type.Heading("Audio");
    type.Field("countSound", &CountdownAnimator::countSound);
    type.Field("goSound", &CountdownAnimator::goSound);
    type.Field("audioSource", &CountdownAnimator::audioSource);
}

void CountdownAnimator::FindOpacityGroup() {
    // A group that is already assigned is kept; otherwise the label's own is used, or added if it
    // has none.
    if (!countdownOpacityGroup && countdownText)
        countdownOpacityGroup = countdownText->Object().GetOrAdd<OpacityGroup>();
}

void CountdownAnimator::OnDestroyed() {
    // The tweens run on the label and on its group, so they are stopped for each of the two
    // targets.
    if (countdownText) Tweens::Kill(countdownText->Object());
    if (countdownOpacityGroup) Tweens::Kill(*countdownOpacityGroup);
}

void CountdownAnimator::ShowText() {
    if (!countdownText) return;
    countdownText->Object().SetActive(true);
    FindOpacityGroup();  // An animator on the hidden label itself has not been created yet.
    // Transparent from the start, so the label's old text does not flash up before the first
    // pop-in.
    countdownOpacityGroup->opacity = 0.0f;
}

void CountdownAnimator::HideText() {
    if (countdownText) countdownText->Object().SetActive(false);
}

Routine CountdownAnimator::AnimateNumber(std::string number, float holdDuration) {
    countdownText->SetText(number);
    PlayCountSound();
    co_await PopIn(maxScale, scaleEase);
    // The hold includes the pop-in but not the fade-out. With a hold of 1 second and the default
    // durations, 0.3 of pop-in, 0.7 of waiting and 0.3 of fading make 1.3 seconds. A hold no
    // longer than the pop-in goes straight to the fade.
    if (holdDuration > scaleAnimationDuration) co_await GameSeconds(holdDuration - scaleAnimationDuration);
    co_await TweenOpacity(*countdownOpacityGroup, 0.0f, fadeOutDuration);
}

Routine CountdownAnimator::AnimateGoText(float holdDuration) {
    countdownText->SetText("GO!");
    PlayGoSound();
    // Pops larger than a number does, to 1.5 * 1.2 = 1.8 by default. The punch is appended, so it
    // starts only once the label has reached that size. The text is left visible for FadeOut to
    // remove.
    const Tween popIn = PopIn(maxScale * GoScaleFactor, Ease::OutElastic);
    co_await popIn.Append(
        PunchScale(countdownText->Object(), Vec3(PunchSize), PunchSeconds, PunchVibrato, PunchElasticity));
    co_await GameSeconds(holdDuration);
}

Routine CountdownAnimator::FadeOut() {
    if (!countdownOpacityGroup) co_return;
    TweenOpacity(*countdownOpacityGroup, 0.0f, fadeOutDuration);
    // Waits on the clock rather than on the tween, for the same length of time.
    co_await GameSeconds(fadeOutDuration);
}

Tween CountdownAnimator::PopIn(float scale, Ease ease) {
    SceneObject& label = countdownText->Object();
    // The step before leaves the label at full size, so scale and opacity go back to zero for each
    // pop-in.
    label.SetLocalScale({});
    countdownOpacityGroup->opacity = 0.0f;
    // Join runs the scaling alongside the fade-in, so the sequence lasts as long as the longer of
    // the two: 0.3 seconds by default. It is returned unawaited, which lets AnimateGoText append
    // to it.
    return Tween::Sequence(label)
        .Append(TweenOpacity(*countdownOpacityGroup, 1.0f, fadeInDuration))
        .Join(TweenScale(label, Vec3(scale), scaleAnimationDuration).WithEase(ease));
}

void CountdownAnimator::PlayCountSound() {
    if (audioSource && countSound) audioSource->PlayOneShot(countSound);
}

void CountdownAnimator::PlayGoSound() {
    if (audioSource && goSound) audioSource->PlayOneShot(goSound);
}
