#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/storage/database.h"

namespace Engine {

/// What the store knows of one key's texts, which the game gives it: the engine knows no game format.
/// Both run on the worker as well as on the main thread, so they may touch nothing of the engine.
struct KeyRules {
    /// Whether the game can read the text whole.
    std::function<bool(std::string_view text)> isReadable;
    /// The settled text when both sides changed: `base` is the text that both last held, empty when there
    /// was none. Without it, the later write wins.
    std::function<std::string(std::string_view base, std::string_view ours, std::string_view theirs)> merge;
};

using Rules = std::map<std::string, KeyRules, std::less<>>;

/// One meeting of a player's entries on the device with those on the service, in three steps that
/// each touch one file. docs/saves.md gives the rules.
///
/// Every write has a stamp of its own, and the device remembers the last stamp that both sides had:
/// a side has changed when its stamp is another.
class Synchronization {
public:
    static constexpr std::size_t LargestText = 1 << 20;  ///< Bytes. The service takes no more for a key.

    /// The agreed stamp that older devices gave a text written in place of one that could not be read.
    static constexpr std::string_view InPlaceOfUnread = "unread";
    /// The start of the agreed stamp of a text written in place of one that could not be read: the rest is
    /// new each time, so that nothing sent before is taken for what the text builds on. Older devices
    /// gave such a text no agreed stamp.
    static constexpr std::string_view MadeInPlace = "made in place ";

    /// UploadsOnly leaves alone every entry that has changed on the service.
    enum class Reach { Everything, UploadsOnly };

    struct Outcome {
        bool isFirst = false;  ///< For this player on this device.
        bool playerChanged = false;
        bool broughtChanges = false;
        bool exceededQuota = false;
        bool leftWritesBehind = false;           ///< The device has some that were made meanwhile.
        std::vector<std::string> setAsideUnder;  ///< Keys of the unreadable texts that were replaced.
    };

    /// Notes what the device holds. `now` is the Unix time that a merged text is written at.
    Synchronization(Database& device, std::string player, Reach reach, Rules rules, std::int64_t now);

    void Exchange(Database& service);

    /// Brings the results to the device, around whatever was written there meanwhile.
    Outcome Conclude(Database& device);

    /// Puts on the service a text that the device could not take, made from `base`: if the service
    /// holds another, the two are merged as in a synchronisation. Throws for an unreadable text.
    static void WriteOnService(Database& service, const std::string& player, const std::string& key,
                               const KeyRules* rules, std::string_view base, std::string_view text,
                               std::int64_t now);

    /// Keeps `text` on the device under the first free one of `key`_unreadable, `key`_unreadable_2 and so
    /// on, unless one of them holds it already. Gives that key, or nothing when it was kept before.
    static std::string SetAside(Database& device, const std::string& player, std::string_view key,
                                std::string_view text, std::int64_t now);

private:
    struct Entry {
        std::string text;
        std::int64_t writtenAt = 0;
        std::string stamp;
        std::string agreedStamp;          ///< On the device.
        std::optional<std::string> base;  ///< On the device: its agreed text, if it has one.
        bool isMadeInPlace = false;       ///< On the device: of a text that could not be read.
        bool isAgreedElsewhere = false;   ///< On the device: on another service file than this one.

        bool IsUnsent() const { return stamp != agreedStamp; }
    };
    using Entries = std::map<std::string, Entry>;

    /// A row of the service's `bases`: what a device with a given agreed stamp reckons its changes from.
    struct Base {
        std::string device;  ///< Empty for every device.
        std::string agreedStamp;
        std::string fromStamp;  ///< The device's, of `text`; empty for every device.
        std::string text;
    };

    /// What is known of one key on both sides, from what they store.
    struct Standing {
        bool serviceChanged = false;
        bool deviceChanged = false;
        std::optional<std::string> base;  ///< What both sides' changes are reckoned from, if it is known.
        bool isOwnSend = false;           ///< The service's text is, or builds on, what this device sent.
    };

    /// What a synchronisation does with one key that both sides hold, in the order in which the rules are
    /// asked.
    enum class Settlement {
        /// The device's text cannot be read whole, and the service's can: it takes the device's place.
        TakeInPlaceOfUnreadable,
        /// The device's text cannot be read whole, and stays, since nothing better can be had now.
        KeepUnreadable,
        /// The service's text cannot be read whole: it is kept in `superseded`, and the device's is sent.
        ReplaceUnreadable,
        /// Both hold the same write.
        Agreed,
        /// Only the service changed, or the device has not changed since what it sent last.
        Take,
        /// The service changed, and this synchronisation only sends.
        LeaveForLater,
        /// Only the device changed.
        Send,
        /// Both changed since a text that is known.
        Merge,
        /// Both changed from nothing known: the later write wins, or the device's that builds on what it
        /// sent; the loser is kept in `superseded`.
        DeviceWins,
        ServiceWins,
    };

    static Entries ToEntries(const std::vector<Database::Row>& rows);
    static void KeepLoser(Database& service, const std::string& player, const std::string& key,
                          const Entry& loser);
    Entries ReadDevice(Database& device) const;
    void ReadBases(Database& service);
    const Base* FindBase(const std::string& key, std::string_view device, const std::string& agreed) const;
    const KeyRules* RulesOf(const std::string& key) const;
    bool IsReadable(const std::string& key, const std::string& text) const;
    std::optional<std::string> BaseOf(const std::string& key, const Entry& local) const;
    void Recognize(Database& service);
    Standing StandingOf(const std::string& key, const Entry& local, const Entry& remote) const;
    Settlement Decide(const std::string& key, const Entry& local, const Entry& remote,
                      const Standing& standing) const;
    void Settle(Database& service, const std::string& key, const Entry& local, const Entry& remote);
    void Merge(Database& service, const std::string& key, std::string_view base, const Entry& local,
               const Entry& remote);
    void NoteReplaced(Database& service, const std::string& key, const Entry& unreadable,
                      const std::optional<std::string>& madeFrom);
    /// Puts `sent` on the service as made from `local`, and notes that in `bases`. The writer is the
    /// device's own id unless given.
    void Upload(Database& service, const std::string& key, const Entry& sent, const Entry& local,
                std::string_view writer = {});
    std::string MergerOf(const Entry& local) const;
    bool StoreDownloads(Database& device, const Entries& current);
    void Store(Database& device, const std::string& key, const Entry& download);
    void StoreOnto(Database& device, const std::string& key, const Entry& download, const Entry& current);
    void SetAsideReplaced(Database& device, const std::string& key, const std::string& text);
    void NotePlayer(Database& device);

    std::string player_;
    Reach reach_;
    Rules rules_;
    std::int64_t now_;
    std::string deviceId_;
    std::string serviceId_;  ///< Of the service file that was last met; empty if none was.
    Entries atStart_;
    Entries agreed_;
    Entries downloads_;
    std::multimap<std::string, Base, std::less<>> bases_;  ///< By key.
    Outcome outcome_;
};

}  // namespace Engine
