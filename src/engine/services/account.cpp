/*
 * Treats a request that the service can answer as a sign-in, and tells the outcome through
 * OnStatus. Become keeps the two flags in step with the status it raises.
 */
#include "engine/services/account.h"

#include "engine/services/storage/service_link.h"

namespace Engine {

void Account::SignIn() {
    ServiceLink& link = Current().link_;
    link.AnswerLater([] { OnStatus().Raise(SignInStatus::SigningIn, {}); });
    link.Ask([](Database&) {},
             [](const ServiceError& error) {
                 // A failure raises the event without Become, so an earlier sign-out stays in
                 // force.
                 error ? OnStatus().Raise(SignInStatus::NoPlayer, error)
                       : Current().Become(SignInStatus::SignedIn);
             });
}

void Account::SignOut() {
    Current().link_.AnswerLater([] { Current().Become(SignInStatus::NoPlayer); });
}

void Account::Become(SignInStatus status) {
    signedIn_ = status == SignInStatus::SignedIn;
    // Both flags start false, so HasSignedOut holds nothing back before the first sign-in.
    signedOut_ = !signedIn_;
    onStatus_.Raise(status, {});
}

void Account::LoadPicture(PictureAnswer onLoaded) {
    Current().link_.AnswerLater([onLoaded = std::move(onLoaded)] { onLoaded(nullptr); });
}

}  // namespace Engine
