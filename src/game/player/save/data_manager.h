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

    /// A load that fails keeps the record that is in memory. Changes that are not stored yet are not
    /// dropped: they are saved, onto what the store holds now.
    void LoadData();

    /// True if the record was stored. What another copy of the game saved meanwhile, or what this copy
    /// could not read, is kept: this copy's changes are added to it, and the loaded event follows.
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

    /// How a save treats a stored text that differs from the one this copy last read or wrote.
    enum class Unseen { AddOurChanges, Replace };

    ISaveBackend& Backend() const;
    void ReadRecord();
    void SaveUnstoredChanges();
    bool Save(Unseen unseen);
    /// True if the record took in what was stored.
    bool WriteRecord(Unseen unseen);
    GameSaveData AddOurChangesTo(const std::string& stored, std::string& setAsideUnder);
    std::string SetAside(const std::string& text);
    void Agree(GameSaveData record, std::string wholeText);
    void SynchronizeIfEnabled();
    void FinishSynchronization(bool success);
    void HandleUserChanged();
    void HandleExternalChange(std::string_view reason);
    void PrintCurrentData() const;

    GameSaveData currentData_;
    std::unique_ptr<ISaveBackend> backend_;
    /// The record as this copy last read it from the store or wrote it there: what differs from it is
    /// not stored yet.
    GameSaveData agreed_;
    /// The stored text of `agreed_`, or empty when it could not be read whole. A save that finds any
    /// other text stored reads it first.
    std::string agreedText_;
};
