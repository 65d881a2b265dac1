#include "engine/services/storage/device_file.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include "engine/core/log.h"
#include "engine/scene/game_time.h"
#include "engine/services/storage/salvage.h"

namespace Engine {
namespace {

// An entry's agreed text is what the next synchronisation reckons its changes from: the text that both
// sides last held, or the one that it was made from in place of a text that could not be read. An entry
// from before agreed texts were kept has none.
constexpr const char* Schema = R"(
    CREATE TABLE IF NOT EXISTS device (id TEXT NOT NULL, last_player TEXT NOT NULL);
    INSERT INTO device SELECT hex(randomblob(16)), '' WHERE NOT EXISTS (SELECT 1 FROM device);
    CREATE TABLE IF NOT EXISTS synchronized_players (player TEXT PRIMARY KEY, service TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, text TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS entries (
        player TEXT, key TEXT, text TEXT NOT NULL, written_at INTEGER NOT NULL, stamp TEXT NOT NULL,
        agreed_stamp TEXT NOT NULL DEFAULT '', PRIMARY KEY (player, key));
    CREATE TABLE IF NOT EXISTS agreed_texts (player TEXT, key TEXT, text TEXT NOT NULL, PRIMARY KEY (player, key));
    CREATE TABLE IF NOT EXISTS unsent_scores (
        board TEXT, player TEXT, value INTEGER, reported_at INTEGER, tag TEXT NOT NULL,
        PRIMARY KEY (board, player, value, reported_at));
)";

}  // namespace

Database& DeviceFile::Open() {
    if (!database_) {
        std::filesystem::create_directories(file_.parent_path());
        database_.emplace(file_, Schema, patience_);
        opened_ = IdentityAtPath();
        if (!database_->SetAsideAs().empty()) TakeWhatStillReads();
    }
    return *database_;
}

// Before anything is read or written, so that the first synchronisation meets what the device held.
void DeviceFile::TakeWhatStillReads() {
    const std::filesystem::path& damaged = database_->SetAsideAs();
    const int rows = SalvageDeviceFile(*database_, damaged);
    if (rows == 0) {
        Database::ReportSetAside(
            file_, damaged,
            ": nothing of it could be read, and the service gives back its records at the "
            "next synchronisation");
    } else {
        Database::ReportSetAside(file_, damaged,
                                 fmt::format(" with the {} rows of it that could still be read", rows));
    }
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
    // One wait at most in a frame, so that a locked file holds up no frame longer than that.
    patience_ = lockWaitFailedInFrame_ == Time::Frame() ? Database::NoPatience : patience;
    const InUse inUse{*this};
    try {
        BeginAgainIfTakenAway();
        work(Open());
    } catch (const Database::Locked&) {
        if (patience_ > Database::NoPatience) lockWaitFailedInFrame_ = Time::Frame();
        throw;
    }
}

std::optional<DeviceFile::Identity> DeviceFile::IdentityAtPath() const {
    struct stat status {};
    if (stat(file_.c_str(), &status) != 0) return {};
    return Identity{status.st_dev, status.st_ino};
}

// The old connection can still read the file that was taken away, so nothing of it is lost. If it cannot
// be copied, it stays, and the next use tries again: a blank file would lose the player's data.
void DeviceFile::BeginAgainIfTakenAway() {
    if (!database_ || IdentityAtPath() == opened_) return;
    Log::Warning("{} was moved or deleted while the game ran: it is begun again there", file_.string());
    std::filesystem::create_directories(file_.parent_path());
    database_->CopyTo(file_);
    database_.reset();
}

}  // namespace Engine
