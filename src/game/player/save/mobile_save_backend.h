/*
 * Declares the backend that keeps save documents in the cloud store and relays the store's events
 * from construction until disposal. It overrides every virtual operation of the interface, so none
 * of the defaults there apply.
 */
#pragma once

#include "game/player/save/save_backend.h"

/// Keeps documents in the game services' cloud store.
class MobileSaveBackend final : public ISaveBackend {
public:
    MobileSaveBackend();
    // Unsubscribing happens before the base class's events are destroyed, so no store callback can
    // raise one that is gone.
    ~MobileSaveBackend() override { Dispose(); }

    std::string Load(std::string_view key) override;
    void Save(std::string_view key, std::string_view json) override;
    void Synchronize(Engine::Answer<bool> onComplete, LockWait wait) override;
    std::string SynchronizationFailure() const override;
    void SetRules(std::string key, Engine::KeyRules rules) override;
    void SaveOver(std::string_view key, std::string_view json, std::string_view base) override;
    std::string SetAside(std::string_view key, std::string_view json) override;
    void SaveToCloud(std::string key, std::string base, std::string json,
                     Engine::Answer<bool> onSaved) override;
    bool IsTooLargeToSend() const override;
    bool IsDeviceBehind() const override;
    void AwaitAnswers() override;
    void Transact(const std::function<void()>& work, LockWait wait) override;

    /// Stops listening to the store.
    void Dispose();
};
