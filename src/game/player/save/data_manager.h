#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/player/save/game_save_data.h"
#include "game/player/save/reporting_event.h"
#include "game/player/save/save_backend.h"
#include "game/player/save/save_document.h"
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
    /// they are saved, onto what the store holds now, and those that only the service took wait for the
    /// synchronisation that brings them. Edits that were never saved give way to the store.
    void LoadData();

    /// True if this device stored the record. What another copy of the game saved meanwhile, or what
    /// this copy could not read, is kept: this copy's changes are added to it, and the loaded event
    /// follows. When this device cannot store it, the service takes it, and the tries go on every few
    /// seconds, at each scene load and at quit.
    bool SaveData();

    /// The record holds changes that neither this device nor the service has stored yet.
    bool HasUnstoredChanges() const { return owed_ == Owed::Save; }

    /// The last synchronisation failed: the service may lack what this device holds until the next.
    bool HasUnsentChanges() const { return owed_ == Owed::Synchronization; }

    /// The last synchronisation failed because the record is larger than the cloud takes: it is stored
    /// here alone, and no later try can send it.
    bool IsTooLargeToSend() const {
        return owed_ == Owed::Synchronization && backend_ && backend_->IsTooLargeToSend();
    }

    /// The last load or save could not reach this device's store, or it could not take what a
    /// synchronisation settled: what it lacks waits in memory, or on the service until the next
    /// synchronisation brings it here.
    bool IsDeviceOutOfReach() const {
        return owed_ == Owed::Read || owed_ == Owed::DeviceCopy || owed_ == Owed::Save;
    }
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

    /// The catalogue's bound, which the record's reading refuses to go beyond: one past its last level.
    /// A record in memory that is beyond it is read again.
    void LimitUnlocksTo(int highestLevel);

private:
    static constexpr std::string_view SAVE_KEY = "game_save_data";
    static constexpr float RetrySeconds = 3.0f;  ///< Of real time, between tries of what is owed.
    /// Seconds past this device's clock at start within which a completion may be stamped: a clock that is
    /// a little wrong does not cost a record, but a stamp far ahead would win every merge for good.
    static constexpr std::int64_t LatestStampAhead = 366 * 24 * 60 * 60;

    static void LogLoadFailure(const std::exception& failure);
    static void LogSaveFailure(const std::exception& failure);

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnQuit() override;

    /// What this copy owes the store, and why, from the least to the most pressing. A failure never
    /// lowers it; only what pays it does, and a save paid leaves its synchronisation owed.
    enum class Owed {
        Nothing,
        /// The last synchronisation failed.
        Synchronization,
        /// The store could not be reached at the last load. It is read at the next scene load or save, and
        /// a synchronisation follows, since the one at start waited for it.
        Read,
        /// This device could not store the changes, but the service took them, and the next
        /// synchronisation brings them to the device. Until then saves go to the service alone. Also when
        /// this device could not store what a synchronisation settled on the service, for whatever reason.
        DeviceCopy,
        /// Neither this device nor the service has taken the changes yet.
        Save,
    };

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
        /// What the record was made from, when the stored text could not be read whole.
        std::optional<GameSaveData> builtOn;
    };

    ISaveBackend& Backend() const;
    void SetRules();
    void Owe(Owed owed);
    void TryWhatIsOwed(LockWait wait);
    Engine::Routine TryWhatIsOwedEveryFewSeconds();
    void ReadRecord(const std::string& text);
    bool Save(Unseen unseen, LockWait wait);
    Written WriteRecord(Unseen unseen, LockWait wait);
    Merged AddOurChangesTo(const std::string& stored);
    void SaveToCloud();
    void FinishSavingToCloud(bool success);
    void Agree(GameSaveData record, std::string wholeText);
    void SynchronizeIfEnabled(LockWait wait = LockWait::Usual);
    void BeginSynchronization(Engine::Answer<bool> onComplete, LockWait wait);
    void FinishSynchronization(bool success, bool catchesUp);
    void HandleUserChanged();
    void HandleExternalChange(std::string_view reason);
    void PrintCurrentData() const;

    GameSaveData currentData_;
    std::unique_ptr<ISaveBackend> backend_;
    SaveLimits limits_;
    /// The record as this copy last read it from this device's store or wrote it there: what differs from
    /// it is not stored there yet.
    GameSaveData agreed_;
    /// The stored text of `agreed_`, or empty when it could not be read whole. A save that finds any
    /// other text stored reads it first.
    std::string agreedText_;
    Owed owed_ = Owed::Nothing;
    /// The record that the service last took in place of this device: later saves to the service are
    /// reckoned from it. Kept until a synchronisation has brought it to the device.
    std::optional<GameSaveData> savedToCloud_;
    /// The record of the save to the service that is under way: the next waits for its answer.
    std::optional<GameSaveData> savingToCloud_;
};
