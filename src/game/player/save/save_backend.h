#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/event.h"
#include "engine/services/answer.h"
#include "engine/services/cloud/synchronization.h"

/// Whether a transaction waits for another copy of the game that holds the store, two seconds at most,
/// or fails at once.
enum class LockWait { Usual, None };

/// Where save documents are kept. Load and Save throw when they fail.
class ISaveBackend : public Engine::Tracked {
public:
    /// Empty when nothing is stored under the key.
    virtual std::string Load(std::string_view key) = 0;
    virtual void Save(std::string_view key, std::string_view json) = 0;
    virtual void Synchronize(Engine::Answer<bool> onComplete, LockWait wait) = 0;

    /// Why the last synchronisation, or write to the cloud, failed.
    virtual std::string SynchronizationFailure() const { return {}; }

    /// A document is larger than the cloud takes, so it stays here alone.
    virtual bool IsTooLargeToSend() const { return false; }

    /// A synchronisation reached the cloud, but this device could not store what it brought, and none has
    /// since.
    virtual bool IsDeviceBehind() const { return false; }

    /// How the cloud tells whether the game can read a document under `key` whole, and merges two.
    virtual void SetRules(std::string /*key*/, Engine::KeyRules /*rules*/) {}

    /// For a document that takes the place of one that could not be read whole: `base` is the document
    /// that it was made from, onto which the cloud's copy is merged at the next synchronisation.
    virtual void SaveOver(std::string_view key, std::string_view json, std::string_view /*base*/) {
        Save(key, json);
    }

    /// Keeps a document that could not be read whole under the first free one of `key`_unreadable,
    /// `key`_unreadable_2 and so on, and gives that key, or nothing when one of them holds it already.
    virtual std::string SetAside(std::string_view key, std::string_view json) {
        for (int number = 1;; ++number) {
            std::string under = number == 1 ? fmt::format("{}_unreadable", key)
                                            : fmt::format("{}_unreadable_{}", key, number);
            const std::string kept = Load(under);
            if (kept == json) return {};
            if (kept.empty()) {
                Save(under, json);
                return under;
            }
        }
    }

    /// For a document that this device could not store: the cloud takes it, merged with its own copy
    /// against `base`, the document that it was made from. Answers false where there is no cloud.
    virtual void SaveToCloud(std::string /*key*/, std::string /*base*/, std::string /*json*/,
                             Engine::Answer<bool> onSaved) {
        onSaved(false);
    }

    /// Waits for the cloud's answers to the requests under way, and hands them out: for the quit, after
    /// which none would come.
    virtual void AwaitAnswers() {}

    /// The loads and saves of `work` take effect together, and no other copy of the game on this
    /// device saves in between. If `work` throws, none of its saves is kept. By default `work` just runs,
    /// each of its loads and saves waiting as usual.
    virtual void Transact(const std::function<void()>& work, LockWait /*wait*/) { work(); }

    Engine::Event<std::string_view> OnExternalDataChanged;  ///< With the reason.
    Engine::Event<> OnUserChanged;
};
