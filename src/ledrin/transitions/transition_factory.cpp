/*
 * Hands out one transition object for each kind, with slides of every direction sharing one. The
 * tween system is passed to the fade, slide and scale objects when they are made, so Initialize
 * has to come first; a later call does not reach those that exist already.
 */
#include "ledrin/transitions/transition_factory.h"

namespace Ledrin::Transitions {

using namespace Core;

IPageTransition& TransitionFactory::GetTransition(TransitionType transitionType, SettingsRef settings) {
    IPageTransition& transition = GetOrCreateTransition(transitionType);
    // The object is shared between calls, so new settings also reach a transition of this kind
    // that is still in its delay.
    if (settings) transition.Initialize(std::move(settings));
    return transition;
}

IPageTransition& TransitionFactory::GetOrCreateTransition(TransitionType transitionType) {
    if (IsSlide(transitionType)) return GetOrCreateSlideTransition(transitionType);
    if (transitionType == TransitionType::Scale) return GetOrCreateScaleTransition();
    if (transitionType == TransitionType::Instant) return GetOrCreateInstantTransition();
    return GetOrCreateFadeTransition();
}

FadePageTransition& TransitionFactory::GetOrCreateFadeTransition() {
    return _fadeTransition ? *_fadeTransition : _fadeTransition.emplace(tweenSystem);
}

SlidePageTransition& TransitionFactory::GetOrCreateSlideTransition(TransitionType transitionType) {
    if (!_slideTransition) _slideTransition.emplace(tweenSystem);
    // Set on every call, as the shared object may still hold the direction of an earlier slide.
    _slideTransition->SetSlideDirection(transitionType);
    return *_slideTransition;
}

ScalePageTransition& TransitionFactory::GetOrCreateScaleTransition() {
    return _scaleTransition ? *_scaleTransition : _scaleTransition.emplace(tweenSystem);
}

InstantPageTransition& TransitionFactory::GetOrCreateInstantTransition() {
    // Made without a tween system, which it has no use for.
    return _instantTransition ? *_instantTransition : _instantTransition.emplace();
}

}  // namespace Ledrin::Transitions
