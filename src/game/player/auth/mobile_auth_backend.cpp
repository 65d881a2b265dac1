/*
 * Turns status reports from the account service into the backend's events and remembers the
 * signed-in player.
 */
#include "game/player/auth/mobile_auth_backend.h"

using namespace Engine;

void MobileAuthBackend::HandleStatus(SignInStatus status, const ServiceError& error) {
    // An error outranks the status and leaves localPlayer_ unchanged.
    if (error) {
        OnAuthFailed.Raise(*error);
    } else if (status == SignInStatus::NoPlayer) {
        localPlayer_.reset();
        OnSignedOut.Raise();
    } else if (status == SignInStatus::SignedIn) {
        const PlayerProfile profile(Account::Player().id, Account::Player().name, &Account::LoadPicture);
        // Stored before the event, so a listener that asks for LocalPlayer gets the new profile.
        localPlayer_ = profile;
        OnAuthSuccess.Raise(profile);
    }
}
