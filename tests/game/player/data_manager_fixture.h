#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/services/storage/database.h"
#include "game/player/register_player.h"
#include "game/player/save/data_manager.h"
#include "game/player/save/save_document.h"
#include "support/shared_service.h"

namespace Testing {

constexpr const char* Key = "game_save_data";

/// The save manager of the device that the test started last, on a service file that devices share.
class DataManagerTest : public SharedService {
protected:
    DataManagerTest() : SharedService({&RegisterPlayer}) {}

    static DataManager& Data() { return *DataManager::Instance(); }
    static GameSaveData& Record() { return Data().CurrentData(); }

    std::filesystem::path DeviceFile() const { return game.settings.dataFolder / "device.db"; }

    /// Someone else's connection, which holds the whole device file until it goes.
    Engine::Database LockDevice() { return Lock(DeviceFile()); }
    Engine::Database LockService() { return Lock(game.settings.service.file); }

    /// Another program holds the device file from before the finish until the service has taken the race in
    /// its place.
    void RaceWithTheDeviceLocked(int levelNumber, float seconds) {
        const Engine::Database other = LockDevice();
        Data().RecordLevelCompletion(levelNumber, seconds, 0);
        game.RunFor(0.1f);
    }

    /// Starts on that device and lets its first synchronisation finish.
    void Resume(std::string_view device, std::string player = "ada") {
        Start(device, std::move(player));
        Data();
        game.RunFor(0.1f);
    }

    /// The races that the service's record of the player counts.
    int RacesOnTheService() {
        const std::string text = OpenService().Text("SELECT text FROM entries WHERE player = ? AND key = ?",
                                                    {game.settings.service.player, Key});
        return ReadSaveDocument(text).data.totalRacesCompleted;
    }

    /// Damages this device's text of the record on the disk, leaving its stamp as it was, after a quit.
    void DamageTheDevicesText(const std::function<std::string(const std::string&)>& damage) {
        game.runtime.reset();
        DamageTheDevicesTextWhileTheGameRuns(damage);
    }

    void DamageTheDevicesTextWhileTheGameRuns(const std::function<std::string(const std::string&)>& damage) {
        Engine::Database device(DeviceFile(), "", patience);
        const std::string player = game.settings.service.player;
        const std::string text =
            device.Text("SELECT text FROM entries WHERE player = ? AND key = ?", {player, Key});
        device.Run("UPDATE entries SET text = ? WHERE player = ? AND key = ?", {damage(text), player, Key});
    }

private:
    Engine::Database Lock(const std::filesystem::path& file) {
        Engine::Database other(file, "", patience);
        other.Run("BEGIN EXCLUSIVE");
        return other;
    }
};

}  // namespace Testing
