#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Engine {
class Image;
class OpacityGroup;
}  // namespace Engine

/// A UI element that a tutorial can point at by its ID. Durations are seconds of real time, for each half.
class TutorialUIElement : public Engine::Component {
public:
    enum class HighlightType { Flicker, SizePulse, ColorPulse, Glow };
    friend constexpr auto EnumNames(HighlightType) {
        return std::array{"Flicker", "SizePulse", "ColorPulse", "Glow"};
    }

    static void Describe(Engine::Type<TutorialUIElement>& type);

    const std::string& ElementID() const { return elementID; }
    bool IsHighlighting() const { return _isHighlighting; }

    void StartHighlight();
    /// Restores the scale and colour that it was created with, at full opacity.
    void StopHighlight();
    void SetHighlightType(HighlightType newType);

    std::string elementID;
    HighlightType highlightType = HighlightType::Flicker;
    float flickerMinAlpha = 0.2f;
    float flickerDuration = 0.5f;
    float pulseScale = 1.2f;
    float pulseDuration = 0.5f;
    Engine::Color highlightColor = Engine::Colors::Yellow;
    float colorPulseDuration = 0.5f;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnEdited() override;

    Engine::Tween OneRound();
    Engine::Tween Flicker();
    Engine::Tween SizePulse();
    Engine::Tween ColorPulse();
    Engine::Tween Glow();

    Engine::Ref<Engine::OpacityGroup> _elementOpacityGroup;
    Engine::Ref<Engine::Image> _image;
    Engine::Tween _highlightSequence;
    Engine::Vec3 _originalScale{1.0f};
    Engine::Color _originalColor;
    bool _isHighlighting = false;
};
