#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/services/answer.h"

/// Where save documents are kept. Load and Save throw when they fail.
class ISaveBackend : public Engine::Tracked {
public:
    /// Empty when nothing is stored under the key.
    virtual std::string Load(std::string_view key) = 0;
    virtual void Save(std::string_view key, std::string_view json) = 0;
    virtual void Synchronize(Engine::Answer<bool> onComplete) = 0;

    Engine::Event<std::string_view> OnExternalDataChanged;  ///< With the reason.
    Engine::Event<> OnUserChanged;
};
