/*
 * Reads and writes the player's texts on the device, and settles them with the service in three
 * steps. Begin builds a Synchronization from the device's copy, the link runs its Exchange against
 * the service, and Conclude stores the outcome on the device. Announce then tells the listeners,
 * before Finish gives the caller its answer. Device failures throw out of the direct reads and
 * writes, but become a ServiceError within a synchronisation.
 */
#include "engine/services/cloud/cloud_store.h"

#include <optional>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/scene/game_time.h"
#include "engine/services/account.h"
#include "engine/services/boards/boards.h"
#include "engine/services/storage/attempt.h"
#include "engine/services/storage/device_file.h"
#include "engine/services/storage/service_link.h"

namespace Engine {

using Reach = Synchronization::Reach;

std::string CloudStore::Read(std::string_view key) {
    std::string text;
    Current().device_.Use([&](Database& device) {
        text =
            device.Text("SELECT text FROM entries WHERE player = ? AND key = ?", {Account::Player().id, key});
    });
    return text;
}

void CloudStore::Write(std::string_view key, std::string_view text) {
    // Each write draws a new random stamp, even for an unchanged text. On a conflict the agreed
    // stamp is not touched, so the mark that WriteOver leaves there outlives later writes.
    constexpr const char* Sql = R"(
        INSERT INTO entries VALUES (?1, ?2, ?3, ?4, hex(randomblob(16)), '')
        ON CONFLICT DO UPDATE SET text = excluded.text, written_at = excluded.written_at, stamp = excluded.stamp)";
    Current().device_.Use([&](Database& device) {
        device.Run(Sql, {Account::Player().id, key, text, Time::UnixNow()});
    });
}

// An agreed stamp that no side ever held, so that both count as changed at the next synchronisation.
void CloudStore::WriteOver(std::string_view key, std::string_view text, std::string_view base) {
    // Comes first because the UPDATE below needs a row to change: for a new key it would otherwise
    // match nothing, and the mark would be lost.
    Write(key, text);
    Current().device_.Use([&](Database& device) {
        const std::string& player = Account::Player().id;
        device.Run("UPDATE entries SET agreed_stamp = ? || hex(randomblob(16)) WHERE player = ? AND key = ?",
                   {Synchronization::MadeInPlace, player, key});
        device.Run("REPLACE INTO agreed_texts VALUES (?, ?, ?)", {player, key, base});
    });
}

void CloudStore::WriteToService(std::string key, std::string base, std::string text, Answer<bool> onWritten) {
    CloudStore& store = Current();
    if (Account::HasSignedOut()) return store.link_.AnswerLater([onWritten] { onWritten(false); });
    const auto found = store.rules_.find(key);
    // Copied, because the request may run after the rules have been set anew. A key without rules
    // is passed on as a null pointer.
    const std::optional<KeyRules> rules =
        found == store.rules_.end() ? std::nullopt : std::optional<KeyRules>(found->second);
    const auto write = [=, player = Account::Player().id, now = Time::UnixNow()](Database& service) {
        Synchronization::WriteOnService(service, player, key, rules ? &*rules : nullptr, base, text, now);
    };
    store.link_.Ask(write, [onWritten](const ServiceError& error) { Current().Finish(error, onWritten); });
}

void CloudStore::AwaitAnswers() {
    Current().link_.DeliverAll();
}

std::string CloudStore::SetAside(std::string_view key, std::string_view text) {
    std::string under;
    Current().device_.Use([&](Database& device) {
        under = Synchronization::SetAside(device, Account::Player().id, key, text, Time::UnixNow());
    });
    return under;
}

void CloudStore::Transact(const std::function<void()>& work, int patience) {
    // When the work calls Read or Write, those enter device_.Use again from inside this call.
    Current().device_.Use([&](Database& device) { device.Transact(work); }, patience);
}

void CloudStore::Synchronize(Answer<bool> onComplete, int patience) {
    // The scores go as a request of their own, and their failure does not reach onComplete.
    Boards::SendUnsent();
    Current().Begin(Reach::Everything, onComplete, patience);
}

void CloudStore::Begin(Reach reach, const Answer<bool>& onComplete, int patience) {
    std::shared_ptr<Synchronization> begun;
    // Stands only if the player has signed out; otherwise the result of Attempt replaces it.
    // Either way a null begun means that nothing was started, and this is the reason given.
    ServiceError failure = "the player has signed out";
    const auto begin = [&](Database& device) {
        begun =
            std::make_shared<Synchronization>(device, Account::Player().id, reach, rules_, Time::UnixNow());
    };
    if (!Account::HasSignedOut()) failure = Attempt([&] { device_.Use(begin, patience); });
    if (!begun) return link_.AnswerLater([=, this] { Finish(failure, onComplete); });

    link_.Ask([begun](Database& service) { begun->Exchange(service); },
              [=, this](const ServiceError& error) {
                  // The device is brought up to date only after the exchange succeeded. Conclude
                  // runs in full before Finish, which is why the answer follows the notifications.
                  Finish(error ? error : Conclude(*begun, reach, patience), onComplete);
              });
}

void CloudStore::Finish(const ServiceError& error, const Answer<bool>& onComplete) {
    // A success does not clear the text, so it tells of the last failure and not of the present
    // state.
    if (error) lastFailure_ = *error;
    onComplete(!error);
}

ServiceError CloudStore::Conclude(Synchronization& synchronization, Reach reach, int patience) {
    Synchronization::Outcome outcome;
    const auto conclude = [&](Database& device) { outcome = synchronization.Conclude(device); };
    // Returns before any event is raised: listeners are not told of changes that the device does
    // not hold.
    if (ServiceError error = Attempt([&] { device_.Use(conclude, patience); })) {
        isDeviceBehind_ = true;
        return error;
    }
    // An upload round can set this flag but not clear it; that takes a full round that was stored.
    if (reach == Reach::Everything) isDeviceBehind_ = false;
    for (const std::string& under : outcome.setAsideUnder)
        Log::Warning("A text that could not be read whole gave way to the service's: it is kept under {}",
                     under);
    isOverQuota_ = outcome.exceededQuota;
    // Only a full round announces and starts a follow-up. The follow-up is UploadsOnly and does
    // neither, so the chain ends after one, even if listeners keep writing. Its empty answer means
    // that a failure shows only in the store's own state, such as LastFailure.
    if (reach == Reach::Everything) {
        Announce(outcome);
        // What was written meanwhile follows at once, or other devices would not see it until next time;
        // so does what a listener wrote on hearing of the changes brought.
        if (outcome.leftWritesBehind || outcome.broughtChanges) Begin(Reach::UploadsOnly, {}, patience);
    }
    // Reported as a failure although the outcome has been stored and announced by now, so the
    // caller gets false.
    if (outcome.exceededQuota)
        return fmt::format("the service takes at most {} bytes for a key", Synchronization::LargestText);
    return {};
}

void CloudStore::Announce(const Synchronization::Outcome& outcome) const {
    // The change of player comes first, so listeners know whose texts the later events are about.
    // One synchronisation can raise several in a row: AccountChanged, then InitialSynchronization,
    // then QuotaViolation.
    if (outcome.playerChanged) {
        onUserChanged_.Raise({});
        onDataChanged_.Raise(CloudChange::AccountChanged);
    }
    if (outcome.broughtChanges)
        onDataChanged_.Raise(outcome.isFirst ? CloudChange::InitialSynchronization
                                             : CloudChange::ChangedOnServer);
    if (outcome.exceededQuota) onDataChanged_.Raise(CloudChange::QuotaViolation);
}

}  // namespace Engine
