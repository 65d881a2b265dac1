#pragma once

#include <filesystem>

#include "engine/services/storage/database.h"

namespace Engine {

/// Takes into `fresh`, a device file just begun in place of the damaged one at `damaged`, every row that can
/// still be read there, and gives how many it took. `fresh` must be empty but for what its schema made.
int SalvageDeviceFile(Database& fresh, const std::filesystem::path& damaged);

}  // namespace Engine
