#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/scene/assets/asset_folders.h"
#include "engine/scene/game_time.h"
#include "engine/scene/types/type_registry.h"
#include "engine/scene/world.h"
#include "engine/services/service_settings.h"

namespace Engine {

/// All that the engine takes from outside, besides frame times and input.
struct RuntimeSettings {
    AssetFolders assets;
    std::filesystem::path dataFolder;  ///< Where the player's data lives.
    ServiceSettings service;
    std::vector<Registration> registrations;
    std::uint64_t seed = 1;
    AudioOutput audioOutput = AudioOutput::None;
    Time::Calendar calendar = [] { return std::time(nullptr); };
    WorldMode mode = WorldMode::Playing;
};

/// The running engine: owns the modules and takes them through the frame. It needs no window.
class Runtime {
public:
    explicit Runtime(const RuntimeSettings& settings);

    /// Quits: components are told, then destroyed, while every module is still there.
    ~Runtime();

    /// `draw` is called when the frame is ready to be seen.
    void RunFrame(float realSeconds, const std::function<void()>& draw = {});

    /// Blocks until background work is ready for the next frame: for a clock that outruns real time.
    void WaitForWorkers();

private:
    struct Modules;

    std::unique_ptr<Modules> modules_;
};

}  // namespace Engine
