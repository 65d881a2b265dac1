/*
 * Holds the id and display name given at construction, with an optional loader that delivers the
 * picture on request.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/services/picture_answer.h"

/// The signed-in player.
class PlayerProfile {
public:
    using AvatarLoader = std::function<void(Engine::PictureAnswer)>;

    PlayerProfile(std::string id, std::string displayName, AvatarLoader avatarLoader = {})
        : id_(std::move(id)), displayName_(std::move(displayName)), avatarLoader_(std::move(avatarLoader)) {}

    const std::string& Id() const { return id_; }
    const std::string& DisplayName() const { return displayName_; }

    // Without a loader the answer is nullptr, given before the call returns. A loader takes the
    // answer by value and may keep it.
    void LoadImage(const Engine::PictureAnswer& onLoaded) const {
        avatarLoader_ ? avatarLoader_(onLoaded) : onLoaded(nullptr);
    }

private:
    std::string id_;
    std::string displayName_;
    AvatarLoader avatarLoader_;
};
