#include "game/player/save/data_manager.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/text_format.h"
#include "engine/scene/game_time.h"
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
    limits_.latestTime = Time::UnixNow() + LatestStampAhead;
    SetRules();
    backend_->OnUserChanged.Subscribe(this, &DataManager::HandleUserChanged);
    backend_->OnExternalDataChanged.Subscribe(this, &DataManager::HandleExternalChange);
    LoadData();
}

// Not before, since the load of the scene that created the manager has tried already. After a load
// that could not reach the store, the start has waited for it once, and synchronises once it is read.
void DataManager::OnFirstFrame() {
    Scenes::OnLoaded().Subscribe(this, [this] { TryWhatIsOwed(LockWait::Usual); });
    StartRoutine(TryWhatIsOwedEveryFewSeconds());
    if (owed_ != Owed::Read) SynchronizeIfEnabled();
}

// Waits for a locked store as a load does, since this is the last chance. No answer comes after the quit,
// so that of a save to the service under way is waited for: the next save is reckoned from what the service
// took, and one that it did not take is tried again. Each answer either ends the saves to the service or
// asks the last, of the record as it stands.
void DataManager::OnQuit() {
    Singleton::OnQuit();
    if (owed_ != Owed::Save) return;
    while (savingToCloud_) Backend().AwaitAnswers();
    if (owed_ == Owed::Save) TryWhatIsOwed(LockWait::Usual);
}

// The synchronisation reads on a worker: the rules keep a copy of the bounds.
void DataManager::SetRules() {
    const auto isWhole = [limits = limits_](std::string_view text) {
        return IsWholeSaveDocument(text, limits);
    };
    Backend().SetRules(std::string(SAVE_KEY), {isWhole, &MergeSaveDocuments});
}

void DataManager::LimitUnlocksTo(int highestLevel) {
    limits_.highestLevel = highestLevel;
    SetRules();
    if (currentData_.highestUnlockedLevel > highestLevel) LoadData();
}

ISaveBackend& DataManager::Backend() const {
    if (!backend_) throw std::logic_error("the game is not running");
    return *backend_;
}

void DataManager::Owe(Owed owed) {
    owed_ = owed;
}

// The one way to try again: at each beat of real time, each scene load and the quit. A scene load is behind a
// fade or the loading screen, where a wait for a locked store is not felt; a beat never waits.
void DataManager::TryWhatIsOwed(LockWait wait) {
    switch (owed_) {
        case Owed::Save:
            // The synchronisation that the failed save was to be followed by most likely failed with it.
            if (Save(Unseen::AddOurChanges, wait)) SynchronizeIfEnabled(wait);
            break;
        case Owed::DeviceCopy: SynchronizeIfEnabled(wait); break;
        case Owed::Read:
            if (wait == LockWait::None) break;
            LoadData();
            if (owed_ == Owed::Nothing) SynchronizeIfEnabled();
            break;
        case Owed::Synchronization:
            if (wait == LockWait::Usual) SynchronizeIfEnabled();
            break;
        case Owed::Nothing: break;
    }
}

// On real time, which runs on while the game is paused or a finished race stands still. A try that finds
// the store locked fails at once instead of holding up the frame, and is made again at the next beat.
Routine DataManager::TryWhatIsOwedEveryFewSeconds() {
    for (;;) {
        co_await RealSeconds(RetrySeconds);
        TryWhatIsOwed(LockWait::None);
    }
}

void DataManager::LoadData() {
    if (owed_ == Owed::Save) {
        Log::Info("[DataManager] Saving the changes that are not stored yet, in place of a reload.");
        SaveData();
        return;
    }
    if (owed_ == Owed::DeviceCopy) return;
    std::string text;
    try {
        text = Backend().Load(SAVE_KEY);
    } catch (const std::exception& failure) {
        Owe(std::max(owed_, Owed::Read));
        LogLoadFailure(failure);
        return;
    }
    if (owed_ == Owed::Read) Owe(Owed::Nothing);
    try {
        ReadRecord(text);
    } catch (const std::exception& failure) {
        LogLoadFailure(failure);
        return;
    }
    OnDataLoaded.Raise();
}

void DataManager::ReadRecord(const std::string& text) {
    if (text.empty()) {
        Agree({}, "");
        Log::Info("[DataManager] No save data found, created new data.");
        return;
    }
    SaveDocumentReading reading = ReadSaveDocument(text, limits_);
    for (const std::string& refusal : reading.refusals)
        Log::Warning(
            "[DataManager] {}: the record goes on without it, and the stored text is kept when it is next "
            "saved",
            refusal);
    Agree(std::move(reading.data), reading.IsWhole() ? text : "");
    Log::Info("[DataManager] Game data loaded successfully.");
}

void DataManager::LogLoadFailure(const std::exception& failure) {
    Log::Error("[DataManager] Failed to load game data: {}", failure.what());
}

bool DataManager::SaveData() {
    return Save(Unseen::AddOurChanges, LockWait::Usual);
}

bool DataManager::Save(Unseen unseen, LockWait wait) {
    // The device would count twice what the service takes in its place; the synchronisation brings it.
    if (savedToCloud_ || savingToCloud_) {
        Owe(Owed::Save);
        SaveToCloud();
        return false;
    }
    Written written;
    try {
        written = WriteRecord(unseen, wait);
    } catch (const std::exception& failure) {
        Owe(Owed::Save);
        LogSaveFailure(failure);
        SaveToCloud();
        return false;
    }
    if (owed_ == Owed::Save || owed_ == Owed::Read)
        Owe(enableCloudSync ? Owed::Synchronization : Owed::Nothing);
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
    const auto write = [&] {
        const std::string stored = Backend().Load(SAVE_KEY);
        const bool isSeen = stored == agreedText_ || unseen == Unseen::Replace;
        merged = isSeen ? Merged{currentData_} : AddOurChangesTo(stored);
        document = WriteSaveDocument(merged.record);
        if (merged.builtOn) {
            Backend().SaveOver(SAVE_KEY, document, WriteSaveDocument(*merged.builtOn));
        } else {
            Backend().Save(SAVE_KEY, document);
        }
    };
    Backend().Transact(write, wait);
    const Written written{merged.record != currentData_, std::move(merged.setAsideUnder)};
    Agree(std::move(merged.record), std::move(document));
    return written;
}

// Another copy of the game saved it, or this one could not read it whole when it last tried. A text that
// cannot be read whole is kept aside, and the record saved in its place is made from what could be read of
// it, or else from what this copy read before: the cloud's record gets only this copy's changes since.
DataManager::Merged DataManager::AddOurChangesTo(const std::string& stored) {
    if (stored.empty()) return {currentData_};
    std::optional<SaveDocumentReading> reading;
    try {
        reading = ReadSaveDocument(stored, limits_);
    } catch (const std::exception&) {
        // Nothing of it can be taken.
    }
    if (reading && reading->IsWhole()) return {MergeSaveData(reading->data, currentData_, agreed_)};
    std::string setAsideUnder = Backend().SetAside(SAVE_KEY, stored);
    if (!reading) return {currentData_, std::move(setAsideUnder), agreed_};
    return {MergeSaveData(reading->data, currentData_, agreed_), std::move(setAsideUnder), reading->data};
}

// So that the next start brings the changes back. One save at a time, each reckoned from what the last
// took; what changed meanwhile follows its answer.
void DataManager::SaveToCloud() {
    if (!enableCloudSync || savingToCloud_) return;
    std::string base;
    std::string document;
    try {
        base = WriteSaveDocument(savedToCloud_ ? *savedToCloud_ : agreed_);
        document = WriteSaveDocument(currentData_);
    } catch (const std::exception&) {
        return;  // The record cannot be written at all, and its save has said why.
    }
    savingToCloud_ = currentData_;
    const auto finish = [this](bool success) { FinishSavingToCloud(success); };
    Backend().SaveToCloud(std::string(SAVE_KEY), std::move(base), std::move(document), {this, finish});
}

void DataManager::FinishSavingToCloud(bool success) {
    const GameSaveData saved = *std::exchange(savingToCloud_, std::nullopt);
    if (!success) {
        Log::Warning("[DataManager] The service could not take the changes either: {}",
                     Backend().SynchronizationFailure());
        return;
    }
    savedToCloud_ = saved;
    Log::Info("[DataManager] The service took the changes that this device could not store.");
    if (owed_ != Owed::Save) return;
    if (saved == currentData_) {
        Owe(Owed::DeviceCopy);
    } else {
        SaveToCloud();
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
    BeginSynchronization(std::move(onComplete), LockWait::Usual);
}

void DataManager::SynchronizeIfEnabled(LockWait wait) {
    if (enableCloudSync) BeginSynchronization({}, wait);
}

// Only a synchronisation that begins after the service took what this device could not store brings it.
void DataManager::BeginSynchronization(Answer<bool> onComplete, LockWait wait) {
    Log::Info("[DataManager] Starting synchronization...");
    const bool catchesUp = owed_ == Owed::DeviceCopy;
    const auto finish = [this, onComplete, catchesUp](bool success) {
        FinishSynchronization(success, catchesUp);
        onComplete(success);
    };
    Backend().Synchronize({this, finish}, wait);
}

void DataManager::FinishSynchronization(bool success, bool catchesUp) {
    if (success) {
        if (owed_ == Owed::Synchronization || (catchesUp && owed_ == Owed::DeviceCopy)) {
            savedToCloud_.reset();
            Owe(Owed::Nothing);
        }
        Log::Info("[DataManager] Synchronization complete.");
        LoadData();
    } else {
        // The service holds what the device could not take, as after a save that only the service took.
        Owe(std::max(owed_, Backend().IsDeviceBehind() ? Owed::DeviceCopy : Owed::Synchronization));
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
