#pragma once

#include "engine/services/preferences.h"
#include "game/player/save/save_backend.h"

/// Keeps documents in this device's preferences, for a build without game services.
class LocalSaveBackend final : public ISaveBackend {
public:
    std::string Load(std::string_view key) override { return Engine::Preferences::Read(key); }
    void Save(std::string_view key, std::string_view json) override { Engine::Preferences::Write(key, json); }
    void Synchronize(Engine::Answer<bool> onComplete, LockWait) override { onComplete(true); }
};
