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

    /// Runs `work` once on the file, waiting up to `patience` milliseconds for another process's lock; once
    /// such a wait has failed, nothing else waits for the lock in the same frame. If the file was moved or
    /// deleted since it was opened, which a player tidying the folder or a sync tool may do, it is first
    /// begun again at its path with what it held; when that cannot be done yet, `work` fails, and the next
    /// use tries again. A `Use` inside another runs on the same connection, with its patience.
    void Use(const std::function<void(Database& device)>& work, int patience = Database::UsualPatience);

private:
    /// Which file on the disk: the same path may come to name another.
    struct Identity {
        std::uintmax_t device = 0;
        std::uintmax_t node = 0;

        bool operator==(const Identity&) const = default;
    };

    std::optional<Identity> IdentityAtPath() const;
    void TakeWhatStillReads();
    void BeginAgainIfTakenAway();

    std::filesystem::path file_;
    Database::Patience patience_ = Database::UsualPatience;
    std::optional<Database> database_;
    std::optional<Identity> opened_;  ///< Of the file that `database_` opened.
    bool isInUse_ = false;
    std::optional<std::uint64_t> lockWaitFailedInFrame_;
};

}  // namespace Engine
