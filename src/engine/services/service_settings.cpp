/*
 * Builds the settings from environment variables, an empty one counting as unset. The player falls
 * back to the login name, then to the struct's default when the user has no password entry.
 */
#include "engine/services/service_settings.h"

#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

namespace Engine {
namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

ServiceSettings ServiceSettings::FromEnvironment() {
    ServiceSettings settings{.file = Variable("VELMORA_SERVICE")};
    if (const std::string player = Variable("VELMORA_PLAYER"); !player.empty()) {
        settings.player = player;
    } else if (const passwd* login = getpwuid(getuid())) {
        settings.player = login->pw_name;
    }
    return settings;
}

}  // namespace Engine
