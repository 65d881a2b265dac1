#include "engine/services/storage/device_file.h"

#include "engine/core/log.h"
#include "engine/services/storage/attempt.h"

namespace Engine {
namespace {

constexpr const char* Schema = R"(
    CREATE TABLE IF NOT EXISTS device (id TEXT NOT NULL, last_player TEXT NOT NULL);
    INSERT INTO device SELECT hex(randomblob(16)), '' WHERE NOT EXISTS (SELECT 1 FROM device);
    CREATE TABLE IF NOT EXISTS synchronized_players (player TEXT PRIMARY KEY, service TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, text TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS entries (
        player TEXT, key TEXT, text TEXT NOT NULL, written_at INTEGER NOT NULL, stamp TEXT NOT NULL,
        agreed_stamp TEXT NOT NULL DEFAULT '', PRIMARY KEY (player, key));
    CREATE TABLE IF NOT EXISTS unsent_scores (
        board TEXT, player TEXT, value INTEGER, reported_at INTEGER, tag TEXT NOT NULL,
        PRIMARY KEY (board, player, value, reported_at));
)";

}  // namespace

Database& DeviceFile::Open() {
    if (!database_) {
        std::filesystem::create_directories(file_.parent_path());
        database_.emplace(file_, Schema, patience_);
        Database::ReportSetAside(file_, database_->SetAsideAs());
    }
    return *database_;
}

void DeviceFile::Use(const std::function<void(Database& device)>& work, int patience) {
    if (isInUse_) return work(Open());
    struct InUse {
        DeviceFile& file;
        ~InUse() {
            file.isInUse_ = false;
            file.patience_ = Database::UsualPatience;
        }
    };
    isInUse_ = true;
    patience_ = patience;
    const InUse inUse{*this};
    try {
        work(Open());
    } catch (const Database::Moved&) {
        BeginAgain();
        work(Open());
    }
}

// The old connection can still read the file that was taken away, so nothing of it is lost.
void DeviceFile::BeginAgain() {
    Log::Warning("{} was moved or deleted while the game ran: it is begun again there", file_.string());
    if (const ServiceError error = Attempt([this] { database_->CopyTo(file_); }))
        Log::Warning("{} is begun as new, since the old one could not be copied: {}", file_.string(), *error);
    database_.reset();
}

}  // namespace Engine
