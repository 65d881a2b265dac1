#include "engine/services/cloud/synchronization.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace Engine {
namespace {

// A key without rules takes any text.
bool Accepts(const KeyRules* rules, std::string_view text) {
    return !rules || !rules->isReadable || rules->isReadable(text);
}

constexpr std::string_view SetAsideMark = "_unreadable";

// "game_save_data" for "game_save_data_unreadable" and "game_save_data_unreadable_2": a text kept aside
// is one that the rules of its key could not read, and it is judged by them, so that it stays on the
// device. Any other key is its own.
std::string_view RuledKey(std::string_view key) {
    const std::size_t mark = key.rfind(SetAsideMark);
    if (mark == std::string_view::npos) return key;
    const std::string_view number = key.substr(mark + SetAsideMark.size());
    const bool isNumbered =
        number.size() > 1 && number.front() == '_' &&
        std::ranges::all_of(number.substr(1), [](char c) { return c >= '0' && c <= '9'; });
    return number.empty() || isNumbered ? key.substr(0, mark) : key;
}

}  // namespace

Synchronization::Synchronization(Database& device, std::string player, Reach reach, Rules rules,
                                 std::int64_t now)
    : player_(std::move(player)),
      reach_(reach),
      rules_(std::move(rules)),
      now_(now),
      deviceId_(device.Text("SELECT id FROM device")),
      serviceId_(device.Text("SELECT service FROM synchronized_players WHERE player = ?", {player_})),
      atStart_(ReadDevice(device)) {
    outcome_.isFirst = serviceId_.empty();
}

Synchronization::Entries Synchronization::ToEntries(const std::vector<Database::Row>& rows) {
    Entries entries;
    for (const Database::Row& row : rows) {
        Entry& entry = entries[row.texts[0]];
        entry = {row.texts[1], row.Integer(2),     row.texts[3], row.texts[4], row.texts[5],
                 {},           row.Integer(8) != 0};
        if (row.Integer(6) != 0) entry.base = row.texts[7];
    }
    return entries;
}

// An entry that was never agreed on builds on nothing, and neither does one that an older device wrote in
// place of an unreadable text. One that an older device agreed on has no agreed text. One made in place of
// an unreadable text has an agreed text but no agreed stamp.
Synchronization::Entries Synchronization::ReadDevice(Database& device) const {
    return ToEntries(device.Run(R"(
        SELECT key, entries.text, written_at, stamp, agreed_stamp, '',
            agreed_texts.text IS NOT NULL OR agreed_stamp IN ('', ?2), coalesce(agreed_texts.text, ''),
            agreed_texts.text IS NOT NULL AND agreed_stamp IN ('', ?2)
        FROM entries LEFT JOIN agreed_texts USING (player, key) WHERE player = ?1)",
                                {player_, InPlaceOfUnread}));
}

const KeyRules* Synchronization::RulesOf(const std::string& key) const {
    const auto found = rules_.find(std::string(RuledKey(key)));
    return found == rules_.end() ? nullptr : &found->second;
}

bool Synchronization::IsReadable(const std::string& key, const std::string& text) const {
    return Accepts(RulesOf(key), text);
}

// A device new to the service has agreed on nothing with it, so all that it holds is its own. An agreed
// text that cannot be read, which only a hand on the file makes, tells nothing.
std::optional<std::string> Synchronization::BaseOf(const std::string& key, const Entry& local) const {
    if (outcome_.isFirst) return std::string();
    if (local.base && !local.base->empty() && !IsReadable(key, *local.base)) return std::nullopt;
    return local.base;
}

void Synchronization::Exchange(Database& service) {
    service.Transact([&] {
        Recognize(service);
        Entries remote = ToEntries(service.Run(
            "SELECT key, text, written_at, stamp, '', device, 0, '', 0 FROM entries WHERE player = ?",
            {player_}));
        for (const auto& [key, local] : atStart_) {
            const auto held = remote.extract(key);
            if (held) {
                Settle(service, key, local, held.mapped());
            } else {
                Upload(service, key, local);
            }
        }
        if (reach_ == Reach::Everything) downloads_.merge(remote);
    });
}

// What was agreed with one service file says nothing about another, which may hold older text. A text made
// in place of an unreadable one keeps the text it was made from, which is no service file's.
void Synchronization::Recognize(Database& service) {
    service.Run("INSERT INTO service SELECT hex(randomblob(16)) WHERE NOT EXISTS (SELECT 1 FROM service)");
    const std::string known = std::exchange(serviceId_, service.Text("SELECT id FROM service"));
    if (outcome_.isFirst || known == serviceId_) return;
    for (auto& [key, entry] : atStart_) {
        if (entry.agreedStamp.empty() || entry.agreedStamp == InPlaceOfUnread) continue;
        entry.agreedStamp.clear();
        entry.base.reset();
    }
}

void Synchronization::Settle(Database& service, const std::string& key, const Entry& local,
                             const Entry& remote) {
    // Whatever the stamps say, since a text damaged on the disk keeps its stamp.
    if (!IsReadable(key, local.text)) {
        if (reach_ == Reach::Everything && IsReadable(key, remote.text)) downloads_[key] = remote;
        return;
    }
    if (!IsReadable(key, remote.text)) {
        KeepLoser(service, player_, key, remote);
        return Upload(service, key, local);
    }
    if (remote.stamp == local.stamp) {
        agreed_[key] = local;
        return;
    }
    if (remote.stamp == local.agreedStamp) return Upload(service, key, local);
    if (reach_ == Reach::UploadsOnly) return;
    // This device merged the very text that it holds, in a synchronisation whose end it has not seen.
    if (remote.writer == MergerOf(local)) {
        downloads_[key] = remote;
        return;
    }

    if (local.IsUnsent()) {
        // The device's own upload, whose answer it has not seen, is older than what it holds now, unless
        // that took the place of an unreadable text and so was made from nothing agreed.
        const bool isOwnUpload = remote.writer == deviceId_ && !local.isMadeInPlace;
        const KeyRules* rules = RulesOf(key);
        const std::optional<std::string> base = BaseOf(key, local);
        if (!isOwnUpload && rules && rules->merge && base) return Merge(service, key, *base, local, remote);
        const bool localWins = isOwnUpload || (!outcome_.isFirst && local.writtenAt >= remote.writtenAt);
        KeepLoser(service, player_, key, localWins ? remote : local);
        if (localWins) return Upload(service, key, local);
    }
    downloads_[key] = remote;
}

// Both sides hold the settled text once the device has it too.
void Synchronization::Merge(Database& service, const std::string& key, std::string_view base,
                            const Entry& local, const Entry& remote) {
    const Entry merged{RulesOf(key)->merge(base, local.text, remote.text), now_,
                       service.Text("SELECT hex(randomblob(16))")};
    Upload(service, key, merged, MergerOf(local));
    if (agreed_.contains(key)) downloads_[key] = merged;
}

// Older devices take it for another device's text, as they should.
std::string Synchronization::MergerOf(const Entry& local) const {
    return fmt::format("{} from {}", deviceId_, local.stamp);
}

void Synchronization::Upload(Database& service, const std::string& key, const Entry& local,
                             std::string_view writer) {
    if (!IsReadable(key, local.text)) return;
    if (local.text.size() > LargestText) {
        outcome_.exceededQuota = true;
        return;
    }
    service.Run(
        "REPLACE INTO entries VALUES (?, ?, ?, ?, ?, ?)",
        {player_, key, local.text, local.writtenAt, local.stamp, writer.empty() ? deviceId_ : writer});
    agreed_[key] = local;
}

void Synchronization::KeepLoser(Database& service, const std::string& player, const std::string& key,
                                const Entry& loser) {
    service.Run("INSERT OR IGNORE INTO superseded VALUES (?, ?, ?, ?, ?)",
                {player, key, loser.text, loser.writtenAt, loser.stamp});
}

Synchronization::Outcome Synchronization::Conclude(Database& device) {
    device.Transact([&] {
        for (const auto& [key, entry] : agreed_) {
            device.Run("UPDATE entries SET agreed_stamp = ?3 WHERE player = ?1 AND key = ?2",
                       {player_, key, entry.stamp});
            device.Run("REPLACE INTO agreed_texts VALUES (?, ?, ?)", {player_, key, entry.text});
        }
        // A device that has yet to take over what the service holds is still new to it.
        if (StoreDownloads(device, ReadDevice(device)) && reach_ == Reach::Everything)
            device.Run("REPLACE INTO synchronized_players VALUES (?, ?)", {player_, serviceId_});
        NotePlayer(device);
    });
    outcome_.leftWritesBehind = std::ranges::any_of(ReadDevice(device), [this](const auto& item) {
        return item.second.IsUnsent() && IsReadable(item.first, item.second.text);
    });
    return outcome_;
}

// False if some had to give way to a write made meanwhile.
bool Synchronization::StoreDownloads(Database& device, const Entries& current) {
    bool storedAll = true;
    for (const auto& [key, download] : downloads_) {
        const auto held = current.find(key);
        if (held == current.end()) {
            Store(device, key, download);
            continue;
        }
        const Entry& now = held->second;
        if (now.stamp == download.stamp && now.text == download.text) continue;
        const auto before = atStart_.find(key);
        const bool isWrittenMeanwhile =
            now.IsUnsent() && (before == atStart_.end() || now.stamp != before->second.stamp);
        const KeyRules* rules = RulesOf(key);
        if (!isWrittenMeanwhile) {
            if (!IsReadable(key, now.text)) SetAsideReplaced(device, key, now.text);
            Store(device, key, download);
        } else if (rules && rules->merge && IsReadable(key, now.text)) {
            StoreOnto(device, key, download, now);
        } else {
            storedAll = false;
        }
    }
    return storedAll;
}

void Synchronization::Store(Database& device, const std::string& key, const Entry& download) {
    device.Run("REPLACE INTO entries VALUES (?1, ?2, ?3, ?4, ?5, ?5)",
               {player_, key, download.text, download.writtenAt, download.stamp});
    device.Run("REPLACE INTO agreed_texts VALUES (?, ?, ?)", {player_, key, download.text});
    outcome_.broughtChanges = true;
}

// The write made meanwhile was made from what the device held at the start or, in place of an unreadable
// text, from its own agreed text. It goes onto the download as this device's change, to be sent next.
void Synchronization::StoreOnto(Database& device, const std::string& key, const Entry& download,
                                const Entry& current) {
    const auto before = atStart_.find(key);
    const bool isMadeFromTheStart = before != atStart_.end() && IsReadable(key, before->second.text);
    const std::string base = isMadeFromTheStart ? before->second.text : BaseOf(key, current).value_or("");
    device.Run("REPLACE INTO entries VALUES (?1, ?2, ?3, ?4, hex(randomblob(16)), ?5)",
               {player_, key, RulesOf(key)->merge(base, current.text, download.text), now_, download.stamp});
    device.Run("REPLACE INTO agreed_texts VALUES (?, ?, ?)", {player_, key, download.text});
    outcome_.broughtChanges = true;
}

void Synchronization::SetAsideReplaced(Database& device, const std::string& key, const std::string& text) {
    std::string under = SetAside(device, player_, key, text, now_);
    if (!under.empty()) outcome_.setAsideUnder.push_back(std::move(under));
}

std::string Synchronization::SetAside(Database& device, const std::string& player, std::string_view key,
                                      std::string_view text, std::int64_t now) {
    for (int number = 1;; ++number) {
        std::string under = number == 1 ? fmt::format("{}{}", key, SetAsideMark)
                                        : fmt::format("{}{}_{}", key, SetAsideMark, number);
        const std::string kept =
            device.Text("SELECT text FROM entries WHERE player = ? AND key = ?", {player, under});
        if (kept == text) return "";
        if (kept.empty()) {
            device.Run("REPLACE INTO entries VALUES (?1, ?2, ?3, ?4, hex(randomblob(16)), '')",
                       {player, under, text, now});
            return under;
        }
    }
}

void Synchronization::WriteOnService(Database& service, const std::string& player, const std::string& key,
                                     const KeyRules* rules, std::string_view base, std::string_view text,
                                     std::int64_t now) {
    if (!Accepts(rules, text)) throw std::runtime_error(fmt::format("the text under {} is unreadable", key));
    service.Transact([&] {
        const std::vector<Database::Row> held = service.Run(
            "SELECT key, text, written_at, stamp, '', device, 0, '', 0 FROM entries WHERE player = ? "
            "AND key = ?",
            {player, key});
        std::string settled(text);
        if (!held.empty()) {
            const Entry theirs = ToEntries(held).begin()->second;
            if (rules && rules->merge && Accepts(rules, theirs.text)) {
                settled = rules->merge(base, text, theirs.text);
            } else {
                KeepLoser(service, player, key, theirs);
            }
        }
        if (settled.size() > LargestText)
            throw std::runtime_error(
                fmt::format("the service takes at most {} bytes for a key", LargestText));
        // From no device: the device takes it at its next synchronisation as a change on the service.
        service.Run("REPLACE INTO entries VALUES (?, ?, ?, ?, hex(randomblob(16)), '')",
                    {player, key, settled, now});
    });
}

void Synchronization::NotePlayer(Database& device) {
    const std::string lastPlayer = device.Text("SELECT last_player FROM device");
    if (lastPlayer == player_) return;
    outcome_.playerChanged = !lastPlayer.empty();
    device.Run("UPDATE device SET last_player = ?", {player_});
}

}  // namespace Engine
