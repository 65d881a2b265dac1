#include "game/player/save/data_manager.h"

#include "engine/core/text_format.h"
#include "game/player/race_time_text.h"
#include "game/player/save/mobile_save_backend.h"
#include "game/player/save/save_document.h"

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
    try {
        ReadRecord();
        OnDataLoaded.Raise();
    } catch (const std::exception& failure) {
        storedTextIsUnread_ = true;
        LogLoadFailure(failure);
    }
}

void DataManager::ReadRecord() {
    const std::string text = Backend().Load(SAVE_KEY);
    if (text.empty()) {
        currentData_ = {};
        Log::Info("[DataManager] No save data found, created new data.");
    } else {
        currentData_ = ReadSaveDocument(text);
        Log::Info("[DataManager] Game data loaded successfully.");
    }
    storedTextIsUnread_ = false;
}

void DataManager::LogLoadFailure(const std::exception& failure) {
    Log::Error("[DataManager] Failed to load game data: {}", failure.what());
}

bool DataManager::SaveData() {
    try {
        WriteRecord();
    } catch (const std::exception& failure) {
        LogSaveFailure(failure);
        return false;
    }
    Log::Info("[DataManager] Game data saved.");
    OnDataSaved.Raise();
    return true;
}

void DataManager::WriteRecord() {
    const std::string document = WriteSaveDocument(currentData_);
    if (storedTextIsUnread_) {
        const std::string unread = Backend().Load(SAVE_KEY);
        if (!unread.empty()) Backend().Save(UNREADABLE_KEY, unread);
    }
    Backend().Save(SAVE_KEY, document);
    storedTextIsUnread_ = false;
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
    SaveData();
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
