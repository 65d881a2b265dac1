/*
 * Edits the volumes and the graphics quality in a working copy, the temp fields. The copy is
 * filled from SettingsManager or from the defaults, changed by the sliders and quality buttons,
 * and handed back to the manager by Save. RefreshUI carries the copy to the controls, while the
 * controls' events carry the player's changes to the copy.
 */
#include "game/menu/settings/settings_ui.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "game/menu/settings/graphic_quality_button.h"
#include "game/player/settings_manager.h"

using namespace Engine;

void SettingsUI::Describe(Type<SettingsUI>& type) {
    type.Heading("Audio Sliders");
    type.Field("musicVolumeSlider", &SettingsUI::musicVolumeSlider);
    type.Field("soundsVolumeSlider", &SettingsUI::soundsVolumeSlider);
    type.Field("musicVolumeText", &SettingsUI::musicVolumeText);
    type.Field("soundsVolumeText", &SettingsUI::soundsVolumeText);
    type.Heading("Graphics Quality Buttons");
    type.Field("lowQualityButton", &SettingsUI::lowQualityButton);
    type.Field("mediumQualityButton", &SettingsUI::mediumQualityButton);
    type.Field("highQualityButton", &SettingsUI::highQualityButton);
    type.Heading("Action Buttons");
    type.Field("saveButton", &SettingsUI::saveButton);
    type.Field("discardButton", &SettingsUI::discardButton);
    type.Field("resetButton", &SettingsUI::resetButton);
    type.Field("closeButton", &SettingsUI::closeButton);
    type.Heading("Display Format");
    type.Field("showPercentage", &SettingsUI::showPercentage);
    type.Field("volumeFormat", &SettingsUI::volumeFormat);
    type.Callable("Show", &SettingsUI::Show);
    type.Callable("Hide", &SettingsUI::Hide);
    type.Callable("OnGraphicsButtonClicked", &SettingsUI::OnGraphicsButtonClicked);
}

void SettingsUI::OnEnabled() {
    // The object is enabled before its first frame, when the copy still holds its initial zeros.
    // Showing it waits until Initialize has loaded real values.
    if (isInitialized) RefreshUI();
}

void SettingsUI::OnFirstFrame() {
    // Ranges and first values are in place before the handlers are attached, so setting them up
    // cannot be taken for an edit by the player.
    Initialize();
    SubscribeToControls();
}

void SettingsUI::Initialize() {
    // Without a manager isInitialized stays false, so enabling the object later does not refresh
    // it. The controls are still subscribed afterwards.
    if (!LoadAppliedSettings()) return Log::Warning("[SettingsUI] SettingsManager not found!");
    for (const Ref<Slider>& slider : {musicVolumeSlider, soundsVolumeSlider}) {
        if (!slider) continue;
        // Volumes are fractions here, so the range is set to 0 to 1 before RefreshUI gives the
        // slider its value.
        slider->minValue = 0.0f;
        slider->maxValue = 1.0f;
    }
    RefreshUI();
    isInitialized = true;
}

void SettingsUI::SubscribeToControls() {
    if (musicVolumeSlider)
        musicVolumeSlider->onValueChanged.Subscribe(this, &SettingsUI::OnMusicVolumeChanged);
    if (soundsVolumeSlider)
        soundsVolumeSlider->onValueChanged.Subscribe(this, &SettingsUI::OnSoundsVolumeChanged);
    if (saveButton) saveButton->onClick.Subscribe(this, &SettingsUI::OnSaveButtonClicked);
    if (discardButton) discardButton->onClick.Subscribe(this, &SettingsUI::OnDiscardButtonClicked);
    if (resetButton) resetButton->onClick.Subscribe(this, &SettingsUI::OnResetButtonClicked);
    if (closeButton) closeButton->onClick.Subscribe(this, &SettingsUI::OnCloseButtonClicked);
    SubscribeToQuality(lowQualityButton, GraphicsQuality::Low);
    SubscribeToQuality(mediumQualityButton, GraphicsQuality::Medium);
    SubscribeToQuality(highQualityButton, GraphicsQuality::High);
}

// The click comes from the Button on the same object, which GraphicQualityButton declares that it
// needs. The quality is captured by value because the handler runs after this call has returned.
void SettingsUI::SubscribeToQuality(Ref<GraphicQualityButton> button, GraphicsQuality quality) {
    if (button)
        button->Object().Get<Button>()->onClick.Subscribe(
            this, [this, quality] { OnGraphicsButtonClicked(quality); });
}

// With no manager the copy is left untouched, so Show then presents whatever was in it before.
bool SettingsUI::LoadAppliedSettings() {
    const auto settings = SettingsManager::Instance();
    if (!settings) return false;
    tempMusicVolume = settings->GetMusicVolume();
    tempSoundsVolume = settings->GetSoundsVolume();
    tempGraphicsQuality = settings->GetGraphicsQuality();
    return true;
}

void SettingsUI::Show() {
    // Loaded before activation, because OnEnabled may already draw from the copy. The refresh at
    // the end covers an object that was active all along.
    LoadAppliedSettings();
    Object().SetActive(true);
    RefreshUI();
}

void SettingsUI::OnSaveButtonClicked() {
    const auto settings = SettingsManager::Instance();
    if (!settings) return;
    // The manager gets all three values before it is told to store them. The screen stays open
    // whether or not storing succeeds.
    settings->SetMusicVolume(tempMusicVolume);
    settings->SetSoundsVolume(tempSoundsVolume);
    settings->SetGraphicsQuality(tempGraphicsQuality);
    if (settings->SaveSettings()) Log::Info("[SettingsUI] Settings saved successfully.");
}

void SettingsUI::OnDiscardButtonClicked() {
    if (!LoadAppliedSettings()) return;
    RefreshUI();
    Log::Info("[SettingsUI] Changes discarded.");
}

void SettingsUI::OnResetButtonClicked() {
    // The defaults are the initial values of SettingsData, so changing them there changes the
    // reset too. Discard can still bring the manager's values back.
    constexpr SettingsData Defaults;
    tempGraphicsQuality = Defaults.graphicsQuality;
    tempMusicVolume = Defaults.musicVolume;
    tempSoundsVolume = Defaults.soundsVolume;
    RefreshUI();
    Log::Info("[SettingsUI] Settings reset to defaults (not saved yet).");
}

void SettingsUI::OnMusicVolumeChanged(float volume) {
    tempMusicVolume = volume;
    ShowVolumeText(musicVolumeText, volume);
}

void SettingsUI::OnSoundsVolumeChanged(float volume) {
    tempSoundsVolume = volume;
    ShowVolumeText(soundsVolumeText, volume);
}

void SettingsUI::OnGraphicsButtonClicked(GraphicsQuality quality) {
    tempGraphicsQuality = quality;
    // All three buttons are told, so the one chosen before is released and can be pressed again.
    ShowQuality(true);
}

void SettingsUI::RefreshUI() {
    ShowVolume(musicVolumeSlider, musicVolumeText, tempMusicVolume);
    ShowVolume(soundsVolumeSlider, soundsVolumeText, tempSoundsVolume);
    ShowQuality(false);
}

void SettingsUI::ShowVolume(Ref<Slider> slider, Ref<Label> label, float volume) const {
    if (!slider) return;
    // Setting the value silently keeps OnMusicVolumeChanged and OnSoundsVolumeChanged from running
    // in answer to a refresh. The label then shows what the slider actually holds.
    slider->SetValueSilently(volume);
    ShowVolumeText(label, slider->value);
}

void SettingsUI::ShowVolumeText(Ref<Label> label, float volume) const {
    if (!label) return;
    // With percentages on, 0.756 becomes 75.6, is rounded to 76 and reads "76%" in the default
    // format. With them off it reads "0.76", and volumeFormat is not used.
    showPercentage ? label->SetText(volumeFormat, RoundToInt(volume * 100.0f))
                   : label->SetText("{0:F2}", volume);
}

// The level tested goes with the field that holds the button; the button's own qualityLevel is not
// read here.
void SettingsUI::ShowQuality(bool animate) {
    if (lowQualityButton) lowQualityButton->SetSelected(tempGraphicsQuality == GraphicsQuality::Low, animate);
    if (mediumQualityButton)
        mediumQualityButton->SetSelected(tempGraphicsQuality == GraphicsQuality::Medium, animate);
    if (highQualityButton)
        highQualityButton->SetSelected(tempGraphicsQuality == GraphicsQuality::High, animate);
}
