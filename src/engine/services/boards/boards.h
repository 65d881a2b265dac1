#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/module.h"
#include "engine/services/answer.h"
#include "engine/services/boards/board_score.h"

namespace Engine {

class Database;
class DeviceFile;
class ServiceLink;

/// The service's boards, on which lower is better. A load that fails is answered with nothing.
class Boards : public Module<Boards> {
public:
    /// Any name is a board, which starts empty.
    static bool Exists(const std::string& board) { return !board.empty(); }

    /// A score is kept until the service has it, and sent again with the next report or synchronisation:
    /// on the device, or in memory while the device cannot take it. The board shows it once, however
    /// often it is sent. None of this waits for a device that another program holds.
    static void Report(const std::string& board, std::int64_t value, const std::string& tag,
                       Answer<bool> onComplete);

    /// The scores that earlier reports could not send.
    static void SendUnsent();

    /// A score that the service did not take is waiting for the next chance.
    static bool HasUnsent() { return Current().hasUnsent_; }

    static void Load(const std::string& board, BoardWindow window, BoardPage page,
                     Answer<const std::optional<BoardScores>&> onLoaded);

    /// The boards that have a score.
    static void LoadIds(Answer<const std::optional<std::vector<std::string>>&> onLoaded);

    Boards(DeviceFile& device, ServiceLink& link) : device_(device), link_(link) {}

    /// Keeps on the device what only memory holds, if it can do so at once.
    ~Boards();

private:
    struct Unsent {
        std::string board;
        BoardScore score;

        bool IsSameAs(const Unsent& other) const;
    };

    /// What to send: all that the device keeps, and those that only memory holds.
    struct Gathered {
        std::vector<Unsent> scores;
        bool isWhole = false;  ///< The device could be read, so nothing else waits.
    };

    template <class Result, class Query>
    void Fetch(Query query, Answer<const std::optional<Result>&> onLoaded);

    static void Keep(Database& device, const Unsent& unsent);
    static std::vector<Unsent> ReadUnsent(Database& device);
    void KeepHeld(Database& device);
    Gathered Gather();
    void Send(Gathered gathered, Answer<bool> onComplete);
    void Forget(const std::vector<Unsent>& scores);

    DeviceFile& device_;
    ServiceLink& link_;
    /// Scores that the device could not take yet, as on a full disk, oldest first.
    std::vector<Unsent> held_;
    bool hasUnsent_ = false;
};

}  // namespace Engine
