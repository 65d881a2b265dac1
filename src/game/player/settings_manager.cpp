/*
 * Keeps the mixer and the quality level in step with the settings inside the current save record.
 * A setter writes the value, applies it and then raises its event, so listeners hear of a change
 * already in effect. Getters and setters both go through Settings(), and the data manager's load
 * and reset events lead back to InitializeSettings, which applies whatever the record then holds.
 */
#include "game/player/settings_manager.h"

#include <cmath>

#include "engine/core/enum_names.h"
#include "engine/core/text_format.h"
#include "engine/render/quality.h"
#include "game/player/save/data_manager.h"

using namespace Engine;

namespace {

// Volume is a linear factor and the mixer parameter is in decibels: 1 gives 0, 0.5 about -6 and
// 0.1 gives -20. The logarithm of 0 is minus infinity, so zero takes the fixed floor instead.
float Decibels(float volume) {
    constexpr float Silence = -80.0f;
    return volume > 0.0f ? 20.0f * std::log10(volume) : Silence;
}

std::string VolumeText(float volume) {
    return FormatText("{0:F2}", {volume});
}

}  // namespace

void SettingsManager::Describe(Type<SettingsManager>& type) {
    type.Heading("Audio");
    type.Field("audioMixer", &SettingsManager::audioMixer);
    type.Field("musicVolumeParameter", &SettingsManager::musicVolumeParameter);
    type.Field("soundsVolumeParameter", &SettingsManager::soundsVolumeParameter);
    type.Command("Reset Settings to Defaults", &SettingsManager::ResetToDefaults);
    type.Command("Print Current Settings", &SettingsManager::PrintCurrentSettings);
}

void SettingsManager::OnCreated() {
    Singleton::OnCreated();
    data_ = DataManager::Instance();
    if (!data_) {
        Log::Warning("[SettingsManager] DataManager not found. Settings will not be saved.");
        ApplyAll();
        return;
    }
    InitializeSettings();
    // The call above covers the record as it stands now. These subscriptions cover later loads and
    // resets, after which the mixer and renderer would otherwise keep the former values.
    data_->OnDataLoaded.Subscribe(this, [this] { InitializeSettings(); });
    data_->OnDataReset.Subscribe(this, &SettingsManager::InitializeSettings);
}

void SettingsManager::OnDestroyed() {
    // The callbacks hold `this`, so they must be gone before the component is.
    if (data_) {
        data_->OnDataLoaded.Unsubscribe(this);
        data_->OnDataReset.Unsubscribe(this);
    }
    Singleton::OnDestroyed();
}

void SettingsManager::InitializeSettings() {
    data_ = DataManager::Instance();
    withoutRecord_ = {};
    ApplyAll();
}

SettingsData& SettingsManager::Settings() {
    // Returns a reference, so that setters assign straight into the record. The const overload
    // makes the same choice and must be kept in step with it.
    return data_ ? data_->CurrentData().settings : withoutRecord_;
}

const SettingsData& SettingsManager::Settings() const {
    return data_ ? data_->CurrentData().settings : withoutRecord_;
}

void SettingsManager::SetMusicVolume(float volume) {
    Settings().musicVolume = Clamp01(volume);
    ApplyMusicVolume();
    // The event carries the value read back after clamping: a call with 1.4 stores 1 and raises 1.
    OnMusicVolumeChanged.Raise(GetMusicVolume());
}

void SettingsManager::SetSoundsVolume(float volume) {
    Settings().soundsVolume = Clamp01(volume);
    ApplySoundsVolume();
    OnSoundsVolumeChanged.Raise(GetSoundsVolume());
}

void SettingsManager::SetGraphicsQuality(GraphicsQuality quality) {
    Settings().graphicsQuality = quality;
    ApplyGraphicsQuality();
    OnGraphicsQualityChanged.Raise(quality);
}

std::string SettingsManager::GetGraphicsQualityName() const {
    const std::string_view name = NameOf(GetGraphicsQuality());
    // A value for which NameOf gives an empty name is shown as its number.
    return name.empty() ? std::to_string(static_cast<int>(GetGraphicsQuality())) : std::string(name);
}

bool SettingsManager::SaveSettings() {
    const Ref<DataManager> data = DataManager::Instance();
    // With no data manager, as while the application quits, the result is false and nothing is
    // saved.
    return data && data->SaveData();
}

void SettingsManager::ResetToDefaults() {
    Settings() = {};
    ApplyAll();
    Log::Info("[SettingsManager] Settings reset to defaults.");
}

void SettingsManager::ApplyAll() const {
    ApplyMusicVolume();
    ApplySoundsVolume();
    ApplyGraphicsQuality();
}

void SettingsManager::ApplyVolume(std::string_view label, const std::string& parameter, float volume) const {
    if (audioMixer) audioMixer->SetParameter(parameter, Decibels(volume));
    Log::Info("[SettingsManager] {} volume set to {}", label, VolumeText(volume));
}

void SettingsManager::ApplyGraphicsQuality() const {
    // The enum's order matters: Low, Medium and High go to the engine as 0, 1 and 2, so reordering
    // them would change the level that is set.
    Quality::SetLevel(static_cast<int>(GetGraphicsQuality()));
    Log::Info("[SettingsManager] Graphics quality set to {}", GetGraphicsQualityName());
}

void SettingsManager::PrintCurrentSettings() const {
    Log::Info(
        "[SettingsManager] Current Settings:\nMusic Volume: {0}\nSounds Volume: {1}\n"
        "Graphics Quality: {2} ({2})",
        VolumeText(GetMusicVolume()), VolumeText(GetSoundsVolume()), GetGraphicsQualityName());
}
