#include "engine/tween/ease.h"

#include <cmath>

#include "engine/core/math.h"

namespace Engine {
namespace {

// Each family is given by its easing in; easing out is that turned about the middle.
using EaseIn = float (*)(float);

float Out(EaseIn in, float t) {
    return 1.0f - in(1.0f - t);
}

float InOut(EaseIn in, float t) {
    return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Sine(float t) {
    return 1.0f - std::cos(t * Pi / 2.0f);
}

float Back(float t) {
    constexpr float Pull = 1.70158f;  // Dips a tenth below the start.
    return t * t * ((Pull + 1.0f) * t - Pull);
}

/// A ball's hops played backwards: each arc is twice as long and four times as high as the last.
float Bounce(float t) {
    const float x = 2.75f * (1.0f - t);
    const auto arc = [x](float centre, float halfWidth) {
        return halfWidth * halfWidth - (x - centre) * (x - centre);
    };
    return std::max({arc(0.0f, 1.0f), arc(1.5f, 0.5f), arc(2.25f, 0.25f), arc(2.625f, 0.125f)});
}

float Elastic(float t) {
    constexpr float Period = 0.3f;
    return std::exp2(10.0f * (t - 1.0f)) * std::cos((t - 1.0f) * 2.0f * Pi / Period);
}

}  // namespace

float Evaluate(Ease ease, float progress) {
    const float t = Clamp01(progress);
    if (t == 0.0f || t == 1.0f) return t;
    switch (ease) {
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::InOutBack: return InOut(Back, t);
        case Ease::InBounce: return Bounce(t);
        case Ease::OutBounce: return Out(Bounce, t);
        case Ease::InOutBounce: return InOut(Bounce, t);
        case Ease::OutElastic: return Out(Elastic, t);
        default: return t;
    }
}

}  // namespace Engine
