/*
 * Declares a button that stands for one graphics quality and shows whether it is selected. It does
 * not deselect its neighbours, so the group's owner must tell the others as well.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/player/save/settings_data.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

/// One of a group of buttons of which one is selected. That one stands out and cannot be pressed.
class GraphicQualityButton : public Engine::Component {
public:
    static void Describe(Engine::Type<GraphicQualityButton>& type);

    void SetSelected(bool selected, bool animate);
    GraphicsQuality GetQualityLevel() const { return qualityLevel; }
    bool IsSelected() const { return isSelected; }

    GraphicsQuality qualityLevel = GraphicsQuality::Low;
    // Replaces the object's local scale on all axes and does not multiply it, so a different scale
    // set in the scene is lost at the first change of look.
    float normalScale = 1.0f;
    float selectedScale = 1.2f;
    float animationDuration = 0.3f;  ///< Seconds of real time.
    Engine::Ease scaleEase = Engine::Ease::OutBack;
    Engine::Ref<Engine::Image> backgroundImage;
    Engine::Color normalColor{0.8f, 0.8f, 0.8f, 1.0f};
    Engine::Color selectedColor{0.2f, 0.8f, 0.3f, 1.0f};
    Engine::Ref<Engine::SceneObject> selectionIndicator;

private:
    void OnCreated() override;
    void OnDestroyed() override { KillTweens(); }

    void ShowLook(bool selected, bool animate);
    // Changes the look only: isSelected and the button's interactable stay as they were.
    void PreviewSelected() { ShowLook(true, false); }
    void PreviewNormal() { ShowLook(false, false); }
    void KillTweens() const;

    // Found on this same object when it is created.
    Engine::Ref<Engine::Button> button;
    bool isSelected = false;
    Engine::Tween scaleTween;
    Engine::Tween colorTween;
};
