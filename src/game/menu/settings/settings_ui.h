#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/player/save/settings_data.h"

namespace Engine {
class Button;
class Label;
class Slider;
}  // namespace Engine
class GraphicQualityButton;

/// The settings screen. It edits a working copy: nothing is applied or stored before Save.
class SettingsUI : public Engine::Component {
public:
    static void Describe(Engine::Type<SettingsUI>& type);

    /// Starts from the applied settings. Merely activating the object brings unsaved edits back.
    void Show();
    void Hide() { Object().SetActive(false); }

    void OnSaveButtonClicked();
    void OnDiscardButtonClicked();
    void OnResetButtonClicked();
    void OnCloseButtonClicked() { Hide(); }
    void OnMusicVolumeChanged(float volume);
    void OnSoundsVolumeChanged(float volume);
    void OnGraphicsButtonClicked(GraphicsQuality quality);

    Engine::Ref<Engine::Slider> musicVolumeSlider;
    Engine::Ref<Engine::Slider> soundsVolumeSlider;
    Engine::Ref<Engine::Label> musicVolumeText;
    Engine::Ref<Engine::Label> soundsVolumeText;
    Engine::Ref<GraphicQualityButton> lowQualityButton;
    Engine::Ref<GraphicQualityButton> mediumQualityButton;
    Engine::Ref<GraphicQualityButton> highQualityButton;
    Engine::Ref<Engine::Button> saveButton;
    Engine::Ref<Engine::Button> discardButton;
    Engine::Ref<Engine::Button> resetButton;
    Engine::Ref<Engine::Button> closeButton;
    bool showPercentage = true;
    std::string volumeFormat = "{0}%";

private:
    void OnEnabled() override;
    void OnFirstFrame() override;

    void Initialize();
    void SubscribeToControls();
    void SubscribeToQuality(Engine::Ref<GraphicQualityButton> button, GraphicsQuality quality);
    /// False when there is no settings manager to load from.
    bool LoadAppliedSettings();
    void RefreshUI();
    void ShowVolume(Engine::Ref<Engine::Slider> slider, Engine::Ref<Engine::Label> label, float volume) const;
    void ShowVolumeText(Engine::Ref<Engine::Label> label, float volume) const;
    void ShowQuality(bool animate);

    bool isInitialized = false;
    float tempMusicVolume = 0.0f;
    float tempSoundsVolume = 0.0f;
    GraphicsQuality tempGraphicsQuality = GraphicsQuality::Low;
};
