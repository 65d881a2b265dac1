/*
 * Moves content by an offset that follows the pointer while dragged and otherwise glides to a
 * goal. Drag changes the offset directly; Release and TurnWheel set a goal through Fling, whose
 * listeners may replace it. OnFrame measures the drag speed and does the gliding, and Arrange
 * applies the offset to the content.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/scene/game_time.h"
#include "engine/ui/layout/placement.h"
#include "engine/ui/layout_rect.h"

namespace Engine {
namespace {

constexpr float GlideSeconds = 0.09f;  ///< In which the way left shrinks by the factor e.
constexpr float SpeedMemorySeconds = 0.05f;
constexpr float CoastSeconds = 0.12f;
constexpr float UnitsPerNotch = 64.0f;
constexpr float GiveBeyondTheEnds = 0.3f;
constexpr float ArrivalDistance = 0.25f;

// Makes the motion independent of the frame rate: one time constant covers 63% of the way, however
// many frames it takes.
float ShareOfTheWay(float timeConstant) {
    return 1.0f - std::exp(-Time::RealDelta() / timeConstant);
}

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Needs<LayoutRect>();
    type.RunsInEditor();
    type.Field("content", &ScrollView::content).Tooltip("The child that is moved.");
    type.Field("direction", &ScrollView::direction);
}

void ScrollView::Drag(Vec2 pixels) {
    const Vec2 units = glm::inverse(Placement::Of(Object()).axes) * pixels;
    const float step = direction == Direction::Horizontal ? -units.x : units.y;
    // Axes that are scaled to nothing have no usable inverse.
    if (!std::isfinite(step)) return;
    // Only the part beyond the ends is damped: at 95 of 100, a step of 20 has 5 inside and moves 5
    // + 15 * 0.3 = 9.5.
    const float inside = WithinContent(offset_ + step) - WithinContent(offset_);
    offset_ += inside + (step - inside) * GiveBeyondTheEnds;
    isDragged_ = true;
}

void ScrollView::Release() {
    if (std::exchange(isDragged_, false)) Fling(offset_ + speed_ * CoastSeconds);
}

void ScrollView::TurnWheel(float notches) {
    Fling(goal_ - notches * UnitsPerNotch);
}

void ScrollView::Fling(float restingOffset) {
    // Set before the event, so that a listener such as Carousel can choose another goal with
    // GlideTo.
    goal_ = restingOffset;
    onFlung.Raise(restingOffset);
}

void ScrollView::Arrange() {
    const Ref<LayoutRect> rect = content ? content->Get<LayoutRect>() : nullptr;
    if (!rect) return;
    if (direction == Direction::Horizontal) {
        rect->pivot.x = 0.0f;
        rect->Pin(0, 0.0f, -offset_);
    } else {
        rect->pivot.y = 1.0f;
        rect->Pin(1, 1.0f, offset_);
    }
}

void ScrollView::OnFrame() {
    // The speed below divides by this time.
    if (Time::RealDelta() <= 0.0f) return;
    const float moved = offset_ - std::exchange(lastOffset_, offset_);
    speed_ = isDragged_ ? Blend(speed_, moved / Time::RealDelta(), ShareOfTheWay(SpeedMemorySeconds)) : 0.0f;
    if (isDragged_) return;

    // Clamping the goal, not the offset, lets content that was dragged past an end glide back.
    goal_ = WithinContent(goal_);
    offset_ = Blend(offset_, goal_, ShareOfTheWay(GlideSeconds));
    // The glide only ever covers a share of the way, so the rest is closed here.
    if (std::abs(goal_ - offset_) < ArrivalDistance) offset_ = goal_;
    lastOffset_ = offset_;
}

float ScrollView::WithinContent(float offset) const {
    if (!content) return 0.0f;
    const Vec2 excess = Placement::Of(*content).size - Placement::Of(Object()).size;
    // Content shorter than the view has a negative excess; the outer max then holds it at 0.
    return std::max(0.0f, std::min(offset, excess[static_cast<int>(direction)]));
}

}  // namespace Engine
