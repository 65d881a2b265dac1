#include "game/player/save/data_manager.h"

#include <optional>

#include "engine/core/text_format.h"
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

ISaveBackend& DataManager::Backend() const {
    if (!backend_) throw std::logic_error("the game is not running");
    return *backend_;
}

void DataManager::LoadData() {
    if (currentData_ != agreed_) {
        SaveUnstoredChanges();
        return;
    }
    try {
        ReadRecord();
    } catch (const std::exception& failure) {
        LogLoadFailure(failure);
        return;
    }
    OnDataLoaded.Raise();
}

void DataManager::ReadRecord() {
    const std::string text = Backend().Load(SAVE_KEY);
    if (text.empty()) {
        Agree({}, "");
        Log::Info("[DataManager] No save data found, created new data.");
        return;
    }
    SaveDocumentReading reading = ReadSaveDocument(text);
    for (const std::string& refusal : reading.refusals)
        Log::Warning(
            "[DataManager] {}: it takes its default, and the stored text is kept when it is next saved",
            refusal);
    Agree(std::move(reading.data), reading.IsWhole() ? text : "");
    Log::Info("[DataManager] Game data loaded successfully.");
}

// A reload would drop them, so they go onto what the store holds now, which the record then follows.
void DataManager::SaveUnstoredChanges() {
    Log::Info("[DataManager] Saving the changes that are not stored yet, in place of a reload.");
    SaveData();
}

void DataManager::LogLoadFailure(const std::exception& failure) {
    Log::Error("[DataManager] Failed to load game data: {}", failure.what());
}

bool DataManager::SaveData() {
    return Save(Unseen::AddOurChanges);
}

bool DataManager::Save(Unseen unseen) {
    bool broughtIn = false;
    try {
        broughtIn = WriteRecord(unseen);
    } catch (const std::exception& failure) {
        LogSaveFailure(failure);
        return false;
    }
    Log::Info("[DataManager] Game data saved.");
    OnDataSaved.Raise();
    if (broughtIn) OnDataLoaded.Raise();
    return true;
}

bool DataManager::WriteRecord(Unseen unseen) {
    GameSaveData record;
    std::string document;
    std::string setAsideUnder;
    Backend().Transact([&] {
        const std::string stored = Backend().Load(SAVE_KEY);
        const bool isSeen = stored == agreedText_ || unseen == Unseen::Replace;
        record = isSeen ? currentData_ : AddOurChangesTo(stored, setAsideUnder);
        document = WriteSaveDocument(record);
        Backend().Save(SAVE_KEY, document);
    });
    if (!setAsideUnder.empty())
        Log::Warning("[DataManager] The stored text that could not be read whole is kept under {}",
                     setAsideUnder);
    const bool broughtIn = record != currentData_;
    Agree(std::move(record), std::move(document));
    return broughtIn;
}

// Another copy of the game saved it, or this one could not read it whole when it last tried.
GameSaveData DataManager::AddOurChangesTo(const std::string& stored, std::string& setAsideUnder) {
    if (stored.empty()) return currentData_;
    std::optional<SaveDocumentReading> reading;
    try {
        reading = ReadSaveDocument(stored);
    } catch (const std::exception&) {
        // Nothing of it can be taken; it is set aside below.
    }
    if (!reading || !reading->IsWhole()) setAsideUnder = SetAside(stored);
    return reading ? MergeSaveData(reading->data, currentData_, agreed_) : currentData_;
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
    if (success) {
        Log::Info("[DataManager] Synchronization complete.");
        LoadData();
    } else {
        Log::Warning("[DataManager] Synchronization failed.");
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
    Save(Unseen::Replace);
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
