#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/controls/widget.h"
#include "engine/ui/layout/arranger.h"
#include "engine/ui/layout/placement.h"

namespace Engine {

class Label;

/// Picks one of several texts from a list that opens over everything else, in the caption's style.
class DropDown : public Widget, public IArranger {
public:
    static void Describe(Type<DropDown>& type);

    std::vector<std::string> options;
    int value = 0;  ///< An index into the options.
    Ref<Label> caption;
    Color listColor = Colors::Black;
    Color highlightColor{1.0f, 1.0f, 1.0f, 0.2f};

    Event<int> onValueChanged;

    /// Takes the nearest option, and raises the event if that changes the value.
    void SetValue(int index);

    bool IsOpen() const { return isOpen_; }

    /// The option that a press would choose; none while it is out of range.
    int Highlighted() const { return highlighted_; }

    /// Below the control, or moved up as far as it takes to stay on the screen.
    Placement ListPlacement() const;
    Placement RowPlacement(int index) const;

    void Arrange() override;
    void Press() override;
    void PointAt(Vec2 point, bool isHeld) override;
    bool Nudge(glm::ivec2 direction) override;
    bool HoldsAllInput() const override { return isOpen_ && interactable; }

private:
    void OnDisabled() override;

    int Count() const { return static_cast<int>(options.size()); }
    bool IsOption(int index) const { return index >= 0 && index < Count(); }
    int NearestOption(int index) const { return std::max(0, std::min(index, Count() - 1)); }

    bool isOpen_ = false;
    int highlighted_ = -1;
};

}  // namespace Engine
