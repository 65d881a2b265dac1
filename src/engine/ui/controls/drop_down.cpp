/*
 * Keeps the state of a drop-down list and works out where the list and its rows lie. Press opens
 * and closes it, PointAt and Nudge move the highlight in between, and the closing press commits
 * the highlighted option through SetValue.
 */
#include "engine/ui/controls/drop_down.h"

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

namespace Engine {
namespace {

constexpr float ListGap = 8.0f;

}  // namespace

void DropDown::Describe(Type<DropDown>& type) {
    type.Inherits<Widget>();
    type.Field("options", &DropDown::options);
    type.Field("value", &DropDown::value).Tooltip("The chosen option, counted from 0.");
    type.Field("caption", &DropDown::caption).Tooltip("Shows the chosen option, and styles the list.");
    type.Field("listColor", &DropDown::listColor);
    type.Field("highlightColor", &DropDown::highlightColor);
}

void DropDown::SetValue(int index) {
    const int before = std::exchange(value, NearestOption(index));
    if (value != before) onValueChanged.Raise(value);
}

Placement DropDown::ListPlacement() const {
    const Placement own = Placement::Of(Object());
    const float height =
        std::min(own.size.y * static_cast<float>(Count()), Canvas::Size().y - 2.0f * ListGap);
    const float screenBottom = own.ToLocal({own.origin.x, 0.0f}).y;
    // A control 40 high with 5 options gets a list 200 high at y = -208, leaving the gap below the
    // control. If the screen ends at -100, the list is raised to -92 and overlaps the control.
    return own.Area({0.0f, std::max(-ListGap - height, screenBottom + ListGap)}, {own.size.x, height});
}

Placement DropDown::RowPlacement(int index) const {
    const Placement list = ListPlacement();
    const float height = list.size.y / static_cast<float>(Count());
    // Option 0 is the top row, so offsets count down: in a list 200 high with 5 rows, row 0 starts
    // at 160 and row 4 at 0.
    return list.Area({0.0f, list.size.y - height * static_cast<float>(index + 1)}, {list.size.x, height});
}

void DropDown::Arrange() {
    isOpen_ &= interactable;
    if (caption)
        caption->SetText(IsOption(value) ? options[static_cast<std::size_t>(value)] : std::string_view());
}

void DropDown::Press() {
    isOpen_ = !isOpen_;
    if (isOpen_) {
        highlighted_ = NearestOption(value);
    } else if (IsOption(highlighted_)) {
        // A highlight of -1, left by pointing outside the rows, closes the list and keeps the
        // value.
        SetValue(highlighted_);
    }
}

void DropDown::PointAt(Vec2 point, bool /*isHeld*/) {
    const Vec2 pixel = Placement::Of(Object()).ToScreen(point);
    // Ends at -1 when no row is hit, or at once when there are no options.
    highlighted_ = Count() - 1;
    while (highlighted_ >= 0 && !RowPlacement(highlighted_).Contains(pixel)) --highlighted_;
}

bool DropDown::Nudge(glm::ivec2 direction) {
    // Up is positive in direction but means a lower index.
    if (isOpen_) highlighted_ = NearestOption(highlighted_ - direction.y);
    return isOpen_;
}

void DropDown::OnDisabled() {
    isOpen_ = false;
    Widget::OnDisabled();
}

}  // namespace Engine
