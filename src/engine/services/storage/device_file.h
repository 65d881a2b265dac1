#pragma once

#include <optional>

#include "engine/services/storage/database.h"

namespace Engine {

/// This device's own database, for the main thread.
class DeviceFile {
public:
    explicit DeviceFile(std::filesystem::path file) : file_(std::move(file)) {}

    /// Opens it on first use, and tries again after a failure.
    Database& Open();

private:
    std::filesystem::path file_;
    Database::Patience patience_ = Database::UsualPatience;
    std::optional<Database> database_;
};

}  // namespace Engine
