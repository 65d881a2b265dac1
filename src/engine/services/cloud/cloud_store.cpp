#include "engine/services/cloud/cloud_store.h"

#include <fmt/format.h>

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
    Current().WriteWith(key, text, "");
}

void CloudStore::WriteInPlaceOfUnread(std::string_view key, std::string_view text) {
    Current().WriteWith(key, text, Synchronization::InPlaceOfUnread);
}

// An agreed stamp of its own is written only with a text in place of an unread one; other writes keep
// the one that the entry has.
void CloudStore::WriteWith(std::string_view key, std::string_view text, std::string_view agreedStamp) {
    constexpr const char* Sql = R"(
        INSERT INTO entries VALUES (?1, ?2, ?3, ?4, hex(randomblob(16)), ?5)
        ON CONFLICT DO UPDATE SET text = excluded.text, written_at = excluded.written_at, stamp = excluded.stamp,
            agreed_stamp = iif(excluded.agreed_stamp = '', agreed_stamp, excluded.agreed_stamp))";
    device_.Use([&](Database& device) {
        device.Run(Sql, {Account::Player().id, key, text, Time::UnixNow(), agreedStamp});
    });
}

bool CloudStore::IsInPlaceOfUnread(std::string_view key) {
    bool isInPlace = false;
    Current().device_.Use([&](Database& device) {
        isInPlace = !device
                         .Run("SELECT 1 FROM entries WHERE player = ? AND key = ? AND agreed_stamp = ?",
                              {Account::Player().id, key, Synchronization::InPlaceOfUnread})
                         .empty();
    });
    return isInPlace;
}

void CloudStore::Transact(const std::function<void()>& work, int patience) {
    Current().device_.Use([&](Database& device) { device.Transact(work); }, patience);
}

void CloudStore::Synchronize(Answer<bool> onComplete) {
    Boards::SendUnsent();
    Current().Begin(Reach::Everything, onComplete);
}

void CloudStore::Begin(Reach reach, const Answer<bool>& onComplete) {
    std::shared_ptr<Synchronization> begun;
    ServiceError failure = "the player has signed out";
    if (!Account::HasSignedOut())
        failure = Attempt(
            [&] { begun = std::make_shared<Synchronization>(device_.Open(), Account::Player().id, reach); });
    if (!begun) return link_.AnswerLater([=, this] { Finish(failure, onComplete); });

    link_.Ask([begun](Database& service) { begun->Exchange(service); },
              [=, this](const ServiceError& error) {
                  Finish(error ? error : Conclude(*begun, reach), onComplete);
              });
}

void CloudStore::Finish(const ServiceError& error, const Answer<bool>& onComplete) {
    if (error) lastFailure_ = *error;
    onComplete(!error);
}

ServiceError CloudStore::Conclude(Synchronization& synchronization, Reach reach) {
    Synchronization::Outcome outcome;
    const auto conclude = [&](Database& device) { outcome = synchronization.Conclude(device); };
    if (ServiceError error = Attempt([&] { device_.Use(conclude); })) return error;
    isOverQuota_ = outcome.exceededQuota;
    if (reach == Reach::Everything) {
        Announce(outcome);
        // What was written meanwhile follows at once, or other devices would not see it until next time;
        // so does what a listener wrote on hearing of the changes brought.
        if (outcome.leftWritesBehind || outcome.broughtChanges) Begin(Reach::UploadsOnly, {});
    }
    if (outcome.exceededQuota)
        return fmt::format("the service takes at most {} bytes for a key", Synchronization::LargestText);
    return {};
}

void CloudStore::Announce(const Synchronization::Outcome& outcome) const {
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
