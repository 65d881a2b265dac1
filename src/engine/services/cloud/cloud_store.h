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

    /// Is on the disk when it returns.
    static void Write(std::string_view key, std::string_view text);

    /// For a text that takes the place of one that could not be read, and so builds on nothing that the
    /// service holds: at the next synchronisation it yields to the service's text, if there is one, as a
    /// new device's does. Later writes under the key keep this until a synchronisation settles it.
    static void WriteInPlaceOfUnread(std::string_view key, std::string_view text);
    static bool IsInPlaceOfUnread(std::string_view key);

    /// The reads and writes of `work` take effect together, and no other process writes to the device's
    /// copy in between. If `work` throws, none of its writes is kept. `patience` is how many milliseconds
    /// to wait for another process that holds the device's copy before failing.
    static void Transact(const std::function<void()>& work, int patience = Database::UsualPatience);

    /// Never overwrites a write made after this call. The answer follows the notifications.
    static void Synchronize(Answer<bool> onComplete);

    /// Why the last synchronisation that failed did; empty until one has.
    static const std::string& LastFailure() { return Current().lastFailure_; }

    /// The last synchronisation that reached the service left a text on the device that is larger than
    /// the service takes.
    static bool IsOverQuota() { return Current().isOverQuota_; }

    /// Raised by a synchronisation for another player than the device's last one was for.
    static Event<const ServiceError&>& OnUserChanged() { return Current().onUserChanged_; }
    static Event<CloudChange>& OnDataChanged() { return Current().onDataChanged_; }

    CloudStore(DeviceFile& device, ServiceLink& link) : device_(device), link_(link) {}

private:
    void WriteWith(std::string_view key, std::string_view text, std::string_view agreedStamp);
    void Begin(Synchronization::Reach reach, const Answer<bool>& onComplete);
    ServiceError Conclude(Synchronization& synchronization, Synchronization::Reach reach);
    void Finish(const ServiceError& error, const Answer<bool>& onComplete);
    void Announce(const Synchronization::Outcome& outcome) const;

    DeviceFile& device_;
    ServiceLink& link_;
    Event<const ServiceError&> onUserChanged_;
    Event<CloudChange> onDataChanged_;
    std::string lastFailure_;
    bool isOverQuota_ = false;
};

}  // namespace Engine
