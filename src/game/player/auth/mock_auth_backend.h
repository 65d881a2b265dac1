/*
 * Plays the part of a sign-in service with one made-up player, who counts as signed in while
 * localPlayer_ holds a value.
 */
#pragma once

#include "engine/core/log.h"
#include "game/player/auth/auth_backend.h"

/// Signs a fixed player in at once, for a build without game services.
class MockAuthBackend final : public IAuthBackend {
public:
    bool IsAuthenticated() const override { return localPlayer_.has_value(); }
    std::optional<PlayerProfile> LocalPlayer() const override { return localPlayer_; }

    // The success event is raised before this returns, so listeners must subscribe first.
    void Authenticate(bool /*interactive*/) override {
        const PlayerProfile profile("pc_user_id", "PC Player");
        localPlayer_ = profile;
        Engine::Log::Info("[MockAuth] Authenticated as PC Player");
        OnAuthSuccess.Raise(profile);
    }

    // Raises the event even when nobody was signed in.
    void SignOut() override {
        localPlayer_.reset();
        OnSignedOut.Raise();
    }

private:
    std::optional<PlayerProfile> localPlayer_;
};
