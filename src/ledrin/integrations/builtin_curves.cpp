/*
 * Turns an ease into a curve of keys for the built-in tween engine. Simple shapes are written as
 * two or three keys with slopes; sine, back and bounce are sampled from the engine's ease
 * functions at even steps.
 */
#include "ledrin/integrations/builtin_curves.h"

#include "engine/tween/ease.h"

namespace Ledrin::Integrations {

using namespace Engine;

namespace {

constexpr int SineSpans = 10;
constexpr int BackSpans = 10;
constexpr int BounceSpans = 20;

/// Every key is level, so the curve eases in and out between its samples.
Curve Sampled(int spans, Ease ease) {
    Curve curve;
    for (int i = 0; i < spans; ++i) {
        const float time = static_cast<float>(i) / static_cast<float>(spans);
        curve.keys.push_back({time, Evaluate(ease, time)});
    }
    // The loop stops one step short, at 0.9 for 10 spans. The last key is fixed so that the curve
    // ends on exactly 1, whatever the ease function returns.
    curve.keys.push_back({1.0f, 1.0f});
    return curve;
}

Curve WithEndSlopes(float startSlope, float endSlope) {
    return {{{0, 0, 0, startSlope}, {1, 1, endSlope, 0}}};
}

}  // namespace

Curve BuiltinCurve(Core::EaseType easeType) {
    using enum Core::EaseType;
    switch (easeType) {
        // The slopes are those of t squared at its ends: 0 at t = 0 and 2 at t = 1. For the cubic,
        // t cubed gives 0 and 3.
        case EaseInQuad: return WithEndSlopes(0, 2);
        case EaseOutQuad: return WithEndSlopes(2, 0);
        case EaseInOutQuad: return WithEndSlopes(0, 0);
        case EaseInCubic: return WithEndSlopes(0, 3);
        case EaseOutCubic: return WithEndSlopes(3, 0);
        case EaseInOutCubic: return {{{0, 0, 0, 0}, {0.5f, 0.5f, 1.5f, 1.5f}, {1, 1, 0, 0}}};
        case EaseInSine: return Sampled(SineSpans, Ease::InSine);
        case EaseOutSine: return Sampled(SineSpans, Ease::OutSine);
        case EaseInOutSine: return Sampled(SineSpans, Ease::InOutSine);
        case EaseInBack: return Sampled(BackSpans, Ease::InBack);
        case EaseOutBack: return Sampled(BackSpans, Ease::OutBack);
        case EaseInOutBack: return Sampled(BackSpans, Ease::InOutBack);
        case EaseInBounce: return Sampled(BounceSpans, Ease::InBounce);
        case EaseOutBounce: return Sampled(BounceSpans, Ease::OutBounce);
        case EaseInOutBounce: return Sampled(BounceSpans, Ease::InOutBounce);
        // Linear comes here, and so does Custom; a slope of 1 at both ends makes the line
        // straight.
        default: return WithEndSlopes(1, 1);
    }
}

}  // namespace Ledrin::Integrations
