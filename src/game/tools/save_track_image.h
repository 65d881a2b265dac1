#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Engine {
class RenderTexture;
}

/// Writes what a render texture shows to SavedTracks in the project's assets, never over another picture.
class SaveTrackImage : public Engine::Component {
public:
    static void Describe(Engine::Type<SaveTrackImage>& type);

    void SaveImage();

    Engine::AssetRef<Engine::RenderTexture> targetTexture;
    std::string levelName = "Level1";  ///< Begins the file's name.
};
