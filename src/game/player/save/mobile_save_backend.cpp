#include "game/player/save/mobile_save_backend.h"

#include "engine/core/enum_names.h"
#include "engine/services/cloud/cloud_store.h"

using namespace Engine;

MobileSaveBackend::MobileSaveBackend() {
    CloudStore::OnUserChanged().Subscribe(this, [this](const ServiceError& error) {
        if (!error) OnUserChanged.Raise();
    });
    CloudStore::OnDataChanged().Subscribe(
        this, [this](CloudChange reason) { OnExternalDataChanged.Raise(NameOf(reason)); });
}

std::string MobileSaveBackend::Load(std::string_view key) {
    return CloudStore::Read(key);
}

void MobileSaveBackend::Save(std::string_view key, std::string_view json) {
    CloudStore::Write(key, json);
}

void MobileSaveBackend::Synchronize(Answer<bool> onComplete) {
    CloudStore::Synchronize(std::move(onComplete));
}

std::string MobileSaveBackend::SynchronizationFailure() const {
    return CloudStore::LastFailure();
}

bool MobileSaveBackend::IsTooLargeToSend() const {
    return CloudStore::IsOverQuota();
}

void MobileSaveBackend::SaveInPlaceOfUnread(std::string_view key, std::string_view json) {
    CloudStore::WriteInPlaceOfUnread(key, json);
}

bool MobileSaveBackend::IsInPlaceOfUnread(std::string_view key) {
    return CloudStore::IsInPlaceOfUnread(key);
}

void MobileSaveBackend::Transact(const std::function<void()>& work, LockWait wait) {
    CloudStore::Transact(work, wait == LockWait::Usual ? Database::UsualPatience : Database::NoPatience);
}

void MobileSaveBackend::Dispose() {
    CloudStore::OnUserChanged().Unsubscribe(this);
    CloudStore::OnDataChanged().Unsubscribe(this);
}
