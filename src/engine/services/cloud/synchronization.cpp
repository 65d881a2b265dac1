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
        entry = {row.texts[1], row.Integer(2), row.texts[3], row.texts[4], {}, row.Integer(7) != 0};
        if (row.Integer(5) != 0) entry.base = row.texts[6];
    }
    return entries;
}

// An entry that was never agreed on builds on nothing, and neither does one that an older device wrote in
// place of an unreadable text. One that an older device agreed on has no agreed text. One made in place of
// an unreadable text has an agreed text but no agreed stamp.
Synchronization::Entries Synchronization::ReadDevice(Database& device) const {
    return ToEntries(
        device.Run(R"(
        SELECT key, entries.text, written_at, stamp, agreed_stamp,
            agreed_texts.text IS NOT NULL OR agreed_stamp IN ('', ?2), coalesce(agreed_texts.text, ''),
            agreed_texts.text IS NOT NULL AND (agreed_stamp IN ('', ?2) OR substr(agreed_stamp, 1, ?4) = ?3)
        FROM entries LEFT JOIN agreed_texts USING (player, key) WHERE player = ?1)",
                   {player_, InPlaceOfUnread, MadeInPlace, static_cast<std::int64_t>(MadeInPlace.size())}));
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
            "SELECT key, text, written_at, stamp, '', 0, '', 0 FROM entries WHERE player = ?", {player_}));
        ReadBases(service);
        for (const auto& [key, local] : atStart_) {
            const auto held = remote.extract(key);
            if (held) {
                Settle(service, key, local, held.mapped());
            } else {
                Upload(service, key, local, local);
            }
        }
        if (reach_ == Reach::UploadsOnly) return;
        // A text that cannot be read whole would become the new device's own, and win as readable once it
        // had saved over it.
        for (auto& [key, entry] : remote)
            if (IsReadable(key, entry.text)) downloads_[key] = std::move(entry);
    });
}

void Synchronization::ReadBases(Database& service) {
    for (const Database::Row& row :
         service.Run("SELECT key, device, agreed_stamp, from_stamp, text FROM bases WHERE player = ? AND "
                     "device IN (?, '')",
                     {player_, deviceId_}))
        bases_.emplace(row.texts[0], Base{row.texts[1], row.texts[2], row.texts[3], row.texts[4]});
}

const Synchronization::Base* Synchronization::FindBase(const std::string& key, std::string_view device,
                                                       const std::string& agreed) const {
    const auto [first, last] = bases_.equal_range(key);
    for (auto found = first; found != last; ++found)
        if (found->second.device == device && found->second.agreedStamp == agreed) return &found->second;
    return nullptr;
}

// What was agreed with one service file says nothing about another, which may hold older text. A text made
// in place of an unreadable one keeps the text it was made from, which is no service file's.
void Synchronization::Recognize(Database& service) {
    service.Run("INSERT INTO service SELECT hex(randomblob(16)) WHERE NOT EXISTS (SELECT 1 FROM service)");
    const std::string known = std::exchange(serviceId_, service.Text("SELECT id FROM service"));
    if (outcome_.isFirst || known == serviceId_) return;
    for (auto& [key, entry] : atStart_) {
        if (entry.agreedStamp.empty() || entry.isMadeInPlace || entry.agreedStamp == InPlaceOfUnread)
            continue;
        entry.isAgreedElsewhere = true;
        entry.base.reset();
    }
}

// The device's agreed stamp is what it last heard that both sides held, and its agreed text what that held.
// Neither serves where the device sent a text whose answer it did not hear, since the service builds on
// that text from then on, nor where the text under its agreed stamp could not be read and another took its
// place: `bases` says what to reckon from then. A save changes the device's stamp and text, but never its
// agreed stamp, so a save between the two synchronisations cannot hide what it sent. A side has changed
// when it holds another write than the one reckoned from.
Synchronization::Standing Synchronization::StandingOf(const std::string& key, const Entry& local,
                                                      const Entry& remote) const {
    const Base* base = FindBase(key, deviceId_, local.agreedStamp);
    if (!base && !local.isAgreedElsewhere) base = FindBase(key, "", local.agreedStamp);
    if (base)
        return {remote.stamp != base->fromStamp, local.stamp != base->fromStamp, base->text,
                !base->device.empty()};
    if (local.isAgreedElsewhere) return {true, true, std::nullopt};
    return {remote.stamp != local.agreedStamp, local.IsUnsent(), BaseOf(key, local)};
}

// Readability first, whatever the stamps say, since a text damaged on the disk keeps its stamp.
Synchronization::Settlement Synchronization::Decide(const std::string& key, const Entry& local,
                                                    const Entry& remote, const Standing& standing) const {
    if (!IsReadable(key, local.text)) {
        const bool canTake = reach_ == Reach::Everything && IsReadable(key, remote.text);
        return canTake ? Settlement::TakeInPlaceOfUnreadable : Settlement::KeepUnreadable;
    }
    if (!IsReadable(key, remote.text)) return Settlement::ReplaceUnreadable;
    if (remote.stamp == local.stamp) return Settlement::Agreed;
    if (!standing.deviceChanged)
        return reach_ == Reach::UploadsOnly ? Settlement::LeaveForLater : Settlement::Take;
    if (!standing.serviceChanged) return Settlement::Send;
    if (reach_ == Reach::UploadsOnly) return Settlement::LeaveForLater;
    const KeyRules* rules = RulesOf(key);
    if (rules && rules->merge && standing.base) return Settlement::Merge;
    const bool isLater = !outcome_.isFirst && local.writtenAt >= remote.writtenAt;
    return standing.isOwnSend || isLater ? Settlement::DeviceWins : Settlement::ServiceWins;
}

void Synchronization::Settle(Database& service, const std::string& key, const Entry& local,
                             const Entry& remote) {
    const Standing standing = StandingOf(key, local, remote);
    switch (Decide(key, local, remote, standing)) {
        case Settlement::TakeInPlaceOfUnreadable:
        case Settlement::Take: downloads_[key] = remote; break;
        case Settlement::KeepUnreadable:
        case Settlement::LeaveForLater: break;
        case Settlement::ReplaceUnreadable:
            KeepLoser(service, player_, key, remote);
            NoteReplaced(service, key, remote, standing.base);
            Upload(service, key, local, local);
            break;
        case Settlement::Agreed: agreed_[key] = local; break;
        case Settlement::Send: Upload(service, key, local, local); break;
        case Settlement::Merge: Merge(service, key, *standing.base, local, remote); break;
        case Settlement::DeviceWins:
            KeepLoser(service, player_, key, remote);
            Upload(service, key, local, local);
            break;
        case Settlement::ServiceWins:
            KeepLoser(service, player_, key, local);
            downloads_[key] = remote;
            break;
    }
}

// Every device that agreed on the unreadable text reckons from what the text that took its place was made
// from, since that holds nothing else of what the unreadable text held.
void Synchronization::NoteReplaced(Database& service, const std::string& key, const Entry& unreadable,
                                   const std::optional<std::string>& madeFrom) {
    if (!madeFrom) return;
    service.Run("REPLACE INTO bases VALUES (?, ?, '', ?, '', ?)",
                {player_, key, unreadable.stamp, *madeFrom});
}

// Both sides hold the settled text once the device has it too.
void Synchronization::Merge(Database& service, const std::string& key, std::string_view base,
                            const Entry& local, const Entry& remote) {
    const Entry merged{RulesOf(key)->merge(base, local.text, remote.text), now_,
                       service.Text("SELECT hex(randomblob(16))")};
    Upload(service, key, merged, local, MergerOf(local));
    if (agreed_.contains(key)) downloads_[key] = merged;
}

// Written for older versions of the game, which know their own merge by it and take this for another
// device's text, as they should.
std::string Synchronization::MergerOf(const Entry& local) const {
    return fmt::format("{} from {}", deviceId_, local.stamp);
}

void Synchronization::Upload(Database& service, const std::string& key, const Entry& sent, const Entry& local,
                             std::string_view writer) {
    if (!IsReadable(key, sent.text)) return;
    if (sent.text.size() > LargestText) {
        outcome_.exceededQuota = true;
        return;
    }
    service.Run("REPLACE INTO entries VALUES (?, ?, ?, ?, ?, ?)",
                {player_, key, sent.text, sent.writtenAt, sent.stamp, writer.empty() ? deviceId_ : writer});
    service.Run("DELETE FROM bases WHERE player = ? AND key = ? AND device = ?", {player_, key, deviceId_});
    service.Run("INSERT INTO bases VALUES (?, ?, ?, ?, ?, ?)",
                {player_, key, deviceId_, local.agreedStamp, local.stamp, local.text});
    agreed_[key] = sent;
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
            "SELECT key, text, written_at, stamp, '', 0, '', 0 FROM entries WHERE player = ? AND key = ?",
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
