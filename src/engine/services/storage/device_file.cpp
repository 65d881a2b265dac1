#include "engine/services/storage/device_file.h"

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

}  // namespace Engine
