#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/services/storage/database.h"

namespace Engine {

/// This device's own database, for the main thread.
class DeviceFile {
public:
    explicit DeviceFile(std::filesystem::path file) : file_(std::move(file)) {}

    /// Opens it on first use, and tries again after a failure. A folder that was deleted is made again.
    Database& Open();

    /// Runs `work` on the file, waiting up to `patience` milliseconds for another process's lock; once such
    /// a wait has failed, nothing else waits for the lock in the same frame. If the file was moved or
    /// deleted since it was opened, which a player tidying the folder or a sync tool may do, it is begun
    /// again at its path with what it held, and `work` runs once more there. A `Use` inside another runs on
    /// the same connection, with its patience.
    void Use(const std::function<void(Database& device)>& work, int patience = Database::UsualPatience);

private:
    void UseOnceMoreIfMoved(const std::function<void(Database& device)>& work);
    void BeginAgain();

    std::filesystem::path file_;
    Database::Patience patience_ = Database::UsualPatience;
    std::optional<Database> database_;
    bool isInUse_ = false;
    std::optional<std::uint64_t> lockWaitFailedInFrame_;
};

}  // namespace Engine
