#pragma once

#include <string>
#include <string_view>

#include "engine/core/module.h"

namespace Engine {

class DeviceFile;

/// Texts that stay on this device. A failed read or write throws.
class Preferences : public Module<Preferences> {
public:
    /// Empty when there is none.
    static std::string Read(std::string_view key);

    /// Is on the disk when it returns.
    static void Write(std::string_view key, std::string_view text);

    explicit Preferences(DeviceFile& device) : device_(device) {}

private:
    DeviceFile& device_;
};

}  // namespace Engine
