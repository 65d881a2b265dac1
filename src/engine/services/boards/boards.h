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

    /// A score is kept on the device until the service has it, and sent again with the next report or
    /// synchronisation. The board shows it once, however often it is sent.
    static void Report(const std::string& board, std::int64_t value, const std::string& tag,
                       Answer<bool> onComplete);

    /// The scores that earlier reports could not send.
    static void SendUnsent();

    static void Load(const std::string& board, BoardWindow window, BoardPage page,
                     Answer<const std::optional<BoardScores>&> onLoaded);

    /// The boards that have a score.
    static void LoadIds(Answer<const std::optional<std::vector<std::string>>&> onLoaded);

    Boards(DeviceFile& device, ServiceLink& link) : device_(device), link_(link) {}

private:
    struct Unsent {
        std::string board;
        BoardScore score;
    };

    template <class Result, class Query>
    void Fetch(Query query, Answer<const std::optional<Result>&> onLoaded);

    static void Keep(Database& device, const Unsent& unsent);
    static std::vector<Unsent> ReadUnsent(Database& device);
    void Send(std::vector<Unsent> scores, Answer<bool> onComplete);
    void Forget(const std::vector<Unsent>& scores);

    DeviceFile& device_;
    ServiceLink& link_;
};

}  // namespace Engine
