#include "engine/services/cloud/cloud_store.h"

#include "engine/scene/game_time.h"
#include "engine/services/account.h"
#include "engine/services/storage/attempt.h"
#include "engine/services/storage/device_file.h"
#include "engine/services/storage/service_link.h"

namespace Engine {

using Reach = Synchronization::Reach;

std::string CloudStore::Read(std::string_view key) {
    return Current().device_.Open().Text("SELECT text FROM entries WHERE player = ? AND key = ?",
                                         {Account::Player().id, key});
}

void CloudStore::Write(std::string_view key, std::string_view text) {
    constexpr const char* Sql = R"(
        INSERT INTO entries (player, key, text, written_at, stamp) VALUES (?, ?, ?, ?, hex(randomblob(16)))
        ON CONFLICT DO UPDATE SET text = excluded.text, written_at = excluded.written_at, stamp = excluded.stamp)";
    Current().device_.Open().Run(Sql, {Account::Player().id, key, text, Time::UnixNow()});
}

void CloudStore::Transact(const std::function<void()>& work) {
    Current().device_.Open().Transact(work);
}

void CloudStore::Synchronize(Answer<bool> onComplete) {
    Current().Begin(Reach::Everything, onComplete);
}

void CloudStore::Begin(Reach reach, const Answer<bool>& onComplete) {
    std::shared_ptr<Synchronization> begun;
    if (!Account::HasSignedOut())
        Attempt(
            [&] { begun = std::make_shared<Synchronization>(device_.Open(), Account::Player().id, reach); });
    if (!begun) return link_.AnswerLater([onComplete] { onComplete(false); });

    link_.Ask([begun](Database& service) { begun->Exchange(service); },
              [=, this](const ServiceError& error) { onComplete(!error && Conclude(*begun, reach)); });
}

bool CloudStore::Conclude(Synchronization& synchronization, Reach reach) {
    Synchronization::Outcome outcome;
    if (Attempt([&] { outcome = synchronization.Conclude(device_.Open()); })) return false;
    if (reach == Reach::Everything) {
        // What was written meanwhile follows at once, or other devices would not see it until next time.
        if (outcome.leftWritesBehind) Begin(Reach::UploadsOnly, {});
        Announce(outcome);
    }
    return !outcome.exceededQuota;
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
