#pragma once

#include <memory>
#include <string>

#include "game/player/save/game_save_data.h"
#include "game/player/save/reporting_event.h"
#include "game/player/save/save_backend.h"
#include "game/player/singleton.h"

/// Owns the player's save record: loads it, saves it and keeps it in step with the cloud.
class DataManager : public Singleton<DataManager> {
public:
    static void Describe(Engine::Type<DataManager>& type);

    bool enableCloudSync = true;
    bool autoSyncOnLevelComplete = true;

    ReportingEvent OnDataLoaded{&LogLoadFailure};
    ReportingEvent OnDataSaved{&LogSaveFailure};
    Engine::Event<bool> OnSyncComplete;  ///< With its success.
    Engine::Event<> OnDataChanged;       ///< After a change from outside was reloaded.
    Engine::Event<> OnDataReset;         ///< The one replacement of the record that is not a load.

    /// Change it in place, then save. Every load and reset replaces its contents.
    GameSaveData& CurrentData() { return currentData_; }

    /// A load that fails keeps the record that is in memory.
    void LoadData();

    /// True if the record was stored.
    bool SaveData();
    void SaveAndSync();

    /// Reloads the record when it succeeds.
    void Synchronize(Engine::Answer<bool> onComplete = {});
    void ResetData();

    /// Records, saves and synchronises. True if a best improved.
    bool RecordLevelCompletion(int levelNumber, float completionTime, int respawnCount);

    /// Null when there is none. Good until the record next changes.
    const LevelRecord* GetLevelRecord(int levelNumber) const;
    bool HasCompletedLevel(int levelNumber) const;

    /// "01:15:43", or "--:--:--" for no time.
    static std::string FormatTime(float seconds);

private:
    static constexpr std::string_view SAVE_KEY = "game_save_data";
    static constexpr std::string_view UNREADABLE_KEY = "game_save_data_unreadable";

    static void LogLoadFailure(const std::exception& failure);
    static void LogSaveFailure(const std::exception& failure);

    void OnCreated() override;
    void OnFirstFrame() override { SynchronizeIfEnabled(); }

    ISaveBackend& Backend() const;
    void ReadRecord();
    void WriteRecord();
    void SynchronizeIfEnabled();
    void FinishSynchronization(bool success);
    void HandleUserChanged();
    void HandleExternalChange(std::string_view reason);
    void PrintCurrentData() const;

    GameSaveData currentData_;
    std::unique_ptr<ISaveBackend> backend_;
    bool storedTextIsUnread_ = false;
};
