#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Engine {
class Label;
class LayoutRect;
class OpacityGroup;
}  // namespace Engine

/// The pop-up panel. Anchor it so that the position (0, 0) is where it belongs. It moves on real time.
class TutorialVisual : public Engine::Component {
public:
    enum class AnimationDirection { Left, Right, Top, Bottom };
    friend constexpr auto EnumNames(AnimationDirection) {
        return std::array{"Left", "Right", "Top", "Bottom"};
    }

    static void Describe(Engine::Type<TutorialVisual>& type);

    void SetContent(std::string_view title, std::string_view description);
    /// Shows `waitHint` on a pop-up that stays until the player dismisses it, and hides it on one that goes
    /// by itself.
    void SetWaitsForPlayer(bool waits);
    Engine::Routine AnimateIn(float duration);
    Engine::Routine AnimateOut(float duration);
    void Hide();
    void SetSlideDirection(AnimationDirection direction) { slideDirection = direction; }

    Engine::Ref<Engine::Label> titleText;
    Engine::Ref<Engine::Label> descriptionText;
    Engine::Ref<Engine::SceneObject> waitHint;  ///< Tells the player how to go on.
    Engine::Ref<Engine::OpacityGroup> panelOpacityGroup;
    AnimationDirection slideDirection = AnimationDirection::Left;
    Engine::Ease slideInEase = Engine::Ease::OutBack;
    Engine::Ease slideOutEase = Engine::Ease::InBack;

private:
    void OnCreated() override;
    void OnEdited() override;

    Engine::Vec2 GetOffScreenPosition() const;
    Engine::Tween Slide(Engine::Vec2 position, float duration, Engine::Ease ease);

    Engine::Ref<Engine::LayoutRect> _panelRect;
    Engine::Vec2 _centerPosition;
    Engine::Tween _currentTween;
};
