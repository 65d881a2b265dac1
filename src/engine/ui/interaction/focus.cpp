/*
 * Decides once a frame which control the keys work, then applies the arrows, Tab and the press
 * controls to it. Survey lists what is within reach and notes who claims the focus, and Settle
 * grants the claims or finds an heir. The keys come last, since they rely on that holder being in
 * the list. Give stamps each turn, so that the focus can go back to whoever had it latest.
 */
#include "engine/ui/interaction/focus.h"

#include <algorithm>
#include <tuple>

#include "engine/input/input.h"
#include "engine/ui/controls/carousel.h"
#include "engine/ui/controls/widget.h"

namespace Engine {
namespace {

constexpr std::array PressControls{Control::Enter, Control::PadSouth};

/// How much worse it is for a control to lie beside an arrow's path than further along it.
constexpr float SidewaysPenalty = 3.0f;

Carousel* CarouselWithinReach(const ElementList& elements) {
    for (const Element& element : elements.All()) {
        Carousel* carousel = element.object->Get<Carousel>().Get();
        if (carousel && carousel->IsRunning() && element.interactable && !elements.IsCovered(element))
            return carousel;
    }
    return nullptr;
}

/// Infinite unless the middle of `to` lies beyond the edge of `from`.
float Remoteness(const Placement& from, const Placement& to, Vec2 direction) {
    const ScreenRect start = from.Extent();
    const ScreenRect end = to.Extent();
    const Vec2 way = to.Centre() - from.Centre();
    const float ahead = glm::dot(way, direction);
    // From a control 100 wide, an arrow to the right reaches only middles more than 50 ahead. This
    // also rules out the control itself, which is 0 ahead.
    if (ahead <= glm::dot(start.max - start.min, glm::abs(direction)) * 0.5f) return INFINITY;

    const int across = direction.x == 0.0f ? 0 : 1;
    const Vec2 gap = glm::max(glm::max(end.min - start.max, start.min - end.max), 0.0f);
    // One 80 ahead, with a sideways gap of 20 and its middle 60 off, scores 80 + 60 + 6 = 146 and
    // loses to one straight ahead at 120. The last term prefers the better aligned where the gaps
    // are equal.
    return ahead + gap[across] * SidewaysPenalty + std::abs(way[across]) * 0.1f;
}

}  // namespace

void Focus::Add(Widget& widget) {
    candidates_.push_back({widget});
}

void Focus::Remove(Widget& widget) {
    std::erase_if(candidates_, [&](const Candidate& known) { return known.widget.Get() == &widget; });
    if (holder_.Get() == &widget) holder_ = {};
}

bool Focus::HasCandidates() const {
    return holder_ ||
           std::ranges::any_of(candidates_, [](const auto& known) { return known.widget->focusable; });
}

bool Focus::IsPressing(const Widget& widget) const {
    return holder_.Get() == &widget && std::ranges::any_of(PressControls, Input::IsHeld);
}

void Focus::Update(const ElementList& elements) {
    Survey(elements);
    Settle();

    // Read even when nothing has the focus: a carousel can still turn, and a frame without a read
    // would end the hold.
    if (const glm::ivec2 direction = arrows_.Read(); direction != glm::ivec2(0)) Steer(direction, elements);
    if (Input::WasPressed(Control::Tab)) Tab();
    const bool isPressed = std::ranges::any_of(PressControls, Input::WasPressed);
    // Comes after steering and Tab, so a press in the same frame goes to the new holder.
    if (isPressed && holder_ && holder_->interactable) holder_->Press();
}

void Focus::FollowPointer(Widget* pressed) {
    if (pressed && pressed->focusable && pressed->IsRunning()) Give(pressed);
}

void Focus::Survey(const ElementList& elements) {
    withinReach_.clear();
    for (const Element& element : elements.All()) {
        if (element.widget && element.widget->focusable && element.interactable)
            withinReach_.push_back(&element);
    }
    for (Candidate& candidate : candidates_) {
        const Widget& widget = *candidate.widget;
        const bool isPresent = std::ranges::count(withinReach_, &widget, &Element::widget) > 0;
        const bool isNew = !candidate.wasPresent || (widget.interactable && !candidate.wasInteractable);
        // A claim starts when the control appears or turns interactable, and waits while it is
        // present but covered. Leaving the list of elements drops it.
        candidate.claimsFocus = isPresent && widget.takesFocus && (isNew || candidate.claimsFocus);
        candidate.wasPresent = isPresent;
        candidate.wasInteractable = widget.interactable;
    }
    // Only after the loop above, so that covered controls count as present. Otherwise closing a
    // panel would make those behind it look new and claim the focus again.
    std::erase_if(withinReach_, [&](const Element* element) { return elements.IsCovered(*element); });
}

void Focus::Settle() {
    for (const Element* element : withinReach_) {
        // The exchange spends every claim within reach, not just the winning one. The last in
        // drawing order ends up with the focus.
        if (std::exchange(CandidateFor(*element->widget).claimsFocus, false)) Give(element->widget);
    }
    if (HolderPlace() != withinReach_.end()) return;

    // Compares the latest turn first, so turns of 3, 5 and 0 pick the 5. The other two matter
    // between controls that never had the focus, and the first in drawing order wins a full tie.
    const auto heir = std::ranges::max_element(withinReach_, {}, [this](const Element* element) {
        const Widget& widget = *element->widget;
        return std::tuple(CandidateFor(widget).lastTurn, widget.takesFocus, widget.interactable);
    });
    Give(heir != withinReach_.end() ? (*heir)->widget : nullptr);
}

void Focus::Give(Widget* widget) {
    holder_ = widget;
    if (widget) CandidateFor(*widget).lastTurn = ++turn_;
}

void Focus::Steer(glm::ivec2 direction, const ElementList& elements) {
    // The holder may use the arrow itself, as a slider can; only a false from Nudge lets it go
    // further.
    if (holder_ && holder_->interactable && holder_->Nudge(direction)) return;

    Carousel* carousel = CarouselWithinReach(elements);
    if (carousel && direction.x != 0) {
        carousel->GoToPage(carousel->CurrentPage() + direction.x, true);
    } else if (holder_) {
        // With left and right taken, up and down have to reach controls that stand side by side too.
        Give(carousel ? NextInOrder(-direction.y) : NearestTowards(direction));
    }
}

void Focus::Tab() {
    if (!holder_) return;
    // Down in this frame counts as held: a tool that types Shift+Tab may let go of both within it.
    const auto isDown = [](Control key) { return Input::IsHeld(key) || Input::WasPressed(key); };
    const bool isBackwards = isDown(Control::LeftShift) || isDown(Control::RightShift);
    Give(NextInOrder(isBackwards ? -1 : 1));
}

Widget* Focus::NextInOrder(int step) const {
    const auto count = std::ssize(withinReach_);
    const auto start = HolderPlace() - withinReach_.begin();
    for (int taken = 1; taken < count; ++taken) {
        // Adding count keeps the index from going negative: from place 0 of 4, one step back is (0
        // + 4 - 1) % 4 = 3. The loop stops short of the holder, which is returned if no other is
        // interactable.
        Widget* widget = withinReach_.begin()[(start + count + taken * step) % count]->widget;
        if (widget->interactable) return widget;
    }
    return holder_.Get();
}

Widget* Focus::NearestTowards(Vec2 direction) const {
    // Needs a holder that is in withinReach_, as Settle leaves it; otherwise this would
    // dereference the end.
    const Placement& from = (*HolderPlace())->placement;
    Widget* nearest = holder_.Get();
    float least = INFINITY;
    for (const Element* element : withinReach_) {
        const float remoteness = Remoteness(from, element->placement, direction);
        // Infinity is not less than infinity, so what lies behind is skipped, and with nothing
        // ahead the holder stays.
        if (!element->widget->interactable || !(remoteness < least)) continue;
        least = remoteness;
        nearest = element->widget;
    }
    return nearest;
}

// The widget must have been added and not yet removed, since the result of the search is
// dereferenced unchecked.
Focus::Candidate& Focus::CandidateFor(const Widget& widget) {
    return *std::ranges::find(candidates_, &widget,
                              [](const Candidate& known) { return known.widget.Get(); });
}

std::vector<const Element*>::const_iterator Focus::HolderPlace() const {
    return std::ranges::find(withinReach_, holder_.Get(), &Element::widget);
}

}  // namespace Engine
