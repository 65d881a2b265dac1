#pragma once

#include "engine/services/account.h"
#include "game/player/auth/auth_backend.h"

/// Signs in to the game services.
class MobileAuthBackend final : public IAuthBackend {
public:
    MobileAuthBackend() { Engine::Account::OnStatus().Subscribe(this, &MobileAuthBackend::HandleStatus); }
    ~MobileAuthBackend() override { Dispose(); }

    bool IsAuthenticated() const override { return Engine::Account::IsSignedIn(); }
    std::optional<PlayerProfile> LocalPlayer() const override { return localPlayer_; }

    /// These services have no dialogs to allow or forbid.
    void Authenticate(bool /*interactive*/) override { Engine::Account::SignIn(); }
    void SignOut() override { Engine::Account::SignOut(); }

    /// Stops listening to the service.
    void Dispose() { Engine::Account::OnStatus().Unsubscribe(this); }

private:
    void HandleStatus(Engine::SignInStatus status, const Engine::ServiceError& error);

    std::optional<PlayerProfile> localPlayer_;
};
