#pragma once

#include "engine/services/account.h"
#include "engine/services/boards/boards.h"
#include "engine/services/cloud/cloud_store.h"
#include "engine/services/preferences.h"
#include "engine/services/service_settings.h"
#include "engine/services/storage/device_file.h"
#include "engine/services/storage/service_link.h"

namespace Engine {

/// The game services and the two files under them. No file is touched until a service is used.
class Services {
public:
    Services(const std::filesystem::path& dataFolder, const ServiceSettings& settings)
        : device_(dataFolder / "device.db"),
          link_(settings.file.empty() ? dataFolder / "service.db" : settings.file,
                settings.file.empty() ? ServiceLink::Folder::Own : ServiceLink::Folder::Shared),
          account_(settings.player, link_) {}

    /// Hands out the answers to earlier frames' requests.
    void Deliver() { link_.Deliver(); }
    void WaitForWorkers() { link_.WaitUntilIdle(); }

private:
    DeviceFile device_;
    ServiceLink link_;
    Account account_;
    Preferences preferences_{device_};
    CloudStore cloudStore_{device_, link_};
    Boards boards_{device_, link_};
};

}  // namespace Engine
