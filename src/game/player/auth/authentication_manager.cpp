/*
 * Puts a sign-in backend behind a singleton and repeats its events as its own, so listeners need
 * not know the backend. OnCreated makes the backend and connects the events; the first frame then
 * starts a silent sign-in if the setting asks for it. Results arrive through the events, not as
 * return values.
 */
#include "game/player/auth/authentication_manager.h"

#include "game/player/auth/mobile_auth_backend.h"

using namespace Engine;

void AuthenticationManager::Describe(Type<AuthenticationManager>& type) {
    type.Heading("Settings");
    type.Field("silentAuthOnStart", &AuthenticationManager::silentAuthOnStart);
    type.Command("Authenticate", &AuthenticationManager::Authenticate);
}

void AuthenticationManager::OnCreated() {
    Singleton::OnCreated();
    backend_ = std::make_unique<MobileAuthBackend>();
    // Connected before a sign-in can be started, so even a result raised from within Authenticate
    // is passed on.
    backend_->OnAuthSuccess.Subscribe(
        this, [this](const PlayerProfile& profile) { OnAuthenticationSuccess.Raise(profile); });
    backend_->OnAuthFailed.Subscribe(
        this, [this](const std::string& description) { OnAuthenticationFailed.Raise(description); });
    backend_->OnSignedOut.Subscribe(this, [this] { OnSignedOut.Raise(); });
}

void AuthenticationManager::OnFirstFrame() {
    if (silentAuthOnStart) AuthenticateSilently();
}

std::optional<PlayerProfile> AuthenticationManager::LocalPlayer() const {
    return backend_ ? backend_->LocalPlayer() : std::nullopt;
}

void AuthenticationManager::AuthenticateSilently() {
    if (backend_) backend_->Authenticate(false);
}

void AuthenticationManager::Authenticate() {
    if (backend_) backend_->Authenticate(true);
}

void AuthenticationManager::SignOut() {
    if (backend_) backend_->SignOut();
}

// With no local player the callback still gets its answer, at once and as null.
void AuthenticationManager::LoadPlayerAvatar(const PictureAnswer& onLoaded) const {
    const std::optional<PlayerProfile> player = LocalPlayer();
    player ? player->LoadImage(onLoaded) : onLoaded(nullptr);
}
