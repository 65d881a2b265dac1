#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/services/answer.h"

/// Whether a transaction waits for another copy of the game that holds the store, two seconds at most,
/// or fails at once.
enum class LockWait { Usual, None };

/// Where save documents are kept. Load and Save throw when they fail.
class ISaveBackend : public Engine::Tracked {
public:
    /// Empty when nothing is stored under the key.
    virtual std::string Load(std::string_view key) = 0;
    virtual void Save(std::string_view key, std::string_view json) = 0;
    virtual void Synchronize(Engine::Answer<bool> onComplete) = 0;

    /// Why the last synchronisation failed.
    virtual std::string SynchronizationFailure() const { return {}; }

    /// A document is larger than the cloud takes, so it stays here alone.
    virtual bool IsTooLargeToSend() const { return false; }

    /// For a document that takes the place of one that could not be read: it gives way to the cloud's
    /// copy, if there is one, until a synchronisation has settled which stands.
    virtual void SaveInPlaceOfUnread(std::string_view key, std::string_view json) { Save(key, json); }
    virtual bool IsInPlaceOfUnread(std::string_view) { return false; }

    /// The loads and saves of `work` take effect together, and no other copy of the game on this
    /// device saves in between. If `work` throws, none of its saves is kept. By default `work` just runs,
    /// each of its loads and saves waiting as usual.
    virtual void Transact(const std::function<void()>& work, LockWait /*wait*/) { work(); }

    Engine::Event<std::string_view> OnExternalDataChanged;  ///< With the reason.
    Engine::Event<> OnUserChanged;
};
