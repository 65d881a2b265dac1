/*
 * Passes save operations on to the cloud store and raises the store's two notifications again as
 * the backend's own events. The constructor subscribes and Dispose unsubscribes, with this object
 * as the owner both times. Only Synchronize and Transact carry a lock wait, which is translated
 * into the database's patience on the way.
 */
#include "game/player/save/mobile_save_backend.h"

#include "engine/core/enum_names.h"
#include "engine/services/cloud/cloud_store.h"

using namespace Engine;

namespace {

// Only the usual wait gets any patience; with None, a busy store fails the call at once.
int PatienceFor(LockWait wait) {
    return wait == LockWait::Usual ? Database::UsualPatience : Database::NoPatience;
}

}  // namespace

MobileSaveBackend::MobileSaveBackend() {
    // A user change that arrives with an error is dropped here, so listeners hear only of changes
    // that succeeded.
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

void MobileSaveBackend::Synchronize(Answer<bool> onComplete, LockWait wait) {
    CloudStore::Synchronize(std::move(onComplete), PatienceFor(wait));
}

std::string MobileSaveBackend::SynchronizationFailure() const {
    return CloudStore::LastFailure();
}

bool MobileSaveBackend::IsTooLargeToSend() const {
    return CloudStore::IsOverQuota();
}

bool MobileSaveBackend::IsDeviceBehind() const {
    return CloudStore::IsDeviceBehind();
}

void MobileSaveBackend::AwaitAnswers() {
    CloudStore::AwaitAnswers();
}

void MobileSaveBackend::SetRules(std::string key, KeyRules rules) {
    CloudStore::SetRules(std::move(key), std::move(rules));
}

void MobileSaveBackend::SaveOver(std::string_view key, std::string_view json, std::string_view base) {
    CloudStore::WriteOver(key, json, base);
}

std::string MobileSaveBackend::SetAside(std::string_view key, std::string_view json) {
    return CloudStore::SetAside(key, json);
}

// The texts are taken by value and moved on, so the caller's own strings need not outlive the
// call.
void MobileSaveBackend::SaveToCloud(std::string key, std::string base, std::string json,
                                    Answer<bool> onSaved) {
    CloudStore::WriteToService(std::move(key), std::move(base), std::move(json), std::move(onSaved));
}

void MobileSaveBackend::Transact(const std::function<void()>& work, LockWait wait) {
    CloudStore::Transact(work, PatienceFor(wait));
}

// Both callbacks capture this object, so they must be gone before it is. Documents can still be
// loaded and saved afterwards, but neither event is raised from the store any more.
void MobileSaveBackend::Dispose() {
    CloudStore::OnUserChanged().Unsubscribe(this);
    CloudStore::OnDataChanged().Unsubscribe(this);
}
