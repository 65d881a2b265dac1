#include "engine/services/cloud/synchronization.h"

#include <algorithm>
#include <utility>

namespace Engine {

Synchronization::Synchronization(Database& device, std::string player, Reach reach)
    : player_(std::move(player)),
      reach_(reach),
      deviceId_(device.Text("SELECT id FROM device")),
      serviceId_(device.Text("SELECT service FROM synchronized_players WHERE player = ?", {player_})),
      atStart_(ReadDevice(device)) {
    outcome_.isFirst = serviceId_.empty();
}

Synchronization::Entries Synchronization::ToEntries(const std::vector<Database::Row>& rows) {
    Entries entries;
    for (const Database::Row& row : rows)
        entries[row.texts[0]] = {row.texts[1], row.Integer(2), row.texts[3], row.texts[4], row.texts[5]};
    return entries;
}

Synchronization::Entries Synchronization::ReadDevice(Database& device) const {
    return ToEntries(device.Run(
        "SELECT key, text, written_at, stamp, agreed_stamp, '' FROM entries WHERE player = ?", {player_}));
}

void Synchronization::Exchange(Database& service) {
    service.Transact([&] {
        Recognize(service);
        Entries remote = ToEntries(service.Run(
            "SELECT key, text, written_at, stamp, '', device FROM entries WHERE player = ?", {player_}));
        for (const auto& [key, local] : atStart_) {
            const auto held = remote.extract(key);
            held ? Settle(service, key, local, held.mapped()) : Upload(service, key, local);
        }
        if (reach_ == Reach::Everything) downloads_.merge(remote);
    });
}

// What was agreed with one service file says nothing about another, which may hold older text.
void Synchronization::Recognize(Database& service) {
    service.Run("INSERT INTO service SELECT hex(randomblob(16)) WHERE NOT EXISTS (SELECT 1 FROM service)");
    const std::string known = std::exchange(serviceId_, service.Text("SELECT id FROM service"));
    if (outcome_.isFirst || known == serviceId_) return;
    for (auto& [key, entry] : atStart_) {
        if (!entry.IsInPlaceOfUnread()) entry.agreedStamp.clear();
    }
}

void Synchronization::Settle(Database& service, const std::string& key, const Entry& local,
                             const Entry& remote) {
    if (remote.stamp == local.stamp) {
        agreed_[key] = local;
        return;
    }
    if (remote.stamp == local.agreedStamp) return Upload(service, key, local);
    if (reach_ == Reach::UploadsOnly) return;

    if (local.IsUnsent()) {
        // The device's own upload, whose answer it has not seen, is older than what it holds now. A text
        // written in place of an unread one may know nothing of the career that the service holds.
        const bool localWins =
            !local.IsInPlaceOfUnread() &&
            (remote.writer == deviceId_ || (!outcome_.isFirst && local.writtenAt >= remote.writtenAt));
        KeepLoser(service, key, localWins ? remote : local);
        if (localWins) return Upload(service, key, local);
    }
    downloads_[key] = remote;
}

void Synchronization::Upload(Database& service, const std::string& key, const Entry& local) {
    if (local.text.size() > LargestText) {
        outcome_.exceededQuota = true;
        return;
    }
    service.Run("REPLACE INTO entries VALUES (?, ?, ?, ?, ?, ?)",
                {player_, key, local.text, local.writtenAt, local.stamp, deviceId_});
    agreed_[key] = local;
}

void Synchronization::KeepLoser(Database& service, const std::string& key, const Entry& loser) const {
    service.Run("INSERT OR IGNORE INTO superseded VALUES (?, ?, ?, ?, ?)",
                {player_, key, loser.text, loser.writtenAt, loser.stamp});
}

Synchronization::Outcome Synchronization::Conclude(Database& device) {
    device.Transact([&] {
        for (const auto& [key, entry] : agreed_) {
            device.Run(
                "UPDATE entries SET agreed_stamp = ?3 WHERE player = ?1 AND key = ?2 AND agreed_stamp != ?3",
                {player_, key, entry.stamp});
        }
        // A device that has yet to take over what the service holds is still new to it.
        if (StoreDownloads(device, ReadDevice(device)) && reach_ == Reach::Everything)
            device.Run("REPLACE INTO synchronized_players VALUES (?, ?)", {player_, serviceId_});
        NotePlayer(device);
    });
    outcome_.leftWritesBehind =
        std::ranges::any_of(ReadDevice(device), [](const auto& item) { return item.second.IsUnsent(); });
    return outcome_;
}

// False if some had to give way to a write made meanwhile.
bool Synchronization::StoreDownloads(Database& device, const Entries& current) {
    bool storedAll = true;
    for (const auto& [key, download] : downloads_) {
        const auto held = current.find(key);
        if (held != current.end() && held->second.stamp == download.stamp) continue;
        if (held != current.end() && held->second.IsUnsent() && held->second.stamp != atStart_[key].stamp) {
            storedAll = false;
            continue;
        }
        device.Run("REPLACE INTO entries VALUES (?1, ?2, ?3, ?4, ?5, ?5)",
                   {player_, key, download.text, download.writtenAt, download.stamp});
        outcome_.broughtChanges = true;
    }
    return storedAll;
}

void Synchronization::NotePlayer(Database& device) {
    const std::string lastPlayer = device.Text("SELECT last_player FROM device");
    if (lastPlayer == player_) return;
    outcome_.playerChanged = !lastPlayer.empty();
    device.Run("UPDATE device SET last_player = ?", {player_});
}

}  // namespace Engine
