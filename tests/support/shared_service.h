#pragma once

#include "engine/services/storage/database.h"
#include "support/harness.h"
#include "support/matchers.h"

namespace Testing {

/// Devices that take turns at one service file, under a calendar that the test sets.
class SharedService : public Test, public Engine::Tracked {
protected:
    explicit SharedService(std::vector<Engine::Registration> registrations = {})
        : game(std::move(registrations)) {
        game.settings.calendar = [this] { return now; };
        game.settings.service.file = game.folder.Path() / "shared.db";
        Start("desk");
    }

    /// Quits, and starts on that device.
    void Start(std::string_view device, std::string player = "ada") {
        game.settings.dataFolder = game.folder.Path() / device;
        game.settings.service.player = std::move(player);
        game.Restart();
    }

    /// Someone else's connection, to a service file that has been used.
    Engine::Database OpenService() { return {game.settings.service.file, "", patience}; }

    std::int64_t now = 1'800'000'000;
    Engine::Database::Patience patience = Engine::Database::UsualPatience;
    Harness game;
};

}  // namespace Testing
