#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/module.h"
#include "engine/services/answer.h"
#include "engine/services/cloud/synchronization.h"
#include "engine/services/service_error.h"

namespace Engine {

class DeviceFile;
class ServiceLink;

enum class CloudChange { ChangedOnServer, InitialSynchronization, QuotaViolation, AccountChanged };

constexpr auto EnumNames(CloudChange) {
    return std::array{"ChangedOnServer", "InitialSynchronization", "QuotaViolation", "AccountChanged"};
}

/// The player's texts by key. Reading and writing use the device's copy, and throw when they fail.
class CloudStore : public Module<CloudStore> {
public:
    /// Empty when there is none.
    static std::string Read(std::string_view key);

    /// The rules for the texts under `key`. A synchronisation keeps those that were set when it began.
    static void SetRules(std::string key, KeyRules rules) {
        Current().rules_[std::move(key)] = std::move(rules);
    }

    /// Is on the disk when it returns.
    static void Write(std::string_view key, std::string_view text);

    /// For a text that takes the place of one that could not be read whole: `base` is the text that it was
    /// made from, and the next synchronisation reckons its changes from that. Later writes under the key
    /// keep this until a synchronisation settles it. Inside `Transact`, so that it takes effect whole.
    static void WriteOver(std::string_view key, std::string_view text, std::string_view base);

    /// For a text that the device could not take: puts it on the service, merged as a synchronisation
    /// would with what the service holds, `base` being the text that it was made from. The device takes
    /// it at its next synchronisation.
    static void WriteToService(std::string key, std::string base, std::string text, Answer<bool> onWritten);

    /// Keeps on the device a text that could not be read whole, under the first free one of `key`_unreadable,
    /// `key`_unreadable_2 and so on, unless one of them holds it already. Gives that key, or nothing when it
    /// was kept before.
    static std::string SetAside(std::string_view key, std::string_view text);

    /// The reads and writes of `work` take effect together, and no other process writes to the device's
    /// copy in between. If `work` throws, none of its writes is kept. `patience` is how many milliseconds
    /// to wait for another process that holds the device's copy before failing.
    static void Transact(const std::function<void()>& work, int patience = Database::UsualPatience);

    /// Never overwrites a write made after this call. The answer follows the notifications. `patience` is
    /// for the device's copy, as for `Transact`.
    static void Synchronize(Answer<bool> onComplete, int patience = Database::UsualPatience);

    /// Waits for the service to answer every request under way, and hands out the answers at once: for the
    /// quit, after which none would come. The answers of the boards come with them.
    static void AwaitAnswers();

    /// Why the last synchronisation or write to the service that failed did; empty until one has.
    static const std::string& LastFailure() { return Current().lastFailure_; }

    /// The last synchronisation that reached the service left a text on the device that is larger than
    /// the service takes.
    static bool IsOverQuota() { return Current().isOverQuota_; }

    /// A synchronisation reached the service, but the device could not store what it settled there, and
    /// none has since: the service holds more than the device.
    static bool IsDeviceBehind() { return Current().isDeviceBehind_; }

    /// Raised by a synchronisation for another player than the device's last one was for.
    static Event<const ServiceError&>& OnUserChanged() { return Current().onUserChanged_; }
    static Event<CloudChange>& OnDataChanged() { return Current().onDataChanged_; }

    CloudStore(DeviceFile& device, ServiceLink& link) : device_(device), link_(link) {}

private:
    void Begin(Synchronization::Reach reach, const Answer<bool>& onComplete, int patience);
    ServiceError Conclude(Synchronization& synchronization, Synchronization::Reach reach, int patience);
    void Finish(const ServiceError& error, const Answer<bool>& onComplete);
    void Announce(const Synchronization::Outcome& outcome) const;

    DeviceFile& device_;
    ServiceLink& link_;
    Event<const ServiceError&> onUserChanged_;
    Event<CloudChange> onDataChanged_;
    std::string lastFailure_;
    Rules rules_;
    bool isOverQuota_ = false;
    bool isDeviceBehind_ = false;
};

}  // namespace Engine
