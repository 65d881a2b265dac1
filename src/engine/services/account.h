#pragma once

#include "engine/core/event.h"
#include "engine/core/module.h"
#include "engine/services/picture_answer.h"
#include "engine/services/service_error.h"
#include "engine/services/service_player.h"

namespace Engine {

class ServiceLink;

enum class SignInStatus { NoPlayer, SigningIn, SignedIn };

/// The player whom this device acts for. Signing in succeeds when the service can be reached.
class Account : public Module<Account> {
public:
    static const ServicePlayer& Player() { return Current().player_; }
    static bool IsSignedIn() { return Current().signedIn_; }

    /// From a sign-out until the next sign-in, nothing is sent in the player's name.
    static bool HasSignedOut() { return Current().signedOut_; }

    /// Both are answered through OnStatus.
    static void SignIn();
    static void SignOut();

    /// The status means nothing when there is an error.
    static Event<SignInStatus, const ServiceError&>& OnStatus() { return Current().onStatus_; }

    /// The service holds no pictures, so the answer is always none.
    static void LoadPicture(PictureAnswer onLoaded);

    Account(const std::string& player, ServiceLink& link) : player_{player, player}, link_(link) {}

private:
    void Become(SignInStatus status);

    ServicePlayer player_;
    ServiceLink& link_;
    bool signedIn_ = false;
    bool signedOut_ = false;
    Event<SignInStatus, const ServiceError&> onStatus_;
};

}  // namespace Engine
