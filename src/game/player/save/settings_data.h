#pragma once

#include <array>

/// The value is the engine's quality level.
enum class GraphicsQuality { Low, Medium, High };

constexpr auto EnumNames(GraphicsQuality) {
    return std::array{"Low", "Medium", "High"};
}

struct SettingsData {
    float musicVolume = 0.7f;   ///< 0 to 1.
    float soundsVolume = 0.8f;  ///< 0 to 1.
    GraphicsQuality graphicsQuality = GraphicsQuality::Medium;

    bool operator==(const SettingsData&) const = default;
};
