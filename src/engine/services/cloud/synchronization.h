#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/services/storage/database.h"

namespace Engine {

/// One meeting of a player's entries on the device with those on the service, in three steps that
/// each touch one file. docs/saves.md gives the rules.
///
/// Every write has a stamp of its own, and the device remembers the last stamp that both sides had:
/// a side has changed when its stamp is another.
class Synchronization {
public:
    static constexpr std::size_t LargestText = 1 << 20;  ///< Bytes. The service takes no more for a key.

    /// The agreed stamp of a text that was written in place of one that could not be read.
    static constexpr std::string_view InPlaceOfUnread = "unread";

    /// UploadsOnly leaves alone every entry that has changed on the service.
    enum class Reach { Everything, UploadsOnly };

    struct Outcome {
        bool isFirst = false;  ///< For this player on this device.
        bool playerChanged = false;
        bool broughtChanges = false;
        bool exceededQuota = false;
        bool leftWritesBehind = false;  ///< The device has some that were made meanwhile.
    };

    /// Notes what the device holds.
    Synchronization(Database& device, std::string player, Reach reach);

    void Exchange(Database& service);

    /// Brings the results to the device, around whatever was written there meanwhile.
    Outcome Conclude(Database& device);

private:
    struct Entry {
        std::string text;
        std::int64_t writtenAt = 0;
        std::string stamp;
        std::string agreedStamp;  ///< On the device.
        std::string writer;       ///< On the service: the device that sent it.

        bool IsUnsent() const { return stamp != agreedStamp; }
        bool IsInPlaceOfUnread() const { return agreedStamp == InPlaceOfUnread; }
    };
    using Entries = std::map<std::string, Entry>;

    static Entries ToEntries(const std::vector<Database::Row>& rows);
    Entries ReadDevice(Database& device) const;
    void Recognize(Database& service);
    void Settle(Database& service, const std::string& key, const Entry& local, const Entry& remote);
    void Upload(Database& service, const std::string& key, const Entry& local);
    void KeepLoser(Database& service, const std::string& key, const Entry& loser) const;
    bool StoreDownloads(Database& device, const Entries& current);
    void NotePlayer(Database& device);

    std::string player_;
    Reach reach_;
    std::string deviceId_;
    std::string serviceId_;  ///< Of the service file that was last met; empty if none was.
    Entries atStart_;
    Entries agreed_;
    Entries downloads_;
    Outcome outcome_;
};

}  // namespace Engine
