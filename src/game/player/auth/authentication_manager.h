#pragma once

#include <memory>

#include "game/player/auth/auth_backend.h"
#include "game/player/singleton.h"

/// Signs the player in to the game services, and says who that is.
class AuthenticationManager : public Singleton<AuthenticationManager> {
public:
    static void Describe(Engine::Type<AuthenticationManager>& type);

    bool silentAuthOnStart = true;

    Engine::Event<const PlayerProfile&> OnAuthenticationSuccess;
    Engine::Event<const std::string&> OnAuthenticationFailed;  ///< With the failure's description.
    Engine::Event<> OnSignedOut;

    bool IsAuthenticated() const { return backend_ && backend_->IsAuthenticated(); }
    std::optional<PlayerProfile> LocalPlayer() const;

    void AuthenticateSilently();
    void Authenticate();
    void SignOut();
    void LoadPlayerAvatar(const Engine::PictureAnswer& onLoaded) const;

private:
    void OnCreated() override;
    void OnFirstFrame() override;

    std::unique_ptr<IAuthBackend> backend_;  ///< Null in the editor while the game is not running.
};
