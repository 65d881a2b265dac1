#include "game/player/save/data_manager.h"

#include <optional>

#include "engine/core/text_format.h"
#include "engine/scene/scenes.h"
#include "game/player/race_time_text.h"
#include "game/player/save/mobile_save_backend.h"
#include "game/player/save/save_document.h"
#include "game/player/save/save_merge.h"

using namespace Engine;

void DataManager::Describe(Type<DataManager>& type) {
    type.Heading("Settings");
    type.Field("enableCloudSync", &DataManager::enableCloudSync);
    type.Field("autoSyncOnLevelComplete", &DataManager::autoSyncOnLevelComplete);
    type.Command("Reset All Data", &DataManager::ResetData);
    type.Command("Print Current Data", &DataManager::PrintCurrentData);
    type.Command("Force Cloud Sync", &DataManager::SaveAndSync);
}

void DataManager::OnCreated() {
    Singleton::OnCreated();
    backend_ = std::make_unique<MobileSaveBackend>();
    backend_->OnUserChanged.Subscribe(this, &DataManager::HandleUserChanged);
    backend_->OnExternalDataChanged.Subscribe(this, &DataManager::HandleExternalChange);
    LoadData();
}

// Not before, since the load of the scene that created the manager has tried already. After a load
// that could not reach the store, the start has waited for it once.
void DataManager::OnFirstFrame() {
    Scenes::OnLoaded().Subscribe(this, &DataManager::TryAgain);
    StartRoutine(RetryUnstoredChanges());
    if (isUnread_) {
        isStartSynchronizationDue_ = true;
    } else {
        SynchronizeIfEnabled();
    }
}

// Waits for a locked store as a load does, since this is the last chance.
void DataManager::OnQuit() {
    Singleton::OnQuit();
    if (isUnstored_) SaveUnstoredChanges();
}

ISaveBackend& DataManager::Backend() const {
    if (!backend_) throw std::logic_error("the game is not running");
    return *backend_;
}

// A scene load is behind a fade or the loading screen, where a wait for a locked store is not felt.
void DataManager::TryAgain() {
    if (isUnstored_) {
        SaveUnstoredChanges();
    } else if (isUnread_) {
        LoadData();
    }
    if (isStartSynchronizationDue_ && !isUnread_) {
        isStartSynchronizationDue_ = false;
        SynchronizeIfEnabled();
    }
}

// On real time, which runs on while the game is paused or a finished race stands still. A try that finds
// the store locked fails at once instead of holding up the frame, and is made again at the next beat. The
// synchronisation that the failed save was to be followed by most likely failed with it, on the same lock.
Routine DataManager::RetryUnstoredChanges() {
    for (;;) {
        co_await RealSeconds(RetrySeconds);
        if (!isUnstored_ || !Save(Unseen::AddOurChanges, LockWait::None)) continue;
        if (lastSynchronizationFailed_) SynchronizeIfEnabled();
    }
}

void DataManager::LoadData() {
    if (isUnstored_) {
        SaveUnstoredChanges();
        return;
    }
    bool isRead = false;
    try {
        isRead = ReadRecord();
    } catch (const std::exception& failure) {
        LogLoadFailure(failure);
        return;
    }
    if (isRead) OnDataLoaded.Raise();
}

/// False if the record was saved instead, onto the cloud's record.
bool DataManager::ReadRecord() {
    std::string text;
    try {
        text = Backend().Load(SAVE_KEY);
    } catch (const std::exception&) {
        isUnread_ = true;
        throw;
    }
    isUnread_ = false;
    if (text != agreedText_ && IsOurRecordReplacedByTheCloud()) {
        currentData_ = agreed_;
        isUnstored_ = true;
        SaveUnstoredChanges();
        return false;
    }
    if (text.empty()) {
        Agree({}, "");
        Log::Info("[DataManager] No save data found, created new data.");
        return true;
    }
    SaveDocumentReading reading = ReadSaveDocument(text);
    for (const std::string& refusal : reading.refusals)
        Log::Warning(
            "[DataManager] {}: the record goes on without it, and the stored text is kept when it is next "
            "saved",
            refusal);
    Agree(std::move(reading.data), reading.IsWhole() ? text : "");
    agreedIsInPlaceOfUnread_ = Backend().IsInPlaceOfUnread(SAVE_KEY);
    Log::Info("[DataManager] Game data loaded successfully.");
    return true;
}

// A synchronisation has settled this copy's record, written in place of an unreadable one. If another
// text is stored now, the cloud's record stood, and all of this copy's goes onto it as its own changes.
bool DataManager::IsOurRecordReplacedByTheCloud() {
    return agreedIsInPlaceOfUnread_ && !Backend().IsInPlaceOfUnread(SAVE_KEY);
}

// True when it has read nothing but defaults.
bool DataManager::IsRecordAllOurOwn() const {
    return agreedIsInPlaceOfUnread_ || agreed_ == GameSaveData{};
}

void DataManager::SaveUnstoredChanges() {
    Log::Info("[DataManager] Saving the changes that are not stored yet, in place of a reload.");
    SaveData();
}

void DataManager::LogLoadFailure(const std::exception& failure) {
    Log::Error("[DataManager] Failed to load game data: {}", failure.what());
}

bool DataManager::SaveData() {
    return Save(Unseen::AddOurChanges, LockWait::Usual);
}

bool DataManager::Save(Unseen unseen, LockWait wait) {
    Written written;
    try {
        written = WriteRecord(unseen, wait);
    } catch (const std::exception& failure) {
        isUnstored_ = true;
        LogSaveFailure(failure);
        return false;
    }
    isUnstored_ = false;
    isUnread_ = false;
    if (!written.setAsideUnder.empty())
        Log::Warning("[DataManager] The stored text that could not be read whole is kept under {}",
                     written.setAsideUnder);
    Log::Info("[DataManager] Game data saved.");
    OnDataSaved.Raise();
    if (written.broughtIn) OnDataLoaded.Raise();
    return true;
}

DataManager::Written DataManager::WriteRecord(Unseen unseen, LockWait wait) {
    Merged merged;
    std::string document;
    bool isInPlaceOfUnread = false;
    const auto write = [&] {
        const std::string stored = Backend().Load(SAVE_KEY);
        const bool isSeen = stored == agreedText_ || unseen == Unseen::Replace;
        merged = isSeen ? Merged{currentData_} : AddOurChangesTo(stored);
        document = WriteSaveDocument(merged.record);
        if (merged.tookThePlaceOfUnread && IsRecordAllOurOwn()) {
            Backend().SaveInPlaceOfUnread(SAVE_KEY, document);
        } else {
            Backend().Save(SAVE_KEY, document);
        }
        isInPlaceOfUnread = Backend().IsInPlaceOfUnread(SAVE_KEY);
    };
    Backend().Transact(write, wait);
    const Written written{merged.record != currentData_, std::move(merged.setAsideUnder)};
    Agree(std::move(merged.record), std::move(document));
    agreedIsInPlaceOfUnread_ = isInPlaceOfUnread;
    return written;
}

// Another copy of the game saved it, or this one could not read it whole when it last tried, or the
// cloud's record took the place of this copy's.
DataManager::Merged DataManager::AddOurChangesTo(const std::string& stored) {
    if (stored.empty()) return {currentData_};
    std::optional<SaveDocumentReading> reading;
    try {
        reading = ReadSaveDocument(stored);
    } catch (const std::exception&) {
        // Nothing of it can be taken; it is set aside below.
    }
    std::string setAsideUnder = !reading || !reading->IsWhole() ? SetAside(stored) : "";
    if (!reading) return {currentData_, std::move(setAsideUnder), true};
    const GameSaveData& base = IsOurRecordReplacedByTheCloud() ? GameSaveData{} : agreed_;
    return {MergeSaveData(reading->data, currentData_, base), std::move(setAsideUnder)};
}

/// Under the first free one of the keys "game_save_data_unreadable", "…_2", "…_3" and so on, unless
/// one of them holds it already. Gives the key, or nothing when it was kept before.
std::string DataManager::SetAside(const std::string& text) {
    for (int number = 1;; ++number) {
        std::string key =
            number == 1 ? std::string(UNREADABLE_KEY) : fmt::format("{}_{}", UNREADABLE_KEY, number);
        const std::string kept = Backend().Load(key);
        if (kept == text) return "";
        if (kept.empty()) {
            Backend().Save(key, text);
            return key;
        }
    }
}

void DataManager::Agree(GameSaveData record, std::string wholeText) {
    currentData_ = record;
    agreed_ = std::move(record);
    agreedText_ = std::move(wholeText);
}

void DataManager::LogSaveFailure(const std::exception& failure) {
    Log::Error("[DataManager] Failed to save game data: {}", failure.what());
}

void DataManager::SaveAndSync() {
    SaveData();
    SynchronizeIfEnabled();
}

void DataManager::Synchronize(Answer<bool> onComplete) {
    Log::Info("[DataManager] Starting synchronization...");
    const auto finish = [this, onComplete](bool success) {
        FinishSynchronization(success);
        onComplete(success);
    };
    Backend().Synchronize({this, finish});
}

void DataManager::SynchronizeIfEnabled() {
    if (enableCloudSync) Synchronize();
}

void DataManager::FinishSynchronization(bool success) {
    lastSynchronizationFailed_ = !success;
    if (success) {
        Log::Info("[DataManager] Synchronization complete.");
        LoadData();
    } else {
        Log::Warning("[DataManager] Synchronization failed. {}", Backend().SynchronizationFailure());
    }
    OnSyncComplete.Raise(success);
}

void DataManager::HandleUserChanged() {
    Log::Info("[DataManager] User changed.");
    SynchronizeIfEnabled();
}

void DataManager::HandleExternalChange(std::string_view reason) {
    Log::Info("[DataManager] External data changed. Reason: {}", reason);
    LoadData();
    OnDataChanged.Raise();
}

void DataManager::ResetData() {
    currentData_ = {};
    Save(Unseen::Replace, LockWait::Usual);
    Log::Info("[DataManager] Game data reset to defaults.");
    OnDataReset.Raise();
}

bool DataManager::RecordLevelCompletion(int levelNumber, float completionTime, int respawnCount) {
    const bool improved = currentData_.UpdateLevelRecord(levelNumber, completionTime, respawnCount);
    Log::Info("[DataManager] Level {} completed - Time: {}s, Respawns: {}, New Best: {}", levelNumber,
              FormatText("{0:F2}", {completionTime}), respawnCount, improved ? "True" : "False");
    SaveData();
    if (autoSyncOnLevelComplete) SynchronizeIfEnabled();
    return improved;
}

const LevelRecord* DataManager::GetLevelRecord(int levelNumber) const {
    return currentData_.FindLevelRecord(levelNumber);
}

bool DataManager::HasCompletedLevel(int levelNumber) const {
    const LevelRecord* record = GetLevelRecord(levelNumber);
    return record && record->completionCount > 0;
}

std::string DataManager::FormatTime(float seconds) {
    const bool isTime = seconds >= 0.0f && seconds < LevelRecord::NoBestTime;
    return isTime ? RaceTimeText(seconds) : "--:--:--";
}

void DataManager::PrintCurrentData() const {
    if (backend_) Log::Info("[DataManager] Current Save Data:\n{}", WriteSaveDocument(currentData_));
}
