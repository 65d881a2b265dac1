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

    /// A load that fails keeps the record that is in memory. Changes whose save failed are not dropped:
    /// they are saved, onto what the store holds now. Edits that were never saved give way to the store.
    void LoadData();

    /// True if the record was stored. What another copy of the game saved meanwhile, or what this copy
    /// could not read, is kept: this copy's changes are added to it, and the loaded event follows. A save
    /// that fails is tried again every few seconds, at each scene load and at quit, until it is stored.
    bool SaveData();

    /// A save failed, and the record holds changes that the store lacks.
    bool HasUnstoredChanges() const { return isUnstored_; }

    /// The last synchronisation failed: the store holds changes that the cloud may lack until the next.
    bool HasUnsentChanges() const { return lastSynchronizationFailed_; }

    /// The last synchronisation failed because the record is larger than the cloud takes: it is stored
    /// here alone, and no later try can send it.
    bool IsTooLargeToSend() const {
        return lastSynchronizationFailed_ && backend_ && backend_->IsTooLargeToSend();
    }

    /// The last load could not reach the store, which is read again at the next scene load.
    bool HasUnreadRecord() const { return isUnread_; }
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
    static constexpr float RetrySeconds = 3.0f;  ///< Of real time, between tries of a save that failed.

    static void LogLoadFailure(const std::exception& failure);
    static void LogSaveFailure(const std::exception& failure);

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnQuit() override;

    /// How a save treats a stored text that differs from the one this copy last read or wrote.
    enum class Unseen { AddOurChanges, Replace };

    /// What a write did besides storing the record.
    struct Written {
        bool broughtIn = false;     ///< The record took in what was stored.
        std::string setAsideUnder;  ///< The key under which an unreadable stored text was kept.
    };

    /// This copy's record, with what was stored.
    struct Merged {
        GameSaveData record;
        std::string setAsideUnder;
        bool tookThePlaceOfUnread = false;  ///< Of a stored text of which nothing could be read.
    };

    ISaveBackend& Backend() const;
    bool ReadRecord();
    bool IsOurRecordReplacedByTheCloud();
    bool IsRecordAllOurOwn() const;
    void SaveUnstoredChanges();
    void TryAgain();
    Engine::Routine RetryUnstoredChanges();
    bool Save(Unseen unseen, LockWait wait);
    Written WriteRecord(Unseen unseen, LockWait wait);
    Merged AddOurChangesTo(const std::string& stored);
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
    /// `agreedText_` took the place of a text that could not be read, while this copy had read nothing
    /// else: all of `agreed_` is this copy's own, and goes onto the cloud's record when that comes.
    bool agreedIsInPlaceOfUnread_ = false;
    bool isUnstored_ = false;
    /// The store could not be reached at the last load; it is read again at the next scene load.
    bool isUnread_ = false;
    /// The synchronisation at start waits for the record to be read, so that the start waits only once.
    bool isStartSynchronizationDue_ = false;
    bool lastSynchronizationFailed_ = false;
};
