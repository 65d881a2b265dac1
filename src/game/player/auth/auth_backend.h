#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "game/player/auth/player_profile.h"

class IAuthBackend : public Engine::Tracked {
public:
    virtual bool IsAuthenticated() const = 0;
    virtual std::optional<PlayerProfile> LocalPlayer() const = 0;

    /// The platform may show dialogs only when `interactive`.
    virtual void Authenticate(bool interactive) = 0;
    virtual void SignOut() = 0;

    Engine::Event<const PlayerProfile&> OnAuthSuccess;
    Engine::Event<const std::string&> OnAuthFailed;  ///< With the failure's description.
    Engine::Event<> OnSignedOut;
};
