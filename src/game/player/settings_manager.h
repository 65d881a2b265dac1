#pragma once

#include <string>

#include "engine/audio/audio_mixer.h"
#include "engine/core/event.h"
#include "game/player/save/settings_data.h"
#include "game/player/singleton.h"

class DataManager;

/// Applies the settings in the save record to the mixer and the renderer. The setters change the
/// record in place; only SaveSettings stores it.
class SettingsManager : public Singleton<SettingsManager> {
public:
    static void Describe(Engine::Type<SettingsManager>& type);

    Engine::AssetRef<Engine::AudioMixer> audioMixer;
    std::string musicVolumeParameter = "MusicVolume";
    std::string soundsVolumeParameter = "SoundsVolume";

    Engine::Event<float> OnMusicVolumeChanged;
    Engine::Event<float> OnSoundsVolumeChanged;
    Engine::Event<GraphicsQuality> OnGraphicsQualityChanged;

    /// Binds to the current record's settings and applies them.
    void InitializeSettings();

    /// Volumes are clamped to 0..1.
    void SetMusicVolume(float volume);
    void SetSoundsVolume(float volume);
    void SetGraphicsQuality(GraphicsQuality quality);

    float GetMusicVolume() const { return Settings().musicVolume; }
    float GetSoundsVolume() const { return Settings().soundsVolume; }
    GraphicsQuality GetGraphicsQuality() const { return Settings().graphicsQuality; }
    std::string GetGraphicsQualityName() const;

    /// True if the record was stored.
    bool SaveSettings();

    /// Neither saves nor raises the events.
    void ResetToDefaults();

private:
    void OnCreated() override;
    void OnDestroyed() override;

    SettingsData& Settings();
    const SettingsData& Settings() const;
    void ApplyAll() const;
    void ApplyMusicVolume() const { ApplyVolume("Music", musicVolumeParameter, GetMusicVolume()); }
    void ApplySoundsVolume() const { ApplyVolume("Sounds", soundsVolumeParameter, GetSoundsVolume()); }
    void ApplyVolume(std::string_view label, const std::string& parameter, float volume) const;
    void ApplyGraphicsQuality() const;
    void PrintCurrentSettings() const;

    Engine::Ref<DataManager> data_;
    SettingsData withoutRecord_;  ///< Stands in while there is no data manager.
};
