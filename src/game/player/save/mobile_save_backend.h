#pragma once

#include "game/player/save/save_backend.h"

/// Keeps documents in the game services' cloud store.
class MobileSaveBackend final : public ISaveBackend {
public:
    MobileSaveBackend();
    ~MobileSaveBackend() override { Dispose(); }

    std::string Load(std::string_view key) override;
    void Save(std::string_view key, std::string_view json) override;
    void Synchronize(Engine::Answer<bool> onComplete) override;
    std::string SynchronizationFailure() const override;
    bool IsTooLargeToSend() const override;
    void SaveInPlaceOfUnread(std::string_view key, std::string_view json) override;
    bool IsInPlaceOfUnread(std::string_view key) override;
    void Transact(const std::function<void()>& work, LockWait wait) override;

    /// Stops listening to the store.
    void Dispose();
};
