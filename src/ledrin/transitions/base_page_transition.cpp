/*
 * Runs both halves of a page change together, and puts actions off by a delay.
 */
#include "ledrin/transitions/base_page_transition.h"

namespace Ledrin::Transitions {

using namespace Core;

void BasePageTransition::TransitionBetween(RectRef fromPage, RectRef toPage, Callback onComplete) {
    // Each half gets a copy, but the copies share one counter: the first end makes it 1, the
    // second 2, which calls onComplete.
    const Callback join = [finished = std::make_shared<int>(0), onComplete = std::move(onComplete)] {
        if (++*finished == 2) Invoke(onComplete);
    };
    TransitionOut(fromPage, join);
    TransitionIn(toPage, join);
}

void BasePageTransition::InvokeWithDelay(Callback action, float delay) {
    if (delay <= 0.0f) {
        Invoke(action);
    } else {
        tweenSystem->Delay(delay, std::move(action));
    }
}

}  // namespace Ledrin::Transitions
